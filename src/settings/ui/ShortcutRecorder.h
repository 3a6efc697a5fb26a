#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"

#include <QPushButton>

#include <functional>
#include <optional>

namespace lumrik {

// The settings control that records a shortcut: a button showing the current one; clicked, it takes the
// program's next key press. Escape stops; Delete without modifiers restores the default (when there is
// one); a combination holding one of the required modifiers is accepted; anything else is refused with a
// beep and a hint, and recording goes on.
class ShortcutRecorder : public QPushButton {
    Q_OBJECT
public:
    ShortcutRecorder(std::function<ShortcutSpec()> spec, std::function<void(const ShortcutSpec&)> setSpec,
                     std::optional<ShortcutSpec> defaultSpec, quint32 requiredModifiers, QString prompt,
                     QWidget* parent = nullptr);
    ~ShortcutRecorder() override;

    bool isRecording() const { return m_isRecording; }
    bool rejectedNoModifier() const { return m_rejectedNoModifier; }
    void start();
    void stop();
    // Handles one key press while recording (every press is consumed).
    void handleKey(int qtKey, Qt::KeyboardModifiers modifiers);

    // True while any recorder of the program records (a plain read).
    static bool isAnyRecording();
    // Lets the running observation follow any recorder starting and stopping.
    static void trackAnyRecording();
    // "Hold ⌘ ⌥ or ⌃" for the required modifiers.
    static QString refusalHint(quint32 requiredModifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Stops listening for keys, without drawing anything.
    void endRecording();
    void refresh();

    std::function<ShortcutSpec()> m_spec;
    std::function<void(const ShortcutSpec&)> m_setSpec;
    std::optional<ShortcutSpec> m_defaultSpec;
    quint32 m_requiredModifiers;
    QString m_prompt;
    bool m_isRecording = false;
    bool m_rejectedNoModifier = false;
    bool m_monitoring = false;
    Observer m_observer;
};

} // namespace lumrik
