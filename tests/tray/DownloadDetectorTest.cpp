/*
 * Feeds hand-made folder listings and made-up millisecond times to the detector, so its timing
 * rules are checked without sleeping or touching a disk. Each evaluate() call changes the
 * candidates and handled names that the next call starts from, so the steps inside a test depend
 * on their order. The batch tests add finished files and read back the wording for a banner. The
 * last one runs ICU's bidirectional algorithm over a title to see how it would be laid out.
 */
#include "tray/DownloadDetector.h"
#include "tray/DownloadBatch.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <unicode/ubidi.h>

using namespace lumrik;
using Entry = DownloadDetector::Entry;
using ms = std::chrono::milliseconds;

namespace {
// Both flags stay false, which makes an ordinary entry; the folder entry in a later test sets the
// first of them.
Entry file(const QString& name, qint64 size)
{
    return {name, size, false, false};
}
// Keeps the order of the entries, because one test checks the order in which files finish.
QStringList names(const QList<Entry>& entries)
{
    QStringList out;
    for (const Entry& e : entries)
        out.push_back(e.name);
    return out;
}
} // namespace

TEST(DownloadDetectorTest, BaselineNamesStayHandledUntilTheyLeave)
{
    DownloadDetector detector({file(QStringLiteral("a.zip"), 10)});
    // The size differs from the baseline's 10, yet a baseline name does not become a candidate by
    // changing.
    EXPECT_TRUE(detector.evaluate({file(QStringLiteral("a.zip"), 99)}, ms(0)).finished.isEmpty());
    // Five seconds without a change is far more than the quiet second, so the name is really
    // excluded and not just waiting.
    EXPECT_TRUE(detector.evaluate({file(QStringLiteral("a.zip"), 99)}, ms(5000)).finished.isEmpty());
    EXPECT_TRUE(detector.candidates.isEmpty());
    // Once gone, a new a.zip is a candidate like any other.
    detector.evaluate({}, ms(6000));
    EXPECT_TRUE(detector.handled.isEmpty());
    detector.evaluate({file(QStringLiteral("a.zip"), 5)}, ms(7000));
    EXPECT_TRUE(detector.candidates.contains(QStringLiteral("a.zip")));
    // First seen at 7000 and unchanged at 8000: exactly 1000 ms of quiet is enough.
    EXPECT_EQ(names(detector.evaluate({file(QStringLiteral("a.zip"), 5)}, ms(8000)).finished),
              QStringList{QStringLiteral("a.zip")});
}

TEST(DownloadDetectorTest, AFileFinishesAfterAQuietSecondButNotAtFirstSight)
{
    // No baseline is given, so whatever the first listing holds counts as new.
    DownloadDetector detector;
    const QList<Entry> listing{file(QStringLiteral("setup.iso.crdownload"), 1),
                               file(QStringLiteral("setup.iso"), 5'000'000)};
    const auto first = detector.evaluate(listing, ms(10'000));
    EXPECT_TRUE(first.finished.isEmpty());
    EXPECT_FALSE(detector.candidates.contains(QStringLiteral("setup.iso.crdownload")));
    // The final name waits for its partial sibling to go.
    EXPECT_TRUE(detector.candidates.value(QStringLiteral("setup.iso")).hasTemporarySibling);
    // While the partial sibling exists the file waits for a change in the folder, not for time to
    // pass. It is therefore not listed as settling and asks for no timed check.
    EXPECT_TRUE(first.settling.isEmpty());
    EXPECT_FALSE(first.nextCheck);

    // Gone long after the size last changed: finished at once, marked as having had a partial sibling.
    const auto second = detector.evaluate({file(QStringLiteral("setup.iso"), 5'000'000)}, ms(20'000));
    ASSERT_EQ(second.finished.size(), 1);
    EXPECT_TRUE(second.finished.first().hadPartialSibling);
    // Being handled is what keeps the file from being reported again by the later listings, which
    // still contain it.
    EXPECT_TRUE(detector.handled.contains(QStringLiteral("setup.iso")));

    const QList<Entry> other{file(QStringLiteral("setup.iso"), 5'000'000), file(QStringLiteral("b.dmg"), 7)};
    const auto seen = detector.evaluate(other, ms(30'000));
    // b.dmg is first seen at 30000, so its quiet second ends at 31000. setup.iso is already
    // handled and adds no check of its own.
    EXPECT_EQ(seen.nextCheck, ms(31'000));
    EXPECT_EQ(detector.candidates.value(QStringLiteral("b.dmg")).since, ms(30'000));
    EXPECT_TRUE(detector.evaluate(other, ms(30'500)).finished.isEmpty());
    const auto done = detector.evaluate(other, ms(31'000));
    ASSERT_EQ(done.finished.size(), 1);
    EXPECT_FALSE(done.finished.first().hadPartialSibling);
    EXPECT_TRUE(detector.evaluate(other, ms(40'000)).finished.isEmpty());
}

TEST(DownloadDetectorTest, SizesTheWatcherNotesRestartTheQuietTime)
{
    DownloadDetector detector;
    // The two names differ in case, and the .part file still counts as the sibling of movie.mp4:
    // the empty earliestCheck() below shows that nothing is waiting for time.
    detector.evaluate({file(QStringLiteral("movie.mp4"), 0), file(QStringLiteral("Movie.MP4.part"), 10)},
                      ms(0));
    EXPECT_FALSE(detector.earliestCheck());
    // The size went from 0 to 700, so the quiet time starts at 1000 and the next check is due at
    // 2000.
    auto r = detector.evaluate({file(QStringLiteral("movie.mp4"), 700)}, ms(1000));
    EXPECT_EQ(r.settling, QStringList{QStringLiteral("movie.mp4")});
    EXPECT_EQ(r.nextCheck, ms(2000));
    // A size noted between listings moves the start of the quiet time to 1800, and with it the
    // earliest check to 2800.
    detector.noteSize(QStringLiteral("movie.mp4"), 900, ms(1800));
    EXPECT_EQ(detector.earliestCheck(), ms(2800));
    // Only 200 ms have passed since the noted change, so the check planned earlier for 2000 finds
    // the file unfinished.
    EXPECT_TRUE(detector.evaluate({file(QStringLiteral("movie.mp4"), 900)}, ms(2000)).finished.isEmpty());
    // 2750 - 1800 = 950 ms is accepted although the check is due at 2800, so a timer that fires
    // slightly early still finishes the file.
    EXPECT_EQ(detector.evaluate({file(QStringLiteral("movie.mp4"), 900)}, ms(2750)).finished.size(), 1);
}

TEST(DownloadDetectorTest, SkippedEntriesAndEntriesThatNeverFinish)
{
    DownloadDetector detector;
    const Entry folder{QStringLiteral("folder"), 4096, true, false};
    // Goes up with each listing, so growing.bin has a new size every time and its quiet time keeps
    // restarting.
    int size = 1;
    // Listings are 2000 ms apart, more than the quiet second, so a file that can finish does so at
    // step 1.
    for (int step = 0; step < 5; ++step) {
        // The first four entries are skipped outright: a temporary suffix in capitals, a hidden
        // name, a name ending in a carriage return, and a folder. empty.txt is tracked but does
        // not finish while its size is 0.
        const QList<Entry> listing{
            file(QStringLiteral("REPORT.TMP"), 10), file(QStringLiteral(".hidden"), 10),
            file(QStringLiteral("Icon\r"), 10),     folder,
            file(QStringLiteral("empty.txt"), 0),   file(QStringLiteral("growing.bin"), size++),
            file(QStringLiteral("b.png"), 3),       file(QStringLiteral("a.png"), 3)};
        const auto r = detector.evaluate(listing, ms(step * 2000));
        if (step == 1) // two files finishing together come in listing order
            EXPECT_EQ(names(r.finished), (QStringList{QStringLiteral("b.png"), QStringLiteral("a.png")}));
        else
            EXPECT_TRUE(r.finished.isEmpty()) << step;
        // Settling names come sorted, unlike finished files: b.png precedes a.png in the listing
        // but follows it here.
        if (step == 0) {
            EXPECT_EQ(r.settling, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"),
                                               QStringLiteral("empty.txt"), QStringLiteral("growing.bin")}));
        }
    }
    EXPECT_EQ(QSet<QString>(detector.candidates.keyBegin(), detector.candidates.keyEnd()),
              (QSet<QString>{QStringLiteral("empty.txt"), QStringLiteral("growing.bin")}));
    // An empty listing forgets handled names as well as candidates, so both sets stay bounded by
    // what the folder holds.
    const auto empty = detector.evaluate({}, ms(20'000));
    EXPECT_TRUE(detector.handled.isEmpty() && detector.candidates.isEmpty());
    EXPECT_TRUE(empty.finished.isEmpty() && empty.settling.isEmpty() && !empty.nextCheck);
}

TEST(DownloadBatchTest, KeepsTheNewestTwentyOncePerURL)
{
    DownloadBatch batch;
    QList<FinishedDownload> added;
    // f0 to f24 are added and the limit is 20, so the oldest five, f0 to f4, drop out and f5 comes
    // first.
    for (int i = 0; i < 25; ++i)
        added.push_back({QUrl::fromLocalFile(QStringLiteral("/d/f%1").arg(i)), 1});
    batch.add(added, true);
    ASSERT_EQ(batch.files.size(), 20);
    EXPECT_EQ(batch.files.first().url.fileName(), QStringLiteral("f5"));
    // A URL already in the batch does not take a second place: the old f10 goes and the new one,
    // with size 2, becomes the newest.
    batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/f10")), 2}}, true);
    EXPECT_EQ(batch.files.size(), 20);
    EXPECT_EQ(batch.files.last(), (FinishedDownload{QUrl::fromLocalFile(QStringLiteral("/d/f10")), 2}));
    // Passing false starts a new batch, so the twenty files held so far are dropped.
    batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/new")), 2}}, false);
    EXPECT_EQ(batch.urls(), QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/d/new"))});
}

TEST(DownloadBatchTest, TitlesAndSubtitles)
{
    // Sizes are formatted by locale; the C locale fixes the decimal point and units that the
    // expected strings rely on. The default applies to the whole process.
    QLocale::setDefault(QLocale::c());
    DownloadBatch batch;
    batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/report.pdf")), 2'000'000}}, false);
    // The name sits between a first-strong isolate (U+2068) and a pop directional isolate
    // (U+2069), which keeps its writing direction from affecting the words after it.
    EXPECT_EQ(batch.title(), QStringLiteral("\u2068report.pdf\u2069 downloaded"));
    EXPECT_TRUE(batch.subtitle().startsWith(QStringLiteral("2.0 MB \u00B7 ")))
        << batch.subtitle().toStdString();
    // The part up to and including the separator is 9 characters long, so a longer text proves
    // that something follows it without fixing the wording.
    EXPECT_GT(batch.subtitle().size(), 10);

    batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/data.unknownext")), 10}}, false);
    EXPECT_EQ(batch.subtitle(), QStringLiteral("10 bytes"));

    // The sizes add up to 3000 bytes, and the names are listed newest first, the reverse of the
    // order in which they were added.
    batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/a.txt")), 1000},
               {QUrl::fromLocalFile(QStringLiteral("/d/b.png")), 1000},
               {QUrl::fromLocalFile(QStringLiteral("/d/c.zip")), 1000}},
              false);
    EXPECT_EQ(batch.title(), QStringLiteral("3 files downloaded"));
    EXPECT_EQ(batch.subtitle(),
              QStringLiteral("3.0 kB \u00B7 \u2068c.zip\u2069, \u2068b.png\u2069, \u2068a.txt\u2069"));
}

// A name that tries to turn the words after it around ("invoice" RLO "fdp.exe" once showed as
// "invoice…exe.pdf", the override running on into " downloaded") is shown as it is stored: by the bidi
// algorithm itself, every character of the title after the name keeps the paragraph's left-to-right level,
// and the name's own letters are not reversed.
TEST(DownloadBatchTest, ADownloadNameCannotReverseTheTitleAfterIt)
{
    QLocale::setDefault(QLocale::c());
    // In turn: an unclosed right-to-left override, an unclosed embedding, an unclosed isolate with
    // Hebrew letters, a pop that would close the title's own isolate early before an override, and
    // a plain Hebrew name without controls.
    const struct {
        const char16_t* name;
    } cases[] = {{u"invoice\u202Efdp.exe"},
                 {u"invoice\u202Bfdp.exe"},
                 {u"a\u2067\u05D0\u05D1"},
                 {u"x\u2069\u202Eabc"},
                 {u"\u05E9\u05DC\u05D5\u05DD.pdf"}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        DownloadBatch batch;
        batch.add({{QUrl::fromLocalFile(QStringLiteral("/d/") + name), 10}}, false);
        const QString title = batch.title();
        // Searching from the end finds the title's own suffix even if a name contained the same
        // word.
        const qsizetype after = title.lastIndexOf(QStringLiteral(" downloaded"));
        ASSERT_GT(after, 0) << title.toStdString();

        UErrorCode status = U_ZERO_ERROR;
        // ICU calls return at once when the status already holds an error, so the single check
        // after ubidi_setPara() covers both calls.
        UBiDi* bidi = ubidi_openSized(int32_t(title.size()), 0, &status);
        ubidi_setPara(bidi, reinterpret_cast<const UChar*>(title.utf16()), int32_t(title.size()), UBIDI_LTR,
                      nullptr, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        // Even levels run left to right and odd ones right to left. UBIDI_LTR gives the paragraph
        // level 0, so any other value means that the name has leaked into the suffix.
        for (qsizetype i = after; i < title.size(); ++i)
            EXPECT_EQ(ubidi_getLevelAt(bidi, int32_t(i)), 0)
                << "character " << i << " of the title is turned";
        // Finding the two halves side by side also shows that the control character between them
        // is gone from the title.
        if (name.startsWith(QStringLiteral("invoice")))
            EXPECT_TRUE(title.contains(QStringLiteral("invoicefdp.exe"))) << "the name reads as it is stored";
        ubidi_close(bidi);
    }
}
