#include "common/ui/TabularDigitsLineEdit.h"

#include "common/ui/TabularDigits.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

// What the line edit leaves between its contents' edge and its text.
constexpr qreal kHorizontalMargin = 2;
constexpr qreal kCursorWidth = 1;

} // namespace

TabularDigitsLineEdit::TabularDigitsLineEdit(QWidget* parent) : QLineEdit(parent)
{}

qreal TabularDigitsLineEdit::boundaryX(int index) const
{
    const QString shown = displayText();
    return TabularDigits::width(font(), shown.left(std::clamp<qsizetype>(index, 0, shown.size())));
}

int TabularDigitsLineEdit::boundaryAt(qreal x) const
{
    const QString shown = displayText();
    int best = 0;
    qreal bestDistance = std::abs(x);
    for (int i = 1; i <= shown.size(); ++i) {
        if (shown[i - 1].isHighSurrogate() && i < shown.size())
            continue;
        const qreal distance = std::abs(boundaryX(i) - x);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QRectF TabularDigitsLineEdit::textLine() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const qreal height = QFontMetricsF(font()).height();
    const qreal top = contents.top() + std::floor((contents.height() - height + 1) / 2);
    return {contents.left() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, height};
}

qreal TabularDigitsLineEdit::scroll() const
{
    const qreal room = textLine().width() - kCursorWidth;
    const qreal cursor = boundaryX(cursorPosition());
    return cursor > room ? cursor - room : 0;
}

void TabularDigitsLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRectF line = textLine();
    painter.setClipRect(line.adjusted(0, 0, kCursorWidth, 0));
    painter.setFont(font());
    const QString shown = displayText();
    if (shown.isEmpty()) {
        if (!placeholderText().isEmpty()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(
                line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetricsF(font()).elidedText(placeholderText(), Qt::ElideRight, line.width()));
        }
    } else {
        const qreal left = line.left() - scroll();
        if (hasSelectedText()) {
            const int start = selectionStart();
            const qreal from = boundaryX(start);
            const qreal to = boundaryX(start + static_cast<int>(selectedText().size()));
            painter.fillRect(QRectF(left + from, line.top(), to - from, line.height()),
                             palette().color(QPalette::Highlight));
        }
        painter.setPen(palette().color(QPalette::Text));
        TabularDigits::draw(painter, QRectF(left, line.top(), line.width() + scroll(), line.height()),
                            Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    if (hasFocus() && !isReadOnly() && !hasSelectedText()) {
        const qreal x = line.left() - scroll() + boundaryX(cursorPosition());
        painter.fillRect(QRectF(std::round(x), line.top(), kCursorWidth, line.height()),
                         palette().color(QPalette::Text));
    }
}

void TabularDigitsLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier))
        return;
    const int at = boundaryAt(event->position().x() - textLine().left() + scroll());
    m_anchor = at;
    setCursorPosition(at);
}

void TabularDigitsLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_anchor < 0) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int at = boundaryAt(event->position().x() - textLine().left() + scroll());
    setSelection(m_anchor, at - m_anchor);
}

} // namespace lumrik
