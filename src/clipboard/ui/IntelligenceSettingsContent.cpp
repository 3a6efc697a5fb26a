#include "clipboard/ui/IntelligenceSettingsContent.h"

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ClipboardTranslator.h"
#include "clipboard/LumrikIntelligence.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThreadPool>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr QColor kPurple{191, 90, 242};
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kGreen{48, 209, 88};
constexpr QColor kOrange{255, 159, 10};
constexpr QColor kIndigo{94, 92, 230};
constexpr QColor kGray{142, 142, 147};
constexpr int kInset = 56;

const char* const kTargets[] = {"en", "es", "fr", "de", "it", "pt", "ca", "nl", "eo"};

} // namespace

IntelligenceSettingsContent::IntelligenceSettingsContent(SettingsManager& settings,
                                                         LumrikIntelligence& intelligence,
                                                         ClipboardSuggestions& suggestions,
                                                         TranslationCheck checkTranslations, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_intelligence(intelligence), m_suggestions(suggestions),
      m_checkTranslations(std::move(checkTranslations))
{
    setObjectName(QStringLiteral("IntelligenceSettingsContent"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    const IntelligenceStatus status = intelligence.status();
    auto* statusGroup = new SettingsGroup(std::nullopt, std::nullopt, this);
    auto* statusText = new QLabel(intelligenceStatusTitle(status));
    statusText->setTextFormat(Qt::PlainText);
    statusText->setObjectName(QStringLiteral("intelligenceStatus"));
    m_status = new SettingsRow(QStringLiteral("sparkles"), kPurple,
                               QCoreApplication::translate("IntelligenceSettings", "On-device model"),
                               intelligenceStatusDetail(status), statusText);
    statusGroup->addRow(m_status);
    statusGroup->addRow(new SettingsDivider(kInset));
    auto* master = new SettingsToggleRow(
        QStringLiteral("wand.and.sparkles"), kIndigo,
        QCoreApplication::translate("IntelligenceSettings", "Intelligence"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Suggestions for what you copy, in the clipboard and the notch"),
        [&settings] { return settings.intelligenceEnabled(); },
        [&settings](bool on) { settings.intelligenceEnabled.set(on); });
    master->setObjectName(QStringLiteral("intelligenceEnabled"));
    statusGroup->addRow(master);
    layout->addWidget(statusGroup);

    auto* clipboard = new SettingsGroup(QCoreApplication::translate("IntelligenceSettings", "Clipboard"),
                                        std::nullopt, this);
    auto* suggestionsRow = new SettingsToggleRow(
        QStringLiteral("doc.on.clipboard"), kBlue,
        QCoreApplication::translate("IntelligenceSettings", "Clipboard suggestions"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Add to Calendar for dates, Tidy for JSON and tracked links"),
        [&settings] { return settings.intelligenceClipboardSuggestions(); },
        [&settings](bool on) { settings.intelligenceClipboardSuggestions.set(on); });
    suggestionsRow->setObjectName(QStringLiteral("intelligenceClipboardSuggestions"));
    clipboard->addRow(suggestionsRow);
    clipboard->addRow(new SettingsDivider(kInset));
    auto* inNotch = new SettingsToggleRow(
        QStringLiteral("bell.badge"), kOrange,
        QCoreApplication::translate("IntelligenceSettings", "Suggest in the notch"),
        QCoreApplication::translate("IntelligenceSettings", "A short banner for the most useful copy"),
        [&settings] { return settings.intelligenceSuggestInNotch(); },
        [&settings](bool on) { settings.intelligenceSuggestInNotch.set(on); });
    inNotch->setObjectName(QStringLiteral("intelligenceSuggestInNotch"));
    clipboard->addRow(inNotch);
    clipboard->addRow(new SettingsDivider(kInset));
    auto* images = new SettingsToggleRow(
        QStringLiteral("text.viewfinder"), kGreen,
        QCoreApplication::translate("IntelligenceSettings", "Copy Text from images"),
        QCoreApplication::translate("IntelligenceSettings", "Reads the text in a copied picture"),
        [&settings] { return settings.intelligenceTextFromImages(); },
        [&settings](bool on) { settings.intelligenceTextFromImages.set(on); });
    images->setObjectName(QStringLiteral("intelligenceTextFromImages"));
    clipboard->addRow(images);
    clipboard->addRow(new SettingsDivider(kInset));
    m_summaries = new SettingsToggleRow(
        QStringLiteral("text.quote"), kGray, QCoreApplication::translate("IntelligenceSettings", "Summaries"),
        status == IntelligenceStatus::Available
            ? std::optional<QString>(
                  QCoreApplication::translate("IntelligenceSettings", "Summarize long copied text"))
            : QCoreApplication::translate("IntelligenceSettings", "Needs an on-device model"),
        [&settings] { return settings.intelligenceSummaries(); },
        [&settings](bool on) { settings.intelligenceSummaries.set(on); });
    m_summaries->setObjectName(QStringLiteral("intelligenceSummaries"));
    dimWhileDisabled(m_summaries);
    clipboard->addRow(m_summaries);
    layout->addWidget(clipboard);

    auto* translation = new SettingsGroup(
        QCoreApplication::translate("IntelligenceSettings", "Translation"),
        QCoreApplication::translate(
            "IntelligenceSettings",
            "Translation pairs come from Apertium packages (apertium-eng-spa and the like)."),
        this);
    auto* translate = new SettingsToggleRow(
        QStringLiteral("character.bubble"), kBlue,
        QCoreApplication::translate("IntelligenceSettings", "Translate"),
        QCoreApplication::translate("IntelligenceSettings", "Offer to translate foreign text"),
        [&settings] { return settings.intelligenceTranslate(); },
        [&settings](bool on) { settings.intelligenceTranslate.set(on); });
    translate->setObjectName(QStringLiteral("intelligenceTranslate"));
    translation->addRow(translate);
    translation->addRow(new SettingsDivider(kInset));
    auto* target = new SettingsMenuPicker(
        QCoreApplication::translate("IntelligenceSettings", "Translate into"),
        [&settings] { return QVariant(settings.intelligenceTranslateTarget()); },
        [this, &settings](const QVariant& value) {
            settings.intelligenceTranslateTarget.set(value.toString());
            refreshTranslationState();
        });
    target->setObjectName(QStringLiteral("intelligenceTranslateTarget"));
    target->addOption(QCoreApplication::translate("IntelligenceSettings", "System language (%1)")
                          .arg(ClipboardActions::languageName(LumrikIntelligence::systemLanguage())),
                      QString());
    target->addDivider();
    for (const char* code : kTargets)
        target->addOption(ClipboardActions::languageName(QString::fromLatin1(code)),
                          QString::fromLatin1(code));
    translation->addRow(new SettingsRow(QStringLiteral("globe"), kIndigo,
                                        QCoreApplication::translate("IntelligenceSettings", "Translate into"),
                                        std::nullopt, target));
    translation->addRow(new SettingsDivider(kInset));
    m_notice = new SettingsRow(QStringLiteral("exclamationmark.triangle"), kOrange, QString(), std::nullopt,
                               nullptr);
    m_notice->setObjectName(QStringLiteral("translationNotice"));
    translation->addRow(m_notice);
    layout->addWidget(translation);

    auto* running = new SettingsGroup(
        QCoreApplication::translate("IntelligenceSettings", "When to run"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Model work pauses while the screen is locked and in power saver mode."),
        this);
    auto* policy = new SettingsMenuPicker(
        QCoreApplication::translate("IntelligenceSettings", "Run model work"),
        [&settings] {
            return QVariant(QString::fromLatin1(
                EnumStrings<IntelligenceRunPolicy>::table()[static_cast<size_t>(
                                                                settings.intelligenceRunPolicy())]
                    .second));
        },
        [&settings](const QVariant& value) {
            settings.intelligenceRunPolicy.set(value.toString() == QStringLiteral("whenCharging")
                                                   ? IntelligenceRunPolicy::WhenCharging
                                                   : IntelligenceRunPolicy::Always);
        });
    policy->setObjectName(QStringLiteral("intelligenceRunPolicy"));
    for (const auto& [value, raw] : EnumStrings<IntelligenceRunPolicy>::table())
        policy->addOption(intelligenceRunPolicyTitle(value), QString::fromLatin1(raw));
    running->addRow(new SettingsRow(QStringLiteral("bolt.fill"), kGreen,
                                    QCoreApplication::translate("IntelligenceSettings", "Run model work"),
                                    std::nullopt, policy));
    layout->addWidget(running);
    layout->addStretch(1);

    m_featureGroups = {clipboard, translation, running};
    for (QWidget* group : std::as_const(m_featureGroups))
        dimWhileDisabled(group);
    m_observer.follow([this] { applyState(); });
    for (SettingsToggleRow* row : findChildren<SettingsToggleRow*>())
        row->toggle()->installEventFilter(this);
}

std::optional<QString> IntelligenceSettingsContent::translationNotice() const
{
    if (const auto missing = m_suggestions.missingTranslationLanguage())
        return QCoreApplication::translate("IntelligenceSettings", "%1 isn’t downloaded")
            .arg(ClipboardActions::languageName(*missing));
    if (!m_hasInstalledLanguage)
        return QCoreApplication::translate("IntelligenceSettings", "No translation languages yet");
    return std::nullopt;
}

void IntelligenceSettingsContent::applyState()
{
    const bool enabled = m_settings.intelligenceEnabled();
    (void)m_settings.intelligenceTranslateTarget();
    for (QWidget* group : std::as_const(m_featureGroups))
        group->setEnabled(enabled);
    m_summaries->setEnabled(m_intelligence.isModelAvailable());
    const auto notice = translationNotice();
    m_notice->setVisible(notice.has_value());
    if (notice) {
        const auto missing = m_suggestions.missingTranslationLanguage();
        const auto package =
            missing ? ClipboardTranslator::packageFor(*missing, m_intelligence.translationTargetLanguage())
                    : std::nullopt;
        m_notice->setTitle(*notice);
        m_notice->setSubtitle(package ? std::optional(QCoreApplication::translate("IntelligenceSettings",
                                                                                  "Install the package %1")
                                                          .arg(*package))
                                      : std::optional(QCoreApplication::translate(
                                            "IntelligenceSettings", "Install an Apertium language pair")));
    }
}

void IntelligenceSettingsContent::refreshTranslationState()
{
    const auto missing = m_suggestions.missingTranslationLanguage();
    const QString target = m_intelligence.translationTargetLanguage();
    const std::weak_ptr<IntelligenceSettingsContent*> weak = m_self;
    QThreadPool::globalInstance()->start([weak, missing, target, check = m_checkTranslations] {
        const TranslationState state = check(missing, target);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, missing, state] {
                const auto alive = weak.lock();
                if (!alive || !*alive)
                    return;
                IntelligenceSettingsContent& self = **alive;
                if (missing && !state.missingStillMissing &&
                    self.m_suggestions.missingTranslationLanguage() == missing)
                    self.m_suggestions.setMissingTranslationLanguage(std::nullopt);
                self.m_hasInstalledLanguage = state.hasInstalledLanguage;
                self.applyState();
            },
            Qt::QueuedConnection);
    });
}

void IntelligenceSettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshTranslationState();
}

bool IntelligenceSettingsContent::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && log::settings().isDebugEnabled()) {
        // Where each switch is drawn on the screen (journeys click them).
        auto* toggle = static_cast<QWidget*>(watched);
        QWidget* row = toggle;
        while (row && !qobject_cast<SettingsToggleRow*>(row))
            row = row->parentWidget();
        const QPoint centre = toggle->mapToGlobal(toggle->rect().center());
        if (row && m_loggedSwitches.value(watched) != centre) {
            m_loggedSwitches.insert(watched, centre);
            qCDebug(log::settings).noquote() << QStringLiteral("Intelligence switch %1 at %2 %3")
                                                    .arg(row->objectName())
                                                    .arg(centre.x())
                                                    .arg(centre.y());
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumrik
