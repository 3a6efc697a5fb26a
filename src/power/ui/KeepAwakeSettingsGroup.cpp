/*
 * Builds the Keep Awake settings card: a fixed status row on top and, below it, a block of rows
 * that is made again when a setting deciding its rows changes. The controls write the settings at
 * once, and the switch, the duration and the until time also start or end sessions through the
 * controller. An observer on the controller brings its state back to the switch and the status
 * line, whose minute count a timer keeps current while the group is shown.
 */
#include "power/ui/KeepAwakeSettingsGroup.h"

#include "platform/PowerSource.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"
#include "settings/ShortcutConflict.h"
#include "settings/ui/DesktopShortcutRows.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutKeysRow.h"

#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace lumrik {

KeepAwakeSettingsGroup::KeepAwakeSettingsGroup(SettingsManager& settings, KeepAwakeController& controller,
                                               ShortcutConflictInputs::Reader switcherShortcut,
                                               const PowerSource* power, DesktopShortcut* desktop,
                                               QWidget* parent)
    : QWidget(parent), m_settings(settings), m_controller(controller),
      m_switcherShortcut(std::move(switcherShortcut)), m_power(power), m_desktop(desktop)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group =
        new SettingsGroup(tr("Keep Awake"),
                          tr("While it’s on, your computer doesn’t fall asleep on its own. Closing the lid "
                             "may still put it to sleep. Also in the tray menu."),
                          this);
    layout->addWidget(m_group);
    // The status row stands outside the rebuilt block, so its widgets, which m_status and the
    // observer hold on to, survive a refill.
    m_group->addRow(makeStatusRow());

    // The first function makes the rows; the second only reads the settings that decide which rows
    // there are or which are enabled, so that a change of one of them makes the block again. A
    // setting that adds or drops a row must be read there too.
    auto* blockRows = new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            if (m_settings.keepAwakeDuration() == KeepAwakeDuration::UntilTime) {
                rows->addWidget(new SettingsDivider(kDividerInset));
                auto* time = new QTimeEdit;
                // Hours and minutes as the language writes them ("6:00 PM", "18:00"), as the tray menu does.
                time->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
                time->setAccessibleName(tr("Until"));
                // Minutes since midnight: 1110 gives 1110 / 60 = 18 and 1110 % 60 = 30, so 18:30.
                const int minute = m_settings.keepAwakeUntilMinute();
                time->setTime(QTime(minute / 60, minute % 60));
                // Connected after setTime, so filling in the saved time does not write it back or
                // restart a session.
                connect(time, &QTimeEdit::timeChanged, time, [this](QTime picked) {
                    // 23:59 is 23 * 60 + 59 = 1439, the last minute of a day. An invalid time has
                    // -1 for hour and minute, which gives -61 and is held at 0.
                    m_settings.keepAwakeUntilMinute.set(
                        std::clamp(picked.hour() * 60 + picked.minute(), 0, 1439));
                    // A running until-time session is begun again so that it takes the new end;
                    // one of another duration runs on untouched.
                    if (m_controller.session() &&
                        m_controller.session()->duration == KeepAwakeDuration::UntilTime)
                        m_controller.begin(KeepAwakeDuration::UntilTime);
                });
                rows->addWidget(new SettingsRow(QString(), SettingsColors::blue, tr("Until"),
                                                tr("Today, or tomorrow once that time has passed"), time));
            }
            rows->addWidget(new SettingsDivider(kDividerInset));
            rows->addWidget(new SettingsToggleRow(
                QStringLiteral("display"), SettingsColors::blue, tr("Keep the display on"),
                tr("Off, the screen can still dim and sleep while the computer stays awake"),
                [this] { return m_settings.keepAwakeDisplayOn(); },
                [this](bool on) { m_settings.keepAwakeDisplayOn.set(on); }));
            // False until the first showing has looked at the power source; showEvent refills the
            // block when that changes.
            if (m_hasBattery) {
                rows->addWidget(new SettingsDivider(kDividerInset));
                auto* level = new SettingsMenuPicker(
                    tr("Battery level"), [this] { return QVariant(m_settings.keepAwakeLowBatteryPercent()); },
                    [this](const QVariant& value) {
                        m_settings.keepAwakeLowBatteryPercent.set(value.toInt());
                    });
                for (int percent : keepAwakeBatteryThresholds)
                    level->addOption(tr("%1%").arg(percent), percent);
                // The level means nothing while the rule is off. The switch's setting is among
                // those the block follows, so turning it enables or disables the picker by a
                // refill.
                level->setEnabled(m_settings.keepAwakeStopOnLowBattery());
                auto* stop = new SettingsSwitch;
                stop->setAccessibleName(tr("Stop on low battery"));
                stop->setChecked(m_settings.keepAwakeStopOnLowBattery());
                connect(stop, &QAbstractButton::toggled, stop,
                        [this](bool on) { m_settings.keepAwakeStopOnLowBattery.set(on); });
                rows->addWidget(new SettingsRow(
                    QStringLiteral("battery.25percent"), SettingsColors::red, tr("Stop on low battery"),
                    tr("Ends on battery power below this level"), settingsControlStack({level, stop})));
                rows->addWidget(new SettingsDivider(kDividerInset));
                rows->addWidget(new SettingsToggleRow(
                    QStringLiteral("powerplug.fill"), SettingsColors::green, tr("Stop when unplugged"),
                    tr("Ends when the charger is disconnected"),
                    [this] { return m_settings.keepAwakeStopWhenUnplugged(); },
                    [this](bool on) { m_settings.keepAwakeStopWhenUnplugged.set(on); }));
            }
            rows->addWidget(new SettingsDivider(kDividerInset));
            rows->addWidget(new SettingsToggleRow(
                QStringLiteral("rectangle.topthird.inset.filled"), SettingsColors::purple,
                tr("Show in the notch"), tr("A cup and the time left in the closed notch while it’s on"),
                [this] { return m_settings.keepAwakeShowInNotch(); },
                [this](bool on) { m_settings.keepAwakeShowInNotch.set(on); }));
            rows->addWidget(new SettingsDivider(kDividerInset));
            auto* shortcut = new SettingsToggleRow(
                QStringLiteral("keyboard"), SettingsColors::indigo, tr("Shortcut"),
                tr("Turn Keep Awake on or off from anywhere"),
                [this] { return m_settings.keepAwakeShortcutEnabled(); },
                [this](bool on) { m_settings.keepAwakeShortcutEnabled.set(on); });
            logPlaceForJourneys(shortcut->toggle(), QStringLiteral("keepAwakeShortcutEnabled"));
            rows->addWidget(shortcut);
            if (m_settings.keepAwakeShortcutEnabled())
                addKeysRows(rows);
        },
        [this] {
            (void)m_settings.keepAwakeDuration();
            (void)m_settings.keepAwakeShortcutEnabled();
            (void)m_settings.keepAwakeStopOnLowBattery();
        },
        m_group);
    m_group->addRow(blockRows);
}

// Picks between three lines: no session, a session without a count of minutes (open-ended), and
// one with the time left at the given moment. It is static and takes the moment, so it depends on
// no widget or clock.
QString KeepAwakeSettingsGroup::statusLine(const std::optional<KeepAwakeSession>& session,
                                           const QDateTime& at)
{
    if (!session)
        return tr("Keep your computer from falling asleep on its own");
    const std::optional<qint64> minutes = session->remainingMinutes(at);
    if (!minutes)
        return tr("On until you turn it off");
    //: The time left, e.g. "On · 1 hour, 5 minutes left"
    return tr("On · %1 left").arg(keepAwakeWideMinutesText(*minutes));
}

// Makes the row with the duration picker and the switch, sets m_status to it and starts the
// observer that keeps both switch and status line in step with the controller.
QWidget* KeepAwakeSettingsGroup::makeStatusRow()
{
    auto* duration = new SettingsMenuPicker(
        tr("Duration"), [this] { return QVariant(rawValue(m_settings.keepAwakeDuration())); },
        [this](const QVariant& value) {
            const std::optional<KeepAwakeDuration> chosen = enumFromRaw<KeepAwakeDuration>(value.toString());
            if (!chosen)
                return;
            m_settings.keepAwakeDuration.set(*chosen);
            // Without a running session the choice is only saved; a running one is replaced at
            // once.
            if (m_controller.isActive())
                m_controller.begin(*chosen);
        });
    for (KeepAwakeDuration option :
         {KeepAwakeDuration::FifteenMinutes, KeepAwakeDuration::OneHour, KeepAwakeDuration::TwoHours,
          KeepAwakeDuration::UntilTime, KeepAwakeDuration::Indefinitely})
        duration->addOption(keepAwakeDurationLabel(option), rawValue(option));
    auto* toggle = new SettingsSwitch;
    toggle->setAccessibleName(tr("Keep Awake"));
    logPlaceForJourneys(toggle, QStringLiteral("keepAwakeActive"));
    // clicked is not sent by setChecked, so the observer below can move the switch without
    // starting or stopping anything.
    connect(toggle, &QAbstractButton::clicked, toggle, [this, toggle](bool on) {
        // The switch shows the controller's state; a refused start leaves it off.
        toggle->setChecked(m_controller.isActive());
        // on still holds what the click asked for, although the switch has just been set back to
        // the controller's state.
        if (on)
            m_controller.begin();
        else
            m_controller.stop(KeepAwakeStopReason::TurnedOff);
    });
    m_status = new SettingsRow(QStringLiteral("cup.and.saucer.fill"), keepAwakeTint(), tr("Keep Awake"),
                               statusLine(m_controller.session(), QDateTime::currentDateTimeUtc()),
                               settingsControlStack({duration, toggle}));
    // Set up after m_status is assigned, because refreshStatus writes to that row.
    m_observer.follow([this, toggle] {
        toggle->setChecked(m_controller.isActive());
        refreshStatus();
    });
    m_minuteTick.setSingleShot(true);
    connect(&m_minuteTick, &QTimer::timeout, this, &KeepAwakeSettingsGroup::refreshStatus);
    return m_status;
}

// Writes the status line for now and arms the timer for the next change. The observer, the timer
// and showEvent all lead here, so a pending timer is stopped first; that also covers a session
// that has ended.
void KeepAwakeSettingsGroup::refreshStatus()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::optional<KeepAwakeSession> session = m_controller.session();
    m_status->setSubtitle(statusLine(session, now));
    // The status line changes on the session's minute grid: one single-shot timer, only while shown.
    m_minuteTick.stop();
    const std::optional<QDateTime> next = session ? session->nextMinuteTick(now) : std::nullopt;
    // A tick 42 s away gives 42000 ms; one already past gives 0 and fires at once. The cap of
    // 3600000 ms, one hour, keeps the value within int, and firing early only writes the line
    // again.
    if (next && isVisible())
        m_minuteTick.start(static_cast<int>(std::clamp<qint64>(now.msecsTo(*next), 0, 3600000)));
}

std::optional<QString> KeepAwakeSettingsGroup::shortcutConflict() const
{
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    return lumrik::shortcutConflict(ShortcutOwner::KeepAwake, m_settings.keepAwakeShortcut(),
                                    ShortcutConflictInputs::read(m_settings, m_switcherShortcut,
                                                                 m_controller.shortcutRegistrationFailed()));
}

void KeepAwakeSettingsGroup::addKeysRows(QVBoxLayout* rows)
{
    ShortcutKeysRow::Binding binding;
    binding.get = [&settings = m_settings] { return settings.keepAwakeShortcut(); };
    binding.set = [&settings = m_settings](const ShortcutSpec& spec) {
        settings.keepAwakeShortcut.set(spec);
    };
    binding.fallback = SettingsManager::defaultKeepAwakeShortcut();
    binding.subtitle = [this] { return shortcutConflict(); };
    addShortcutKeysRows(
        rows, tr("Keys"), std::move(binding), std::nullopt, m_desktop,
        {{},
         [&settings = m_settings] { return settings.keepAwakeDesktopShortcutAdded(); },
         [&settings = m_settings](bool on) { settings.keepAwakeDesktopShortcutAdded.set(on); },
         QStringLiteral("lumrik --toggle-keep-awake")},
        kDividerInset);
}

void KeepAwakeSettingsGroup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // No ticks while hidden; showEvent brings the line up to date and arms the timer again.
    m_minuteTick.stop();
}

void KeepAwakeSettingsGroup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The group already counts as visible here, so this also arms the timer.
    refreshStatus();
    // No reading at all counts as no battery.
    const std::optional<PowerSourceState> power = PowerSourceState::of(m_power);
    const bool hasBattery = power && power->hasBattery;
    // Only a change refills the block; otherwise each showing would replace the rows for nothing.
    if (hasBattery == m_hasBattery)
        return;
    m_hasBattery = hasBattery;
    if (auto* rows = m_group->findChild<SettingsRebuiltBlock*>())
        rows->refill();
}

} // namespace lumrik
