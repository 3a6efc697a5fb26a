#pragma once

#include "platform/Observation.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace lumrik {

class ClipboardSuggestions;
class LumrikIntelligence;
class SettingsManager;
class SettingsMenuPicker;
class SettingsRow;
class SettingsToggleRow;

// The Intelligence section of the settings window: what the on-device model can do here, the master
// switch and the switches of each feature, the translation target and the notice of a missing translation
// language, and when model work may run. Features that need the model are dimmed while there is none.
class IntelligenceSettingsContent : public QWidget {
    Q_OBJECT
public:
    struct TranslationState {
        bool missingStillMissing = false; // the missing language's pair is still only downloadable
        bool hasInstalledLanguage = true;
    };
    // checkTranslations runs on a worker thread: is the missing language's pair still only downloadable,
    // and is some pair into the target installed.
    using TranslationCheck =
        std::function<TranslationState(const std::optional<QString>& missing, const QString& target)>;
    // Runs on a worker thread: the language codes the translation service can translate into.
    using LanguageList = std::function<QStringList()>;
    // A choice of the "Translate into" menu.
    struct TargetLanguage {
        QString id;
        QString name;
        bool operator==(const TargetLanguage&) const = default;
    };

    IntelligenceSettingsContent(SettingsManager& settings, LumrikIntelligence& intelligence,
                                ClipboardSuggestions& suggestions, TranslationCheck checkTranslations,
                                LanguageList listLanguages = {}, QWidget* parent = nullptr);

    // The menu's languages from the service's codes: each code once, named in the interface's language,
    // in that language's alphabetical order.
    static QList<TargetLanguage> targetLanguages(const QStringList& codes);

    // The notice row's text, or none while it is hidden.
    std::optional<QString> translationNotice() const;
    SettingsRow* statusRow() const { return m_status; }
    SettingsToggleRow* summariesRow() const { return m_summaries; }
    SettingsRow* noticeRow() const { return m_notice; }
    SettingsRow* historyOffRow() const { return m_historyOff; }
    SettingsRow* targetRow() const { return m_targetRow; }
    SettingsToggleRow* inNotchRow() const { return m_inNotch; }
    // The "Translate into" menu's choices, as (text, value), in order.
    QList<std::pair<QString, QString>> targetChoices() const;
    // Checks the translation languages again (on show).
    void refreshTranslationState();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyState();
    void loadTargetLanguages();
    void fillTargets();

    SettingsManager& m_settings;
    LumrikIntelligence& m_intelligence;
    ClipboardSuggestions& m_suggestions;
    TranslationCheck m_checkTranslations;
    LanguageList m_listLanguages;
    bool m_hasInstalledLanguage = true;
    bool m_loadingTargets = false;
    QList<TargetLanguage> m_targetLanguages;
    SettingsMenuPicker* m_target = nullptr;
    SettingsRow* m_targetRow = nullptr;
    SettingsRow* m_historyOff = nullptr;
    QWidget* m_historyOffDivider = nullptr;
    SettingsToggleRow* m_inNotch = nullptr;
    Observer m_targetObserver;
    SettingsRow* m_status = nullptr;
    SettingsToggleRow* m_summaries = nullptr;
    SettingsRow* m_notice = nullptr;
    QList<QWidget*> m_featureGroups;
    QHash<QObject*, QPoint> m_loggedSwitches;
    Observer m_observer;
    std::shared_ptr<IntelligenceSettingsContent*> m_self =
        std::make_shared<IntelligenceSettingsContent*>(this);
};

} // namespace lumrik
