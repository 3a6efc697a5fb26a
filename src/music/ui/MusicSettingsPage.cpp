/*
 * Builds the music settings as three groups: the module switch, the player options and the browser
 * options. Each toggle is bound to one setting by a pair of lambdas, one reading it and one
 * writing it, so this widget keeps no copy of the values. The last two groups are dimmed while the
 * module is off.
 */
#include "music/ui/MusicSettingsPage.h"

#include "music/MusicProvider.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QVBoxLayout>

namespace lumrik {

// Names the first kNamedServices entries in the order given. mid() returns fewer when the list is
// shorter, and an empty list leaves the bracket without a name.
QString MusicSettingsContent::browserFooter(const QStringList& services)
{
    return tr("When on, browser playback only appears for music services (%1, and more). Music apps are "
              "unaffected.")
        .arg(services.mid(0, kNamedServices).join(QStringLiteral(", ")));
}

// Holds the settings by reference, and the lambdas reach them through this widget, so the settings
// must outlive it. browserAccess is called at most once, during construction, and not kept.
MusicSettingsContent::MusicSettingsContent(SettingsManager& settings, std::function<QWidget*()> browserAccess,
                                           QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    auto* module =
        new SettingsGroup(std::nullopt,
                          tr("Works with Spotify, other music apps and music sites in your browser, "
                             "detected automatically. No app needs to be chosen."),
                          this);
    m_module = new SettingsToggleRow(
        QStringLiteral("music.note"), SettingsColors::pink, tr("Music module"),
        tr("Show the music player in your notch"), [this] { return m_settings.musicEnabled(); },
        [this](bool on) { m_settings.musicEnabled.set(on); });
    logPlaceForJourneys(m_module->toggle(), QStringLiteral("musicEnabled"));
    module->addRow(m_module);
    layout->addWidget(module);

    m_player = new SettingsGroup(tr("Player"), std::nullopt, this);
    m_player->addRow(new SettingsToggleRow(
        QStringLiteral("quote.bubble"), SettingsColors::purple, tr("Show lyrics button"),
        tr("Synced lyrics, fetched only when shown"), [this] { return m_settings.musicShowLyricsButton(); },
        [this](bool on) { m_settings.musicShowLyricsButton.set(on); }));
    m_player->addRow(new SettingsDivider(kDividerInset));
    m_player->addRow(new SettingsToggleRow(
        QStringLiteral("airplayaudio"), SettingsColors::blue, tr("Show output device button"),
        tr("Pick where sound plays from the music page"),
        [this] { return m_settings.musicShowOutputButton(); },
        [this](bool on) { m_settings.musicShowOutputButton.set(on); }));
    m_player->addRow(new SettingsDivider(kDividerInset));
    m_player->addRow(new SettingsToggleRow(
        QStringLiteral("waveform"), SettingsColors::indigo, tr("Detect playback automatically"),
        tr("Switch to Music when playback is detected"), [this] { return m_settings.musicAutoDetect(); },
        [this](bool on) { m_settings.musicAutoDetect.set(on); }));
    // The predicate reads the setting when asked. The module group above gets no such rule, as its
    // switch is the way to turn the module back on.
    DimmedUnless::apply(m_player, [this] { return m_settings.musicEnabled(); });
    layout->addWidget(m_player);

    QStringList services;
    // The order of the providers decides which names the footer shows.
    for (const MusicProvider& provider : MusicProvider::all())
        services.append(provider.name);
    m_browser = new SettingsGroup(tr("Browser playback"), browserFooter(services), this);
    m_browser->addRow(new SettingsToggleRow(
        QStringLiteral("globe"), SettingsColors::orange, tr("Music sites only"),
        tr("Ignore videos and other sites in your browser"), [this] { return m_settings.musicSitesOnly(); },
        [this](bool on) { m_settings.musicSitesOnly.set(on); }));
    // Both an empty function and a null result leave the row out, and its divider with it, so the
    // group does not end in a line.
    if (QWidget* access = browserAccess ? browserAccess() : nullptr) {
        m_browser->addRow(new SettingsDivider(kDividerInset));
        m_browser->addRow(access);
    }
    DimmedUnless::apply(m_browser, [this] { return m_settings.musicEnabled(); });
    layout->addWidget(m_browser);
    // Takes up spare height, so the groups stay together at the top.
    layout->addStretch();
}

} // namespace lumrik
