#pragma once

#include "colorpicker/NotchDeparture.h"
#include "colorpicker/PickedColor.h"
#include "colorpicker/ScreenColorSampler.h"
#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class ClipboardMonitor;
class Clock;
class ColorHistory;
class SettingsManager;

// Picks a colour from the screen; observed on the GUI thread.
//
// A pick says pickStarting (every notch panel stands aside for it), shows the screen colour sampler, copies
// the chosen colour in the "colorPickerFormat" setting's format, records it in the colour history, shows
// it in the peek and says pickReturned (the panels come back). Picks rest half a second between each other.
class ColorPickerController : public QObject {
    Q_OBJECT
public:
    // What the controller works with; an empty mouseButtons is the pointer's own.
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        SettingsManager& settings;
        std::function<Qt::MouseButtons()> mouseButtons;
        ColorHistory& history;
        // Where a picked colour is copied.
        ClipboardMonitor& clipboard;
        // Registers the pick's hot key (nothing: unregisters it); false when the desktop refused it.
        std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut;
        // Whether a shortcut recorder is recording: the hot key then starts no pick.
        std::function<bool()> isRecordingShortcut;
        // Why nobody can pick now (the screen is locked, the session suspended), or nothing.
        std::function<std::optional<QString>()> awayReason;
    };

    explicit ColorPickerController(Services services);
    ~ColorPickerController() override;
    ColorPickerController(const ColorPickerController&) = delete;
    ColorPickerController& operator=(const ColorPickerController&) = delete;
    static ColorPickerController& shared();

    // The desktop's screen colour sampler; without one (a desktop that offers none) every pick is refused.
    void setSampler(std::unique_ptr<ScreenColorSampler> sampler);
    // Whether this desktop lets the program pick colours (a sampler is set); observed.
    bool canPick() const { return m_canPick.get(); }
    // The hot key's registration and the recorders' state (set before start()).
    void setShortcutHooks(std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
                          std::function<bool()> isRecordingShortcut);
    void setAwayReason(std::function<std::optional<QString>()> awayReason);
    // Tells when the notch has left the screen, so that the sampler shows as soon as it has; without it
    // (or while it cannot tell) the sampler shows kFirstLook after the panels were asked to stand aside.
    void setDeparture(std::unique_ptr<NotchDeparture> departure);

    // Registers the pick hot key and follows its settings (every assignment of them). Follows what
    // awayReason reads too: a pick still sampling when the screen locks or the session goes ends as if
    // cancelled. Once.
    void start();
    // The pick's hot key was pressed: starts a pick while the shortcut is on and no recorder records.
    void handleShortcut();
    // The desktop refused the enabled shortcut at its last registration.
    bool shortcutRegistrationFailed() const { return m_registrationFailed.get(); }
    bool isStarted() const { return m_started; }
    // Runs one screen colour pick; refused without a sampler, while a mouse button is held, while the screen
    // is locked or the session suspended, during a pick and for a short rest after one.
    void pick();
    // True while a screen colour pick runs.
    bool isPicking() const { return m_picking.get(); }
    // The colour the closed notch shows for a moment after a pick or a copy; nothing otherwise.
    const std::optional<PickedColor>& peek() const { return m_peek.get(); }
    void setPeek(std::optional<PickedColor> color) { m_peek.set(std::move(color)); }
    // Shows a colour in the peek and hides it again after a moment.
    void showPeek(const PickedColor& color);
    // At quit during a pick: logs it and drops the pick.
    void endPickOnQuit();

    // The longest wait for the notch to leave the screen before the sampler takes its picture of it.
    static constexpr double kFirstLook = 0.12;
    // Seconds after a pick before the next one may start.
    static constexpr double kRest = 0.5;
    // How long the peek shows a colour.
    static constexpr double kPeekDuration = 1.5;

Q_SIGNALS:
    // A pick starts: the notch panels stand aside.
    void pickStarting();
    // The pick is over (a colour chosen or not): the panels come back.
    void pickReturned();

private:
    enum class Phase { Idle, Sampling, Returning, Ended };

    Clock& clock() const;
    Scheduler& scheduler() const;
    SettingsManager& settings() const;
    ColorHistory& history() const;
    Qt::MouseButtons mouseButtons() const;
    QString phaseText() const;
    std::optional<QString> awayReason() const;
    void registerShortcut();
    void endPickWhenAway();
    // Once the notch has left the screen (or kFirstLook has passed), the sampler shows at a quiet moment.
    void notchGone(bool confirmed);
    void presentSamplerWhenQuiet(double since);
    // False when the sampler could not show now; true when it shows or the pick ended.
    bool showSampler();
    void handleAnswer(std::optional<QColor> answer);
    void waitForMouseUp(double since, std::optional<PickedColor> color);
    void restoreNotches(std::optional<PickedColor> color);

    Services m_services;
    std::unique_ptr<ScreenColorSampler> m_sampler;
    std::unique_ptr<NotchDeparture> m_departure;
    bool m_samplerShown = false;
    bool m_toldNoSampler = false;
    Phase m_phase = Phase::Idle;
    double m_endedAt = 0;
    ScheduledTask m_step;
    ScheduledTask m_restLog;
    ScheduledTask m_peekTask;

    ObservationRegistrar m_registrar;
    bool m_started = false;
    Observer m_settingsFollower;
    Observer m_activity;
    Observed<bool> m_picking{m_registrar, false};
    Observed<bool> m_registrationFailed{m_registrar, false};
    Observed<bool> m_canPick{m_registrar, false};
    Observed<std::optional<PickedColor>> m_peek{m_registrar};
};

// Writes text to the clipboard as plain text marked transient, so that clipboard histories may skip it.
void writeTransientString(ClipboardMonitor& clipboard, const QString& text);

} // namespace lumrik
