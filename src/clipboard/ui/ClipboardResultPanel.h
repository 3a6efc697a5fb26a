#pragma once

#include "clipboard/ClipboardAction.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace lumrik {

// The panel a clipboard card shows in place of its preview while the item's suggestion holds a result:
// a header (symbol, title in capitals, close button), the result as plain text (a translation, recognised
// text, a message) or the proposed event, and a footer with the result's buttons. Everything is white at
// some opacity on the notch's dark surface; texts from outside are drawn as plain text.
namespace ClipboardResultPanel {

enum class Button { Close, Copy, Cancel, Add, OpenSettings };

struct Content {
    QString symbol;
    QString title;
    QString text; // a translation, summary, recognised text or message
    bool isMessage = false;
    std::optional<ClipboardEventDraft> event;
    QString footerNote;    // "Copied" or "Added to Calendar", with a check mark
    QList<Button> buttons; // the footer's buttons, left to right (the close button is in the header)
    std::optional<QUrl> settingsURL;
    bool operator==(const Content&) const = default;
};

Content content(const ClipboardActionResult& result);
QString buttonTitle(Button button);
// The body text's font and colour.
QFont textFont(const Content& content);
QColor textColor(const Content& content);

inline constexpr qreal kButtonHeight = 20, kCloseSize = 16, kSpacing = 6;
// Places in a panel's rect: the close button at the header's right, the footer's buttons right-aligned at
// its bottom.
QRectF closeRect(const QRectF& panel);
QList<QRectF> buttonRects(const QRectF& panel, const Content& content);
// The footer's note after its check mark: left of the buttons, or on a line of its own above them when it is
// longer than the room there.
QRectF noteRect(const QRectF& panel, const Content& content);
std::optional<Button> buttonAt(const QRectF& panel, const Content& content, const QPointF& point);
// The body between the header and the footer: the event, or the text (which a selectable, scrolling text
// view shows over the panel).
QRectF bodyRect(const QRectF& panel, const Content& content);
// withText false leaves the body's text to that view. hoverAmount, when given, tells how far each button is
// under the pointer (0 … 1, easing) in place of hovered.
void paint(QPainter& painter, const QRectF& panel, const Content& content, std::optional<Button> hovered,
           bool withText = true, const std::function<qreal(Button)>& hoverAmount = {});

} // namespace ClipboardResultPanel

} // namespace lumrik
