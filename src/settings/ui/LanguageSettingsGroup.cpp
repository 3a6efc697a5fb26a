#include "settings/ui/LanguageSettingsGroup.h"

#include "common/AppLanguage.h"
#include "common/Palette.h"
#include "settings/ui/ServiceRow.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/WheelNeedsFocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

LanguageSettingsGroup::LanguageSettingsGroup(AppLanguageSettings& language, std::function<void()> relaunch,
                                             QWidget* parent)
    : QWidget(parent), m_language(language), m_picker(new QComboBox)
{
    m_picker->setAccessibleName(QCoreApplication::translate("AppLanguage", "Language"));
    WheelNeedsFocus::install(m_picker);
    m_picker->addItem(QCoreApplication::translate("AppLanguage", "System Default"), QVariant());
    m_picker->insertSeparator(1);
    for (const QString& code : m_language.languages())
        m_picker->addItem(AppLanguageSettings::displayName(code), code);
    auto* languageRow = new ServiceRow(QStringLiteral("globe"), QColor(10, 132, 255),
                                       QCoreApplication::translate("AppLanguage", "Language"), m_picker);

    m_restartButton = new QPushButton(QCoreApplication::translate("AppLanguage", "Restart Now"));
    logPlaceForJourneys(m_picker, QStringLiteral("language"));
    logPlaceForJourneys(m_restartButton, QStringLiteral("language.restart"));
    m_restartRow = new ServiceRow(QString(), QColor(), QString(), m_restartButton);
    QPalette coral = m_restartRow->palette();
    coral.setColor(QPalette::WindowText, Palette::accentCoral);
    m_restartRow->setPalette(coral);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(languageRow);
    layout->addWidget(m_restartRow);

    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QVariant code = m_picker->itemData(index);
        m_language.setChoice(code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt);
    });
    connect(m_restartButton, &QPushButton::clicked, this, [this, relaunch = std::move(relaunch)] {
        if (relaunch)
            relaunch();
        else
            m_language.relaunch();
    });
    m_observer.follow([this] {
        const auto choice = m_language.choice();
        const int index = choice ? m_picker->findData(*choice) : 0;
        m_picker->setCurrentIndex(std::max(index, 0));
        const bool restart = m_language.needsRestart();
        m_restartRow->setVisible(restart);
        if (restart) {
            m_restartRow->setTitle(
                QCoreApplication::translate("AppLanguage", "Restart Lumrik to use %1.")
                    .arg(AppLanguageSettings::displayName(m_language.effectiveLanguage())));
        }
    });
}

bool LanguageSettingsGroup::showsRestartRow() const
{
    return !m_restartRow->isHidden();
}

} // namespace lumrik
