#pragma once

#include <QPlainTextEdit>

namespace lumrik {

// The text of a clipboard card's result panel (a translation, summary, recognised text or message):
// always plain text, selectable with the mouse and scrolled when it is longer than the panel. It never
// takes the keyboard: a click selects, it does not focus.
class ClipboardResultText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ClipboardResultText(QWidget* parent = nullptr);

    // Shows text in font and colour; the same text again keeps the selection and the scroll position.
    void setContent(const QString& text, const QFont& font, const QColor& color);
    QString text() const { return m_text; }
    bool isScrollable() const;

private:
    QString m_text;
};

} // namespace lumrik
