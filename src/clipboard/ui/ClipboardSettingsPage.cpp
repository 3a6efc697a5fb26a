/*
 * Builds the page once in the constructor from three groups: the module's switch, the history
 * options and a link to another settings section. Rows are given a getter and a setter on
 * SettingsManager, so the page keeps no copy of a value. The history's item count is the one thing
 * pushed into widgets by hand, through m_observer, which sets the clear row's subtitle and the
 * button's enabled state together.
 */
#include "clipboard/ui/ClipboardSettingsPage.h"

#include "clipboard/ClipboardHistory.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

// Gives the clear row's second line: 0 has its own sentence, 1 a fixed singular, and larger counts
// go through the plural form, so 5 reads "5 items, pinned ones included".
QString ClipboardSettingsContent::clearSubtitle(int count)
{
    if (count == 0)
        return tr("Nothing in the history");
    return count == 1 ? tr("1 item, pinned ones included")
                      : tr("%n items, pinned ones included", nullptr, count);
}

ClipboardSettingsContent::ClipboardSettingsContent(SettingsManager& settings, ClipboardHistory& history,
                                                   SettingsRouter& router, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    auto* module = new SettingsGroup(std::nullopt, std::nullopt, this);
    m_module = new SettingsToggleRow(
        QStringLiteral("doc.on.clipboard"), SettingsColors::blue, tr("Clipboard history"),
        tr("Show what you copied lately in your notch navigation"),
        [this] { return m_settings.clipboardEnabled(); },
        [this](bool on) { m_settings.clipboardEnabled.set(on); });
    logPlaceForJourneys(m_module->toggle(), QStringLiteral("clipboardEnabled"));
    module->addRow(m_module);
    layout->addWidget(module);

    m_history =
        new SettingsGroup(tr("History"),
                          tr("History stays on this computer, in memory only: it is never saved, and it is "
                             "gone when Lumrik quits or the module is turned off. Copies from password "
                             "managers, and copies the program they come from marks as secret, are ignored; "
                             "a password copied from an ordinary editor is kept like any text."),
                          this);
    // The menu matches the stored size against its options, so the getter wraps the number in a
    // QVariant and the setter turns the chosen one back into an int.
    m_keep = new SettingsMenuPicker(
        tr("Keep"), [this] { return QVariant(m_settings.clipboardHistorySize()); },
        [this](const QVariant& size) { m_settings.clipboardHistorySize.set(size.toInt()); });
    // The sizes come from ClipboardHistory, so the menu offers what the history itself lists and
    // needs no second list here.
    for (const int size : ClipboardHistory::offeredLimits())
        m_keep->addOption(tr("%n items", nullptr, size), size);
    m_history->addRow(new SettingsRow(QString(), SettingsColors::blue, tr("Keep"),
                                      tr("Pinned items stay until you unpin them"), m_keep));
    m_history->addRow(new SettingsDivider(kDividerInset));
    m_history->addRow(new SettingsToggleRow(
        QString(), SettingsColors::blue, tr("Hide while screen sharing"),
        tr("While your screen is shared or recorded, the clipboard page and its banners show none of your "
           "items"),
        [this] { return m_settings.clipboardHideWhileSharing(); },
        [this](bool on) { m_settings.clipboardHideWhileSharing.set(on); }));
    m_history->addRow(new SettingsDivider(kDividerInset));
    m_clear = SettingsButtonStyle::make(tr("Clear"), SettingsButtonStyle::Kind::Destructive);
    m_clear->setObjectName(QStringLiteral("clipboardClear"));
    logPlaceForJourneys(m_clear, QStringLiteral("clipboardClear"));
    // Empties the history in memory, pinned items too; nothing is stored to remove.
    connect(m_clear, &QPushButton::clicked, this, [&history] { history.clear(); });
    // The count of 0 is only a starting text; the observer below replaces it with the real one.
    m_clearRow =
        new SettingsRow(QString(), SettingsColors::blue, tr("Clear history"), clearSubtitle(0), m_clear);
    m_history->addRow(m_clearRow);
    // Ties the whole group to the module's switch, since none of its rows matter while the history
    // is off.
    DimmedUnless::apply(m_history, [this] { return m_settings.clipboardEnabled(); });
    layout->addWidget(m_history);
    // Uses m_clearRow and m_clear, so it has to come after both are made. The history is captured
    // by reference here and in the button's handler and must outlive the page.
    m_observer.follow([this, &history] {
        const int count = static_cast<int>(history.items().size());
        m_clearRow->setSubtitle(clearSubtitle(count));
        m_clear->setEnabled(count > 0);
        qCDebug(log::settings).noquote()
            << QStringLiteral("Clipboard settings: %1 in the history").arg(count);
    });

    auto* intelligence = new SettingsGroup(std::nullopt, std::nullopt, this);
    m_intelligence = new SettingsNavigationRow(
        QStringLiteral("sparkles"), SettingsSections::color(SettingsSection::Intelligence),
        SettingsSections::title(SettingsSection::Intelligence),
        SettingsSections::subtitle(SettingsSection::Intelligence), [&router] {
            // Skips the call when that section is already pending, so a repeated click does not
            // set the same value again.
            if (router.pendingSection() != SettingsSection::Intelligence)
                router.setPendingSection(SettingsSection::Intelligence);
        });
    intelligence->addRow(m_intelligence);
    layout->addWidget(intelligence);
    layout->addStretch();
}

} // namespace lumrik
