/*
 * Exercises the path of a song's lyrics from timed text through lookup and caching to the view,
 * and then the playback progress bar. The service tests put a table of canned answers in place of
 * the network and a temporary folder under the file cache, and wait for results that need not
 * arrive within the call. The widget tests advance a manual clock through a manual scheduler, so
 * springs, spinners and debounce delays run in exact steps with no real waiting. What is expected
 * is read back from the widgets' own state, and in a few places from rendered pixels.
 */
#include "music/Lyrics.h"
#include "common/PlaybackTimeText.h"
#include "music/LyricsService.h"
#include "music/ui/MusicLyricsView.h"
#include "music/ui/ProgressBarView.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumrik;

namespace {

// EXPECT is used since the fatal ASSERT macros need a function that returns void. A fixture that
// can't be opened is reported by name and the caller goes on with empty bytes.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(LUMRIK_FIXTURES_DIR "/wire/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Keeps the order of the JSON array, so an index into the result also fits idAt() on the same
// body. Each element must decode, because the optional is dereferenced without a check.
std::vector<LyricsService::Record> records(const QByteArray& body)
{
    std::vector<LyricsService::Record> out;
    for (const QJsonValue& value : QJsonDocument::fromJson(body).array())
        out.push_back(*LyricsService::Record::fromJson(value));
    return out;
}

// Turns the index that bestMatch() returns into the record's id, which makes expectations
// independent of the order in the fixture. The index has to come from records() on the same body;
// no match reads as -1.
qint64 idAt(const QByteArray& body, std::optional<qsizetype> index)
{
    if (!index)
        return -1;
    return QJsonDocument::fromJson(body).array().at(*index).toObject().value(QLatin1String("id")).toInteger();
}

// Answers each path from a table, on the spot, and records what was asked.
class FakeHTTP final : public MarketHTTPClient {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
    };
    QHash<QString, Answer> answers;
    QList<QUrl> asked;
    // While set, replies pile up in held and the test runs them itself, which keeps a request in
    // flight for as long as it needs.
    bool holdAnswers = false;
    std::vector<std::function<void()>> held;

    void get(const QUrl& url, Completion done) override
    {
        asked.append(url);
        // The lookup goes by path alone, so the query plays no part in the choice of answer. A
        // path that isn't in the table answers 404 with an empty body.
        const auto answer = answers.value(url.path(), Answer{404, {}});
        // Captured by value, since a held reply runs after get() has returned. It also fixes the
        // answer at the time of asking: later changes to the table don't reach it.
        auto reply = [answer, done] {
            // Status 0 marks a transport failure in the test tables: the completion gets an error
            // and no response at all.
            if (answer.status == 0) {
                done(unexpected(FetchError::network(99)));
                return;
            }
            HTTPResponse response;
            response.status = answer.status;
            response.body = answer.body;
            done(std::move(response));
        };
        if (holdAnswers)
            held.push_back(reply);
        else
            reply();
    }
};

// The order of the members matters. The service is handed the folder's path and pointers to the
// clock and the client, so these are declared before it: they are built first and destroyed after
// it.
struct ServiceFixture {
    QTemporaryDir dir;
    ManualClock clock;
    FakeHTTP http;
    LyricsService service{{&http, QUrl(QStringLiteral("https://lyrics.test")), dir.path(), &clock}};

    // Makes the asynchronous lookup look synchronous by waiting until the completion has run. An
    // empty result means that the lookup failed; a song known to have no lyrics comes back as a
    // value of kind notFound.
    std::optional<Lyrics> lookUp(const LyricsService::Track& track)
    {
        bool done = false;
        std::optional<Lyrics> result;
        service.lyrics(track, [&](std::optional<Lyrics> lyrics) {
            result = std::move(lyrics);
            done = true;
        });
        EXPECT_TRUE(test::waitUntil([&done] { return done; }, 20000));
        return result;
    }
    // Builds the path from the service's own key, so the tests can watch for a cache file, remove
    // it or plant one.
    QString file(const LyricsService::Track& track) const
    {
        return QDir(dir.path()).filePath(LyricsService::cacheKey(track) + QStringLiteral(".json"));
    }
};

const LyricsService::Track kSong{QStringLiteral("I Want to Live"), QStringLiteral("Borislav Slavov"),
                                 QStringLiteral("Baldur's Gate 3 (Original Game Soundtrack)"), 233};

} // namespace

// The table holds whole texts with the lines they must give, in order of time. The second half
// checks which line is current at a given position.
TEST(Lyrics, SyncedLinesFollowTheTagRules)
{
    struct Case {
        const char* text;
        std::vector<LyricLine> lines;
    };
    const auto L = [](double t, const char* words) { return LyricLine{t, QString::fromUtf8(words)}; };
    // Minutes count 60 s each and a colon may stand before the fraction: [01:02:50] is 60 + 2 +
    // 0.50 = 62.5. Seconds stop below 60 and minutes at 1440. An offset is in milliseconds, is
    // subtracted, and applies to lines above it too: with +500, 3.00 becomes 2.5 and 0.20 would be
    // -0.3, so it is held at 0. An offset that is no number or is far too large is ignored. Stamps
    // repeat a line only when they touch; after a space, the second is part of the words.
    const std::vector<Case> cases{
        {"[00:12.34]Hello", {L(12.34, "Hello")}},
        {"[00:01.00][00:05.00]Chorus", {L(1, "Chorus"), L(5, "Chorus")}},
        {"[00:01.00] [00:05.00] Chorus", {L(1, "[00:05.00] Chorus")}},
        {"[ar:Someone]\n\nno tags", {}},
        {"[00:07.00]", {L(7, "")}},
        {"[00:05.00][abc", {L(5, "[abc")}},
        {"[00:05.00", {}},
        {"[01:02:50]x", {L(62.5, "x")}},
        {"[5:3]x", {L(303, "x")}},
        {"[00:60.00]x\n[-1:00.00]x\n[1441:00.00]x\n[:30.00]x\n[00:.50]x\n[00:05.0.0]x", {}},
        {"[1440:59.99]x", {L(86459.99, "x")}},
        {"[00:00.20]a\n[00:03.00]b\n[offset:+500]", {L(0, "a"), L(2.5, "b")}},
        {"[offset: -1000]\n[00:01.00]a", {L(2, "a")}},
        {"[OFFSET:500]\n[00:01.00]a", {L(0.5, "a")}},
        {"[offset:90000000]\n[offset:abc]\n[00:01.00]a", {L(1, "a")}},
        {"[00:02.00]second\r\n[00:01.00]one\r\n[00:01.00]two", {L(1, "one"), L(1, "two"), L(2, "second")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto lines = parseSyncedLyrics(QString::fromUtf8(c.text));
        // Fatal on purpose: the loop below indexes both lists by the same i and would run past the
        // shorter one.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Times are sums and differences of decimal fractions that have no exact binary form,
            // hence the tolerance.
            EXPECT_NEAR(lines[i].time, c.lines[i].time, 1e-9) << c.text;
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.text;
        }
    }
    const std::vector<LyricLine> lines{L(0, "a"), L(5, "b"), L(10, "c")};
    EXPECT_FALSE(currentLineIndex({}, 3));
    EXPECT_FALSE(currentLineIndex(lines, -1));
    EXPECT_EQ(currentLineIndex(lines, 0), 0);
    EXPECT_EQ(currentLineIndex(lines, 4.9), 0);
    EXPECT_EQ(currentLineIndex(lines, 5), 1);
    EXPECT_EQ(currentLineIndex(lines, 500), 2);
}

TEST(Lyrics, TheSyncedWindowShowsTheCurrentLineAndTheNext)
{
    // The middle line has a time but no words, as in an instrumental break, to see what is shown
    // in place of blank text.
    const std::vector<LyricLine> lines{{10, QStringLiteral("one")}, {20, {}}, {30, QStringLiteral("three")}};
    auto rows = MusicLyricsView::syncedWindow(lines, 0);
    ASSERT_EQ(rows.size(), 3u);
    // Before the first line a note with id -1 stands in as the current row. No row precedes it, so
    // the window has three rows: the note and the two lines that follow.
    EXPECT_EQ(rows[0], (MusicLyricsView::Row{-1, QStringLiteral("\u266A"), 0, 0.45, 1.0}));
    EXPECT_EQ(rows[1], (MusicLyricsView::Row{0, QStringLiteral("one"), 1, 0.42, 0.8}));
    rows = MusicLyricsView::syncedWindow(lines, 9.85);
    EXPECT_EQ(rows[1].id, 0);
    EXPECT_EQ(rows[1].distance, 0) << "a line is current 0.2 s early";
    rows = MusicLyricsView::syncedWindow(lines, 20);
    // The line without words keeps its own id but is drawn as the same note.
    EXPECT_EQ(rows[1], (MusicLyricsView::Row{1, QStringLiteral("\u266A"), 0, 0.45, 1.0}));
    rows = MusicLyricsView::syncedWindow(lines, 100);
    ASSERT_EQ(rows.size(), 2u) << "the last line and the one before it";
    EXPECT_EQ(rows.back().distance, 0);
}

TEST(Lyrics, TheWindowSlidesToTheNextLineOnItsSpringOrJumpsWithReducedMotion)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    std::vector<LyricLine> lines;
    // Line i starts at 10 * (i + 1) seconds: id 3 at 40 and id 4 at 50. The positions 41 and 50.5
    // used below fall just after these starts.
    for (int i = 0; i < 8; ++i)
        lines.push_back({10.0 * (i + 1), QStringLiteral("line %1").arg(i)});
    // A row's place is its distance from the current line as drawn at this moment, so it takes
    // fractions during a slide. Empty means that the row isn't drawn.
    const auto place = [](const MusicLyricsView& view, int id) -> std::optional<double> {
        for (const auto& row : view.drawnRows())
            if (row.id == id)
                return row.place;
        return std::nullopt;
    };
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "spring");
        // The lookup fails the test when called: lyrics handed over with setTrack() must be shown
        // without asking for them.
        MusicLyricsView view(
            [](const LyricsService::Track&, LyricsService::Completion) { FAIL() << "looked up"; });
        view.setTiming(clock, scheduler);
        view.setReduceMotion(reduceMotion);
        view.resize(300, 38);
        view.setTrack(std::nullopt, Lyrics::synced(lines));
        view.show();
        view.setPlaybackTime(41); // line 4 (id 3) current: ids 2 to 5
        // Lets everything set off by showing the view and by the first position come to rest, so
        // that the slide measured next starts from whole places.
        scheduler.advance(2);
        ASSERT_EQ(place(view, 3), 0.0);

        view.setPlaybackTime(50.5); // id 4 current: ids 3 to 6 (ids 2 leaves, 6 comes)
        // With reduced motion the clock isn't advanced at all after the new position. The checks
        // after this block then hold only if the view has jumped within setPlaybackTime() itself.
        if (!reduceMotion) {
            scheduler.advance(0.1);
            EXPECT_GT(*place(view, 4), 0.0);
            EXPECT_LT(*place(view, 4), 1.0) << "on its way up";
            ASSERT_TRUE(place(view, 2)) << "the line leaving fades out where it was";
            // The leaving row isn't carried up to -2 with the slide; it keeps its place at -1
            // while it fades.
            EXPECT_EQ(*place(view, 2), -1.0);
            EXPECT_TRUE(view.isSliding());
            scheduler.advance(2);
        }
        // From here both modes must agree: the spring ends exactly where the jump lands, with the
        // leaving row gone.
        EXPECT_FALSE(view.isSliding()) << "nothing runs once it rests";
        EXPECT_EQ(place(view, 4), 0.0);
        EXPECT_EQ(place(view, 3), -1.0);
        EXPECT_FALSE(place(view, 2));
        // At rest, the drawn rows are the window itself.
        const auto window = MusicLyricsView::syncedWindow(lines, 50.5);
        const auto drawn = view.drawnRows();
        // Also proves that no fading row is left over, before the two lists are compared by index.
        ASSERT_EQ(drawn.size(), window.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].place, window[i].distance);
            EXPECT_EQ(drawn[i].opacity, window[i].opacity);
        }
    }
}

TEST(Lyrics, TheLookupSpinnerTurnsOnlyWhileItShows)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // Holds the view's completion so that the lookup stays open until the test answers it.
    LyricsService::Completion pending;
    MusicLyricsView view([&pending](const LyricsService::Track&, LyricsService::Completion done) {
        pending = std::move(done);
    });
    view.setTiming(clock, scheduler);
    view.resize(300, 38);
    view.show();
    // No lyrics are passed along with the track here, which is what makes the view start a lookup.
    view.setTrack(LyricsService::Track{QStringLiteral("Song"), QStringLiteral("Artist"), {}, 200});
    EXPECT_TRUE(view.isSpinning());
    EXPECT_EQ(view.currentText(), QStringLiteral("Loading lyrics"));
    scheduler.advance(0.5);
    EXPECT_TRUE(view.isSpinning());
    view.hide();
    EXPECT_FALSE(view.isSpinning()) << "no frames while hidden";
    // The flag alone wouldn't show a frame timer left behind; an empty scheduler does.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    view.show();
    // Hiding paused the spinner but not the lookup, which is still unanswered, so showing the view
    // again has to start the frames anew.
    EXPECT_TRUE(view.isSpinning());
    ASSERT_TRUE(pending);
    // An empty answer is a failed lookup. The view shows it as a song without lyrics, and spinning
    // ends with it.
    pending(std::nullopt);
    EXPECT_FALSE(view.isSpinning());
    EXPECT_EQ(view.currentText(), QStringLiteral("No lyrics"));
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(Lyrics, PlainLyricsScrollUnderTheWheelWithinTheirTextAndNeverTakeTheKeyboard)
{
    MusicLyricsView view([](const LyricsService::Track&, LyricsService::Completion) {});
    view.resize(200, 38);
    view.show();
    QStringList verses;
    for (int i = 1; i <= 30; ++i)
        verses << QStringLiteral("Verse line %1").arg(i);
    view.setTrack(std::nullopt, Lyrics::plain(verses.join(u'\n')));
    // The largest scroll is the height of the text less the 38 pixels of the view. The check after
    // it makes sure there is enough text for a notch to land between the two ends.
    const double bottom = view.plainTextHeight() - 38;
    ASSERT_GT(bottom, 100);

    // Returns whether the view took the event. One it leaves unaccepted can go on to a parent,
    // which is how the page around it gets to scroll.
    const auto wheel = [&view](QPoint angle, QPoint pixels = {}) {
        QWheelEvent event(QPointF(20, 20), view.mapToGlobal(QPointF(20, 20)), pixels, angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
        return event.isAccepted();
    };
    const QImage top = view.grab().toImage();
    struct Step {
        const char* name;
        QPoint angle;
        QPoint pixels;
        bool taken;
        double scroll; // < 0: somewhere between the ends
    };
    // The steps build on each other, each starting from the scroll the last one left. A wheel
    // angle of 120 is one notch, so 50 notches overshoot either end and must be held there.
    // Vertical turns are taken even at an end, sideways ones are not. When an event brings pixels
    // as well, they win over the angle: 30 pixels up gives bottom - 30, whatever the angle of 40
    // would have made.
    const Step steps[] = {
        {"up at the top stays", {0, 120}, {}, true, 0},
        {"a notch down", {0, -120}, {}, true, -1},
        {"sideways goes on", {-120, 0}, {}, false, -1},
        {"far down stops at the end", {0, -120 * 50}, {}, true, bottom},
        {"touchpad pixels up", {0, 40}, {0, 30}, true, bottom - 30},
        {"far up stops at the top", {0, 120 * 50}, {}, true, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(wheel(step.angle, step.pixels), step.taken);
        if (step.scroll >= 0) {
            EXPECT_NEAR(view.plainScroll(), step.scroll, 1e-9);
        } else {
            EXPECT_GT(view.plainScroll(), 0);
            EXPECT_LT(view.plainScroll(), bottom);
        }
        // An exact comparison works here because the table holds a copy of this very value. The
        // picture is compared as well, since a changed scroll value alone doesn't prove that the
        // drawing follows it.
        if (step.scroll == bottom) {
            EXPECT_NE(view.grab().toImage(), top) << "the text moved";
        }
    }

    // A click is the other way a widget could take the focus, so it is tried for real besides
    // reading the policy.
    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_FALSE(view.hasFocus());
    EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);

    // Another track starts at the top; text that fits lets the wheel go on to the page.
    wheel({0, -120});
    // The wheel turn before this leaves the old text scrolled, so the 0 that follows comes from
    // the change of track.
    view.setTrack(std::nullopt, Lyrics::plain(QStringLiteral("One short line")));
    EXPECT_EQ(view.plainScroll(), 0);
    EXPECT_FALSE(wheel({0, -120}));
    EXPECT_EQ(view.plainScroll(), 0);
}

// Works on stored answers of the lyrics API: first one record and its lines, then wrong types,
// then the choice among search results by artist and length.
TEST(LyricsService, RecordsDecodeStrictlyAndPickTheBestMatch)
{
    const QByteArray get = fixture("lrclib-get.json");
    const auto record = LyricsService::Record::fromJson(QJsonDocument::fromJson(get).object());
    ASSERT_TRUE(record);
    const Lyrics lyrics = record->lyrics();
    ASSERT_EQ(lyrics.kind, Lyrics::Kind::synced);
    ASSERT_EQ(lyrics.lines.size(), 47u);
    EXPECT_NEAR(lyrics.lines.front().time, 17.12, 1e-9);
    EXPECT_EQ(lyrics.lines.front().text, QStringLiteral("I feel your breath upon my neck"));
    EXPECT_NEAR(lyrics.lines.back().time, 205.72, 1e-9);
    // A last stamp without words is kept as a line; it marks where the singing ends.
    EXPECT_TRUE(lyrics.lines.back().text.isEmpty());

    // A field of the wrong type makes the whole record invalid, even where a conversion would be
    // easy: "233" is not taken for a number, nor 1 for a boolean. A null field counts as absent
    // and unknown keys are ignored, as the check after the loop shows.
    for (const char* wrong : {R"({"duration":"233"})", R"({"instrumental":1})", R"({"syncedLyrics":5})"})
        EXPECT_FALSE(LyricsService::Record::fromJson(QJsonDocument::fromJson(wrong).object())) << wrong;
    EXPECT_TRUE(
        LyricsService::Record::fromJson(QJsonDocument::fromJson(R"({"plainLyrics":null,"x":1})").object()));

    const QByteArray search = fixture("lrclib-search.json");
    const auto list = records(search);
    // Varies the artist and the length for one title. Empty and 0 act as not given: 0 still finds
    // a record, whereas a length of 500 is compared and rules out every candidate.
    const auto best = [&](const QString& artist, double duration) {
        return idAt(search,
                    LyricsService::bestMatch(list, {QStringLiteral("I Want to Live"), artist, {}, duration}));
    };
    EXPECT_EQ(best(QStringLiteral("Borislav Slavov"), 233), 11200763);
    EXPECT_EQ(best(QStringLiteral("Skillet"), 209), 3872678);
    EXPECT_EQ(best({}, 0), 3872678);
    EXPECT_EQ(best({}, 500), -1);

    const QByteArray fields = fixture("lrclib-search-fields.json");
    const auto fieldList = records(fields);
    // Returns the index and not the id, because one check below also needs the record itself.
    const auto pick = [&](double duration) {
        return LyricsService::bestMatch(fieldList, {QStringLiteral("I Want to Live"), {}, {}, duration});
    };
    EXPECT_EQ(idAt(fields, pick(233)), 7621759);
    EXPECT_EQ(idAt(fields, pick(282)), 15192645);
    // An instrumental recording is a valid match: the nearest length decides here, and the record
    // is not passed over for lack of words.
    EXPECT_EQ(fieldList[static_cast<size_t>(*pick(282))].lyrics().kind, Lyrics::Kind::instrumental);
    EXPECT_EQ(idAt(fields, pick(240)), 22609930);
}

TEST(LyricsService, KeysAndQueries)
{
    // Rounds to whole seconds with halves going up, caps at 86400, which is one day, and turns NaN
    // into 0, so the text is always a plain whole number in these cases.
    EXPECT_EQ(LyricsService::durationText(215.4), QStringLiteral("215"));
    EXPECT_EQ(LyricsService::durationText(215.5), QStringLiteral("216"));
    EXPECT_EQ(LyricsService::durationText(0.3), QStringLiteral("0"));
    EXPECT_EQ(LyricsService::durationText(100000), QStringLiteral("86400"));
    EXPECT_EQ(LyricsService::durationText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));
    const auto key = LyricsService::cacheKey(kSong);
    EXPECT_EQ(key.size(), 32);
    // Case and outer blanks don't count, and the length enters the key rounded: 233.2 becomes 233
    // and gives the same key, while 233.6 becomes 234 and gives another.
    EXPECT_EQ(LyricsService::cacheKey(
                  {QStringLiteral(" i want TO live\t"), kSong.artist.toUpper(), kSong.album, 233.2}),
              key);
    EXPECT_NE(LyricsService::cacheKey({kSong.title, kSong.artist, kSong.album, 233.6}), key);

    // The base ends in a slash and the path starts with one, yet the result has just one between
    // them. The plus signs must be escaped, because servers commonly read a bare + in a query as a
    // space, and a bare & would start a new parameter.
    const QUrl url =
        LyricsService::requestUrl(QUrl(QStringLiteral("http://127.0.0.1:9/")), QStringLiteral("/api/get"),
                                  {{QStringLiteral("track_name"), QStringLiteral("C++ & A/B?")}});
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1:9/api/get?track_name=C%2B%2B%20%26%20A%2FB%3F"));
    // Plain http to another host is refused and the default is used instead; the loopback address
    // is accepted and keeps its port.
    EXPECT_EQ(LyricsService::baseUrlFrom(QStringLiteral("http://example.com")),
              LyricsService::defaultBaseUrl());
    EXPECT_EQ(LyricsService::baseUrlFrom(QStringLiteral("http://127.0.0.1:8080")).port(), 8080);
}

// Each case answers the exact lookup and the search, then checks the outcome, the number of
// requests and whether a cache file appears. A second lookup shows whether the outcome was
// remembered.
TEST(LyricsService, LookupFlow)
{
    struct Case {
        const char* name;
        FakeHTTP::Answer get;
        FakeHTTP::Answer search;
        LyricsService::Track track;
        // Empty stands for a failure, which differs from Kind::notFound: a failure is tried again,
        // "not found" is an answer and gets cached.
        std::optional<Lyrics::Kind> result;
        int requests;
        bool cached;
    };
    const QByteArray getBody = fixture("lrclib-get.json");
    const QByteArray searchBody = fixture("lrclib-search.json");
    // The search follows only a 404 from the exact lookup. A 500, a transport error or a broken
    // body ends the lookup at once, although the search would have had an answer. A blank title is
    // settled as not found without any request, and a track without an album skips the exact
    // lookup and goes straight to the search.
    const std::vector<Case> cases{
        {"get 200", {200, getBody}, {404, {}}, kSong, Lyrics::Kind::synced, 1, true},
        {"get 404, search 200", {404, {}}, {200, searchBody}, kSong, Lyrics::Kind::synced, 2, true},
        {"both 404", {404, {}}, {404, {}}, kSong, Lyrics::Kind::notFound, 2, true},
        {"get 500", {500, {}}, {200, searchBody}, kSong, std::nullopt, 1, false},
        {"transport error", {0, {}}, {200, searchBody}, kSong, std::nullopt, 1, false},
        {"malformed get", {200, "{\"syncedLyrics\":"}, {200, searchBody}, kSong, std::nullopt, 1, false},
        {"malformed search", {404, {}}, {200, "[{\"duration\":true}]"}, kSong, std::nullopt, 2, false},
        {"blank title",
         {200, getBody},
         {200, searchBody},
         {QStringLiteral(" \t"), {}, {}, 10},
         Lyrics::Kind::notFound,
         0,
         true},
        {"no album: search only",
         {200, getBody},
         {200, searchBody},
         {kSong.title, kSong.artist, {}, 233},
         Lyrics::Kind::synced,
         1,
         true},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no cached answer or request count carries over from
        // the case before.
        ServiceFixture f;
        f.http.answers.insert(QStringLiteral("/api/get"), c.get);
        f.http.answers.insert(QStringLiteral("/api/search"), c.search);
        const auto result = f.lookUp(c.track);
        ASSERT_EQ(result.has_value(), c.result.has_value()) << c.name;
        if (result) {
            EXPECT_EQ(result->kind, *c.result) << c.name;
        }
        EXPECT_EQ(f.http.asked.size(), c.requests) << c.name;
        // The file may be written after the answer has been delivered, so its arrival is waited
        // for.
        if (c.cached)
            EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(f.file(c.track)); })) << c.name;
        else
            EXPECT_FALSE(QFile::exists(f.file(c.track))) << c.name;
        const qsizetype before = f.http.asked.size();
        f.lookUp(c.track);
        // A remembered outcome adds no requests, while a failure repeats them all: "malformed
        // search" goes from 2 to 4, "get 500" from 1 to 2.
        EXPECT_EQ(f.http.asked.size(), before + (c.result ? 0 : c.requests))
            << c.name << ": a failure is retried";
    }
}

TEST(LyricsService, SharesLookupsAndKeepsItsCaches)
{
    ServiceFixture f;
    f.http.answers.insert(QStringLiteral("/api/get"), {200, fixture("lrclib-get.json")});
    f.http.holdAnswers = true;
    int answers = 0;
    for (int i = 0; i < 2; ++i)
        f.service.lyrics(kSong, [&](std::optional<Lyrics> lyrics) { answers += lyrics ? 1 : 0; });
    // The request need not have gone out when lyrics() returns, so the test waits for it before it
    // releases the reply.
    ASSERT_TRUE(test::waitUntil([&] { return !f.http.held.empty(); }));
    f.http.holdAnswers = false;
    // This single reply has to complete both callers, and does so before it returns, as the count
    // is read right after it.
    f.http.held.front()();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(f.http.asked.size(), 1);

    // 25 tracks later the first is read from its file, not asked again.
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(f.file(kSong)); }));
    // These differ from the song in title and length, which gives each a key of its own, and all
    // get the same canned body.
    for (int i = 0; i < 24; ++i)
        f.lookUp({QStringLiteral("Song %1").arg(i), kSong.artist, kSong.album, 100});
    const qsizetype before = f.http.asked.size();
    EXPECT_EQ(f.lookUp(kSong)->kind, Lyrics::Kind::synced);
    EXPECT_EQ(f.http.asked.size(), before);

    // A "not found" counts for one day.
    const LyricsService::Track missing{QStringLiteral("Missing"), {}, {}, 0};
    // One second to either side of the day's 86400. The entry is stamped that far back from the
    // fixture's clock, so the test doesn't depend on real time.
    for (const double age : {86'399.0, 86'401.0}) {
        QFile::remove(f.file(missing));
        ASSERT_TRUE(writeFileAtomically(
            f.file(missing),
            LyricsService::encodeCacheEntry(std::nullopt, f.clock.now().addSecs(-qint64(age)))));
        const auto read =
            LyricsService::readCacheFile(f.file(missing), f.clock.now(), LyricsService::kNotFoundLifetime);
        EXPECT_EQ(read.has_value(), age < 86'400) << age;
    }
    // Plain lyrics survive the cache byte for byte; an oversized file counts as absent.
    LyricsService::Record plain;
    // The first letter is a Cyrillic one that looks like a Latin e, so a loss in the encoding
    // would show.
    plain.plainLyrics = QStringLiteral("\u0435cho line");
    const QString plainFile = QDir(f.dir.path()).filePath(QStringLiteral("plain.json"));
    ASSERT_TRUE(
        writeFileAtomically(plainFile, LyricsService::encodeCacheEntry(plain, f.clock.now().addYears(-1))));
    // The entry is a year old and the lifetime passed is 1, yet it is read: the lifetime limits
    // "not found" entries, not lyrics.
    EXPECT_EQ(LyricsService::readCacheFile(plainFile, f.clock.now(), 1), Lyrics::plain(*plain.plainLyrics));
    ASSERT_TRUE(writeFileAtomically(plainFile, QByteArray(LyricsService::kMaxBytes + 1, ' ')));
    EXPECT_FALSE(LyricsService::readCacheFile(plainFile, f.clock.now(), 1));
}

TEST(LyricsService, ThePrunedFolderKeepsTheNewestFiles)
{
    QTemporaryDir dir;
    // Well in the past, so that the file written later by the service is the newest of them all.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-10);
    for (int i = 0; i < LyricsService::kFileLimit; ++i) {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("f%1.json").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        // Stamps one second apart make f0 clearly the oldest; files made in a quick loop could
        // otherwise share a time and leave the order open.
        file.setFileTime(base.addSecs(i), QFileDevice::FileModificationTime);
    }
    // The folder is already full, so this write makes one file too many and the oldest has to go.
    LyricsService::writeCacheFile(dir.path(), QStringLiteral("new"), "{}", LyricsService::kFileLimit);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), LyricsService::kFileLimit);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("f0.json"))));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("new.json"))));
}

TEST(ProgressBar, ClockTextAndOneDebouncedSeek)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off, not rounded, so 59.9 stays at 0:59. Hours appear from 3600 on, 25
    // hours are capped at 24:00:00, and negative, infinite or NaN input reads as 0:00.
    for (const Case& c : std::vector<Case>{{59.9, "0:59"},
                                           {7, "0:07"},
                                           {3599, "59:59"},
                                           {3600, "1:00:00"},
                                           {3723, "1:02:03"},
                                           {25 * 3600, "24:00:00"},
                                           {-5, "0:00"},
                                           {std::numeric_limits<double>::infinity(), "0:00"},
                                           {std::numeric_limits<double>::quiet_NaN(), "0:00"}})
        EXPECT_EQ(ProgressBarView::clockText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(ProgressBarView::fillFraction(300, 200), 1.0);
    // A length of 0 gives an empty bar and no division by zero.
    EXPECT_EQ(ProgressBarView::fillFraction(50, 0), 0.0);
    EXPECT_EQ(ProgressBarView::positionAt(50, 200, 200), 50);
    EXPECT_EQ(ProgressBarView::positionAt(-10, 200, 200), 0);

    ManualClock clock;
    ManualScheduler scheduler(clock);
    std::vector<double> seeks;
    ProgressBarView bar(scheduler, [&](double s) { seeks.push_back(s); });
    bar.resize(200, 28);
    // The bar is 200 pixels wide and the track 200 seconds long, so x in pixels is also the
    // position in seconds in the presses below.
    bar.setTimes(10, 200);
    const auto press = [&](double x, QEvent::Type type) {
        QMouseEvent event(type, QPointF(x, 7), QPointF(x, 7), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    };
    press(50, QEvent::MouseButtonPress);
    press(50, QEvent::MouseButtonRelease);
    EXPECT_EQ(bar.shownPosition(), 50);
    // The second release comes 0.05 s after the first and starts the wait over. At 0.149 s nothing
    // has been sent, though the first release is more than 0.1 s old; at 0.151 s, 0.101 s after
    // the second, the one seek goes out.
    scheduler.advance(0.05);
    press(100, QEvent::MouseButtonPress);
    press(100, QEvent::MouseButtonRelease);
    scheduler.advance(0.099);
    EXPECT_TRUE(seeks.empty());
    scheduler.advance(0.002);
    EXPECT_EQ(seeks, std::vector<double>{100}) << "only the second release seeks";
    // A player may still report the old position just after a seek. Without this hold the bar
    // would jump back for a moment.
    bar.setTimes(12, 200);
    EXPECT_EQ(bar.shownPosition(), 100) << "the chosen position stays shown";
    scheduler.advance(0.5);
    // The report of 12 was kept during the hold and shows once that ends, with no new call to
    // setTimes().
    EXPECT_EQ(bar.shownPosition(), 12);

    bar.setTimes(0, 0);
    press(50, QEvent::MouseButtonPress);
    press(50, QEvent::MouseButtonRelease);
    scheduler.advance(1);
    EXPECT_EQ(seeks.size(), 1u) << "nothing to seek without a duration";
}

// Becoming active (a press, then the drag) thickens and brightens the bar on its 0.2 s critically damped
// spring; following the drag does not animate; the release springs it back. Reduced motion jumps.
TEST(ProgressBar, BecomingActiveSpringsAndReducedMotionJumps)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        ManualClock clock;
        ManualScheduler scheduler(clock);
        ProgressBarView bar(scheduler, [](double) {});
        // The same clock that drives the scheduler, so a spring's elapsed time and its frames move
        // together.
        bar.setClock(clock);
        bar.setReduceMotion(reduce);
        bar.resize(200, 28);
        bar.setTimes(100, 200);
        bar.show();
        const auto mouse = [&](double x, QEvent::Type type) {
            QMouseEvent event(type, QPointF(x, 7), QPointF(x, 7), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&bar, &event);
        };
        // How many pixels high the filled track is drawn, as rendered (its edges antialiased).
        const auto renderedHeight = [&] {
            // Adds up the alpha of one pixel column. Column 20 lies inside the filled part at
            // every position used here, the smallest being 50. Dividing by the fill's opacity
            // takes its translucency out again, so a 4 pixel track gives about 4 at any opacity.
            const QImage image = bar.grab().toImage();
            double ink = 0;
            for (int y = 0; y < static_cast<int>(ProgressBarView::kStripHeight); ++y)
                ink += qAlpha(image.pixel(20, y)) / 255.0;
            return ink / bar.fillOpacity();
        };
        EXPECT_EQ(bar.trackHeight(), 4);
        EXPECT_NEAR(renderedHeight(), 4, 0.5);

        mouse(50, QEvent::MouseButtonPress);
        if (reduce) {
            EXPECT_FALSE(bar.isMoving());
        } else {
            EXPECT_EQ(bar.trackHeight(), 4) << "the first frame starts where the bar was";
            // A quarter of the spring's time: height and label must both have left their resting
            // values, 4 and 0.42, without having reached the active ones, 7 and 0.72.
            scheduler.advance(0.05);
            EXPECT_GT(bar.trackHeight(), 4.5);
            EXPECT_LT(bar.trackHeight(), 6.8);
            EXPECT_GT(bar.labelOpacity(), 0.42);
            EXPECT_LT(bar.labelOpacity(), 0.72);
            scheduler.advance(1);
        }
        EXPECT_FALSE(bar.isMoving());
        EXPECT_DOUBLE_EQ(bar.trackHeight(), 7);
        EXPECT_DOUBLE_EQ(bar.grooveOpacity(), 0.24);
        EXPECT_DOUBLE_EQ(bar.fillOpacity(), 1.0);
        EXPECT_DOUBLE_EQ(bar.labelOpacity(), 0.72);
        EXPECT_NEAR(renderedHeight(), 7, 0.5);

        mouse(120, QEvent::MouseMove);
        EXPECT_EQ(bar.shownPosition(), 120);
        EXPECT_FALSE(bar.isMoving()) << "following the drag is not animated";

        mouse(120, QEvent::MouseButtonRelease);
        // The release starts the way back: in motion with the spring, already at rest when motion
        // is reduced.
        EXPECT_EQ(bar.isMoving(), !reduce);
        scheduler.advance(0.05);
        if (!reduce)
            EXPECT_GT(bar.trackHeight(), 4.2);
        scheduler.advance(1);
        EXPECT_FALSE(bar.isMoving());
        EXPECT_DOUBLE_EQ(bar.trackHeight(), 4);
        EXPECT_DOUBLE_EQ(bar.labelOpacity(), 0.42);
        // The release also set off the debounced seek and the hold on the chosen position, so the
        // count shows that these have run out too, not just the spring.
        EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing runs at rest";
    }
}

// The bar's spoken value spells its times out in the locale's words, and its adjust actions step ten
// seconds inside the track through the same debounced seek as a release.
TEST(ProgressBar, SpokenValueAndAdjustActions)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double seconds;
        const char* text;
    };
    // Whole seconds, cut off as on the clock text. Parts that are zero are left out, so 3600 is
    // just "1 hour", and singular and plural forms follow the number.
    for (const Case& c : std::vector<Case>{{0, "0 seconds"},
                                           {1, "1 second"},
                                           {59.9, "59 seconds"},
                                           {62, "1 minute, 2 seconds"},
                                           {3600, "1 hour"},
                                           {3723, "1 hour, 2 minutes, 3 seconds"},
                                           {25 * 3600, "24 hours"},
                                           {-5, "0 seconds"},
                                           {std::numeric_limits<double>::quiet_NaN(), "0 seconds"}})
        EXPECT_EQ(formatPlaybackTime(c.seconds, english), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(formatPlaybackTime(62, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("1 Minute, 2 Sekunden"));

    // A default-constructed QLocale is the current default, so this remembers it. The last line of
    // the test puts it back, because the default is shared by the whole process and would leak
    // into other tests.
    const QLocale previous;
    QLocale::setDefault(english);
    EXPECT_EQ(ProgressBarView::accessibilityValue(30, 200),
              QStringLiteral("30 seconds of 3 minutes, 20 seconds"));
    // Without a known length the "of" part is dropped.
    EXPECT_EQ(ProgressBarView::accessibilityValue(30, 0), QStringLiteral("30 seconds"));

    ManualClock clock;
    ManualScheduler scheduler(clock);
    std::vector<double> seeks;
    ProgressBarView bar(scheduler, [&](double s) { seeks.push_back(s); });
    bar.setTimes(195, 200);
    // Qt keeps and owns the interface, so the test doesn't delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Playback position"));
    EXPECT_EQ(accessible->text(QAccessible::Value),
              QStringLiteral("3 minutes, 15 seconds of 3 minutes, 20 seconds"));
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // A slider with a value of its own, 0 to the track's length in seconds, and a Tab stop of the notch.
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 195);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 200);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), ProgressBarView::kAdjustStep);
    EXPECT_TRUE(accessible->state().focusable);
    // 195 + 10 would be 205, past the end, so the step stops at 200.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 200) << "the chosen position reads at once";
    // Long enough for both the seek and the hold to finish; the report of 4 that follows is then
    // taken as the position, and stepping down from it stops at 0 instead of -6.
    scheduler.advance(ProgressBarView::kHoldAfterRelease);
    bar.setTimes(4, 200);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    scheduler.advance(ProgressBarView::kHoldAfterRelease);
    EXPECT_EQ(seeks, (std::vector<double>{200, 0})) << "clamped to the track";
    // Steps taken before the player catches up go on from the position chosen; one seek for them all.
    bar.setTimes(100, 200);
    // The steps add up from the chosen position: 100, 110, 120. The player's 101 in between
    // doesn't reset them, and the value 150 set next replaces the pending 120, so 150 alone is
    // sent.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    bar.setTimes(101, 200);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 120);
    value->setCurrentValue(150.0);
    scheduler.advance(ProgressBarView::kHoldAfterRelease);
    EXPECT_EQ(seeks, (std::vector<double>{200, 0, 150}));
    bar.setTimes(4, 0);
    // Called directly this time; with a length of 0 there is no range to step in, so the list of
    // seeks must not grow.
    bar.adjust(1);
    scheduler.advance(1);
    EXPECT_EQ(seeks.size(), 3U) << "no seeking without a length";
    QLocale::setDefault(previous);
}
