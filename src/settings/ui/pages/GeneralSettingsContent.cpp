/*
 * Builds the General page as a column of groups and keeps its derived texts, selections and
 * enabled states in step with the settings. The constructor lets three maker methods create the
 * page's own groups and leave pointers to the widgets that change later, then starts two observers
 * that work through those pointers. Controls write straight to the settings store, so the visible
 * effect of an edit on footers, subtitles and reset buttons comes back through the observers. The
 * shortcut rows have an observer of their own, because their conflict text also depends on a
 * service callback that has to be asked later.
 */
#include "settings/ui/pages/GeneralSettingsContent.h"

#include "common/AppLanguage.h"
#include "common/LaunchAtLogin.h"
#include "common/Palette.h"
#include "notch/ui/NotchDisplaySettingsGroup.h"
#include "platform/DesktopShortcut.h"
#include "settings/GeneralSettingsRules.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DesktopShortcutRows.h"
#include "settings/ui/LanguageSettingsGroup.h"
#include "settings/ui/LaunchAtLoginViews.h"
#include "settings/ui/NotchBackgroundChoice.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPageParts.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsSliderRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/SettingsTransferGroup.h"
#include "settings/ui/ShortcutRecorder.h"
#include "settings/ui/pages/NotchSizeSettingsGroup.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr QColor kTeal{64, 200, 224};
constexpr QColor kCyan{100, 210, 255};
constexpr QColor kPurple{191, 90, 242};
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kIndigo{94, 92, 230};
// Used for the dividers between the icon rows; the one under the segmented picker takes 16
// instead, the side margin of that block.
constexpr int kInset = 56;

QPushButton* secondary(const QString& text)
{
    return SettingsButtonStyle::make(text, SettingsButtonStyle::Kind::Secondary);
}

// A slider row over one number setting.
template <class S>
SettingsSliderRow* settingSlider(const QString& title, const QString& subtitle, S& setting,
                                 SettingsSliderRow::Range range, QString (*text)(double))
{
    // The callbacks hold the setting by reference, so it must outlive the row. The range is
    // captured by value because the parameter is gone by the time the row asks for it.
    return new SettingsSliderRow(title, subtitle,
                                 {[&setting] { return setting(); },
                                  [&setting](double value) { setting.set(value); },
                                  [range] { return range; }},
                                 text);
}

} // namespace

// The services argument is moved into m_services, so the body has to read the member; the
// parameter is empty of its callbacks by then.
GeneralSettingsContent::GeneralSettingsContent(SettingsManager& settings, Services services, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_services(std::move(services))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    if (m_services.launchAtLogin)
        layout->addWidget(new LaunchAtLoginSettingsGroup(*m_services.launchAtLogin, this));
    if (m_services.language)
        layout->addWidget(new LanguageSettingsGroup(*m_services.language, {}, this));
    // The make methods must all have run before the observers below start, since those dereference
    // m_shows, m_widthRow, m_shortcutRow and the others without a null check.
    layout->addWidget(makeNotchGroup());
    layout->addWidget(new NotchSizeSettingsGroup(settings, std::nullopt, this));
    layout->addWidget(makeOpeningGroup());
    if (m_services.displaysAndTransfer)
        layout->addWidget(new NotchDisplaySettingsGroup(settings, this));
    layout->addWidget(makeMenuBarGroup());
    if (m_services.updates) {
        // The order in the braces is the order on the page. A part that comes back null is skipped
        // and adds nothing to the layout.
        for (const auto part :
             {SettingsPageParts::Part::GeneralUpdateNotice, SettingsPageParts::Part::GeneralUpdates})
            if (QWidget* group = SettingsPageParts::make(part, this))
                layout->addWidget(group);
    }
    if (m_services.displaysAndTransfer)
        layout->addWidget(new SettingsTransferGroup(this));

    // Whatever setting is read inside this function makes it run again when it changes, so a new
    // derived text needs its settings read here rather than captured beforehand.
    m_observer.follow([this] {
        const bool crypto = m_settings.cryptoEnabled();
        const bool inClosed = m_settings.cryptoShowInClosedNotch();
        // The mode to show is worked out from the stored mode and the two crypto settings, with
        // the same call as the picker's getter, so footer and selected segment agree. The stored
        // mode is not overwritten here.
        const NotchDisplayMode shown =
            GeneralSettingsRules::displayedMode(m_settings.notchDisplayMode(), crypto, inClosed);
        QList<std::pair<QString, QVariant>> segments;
        for (NotchDisplayMode mode : GeneralSettingsRules::closedNotchShowsOptions(crypto, inClosed))
            segments.append({GeneralSettingsRules::modeText(mode), rawValue(mode)});
        // This function also runs for unrelated changes, such as a new background. Comparing the
        // counts keeps those runs from rebuilding the segments.
        if (m_shows->segmentTexts().size() != segments.size())
            m_shows->setOptions(segments);
        m_showsFooter->setText(
            GeneralSettingsRules::closedNotchShowsFooter(shown, crypto, inClosed, m_settings.musicEnabled()));
        m_widthRow->setSubtitle(GeneralSettingsRules::widthSubtitle(m_settings.closedNotchWidth()));
        const NotchBackground background = m_settings.notchBackground();
        const bool composited = !m_services.composited || m_services.composited();
        // The choice of background is tested first, so with Normal selected a missing compositor
        // is not mentioned. With LiquidGlass selected and the composited callback returning false,
        // the last text is used.
        m_backgroundRow->setSubtitle(
            background != NotchBackground::LiquidGlass
                ? QCoreApplication::translate("GeneralSettings",
                                              "The open notch is black, like the top of the screen")
            : composited
                ? QCoreApplication::translate(
                      "GeneralSettings",
                      "Black at the top, fading into Liquid Glass toward the bottom of the open notch")
                : QCoreApplication::translate("GeneralSettings",
                                              "Liquid Glass needs a compositor (such as picom or your "
                                              "desktop's own): without one the open notch stays black"));
        // Both cards are compared with the one stored value, which is what clears the old card
        // when the other is clicked. Both array entries must be filled by now.
        for (NotchBackgroundChoice* choice : m_backgrounds)
            choice->setSelected(choice->choice() == background);
        // Each reset button is enabled only while there is something to reset. The arrangement and
        // shortcut checks compare with the very default their click handlers write, so a click
        // leads back here and disables the button.
        m_resetArrangement->setEnabled(m_settings.notchIconArrangement() !=
                                       NotchIconArrangement::defaultArrangement());
        m_resetInteraction->setEnabled(!m_settings.interactionIsDefault());
        m_resetShortcut->setEnabled(m_settings.globalShortcut() != SettingsManager::defaultGlobalShortcut());
    });
    // The shell registers the shortcut again when its settings change; read its answer after that.
    m_shortcutObserver.follow([this] {
        (void)m_settings.globalShortcut();
        (void)m_settings.desktopShortcutAdded();
        // The two values discarded above are read only so that a change to either one runs this
        // observer again.
        const bool enabled = m_settings.globalShortcutEnabled();
        // The divider is hidden along with the rows, otherwise a line would be left under the
        // toggle with nothing below it.
        m_shortcutDivider->setVisible(enabled);
        m_shortcutRow->setVisible(enabled);
        m_desktopRows->setVisible(enabled);
        // A zero timer fires once control is back in the event loop, after the handlers of the
        // current change. Passing this as context drops the call if the page is destroyed first.
        QTimer::singleShot(0, this, &GeneralSettingsContent::refreshShortcutConflict);
    });
    // The queued refresh has not run yet at this point. Without this direct call the shortcut row
    // would have no subtitle, and shortcutConflict() no real answer, until the event loop turns.
    refreshShortcutConflict();
}

// Returns the label's current text instead of working it out again, so it is as fresh as the last
// run of the observer.
QString GeneralSettingsContent::closedNotchShowsFooter() const
{
    return m_showsFooter->text();
}

// Reached from the constructor, from the shortcut observer's timer and from the desktop shortcut's
// statusChanged signal. It needs both the shortcut row and the desktop rows to exist.
void GeneralSettingsContent::refreshShortcutConflict()
{
    // An unset callback counts as no conflict. The flag is stored first and then passed on, so
    // shortcutConflict() and the subtitle come from the same answer.
    m_conflict = m_services.shortcutFailed && m_services.shortcutFailed();
    m_shortcutRow->setSubtitle(m_desktopRows->wayText(m_conflict));
}

// Leaves the footer, the width subtitle and the background subtitle empty, because the observer in
// the constructor fills them.
QWidget* GeneralSettingsContent::makeNotchGroup()
{
    auto* group =
        new SettingsGroup(QCoreApplication::translate("GeneralSettings", "Notch"), std::nullopt, this);

    auto* shows = new QWidget;
    auto* showsLayout = new QVBoxLayout(shows);
    showsLayout->setContentsMargins(16, 14, 16, 14);
    showsLayout->setSpacing(12);
    auto* caption = new QLabel(QCoreApplication::translate("GeneralSettings", "Closed notch shows"), shows);
    SettingsStyle::styleText(caption, 13.5, QFont::Medium, 1.0);
    showsLayout->addWidget(caption);
    // The callbacks capture the settings manager itself by reference, not this page. Modes travel
    // as their raw strings inside a QVariant, in the same form the observer uses for the segments,
    // so that a getter result can match a segment.
    m_shows = new SettingsSegmentedPicker(
        QCoreApplication::translate("GeneralSettings", "Closed notch shows"),
        [&settings = m_settings] {
            return QVariant(rawValue(GeneralSettingsRules::displayedMode(
                settings.notchDisplayMode(), settings.cryptoEnabled(), settings.cryptoShowInClosedNotch())));
        },
        [&settings = m_settings](const QVariant& mode) {
            // A string that names no mode gives an empty result, and the stored mode is then left
            // alone.
            if (const auto chosen = enumFromRaw<NotchDisplayMode>(mode.toString()))
                settings.notchDisplayMode.set(*chosen);
        },
        shows);
    showsLayout->addWidget(m_shows, 0, Qt::AlignLeft);
    m_showsFooter = new QLabel(shows);
    SettingsStyle::styleText(m_showsFooter, 12, QFont::Normal, 0.5, true);
    showsLayout->addWidget(m_showsFooter);
    group->addRow(shows);
    group->addRow(new SettingsDivider(16));

    auto* width = new SettingsMenuPicker(
        QCoreApplication::translate("GeneralSettings", "Closed notch width"),
        [&settings = m_settings] { return QVariant(rawValue(settings.closedNotchWidth())); },
        [&settings = m_settings](const QVariant& value) {
            if (const auto chosen = enumFromRaw<ClosedNotchWidthPreference>(value.toString()))
                settings.closedNotchWidth.set(*chosen);
        });
    // The order of this list is the order of the menu. A preference missing from it could still be
    // stored but not picked here.
    for (ClosedNotchWidthPreference preference :
         {ClosedNotchWidthPreference::Full, ClosedNotchWidthPreference::Automatic,
          ClosedNotchWidthPreference::Compact, ClosedNotchWidthPreference::ActivitiesOnly,
          ClosedNotchWidthPreference::HousingOnly})
        width->addOption(GeneralSettingsRules::widthText(preference), rawValue(preference));
    m_widthRow = new SettingsRow(QStringLiteral("menubar.arrow.up.rectangle"), kTeal,
                                 QCoreApplication::translate("GeneralSettings", "Closed notch width"),
                                 std::nullopt, width);
    group->addRow(m_widthRow);
    group->addRow(new SettingsDivider(kInset));

    // The row and its cards share one widget, so the group takes them as a single row. The row
    // itself gets no control, as the cards beneath it do that job.
    auto* background = new QWidget;
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    backgroundLayout->setSpacing(0);
    m_backgroundRow = new SettingsRow(QStringLiteral("drop.halffull"), kCyan,
                                      QCoreApplication::translate("GeneralSettings", "Background"),
                                      std::nullopt, nullptr, background);
    backgroundLayout->addWidget(m_backgroundRow);
    auto* cards = new QHBoxLayout;
    cards->setContentsMargins(60, 0, 16, 14);
    cards->setSpacing(12);
    int index = 0;
    // The order fixes the indexes of backgroundChoice(): 0 is Normal, 1 is LiquidGlass. The index
    // is not checked, so a third choice also needs a larger m_backgrounds array.
    for (NotchBackground choice : {NotchBackground::Normal, NotchBackground::LiquidGlass}) {
        auto* card = new NotchBackgroundChoice(choice, background);
        // The click only writes the setting; the selection mark follows through the observer. The
        // loop variable is captured by value because it is gone when the click arrives.
        connect(card, &NotchBackgroundChoice::clicked, this,
                [this, choice] { m_settings.notchBackground.set(choice); });
        cards->addWidget(card);
        // Spaces are taken out so the place name stays one word: a raw value of "a b" would give
        // "background.ab".
        logPlaceForJourneys(card, QStringLiteral("background.") + rawValue(choice).remove(QLatin1Char(' ')));
        m_backgrounds[index++] = card;
    }
    // The stretch takes the spare width, which keeps the cards together at the left.
    cards->addStretch(1);
    backgroundLayout->addLayout(cards);
    group->addRow(background);
    group->addRow(new SettingsDivider(kInset));

    group->addRow(new SettingsToggleRow(
        QStringLiteral("arrow.up.left.and.arrow.down.right"), kPurple,
        QCoreApplication::translate("GeneralSettings", "Hide in full screen"),
        QCoreApplication::translate(
            "GeneralSettings",
            "The notch slides away while an app is full screen, such as a video. Move the pointer to the "
            "top to "
            "bring it back"),
        [&settings = m_settings] { return settings.hideInFullScreen(); },
        [&settings = m_settings](bool on) { settings.hideInFullScreen.set(on); }));
    group->addRow(new SettingsDivider(kInset));

    m_resetArrangement = secondary(QCoreApplication::translate("GeneralSettings", "Reset icon arrangement"));
    connect(m_resetArrangement, &QPushButton::clicked, this, [&settings = m_settings] {
        settings.notchIconArrangement.set(NotchIconArrangement::defaultArrangement());
    });
    group->addRow(new SettingsRow(
        QString(), Palette::accentCoral, QCoreApplication::translate("GeneralSettings", "Icon arrangement"),
        QCoreApplication::translate(
            "GeneralSettings", "Press and hold any icon in the open notch, the gear included, to move the "
                               "icons around"),
        m_resetArrangement));
    return group;
}

QWidget* GeneralSettingsContent::makeOpeningGroup()
{
    auto* group = new SettingsGroup(QCoreApplication::translate("GeneralSettings", "Opening & feedback"),
                                    std::nullopt, this);
    // Zero is a valid delay here, whereas the speed slider below stops at 0.5 and so cannot be
    // dragged down to a standstill.
    group->addRow(settingSlider(
        QCoreApplication::translate("GeneralSettings", "Hover open delay"),
        QCoreApplication::translate("GeneralSettings", "Wait before opening the notch on hover"),
        m_settings.hoverOpenDelay, {0, 1}, &GeneralSettingsRules::hoverDelayText));
    group->addRow(new SettingsDivider(kInset));
    group->addRow(settingSlider(
        QCoreApplication::translate("GeneralSettings", "Animation speed"),
        QCoreApplication::translate("GeneralSettings", "Speed of the notch opening and closing"),
        m_settings.animationSpeed, {0.5, 2}, &GeneralSettingsRules::speedText));
    // Haptics: no Linux desktop has them; the setting and its reset stay.
    group->addRow(new SettingsDivider(kInset));
    // The click resets through the manager, while interactionIsDefault() decides whether the
    // button is enabled. The two must cover the same settings, or the button would stay enabled
    // after a click.
    m_resetInteraction = secondary(QCoreApplication::translate("GeneralSettings", "Reset to Defaults"));
    connect(m_resetInteraction, &QPushButton::clicked, this,
            [&settings = m_settings] { settings.resetInteraction(); });
    group->addRow(new SettingsRow(
        QString(), Palette::accentCoral, QCoreApplication::translate("GeneralSettings", "Defaults"),
        QCoreApplication::translate("GeneralSettings", "Hover open delay and animation speed"),
        m_resetInteraction));
    return group;
}

QWidget* GeneralSettingsContent::makeMenuBarGroup()
{
    auto* group = new SettingsGroup(
        QCoreApplication::translate("GeneralSettings", "Tray icon & shortcut"),
        QCoreApplication::translate(
            "GeneralSettings",
            "Both are optional. With the tray icon off, the notch’s gear button still opens Settings."),
        this);
    group->addRow(new SettingsToggleRow(
        QStringLiteral("menubar.rectangle"), kBlue,
        QCoreApplication::translate("GeneralSettings", "Tray icon"),
        QCoreApplication::translate("GeneralSettings",
                                    "Open the notch, settings and alerts from the system tray"),
        [&settings = m_settings] { return settings.menuBarIconEnabled(); },
        [&settings = m_settings](bool on) { settings.menuBarIconEnabled.set(on); }));
    group->addRow(new SettingsDivider(kInset));
    group->addRow(new SettingsToggleRow(
        QStringLiteral("keyboard"), kIndigo,
        QCoreApplication::translate("GeneralSettings", "Global shortcut"),
        QCoreApplication::translate("GeneralSettings", "Open or close the notch from anywhere"),
        [&settings = m_settings] { return settings.globalShortcutEnabled(); },
        [&settings = m_settings](bool on) { settings.globalShortcutEnabled.set(on); }));
    // Kept in a member, unlike the other dividers, because the shortcut observer shows and hides
    // it with the row below.
    m_shortcutDivider = new SettingsDivider(kInset);
    group->addRow(m_shortcutDivider);

    // A settings row takes one control, so the recorder and its reset button are wrapped in a
    // single widget.
    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(10);
    controlsLayout->addWidget(new ShortcutRecorder(
        [&settings = m_settings] { return settings.globalShortcut(); },
        [&settings = m_settings](const ShortcutSpec& spec) { settings.globalShortcut.set(spec); },
        std::nullopt, ShortcutSpec::kModifierMask,
        QCoreApplication::translate("GeneralSettings", "Press shortcut…"), controls));
    m_resetShortcut = secondary(QCoreApplication::translate("GeneralSettings", "Reset"));
    connect(m_resetShortcut, &QPushButton::clicked, this, [&settings = m_settings] {
        settings.globalShortcut.set(SettingsManager::defaultGlobalShortcut());
    });
    controlsLayout->addWidget(m_resetShortcut);
    // Created without a subtitle; refreshShortcutConflict() supplies it once the desktop rows
    // exist too.
    m_shortcutRow =
        new SettingsRow(QString(), Palette::accentCoral,
                        QCoreApplication::translate("GeneralSettings", "Shortcut"), std::nullopt, controls);
    logPlaceForJourneys(m_shortcutRow, QStringLiteral("shortcutKeys.toggle-notch"));
    group->addRow(m_shortcutRow);

    // Where the desktop holds the shortcuts: the consent to add it there (GNOME), or the line to add.
    m_desktopRows =
        new DesktopShortcutRows(m_services.desktopShortcut,
                                {[&settings = m_settings] { return settings.globalShortcut(); },
                                 [&settings = m_settings] { return settings.desktopShortcutAdded(); },
                                 [&settings = m_settings](bool on) { settings.desktopShortcutAdded.set(on); },
                                 QStringLiteral("lumrik --toggle-notch")},
                                kInset);
    group->addRow(m_desktopRows);
    // A change of status here does not pass through the settings, so the observers would not
    // notice it and the signal has to trigger the refresh. The service is null in an X11 session,
    // where there is nothing to connect.
    if (m_services.desktopShortcut)
        connect(m_services.desktopShortcut, &DesktopShortcut::statusChanged, this,
                &GeneralSettingsContent::refreshShortcutConflict);
    return group;
}

} // namespace lumrik
