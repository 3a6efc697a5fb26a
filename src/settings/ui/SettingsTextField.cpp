/*
 * Turns a line edit into a capsule field whose edits leave through callbacks and whose value comes
 * in through showValue(). Typing calls setText and Return calls onSubmit, while text set by the
 * program calls neither. Whether the field is secure is kept only in the echo mode, which
 * isSecure() reads back and keyPressEvent() consults at each key.
 */
#include "settings/ui/SettingsTextField.h"

#include "settings/ui/SettingsStyle.h"

#include <QKeyEvent>

namespace lumrik {

SettingsTextField::SettingsTextField(const QString& title, const QString& prompt, bool monospaced,
                                     bool isSecure, std::function<void(const QString&)> setText,
                                     std::function<void()> onSubmit, QWidget* parent)
    : QLineEdit(parent)
{
    setAccessibleName(title);
    setPlaceholderText(prompt);
    QFont font = SettingsStyle::font(13.5, QFont::Medium);
    // The style hint only guides the choice of a substitute when the family is not found, so the
    // family is named as well.
    if (monospaced)
        font.setStyleHint(QFont::Monospace);
    if (monospaced)
        font.setFamily(QStringLiteral("monospace"));
    setFont(font);
    setFixedHeight(34);
    // The corner radius of 17 is half the fixed height of 34, which makes the ends round; the two
    // must change together.
    setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgba(255,255,255,0.08);"
                                 " border: 1px solid rgba(255,255,255,0.10); border-radius: 17px;"
                                 " padding: 0px 13px; }"
                                 "QLineEdit:focus { border-color: %1; }")
                      .arg(SettingsStyle::css(SettingsStyle::kFocusRing)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, SettingsStyle::white(0.3));
    setPalette(palette);
    setSecure(isSecure);
    // textEdited, unlike textChanged, is not emitted by setText(), so showValue() and forget() do
    // not come back here as edits.
    connect(this, &QLineEdit::textEdited, this, [setText = std::move(setText)](const QString& text) {
        if (setText)
            setText(text);
    });
    connect(this, &QLineEdit::returnPressed, this, [onSubmit = std::move(onSubmit)] {
        if (onSubmit)
            onSubmit();
    });
}

void SettingsTextField::setSecure(bool secure)
{
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    // Nothing copies a secret out of the field.
    setContextMenuPolicy(secure ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    setToolTip(QString());
}

void SettingsTextField::showValue(const QString& value)
{
    // setText() moves the cursor to the end and drops the undo history even for an equal text, so
    // it is skipped when the field already holds value.
    if (text() != value)
        setText(value);
}

void SettingsTextField::forget()
{
    // setText starts a new history; clear() would record the old text as an undo step.
    setText(QString());
}

void SettingsTextField::keyPressEvent(QKeyEvent* event)
{
    // The accepted event goes neither to QLineEdit nor on to the parent widget.
    if (isSecure() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace lumrik
