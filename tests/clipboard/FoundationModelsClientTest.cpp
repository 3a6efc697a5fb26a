/*
 * Tests how a clipboard task becomes a request to a language model and how the model's answer
 * becomes a result. Instructions, options, prompts, schemas and result() are checked directly with
 * literal input. The session handling runs against FakeRuntime, which counts the sessions made,
 * records each request and holds its callback until answer() is called, so a test can look at the
 * client between request and answer. What goes wrong ends as an error worth a retry, as an error
 * passed on, or as no answer with a log line.
 */
#include "clipboard/FoundationModelsClient.h"
#include "clipboard/ClipboardInsight.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

using namespace lumrik;

namespace {

// A runtime that records what it is asked and answers when the test says.
struct FakeRuntime : LanguageModel {
    struct Session : LanguageModelSession {
        FakeRuntime& runtime;
        QString instructions;
        bool prewarmed = false;
        Done pending;
        Session(FakeRuntime& r, QString i) : runtime(r), instructions(std::move(i)) {}
        void prewarm() override { prewarmed = true; }
        IntelligenceModel::Cancel respond(const QString& prompt, const QString& schema,
                                          const GenerationOptions& asked, Done done) override
        {
            runtime.prompts << prompt;
            runtime.schemas << schema;
            runtime.options.push_back(asked);
            // A raw pointer that does not keep the session alive: the client lets an answered one
            // go with the next request, so only the latest entry may be followed.
            runtime.used.push_back(this);
            // Kept for answer(), which swaps in an empty callback before it calls this one, so the
            // same callback does not run twice.
            pending = std::move(done);
            return {};
        }
    };
    std::unique_ptr<LanguageModelSession> makeSession(const QString& instructions) override
    {
        ++made;
        return std::make_unique<Session>(*this, instructions);
    }
    // Answers the latest request.
    void answer(LanguageModelAnswer a) { std::exchange(used.back()->pending, {})(std::move(a)); }

    // Counts prewarmed sessions as well as those made for a request, which is how the tests tell
    // reuse from a new one.
    int made = 0;
    QStringList prompts;
    QStringList schemas;
    std::vector<GenerationOptions> options;
    std::vector<Session*> used;
};

// Text that does not parse gives an empty object, the same as "{}", so a typo in a literal shows
// up as missing fields.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Half an hour before midnight UTC, so that a zone ahead of it already has the next day and
// weekday.
const QDateTime kNow(QDate(2026, 10, 11), QTime(23, 30), QTimeZone::utc()); // a Sunday

} // namespace

TEST(FoundationModelsClient, InstructionsOptionsAndSchemasOfEachKind)
{
    using Kind = IntelligenceTask::Kind;
    // Pins the length of the texts, not their wording; an edit that makes them longer or shorter
    // has to change these numbers.
    EXPECT_EQ(FoundationModelsClient::instructions(Kind::EventDraft).size(), 276);
    EXPECT_EQ(FoundationModelsClient::instructions(Kind::Summary).size(), 168);
    EXPECT_EQ(FoundationModelsClient::options(Kind::EventDraft), (GenerationOptions{0.1, 220}));
    EXPECT_EQ(FoundationModelsClient::options(Kind::Summary), (GenerationOptions{0.3, 120}));

    // The schemas are valid JSON with their properties in their order and the optional ones not required.
    const QString insight = ClipboardInsight::schema();
    const QJsonObject parsed = QJsonDocument::fromJson(insight.toUtf8()).object();
    ASSERT_FALSE(parsed.isEmpty()) << insight.toStdString();
    // Order is checked in the raw text, as a QJsonObject sorts its keys and would lose it.
    EXPECT_LT(insight.indexOf(QStringLiteral("\"kind\"")), insight.indexOf(QStringLiteral("\"eventDraft\"")));
    // The colon is part of each search string, so a name that appears as a value, as in the
    // required list, is not taken for the property.
    const QStringList order{QStringLiteral("\"title\":"), QStringLiteral("\"start\":"),
                            QStringLiteral("\"end\":"), QStringLiteral("\"location\":"),
                            QStringLiteral("\"url\":")};
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_LT(insight.indexOf(order[i - 1]), insight.indexOf(order[i])) << order[i].toStdString();
    // An answer such as an address has no eventDraft, so kind alone is required.
    EXPECT_EQ(parsed[QStringLiteral("required")].toArray(), QJsonArray{QStringLiteral("kind")});
    const QJsonObject draft = parsed[QStringLiteral("properties")][QStringLiteral("eventDraft")].toObject();
    EXPECT_EQ(draft[QStringLiteral("required")].toArray(),
              (QJsonArray{QStringLiteral("title"), QStringLiteral("start")}));
    EXPECT_EQ(parsed[QStringLiteral("properties")][QStringLiteral("kind")][QStringLiteral("enum")].toArray(),
              (QJsonArray{QStringLiteral("event"), QStringLiteral("address"), QStringLiteral("foreignText"),
                          QStringLiteral("longText"), QStringLiteral("code"), QStringLiteral("other")}));
    // The quotes in the description must be escaped in the schema text; once parsed they are plain
    // quotes again.
    EXPECT_TRUE(draft[QStringLiteral("properties")][QStringLiteral("title")][QStringLiteral("description")]
                    .toString()
                    .contains(QStringLiteral("\"Lunch with Alex\"")));
    EXPECT_FALSE(QJsonDocument::fromJson(ClipboardSummary::schema().toUtf8()).isNull());

    // Written back and read again, an answer is the same.
    const ClipboardInsight full{
        ClipboardInsight::Kind::Event,
        ClipboardInsight::EventDraft{QStringLiteral("Lunch"), QStringLiteral("2026-10-12T13:00:00"),
                                     std::nullopt, QStringLiteral("Cafe"), std::nullopt}};
    // end and url are unset in this draft and have to come back unset, not as empty strings.
    EXPECT_EQ(ClipboardInsight::fromGenerated(full.toGenerated()).value(), full);
}

TEST(FoundationModelsClient, PromptsCarryTheDateInTheTasksZoneAndTheDetectorsStart)
{
    // Three hours ahead of UTC: 23:30 on Sunday the 11th becomes 02:30 on Monday the 12th, and the
    // detected 10:00 UTC becomes 13:00.
    const QTimeZone ahead(3 * 3600);
    const QLocale english(QLocale::English);
    EXPECT_EQ(FoundationModelsClient::prompt(
                  IntelligenceTask::eventDraft(QStringLiteral("lunch tmrw"), kNow, ahead), english),
              QStringLiteral("Current date and time: 2026-10-12T02:30:00 (Monday).\nText:\nlunch tmrw"));
    const QDateTime detected(QDate(2026, 10, 12), QTime(10, 0), QTimeZone::utc());
    EXPECT_EQ(FoundationModelsClient::prompt(
                  IntelligenceTask::eventDraft(QStringLiteral("x"), kNow, ahead, detected),
                  QLocale(QLocale::German)),
              QStringLiteral("Current date and time: 2026-10-12T02:30:00 (Montag).\n"
                             "A date detector read the start as 2026-10-12T13:00:00.\nText:\nx"));
    // A summary prompt has no date, and the text goes in with its blanks and line break untouched.
    EXPECT_EQ(FoundationModelsClient::prompt(IntelligenceTask::summary(QStringLiteral(" a\nb ")), english),
              QStringLiteral("Summarize this text:\n\n a\nb "));
}

TEST(FoundationModelsClient, APreparedSessionServesOneRequestOfItsKind)
{
    FakeRuntime runtime;
    FoundationModelsClient client(runtime);
    const auto event = IntelligenceTask::eventDraft(QStringLiteral("x"), kNow, QTimeZone::utc());
    const auto ignore = [](IntelligenceResult) {};

    client.prewarm(IntelligenceTask::Kind::EventDraft);
    ASSERT_EQ(runtime.made, 1);
    client.respond(event, ignore);
    EXPECT_EQ(runtime.made, 1) << "the prewarmed session answered";
    EXPECT_TRUE(runtime.used.back()->prewarmed);
    // One request uses up the prepared session, so the next has to make its own.
    EXPECT_FALSE(client.hasPrepared());
    client.respond(event, ignore);
    EXPECT_EQ(runtime.made, 2);

    // A summary session prepared, then an event request: a new session, and the summary one is gone.
    client.prewarm(IntelligenceTask::Kind::Summary);
    // The prepared summary session is the third one made. Its instructions do not fit an event, so
    // this request makes a fourth and drops it.
    client.respond(event, ignore);
    EXPECT_EQ(runtime.made, 4);
    EXPECT_EQ(runtime.used.back()->instructions,
              FoundationModelsClient::instructions(IntelligenceTask::Kind::EventDraft));
    client.respond(IntelligenceTask::summary(QStringLiteral("y")), ignore);
    // Had the summary session been kept, this request would have used it and the count would still
    // be 4.
    EXPECT_EQ(runtime.made, 5);
    EXPECT_EQ(runtime.options.back(), (GenerationOptions{0.3, 120}));
    client.prewarm(IntelligenceTask::Kind::Summary);
    client.release();
    EXPECT_FALSE(client.hasPrepared());
}

TEST(FoundationModelsClient, AnswersAndFailuresAreSorted)
{
    using Kind = IntelligenceTask::Kind;
    using Case = LanguageModelFailure::Case;
    // std::get throws when the result holds the other alternative, so a result of the wrong sort
    // fails the test here instead of being compared.
    const auto output = [](const IntelligenceResult& r) { return std::get<IntelligenceOutput>(r); };
    const auto error = [](const IntelligenceResult& r) { return std::get<IntelligenceError>(r); };

    // The summary is trimmed first; if that leaves it empty it counts as nothing, not as an empty
    // summary.
    EXPECT_EQ(output(FoundationModelsClient::result(Kind::Summary, json(R"({"summary":"  \n "})"))),
              IntelligenceOutput{IntelligenceNothing{}});
    EXPECT_EQ(output(FoundationModelsClient::result(Kind::Summary, json(R"({"summary":"\n Short. "})"))),
              IntelligenceOutput{QStringLiteral("Short.")});
    const auto address =
        output(FoundationModelsClient::result(Kind::EventDraft, json(R"({"kind":"address"})")));
    EXPECT_EQ(std::get<IntelligenceInsight>(address),
              (IntelligenceInsight{IntelligenceInsightKind::Address, {}}));
    // Copied as generated: a start that is no date at all passes unchanged, and the blanks stay.
    const auto event = output(FoundationModelsClient::result(
        Kind::EventDraft,
        json(R"({"kind":"event","eventDraft":{"title":" Lunch ","start":"soonish","url":null}})")));
    const auto& draft = *std::get<IntelligenceInsight>(event).eventDraft;
    EXPECT_EQ(draft.title, QStringLiteral(" Lunch "));
    EXPECT_EQ(draft.start, QStringLiteral("soonish"));
    EXPECT_FALSE(draft.url);

    // Readings that fail name what they could not read, and are passed on.
    const struct {
        const char* content;
        const char* names;
    } unreadable[] = {
        {R"({"kind":"meeting"})", "\"meeting\" for Kind"},
        {R"({})", "nothing for Kind"},
        {R"({"kind":"event","eventDraft":{"title":"x"}})", "EventDraft.start"},
        {R"({"kind":"event","eventDraft":{"title":"x","start":"y","end":3}})", "EventDraft.end"}};
    // An optional field may be absent or null, but one of the wrong type, such as the number in
    // the last row, fails the whole reading, and the reason names the field.
    for (const auto& c : unreadable) {
        const IntelligenceError e = error(FoundationModelsClient::result(Kind::EventDraft, json(c.content)));
        EXPECT_EQ(e.kind, IntelligenceError::Kind::Failed) << c.content;
        EXPECT_TRUE(e.reason.contains(QString::fromUtf8(c.names))) << e.reason.toStdString();
    }
    EXPECT_EQ(error(FoundationModelsClient::result(Kind::Summary, json(R"({"summary":1})"))).kind,
              IntelligenceError::Kind::Failed);

    // Failures of the model: four are worth asking again and log nothing; the others give no answer, logged
    // once.
    static QStringList logged;
    // The list is static because a lambda turned into a plain handler function cannot capture. It
    // therefore keeps its lines if the test runs again in the same process, and has to start
    // cleared.
    logged.clear();
    // The handler is process-wide and is put back after the loop. Use EXPECT rather than ASSERT in
    // between, since an early return would leave it installed.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { logged << m; });
    const struct {
        Case failure;
        const char* reason;
        bool transient;
    } failures[] = {{Case::RateLimited, "rate limited", true},
                    {Case::AssetsUnavailable, "assets unavailable", true},
                    {Case::ConcurrentRequests, "concurrent requests", true},
                    {Case::Timeout, "timeout", true},
                    {Case::GuardrailViolation, "guardrail", false},
                    {Case::ContextWindowExceeded, "context window exceeded", false},
                    {Case::UnsupportedRequest, "unsupported request", false},
                    {Case::Other, "other", false}};
    for (const auto& f : failures) {
        // Cleared for each case, so the comparison below proves one line for this failure and none
        // left from another.
        logged.clear();
        const IntelligenceResult r =
            FoundationModelsClient::result(Kind::Summary, LanguageModelFailure{f.failure});
        if (f.transient) {
            EXPECT_EQ(error(r).kind, IntelligenceError::Kind::Transient) << f.reason;
            EXPECT_EQ(error(r).reason, QString::fromUtf8(f.reason));
            EXPECT_TRUE(logged.isEmpty()) << f.reason;
        } else {
            EXPECT_EQ(output(r), IntelligenceOutput{IntelligenceNothing{}}) << f.reason;
            EXPECT_EQ(
                logged,
                QStringList{QStringLiteral("No answer (summary): %1").arg(QString::fromUtf8(f.reason))});
        }
    }
    qInstallMessageHandler(previous);
    // An error of the runtime itself is passed on as it is.
    const IntelligenceError own{IntelligenceError::Kind::Cancelled, QStringLiteral("cancelled")};
    EXPECT_EQ(error(FoundationModelsClient::result(Kind::Summary, own)).kind,
              IntelligenceError::Kind::Cancelled);
}

TEST(FoundationModelsClient, TheAnswerComesThroughTheRequestsCallback)
{
    FakeRuntime runtime;
    FoundationModelsClient client(runtime);
    std::optional<IntelligenceResult> answered;
    client.respond(IntelligenceTask::summary(QStringLiteral("text")),
                   [&](IntelligenceResult r) { answered = r; });
    // The runtime only stores the callback, so nothing may have arrived yet.
    EXPECT_FALSE(answered);
    EXPECT_EQ(runtime.schemas.back(), ClipboardSummary::schema());
    // Runs the whole way back: the generated object goes through the callback the client gave the
    // session, becomes an output and reaches the lambda before answer() returns.
    runtime.answer(ClipboardSummary{QStringLiteral("Done.")}.toGenerated());
    ASSERT_TRUE(answered);
    EXPECT_EQ(std::get<IntelligenceOutput>(*answered), IntelligenceOutput{QStringLiteral("Done.")});
    // The answered session is let go with the next request, never inside its own answer.
    client.respond(IntelligenceTask::summary(QStringLiteral("more")), [](IntelligenceResult) {});
    // Nothing was prewarmed, so each of the two requests made its own session.
    EXPECT_EQ(runtime.made, 2);
}
