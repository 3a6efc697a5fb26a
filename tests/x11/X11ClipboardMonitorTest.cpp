// The clipboard monitor against a real X server, with xclip and xsel as the programs that copy.
#include "platform/linux/X11ClipboardMonitor.h"
#include "clipboard/ClipboardHistory.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/linux/XcbConnection.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <poll.h>
#include <xcb/xcb.h>

using namespace lumrik;

namespace {

bool haveTools()
{
    return QProcess::execute(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QStringLiteral("command -v xclip && command -v xsel")}) ==
           0;
}

// Copies data in another program; xclip stays as the clipboard's owner until another copy.
void copyWith(const QString& program, const QStringList& arguments, const QByteArray& data)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted());
    process.write(data);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(10000));
}

void xclipCopy(const QByteArray& data, const QString& target = {})
{
    QStringList arguments{QStringLiteral("-selection"), QStringLiteral("clipboard")};
    if (!target.isEmpty())
        arguments << QStringLiteral("-t") << target;
    copyWith(QStringLiteral("xclip"), arguments, data);
}

// xclip in the foreground: it owns the clipboard with data until it ends.
void xclipServe(QProcess& owner, const QByteArray& data)
{
    owner.start(QStringLiteral("xclip"),
                {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(owner.waitForStarted());
    owner.write(data);
    owner.closeWriteChannel();
}

// One read of what the clipboard holds now, once the monitor has seen `changes` changes.
std::optional<ClipboardContent> readAfter(X11ClipboardMonitor& monitor, quint64 changes)
{
    if (!test::waitUntil([&] { return monitor.changeCount() >= changes; }))
        return std::nullopt;
    std::optional<ClipboardContent> content;
    const auto connection = QObject::connect(&monitor, &ClipboardMonitor::contentRead,
                                             [&](quint64, const ClipboardContent& read) { content = read; });
    monitor.read(changes, ClipboardReadRules{[](const ClipboardContent&) { return false; },
                                             [](const QString&) { return false; },
                                             {}});
    test::waitUntil([&] { return content.has_value(); });
    QObject::disconnect(connection);
    return content;
}

} // namespace

TEST(X11ClipboardMonitorOnX, ReadsTextImagesAndFilesCopiedInOtherPrograms)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    quint64 changes = monitor.changeCount();

    xclipCopy("plain words");
    auto content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content && content->text);
    EXPECT_EQ(*content->text, QStringLiteral("plain words"));

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    xclipCopy(png, QStringLiteral("image/png"));
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->image, png);
    EXPECT_EQ(content->imageType, QStringLiteral("image/png"));

    xclipCopy("file:///tmp/a%20report.pdf\r\nfile:///tmp/b.txt\r\n", QStringLiteral("text/uri-list"));
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->fileUrls, (QList<QUrl>{QUrl(QStringLiteral("file:///tmp/a report.pdf")),
                                              QUrl(QStringLiteral("file:///tmp/b.txt"))}));
}

TEST(X11ClipboardMonitorOnX, CopiesWithinOneTickGiveOneItemTheLast)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ClipboardHistory history({monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}});
    history.setEnabled(true);
    // Each copy is seen before the next starts: xsel takes the clipboard in a child it forks, and a child
    // that comes late with an older time stamp would be refused by the server. The tick runs on the manual
    // scheduler, so all three still fall within one.
    quint64 changes = monitor.changeCount();
    for (const char* text : {"one", "two", "three"}) {
        copyWith(QStringLiteral("xsel"), {QStringLiteral("--clipboard"), QStringLiteral("--input")}, text);
        ++changes;
        ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() >= changes; })) << text;
    }
    scheduler.advance(ClipboardHistory::kTickDelay);
    ASSERT_TRUE(test::waitUntil([&] { return !history.items().isEmpty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(history.items().size(), 1);
    EXPECT_EQ(history.items().first().text, QStringLiteral("three"));
}

TEST(X11ClipboardMonitorOnX, AStalledOwnerLeavesTheEventLoopRunningAndGivesNothing)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    const quint64 before = monitor.changeCount();
    // xclip in the foreground owns the clipboard; stopped, it never answers a request.
    QProcess owner;
    xclipServe(owner, "never delivered");
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() > before; }));
    ::kill(static_cast<pid_t>(owner.processId()), SIGSTOP);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    std::optional<ClipboardContent> content;
    QObject::connect(&monitor, &ClipboardMonitor::contentRead,
                     [&](quint64, const ClipboardContent& read) { content = read; });
    QElapsedTimer call;
    call.start();
    monitor.read(1, ClipboardReadRules{[](const ClipboardContent&) { return false; },
                                       [](const QString&) { return false; },
                                       {}});
    EXPECT_LT(call.elapsed(), 200);
    EXPECT_TRUE(test::waitUntil([&] { return content.has_value(); }));
    // The read waited for its deadline on its own thread while the loop went on ticking.
    EXPECT_GT(ticks, static_cast<int>(X11ClipboardMonitor::kReadDeadline * 1000 / 20 / 4));
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->text);

    ::kill(static_cast<pid_t>(owner.processId()), SIGKILL);
    owner.waitForFinished(5000);
}

namespace {
// The window a window manager would name active: one of the test's with a class, or none.
class ActiveWindow {
public:
    ActiveWindow()
    {
        c = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr);
        atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    ~ActiveWindow()
    {
        xcb_delete_property(c, root, atom);
        if (window)
            xcb_destroy_window(c, window);
        xcb_disconnect(c);
    }
    void set(const QByteArray& windowClass)
    {
        if (!window) {
            window = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(windowClass.size() + 1), windowClass.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_aux_sync();
    }
    void clear()
    {
        xcb_delete_property(c, root, atom);
        xcb_aux_sync();
    }

private:
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0, window = 0;
    xcb_atom_t atom = 0;
};
} // namespace

// GNOME Shell keeps the latest copy: the moment its program lets go of the clipboard or ends, the shell
// offers it again from a window of its own, while another window (or none) is active. That copy is told
// as the one before put back, with the source of the program that made it: a password manager's copy
// stays its own.
TEST(X11ClipboardMonitorOnX, ACopyPutBackAsItsOwnerEndsKeepsTheSourceOfTheProgramThatMadeIt)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    ActiveWindow active;
    active.set(QByteArray("keepassxc\0KeePassXC", 19));
    quint64 changes = monitor.changeCount();
    QProcess vault;
    xclipServe(vault, "hunter2");
    auto content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->source, QStringLiteral("keepassxc KeePassXC"));
    EXPECT_EQ(content->putBackOf, 0u);
    const quint64 secret = changes;

    // The vault ends: the clipboard goes empty, and the keeper takes it at once.
    active.clear();
    vault.kill();
    vault.waitForFinished(5000);
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() > changes; }));
    changes = monitor.changeCount();
    xclipCopy("hunter2");
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->putBackOf, secret);
    EXPECT_EQ(content->source, QStringLiteral("keepassxc KeePassXC"));

    // A copy that replaces one still there is a new copy.
    xclipCopy("a copy of its own");
    content = readAfter(monitor, ++changes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->putBackOf, 0u);
    EXPECT_TRUE(content->source.isEmpty());
}

namespace {

// A clipboard owner of the test's own that answers every text target with a list of atoms (type ATOM,
// format 32), as a hostile program could.
class AtomAnsweringOwner {
public:
    AtomAnsweringOwner()
    {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard = intern("CLIPBOARD");
        targets = intern("TARGETS");
        utf8 = intern("UTF8_STRING");
        xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
        xcb_flush(c);
        thread = std::thread([this] { serve(); });
    }
    ~AtomAnsweringOwner()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
        if (c)
            xcb_disconnect(c);
    }
    bool ok() const { return thread.joinable(); }

private:
    xcb_atom_t intern(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    void serve()
    {
        while (!stop) {
            xcb_generic_event_t* event = xcb_poll_for_event(c);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
                ::poll(&fd, 1, 50);
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                const xcb_atom_t list[] = {targets, utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                                    XCB_ATOM_ATOM, 32, 2, list);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request->time;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.property = request->property;
                xcb_send_event(c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
                xcb_flush(c);
            }
            std::free(event);
        }
    }

    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0, targets = 0, utf8 = 0;
    std::atomic_bool stop{false};
    std::thread thread;
};

} // namespace

// An answer of atoms to a text target is no text, whatever bytes it holds.
TEST(X11ClipboardMonitorOnX, AnAnswerOfAtomsToATextTargetIsNoText)
{
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    const quint64 before = monitor.changeCount();
    AtomAnsweringOwner owner;
    ASSERT_TRUE(owner.ok());
    const auto content = readAfter(monitor, before + 1);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->targets, (QStringList{QStringLiteral("TARGETS"), QStringLiteral("UTF8_STRING")}));
    EXPECT_FALSE(content->text.has_value());
}

namespace {
QByteArray xclipOut(const QString& target)
{
    QProcess process;
    process.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                            QStringLiteral("clipboard"), QStringLiteral("-t"), target});
    if (!process.waitForFinished(10000))
        return "(no answer)";
    return process.readAllStandardOutput();
}
} // namespace

TEST(X11ClipboardMonitorOnX, OwnCopiesAreServedToOtherProgramsOnlyOnceTheClipboardIsTaken)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    xclipCopy("from another program");
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() >= 1; }));

    auto* data = new QMimeData;
    data->setText(QStringLiteral("Grüße #ff8800"));
    data->setData(QStringLiteral("application/x-lumrik-marker"), "marked");
    std::optional<bool> written;
    monitor.write(data, [&](bool ok) { written = ok; });
    ASSERT_TRUE(test::waitUntil([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("Grüße #ff8800"));
    EXPECT_EQ(xclipOut(QStringLiteral("STRING")), QStringLiteral("Grüße #ff8800").toLatin1());
    EXPECT_EQ(xclipOut(QStringLiteral("application/x-lumrik-marker")), QByteArray("marked"));
    const QByteArray targets = xclipOut(QStringLiteral("TARGETS"));
    for (const char* target :
         {"TARGETS", "TIMESTAMP", "UTF8_STRING", "text/plain", "application/x-lumrik-marker"})
        EXPECT_TRUE(targets.contains(target)) << target << " missing from " << targets.constData();
    EXPECT_TRUE(xclipOut(QStringLiteral("image/png")).isEmpty()) << "a target not offered is refused";
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() >= 2; }));
    EXPECT_TRUE(monitor.latestChangeIsOwn());

    // Another program's copy replaces it; a later write takes the clipboard back.
    xclipCopy("later elsewhere");
    ASSERT_TRUE(test::waitUntil([&] { return monitor.changeCount() >= 3; }));
    EXPECT_FALSE(monitor.latestChangeIsOwn());
    auto* again = new QMimeData;
    again->setText(QStringLiteral("again"));
    written.reset();
    monitor.write(again, [&](bool ok) { written = ok; });
    ASSERT_TRUE(test::waitUntil([&] { return written.has_value(); }));
    EXPECT_TRUE(*written);
    EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("again"));
}

// On a Wayland session the compositor takes the X11 selection with a window of its own (it is XWayland's
// window manager) to hand X11 programs a native copy: a change the window manager's client makes is the
// desktop's, told apart from a program's copy, the clipboard emptied and Lumrik's own.
TEST(X11ClipboardMonitorOnX, TheWindowManagersOwnWindowsTakingTheClipboardAreTheDesktops)
{
    if (!haveTools())
        GTEST_SKIP() << "xclip and xsel are needed";
    X11ClipboardMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    quint64 changes = monitor.changeCount();
    const auto nextChange = [&] {
        const bool arrived = test::waitUntil([&] { return monitor.changeCount() > changes; });
        changes = monitor.changeCount();
        return arrived ? monitor.latestChange() : std::optional<ClipboardChange>();
    };

    // The window manager, a client of its own: its check window, and the window it takes the clipboard with.
    xcb_connection_t* desktop = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(desktop));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(desktop)).data->root;
    const auto window = [&] {
        const xcb_window_t made = xcb_generate_id(desktop);
        xcb_create_window(desktop, XCB_COPY_FROM_PARENT, made, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return made;
    };
    const xcb_window_t check = window();
    const xcb_window_t selectionWindow = window();
    const xcb_atom_t clipboard = xcb::atom(desktop, "CLIPBOARD");
    const xcb_atom_t wmCheck = xcb::atom(desktop, "_NET_SUPPORTING_WM_CHECK");
    const auto desktopTakes = [&](xcb_window_t owner) {
        xcb_set_selection_owner(desktop, owner, clipboard, XCB_CURRENT_TIME);
        xcb_flush(desktop);
    };

    const auto checkNames = [&](xcb_window_t on, xcb_window_t named) {
        xcb_change_property(desktop, XCB_PROP_MODE_REPLACE, on, wmCheck, XCB_ATOM_WINDOW, 32, 1, &named);
    };

    xcb_delete_property(desktop, root, wmCheck);
    desktopTakes(selectionWindow);
    EXPECT_EQ(nextChange(), ClipboardChange::Copy) << "no window manager said so yet: a copy like any other";
    checkNames(root, check);
    desktopTakes(selectionWindow);
    EXPECT_EQ(nextChange(), ClipboardChange::Copy)
        << "a check window that does not name itself: none running";

    checkNames(check, check);
    xclipCopy("a program's copy");
    EXPECT_EQ(nextChange(), ClipboardChange::Copy);
    desktopTakes(selectionWindow);
    EXPECT_EQ(nextChange(), ClipboardChange::Mirrored);
    EXPECT_FALSE(monitor.latestChangeIsOwn());
    desktopTakes(XCB_WINDOW_NONE);
    EXPECT_EQ(nextChange(), ClipboardChange::Emptied);

    auto* data = new QMimeData;
    data->setText(QStringLiteral("Lumrik's"));
    monitor.write(data);
    EXPECT_EQ(nextChange(), ClipboardChange::Own);

    xcb_delete_property(desktop, root, wmCheck);
    xcb_disconnect(desktop);
}

TEST(X11ClipboardMonitor, WhatAnOwnCopyOffers)
{
    QMimeData text;
    text.setText(QStringLiteral("ok"));
    const auto copy = X11ClipboardMonitor::ownCopy(text);
    ASSERT_TRUE(copy);
    QStringList names;
    for (const auto& [name, bytes] : copy->targets)
        names << QString::fromLatin1(name);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("UTF8_STRING"), QStringLiteral("text/plain;charset=utf-8"),
                           QStringLiteral("text/plain"), QStringLiteral("STRING"), QStringLiteral("TEXT")}))
        << "each target once, text/plain not repeated from the formats";

    EXPECT_FALSE(X11ClipboardMonitor::ownCopy(QMimeData())) << "nothing to offer";
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"),
                    QByteArray(X11ClipboardMonitor::kLargestServedCopy + 1, 'x'));
    EXPECT_FALSE(X11ClipboardMonitor::ownCopy(picture)) << "a large picture goes through Qt's clipboard";
}
