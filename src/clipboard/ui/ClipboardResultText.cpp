/*
 * Configures a read-only, frameless, transparent text view once in the constructor; afterwards
 * only setContent() changes it. Each call brings font and palette up to date first and replaces
 * the document last, and only when the text differs from the copy kept in m_text. isScrollable()
 * reads the scroll bar's range, so its answer depends on the current size, font and text.
 */
#include "clipboard/ui/ClipboardResultText.h"

#include <QScrollBar>

namespace lumrik {

ClipboardResultText::ClipboardResultText(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("ClipboardResultText"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    // Clicks land on the viewport, not on the outer widget, so both must refuse the focus.
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(0);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 5px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 56); border-radius: 2px; min-height: "
        "14px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

void ClipboardResultText::setContent(const QString& text, const QFont& font, const QColor& color)
{
    if (font != this->font())
        setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, color);
    QColor selection = QColor::fromRgbF(200 / 255.0f, 36 / 255.0f, 47 / 255.0f, 0.6f);
    colors.setColor(QPalette::Highlight, selection);
    colors.setColor(QPalette::Inactive, QPalette::Highlight, selection);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    if (colors != palette())
        setPalette(colors);
    // setPlainText() would drop the selection and scroll back to the top, so an unchanged text
    // stops here, after any new font or colour has been applied.
    if (text == m_text)
        return;
    m_text = text;
    // Plain text only: whatever the copy holds is never read as markup.
    setPlainText(text);
}

bool ClipboardResultText::isScrollable() const
{
    return verticalScrollBar()->maximum() > 0;
}

} // namespace lumrik
