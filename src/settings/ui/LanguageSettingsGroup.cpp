/*
 * Offers the program's languages in a menu and a restart row while the choice differs from the
 * running language. The picker reads and writes the choice through AppLanguageSettings, and the
 * observer there follows needsRestart to show, hide and title the row. The button then runs the
 * given relaunch function or, without one, that of the settings object.
 */
#include "settings/ui/LanguageSettingsGroup.h"

#include "common/AppLanguage.h"
#include "common/Palette.h"
#include "settings/ui/FadeVisible.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"

#include <QCoreApplication>
#include <QPushButton>

namespace lumrik {

LanguageSettingsGroup::LanguageSettingsGroup(AppLanguageSettings& language, std::function<void()> relaunch,
                                             QWidget* parent)
    : SettingsGroup(std::nullopt, std::nullopt, parent), m_language(language)
{
    // The system default is the empty code; so is a stored language this build no longer offers.
    m_picker = new SettingsMenuPicker(
        QCoreApplication::translate("AppLanguage", "Language"),
        [this] {
            const auto choice = m_language.choice();
            // The stored code is not changed here; a language that is not in the list only shows
            // as the system default until the user picks something.
            return QVariant(choice && m_language.languages().contains(*choice) ? *choice : QString());
        },
        [this](const QVariant& code) {
            const QString chosen = code.toString();
            // Turns the menu's empty code back into no choice, the reverse of the reading above.
            m_language.setChoice(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
        });
    m_picker->addOption(QCoreApplication::translate("AppLanguage", "System Default"), QString());
    m_picker->addDivider();
    for (const QString& code : m_language.languages())
        m_picker->addOption(AppLanguageSettings::displayName(code), code);
    addRow(new SettingsRow(QStringLiteral("globe"), SettingsColors::blue,
                           QCoreApplication::translate("AppLanguage", "Language"), std::nullopt, m_picker));

    m_restartButton = SettingsButtonStyle::make(QCoreApplication::translate("AppLanguage", "Restart Now"),
                                                SettingsButtonStyle::Kind::Primary);
    logPlaceForJourneys(m_picker, QStringLiteral("language"));
    logPlaceForJourneys(m_restartButton, QStringLiteral("language.restart"));
    m_restartDivider = new SettingsDivider(56);
    addRow(m_restartDivider);
    m_restartRow = new SettingsRow(QString(), Palette::accentCoral, QString(), std::nullopt, m_restartButton);
    addRow(m_restartRow);

    connect(m_restartButton, &QPushButton::clicked, this, [this, relaunch = std::move(relaunch)] {
        if (relaunch)
            relaunch();
        else
            m_language.relaunch();
    });
    // The restart row fades in as a language other than the running one is chosen, and out again when the
    // running one is chosen back; the page opens with it already in place.
    m_observer.follow([this] {
        const bool restart = m_language.needsRestart();
        // The first run sets the visibility directly, and later ones fade. fadeVisible does
        // nothing when the state stays the same, so going from one language that needs a restart
        // to another changes only the title.
        if (m_followed) {
            fadeVisible(m_restartDivider, restart);
            fadeVisible(m_restartRow, restart);
        } else {
            m_restartDivider->setVisible(restart);
            m_restartRow->setVisible(restart);
            m_followed = true;
        }
        // The title is left alone when no restart is needed, so the row keeps its old text while
        // it fades out.
        if (restart) {
            m_restartRow->setTitle(
                QCoreApplication::translate("AppLanguage", "Restart Lumrik to use %1.")
                    .arg(AppLanguageSettings::displayName(m_language.effectiveLanguage())));
        }
    });
}

bool LanguageSettingsGroup::showsRestartRow() const
{
    // Asks for the state the row is heading for, so the answer is already false while it fades
    // out.
    return isFadeShown(m_restartRow);
}

} // namespace lumrik
