#pragma once

#include <QLineEdit>

#include <functional>

namespace lumrik {

// The settings pages' capsule text field, bound to a string: it shows what text reads (observed through
// the caller's refresh) and hands every edit to setText. A secure field is a password field: its text is
// never shown, nor given to accessibility or tooltips, and undo and redo do nothing. Return runs onSubmit.
class SettingsTextField : public QLineEdit {
    Q_OBJECT
public:
    SettingsTextField(const QString& title, const QString& prompt, bool monospaced, bool isSecure,
                      std::function<void(const QString&)> setText, std::function<void()> onSubmit = {},
                      QWidget* parent = nullptr);

    bool isSecure() const { return echoMode() == QLineEdit::Password; }
    void setSecure(bool secure);
    // Shows value unless it is already shown (keeps the cursor while the user types).
    void showValue(const QString& value);
    // Empties the field and its undo history (QLineEdit::clear() keeps the text as an undo step): nothing
    // typed can be brought back. For a secure field after its text was taken.
    void forget();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lumrik
