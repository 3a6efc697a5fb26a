#pragma once

#include "common/ui/PaintedElementAccessible.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace lumrik::StockGlyphs {
// Draws the small line symbols of the stock views ("plus", "checkmark", "xmark", "chevron.left",
// "chevron.right") centred in rect; other names go to NotchSymbol.
void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size);

// The empty state of a stocks or markets page centred in content: symbol, title and the "Add" pill.
void paintEmptyState(QPainter& painter, const QRectF& content, const QString& icon, const QString& title);
// The empty state's title font: semibold, or bold where the family has no semibold and draws bold anyway, so
// that a script the family lacks (Japanese in a Latin font) falls back at the same weight, not regular.
QFont emptyStateTitleFont();
// Where paintEmptyState draws its "Add" pill.
QRectF emptyStateAddRect(const QRectF& content);
// What a screen reader finds of the empty state a page draws in content (page coordinates): the title as a
// text while it is not empty, and the "Add" pill as a button then unless the add sheet shows; pressing it
// runs add.
std::vector<PaintedElementAccessible::Description> emptyStateElements(std::function<QString()> title,
                                                                      std::function<QRectF()> content,
                                                                      std::function<bool()> sheetShown,
                                                                      std::function<void()> add);
// The interface of a page with such an empty state and an add sheet (its emptyStateTitle(), contentRect(),
// isAddPresented() and setAddPresented()), for the page's accessibility factory.
template <class Page> QAccessibleInterface* emptyStateAccessible(Page* widget)
{
    const QPointer<Page> page(widget);
    return new PaintedElementsOwner(
        widget, QAccessible::Client,
        emptyStateElements([page] { return page ? page->emptyStateTitle() : QString(); },
                           [page] { return page ? page->contentRect() : QRectF(); },
                           [page] { return page && page->isAddPresented(); },
                           [page] {
                               if (page)
                                   page->setAddPresented(true);
                           }));
}
} // namespace lumrik::StockGlyphs
