#pragma once

#include "clipboard/ClipboardAction.h"
#include "clipboard/IntelligenceConditions.h"
#include "clipboard/IntelligenceEngine.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class PowerConditions;
class SettingsManager;

// Whether the on-device model can be used.
enum class IntelligenceStatus { Available, NoModel };
QString intelligenceStatusTitle(IntelligenceStatus status);
QString intelligenceStatusDetail(IntelligenceStatus status);

// The features whose permission is asked, each behind its own switch.
enum class IntelligenceFeature { ClipboardSuggestions, Translate, Summaries, TextFromImages };

// The one way into the on-device language model: says whether it can be used and why not, decides per
// feature whether work may run now (the switches, the model, the run conditions), builds the engine on
// first need and stops model work when a switch goes off or a pause reason arises. This system has no
// on-device model: the status says so and the features that need none stay on.
class LumrikIntelligence {
public:
    static constexpr qsizetype kMaxEventText = 600;
    static constexpr qsizetype kMaxSummaryText = 40000;
    static constexpr qsizetype kSummaryInput = 4000;
    static constexpr qsizetype kSummaryLength = 160;

    struct Environment {
        SettingsManager& settings;
        // A model to use; none on this system.
        std::function<IntelligenceModel*()> model = [] { return nullptr; };
        // Times the engine's limits; it should count through suspend.
        Scheduler* scheduler = nullptr;
        PowerConditions* power = nullptr;
        // Followed once started: a change to suspended stops the model's work.
        std::function<bool()> isSuspended = [] { return false; };
    };

    explicit LumrikIntelligence(Environment environment);
    ~LumrikIntelligence();
    LumrikIntelligence(const LumrikIntelligence&) = delete;
    LumrikIntelligence& operator=(const LumrikIntelligence&) = delete;

    // The program's engine: the one installed, else one over the program's settings alone (both made by the
    // program).
    static LumrikIntelligence& shared();
    static void installShared(Environment environment);
    // Follows the switches and the run conditions; later calls do nothing.
    void start();
    bool isStarted() const { return m_started; }

    IntelligenceStatus status() const;
    bool isModelAvailable() const { return status() == IntelligenceStatus::Available; }

    // The master switch.
    bool isEnabled() const;
    std::optional<QString> disabledReason() const;
    bool allows(IntelligenceFeature feature) const;
    // The same for a clipboard action: Add to Calendar and Tidy follow the clipboard suggestions.
    static bool allows(ClipboardAction action, const SettingsManager& settings, bool modelAvailable = false);
    bool allows(ClipboardAction action) const;
    bool canRun(IntelligenceFeature feature) const;
    // Why model work for the feature may not run now, for log lines; none when it may.
    std::optional<QString> blockReason(IntelligenceFeature feature) const;
    std::optional<IntelligencePause> pause() const;

    void prewarm(IntelligenceTask::Kind kind);
    // The model's reading of a copied text (none when it may not run, or gave none); answered on the GUI
    // thread, possibly at once.
    void eventInsight(const QString& text, std::optional<QDateTime> detectedStart, const QDateTime& now,
                      std::function<void(std::optional<IntelligenceInsight>)> done);
    void summary(const QString& text, std::function<void(std::optional<QString>)> done);
    void cancelAnalysis();

    // The language copies are translated into: the chosen one, else the user's own.
    QString translationTargetLanguage() const;
    // The user's first language without its region ("en-GB" gives "en", "zh-Hans-CN" "zh-Hans").
    static QString systemLanguage(const QStringList& uiLanguages, const QString& localeName);
    static QString systemLanguage();

    // Request keys: the day of an event reading is part of its key, so a text is read again the next day.
    static IntelligenceCacheKey eventKey(const QString& text, const QDateTime& now);
    static IntelligenceCacheKey summaryKey(const QString& text);
    // Shortening of the summary's input and answer at a whitespace, when one stands late enough.
    static QString shortenedAtWhitespace(const QString& text, qsizetype limit, qsizetype minimumKept);

    // The engine, built on first need when there is a model.
    IntelligenceEngine* engine();
    IntelligenceEngine* builtEngine() const { return m_engine.get(); }

private:
    void followSwitches();
    void applyRunConditions();
    const SettingsManager& settings() const;

    Environment m_environment;
    bool m_started = false;
    std::unique_ptr<IntelligenceEngine> m_engine;
    Observer m_switches;
    Observer m_activity;
    QMetaObject::Connection m_powerConnection;
    QObject m_context;
};

} // namespace lumrik
