#pragma once

#include "common/PermissionGate.h"
#include "platform/Observation.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace lumrik {

class PermissionPrePrompt;
class SettingsDivider;
class SettingsToggleRow;

// The settings row of a feature that needs a permission: it shows the user's wish and the permission at
// once. While the feature is wanted but not allowed the switch stays off, the row says why, and a
// pre-prompt opens under it: "Continue" lets the desktop ask (the ask form), "Open Settings" sends the user
// to the desktop's pane (the settings form), "Not now" takes the wish back. The owner keeps the wish and the
// state and hands them in through gate (observed); the switch keeps only whether it has just asked. The
// pre-prompt fades in and out (a SettingsFade), but goes at once when "Continue" hands over to the desktop.
class PermissionGatedSwitch : public QWidget {
    Q_OBJECT
public:
    struct Prompt {
        QString icon;
        QColor color;
        QString askTitle;
        QString askMessage;
        QString settingsTitle;
        QString settingsMessage;
        std::optional<QString> promise;
        // The button that goes ahead in each form; the settings form's is left out while empty.
        QString askButton;
        QString settingsButton;
    };
    struct Content {
        QString icon;
        QColor color;
        QString title;
        QString subtitle;
        std::function<QString()> waitingSubtitle; // observed
        std::function<PermissionGate()> gate;     // observed
        std::function<void(bool)> setWanted;
        Prompt prompt;
        std::function<void()> ask;
        std::function<void()> openSettings;
        // The name its switch and continue button go by in the journeys' log lines.
        QString journeyName;
    };

    static constexpr int kDividerInset = 56;
    static constexpr double kFadeSeconds = 0.25;

    explicit PermissionGatedSwitch(Content content, QWidget* parent = nullptr);
    ~PermissionGatedSwitch() override;

    SettingsToggleRow* row() const { return m_row; }
    // The pre-prompt while it shows, else null.
    PermissionPrePrompt* prePrompt() const { return m_prompt; }
    PermissionGate::PromptForm promptForm() const { return m_form; }
    bool isAsking() const { return m_isAsking; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* notNowButton() const { return m_notNow; }
    // The divider and pre-prompt as one block while they show or fade out (null once gone).
    QWidget* promptBlock() const { return m_block; }
    QWidget* fadingBlock() const { return m_fading; }

private:
    void showGate(const PermissionGate& gate, const QString& waiting);
    enum class Leave { fade, atOnce };
    void showPrompt(PermissionGate::PromptForm form, Leave leave = Leave::fade);
    void fade(QWidget* block, double from, double to);
    void pressContinue();

    Content m_content;
    SettingsToggleRow* m_row = nullptr;
    QWidget* m_block = nullptr;
    QPointer<QWidget> m_fading;
    SettingsDivider* m_divider = nullptr;
    PermissionPrePrompt* m_prompt = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_notNow = nullptr;
    QVBoxLayout* m_layout = nullptr;
    PermissionGate::PromptForm m_form = PermissionGate::PromptForm::none;
    std::optional<PermissionGate> m_gate;
    bool m_isAsking = false;
    Observer m_observer;
};

} // namespace lumrik
