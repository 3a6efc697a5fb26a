#pragma once

#include "platform/Scheduler.h"

#include <QLineEdit>

namespace lumrik {

// A one-line text field whose digits all take the width of the font's widest digit (as TabularDigits draws
// them), whatever the font: a typed number keeps its columns while it changes. It draws its text, selection,
// cursor and placeholder itself at those widths, and a click or drag places the cursor between the
// characters as they are drawn; editing is the line edit's own. The cursor blinks at the desktop's cursor
// flash time while the field has the keyboard, and text an input method is composing shows underlined at
// the cursor until it is committed. Made to shrink, text too long for the field is drawn smaller, down to
// a least scale of the font, so that it shows whole rather than scrolled. The line edit's own cursor timer
// never runs. Not for a field with an input mask or a completer. GUI thread only.
class TabularDigitsLineEdit : public QLineEdit {
public:
    // blinkScheduler: what the cursor blinks on (it outlives the field); without one the cursor stays on.
    explicit TabularDigitsLineEdit(Scheduler* blinkScheduler, QWidget* parent = nullptr);

    // Text wider than the field is drawn at the font scaled down to fit, but never below minimumScale of
    // it (beyond that it scrolls); 1, as made, keeps the font.
    void setMinimumTextScale(qreal minimumScale);
    // The font the text is drawn in now: the field's font, or smaller to fit.
    QFont drawnFont() const;

    // Where the boundary before character index stands, from the left of the text's line.
    qreal boundaryX(int index) const;
    // The character boundary nearest x (from the left of the text's line).
    int boundaryAt(qreal x) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // A range of the composing text drawn underlined or on a background, as the input method asks.
    struct ComposingFormat {
        int start = 0;
        int length = 0;
        bool underline = false;
        QColor background;
    };

    // The line the text is set on, and how far the text is scrolled left to keep the cursor in it.
    QRectF textLine() const;
    // The line as tall as the drawn font, centred in textLine.
    QRectF drawnLine() const;
    qreal scroll() const;
    // The text as drawn (with what is being composed), and the cursor's place in it.
    QString drawnText() const;
    int drawnCursor() const;
    qreal drawnX(int index) const;
    QRect cursorRect() const;
    // Shows the cursor and starts its blink again (as typing and moving it do), or stops it when the
    // cursor is not to be drawn.
    void restartBlink();
    void scheduleBlink(int halfPeriodMs);

    Scheduler* m_scheduler;
    qreal m_minimumScale = 1;
    // The last fitted font, for the text, room and font it was fitted to.
    mutable struct {
        QString text;
        qreal room = -1;
        QFont font;
        QFont fitted;
    } m_fit;
    ScheduledTask m_blink;
    bool m_cursorOn = false;
    int m_anchor = -1;
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_preeditCursorShown = true;
    QList<ComposingFormat> m_preeditFormats;
    bool m_inInputMethodEvent = false;
};

} // namespace lumrik
