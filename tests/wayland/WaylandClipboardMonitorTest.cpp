// The Wayland clipboard monitor against a headless sway, with wl-copy and wl-paste as the native programs
// that copy and paste, and a peer of the test's own where they cannot do what is needed.
#include "platform/linux/WaylandClipboardMonitor.h"

#include "DataControlPeer.h"
#include "HeadlessSway.h"
#include "clipboard/ClipboardHistory.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

using namespace lumrik;

namespace {

class WaylandClipboardMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = test::HeadlessSway::missingTools(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        sway.emplace();
        ASSERT_TRUE(sway->isRunning()) << sway->log().toStdString();
        monitor = WaylandClipboardMonitor::connect();
        ASSERT_TRUE(monitor) << "sway offers data-control";
    }

    void TearDown() override
    {
        monitor.reset();
        sway.reset();
    }

    // Copies data with wl-copy, which stays as the clipboard's owner until another copy.
    void wlCopy(const QByteArray& data, const QString& type = {})
    {
        QStringList arguments;
        if (!type.isEmpty())
            arguments << QStringLiteral("--type") << type;
        QProcess copy;
        copy.setProcessEnvironment(sway->environment());
        copy.start(QStringLiteral("wl-copy"), arguments);
        ASSERT_TRUE(copy.waitForStarted());
        copy.write(data);
        copy.closeWriteChannel();
        // wl-copy leaves a copy of itself behind to serve the copy and returns.
        ASSERT_TRUE(copy.waitForFinished(10000));
        ASSERT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    }

    QByteArray wlPaste(const QString& type = {})
    {
        QStringList arguments{QStringLiteral("--no-newline")};
        if (!type.isEmpty())
            arguments << QStringLiteral("--type") << type;
        QProcess paste;
        paste.setProcessEnvironment(sway->environment());
        paste.start(QStringLiteral("wl-paste"), arguments);
        // The answer is read as it comes: a large one would fill the pipe before wl-paste ends.
        QByteArray out;
        test::waitUntil([&] {
            out += paste.readAllStandardOutput();
            return paste.state() == QProcess::NotRunning;
        });
        return out + paste.readAllStandardOutput();
    }

    // Waits for the next change after the ones seen so far.
    bool nextChange(test::DataControlPeer* peer = nullptr)
    {
        const quint64 seen = seenChanges;
        const bool arrived = test::waitUntil([&] {
            if (peer)
                peer->dispatch();
            return monitor->changeCount() > seen;
        });
        seenChanges = monitor->changeCount();
        return arrived;
    }

    // One read as the history makes it, with its exclusion rules.
    std::optional<ClipboardContent> read(ClipboardLimits limits = {}, test::DataControlPeer* peer = nullptr)
    {
        std::optional<ClipboardContent> content;
        const auto connection =
            QObject::connect(monitor.get(), &ClipboardMonitor::contentRead,
                             [&](quint64, const ClipboardContent& read) { content = read; });
        monitor->read(++requests, ClipboardReadRules{&ClipboardHistory::isExcluded,
                                                     [](const QString&) { return false; }, limits});
        test::waitUntil([&] {
            if (peer)
                peer->dispatch();
            return content.has_value();
        });
        QObject::disconnect(connection);
        return content;
    }

    bool write(QMimeData* data)
    {
        std::optional<bool> written;
        monitor->write(data, [&](bool ok) { written = ok; });
        test::waitUntil([&] { return written.has_value(); });
        return written.value_or(false);
    }

    std::optional<test::HeadlessSway> sway;
    std::unique_ptr<WaylandClipboardMonitor> monitor;
    quint64 seenChanges = 0;
    quint64 requests = 0;
};

} // namespace

TEST_F(WaylandClipboardMonitorTest, NativeCopiesAreReadWithTheirContentButNotWhatWasThereBefore)
{
    // What a native program copied before the monitor started is no change.
    monitor.reset();
    wlCopy("before");
    monitor = WaylandClipboardMonitor::connect();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->changeCount(), 0u);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes.txt"));
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    struct Case {
        const char* what;
        QByteArray data;
        QString type;
    };
    const Case cases[] = {
        {"text", "Grüße from a native window", {}},
        {"files", QUrl::fromLocalFile(file).toEncoded() + "\r\n", QStringLiteral("text/uri-list")},
        {"picture", png, QStringLiteral("image/png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wlCopy(c.data, c.type);
        ASSERT_TRUE(nextChange());
        EXPECT_FALSE(monitor->latestChangeIsOwn());
        const auto content = read();
        ASSERT_TRUE(content);
        EXPECT_FALSE(content->excluded);
        EXPECT_EQ(content->changeCount, monitor->changeCount());
        if (c.type.isEmpty()) {
            EXPECT_TRUE(content->targets.contains(QStringLiteral("text/plain;charset=utf-8")));
            EXPECT_EQ(content->text, QString::fromUtf8(c.data));
        } else if (c.type == QStringLiteral("text/uri-list")) {
            EXPECT_EQ(content->fileUrls, QList<QUrl>{QUrl::fromLocalFile(file)});
        } else {
            EXPECT_EQ(content->image, png);
            EXPECT_EQ(content->imageType, QStringLiteral("image/png"));
        }
    }
}

TEST_F(WaylandClipboardMonitorTest, SecretAndMarkedCopiesAreNotReadPastTheirTypes)
{
    test::DataControlPeer peer;
    ASSERT_TRUE(peer.isReady());
    struct Case {
        const char* what;
        std::pair<QByteArray, QByteArray> mark;
        bool excluded;
    };
    const Case cases[] = {
        {"a password manager's secret", {"x-kde-passwordManagerHint", "secret"}, true},
        {"a concealed copy", {"org.nspasteboard.ConcealedType", ""}, true},
        {"a password manager named as the source",
         {"org.nspasteboard.source", "org.keepassxc.keepassxc"},
         true},
        {"a hint that is no secret", {"x-kde-passwordManagerHint", "other"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        peer.copy({{"text/plain;charset=utf-8", "hunter2"}, c.mark});
        ASSERT_TRUE(nextChange(&peer));
        const auto content = read({}, &peer);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->excluded, c.excluded);
        EXPECT_EQ(content->text.has_value(), !c.excluded) << "an excluded copy's text is never asked for";
    }
}

// A clipboard keeper (Klipper, or a helper on a wlroots desktop) puts the latest copy back the moment the
// program that made it ends: that copy is told as the one before put back.
TEST_F(WaylandClipboardMonitorTest, ACopyPutBackAsItsProgramEndsNamesTheCopyBefore)
{
    std::optional<test::DataControlPeer> vault(std::in_place);
    ASSERT_TRUE(vault->isReady());
    vault->copy({{"text/plain;charset=utf-8", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}});
    ASSERT_TRUE(nextChange(&*vault));
    auto content = read({}, &*vault);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->excluded);
    EXPECT_EQ(content->putBackOf, 0u);
    const quint64 secret = content->changeCount;

    vault.reset();
    ASSERT_TRUE(nextChange()) << "the clipboard went empty";
    EXPECT_EQ(monitor->latestChange(), ClipboardChange::Emptied);
    test::DataControlPeer keeper;
    ASSERT_TRUE(keeper.isReady());
    keeper.copy({{"text/plain;charset=utf-8", "hunter2"}});
    ASSERT_TRUE(nextChange(&keeper));
    EXPECT_EQ(monitor->latestChange(), ClipboardChange::Copy);
    EXPECT_FALSE(monitor->latestChangeInX11Window()) << "no X11 window, no XWayland even";
    content = read({}, &keeper);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->putBackOf, secret);
    EXPECT_FALSE(ClipboardHistory::isExcluded(*content)) << "the hint went with the vault";
    EXPECT_TRUE(ClipboardHistory::isExcludedAfter(*content, secret));

    // A copy that replaces one still there is a new copy.
    wlCopy("a copy of its own");
    ASSERT_TRUE(nextChange(&keeper));
    content = read();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->putBackOf, 0u);
    EXPECT_EQ(content->text, QStringLiteral("a copy of its own"));
}

TEST_F(WaylandClipboardMonitorTest, OwnCopiesReachNativeProgramsAndAreKnownAsOwn)
{
    auto* text = new QMimeData;
    text->setText(QStringLiteral("Lumrik's copy ✓"));
    ASSERT_TRUE(write(text));
    ASSERT_TRUE(nextChange());
    EXPECT_TRUE(monitor->latestChangeIsOwn());
    EXPECT_EQ(monitor->latestChange(), ClipboardChange::Own);
    EXPECT_EQ(QString::fromUtf8(wlPaste()), QStringLiteral("Lumrik's copy ✓"));

    // A picture far larger than a pipe holds is written as the pasting program drains it.
    QByteArray picture(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7);
    auto* image = new QMimeData;
    image->setData(QStringLiteral("image/png"), picture);
    ASSERT_TRUE(write(image));
    ASSERT_TRUE(nextChange());
    EXPECT_TRUE(monitor->latestChangeIsOwn());
    EXPECT_EQ(wlPaste(QStringLiteral("image/png")), picture);

    // Another program's copy is not Lumrik's, and another monitor's copy is not this one's.
    wlCopy("theirs");
    ASSERT_TRUE(nextChange());
    EXPECT_FALSE(monitor->latestChangeIsOwn());
    auto other = WaylandClipboardMonitor::connect();
    ASSERT_TRUE(other);
    auto* copy = new QMimeData;
    copy->setText(QStringLiteral("from elsewhere"));
    std::optional<bool> written;
    other->write(copy, [&](bool ok) { written = ok; });
    ASSERT_TRUE(test::waitUntil([&] { return written.has_value(); }));
    ASSERT_TRUE(nextChange());
    EXPECT_FALSE(monitor->latestChangeIsOwn());
    EXPECT_EQ(read()->text, QStringLiteral("from elsewhere"));
}

TEST_F(WaylandClipboardMonitorTest, OversizedAndNeverEndingOffersAreBounded)
{
    ClipboardLimits small;
    small.textUnits = 1000;
    small.imageBytes = 4096;
    wlCopy(QByteArray(4000, 'x'));
    ASSERT_TRUE(nextChange());
    auto content = read(small);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->textTooLong);
    EXPECT_FALSE(content->text);

    wlCopy(QByteArray(5000, 'p'), QStringLiteral("image/png"));
    ASSERT_TRUE(nextChange());
    content = read(small);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->image.isEmpty());

    // A program that never answers: the read gives up at its deadline with nothing.
    test::DataControlPeer peer;
    ASSERT_TRUE(peer.isReady());
    peer.copy({{"text/plain;charset=utf-8", "never sent"}}, test::DataControlPeer::Answer::Never);
    ASSERT_TRUE(nextChange(&peer));
    content = read({}, &peer);
    ASSERT_TRUE(content) << "answered by the read's deadline";
    EXPECT_FALSE(content->text);

    // An offer naming more types than are kept is not looked at (nor is a marker among the last of them
    // missed).
    std::vector<std::pair<QByteArray, QByteArray>> many{{"text/plain;charset=utf-8", "many types"}};
    for (int i = 0; i < WaylandClipboardMonitor::kOfferedTypesKept; ++i)
        many.emplace_back("application/x-made-up-" + QByteArray::number(i), QByteArray());
    many.emplace_back("org.nspasteboard.ConcealedType", QByteArray());
    peer.copy(many);
    ASSERT_TRUE(nextChange(&peer));
    content = read({}, &peer);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->targets.isEmpty());
    EXPECT_FALSE(content->text);

    // The monitor goes on with the next copy.
    wlCopy("after the stall");
    ASSERT_TRUE(nextChange());
    EXPECT_EQ(read()->text, QStringLiteral("after the stall"));
}

TEST_F(WaylandClipboardMonitorTest, TheCompositorGoingAwayEndsTheConnectionCleanly)
{
    bool told = false;
    QObject::connect(monitor.get(), &WaylandClipboardMonitor::disconnected, [&] { told = true; });
    sway->stop();
    ASSERT_TRUE(test::waitUntil([&] { return told; }));
    EXPECT_FALSE(monitor->isConnected());

    const auto content = read();
    ASSERT_TRUE(content) << "a read is still answered";
    EXPECT_TRUE(content->targets.isEmpty());
    auto* text = new QMimeData;
    text->setText(QStringLiteral("nowhere to go"));
    EXPECT_FALSE(write(text));
    monitor.reset(); // its thread ends
}

TEST(WaylandClipboardMonitor, NoMonitorWithoutACompositorToFollow)
{
    // A socket that takes the connection and never answers: the start waits for it only so long.
    QTemporaryDir folder;
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(folder.filePath(QStringLiteral("silent-wayland"))));
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    for (const QByteArray& name :
         {QByteArray(), QByteArray("lumrik-no-such-display"), QFile::encodeName(silent.fullServerName())}) {
        SCOPED_TRACE(name.toStdString());
        qputenv("WAYLAND_DISPLAY", name);
        EXPECT_FALSE(WaylandClipboardMonitor::connect()) << "the X11 selection stays the clipboard";
    }
    qputenv("WAYLAND_DISPLAY", display);
}
