/*
 * These tests drive a clipboard history and its screen-sharing guard with fakes, so that time,
 * clipboard changes and image inspections move only when a test says so. A copy on the fake
 * monitor arms a delayed look; advancing the manual scheduler runs it, and the history then reads,
 * filters and merges the copy and reports it through onCapture. Images take one more step, since
 * they enter the list when their queued inspection is run. The static rules for size, order and
 * exclusion are tested without a fixture, and a handover test carries a list into a second
 * history. The guard is tested by direct polls and by following a fake screen-cast watch.
 */
#include "FakeClipboardMonitor.h"

#include "clipboard/ClipboardHandover.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/ScreenCastWatch.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace lumrik;
using lumrik::test::FakeClipboardMonitor;

namespace {

// The manual clocks start here, so ages and hold times are exact offsets from a fixed moment.
const QDateTime kStart = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// A larger minutesAgo means an older item, and the lists under test put newer ones first.
ClipboardItem dated(const char* text, int minutesAgo, bool pinned = false)
{
    ClipboardItem item = ClipboardItem::forText(QString::fromUtf8(text), kStart.addSecs(-60 * minutesAgo));
    item.isPinned = pinned;
    return item;
}

QStringList strings(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* text : list)
        result.append(QString::fromUtf8(text));
    return result;
}

// Meant for lists of texts and links: a link is shown by its url, any other kind by its text
// field.
QStringList texts(const QList<ClipboardItem>& items)
{
    QStringList result;
    for (const ClipboardItem& item : items)
        result.append(item.kind == ClipboardItem::Kind::Url ? item.url.toString() : item.text);
    return result;
}

// A password manager's copy, known by its hint alone.
ClipboardContent hintedSecret()
{
    // The source stays empty, so the program's name cannot be what keeps this copy out.
    ClipboardContent hinted;
    hinted.targets = {QStringLiteral("UTF8_STRING"), QStringLiteral("x-kde-passwordManagerHint")};
    hinted.passwordManagerHint = QStringLiteral("secret");
    hinted.text = QStringLiteral("hunter2");
    return hinted;
}

// A history over a fake clipboard, a manual clock and scheduler; image inspections wait for the test.
struct HistoryFixture : ::testing::Test {
    // The order of the members matters: the scheduler needs the clock, and the history at the end
    // takes references or pointers to the monitor, scheduler, clock and guard. Members are built
    // in order and destroyed in reverse, so those four outlive the history.
    FakeClipboardMonitor monitor;
    ManualClock clock{kStart};
    ManualScheduler scheduler{clock};
    // The history reads this through a callable, and setting it back to false is enough to make
    // the history look again.
    test::ObservedValue<bool> suspended;
    bool watcher = false;
    bool guardOn = true;
    ClipboardScreenShare guard{[this] { return watcher; }, [this] { return guardOn; }};
    // Inspections are run by index and not removed afterwards, so the size counts the inspections
    // started so far, finished or not.
    std::vector<std::function<void()>> pendingInspections;
    int refusals = 0;
    // The settings are given by position: the fakes, the guard, the test for suspension, the image
    // inspector and the callback for a refused write.
    ClipboardHistory history{{monitor, scheduler, clock, &guard, [this] { return suspended(); },
                              [this](QObject*, const QByteArray& bytes, const QString& type,
                                     std::function<void(ClipboardItem::ImageInspection)> done) {
                                  // Bytes, type and callback are captured by value, because the
                                  // references passed in may be gone by the time a test runs the
                                  // entry.
                                  pendingInspections.push_back([bytes, type, done] {
                                      done(ClipboardItem::inspectImage(bytes, type));
                                  });
                              },
                              [this] { ++refusals; }}};
    QList<ClipboardItem> captured;

    void SetUp() override
    {
        // Set before the history is switched on, so that no capture can go uncounted.
        history.onCapture = [this](const ClipboardItem& item) { captured.append(item); };
        history.setEnabled(true);
    }
    // Moves time by exactly the delay of one look, which runs the look if one is armed.
    void tick() { scheduler.advance(ClipboardHistory::kTickDelay); }
};

} // namespace

TEST(ClipboardHistoryRules, ClampedLimit)
{
    // Sizes are held between 10 and 30: 5, 0 and -4 become 10, 31 becomes 30, and values in
    // between stay as they are.
    const std::pair<int, int> cases[] = {{5, 10},  {10, 10}, {15, 15}, {20, 20},
                                         {30, 30}, {31, 30}, {0, 10},  {-4, 10}};
    for (const auto& [size, limit] : cases)
        EXPECT_EQ(ClipboardHistory::clampedLimit(size), limit) << size;
}

TEST(ClipboardHistoryRules, MergeOrderAndTrim)
{
    // The same text again: one entry, on top of its group, with the new date and id, keeping its pin.
    const QList<ClipboardItem> list{dated("b", 1, true), dated("a", 2), dated("c", 3)};
    ClipboardItem again = dated("c", 0);
    // "c" was the oldest. With its new date it moves above "a", but it stays below "b", which is
    // pinned.
    const QList<ClipboardItem> merged = ClipboardHistory::merged(again, list, 30);
    EXPECT_EQ(texts(merged), (strings({"b", "c", "a"})));
    EXPECT_EQ(merged[1].id, again.id);
    // The new "b" is not pinned itself; the pin comes from the entry it replaces. "a" then
    // precedes "c" by date, 2 minutes old against 3.
    const QList<ClipboardItem> repinned = ClipboardHistory::merged(dated("b", 0), list, 30);
    EXPECT_EQ(texts(repinned), (strings({"b", "a", "c"})));
    EXPECT_TRUE(repinned[0].isPinned);

    // Pinned first, each group newest first, stable for equal dates.
    const QList<ClipboardItem> order{dated("u1", 5), dated("p1", 9, true), dated("u2", 1), dated("u3", 5),
                                     dated("p2", 2, true)};
    // p2 is 2 minutes old and p1 9, so p2 leads the pins. u1 and u3 are both 5 minutes old and
    // keep the order they were given in.
    EXPECT_EQ(texts(ClipboardHistory::ordered(order)), (strings({"p2", "p1", "u2", "u1", "u3"})));

    // Size 10 with 10 pins: a new copy is dropped at once.
    QList<ClipboardItem> pins;
    // The pins are 1 to 10 minutes old in turn, so the list is already in its final order and can
    // be compared unchanged.
    for (int i = 0; i < 10; ++i)
        pins.append(dated(QStringLiteral("p%1").arg(i).toUtf8().constData(), i + 1, true));
    EXPECT_EQ(texts(ClipboardHistory::merged(dated("new", 0), pins, 10)), texts(pins));
    // Lowering the size keeps the pins and the newest unpinned, order unchanged.
    QList<ClipboardItem> mixed =
        ClipboardHistory::ordered({dated("p", 30, true), dated("n1", 1), dated("n2", 2), dated("n3", 3)});
    // "p" is the oldest at 30 minutes but keeps its place because of the pin. That leaves two of
    // the three places for unpinned entries, and "n3" goes.
    EXPECT_EQ(texts(ClipboardHistory::trimmed(mixed, 3)), (strings({"p", "n1", "n2"})));
}

TEST(ClipboardHistoryRules, Exclusion)
{
    // Source and hint are empty unless given, so each case shows one reason for its verdict.
    const auto offer = [](QStringList targets, QString source = {}, QString hint = {}) {
        ClipboardContent content;
        content.targets = std::move(targets);
        content.source = std::move(source);
        content.passwordManagerHint = std::move(hint);
        return content;
    };
    const QStringList text{QStringLiteral("UTF8_STRING")};
    // An offer without targets is excluded. One marker target is enough to exclude an offer that
    // also has plain text. Of the hint values, "secret" excludes and "accepted" does not. A source
    // can match by one of its words, as in "xterm KeePassXC", but the word "passwords" in a name
    // is not enough.
    const struct {
        ClipboardContent offer;
        bool excluded;
    } cases[] = {
        {offer({}), true},
        {offer(text), false},
        {offer(text + QStringList{QStringLiteral("org.nspasteboard.ConcealedType")}), true},
        {offer(text + QStringList{QStringLiteral("org.nspasteboard.TransientType")}), true},
        {offer(text + QStringList{QStringLiteral("org.nspasteboard.AutoGeneratedType")}), true},
        {offer(text + QStringList{QStringLiteral("com.agilebits.onepassword")}), true},
        {offer(text + QStringList{QStringLiteral("de.petermaurer.TransientPasteboardType")}), true},
        {offer(text + QStringList{QStringLiteral("Pasteboard generator type")}), true},
        {offer(text, {}, QStringLiteral("secret")), true},
        {offer(text, {}, QStringLiteral("accepted")), false},
        {offer(text, QStringLiteral("org.keepassxc.keepassxc")), true},
        {offer(text, QStringLiteral("xterm KeePassXC")), true},
        {offer(text, QStringLiteral("bitwarden Bitwarden")), true},
        {offer(text, QStringLiteral("xterm XTerm")), false},
        {offer(text, QStringLiteral("com.apple.passwords")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardHistory::isExcluded(c.offer), c.excluded)
            << c.offer.targets.join(u',').toStdString() << " " << c.offer.source.toStdString();
}

TEST_F(HistoryFixture, AChangeArmsOneLookThatTakesTheLatestCopy)
{
    EXPECT_FALSE(history.isTickPending());
    // The first copy arms the look and the next two add nothing to it. The content is read when
    // the look runs, so "one" and "two" are never seen.
    monitor.copyText(QStringLiteral("one"));
    monitor.copyText(QStringLiteral("two"));
    monitor.copyText(QStringLiteral("three"));
    EXPECT_TRUE(history.isTickPending());
    EXPECT_EQ(monitor.reads, 0);
    tick();
    EXPECT_EQ(monitor.reads, 1);
    EXPECT_EQ(texts(history.items()), (strings({"three"})));
    EXPECT_EQ(captured.size(), 1);
    // The look does not arm another one: the history waits for the next change and keeps no timer
    // running.
    EXPECT_FALSE(history.isTickPending());
    // Nothing changes: nothing runs.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(HistoryFixture, ExcludedCopiesLeaveNoTrace)
{
    monitor.copyText(QStringLiteral("hunter2"),
                     {QStringLiteral("UTF8_STRING"), QStringLiteral("x-kde-passwordManagerHint")});
    monitor.copy(hintedSecret());
    tick();
    // Here the targets are ordinary and no hint is given, so the source alone has to keep the copy
    // out.
    monitor.copyText(QStringLiteral("hunter2"), {QStringLiteral("UTF8_STRING")},
                     QStringLiteral("xterm KeePassXC"));
    tick();
    EXPECT_TRUE(history.items().isEmpty());
    // The callback must stay silent too, or a listener would learn of a copy that the list leaves
    // out.
    EXPECT_TRUE(captured.isEmpty());
    // The same text from elsewhere is kept.
    monitor.copyText(QStringLiteral("hunter2"), {QStringLiteral("UTF8_STRING")},
                     QStringLiteral("xterm XTerm"));
    tick();
    EXPECT_EQ(texts(history.items()), (strings({"hunter2"})));
}

// A desktop's clipboard keeper (GNOME Shell's) offers the latest copy again, from a window of its own, the
// moment the program that made it lets go of the clipboard or ends: a password manager's copy put back so
// stays out, however often, and even once its marks are gone; other copies put back are kept as before.
TEST_F(HistoryFixture, ACopyPutBackByTheDesktopStaysOutWhenItsProgramsWasKeptOut)
{
    // The copy put back has plain text, no hint and no source. Its one tie to the excluded copy is
    // putBackOf, the change count of the copy it repeats.
    const auto putBack = [&](const char* text, quint64 change) {
        ClipboardContent content;
        content.targets = {QStringLiteral("UTF8_STRING")};
        content.text = QString::fromUtf8(text);
        content.putBackOf = change;
        monitor.copy(content);
        tick();
    };
    // An offer without targets plays the moment when the program lets go of the clipboard. It is
    // excluded as well, so it adds no entry.
    const auto emptied = [&] {
        monitor.copy({});
        tick();
    };
    monitor.copy(hintedSecret());
    tick();
    const quint64 secret = monitor.changeCount();
    emptied();
    putBack("hunter2", secret);
    // The second put-back names the first one and not the original, so the exclusion has to be
    // handed on from change to change.
    const quint64 again = monitor.changeCount();
    emptied();
    putBack("hunter2", again);
    EXPECT_TRUE(history.items().isEmpty());

    // An ordinary copy put back is kept (once).
    monitor.copyText(QStringLiteral("an ordinary copy"));
    tick();
    const quint64 ordinary = monitor.changeCount();
    emptied();
    putBack("an ordinary copy", ordinary);
    EXPECT_EQ(texts(history.items()), (strings({"an ordinary copy"})));
    // The same text merges into one entry, but the callback runs for both the copy and its
    // put-back.
    EXPECT_EQ(captured.size(), 2);
}

TEST_F(HistoryFixture, ReadPicksFilesThenImageOrTextByTheRules)
{
    // A real PNG of 4 by 3 pixels, encoded in memory, so that the inspection has a size to find.
    const QByteArray png = [] {
        QImage image(QSize(4, 3), QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    // All three kinds are offered at once, and files win. The count of one inspection after the
    // next copy shows that none was started for this one.
    ClipboardContent all;
    all.targets = {QStringLiteral("text/uri-list"), QStringLiteral("UTF8_STRING"),
                   QStringLiteral("image/png")};
    all.fileUrls = {QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))};
    all.text = QStringLiteral("words");
    all.image = png;
    all.imageType = QStringLiteral("image/png");
    monitor.copy(all);
    tick();
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.items()[0].kind, ClipboardItem::Kind::Files);

    // An image beside a link is the copy; beside ordinary text the text is.
    ClipboardContent linked = all;
    linked.fileUrls.clear();
    linked.text = QStringLiteral("https://example.com/pic");
    monitor.copy(linked);
    tick();
    ASSERT_EQ(pendingInspections.size(), 1u);
    // The image enters the list when its inspection reports back; until then the files entry is
    // still on top.
    pendingInspections[0]();
    EXPECT_EQ(history.items()[0].kind, ClipboardItem::Kind::Image);
    EXPECT_EQ(history.items()[0].pixelSize, QSizeF(4, 3));
    ClipboardContent worded = linked;
    worded.text = QStringLiteral("a caption");
    monitor.copy(worded);
    tick();
    // Text needs no inspection, so it is on top right after the look.
    EXPECT_EQ(history.items()[0].kind, ClipboardItem::Kind::Text);
    // Too long or blank text gives way to the image.
    ClipboardContent tooLong = worded;
    // The monitor reports text that is too long by the flag, with no text at all, so the choice
    // rests on the flag and the image.
    tooLong.text.reset();
    tooLong.textTooLong = true;
    monitor.copy(tooLong);
    tick();
    // The first entry has been run but still stands in the list, so 2 means one new inspection.
    EXPECT_EQ(pendingInspections.size(), 2u);
}

// Restart Now runs the program again in the same process: the history it hands over comes back whole (ids,
// dates, pins and order, the image once inspected again) without counting as new copies, and what could
// never have been copied (a blank text, a link that is none, a file elsewhere, bytes of no list) stays out.
TEST_F(HistoryFixture, ARestartInPlaceKeepsTheHistory)
{
    // One item of each kind is copied: text, link, image, files. The clock moves a minute between
    // them, so that no two dates are equal and the order is certain.
    monitor.copyText(QStringLiteral("first"));
    tick();
    clock.advance(60);
    monitor.copyText(QStringLiteral("https://example.com/page"));
    tick();
    clock.advance(60);
    ClipboardContent picture;
    picture.targets = {QStringLiteral("image/png")};
    QImage image(QSize(5, 2), QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer(&picture.image);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    picture.imageType = QStringLiteral("image/png");
    monitor.copy(picture);
    tick();
    ASSERT_EQ(pendingInspections.size(), 1u);
    pendingInspections[0]();
    clock.advance(60);
    monitor.copy([] {
        ClipboardContent files;
        files.targets = {QStringLiteral("text/uri-list")};
        files.fileUrls = {QUrl::fromLocalFile(QStringLiteral("/home/me/a.txt"))};
        return files;
    }());
    tick();
    // The last entry is "first", the oldest. Pinned, it moves to the top, and the list becomes
    // text, files, image, link.
    history.togglePin(history.items().back().id);
    const QList<ClipboardItem> before = history.items();
    ASSERT_EQ(before.size(), 4);

    // The second history has a monitor of its own with nothing copied on it, so what appears in
    // its list can come only from the handover. Scheduler and clock are shared with the first.
    FakeClipboardMonitor restartedMonitor;
    std::vector<std::function<void()>> inspections;
    ClipboardHistory restarted{
        {restartedMonitor,
         scheduler,
         clock,
         nullptr,
         [] { return false; },
         [&inspections](QObject*, const QByteArray& bytes, const QString& type,
                        std::function<void(ClipboardItem::ImageInspection)> done) {
             inspections.push_back([bytes, type, done] { done(ClipboardItem::inspectImage(bytes, type)); });
         },
         {}}};
    int capturedAfter = 0;
    restarted.onCapture = [&capturedAfter](const ClipboardItem&) { ++capturedAfter; };
    restarted.setEnabled(true);
    // The list goes through the encoded bytes and back, so the comparison below covers both
    // directions as well as restore.
    restarted.restore(ClipboardHandover::decode(ClipboardHandover::encode(before)));
    // One of the four items is an image, hence one inspection. It has to run before the lists are
    // compared.
    ASSERT_EQ(inspections.size(), 1u);
    inspections[0]();
    const QList<ClipboardItem> after = restarted.items();
    ASSERT_EQ(after.size(), before.size());
    // The order is checked too, since each item is compared with the one at the same index.
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before[i].id) << i;
        EXPECT_EQ(after[i].kind, before[i].kind) << i;
        EXPECT_EQ(after[i].date, before[i].date) << i;
        EXPECT_EQ(after[i].isPinned, before[i].isPinned) << i;
        EXPECT_EQ(after[i].text, before[i].text) << i;
        EXPECT_EQ(after[i].url, before[i].url) << i;
        EXPECT_EQ(after[i].files, before[i].files) << i;
        EXPECT_EQ(after[i].imageData, before[i].imageData) << i;
    }
    // The image stands at index 2, after the pinned text and the files.
    EXPECT_EQ(after[2].pixelSize, QSizeF(5, 2));
    EXPECT_EQ(capturedAfter, 0) << "taken back, not copied";
    // The same text copied again merges with its entry, as it did before the restart.
    restartedMonitor.copyText(QStringLiteral("first"));
    scheduler.advance(ClipboardHistory::kTickDelay);
    // Were the restored text not recognised as the same, the list would now have five entries.
    EXPECT_EQ(restarted.items().size(), 4);

    ClipboardItem blank = ClipboardItem::forText(QStringLiteral("  \n"), kStart);
    // Built as a valid text and then turned into a link with a file address, to get an item that
    // copying would not produce.
    ClipboardItem notALink = ClipboardItem::forText(QStringLiteral("x"), kStart);
    notALink.kind = ClipboardItem::Kind::Url;
    notALink.url = QUrl(QStringLiteral("file:///etc/passwd"));
    ClipboardItem elsewhere =
        ClipboardItem::forFiles({QUrl(QStringLiteral("https://example.com/f"))}, kStart);
    EXPECT_TRUE(ClipboardHandover::decode(ClipboardHandover::encode({blank, notALink, elsewhere})).isEmpty());
    // Bytes that cannot be decoded give an empty list and no failure.
    EXPECT_TRUE(ClipboardHandover::decode(QByteArray("\x9f\xff garbage")).isEmpty());
    // A history switched off takes nothing back.
    restarted.setEnabled(false);
    restarted.restore(ClipboardHandover::decode(ClipboardHandover::encode(before)));
    // Switching off has already emptied the list, so an empty result means that restore added
    // nothing.
    EXPECT_TRUE(restarted.items().isEmpty());
}

TEST_F(HistoryFixture, ClearingDuringAnImageInspectionDropsTheImage)
{
    ClipboardContent image;
    image.targets = {QStringLiteral("image/png")};
    image.image = QByteArray("not really a picture");
    image.imageType = QStringLiteral("image/png");
    monitor.copy(image);
    tick();
    ASSERT_EQ(pendingInspections.size(), 1u);
    // The copy has been read, but its inspection is still open, so the clear finds no entry for it
    // in the list yet.
    history.clear();
    // The late result must neither put the image back into the cleared list nor report it as a
    // capture.
    pendingInspections[0]();
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_TRUE(captured.isEmpty());
}

TEST_F(HistoryFixture, CopyBackWritesWithoutRecordingAndConfirmsFor1200ms)
{
    monitor.copyText(QStringLiteral("first"));
    tick();
    clock.advance(60);
    monitor.copyText(QStringLiteral("https://example.com/"));
    tick();
    ASSERT_EQ(texts(history.items()), (strings({"https://example.com/", "first"})));
    // A copy and not a reference, because copying back moves the entries of the list.
    const ClipboardItem first = history.items()[1];
    clock.advance(60);
    history.copy(first);
    ASSERT_TRUE(monitor.written);
    EXPECT_EQ(monitor.written->text(), QStringLiteral("first"));
    EXPECT_EQ(texts(history.items()), (strings({"first", "https://example.com/"})));
    // An entry copied back keeps its id, whereas the same text copied anew by another program gets
    // a new one.
    EXPECT_EQ(history.items()[0].id, first.id);
    EXPECT_EQ(history.confirmedItemID(), first.id);
    tick(); // the own write is seen and passed over
    // The two reads belong to the two copies above. The look recognises the history's own write
    // without reading it, and so nothing is recorded or reported again.
    EXPECT_EQ(monitor.reads, 2);
    EXPECT_EQ(history.items().size(), 2);
    EXPECT_EQ(captured.size(), 2);

    // A second copy-back moves the flag; it lasts 1.2 s from then.
    const ClipboardItem link = history.items()[1];
    history.copy(link);
    // A link is written both as a url and as plain text, so programs that take just one of them
    // can paste it.
    EXPECT_TRUE(monitor.written->hasUrls());
    EXPECT_EQ(monitor.written->urls(), QList<QUrl>{link.url});
    EXPECT_EQ(monitor.written->text(), QStringLiteral("https://example.com/"));
    // 1.1 seconds after the second copy-back the flag is still set; at 1.3 seconds it is gone.
    scheduler.advance(1.1);
    EXPECT_EQ(history.confirmedItemID(), link.id);
    scheduler.advance(0.2);
    EXPECT_FALSE(history.confirmedItemID());
}

TEST_F(HistoryFixture, AWriteTheDesktopRefusesIsNeverConfirmed)
{
    monitor.copyText(QStringLiteral("first"));
    tick();
    clock.advance(60);
    monitor.copyText(QStringLiteral("second"));
    tick();
    const ClipboardItem first = history.items()[1];
    // From here on the fake counts each write but reports it as failed.
    monitor.writesSucceed = false;
    history.copy(first);
    EXPECT_EQ(monitor.writes, 1);
    EXPECT_EQ(refusals, 1) << "the refusal is told";
    EXPECT_FALSE(history.confirmedItemID()) << "no \"Copied\" for a copy that did not happen";
    EXPECT_EQ(texts(history.items()), (strings({"second", "first"}))) << "the row stays where it was";
    // copyText depends on the write as well: the refusal leaves no entry, no confirmation and no
    // capture, and is reported a second time.
    history.copyText(QStringLiteral("result"));
    EXPECT_FALSE(history.confirmedItemID());
    EXPECT_EQ(history.items().size(), 2) << "a text that never reached the clipboard is not recorded";
    EXPECT_EQ(captured.size(), 2);
    EXPECT_EQ(refusals, 2);
}

TEST_F(HistoryFixture, FilesGoBackAsUriListAndGnomeCopiedFiles)
{
    // The item was never in the list: copy writes what it is given.
    history.copy(ClipboardItem::forFiles({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"))}, kStart));
    // The blank in the name is percent-encoded, and the line ends with a carriage return and line
    // feed.
    EXPECT_EQ(monitor.written->data(QStringLiteral("text/uri-list")),
              QByteArray("file:///tmp/a%20b.txt\r\n"));
    // This form starts with the word "copy" on a line of its own, separates by a plain line feed
    // and has none at the end.
    EXPECT_EQ(monitor.written->data(QStringLiteral("x-special/gnome-copied-files")),
              QByteArray("copy\nfile:///tmp/a%20b.txt"));
}

TEST_F(HistoryFixture, CopyTextRecordsAndConfirms)
{
    // The text is recorded straight away, before any look. The look that follows passes over the
    // write, so the monitor is never read.
    history.copyText(QStringLiteral("result"));
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.confirmedItemID(), history.items()[0].id);
    EXPECT_EQ(captured.size(), 1);
    tick();
    EXPECT_EQ(monitor.reads, 0);
}

TEST_F(HistoryFixture, SwitchingOffEmptiesEverythingAndOnIgnoresWhatIsThere)
{
    monitor.copyText(QStringLiteral("kept"));
    tick();
    // Pinned, to show that switching off removes pinned entries too, unlike clearUnpinned.
    history.togglePin(history.items()[0].id);
    ASSERT_TRUE(history.items()[0].isPinned);
    // This copy leaves a look armed, which switching off has to cancel.
    monitor.copyText(QStringLiteral("pending"));
    history.setEnabled(false);
    EXPECT_TRUE(history.items().isEmpty());
    EXPECT_FALSE(history.isTickPending());
    history.setEnabled(true);
    tick();
    EXPECT_TRUE(history.items().isEmpty());
    // The text is still on the clipboard when the history comes back on, but it counts as already
    // there. The one read is that of "kept".
    EXPECT_EQ(monitor.reads, 1);
}

TEST_F(HistoryFixture, PausedWhileSuspendedAndOneLookAfter)
{
    suspended.set(true);
    monitor.copyText(QStringLiteral("a"));
    monitor.copyText(QStringLiteral("b"));
    // While suspended, changes do not even arm a look.
    EXPECT_FALSE(history.isTickPending());
    suspended.set(false);
    // No tick is needed: the end of the suspension looks at once and finds the latest copy, "b".
    EXPECT_EQ(texts(history.items()), (strings({"b"})));
    EXPECT_EQ(monitor.reads, 1);
}

TEST_F(HistoryFixture, PinsClearUnpinnedAndLimit)
{
    // A second between the copies gives the order c, b, a, which puts "a" at index 2.
    for (const char* text : {"a", "b", "c"}) {
        monitor.copyText(QString::fromLatin1(text));
        tick();
        clock.advance(1);
    }
    history.togglePin(history.items()[2].id); // "a"
    EXPECT_EQ(texts(history.items()), (strings({"a", "c", "b"})));
    // Written by the history itself, "d" starts a confirmation. Clearing then removes its entry,
    // but the confirmation goes on.
    history.copyText(QStringLiteral("d"));
    history.clearUnpinned();
    EXPECT_EQ(texts(history.items()), (strings({"a"})));
    // A running confirmation stays in place.
    EXPECT_TRUE(history.confirmedItemID());
    history.setLimit(5);
    EXPECT_EQ(history.limit(), 10);
}

TEST(ScreenCaptureHold, HoldsTwoSecondsAfterTheWatcherGoes)
{
    ScreenCaptureHold hold;
    const auto at = [](double s) { return kStart.addMSecs(static_cast<qint64>(s * 1000)); };
    // The hold runs from the first update that finds the watcher gone. It returns at 3.5 and is
    // gone again at 4, so 5.9 is still captured and 6.0, exactly two seconds later, is not.
    const struct {
        double time;
        bool watcher;
        bool captured;
    } steps[] = {{0, false, false}, {1, true, true},    {2, false, true},    {3.5, true, true},
                 {4, false, true},  {5.9, false, true}, {6.0, false, false}, {7, false, false}};
    for (const auto& s : steps)
        EXPECT_EQ(hold.update(s.watcher, at(s.time)), s.captured) << s.time;
}

TEST(ClipboardScreenShare, HidesOncePerHidingAndFollowsItsSwitch)
{
    bool watcher = true;
    bool on = true;
    ClipboardScreenShare guard([&] { return watcher; }, [&] { return on; });
    int hides = 0;
    guard.onHide = [&] { ++hides; };
    guard.poll(kStart);
    // Still captured, so the second poll belongs to the same hiding and must not call onHide
    // again.
    guard.poll(kStart.addSecs(1));
    EXPECT_TRUE(guard.hidesClipboard());
    EXPECT_EQ(hides, 1);
    watcher = false;
    guard.poll(kStart.addSecs(2));
    // The watcher was away for one second, less than the hold, so the clipboard never showed in
    // between and this is no new hiding.
    watcher = true;
    guard.poll(kStart.addSecs(3));
    EXPECT_EQ(hides, 1);
    on = false;
    // The switch takes effect at once, before the next poll.
    EXPECT_FALSE(guard.hidesClipboard());
    // Polling with the switch off also ends the captured state, although the watcher is still
    // there. Switching on again therefore begins a new hiding, with a second onHide.
    guard.poll(kStart.addSecs(4));
    EXPECT_FALSE(guard.isCaptured());
    on = true;
    guard.poll(kStart.addSecs(5));
    EXPECT_EQ(hides, 2);

    // Without a function to ask about the watcher the guard cannot tell, and it then does not
    // hide.
    ClipboardScreenShare blind(std::nullopt, [] { return true; });
    blind.poll(kStart);
    EXPECT_FALSE(blind.hidesClipboard());
}

// The guard's changes, and a desktop that cannot tell whether the screen is shared, are logged above the
// debug level: a run without --verbose says why the clipboard hid or never hides.
TEST(ClipboardScreenShare, LogsItsChangesAtTheDefaultLevel)
{
    // Has to exist before the guards, since it can look up only what is logged during its
    // lifetime.
    test::CapturedLog log("com.quorvanta.app.App");
    bool watcher = true;
    ClipboardScreenShare guard([&] { return watcher; }, [] { return true; });
    guard.poll(kStart);
    watcher = false;
    // This poll finds the watcher gone and starts the hold; the next one ends it. One poll would
    // not be enough, however late it came.
    guard.poll(kStart.addSecs(10));
    guard.poll(kStart.addSecs(20)); // the watcher stayed away past the hold
    // Never polled here, so the line about the missing flag has to come from setting the guard up.
    ClipboardScreenShare blind(std::nullopt, [] { return true; });
    for (const char* line : {"Screen capture started: clipboard hidden",
                             "Screen capture stopped: clipboard shown", "Screen capture flag unavailable"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(log.levelOf(QString::fromLatin1(line)), QtInfoMsg);
    }
}

// A screen-cast watch in memory.
class FakeScreenCastWatch final : public ScreenCastWatch {
public:
    void setActive(bool active) override
    {
        // Stopping the watch also ends a running cast. The flag is set first, so a receiver of
        // changed already finds the watch inactive.
        m_active = active;
        if (!active)
            setCasting(false);
    }
    bool isActive() const override { return m_active; }
    bool isCasting() const override { return m_casting; }
    void setCasting(bool casting)
    {
        // Signals real changes only: setting the same value twice emits nothing.
        if (casting == m_casting)
            return;
        m_casting = casting;
        Q_EMIT changed();
    }

private:
    bool m_active = false;
    bool m_casting = false;
};

TEST(ClipboardScreenShare, FollowsAWatchOnlyWhileNeededAndLiftsWhenItsHoldEnds)
{
    ManualClock clock{kStart};
    ManualScheduler scheduler{clock};
    FakeScreenCastWatch watch;
    ObservationRegistrar registrar;
    Observed<bool> needed{registrar, false};
    ClipboardScreenShare guard([&] { return watch.isCasting(); }, [] { return true; });
    int hides = 0;
    guard.onHide = [&] { ++hides; };
    // From here on the guard follows the watch by itself, and the test does not call poll. The
    // last argument decides whether the watch runs at all.
    guard.follow(watch, scheduler, clock, [&] { return needed.get(); });
    EXPECT_FALSE(watch.isActive());
    needed.set(true);
    ASSERT_TRUE(watch.isActive());

    // A cast that starts hides at once, without a look at the clipboard.
    watch.setCasting(true);
    EXPECT_TRUE(guard.hidesClipboard());
    EXPECT_EQ(hides, 1);
    // While the cast runs there is no end to wait for, so no timer is armed.
    EXPECT_FALSE(guard.isHoldEndPending());

    // Gone for less than the hold and back: still hidden, no second hide, nothing armed.
    watch.setCasting(false);
    EXPECT_TRUE(guard.isHoldEndPending());
    scheduler.advance(1.5);
    watch.setCasting(true);
    EXPECT_FALSE(guard.isHoldEndPending());
    // Goes well past the point where the first hold would have ended. A timer left armed would
    // have shown the clipboard by now.
    scheduler.advance(3);
    EXPECT_TRUE(guard.hidesClipboard());
    EXPECT_EQ(hides, 1);

    // Gone for good: shown again when the hold ends, with no other poll.
    watch.setCasting(false);
    // Just short of the two seconds; the next step reaches them exactly and lifts the hiding.
    scheduler.advance(1.99);
    EXPECT_TRUE(guard.hidesClipboard());
    scheduler.advance(0.01);
    EXPECT_FALSE(guard.hidesClipboard());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // When the need ends, the watch is switched off again.
    needed.set(false);
    EXPECT_FALSE(watch.isActive());
}

TEST_F(HistoryFixture, CopiesWhileHiddenAreKept)
{
    // The test does not poll the guard itself; it copies and lets the history's look run.
    watcher = true;
    monitor.copyText(QStringLiteral("shared"));
    tick();
    EXPECT_TRUE(guard.hidesClipboard());
    // Hiding does not stop the recording: the copy is in the list while the guard hides the
    // clipboard.
    EXPECT_EQ(texts(history.items()), (strings({"shared"})));
}
