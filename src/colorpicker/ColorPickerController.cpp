/*
 * Runs a screen colour pick as a chain of scheduled steps on one state machine. pick() announces
 * the start and waits for the notch to go, then the sampler is tried until the pointer is quiet;
 * its answer is copied and recorded, and the panels return once the mouse button is up. The phase
 * decides which calls still count, so late timers and callbacks fall through. m_step holds the one
 * pending step of the pick, and each new step replaces it. Cancelling, locking and giving up go
 * through handleAnswer() with no colour, so they share the normal way back.
 */
#include "colorpicker/ColorPickerController.h"

#include "platform/ClipboardMonitor.h"

#include "colorpicker/ColorHistory.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace lumrik {

namespace {

// Polls for a quiet moment (no button held) and for the release of the click that chose the colour.
constexpr double kPoll = 0.02;
// Counted from the moment the notch is gone; with a try every 0.02 s this allows roughly a hundred
// tries.
constexpr double kQuietGiveUp = 2.0;
constexpr double kMouseUpGiveUp = 3.0;
// After the release, so that the notch does not come back under a pointer still in motion.
constexpr double kSettle = 0.25;

const QString kTransientType = QStringLiteral("org.nspasteboard.TransientType");

} // namespace

ColorPickerController::ColorPickerController(Services services) : m_services(std::move(services))
{}

ColorPickerController::~ColorPickerController() = default;

// A sampler that is on screen is cancelled before it is replaced, while its object still exists.
void ColorPickerController::setSampler(std::unique_ptr<ScreenColorSampler> sampler)
{
    if (m_sampler && m_samplerShown)
        m_sampler->cancel();
    m_samplerShown = false;
    m_sampler = std::move(sampler);
    m_canPick.set(m_sampler != nullptr);
}

void ColorPickerController::setShortcutHooks(
    std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
    std::function<bool()> isRecordingShortcut)
{
    m_services.registerShortcut = std::move(registerShortcut);
    m_services.isRecordingShortcut = std::move(isRecordingShortcut);
}

void ColorPickerController::setAwayReason(std::function<std::optional<QString>()> awayReason)
{
    m_services.awayReason = std::move(awayReason);
}

void ColorPickerController::setDeparture(std::unique_ptr<NotchDeparture> departure)
{
    if (m_departure)
        m_departure->cancel();
    m_departure = std::move(departure);
}

void ColorPickerController::start()
{
    if (m_started)
        return;
    m_started = true;
    // Every assignment counts, an unchanged one too: assigning the same shortcut tries it again.
    m_settingsFollower.followChanges(
        [this] {
            settings().colorPickerShortcutEnabled.trackAssignments();
            settings().colorPickerShortcut.trackAssignments();
        },
        [this] { registerShortcut(); });
    // The reason is read only so that the observer learns what it depends on; the result is
    // dropped here, and endPickWhenAway() reads it afresh after a change.
    m_activity.followChanges([this] { (void)awayReason(); }, [this] { endPickWhenAway(); });
    registerShortcut();
}

// Turning the shortcut off goes through the same hook with no value, which unregisters the key.
// Without a hook nothing is tried and the failure flag keeps its value.
void ColorPickerController::registerShortcut()
{
    if (!m_services.registerShortcut)
        return;
    const bool enabled = settings().colorPickerShortcutEnabled();
    const bool registered =
        m_services.registerShortcut(enabled ? std::optional(settings().colorPickerShortcut()) : std::nullopt);
    m_registrationFailed.set(!registered);
}

void ColorPickerController::handleShortcut()
{
    if (!settings().colorPickerShortcutEnabled())
        return;
    if (m_services.isRecordingShortcut && m_services.isRecordingShortcut())
        return;
    pick();
}

Clock& ColorPickerController::clock() const
{
    return m_services.clock;
}

Scheduler& ColorPickerController::scheduler() const
{
    return m_services.scheduler;
}

SettingsManager& ColorPickerController::settings() const
{
    return m_services.settings;
}

ColorHistory& ColorPickerController::history() const
{
    return m_services.history;
}

Qt::MouseButtons ColorPickerController::mouseButtons() const
{
    return m_services.mouseButtons ? m_services.mouseButtons() : QGuiApplication::mouseButtons();
}

QString ColorPickerController::phaseText() const
{
    switch (m_phase) {
    case Phase::Idle:
        return QStringLiteral("idle");
    case Phase::Sampling:
        return QStringLiteral("sampling");
    case Phase::Returning:
        return QStringLiteral("returning");
    case Phase::Ended:
        return QStringLiteral("ended at %1").arg(m_endedAt, 0, 'f', 3);
    }
    return {};
}

void ColorPickerController::pick()
{
    if (!m_sampler) {
        // Said once: every later press would only repeat it.
        if (!std::exchange(m_toldNoSampler, true))
            qCWarning(log::colorPicker) << "Pick refused: no screen colour sampler on this desktop";
        return;
    }
    if (mouseButtons() != Qt::NoButton) {
        qCDebug(log::colorPicker) << "Pick refused: a mouse button is held";
        return;
    }
    if (const std::optional<QString> away = awayReason()) {
        qCDebug(log::colorPicker).noquote() << QStringLiteral("Pick refused: %1").arg(*away);
        return;
    }
    const double now = clock().uptime();
    // A pick that ended at 10.0 s blocks one at 10.3 s and allows one at 10.5 s. An end time later
    // than now also counts as rested, so a clock that reads lower than before cannot block picks.
    const bool rested =
        m_phase == Phase::Idle || (m_phase == Phase::Ended && (m_endedAt > now || now - m_endedAt >= kRest));
    if (!rested) {
        qCDebug(log::colorPicker).noquote() << QStringLiteral("Pick refused: %1").arg(phaseText());
        return;
    }
    // The phase changes before any signal goes out, so a pick() called from a slot of pickStarting
    // is refused.
    m_phase = Phase::Sampling;
    qCDebug(log::colorPicker) << "Pick began";
    m_picking.set(true);
    // What the notch shows is noted before its panels go, to tell when the screen no longer shows it.
    const bool notchShown = !m_departure || m_departure->noteShown();
    Q_EMIT pickStarting();
    // Directly connected slots run inside the emit and may end the pick; going on would then
    // schedule a step for a pick that is already over.
    if (m_phase != Phase::Sampling)
        return;
    if (!notchShown) {
        notchGone(true);
        return;
    }
    // The timer is set before watch(), so even a callback made from within watch() finds it in
    // m_step and cancels it. Set afterwards, it would stay pending.
    m_step = ScheduledTask(scheduler(), scheduler().schedule(kFirstLook, [this] { notchGone(false); }));
    if (m_departure)
        m_departure->watch([this] { notchGone(true); });
}

// Reached from the timer, from the departure watch, or directly when no notch was shown. Whichever
// comes first cancels the other, so the sampler is led up to once. The flag only chooses the log
// text.
void ColorPickerController::notchGone(bool confirmed)
{
    if (m_departure)
        m_departure->cancel();
    m_step.cancel();
    if (m_phase != Phase::Sampling)
        return;
    if (m_departure)
        qCDebug(log::colorPicker)
            << (confirmed ? "The notch is off the screen"
                          : "The notch's departure was not seen in time: the loupe shows anyway");
    presentSamplerWhenQuiet(clock().uptime());
}

std::optional<QString> ColorPickerController::awayReason() const
{
    return m_services.awayReason ? m_services.awayReason() : std::nullopt;
}

// The screen locked (or the session went away) during a pick: the frozen picture of the desktop must not
// stay above the locker, so the sampler goes and the pick ends as if cancelled.
void ColorPickerController::endPickWhenAway()
{
    // Once the sampler has answered, the pick is already on its way back and is left to finish.
    if (m_phase != Phase::Sampling)
        return;
    const std::optional<QString> away = awayReason();
    if (!away)
        return;
    qCDebug(log::colorPicker).noquote() << QStringLiteral("Pick ended: %1").arg(*away);
    // A pending look or poll must go before handleAnswer(), which puts the step for the way back
    // into the same m_step.
    m_step.cancel();
    if (m_departure)
        m_departure->cancel();
    if (m_sampler && m_samplerShown)
        m_sampler->cancel();
    m_samplerShown = false;
    handleAnswer(std::nullopt);
}

// Each retry passes the same start time on, so the limit covers the whole wait: begun at 5.0 s, it
// polls until about 7.0 s and then ends the pick. A true result from showSampler() stops the
// polling even if no sampler was left to show.
void ColorPickerController::presentSamplerWhenQuiet(double since)
{
    if (m_phase != Phase::Sampling || m_samplerShown)
        return;
    // A moment is quiet when no button is held and the sampler can hold pointer and keyboard (another
    // program's menu or drag may hold them for a while).
    if (mouseButtons() == Qt::NoButton && showSampler())
        return;
    if (clock().uptime() - since < kQuietGiveUp) {
        m_step = ScheduledTask(
            scheduler(), scheduler().schedule(kPoll, [this, since] { presentSamplerWhenQuiet(since); }));
        return;
    }
    qCCritical(log::colorPicker) << "No quiet moment for the loupe in time: the pick ends without it";
    handleAnswer(std::nullopt);
}

bool ColorPickerController::showSampler()
{
    if (!m_sampler) {
        qCWarning(log::colorPicker) << "No screen colour sampler on this desktop";
        handleAnswer(std::nullopt);
        return true;
    }
    // Raised before start(), so that whatever runs during that call already sees the sampler as
    // shown and can cancel it. A refused start lowers it again, which lets the next poll try.
    m_samplerShown = true;
    if (!m_sampler->start([this](std::optional<QColor> answer) { handleAnswer(std::move(answer)); })) {
        m_samplerShown = false;
        return false;
    }
    qCDebug(log::colorPicker) << "Loupe shown";
    return true;
}

// Only the first answer of a pick is taken, because the phase moves on at once. An answer that
// does not convert to a picked colour is treated as cancelled: nothing is copied or recorded, but
// the panels still come back.
void ColorPickerController::handleAnswer(std::optional<QColor> answer)
{
    if (m_phase != Phase::Sampling) {
        qCCritical(log::colorPicker) << "A sampler answer with no loupe up, ignored";
        return;
    }
    m_phase = Phase::Returning;
    const std::optional<PickedColor> color = answer ? PickedColor::fromColor(*answer) : std::nullopt;
    qCDebug(log::colorPicker).noquote()
        << QStringLiteral("Sampler answered: %1")
               .arg(color ? QStringLiteral("a colour") : QStringLiteral("cancelled"));
    if (color) {
        writeTransientString(m_services.clipboard, color->text(settings().colorPickerFormat()));
        history().add(*color);
    }
    waitForMouseUp(clock().uptime(), color);
}

// Both ways out, release and giving up after 3 s, go through the settling delay. A button released
// 0.1 s after the answer brings the panels back after about 0.35 s.
void ColorPickerController::waitForMouseUp(double since, std::optional<PickedColor> color)
{
    if (mouseButtons() != Qt::NoButton && clock().uptime() - since < kMouseUpGiveUp) {
        m_step = ScheduledTask(
            scheduler(), scheduler().schedule(kPoll, [this, since, color] { waitForMouseUp(since, color); }));
        return;
    }
    m_step =
        ScheduledTask(scheduler(), scheduler().schedule(kSettle, [this, color] { restoreNotches(color); }));
}

void ColorPickerController::restoreNotches(std::optional<PickedColor> color)
{
    m_samplerShown = false;
    if (m_phase == Phase::Returning) {
        m_phase = Phase::Ended;
        // The rest is measured from here, when the panels return, not from the sampler's answer.
        m_endedAt = clock().uptime();
    }
    m_picking.set(false);
    qCDebug(log::colorPicker) << "Notches back";
    // This task only logs; the rest itself is enforced by the time check in pick().
    m_restLog = ScheduledTask(scheduler(), scheduler().schedule(kRest, [] {
        qCDebug(log::colorPicker) << "Rest over: the next pick may start";
    }));
    // The peek is set before the signal, so panels coming back already find the colour.
    if (color)
        showPeek(*color);
    Q_EMIT pickReturned();
}

void ColorPickerController::showPeek(const PickedColor& color)
{
    // The earlier hiding task must go first: without this, a colour shown 1 s after another would
    // vanish after 0.5 s instead of 1.5 s.
    m_peekTask.cancel();
    setPeek(color);
    m_peekTask =
        ScheduledTask(scheduler(), scheduler().schedule(kPeekDuration, [this] { setPeek(std::nullopt); }));
}

// Ends without pickReturned, so the panels are not called back. The phase stays where it was,
// which makes a later pick() refuse.
void ColorPickerController::endPickOnQuit()
{
    if (!m_samplerShown && m_phase != Phase::Sampling && m_phase != Phase::Returning)
        return;
    qCDebug(log::colorPicker) << "Quit during a pick";
    if (m_departure)
        m_departure->cancel();
    if (m_sampler && m_samplerShown)
        m_sampler->cancel();
    m_samplerShown = false;
    m_step.cancel();
    m_picking.set(false);
}

void writeTransientString(ClipboardMonitor& clipboard, const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    // The marker type carries no content of its own; the text stays available as ordinary plain
    // text.
    data->setData(kTransientType, QByteArray());
    clipboard.write(data);
}

} // namespace lumrik
