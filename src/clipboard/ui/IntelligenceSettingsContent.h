#pragma once

#include "platform/Observation.h"

#include <QHash>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class ClipboardSuggestions;
class LumrikIntelligence;
class SettingsManager;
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

    IntelligenceSettingsContent(SettingsManager& settings, LumrikIntelligence& intelligence,
                                ClipboardSuggestions& suggestions, TranslationCheck checkTranslations,
                                QWidget* parent = nullptr);

    // The notice row's text, or none while it is hidden.
    std::optional<QString> translationNotice() const;
    SettingsRow* statusRow() const { return m_status; }
    SettingsToggleRow* summariesRow() const { return m_summaries; }
    SettingsRow* noticeRow() const { return m_notice; }
    // Checks the translation languages again (on show).
    void refreshTranslationState();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyState();

    SettingsManager& m_settings;
    LumrikIntelligence& m_intelligence;
    ClipboardSuggestions& m_suggestions;
    TranslationCheck m_checkTranslations;
    bool m_hasInstalledLanguage = true;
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
