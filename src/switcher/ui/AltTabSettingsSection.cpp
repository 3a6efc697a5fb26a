/*
 * Builds the settings group of the window switcher: a row that turns it on and off and, while it
 * is on, rows for the shortcut, the session and the previews. The texts and rows come from the
 * settings, the kind of session, X11's presence in m_hasX11 and whether the window manager refused
 * the shortcut. A change of the enabled flag, the trigger or m_hasX11 rebuilds the rows under the
 * switch; the observer rewrites the subtitles and the footer in place. Clicks write to the
 * settings, and the rows follow from there.
 */
#include "switcher/ui/AltTabSettingsSection.h"

#include "settings/SettingsManager.h"
#include "settings/ui/PermissionStateBadge.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutKeysRow.h"
#include "settings/ui/ShortcutRecorder.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabShortcutConflict.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The fixed trigger as the desktop's own documentation writes it; never translated.
const QString kSuperTab = QStringLiteral("Super+Tab");

// These strings are the values of the picker's segments, not their labels. They link the picker's
// getter, setter, options and logged places, so all of them take the strings from here.
QString triggerValue(AltTabTrigger trigger)
{
    return trigger == AltTabTrigger::Command ? QStringLiteral("command") : QStringLiteral("custom");
}

// "Not needed": what the switcher uses on X11 asks for no one's consent.
QWidget* notNeededMark()
{
    auto* badge = new PermissionStateBadge;
    badge->setState(PermissionState::granted, false);
    return badge;
}

} // namespace

QString AltTabSettingsSection::sessionText(DesktopSession::Desktop session, bool customKeys)
{
    // X11 leaves the switch for the return below it. The other cases are Wayland sessions: Sway
    // with customKeys false, for example, gets the text saying that Super+Tab is taken only while
    // an X11 window has the keyboard.
    switch (session) {
    case DesktopSession::Desktop::X11:
        break;
    case DesktopSession::Desktop::Gnome:
        return customKeys
                   ? tr("On GNOME’s Wayland session your keys reach Lumrik only while an X11 window has "
                        "the keyboard, and only the windows of X11 programs are listed")
                   : tr("On GNOME’s Wayland session the desktop’s own switcher holds Super+Tab, and "
                        "only the windows of X11 programs are listed");
    case DesktopSession::Desktop::Plasma:
    case DesktopSession::Desktop::Sway:
    case DesktopSession::Desktop::OtherWayland:
        return customKeys
                   ? tr("In this Wayland session your keys reach Lumrik only while an X11 window has the "
                        "keyboard, and only the windows of X11 programs are listed")
                   : tr("In this Wayland session Lumrik takes Super+Tab only while an X11 window has the "
                        "keyboard, and only the windows of X11 programs are listed");
    }
    return customKeys
               ? tr("Not needed on X11: Lumrik takes your keys before the app in front sees them, and "
                    "brings the window you pick to the front")
               : tr("Not needed on X11: Lumrik takes Super+Tab from the desktop and brings the window you "
                    "pick to the front");
}

QString AltTabSettingsSection::desktopText() const
{
    const bool custom = m_settings.trigger() == AltTabTrigger::Custom;
    // A refused shortcut replaces the usual line only in an X11 session. The controller may be
    // null, which counts as not refused.
    if (m_desktop.session == DesktopSession::Desktop::X11 && m_controller &&
        m_controller->shortcutRegistrationFailed())
        //: %1 is the switcher's shortcut, such as Alt+Tab or Super+Tab.
        return tr("Not needed on X11. The window manager holds %1 for now, so Lumrik takes no keys")
            .arg(keysInUse());
    return sessionText(m_desktop.session, custom);
}

QString AltTabSettingsSection::keysInUse() const
{
    return m_settings.trigger() == AltTabTrigger::Command ? kSuperTab
                                                          : m_settings.effectiveShortcut().displayString();
}

AltTabSettingsSection::Desktop AltTabSettingsSection::Desktop::current()
{
    // The two values are independent. hasX11 is a function asked again at each refresh, while the
    // session is read once, here. Under Wayland with Qt's xcb platform, hasX11 gives true while
    // the session names a Wayland desktop; that is where the Wayland texts of sessionText reach
    // the row.
    return {[] { return QGuiApplication::platformName() == QLatin1String("xcb"); },
            DesktopSession::desktop()};
}

AltTabSettingsSection::AltTabSettingsSection(AltTabSettings& settings, SettingsManager& manager,
                                             const AltTabController* controller, Desktop desktop,
                                             QWidget* parent)
    : QWidget(parent), m_settings(settings), m_manager(manager), m_controller(controller),
      m_desktop(std::move(desktop))
{
    // Set before anything is built, since statusText() and the rows read it. An unset function
    // counts as no X11.
    m_hasX11.set(m_desktop.hasX11 && m_desktop.hasX11());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group = new SettingsGroup(tr("Window switcher"), footerText(), this);
    layout->addWidget(m_group);

    // The row reads as on only for Status::On, so an enabled switcher that waits for X11 shows as
    // off. The click handler therefore goes by status() and not by the bool it is handed: Off
    // gives true, On and Waiting give false.
    m_switchRow = new SettingsToggleRow(
        QStringLiteral("rectangle.on.rectangle"), SettingsColors::indigo, tr("Window switcher"), statusText(),
        [this] { return status() == Status::On; },
        // Waiting has nothing to ask for here: a click while waiting turns the switcher off.
        [this](bool) { setSwitcherEnabled(status() == Status::Off); });
    m_switchRow->toggle()->setAccessibleName(tr("Window switcher"));
    logPlaceForJourneys(m_switchRow->toggle(), QStringLiteral("altTabEnabled"));
    m_group->addRow(m_switchRow);
    m_group->addRow(new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            // The rows of the last build are being replaced, so the pointer is cleared first;
            // otherwise the observer could write to a row that is gone. makeRows() sets it again,
            // and with the switcher off it stays null.
            m_shortcutRow = nullptr;
            if (m_settings.isEnabled())
                rows->addWidget(makeRows());
        },
        [this] {
            (void)m_settings.isEnabled();
            (void)m_settings.trigger();
            (void)m_hasX11.get();
        },
        m_group));

    // Runs again when a value it read changes. The session row is rewritten only with X11 present,
    // since without it the row carries a fixed text of its own. The shortcut row is left alone
    // under the Custom trigger for the same reason.
    m_observer.follow([this] {
        m_switchRow->setSubtitle(statusText());
        m_group->setFooter(footerText());
        const QString sessionLine = desktopText();
        if (SettingsRow* row = desktopRow(); row && m_hasX11.get())
            row->setSubtitle(sessionLine);
        // The clash is read every time, so that a change of any other shortcut reaches the row too.
        const QString subtitle = commandSubtitle();
        if (m_shortcutRow && m_settings.trigger() == AltTabTrigger::Command)
            m_shortcutRow->setSubtitle(subtitle);
    });
    // Back from the desktop's settings, the session may be another.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshPermissions();
    });
}

// Builds what lies under the switch, with a divider before each row. With X11 and the Custom
// trigger that is four rows: shortcut, keys, session, previews. The fixed trigger drops the keys,
// and a missing X11 drops the previews. Conditions can be read once here because a change of the
// trigger or of m_hasX11 builds the block anew.
QWidget* AltTabSettingsSection::makeRows()
{
    auto* block = new QWidget;
    auto* rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const bool custom = m_settings.trigger() == AltTabTrigger::Custom;

    rows->addWidget(new SettingsDivider(kDividerInset));
    auto* picker = new SettingsSegmentedPicker(
        tr("Shortcut"), [this] { return QVariant(triggerValue(m_settings.trigger())); },
        [this](const QVariant& value) {
            // Only the exact value of the fixed trigger selects it; whatever else arrives counts
            // as Custom.
            m_settings.setTrigger(value.toString() == triggerValue(AltTabTrigger::Command)
                                      ? AltTabTrigger::Command
                                      : AltTabTrigger::Custom);
        });
    picker->setOptions({{kSuperTab, triggerValue(AltTabTrigger::Command)},
                        {tr("Custom"), triggerValue(AltTabTrigger::Custom)}});
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    logPlaceForJourneys(picker->segment(triggerValue(AltTabTrigger::Command)),
                        QStringLiteral("altTabTriggerSuperTab"));
    logPlaceForJourneys(picker->segment(triggerValue(AltTabTrigger::Custom)),
                        QStringLiteral("altTabTriggerCustom"));
    // Kept in a member so that the observer can renew the subtitle when a clash with another
    // shortcut comes or goes without a rebuild.
    m_shortcutRow =
        new SettingsRow(QString(), SettingsColors::blue, tr("Shortcut"),
                        custom ? tr("Your own keys, beside the desktop’s own switcher, which keeps Super+Tab")
                               : commandSubtitle(),
                        picker);
    m_shortcutRow->setObjectName(QStringLiteral("altTabShortcut"));
    rows->addWidget(m_shortcutRow);

    if (custom) {
        rows->addWidget(new SettingsDivider(kDividerInset));
        ShortcutKeysRow::Binding binding;
        binding.get = [this] { return m_settings.customShortcut(); };
        // The settings decide what is kept: Super+Tab recorded here chooses the fixed trigger.
        binding.set = [this](const ShortcutSpec& spec) {
            m_settings.useShortcut(spec.keyCode, spec.modifiers, spec.label);
        };
        binding.fallback = AltTabSettings::defaultShortcut();
        // A clash takes the place of the hint, so the row has a subtitle in either case.
        binding.subtitle = [this] { return std::optional<QString>(conflictMessage().value_or(keysHint())); };
        auto* keys = new ShortcutKeysRow(tr("Keys"), std::move(binding));
        keys->setObjectName(QStringLiteral("altTabKeys"));
        logPlaceForJourneys(keys->recorder(), QStringLiteral("altTabKeysRecorder"));
        rows->addWidget(keys);
    }

    rows->addWidget(new SettingsDivider(kDividerInset));
    SettingsRow* desktop = nullptr;
    if (m_hasX11.get()) {
        desktop = new SettingsRow(QStringLiteral("accessibility"), SettingsColors::blue, tr("Accessibility"),
                                  desktopText(), notNeededMark());
    } else {
        desktop = new SettingsRow(QString(), SettingsColors::gray, tr("Needs an X11 session"),
                                  tr("On Wayland the window switcher cannot take its shortcut."), nullptr);
    }
    desktop->setObjectName(QStringLiteral("altTabDesktop"));
    rows->addWidget(desktop);

    if (m_hasX11.get()) {
        rows->addWidget(new SettingsDivider(kDividerInset));
        auto* previews = new SettingsRow(
            QStringLiteral("rectangle.dashed.badge.record"), SettingsColors::pink, tr("Window previews"),
            tr("Shows what is in each window. Captured only while the switcher is open, never saved or sent"),
            notNeededMark());
        previews->setObjectName(QStringLiteral("altTabPreviews"));
        rows->addWidget(previews);
    }
    return block;
}

SettingsRow* AltTabSettingsSection::shortcutRow() const
{
    return m_shortcutRow;
}

SettingsRow* AltTabSettingsSection::keysRow() const
{
    // Found by the object name that makeRows() gives, so no pointer has to be renewed at a
    // rebuild; the two names must stay equal. Null where no such row is built, as with the
    // Super+Tab trigger.
    return findChild<SettingsRow*>(QStringLiteral("altTabKeys"));
}

SettingsRow* AltTabSettingsSection::desktopRow() const
{
    // Null while the switcher has no rows, which is why the observer tests the result before using
    // it.
    return findChild<SettingsRow*>(QStringLiteral("altTabDesktop"));
}

SettingsRow* AltTabSettingsSection::previewsRow() const
{
    return findChild<SettingsRow*>(QStringLiteral("altTabPreviews"));
}

AltTabSettingsSection::Status AltTabSettingsSection::status() const
{
    // The setting is asked first: a switcher turned off is Off with or without X11, and Waiting
    // means turned on but without X11.
    if (!m_settings.isEnabled())
        return Status::Off;
    return m_hasX11.get() ? Status::On : Status::Waiting;
}

QString AltTabSettingsSection::modifierText(quint32 modifiers)
{
    QString names = ShortcutSpec::modifierNames(modifiers);
    // The names may end in a plus sign meant for the key that follows: "Ctrl+Alt+" becomes
    // "Ctrl+Alt". An empty text stays empty.
    if (names.endsWith(QLatin1Char('+')))
        names.chop(1);
    return names;
}

QString AltTabSettingsSection::keyText(const QString& displayString, quint32 modifiers)
{
    // Takes the modifiers off the front: "Alt+Tab" with the names "Alt+" leaves "Tab". A text that
    // does not begin with them is returned whole, as is one without modifiers.
    const QString names = ShortcutSpec::modifierNames(modifiers);
    return displayString.startsWith(names) ? displayString.mid(names.size()) : displayString;
}

QString AltTabSettingsSection::statusText() const
{
    // The order matters: without X11 the GNOME test below can hold as well, and the missing
    // session must win. Off is not singled out, so the row then says what turning the switcher on
    // would bring.
    if (status() == Status::Waiting)
        return tr("Waiting for an X11 session. On Wayland the switcher cannot take its keys");
    if (gnomeKeepsSuperTab())
        return tr("GNOME’s own switcher keeps Super+Tab here: choose Custom for keys of your own");
    if (m_settings.trigger() == AltTabTrigger::Command)
        return tr(
            "Every window in place of the desktop’s Super+Tab, previews included. Let go of Super to switch");
    const ShortcutSpec shortcut = m_settings.effectiveShortcut();
    //: %1 is a shortcut such as Alt+Tab, %2 its modifiers such as Alt.
    return tr("Press %1 to see every window, then let go of %2 to switch")
        .arg(shortcut.displayString(), modifierText(shortcut.modifiers));
}

// Tells what holds the keys, the first matching case winning: a refused shortcut, GNOME's own
// switcher, the fixed trigger, then custom keys. In the refusal text %1 stands twice and the
// single arg() fills both places.
QString AltTabSettingsSection::footerText() const
{
    // A refused grab leaves every key with the window manager: the footer says so rather than what
    // Lumrik would take.
    if (m_controller && m_controller->shortcutRegistrationFailed())
        //: %1 is the switcher's shortcut, such as Alt+Tab or Super+Tab.
        return tr("The window manager holds %1, so Lumrik holds no keys: the switcher takes %1 once the "
                  "window manager lets go of it. Previews are taken only while the switcher is open and are "
                  "never saved or sent.")
            .arg(keysInUse());
    if (gnomeKeepsSuperTab())
        return tr("In GNOME’s Wayland session Super+Tab never reaches Lumrik: GNOME’s own switcher keeps it. "
                  "Previews are taken only while the switcher is open and are never saved or sent.");
    if (m_settings.trigger() == AltTabTrigger::Command)
        return tr(
            "Lumrik takes Super+Tab only while the switcher is on: turn it off or quit Lumrik and the "
            "desktop "
            "has it back. Previews are taken only while the switcher is open and are never saved or sent.");
    //: %1 is the switcher's shortcut, such as Alt+Tab.
    return tr("Lumrik takes %1 only while the switcher is on, and Super+Tab stays the desktop’s own. "
              "Previews "
              "are taken only while the switcher is open and are never saved or sent.")
        .arg(m_settings.effectiveShortcut().displayString());
}

QString AltTabSettingsSection::keysHint() const
{
    // For Alt+Tab the hint says to hold Alt and press Tab again: modifierText() gives the first
    // part and keyText() the second.
    const ShortcutSpec shortcut = m_settings.effectiveShortcut();
    //: %1 is the shortcut's modifiers such as Alt, %2 its key such as Tab.
    return tr("Any key with Ctrl, Alt or Super. Hold %1 and press %2 again to move on, with Shift to go back")
        .arg(modifierText(shortcut.modifiers), keyText(shortcut.displayString(), shortcut.modifiers));
}

QString AltTabSettingsSection::commandSubtitle() const
{
    // GNOME's hold on the keys comes before any clash with another shortcut, and the plain
    // description is left for when there is neither.
    if (gnomeKeepsSuperTab())
        return tr("GNOME keeps Super+Tab for its own switcher");
    return conflictMessage().value_or(
        tr("In place of the desktop’s own Super+Tab. Super+Shift+Tab goes back"));
}

bool AltTabSettingsSection::gnomeKeepsSuperTab() const
{
    // Both conditions are needed: choosing Custom ends the warning at once, even though the
    // session is still GNOME's.
    return m_desktop.session == DesktopSession::Desktop::Gnome &&
           m_settings.trigger() == AltTabTrigger::Command;
}

std::optional<QString> AltTabSettingsSection::conflictMessage() const
{
    // Nothing is cached: the refusal and the manager's shortcuts are read at each call, so callers
    // get the clash as it stands now. No controller counts as no refusal.
    const bool refused = m_controller && m_controller->shortcutRegistrationFailed();
    return AltTabShortcutConflict::read(m_manager, refused).message(m_settings.effectiveShortcut());
}

void AltTabSettingsSection::setSwitcherEnabled(bool enabled)
{
    // X11 is asked about before the setting changes, so that whatever reacts to the change finds
    // m_hasX11 up to date and goes straight to On or Waiting.
    refreshPermissions();
    m_settings.setEnabled(enabled);
}

void AltTabSettingsSection::refreshPermissions()
{
    // Only X11's presence is asked again; m_desktop.session stays as it was handed to the
    // constructor.
    m_hasX11.set(m_desktop.hasX11 && m_desktop.hasX11());
}

void AltTabSettingsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The section may have been built well before it is shown, so the answer from the constructor
    // is renewed here.
    refreshPermissions();
}

} // namespace lumrik
