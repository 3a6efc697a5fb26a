#include "common/ui/TabularDigitsLineEdit.h"

#include "common/ui/TabularDigits.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

// What the line edit leaves between its contents' edge and its text.
constexpr qreal kHorizontalMargin = 2;
constexpr qreal kCursorWidth = 1;

// Where the boundary before character index of text stands, as TabularDigits lays it out.
qreal boundaryIn(const QFont& font, const QString& text, int index)
{
    return TabularDigits::width(font, text.left(std::clamp<qsizetype>(index, 0, text.size())));
}

} // namespace

TabularDigitsLineEdit::TabularDigitsLineEdit(Scheduler* blinkScheduler, QWidget* parent)
    : QLineEdit(parent), m_scheduler(blinkScheduler)
{
    // Typing, moving the cursor and selecting show it at once and start its blink again.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { restartBlink(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { restartBlink(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Text set from outside while an input method composes ends what it composes.
        if (!m_inInputMethodEvent && !m_preedit.isEmpty()) {
            m_preedit.clear();
            m_preeditFormats.clear();
            if (hasFocus())
                QGuiApplication::inputMethod()->reset();
        }
        restartBlink();
    });
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
            [this] { restartBlink(); });
}

void TabularDigitsLineEdit::setMinimumTextScale(qreal minimumScale)
{
    m_minimumScale = std::clamp<qreal>(minimumScale, 0.1, 1);
    update();
}

QFont TabularDigitsLineEdit::drawnFont() const
{
    const QString shown = drawnText();
    const qreal room = textLine().width() - kCursorWidth;
    if (m_minimumScale >= 1 || shown.isEmpty())
        return font();
    if (m_fit.text == shown && m_fit.room == room && m_fit.font == font())
        return m_fit.fitted;
    const QFont full = font();
    QFont fitted = full;
    const qreal natural = TabularDigits::width(full, shown);
    if (natural > room && natural > 0) {
        const bool pixels = full.pointSizeF() <= 0;
        const qreal size = pixels ? full.pixelSize() : full.pointSizeF();
        const auto sized = [&](qreal scale) {
            QFont scaled = full;
            if (pixels)
                scaled.setPixelSize(std::max(1, static_cast<int>(std::floor(size * scale))));
            else
                scaled.setPointSizeF(size * scale);
            return scaled;
        };
        // Widths do not scale quite in proportion (hinting, whole pixels): step down until it fits.
        qreal scale = std::max(m_minimumScale, room / natural);
        fitted = sized(scale);
        for (int step = 0; step < 8 && scale > m_minimumScale && TabularDigits::width(fitted, shown) > room;
             ++step) {
            scale = std::max(m_minimumScale, scale * 0.97);
            fitted = sized(scale);
        }
    }
    m_fit = {shown, room, full, fitted};
    return fitted;
}

qreal TabularDigitsLineEdit::boundaryX(int index) const
{
    return boundaryIn(drawnFont(), displayText(), index);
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

QRectF TabularDigitsLineEdit::drawnLine() const
{
    const QRectF line = textLine();
    const qreal height = QFontMetricsF(drawnFont()).height();
    return {line.left(), line.top() + std::round((line.height() - height) / 2), line.width(), height};
}

qreal TabularDigitsLineEdit::scroll() const
{
    const qreal room = textLine().width() - kCursorWidth;
    const qreal cursor = drawnX(drawnCursor());
    return cursor > room ? cursor - room : 0;
}

QString TabularDigitsLineEdit::drawnText() const
{
    QString shown = displayText();
    if (!m_preedit.isEmpty())
        shown.insert(std::clamp<qsizetype>(cursorPosition(), 0, shown.size()), m_preedit);
    return shown;
}

int TabularDigitsLineEdit::drawnCursor() const
{
    return cursorPosition() + (m_preedit.isEmpty() ? 0 : m_preeditCursor);
}

qreal TabularDigitsLineEdit::drawnX(int index) const
{
    return boundaryIn(drawnFont(), drawnText(), index);
}

QRect TabularDigitsLineEdit::cursorRect() const
{
    const QRectF line = drawnLine();
    const qreal x = line.left() - scroll() + drawnX(drawnCursor());
    return QRectF(std::round(x), line.top(), kCursorWidth, line.height()).toAlignedRect();
}

void TabularDigitsLineEdit::restartBlink()
{
    m_blink.cancel();
    // While something is composed its own cursor shows, over a selection too.
    m_cursorOn = hasFocus() && !isReadOnly() && (!m_preedit.isEmpty() || !hasSelectedText());
    if (m_cursorOn) {
        // The flash time is a whole period, on and off; none (0), or nothing to blink on, keeps it on.
        if (const int flash = QGuiApplication::styleHints()->cursorFlashTime(); flash > 0 && m_scheduler)
            scheduleBlink(flash / 2);
    }
    update();
}

void TabularDigitsLineEdit::scheduleBlink(int halfPeriodMs)
{
    m_blink = ScheduledTask(*m_scheduler, m_scheduler->schedule(halfPeriodMs / 1000.0, [this, halfPeriodMs] {
        m_cursorOn = !m_cursorOn;
        update(cursorRect());
        scheduleBlink(halfPeriodMs);
    }));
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
    const QString shown = drawnText();
    if (shown.isEmpty()) {
        if (!placeholderText().isEmpty()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(
                line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetricsF(font()).elidedText(placeholderText(), Qt::ElideRight, line.width()));
        }
    } else {
        // Too long a text is drawn smaller, on a line as tall as its font in the middle of the field's.
        const QFont drawn = drawnFont();
        painter.setFont(drawn);
        const QRectF row = drawnLine();
        const qreal left = row.left() - scroll();
        const auto span = [&](int start, int length) {
            const qreal from = drawnX(start);
            return QRectF(left + from, row.top(), drawnX(start + length) - from, row.height());
        };
        // The selection is left undrawn while something is composed, as the composed text stands in it.
        if (hasSelectedText() && m_preedit.isEmpty())
            painter.fillRect(span(selectionStart(), static_cast<int>(selectedText().size())),
                             palette().color(QPalette::Highlight));
        const int composedAt = cursorPosition();
        for (const ComposingFormat& format : m_preeditFormats) {
            if (format.background.isValid())
                painter.fillRect(span(composedAt + format.start, format.length), format.background);
        }
        painter.setPen(palette().color(QPalette::Text));
        TabularDigits::draw(painter, QRectF(left, row.top(), row.width() + scroll(), row.height()),
                            Qt::AlignLeft | Qt::AlignVCenter, shown);
        // The composed text's underline, on the text's own underline position.
        const QFontMetricsF metrics(drawn);
        const qreal thickness = std::max<qreal>(1, std::round(metrics.lineWidth()));
        const qreal underlineY = std::round(row.top() + (row.height() - metrics.height()) / 2 +
                                            metrics.ascent() + std::max<qreal>(1, metrics.underlinePos()));
        for (const ComposingFormat& format : m_preeditFormats) {
            if (!format.underline)
                continue;
            const QRectF under = span(composedAt + format.start, format.length);
            painter.fillRect(QRectF(under.left(), underlineY, under.width(), thickness),
                             palette().color(QPalette::Text));
        }
    }
    if (m_cursorOn && (m_preedit.isEmpty() || m_preeditCursorShown))
        painter.fillRect(cursorRect(), palette().color(QPalette::Text));
}

void TabularDigitsLineEdit::mousePressEvent(QMouseEvent* event)
{
    // A click ends what an input method is composing: it becomes text first.
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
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

void TabularDigitsLineEdit::focusInEvent(QFocusEvent* event)
{
    // Not the line edit's own: it would start its cursor timer, repainting twice a second a cursor that is
    // never drawn, beside this field's blink. What else it does for a field without a mask or completer
    // is done here: Tab selects the whole text, and the input method hears where the cursor is.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    updateMicroFocus();
    QWidget::focusInEvent(event);
    restartBlink();
}

void TabularDigitsLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    restartBlink();
}

void TabularDigitsLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        restartBlink();
}

void TabularDigitsLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The line edit commits and replaces text as the event asks; what is composed it only holds, so it is
    // kept here and drawn at the cursor.
    m_inInputMethodEvent = true;
    QLineEdit::inputMethodEvent(event);
    m_inInputMethodEvent = false;
    m_preedit = event->preeditString();
    const int length = static_cast<int>(m_preedit.size());
    m_preeditCursor = length;
    m_preeditCursorShown = true;
    m_preeditFormats.clear();
    bool formatted = false;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = std::clamp(attribute.start, 0, length);
            m_preeditCursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            formatted = true;
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            const int start = std::clamp(attribute.start, 0, length);
            const int end = std::clamp(attribute.start + attribute.length, start, length);
            ComposingFormat range{start,
                                  end - start,
                                  format.fontUnderline() ||
                                      format.underlineStyle() != QTextCharFormat::NoUnderline,
                                  {}};
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                range.background = format.background().color();
            if (range.length > 0 && (range.underline || range.background.isValid()))
                m_preeditFormats.push_back(range);
        }
    }
    // An input method that says nothing of how to draw it gets the usual underline.
    if (!formatted && length > 0)
        m_preeditFormats.push_back({0, length, true, {}});
    restartBlink();
}

QVariant TabularDigitsLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method's window opens by the cursor as it is drawn here.
    if (query == Qt::ImCursorRectangle)
        return cursorRect();
    if (query == Qt::ImAnchorRectangle) {
        if (!hasSelectedText() || !m_preedit.isEmpty())
            return cursorRect();
        const int start = selectionStart();
        const int anchor =
            cursorPosition() == start ? start + static_cast<int>(selectedText().size()) : start;
        return cursorRect().translated(qRound(drawnX(anchor) - drawnX(drawnCursor())), 0);
    }
    return QLineEdit::inputMethodQuery(query);
}

} // namespace lumrik
