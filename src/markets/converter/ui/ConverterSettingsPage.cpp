/*
 * Builds the converter's settings as three groups: the main switch, the two kinds of currency and
 * the default pair. Controls read their values from the settings through getters and write picks
 * straight back, so the settings stay the one source of truth. The option lists and the shown
 * selections are worked out anew on each call from the current settings and the fiat list handed
 * in. The pair's menus sit in a block that is rebuilt, so they are looked up by object name
 * instead of being kept in members.
 */
#include "markets/converter/ui/ConverterSettingsPage.h"

#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QVBoxLayout>

namespace lumrik {

// The settings and the coin store are kept by reference and used by callbacks long after
// construction, so both must outlive this widget. The fiat list is moved into a member.
ConverterSettingsContent::ConverterSettingsContent(SettingsManager& settings,
                                                   const CustomCoinStore& customCoins,
                                                   QList<ConverterOption> fiatOptions, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_customCoins(customCoins), m_fiatOptions(std::move(fiatOptions))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    auto* module =
        new SettingsGroup(std::nullopt,
                          tr("Fiat rates are daily and kept for offline use; coin prices follow your "
                             "crypto refresh interval."),
                          this);
    auto* converter = new SettingsToggleRow(
        QStringLiteral("arrow.left.arrow.right"), SettingsColors::teal, tr("Currency converter"),
        tr("Show the converter in your notch navigation"), [this] { return m_settings.converterEnabled(); },
        [this](bool on) { m_settings.converterEnabled.set(on); });
    logPlaceForJourneys(converter->toggle(), QStringLiteral("converterEnabled"));
    module->addRow(converter);
    layout->addWidget(module);

    m_currencies = new SettingsGroup(
        tr("Currencies"), tr("Turn one off to leave it out of the converter. One of them always stays on."),
        this);
    // Each kind's switch is out of use while the other kind is off, so the last one on cannot go off.
    m_crypto = new SettingsToggleRow(
        QStringLiteral("bitcoinsign.circle"), SettingsColors::orange, tr("Crypto"), tr("The coins you track"),
        [this] { return m_settings.converterCryptoEnabled(); },
        [this](bool on) {
            // The setter holds the rule by itself, whatever state the row is in. With fiat off and
            // crypto on, a request to turn crypto off fails both tests and writes nothing; turning
            // it on passes at once.
            if (on || m_settings.converterFiatEnabled())
                m_settings.converterCryptoEnabled.set(on);
        });
    m_fiat = new SettingsToggleRow(
        QStringLiteral("dollarsign.circle"), SettingsColors::green, tr("Fiat currencies"),
        tr("Dollar, euro and other world currencies"), [this] { return m_settings.converterFiatEnabled(); },
        [this](bool on) {
            // The mirror of the crypto check: fiat goes off only while crypto is on.
            if (on || m_settings.converterCryptoEnabled())
                m_settings.converterFiatEnabled.set(on);
        });
    m_currencies->addRow(m_crypto);
    m_currencies->addRow(new SettingsDivider(kDividerInset));
    m_currencies->addRow(m_fiat);
    // The conditions are crossed. With fiat off and crypto on, the crypto row is disabled and the
    // fiat row stays enabled, so the only move left is to turn fiat back on. Both rows must exist
    // before this point, as the callback uses them.
    m_observer.follow([this] {
        m_crypto->setEnabled(m_settings.converterFiatEnabled());
        m_fiat->setEnabled(m_settings.converterCryptoEnabled());
    });
    DimmedUnless::apply(m_currencies, [this] { return m_settings.converterEnabled(); });
    layout->addWidget(m_currencies);

    m_pair = new SettingsGroup(tr("Default pair"), std::nullopt, this);
    // The first function fills the block; the second only reads the settings that the option list
    // depends on and drops the values, because the reads themselves tie the rebuild to them. A new
    // setting that affects currencyOptions() has to be read there too, or the menus would keep a
    // stale list.
    auto* menus = new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            // Fetched once per build, so both menus offer the same entries in the same order.
            const QList<ConverterOption> options = currencyOptions();
            // This helper may capture locals by reference because it runs only during the build.
            // The picker's own callbacks run later, so they copy "from" and reach the rest through
            // this.
            const auto menu = [&](const QString& title, bool from) {
                auto* picker = new SettingsMenuPicker(
                    title, [this, from] { return QVariant(from ? fromSelection() : toSelection()); },
                    [this, from](const QVariant& id) {
                        if (from)
                            m_settings.converterDefaultFromId.set(id.toString());
                        else
                            m_settings.converterDefaultToId.set(id.toString());
                    });
                // fromMenu() and toMenu() find the pickers by these names, so the strings must
                // match there.
                picker->setObjectName(from ? QStringLiteral("converterFrom") : QStringLiteral("converterTo"));
                for (const ConverterOption& option : options)
                    picker->addOption(option.label, option.id);
                return new SettingsRow(QString(), SettingsColors::blue, title, std::nullopt, picker);
            };
            rows->addWidget(menu(tr("From currency"), true));
            rows->addWidget(new SettingsDivider(kDividerInset));
            rows->addWidget(menu(tr("To currency"), false));
        },
        [this] {
            (void)m_settings.converterFiatEnabled();
            (void)m_settings.converterCryptoEnabled();
            (void)m_settings.trackedCryptoIds();
        },
        m_pair);
    m_pair->addRow(menus);
    DimmedUnless::apply(m_pair, [this] { return m_settings.converterEnabled(); });
    layout->addWidget(m_pair);
    // Takes up the spare height, keeping the groups together at the top.
    layout->addStretch();
}

QList<ConverterOption> ConverterSettingsContent::coinOptions() const
{
    return ConverterSettingsOptions::coinOptions(m_settings.trackedCryptoIds(), m_customCoins);
}

QList<ConverterOption> ConverterSettingsContent::currencyOptions() const
{
    return ConverterSettingsOptions::currencyOptions(
        m_settings.converterFiatEnabled(), m_settings.converterCryptoEnabled(), m_fiatOptions, coinOptions());
}

// A stored id that is not among the current options is resolved for display only. The setting
// keeps it, so it shows again once its kind of currency is switched back on.
QString ConverterSettingsContent::fromSelection() const
{
    return ConverterSettingsOptions::fromSelection(m_settings.converterDefaultFromId(), currencyOptions());
}

// Unlike the "from" side, this choice also depends on whether crypto is on and on the tracked
// coins.
QString ConverterSettingsContent::toSelection() const
{
    return ConverterSettingsOptions::toSelection(m_settings.converterDefaultToId(), currencyOptions(),
                                                 m_settings.converterCryptoEnabled(), coinOptions());
}

// Gives null if no such picker exists. The pointer should not be held across a change of the
// options, since the rebuild replaces the picker.
SettingsMenuPicker* ConverterSettingsContent::fromMenu() const
{
    return m_pair->findChild<SettingsMenuPicker*>(QStringLiteral("converterFrom"));
}

SettingsMenuPicker* ConverterSettingsContent::toMenu() const
{
    return m_pair->findChild<SettingsMenuPicker*>(QStringLiteral("converterTo"));
}

// The fiat list is read here, once per page, and the parent owns the returned widget.
QWidget* ConverterSettingsPage::make(QWidget* parent, SettingsManager& settings,
                                     const CustomCoinStore& customCoins)
{
    return new ConverterSettingsContent(settings, customCoins, ConverterSettingsOptions::fiatOptions(),
                                        parent);
}

} // namespace lumrik
