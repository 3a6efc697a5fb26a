/*
 * Decides whether on-device language model work may run, and passes what may run to the engine. A
 * request goes through canRun, which joins the switches, the presence of a model and the pause
 * reasons, then through a length check; only then does engine() build the engine, and the task is
 * submitted with a cache key and a lane. Stopping works the other way: once start() has run,
 * changes of the switches, the power state or the suspension cancel work in an engine that exists,
 * and never build one. The language functions at the end need no model.
 */
#include "clipboard/LumrikIntelligence.h"

#include "platform/GraphemeCount.h"
#include "platform/Log.h"
#include "platform/PowerConditions.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace lumrik {

QString intelligenceStatusTitle(IntelligenceStatus status)
{
    return status == IntelligenceStatus::Available
               ? QCoreApplication::translate("Intelligence", "Available")
               : QCoreApplication::translate("Intelligence", "No on-device model");
}

QString intelligenceStatusDetail(IntelligenceStatus status)
{
    return status == IntelligenceStatus::Available
               ? QCoreApplication::translate("Intelligence", "The on-device model is ready.")
               : QCoreApplication::translate("Intelligence",
                                             "This system has no on-device language model, so there are no "
                                             "summaries. Add to Calendar, Tidy, Translate and Copy Text from "
                                             "images still work.");
}

namespace {

// The UTF-16 position after the first count user-perceived characters.
qsizetype graphemePosition(const QString& text, qsizetype count)
{
    // Counts user-perceived characters, not code units: for an "e", a combining accent and an "x",
    // a count of 1 gives position 2, so a cut never parts the accent from its letter. The finder
    // answers -1 past the end, and a count larger than the text then gives the whole length.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text.size();
        position = next;
    }
    return position;
}

qint64 contentHash(const QString& task, const QString& text)
{
    // The fixed seed makes equal inputs hash alike on each call. The task takes part too, so the
    // hash covers the day that eventKey writes into it. The cast to a signed number may give a
    // negative value.
    return static_cast<qint64>(qHashMulti(0, task, text));
}

} // namespace

LumrikIntelligence::LumrikIntelligence(Environment environment) : m_environment(std::move(environment))
{}

LumrikIntelligence::~LumrikIntelligence() = default;

const SettingsManager& LumrikIntelligence::settings() const
{
    return m_environment.settings;
}

// The flag is set before anything is followed, so a second call cannot connect the same handlers
// twice and run them twice for each change.
void LumrikIntelligence::start()
{
    if (m_started)
        return;
    m_started = true;
    if (status() == IntelligenceStatus::NoModel)
        qCDebug(log::intelligence) << "No on-device language model on this system";
    followSwitches();
    if (m_environment.power) {
        // m_context is the receiver, so the connection ends with it. It is the last member
        // declared and therefore the first destroyed, which keeps the lambda from running on a
        // half-destroyed object.
        m_powerConnection = QObject::connect(m_environment.power, &PowerConditions::changed, &m_context,
                                             [this] { applyRunConditions(); });
    }
    // The first function only reads the suspended state and drops the value; the second acts on a
    // change, and asks for the state again through pause().
    m_activity.followChanges([this] { (void)m_environment.isSuspended(); }, [this] { applyRunConditions(); });
}

IntelligenceStatus LumrikIntelligence::status() const
{
    // Asked anew on each call and not stored. An empty model function and one that returns null
    // both count as no model.
    return m_environment.model && m_environment.model() ? IntelligenceStatus::Available
                                                        : IntelligenceStatus::NoModel;
}

bool LumrikIntelligence::isEnabled() const
{
    return settings().intelligenceEnabled();
}

std::optional<QString> LumrikIntelligence::disabledReason() const
{
    if (!isEnabled())
        return QStringLiteral("intelligence switched off in Settings");
    return std::nullopt;
}

// The master switch overrules each feature's own. Only Summaries asks for the model here; the
// other features may be allowed without one, which is why canRun tests for the model again.
bool LumrikIntelligence::allows(IntelligenceFeature feature) const
{
    const SettingsManager& s = settings();
    if (!s.intelligenceEnabled())
        return false;
    switch (feature) {
    case IntelligenceFeature::ClipboardSuggestions:
        return s.intelligenceClipboardSuggestions();
    case IntelligenceFeature::Translate:
        return s.intelligenceTranslate();
    case IntelligenceFeature::Summaries:
        return s.intelligenceSummaries() && isModelAvailable();
    case IntelligenceFeature::TextFromImages:
        return s.intelligenceTextFromImages();
    }
    // Reached only by a value outside the enumerators; it is refused.
    return false;
}

// Static, so a caller that holds just the settings can ask. modelAvailable matters for Summarize
// alone and defaults to false, so a caller that leaves it out gets no for that action.
bool LumrikIntelligence::allows(ClipboardAction action, const SettingsManager& settings, bool modelAvailable)
{
    if (!settings.intelligenceEnabled())
        return false;
    switch (action) {
    case ClipboardAction::AddToCalendar:
    case ClipboardAction::Tidy:
        return settings.intelligenceClipboardSuggestions();
    case ClipboardAction::Translate:
        return settings.intelligenceTranslate();
    case ClipboardAction::Summarize:
        return settings.intelligenceSummaries() && modelAvailable;
    case ClipboardAction::TextFromImage:
        return settings.intelligenceTextFromImages();
    }
    return false;
}

bool LumrikIntelligence::allows(ClipboardAction action) const
{
    return allows(action, settings(), isModelAvailable());
}

std::optional<IntelligencePause> LumrikIntelligence::pause() const
{
    // Worked out afresh from the run policy, the power state and the suspension, so no stored
    // pause can go stale. The power pointer may be null here, as it is by default.
    return IntelligenceConditions::current(settings().intelligenceRunPolicy(), m_environment.power,
                                           m_environment.isSuspended())
        .pause();
}

bool LumrikIntelligence::canRun(IntelligenceFeature feature) const
{
    // With suggestions switched on and no model, allows() says yes and this still says no.
    // Everything that submits or prewarms model work in this class passes through here first.
    return allows(feature) && isModelAvailable() && !pause();
}

std::optional<QString> LumrikIntelligence::blockReason(IntelligenceFeature feature) const
{
    // Tests the same conditions as canRun one by one and names the first that fails. A condition
    // added to canRun belongs here too, or a blocked feature would give no reason.
    if (auto reason = disabledReason())
        return reason;
    if (!allows(feature))
        return QStringLiteral("the feature's switch is off");
    if (!isModelAvailable())
        return QStringLiteral("model noModel");
    if (const auto reason = pause())
        return QStringLiteral("paused (%1)").arg(intelligencePauseName(*reason));
    return std::nullopt;
}

IntelligenceEngine* LumrikIntelligence::engine()
{
    // Null when there is no scheduler or no model. That outcome is not remembered, so a later call
    // tries again; once built, the engine is kept and the model function is not asked again here.
    if (!m_engine && m_environment.scheduler) {
        if (IntelligenceModel* model = m_environment.model())
            m_engine = std::make_unique<IntelligenceEngine>(*model, *m_environment.scheduler);
    }
    return m_engine.get();
}

void LumrikIntelligence::prewarm(IntelligenceTask::Kind kind)
{
    // Any kind other than Summary counts as clipboard suggestions. The check comes before
    // engine(), so prewarming a feature that may not run builds nothing.
    const auto feature = kind == IntelligenceTask::Kind::Summary ? IntelligenceFeature::Summaries
                                                                 : IntelligenceFeature::ClipboardSuggestions;
    if (!canRun(feature))
        return;
    if (IntelligenceEngine* built = engine())
        built->prewarm(kind);
}

IntelligenceCacheKey LumrikIntelligence::eventKey(const QString& text, const QDateTime& now)
{
    // Takes the date as now carries it, so the caller must pass local time for the key to change
    // at the user's midnight. 5 March 2030 gives "event:2030-3-5", without padding.
    const QDate day = now.date();
    const QString task = QStringLiteral("event:%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
    return {task, contentHash(task, text)};
}

IntelligenceCacheKey LumrikIntelligence::summaryKey(const QString& text)
{
    // No day in this task, unlike eventKey: a summary does not depend on when it is asked for.
    const QString task = QStringLiteral("summary");
    return {task, contentHash(task, text)};
}

QString LumrikIntelligence::shortenedAtWhitespace(const QString& text, qsizetype limit, qsizetype minimumKept)
{
    // With limit 11 and minimumKept 6, "hello big world" is first cut to "hello big w"; the last
    // whitespace is at index 9, and "hello big" has 9 characters, so it is returned. With
    // minimumKept 10 the cut inside the word would stand.
    if (graphemeCount(text, limit) <= limit)
        return text;
    const QString head = text.left(graphemePosition(text, limit));
    for (qsizetype i = head.size() - 1; i >= 0; --i) {
        // Only the last whitespace is tried, since an earlier one would keep even less. A head
        // without whitespace is returned whole.
        if (head.at(i).isSpace())
            return graphemeCount(head.left(i)) >= minimumKept ? head.left(i) : head;
    }
    return head;
}

void LumrikIntelligence::eventInsight(const QString& text, std::optional<QDateTime> detectedStart,
                                      const QDateTime& now,
                                      std::function<void(std::optional<IntelligenceInsight>)> done)
{
    IntelligenceEngine* built = nullptr;
    // A longer text is refused, not shortened: 601 characters give no insight. The cheap
    // permission check comes first and the engine is built only when both pass.
    if (canRun(IntelligenceFeature::ClipboardSuggestions) &&
        graphemeCount(text, kMaxEventText) <= kMaxEventText)
        built = engine();
    if (!built) {
        // A refused request is still answered, before this method returns; callers must be ready
        // for that.
        done(std::nullopt);
        return;
    }
    // The task gets now as it came, while the key gets local time, because eventKey reads the day
    // from it.
    const QDateTime local = now.toLocalTime();
    built->submit(
        IntelligenceTask::eventDraft(text, now, QTimeZone::systemTimeZone(), std::move(detectedStart)),
        eventKey(text, local), IntelligenceLane::ClipboardAnalysis,
        [done = std::move(done)](const std::optional<IntelligenceOutput>& output) {
            // get_if gives null for an output of another kind, so a mismatch ends as no insight
            // instead of an exception.
            const auto* insight = output ? std::get_if<IntelligenceInsight>(&*output) : nullptr;
            done(insight ? std::optional(*insight) : std::nullopt);
        });
}

void LumrikIntelligence::summary(const QString& text, std::function<void(std::optional<QString>)> done)
{
    IntelligenceEngine* built = nullptr;
    // Two limits apply: above 40000 characters the text is refused, and up to that it is shortened
    // to at most 4000 for the model.
    if (canRun(IntelligenceFeature::Summaries) && graphemeCount(text, kMaxSummaryText) <= kMaxSummaryText)
        built = engine();
    if (!built) {
        done(std::nullopt);
        return;
    }
    // The cut moves back to a whitespace only if at least 2001 characters remain. The key is made
    // from the shortened input, so long texts that differ only after the cut share one key.
    const QString input = shortenedAtWhitespace(text, kSummaryInput, kSummaryInput / 2 + 1);
    built->submit(IntelligenceTask::summary(input), summaryKey(input), IntelligenceLane::OnDemand,
                  [done = std::move(done)](const std::optional<IntelligenceOutput>& output) {
                      const auto* summary = output ? std::get_if<QString>(&*output) : nullptr;
                      // Holds the answer to 160 characters whatever length the model gave, cut at
                      // a whitespace when at least 81 remain.
                      done(summary ? std::optional(shortenedAtWhitespace(*summary, kSummaryLength,
                                                                         kSummaryLength / 2 + 1))
                                   : std::nullopt);
                  });
}

void LumrikIntelligence::cancelAnalysis()
{
    // Uses the member and not engine(), which would build an engine just to cancel nothing.
    if (m_engine)
        m_engine->cancel(IntelligenceLane::ClipboardAnalysis);
}

void LumrikIntelligence::followSwitches()
{
    m_switches.follow([this] {
        // The three switches are read ahead of the returns below, so each run reads the same ones
        // whether or not an engine exists yet.
        const SettingsManager& s = settings();
        const bool enabled = s.intelligenceEnabled();
        const bool suggestions = s.intelligenceClipboardSuggestions();
        const bool summaries = s.intelligenceSummaries();
        if (!m_engine)
            return;
        // The master switch resets the whole engine; a feature's switch cancels only its lane,
        // ClipboardAnalysis for eventInsight and OnDemand for summary.
        if (!enabled) {
            m_engine->reset();
            return;
        }
        if (!suggestions)
            m_engine->cancel(IntelligenceLane::ClipboardAnalysis);
        if (!summaries)
            m_engine->cancel(IntelligenceLane::OnDemand);
    });
}

void LumrikIntelligence::applyRunConditions()
{
    if (!m_engine)
        return;
    // Only the start of a pause needs action here. When it ends nothing is resubmitted; the next
    // request simply passes canRun again.
    if (const auto reason = pause()) {
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("Paused (%1): model work stopped").arg(intelligencePauseName(*reason));
        m_engine->cancel(std::nullopt);
    }
}

QString LumrikIntelligence::translationTargetLanguage() const
{
    const QString chosen = settings().intelligenceTranslateTarget();
    // An empty setting means to follow the system, looked up on each call.
    return chosen.isEmpty() ? systemLanguage() : chosen;
}

QString LumrikIntelligence::systemLanguage(const QStringList& uiLanguages, const QString& localeName)
{
    // "zh_Hans_CN" becomes "zh-Hans-CN" and gives "zh-Hans"; "en_GB" gives "en". The locale name
    // is used only when the list of interface languages is empty.
    QString first = uiLanguages.isEmpty() ? localeName : uiLanguages.first();
    first.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = first.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    QString language = parts.isEmpty() ? QString() : parts.first().toLower();
    // The C and POSIX locales name no language: their texts are English.
    if (language.isEmpty() || language == u"c" || language == u"posix")
        return QStringLiteral("en");
    // A second part of four characters is a script, which changes how the language is written and
    // so stays; a region has two letters or three digits and is dropped.
    if (parts.size() > 1 && parts.at(1).size() == 4)
        language += QLatin1Char('-') + parts.at(1);
    return language;
}

QString LumrikIntelligence::systemLanguage()
{
    const QLocale locale = QLocale::system();
    return systemLanguage(locale.uiLanguages(), locale.name());
}

} // namespace lumrik
