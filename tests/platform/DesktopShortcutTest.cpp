/*
 * Drives the ways a global shortcut can be held on a Linux desktop: a line in sway's
 * configuration, a GNOME custom shortcut, the desktop portal and Plasma's KGlobalAccel. Each
 * backend is asked to hold a key combination and is then watched through its status, its presses
 * and what the desktop's side received. That side is a local socket, GSettings kept in memory, or
 * a fake service on a private bus. Replies over sockets and D-Bus need the event loop, so those
 * tests wait for a status, while deadlines run on a manual clock that the test moves itself.
 */
#include "platform/DesktopShortcut.h"
#include "platform/SessionDesktop.h"
#include "platform/linux/ConfigLineShortcut.h"
#include "platform/linux/DesktopKeyNames.h"
#include "platform/linux/GnomeCustomShortcut.h"
#include "platform/linux/KGlobalAccelShortcut.h"
#include "platform/linux/PortalGlobalShortcut.h"
#include "platform/linux/SwayTopPanels.h"

#include "platform/Clock.h"
#include "support/CapturedLog.h"
#include "support/FakeGlobalShortcutsPortal.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <gio/gio.h>

using namespace lumrik;
using Desktop = DesktopSession::Desktop;
using Status = DesktopShortcut::Status;

namespace {

// Key codes and modifier bits in the numbering the shortcut classes take. They are neither X11 nor
// Qt values; DesktopKeyNames turns them into each desktop's own.
constexpr int kKeyN = 0x2D;
constexpr int kKeyA = 0x00;
constexpr int kSpace = 0x31;
// 0x100000 comes out as Super, Mod4 or LOGO, and 0x080000 as Alt or Mod1, depending on the
// desktop. Elsewhere in these tests 0x040000 is Control and 0x020000 is Shift.
constexpr quint32 kMetaAlt = 0x100000 | 0x080000;

// The first text is the id, from which GNOME's entry path is made and by which Plasma's action is
// known. The second is the option the command line ends in. The last one is the title shown for a
// GNOME entry.
const DesktopShortcut::Action kToggle{QStringLiteral("toggle-notch"), QStringLiteral("--toggle-notch"),
                                      QStringLiteral("Open or close the notch"),
                                      QStringLiteral("Lumrik: open or close the notch")};

} // namespace

TEST(SessionDesktop, TellsTheDesktopFromTheSessionsVariables)
{
    struct Case {
        DesktopSession::Environment environment;
        Desktop desktop;
    };
    // The fourth value is the path of sway's socket, left empty by most cases. Given alone,
    // without a desktop name, it is enough to tell sway.
    const auto env = [](const char* type, const char* wayland, const char* desktop, const char* sway = "") {
        return DesktopSession::Environment{QString::fromLatin1(type), QString::fromLatin1(wayland),
                                           QString::fromLatin1(desktop), QString::fromLatin1(sway)};
    };
    // The desktop's name counts only once the session is known to be Wayland: the first case names
    // GNOME and is still X11. The name may be one of several parted by colons, as in ubuntu:GNOME,
    // and its case does not matter. A Wayland desktop that is not recognised, or not named at all,
    // falls to OtherWayland.
    const Case cases[] = {
        {env("x11", "", "GNOME"), Desktop::X11},
        // Neither the session type nor a Wayland display (an X11 session, or no display at all).
        {env("", "", "KDE"), Desktop::X11},
        {env("wayland", "wayland-0", "ubuntu:GNOME"), Desktop::Gnome},
        // A Wayland display alone, the session type unset, is a Wayland session.
        {env("", "wayland-0", "gnome"), Desktop::Gnome},
        {env("wayland", "wayland-0", "KDE"), Desktop::Plasma},
        {env("wayland", "wayland-1", "sway"), Desktop::Sway},
        {env("wayland", "wayland-1", "", "/run/user/1000/sway-ipc.sock"), Desktop::Sway},
        {env("wayland", "wayland-1", "Hyprland"), Desktop::OtherWayland},
        {env("wayland", "wayland-1", ""), Desktop::OtherWayland},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopSession::desktopOf(c.environment), c.desktop)
            << c.environment.sessionType.toStdString() << " " << c.environment.currentDesktop.toStdString();
    }
}

TEST(DesktopShortcut, NamesTheShortcutInEachDesktopsWords)
{
    using namespace DesktopKeyNames;
    // One key and one set of modifiers in three spellings: kMetaAlt is <Super><Alt> for GNOME,
    // Mod4+Mod1 for sway and LOGO+ALT for the portal, each with n at the end.
    EXPECT_EQ(gnomeAccelerator(kKeyN, kMetaAlt), QStringLiteral("<Super><Alt>n"));
    EXPECT_EQ(swayCombination(kKeyN, kMetaAlt), QStringLiteral("Mod4+Mod1+n"));
    EXPECT_EQ(portalTrigger(kKeyN, kMetaAlt), QStringLiteral("LOGO+ALT+n"));
    // The key code 0 is the A key, not "no key".
    EXPECT_EQ(gnomeAccelerator(kKeyA, 0x040000 | 0x020000), QStringLiteral("<Control><Shift>a"));
    EXPECT_EQ(swayCombination(kSpace, 0x040000), QStringLiteral("Ctrl+space"));
    EXPECT_EQ(portalTrigger(0x60, 0x100000), QStringLiteral("LOGO+F5"));
    // No modifier, or a key without a name: nothing a desktop could hold.
    EXPECT_EQ(gnomeAccelerator(kKeyN, 0), std::nullopt);
    EXPECT_EQ(swayCombination(0x34, kMetaAlt), std::nullopt);

    // No socket is given here: the line to add is made from the keys and the command alone,
    // without asking sway.
    const ConfigLineShortcut sway(DesktopShortcut::Way::SwayLine, kToggle,
                                  QStringLiteral("lumrik --toggle-notch"));
    EXPECT_EQ(sway.lineToAdd(kKeyN, kMetaAlt),
              QStringLiteral("bindsym Mod4+Mod1+n exec lumrik --toggle-notch"));
    // Keys that sway cannot name give no line at all, rather than a bindsym line without its
    // combination.
    EXPECT_EQ(sway.lineToAdd(kKeyN, 0), QString());
    // For a desktop whose configuration format is not known, the text is the bare command, and the
    // user picks the keys there.
    const ConfigLineShortcut other(DesktopShortcut::Way::Command, kToggle,
                                   QStringLiteral("lumrik --toggle-notch"));
    EXPECT_EQ(other.lineToAdd(kKeyN, kMetaAlt), QStringLiteral("lumrik --toggle-notch"));
}

TEST(DesktopShortcut, TheCommandNamesThisProgramAndSurvivesTheShell)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("lumrik"));
    // The program has to exist as a file for the paths to be compared. The temporary QFile closes
    // it again at the end of the statement.
    QFile(program).open(QIODevice::WriteOnly);
    const QString toggle = QStringLiteral("--toggle-notch");
    // Both paths lead to the same file, so the short name is enough. In the next cases they
    // differ, or the second is missing, and the full path is written out.
    EXPECT_EQ(DesktopShortcut::command(program, program, toggle), QStringLiteral("lumrik --toggle-notch"));
    EXPECT_EQ(DesktopShortcut::command(program, program, QStringLiteral("--quit-all")),
              QStringLiteral("lumrik --quit-all"));
    EXPECT_EQ(DesktopShortcut::command(QStringLiteral("/opt/lumrik/bin/lumrik"), program, toggle),
              QStringLiteral("/opt/lumrik/bin/lumrik --toggle-notch"));
    // The blank and the apostrophe call for quoting. Inside single quotes a shell takes no
    // escapes, so the quotes are closed at the apostrophe, an escaped one is put in and they are
    // opened again: It's becomes 'It'\''s'.
    EXPECT_EQ(DesktopShortcut::command(QStringLiteral("/home/me/It's here/lumrik"), QString(), toggle),
              QStringLiteral("'/home/me/It'\\''s here/lumrik' --toggle-notch"));
}

// sway's configuration, as sway reads it: whether it binds the shortcut's keys to the command.
TEST(ConfigLineShortcut, FindsTheLineInSwaysConfiguration)
{
    struct Case {
        const char* name;
        const char* config;
        bool binds;
    };
    // All are matched against Mod4+Mod1+n. Alt+Super+N is the same combination, since Super is
    // Mod4 and Alt is Mod1, and neither order nor case counts. With $mod replaced first, $modalt
    // would turn into Mod4alt and the binding would be missed, so the longer name has to go first.
    // A program given by its path still matches, while another option of the same program does
    // not.
    const Case cases[] = {
        {"the line as the settings give it", "bindsym Mod4+Mod1+n exec lumrik --toggle-notch\n", true},
        {"other names and order of the modifiers, a flag",
         "bindsym --to-code Alt+Super+N exec lumrik --toggle-notch", true},
        {"through variables, the longer name first",
         "set $mod Mod4\nset $modalt Mod1\nbindsym $mod+$modalt+n exec lumrik --toggle-notch", true},
        {"the program by its path, more blanks",
         "  bindsym Mod4+Mod1+n exec   /usr/bin/lumrik  --toggle-notch", true},
        {"in a block of bindings", "bindsym {\n  Mod4+Mod1+n exec lumrik --toggle-notch\n}", true},
        {"continued on the next line", "bindsym Mod4+Mod1+n \\\n    exec lumrik --toggle-notch", true},
        {"commented out", "# bindsym Mod4+Mod1+n exec lumrik --toggle-notch", false},
        {"in another mode", "mode \"resize\" {\n    bindsym Mod4+Mod1+n exec lumrik --toggle-notch\n}",
         false},
        {"other keys", "bindsym Mod4+Shift+n exec lumrik --toggle-notch", false},
        {"another program", "bindsym Mod4+Mod1+n exec foot", false},
        {"another request of Lumrik's", "bindsym Mod4+Mod1+n exec lumrik --settings", false},
        {"not a command sway runs", "bindsym Mod4+Mod1+n kill", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigLineShortcut::binds(QString::fromUtf8(c.config), QStringLiteral("Mod4+Mod1+n"),
                                            QStringLiteral("lumrik --toggle-notch"),
                                            QStringLiteral("--toggle-notch")),
                  c.binds)
            << c.name;
    }
}

// A sway of the test's own on a socket: it answers GET_CONFIG (9) with its configuration and, reloaded, tells
// the clients that subscribed to workspace events, as sway 1.7 does.
namespace {

// Runs in the test's own thread, so it answers only while the event loop turns, as it does inside
// waitUntil. Messages are packed and unpacked with the functions of SwayTopPanels, the same
// framing the real client uses.
class FakeSway : public QObject {
public:
    explicit FakeSway(QString config) : m_config(std::move(config))
    {
        m_server.listen(m_folder.filePath(QStringLiteral("sway-ipc.sock")));
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            // Takes every connection that is waiting, so none is left over if several arrived
            // before this ran.
            while (QLocalSocket* client = m_server.nextPendingConnection()) {
                m_clients << client;
                connect(client, &QLocalSocket::readyRead, this, [this, client] { answer(client); });
            }
        });
    }
    // The full path of the socket, which a client needs to connect to it.
    QString path() const { return m_server.fullServerName(); }
    // The new configuration is in place before the event goes out, so a client that asks on
    // hearing of it gets the new text. The event itself says only that something was reloaded. The
    // high bit of its type marks it as an event rather than a reply.
    void reload(QString config)
    {
        m_config = std::move(config);
        for (QLocalSocket* client : std::as_const(m_subscribed))
            client->write(SwayTopPanels::message(0x80000000u, R"({"change":"reload"})"));
    }
    // Existing connections are cut and no new one is accepted, so a client notices the loss and
    // cannot come back.
    void close()
    {
        for (QLocalSocket* client : std::as_const(m_clients))
            client->abort();
        m_server.close();
    }
    // Lets a test see that a question arrived even when the status stays the same.
    int configsAsked = 0;

private:
    void answer(QLocalSocket* client)
    {
        // A read may end in the middle of a message, so each client has a buffer that keeps the
        // rest until more arrives. takeMessage removes one whole message from the front and yields
        // nothing when none is complete. One read can also hold several, hence the loop.
        QByteArray& buffer = m_buffers[client];
        buffer += client->readAll();
        bool broken = false;
        while (auto message = SwayTopPanels::takeMessage(buffer, broken)) {
            // SUBSCRIBE: from now on this client is told of reloads. The events it names are not
            // looked at.
            if (message->type == 2) {
                m_subscribed << client;
                client->write(SwayTopPanels::message(2, R"({"success":true})"));
            } else if (message->type == 9) { // GET_CONFIG
                ++configsAsked;
                client->write(SwayTopPanels::message(
                    9, QJsonDocument(QJsonObject{{QStringLiteral("config"), m_config}}).toJson()));
            } else if (message->type == 7) { // GET_VERSION, which answers no configuration
                client->write(SwayTopPanels::message(7, R"({"major":1,"minor":7})"));
            }
        }
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the socket
    // inside.
    QTemporaryDir m_folder;
    QLocalServer m_server;
    QString m_config;
    QList<QLocalSocket*> m_clients;
    QList<QLocalSocket*> m_subscribed;
    QHash<QLocalSocket*, QByteArray> m_buffers;
};

} // namespace

TEST(ConfigLineShortcut, HeldWhileSwaysConfigurationHoldsTheLineAfterEachReload)
{
    const QString line = QStringLiteral("bindsym Mod4+Mod1+n exec lumrik --toggle-notch");
    FakeSway sway(QStringLiteral("output * bg #808080 solid_color\n"));
    ConfigLineShortcut shortcut(DesktopShortcut::Way::SwayLine, kToggle,
                                QStringLiteral("lumrik --toggle-notch"), sway.path());
    EXPECT_EQ(shortcut.status(), Status::Off);
    shortcut.hold(kKeyN, kMetaAlt);
    // The status is Off before and after sway's answer, so the test waits for the question instead
    // of for a change.
    ASSERT_TRUE(test::waitUntil([&] { return sway.configsAsked == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shortcut.status(), Status::Off) << "not in the configuration yet";

    // The user adds the line and reloads sway.
    sway.reload(QStringLiteral("output * bg #808080 solid_color\n") + line + QLatin1Char('\n'));
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Held; }));
    EXPECT_EQ(shortcut.lineToAdd(kKeyN, kMetaAlt), line);
    // Other keys are looked for anew.
    shortcut.hold(kSpace, 0x040000);
    // The configuration has not changed, but it binds nothing to Control+space, so the answer for
    // the new keys is Off. Going back to the first keys finds the line again without a reload.
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Off; }));
    shortcut.hold(kKeyN, kMetaAlt);
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Held; }));
    // Taken out again.
    sway.reload(QStringLiteral("output * bg #808080 solid_color\n"));
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Off; }));

    // Let go, it asks sway nothing more.
    shortcut.letGo();
    // The next reload does bring the line back. If the shortcut were still listening, it would ask
    // once more and turn to Held.
    const int asked = sway.configsAsked;
    sway.reload(line);
    QCoreApplication::processEvents();
    EXPECT_EQ(sway.configsAsked, asked);
    EXPECT_EQ(shortcut.status(), Status::Off);

    // sway gone: nobody can tell.
    shortcut.hold(kKeyN, kMetaAlt);
    // The configuration left by the last reload contains the line, so holding succeeds at once and
    // there is a Held status to lose.
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Held; }));
    sway.close();
    ASSERT_TRUE(test::waitUntil([&] { return shortcut.status() == Status::Unavailable; }));

    // Without a socket path there is nobody to ask, which shows in the status before anything is
    // held.
    ConfigLineShortcut unasked(DesktopShortcut::Way::SwayLine, kToggle,
                               QStringLiteral("lumrik --toggle-notch"));
    EXPECT_EQ(unasked.status(), Status::Unavailable) << "without sway's socket";
}

// GNOME's custom shortcuts, in GSettings' memory backend (the test programs' own), with the two schemas of
// the media-keys plugin compiled from a small copy in the fixtures.
namespace {

// Owns the folder with the compiled schemas, so it has to outlive the settings opened from it. A
// test must check ready first, since open expects to find its schema.
struct GnomeRig {
    QTemporaryDir schemas;
    bool ready = false;

    GnomeRig()
    {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
        if (compiler.isEmpty())
            return;
        // The compiler writes its result into the folder it is given, so the schema is copied to
        // keep the fixtures untouched.
        QFile::copy(QStringLiteral(LUMRIK_FIXTURES_DIR "/gsettings/media-keys.gschema.xml"),
                    schemas.filePath(QStringLiteral("media-keys.gschema.xml")));
        // Waits for the compiler to finish; only exit code 0 makes the rig ready.
        ready = QProcess::execute(compiler, {schemas.path()}) == 0;
    }
    // The caller owns the result and has to unref it. A path is passed for the binding schema,
    // which has one instance per shortcut, and left null for the list, whose schema fixes its own.
    // Neither a parent source nor a recursive lookup is used, so a copy installed on the machine
    // is never picked up.
    GSettings* open(const char* schema, const char* path = nullptr) const
    {
        GSettingsSchemaSource* source = g_settings_schema_source_new_from_directory(
            schemas.path().toLocal8Bit().constData(), nullptr, FALSE, nullptr);
        GSettingsSchema* found = g_settings_schema_source_lookup(source, schema, FALSE);
        // A null backend means the process's default one, so these settings and those of the
        // shortcut under test see the same values.
        GSettings* settings = g_settings_new_full(found, nullptr, path);
        // The settings object keeps its own reference to the schema, so the ones taken here can be
        // dropped.
        g_settings_schema_unref(found);
        g_settings_schema_source_unref(source);
        return settings;
    }
    static QString text(GSettings* settings, const char* key)
    {
        // GLib hands over a newly allocated string, which is copied into a QString before it is
        // freed.
        gchar* value = g_settings_get_string(settings, key);
        const QString read = QString::fromUtf8(value);
        g_free(value);
        return read;
    }
};

} // namespace

TEST(GnomeCustomShortcut, AddedWhenHeldTakenOutWhenLetGoAndTheUsersOwnUntouched)
{
    GnomeRig rig;
    if (!rig.ready)
        GTEST_SKIP() << "glib-compile-schemas is not installed";
    // Checked before the first write: with another backend the lines below would change the real
    // shortcuts of whoever runs the test.
    ASSERT_EQ(qgetenv("GSETTINGS_BACKEND"), QByteArray("memory"));
    // g_settings_set_strv finds the end of the list by the null pointer, so the array has to
    // finish with one.
    const char* users[] = {"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/",
                           "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom1/",
                           nullptr};
    GSettings* list = rig.open(GnomeCustomShortcut::kListSchema);
    g_settings_set_strv(list, GnomeCustomShortcut::kListKey, users);
    GSettings* theirs = rig.open(GnomeCustomShortcut::kBindingSchema, users[0]);
    g_settings_set_string(theirs, "command", "gnome-terminal");
    g_settings_set_string(theirs, "binding", "<Super>t");
    // A second view of the entry the shortcut will write, so its values are read from the settings
    // and not from the object under test.
    GSettings* ours = rig.open(GnomeCustomShortcut::kBindingSchema,
                               GnomeCustomShortcut::path(kToggle.id).toLatin1().constData());

    GnomeCustomShortcut shortcut(kToggle, QStringLiteral("lumrik --toggle-notch"), rig.schemas.path());
    QSignalSpy changes(&shortcut, &DesktopShortcut::statusChanged);
    EXPECT_EQ(shortcut.status(), Status::Off);
    const QStringList before{QString::fromLatin1(users[0]), QString::fromLatin1(users[1])};
    EXPECT_EQ(shortcut.listed(), before) << "nothing is written before the user agrees";

    shortcut.hold(kKeyN, kMetaAlt);
    // No waiting here: the entry is written during the call, and the status is settled when hold
    // returns.
    EXPECT_EQ(shortcut.status(), Status::Held);
    EXPECT_EQ(changes.count(), 1);
    // The new path goes to the end, and the two the user had keep their order.
    EXPECT_EQ(shortcut.listed(), before + QStringList{GnomeCustomShortcut::path(kToggle.id)});
    EXPECT_EQ(GnomeRig::text(ours, "command"), QStringLiteral("lumrik --toggle-notch"));
    EXPECT_EQ(GnomeRig::text(ours, "binding"), QStringLiteral("<Super><Alt>n"));
    EXPECT_FALSE(GnomeRig::text(ours, "name").isEmpty());

    // Another combination: the same entry, once.
    shortcut.hold(kSpace, 0x040000 | 0x080000);
    EXPECT_EQ(shortcut.listed(), before + QStringList{GnomeCustomShortcut::path(kToggle.id)});
    EXPECT_EQ(GnomeRig::text(ours, "binding"), QStringLiteral("<Control><Alt>space"));

    // The user added one of their own meanwhile, after ours: it stays, in its place.
    const QString later =
        QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom2/");
    // The array below keeps bare pointers, so the bytes behind them need names that live until the
    // list is written.
    const QByteArray laterBytes = later.toLatin1();
    const QByteArray ourPath = GnomeCustomShortcut::path(kToggle.id).toLatin1();
    const char* all[] = {users[0], users[1], ourPath.constData(), laterBytes.constData(), nullptr};
    g_settings_set_strv(list, GnomeCustomShortcut::kListKey, all);

    // Only the shortcut's own path leaves the list, even from the middle, and its command and keys
    // are cleared. Left in place, they would be a stale binding for whatever lists that path
    // again.
    shortcut.letGo();
    EXPECT_EQ(shortcut.status(), Status::Off);
    EXPECT_EQ(shortcut.listed(), before + QStringList{later});
    EXPECT_EQ(GnomeRig::text(ours, "command"), QString());
    EXPECT_EQ(GnomeRig::text(ours, "binding"), QString());
    EXPECT_EQ(GnomeRig::text(theirs, "command"), QStringLiteral("gnome-terminal"));
    EXPECT_EQ(GnomeRig::text(theirs, "binding"), QStringLiteral("<Super>t"));

    // A combination GNOME cannot name is let go of too.
    shortcut.hold(kKeyN, kMetaAlt);
    // gnomeAccelerator gives nothing for a key without modifiers. The entry held a moment ago is
    // removed, so the old keys do not stay active behind the user's back.
    shortcut.hold(kKeyN, 0);
    EXPECT_EQ(shortcut.listed(), before + QStringList{later});
    for (GSettings* settings : {list, theirs, ours})
        g_object_unref(settings);
}

// The program's other shortcuts are entries of their own, each with its command: one let go of leaves the
// others where they are.
TEST(GnomeCustomShortcut, EachShortcutIsAnEntryOfItsOwn)
{
    GnomeRig rig;
    if (!rig.ready)
        GTEST_SKIP() << "glib-compile-schemas is not installed";
    GSettings* list = rig.open(GnomeCustomShortcut::kListSchema);
    const char* none[] = {nullptr};
    // The memory backend lasts as long as the process, so paths from an earlier test could still
    // be listed.
    g_settings_set_strv(list, GnomeCustomShortcut::kListKey, none);
    const DesktopShortcut::Action quitAll{QStringLiteral("quit-all"), QStringLiteral("--quit-all"),
                                          QStringLiteral("Quit every open app"),
                                          QStringLiteral("Lumrik: Quit All & Sleep")};
    GnomeCustomShortcut toggle(kToggle, QStringLiteral("lumrik --toggle-notch"), rig.schemas.path());
    GnomeCustomShortcut quit(quitAll, QStringLiteral("lumrik --quit-all"), rig.schemas.path());
    toggle.hold(kKeyN, kMetaAlt);
    // Key 0x0C with Super and Shift, which GNOME is given as <Super><Shift>q.
    quit.hold(0x0C, 0x100000 | 0x020000);
    // listed gives the desktop's whole list and not just the asking shortcut's entry, so either
    // object can be used to check both.
    EXPECT_EQ(quit.listed(), (QStringList{GnomeCustomShortcut::path(QStringLiteral("toggle-notch")),
                                          GnomeCustomShortcut::path(QStringLiteral("quit-all"))}));
    GSettings* entry = rig.open(GnomeCustomShortcut::kBindingSchema,
                                GnomeCustomShortcut::path(QStringLiteral("quit-all")).toLatin1().constData());
    EXPECT_EQ(GnomeRig::text(entry, "command"), QStringLiteral("lumrik --quit-all"));
    EXPECT_EQ(GnomeRig::text(entry, "binding"), QStringLiteral("<Super><Shift>q"));
    EXPECT_EQ(GnomeRig::text(entry, "name"), QStringLiteral("Lumrik: Quit All & Sleep"));
    toggle.letGo();
    EXPECT_EQ(quit.listed(), QStringList{GnomeCustomShortcut::path(QStringLiteral("quit-all"))});
    EXPECT_EQ(quit.status(), Status::Held);
    for (GSettings* settings : {list, entry})
        g_object_unref(settings);
}

TEST(GnomeCustomShortcut, WithoutTheDesktopsSchemasNothingIsWritten)
{
    // GLib ends the program when settings are opened for a schema it cannot find. The folder holds
    // none, so the shortcut has to look before it opens, and hold and letGo must do nothing.
    QTemporaryDir empty;
    GnomeCustomShortcut shortcut(kToggle, QStringLiteral("lumrik --toggle-notch"), empty.path());
    EXPECT_EQ(shortcut.status(), Status::Unavailable);
    shortcut.hold(kKeyN, kMetaAlt);
    shortcut.letGo();
    EXPECT_EQ(shortcut.status(), Status::Unavailable);
    EXPECT_TRUE(shortcut.listed().isEmpty());
}

// The portal's global shortcuts, against a fake portal on a private bus.
namespace {

// The members depend on the order they are declared in: the bus gives its address to the portal
// and its connection to the shortcut, and the scheduler needs the clock. They are destroyed the
// other way round, so the shortcut goes while its bus and scheduler still exist.
struct PortalRig {
    // A bus that starts none of the machine's services: the portal is the test's fake, or nobody.
    test::PrivateBus bus{test::PrivateBus::Activation::None};
    test::FakeGlobalShortcutsPortal portal{bus.address()};
    ManualClock clock;
    // Deadlines pass only when a test advances this scheduler, so a slow machine cannot cause a
    // timeout.
    ManualScheduler scheduler{clock};
    PortalGlobalShortcut shortcut{bus.connection(), scheduler, kToggle};

    bool statusBecomes(Status status)
    {
        return test::waitUntil([&] { return shortcut.status() == status; });
    }
    // Everything the bus had for the client before now has reached it.
    void roundTrip()
    {
        // The bus delivers to one connection in order, so by the time this blocking call has its
        // reply, everything sent before it has been received. Its result does not matter. The
        // event loop then hands the received signals to their slots. Tests use this before they
        // claim that something did not happen.
        bus.connection().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"));
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(PortalGlobalShortcut, BindsTheShortcutAndTakesThePressesOfItsOwnSessionOnly)
{
    PortalRig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.portal.claim());
    QSignalSpy presses(&rig.shortcut, &DesktopShortcut::pressed);
    rig.shortcut.hold(kKeyN, kMetaAlt);
    // hold returns before the portal has answered; the session and the binding follow through the
    // event loop.
    EXPECT_EQ(rig.shortcut.status(), Status::Waiting);
    ASSERT_TRUE(rig.statusBecomes(Status::Held));
    ASSERT_EQ(rig.portal.bound.size(), 1u);
    // A copy, because a second binding is added later and could move the list's elements.
    const test::FakeGlobalShortcutsPortal::Bound bound = rig.portal.bound.front();
    EXPECT_EQ(bound.id, rig.shortcut.shortcutId());
    EXPECT_EQ(bound.trigger, QStringLiteral("LOGO+ALT+n"));
    EXPECT_FALSE(bound.description.isEmpty());
    ASSERT_EQ(rig.portal.sessions.size(), 1u);
    // The binding has to be made in the session the shortcut created, since presses are told apart
    // by that session later.
    EXPECT_EQ(bound.session, rig.portal.sessions.front());
    EXPECT_EQ(rig.scheduler.pendingCount(), 0) << "no deadline is left once it is held";

    rig.portal.activate(bound.session, rig.shortcut.shortcutId());
    ASSERT_TRUE(test::waitUntil([&] { return presses.count() == 1; }));
    // Another session's shortcut, another shortcut id, and a press sent by another program: none counts.
    rig.portal.activate(QStringLiteral("/org/freedesktop/portal/desktop/session/1_9/other"),
                        rig.shortcut.shortcutId());
    rig.portal.activate(bound.session, QStringLiteral("something-else"));
    // A connection of its own has another unique name on the bus, which is how the shortcut can
    // tell that the sender is not the portal.
    QDBusConnection stranger = QDBusConnection::connectToBus(rig.bus.address(), QStringLiteral("stranger"));
    rig.portal.activate(bound.session, rig.shortcut.shortcutId(), stranger);
    // A valid press goes last, so when the count reaches 2 the wrong ones sent by the portal
    // before it have been dealt with. The stranger's press travels on its own connection, so the
    // round trip after this gives it time as well.
    rig.portal.activate(bound.session, rig.shortcut.shortcutId());
    ASSERT_TRUE(test::waitUntil([&] { return presses.count() == 2; }));
    rig.roundTrip();
    EXPECT_EQ(presses.count(), 2);
    // Named connections are kept by Qt until they are removed, and this one must not outlast the
    // private bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));

    // The same shortcut again asks nothing; another one starts a new session and closes the old one.
    rig.shortcut.hold(kKeyN, kMetaAlt);
    rig.roundTrip();
    EXPECT_EQ(rig.portal.sessions.size(), 1u);
    rig.shortcut.hold(kSpace, 0x040000);
    // The fake keeps every session and binding it ever saw, so the counts only grow: the second
    // binding makes 2, while the first session shows up among the closed ones.
    ASSERT_TRUE(test::waitUntil([&] { return rig.portal.bound.size() == 2; }));
    ASSERT_TRUE(rig.statusBecomes(Status::Held));
    EXPECT_EQ(rig.portal.bound.back().trigger, QStringLiteral("CTRL+space"));
    ASSERT_TRUE(test::waitUntil([&] { return rig.portal.closed.size() == 1; }));
    EXPECT_EQ(rig.portal.closed.front(), bound.session);

    // Let go: the session is closed and its presses no longer count.
    const QString second = rig.portal.bound.back().session;
    rig.shortcut.letGo();
    // Off at once, without waiting for the portal to confirm that the session is closed.
    EXPECT_EQ(rig.shortcut.status(), Status::Off);
    ASSERT_TRUE(test::waitUntil([&] { return rig.portal.closed.size() == 2; }));
    EXPECT_EQ(rig.portal.closed.back(), second);
    rig.portal.activate(second, rig.shortcut.shortcutId());
    rig.roundTrip();
    EXPECT_EQ(presses.count(), 2);
}

TEST(PortalGlobalShortcut, APortalThatRefusesIsMissingOrNeverAnswersLeavesItNotHeld)
{
    enum class Portal { refuses, turnedDown, noInterface, absent, silent, mute };
    struct Case {
        const char* name;
        Portal portal;
        Status status;
    };
    const Case cases[] = {
        {"the portal refuses the binding", Portal::refuses, Status::Refused},
        {"the user turns it down", Portal::turnedDown, Status::Refused},
        {"a portal without global shortcuts", Portal::noInterface, Status::Unavailable},
        {"no portal on the bus", Portal::absent, Status::Unavailable},
        {"a portal that never answers", Portal::silent, Status::Refused},
        {"a portal that never sends its answer", Portal::mute, Status::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a bus, a portal and a clock of its own, so nothing carries over from the
        // case before.
        PortalRig rig;
        ASSERT_TRUE(rig.bus.isReady());
        if (c.portal != Portal::absent)
            ASSERT_TRUE(rig.portal.claim());
        // In a portal's response 0 is success, 1 means that the user cancelled and 2 that it ended
        // in some other way. Both failures end as Refused.
        rig.portal.bindResponse = c.portal == Portal::turnedDown ? 1 : 2;
        rig.portal.offered = c.portal != Portal::noInterface;
        rig.portal.silent = c.portal == Portal::silent;
        rig.portal.mute = c.portal == Portal::mute;
        // In place before hold, to catch what a failure logs: exactly one line per case, whichever
        // way it went wrong.
        test::CapturedLog log("com.quorvanta.app.App");
        rig.shortcut.hold(kKeyN, kMetaAlt);
        if (c.portal == Portal::silent || c.portal == Portal::mute) {
            // The call has to be on its way before time is moved, or there might be no deadline to
            // pass yet. Until then the status stays at Waiting.
            ASSERT_TRUE(test::waitUntil([&] { return rig.portal.calls == 1; }));
            rig.roundTrip();
            EXPECT_EQ(rig.shortcut.status(), Status::Waiting);
            // The whole deadline passes at once. The portal exists but gave no answer, so this
            // ends as Refused and not as Unavailable.
            rig.scheduler.advance(PortalGlobalShortcut::kCallDeadline);
        }
        ASSERT_TRUE(rig.statusBecomes(c.status));
        // A deadline left behind could later turn a settled status into a failure.
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(QLatin1Char('\n')).toStdString();
        // Asked again (the settings changed), it tries afresh.
        if (c.portal == Portal::refuses) {
            // The same keys as before are asked for again. While held they would be ignored, but
            // after a refusal they start a new attempt.
            rig.portal.bindResponse = 0;
            rig.shortcut.hold(kKeyN, kMetaAlt);
            EXPECT_TRUE(rig.statusBecomes(Status::Held));
        }
    }
}

// Plasma's global shortcuts, against a KGlobalAccel of the test's own on a private bus.
namespace {

// Answers method calls as they come in and records their names, so a test can check the order the
// client used. It has its own connection to the private bus and so looks like a separate program
// to the client.
class FakeKGlobalAccel : public QDBusVirtualObject {
public:
    explicit FakeKGlobalAccel(const QString& address)
        : m_connection(QDBusConnection::connectToBus(address, QStringLiteral("fake-kglobalaccel")))
    {
        // Registered at the root with its sub-paths, so one handler receives calls for any object
        // path.
        m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
    }
    ~FakeKGlobalAccel() override
    {
        // The object is taken off the connection before the connection's name is given up, which
        // frees the name for the next rig.
        m_connection.unregisterObject(QStringLiteral("/"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-kglobalaccel"));
    }
    bool claim() { return m_connection.registerService(QStringLiteral("org.kde.kglobalaccel")); }
    // Sends the signal as this service unless another connection is given, which lets a test forge
    // a press from a stranger.
    void press(const QString& component, const QString& action, std::optional<QDBusConnection> from = {})
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kComponentPath, QStringLiteral("org.kde.kglobalaccel.Component"),
                                       QStringLiteral("globalShortcutPressed"));
        signal << component << action << qlonglong(1);
        (from ? *from : m_connection).send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    // Returning false makes Qt answer the caller with an error. Returning true without sending a
    // reply leaves the caller waiting, which is how the silent service is played. The call is
    // recorded before that, so a test can still see that it arrived.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.kde.KGlobalAccel"))
            return false;
        const QString member = message.member();
        calls << member;
        if (silent)
            return true;
        if (member == QLatin1String("doRegister") || member == QLatin1String("unRegister"))
            return connection.send(message.createReply());
        if (member == QLatin1String("setShortcut")) {
            // The keys are the second argument. The reply lists the keys that were granted: the
            // same list normally, and an empty one when it equals taken. An empty reply is how the
            // client learns that another shortcut has them.
            const QList<int> keys = qdbus_cast<QList<int>>(message.arguments().value(1));
            set = keys;
            const QList<int> given = keys == taken ? QList<int>() : keys;
            return connection.send(message.createReply(QVariant::fromValue(given)));
        }
        // The client needs this path to know which object sends the presses.
        if (member == QLatin1String("getComponent"))
            return connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kComponentPath))));
        return false;
    }

    static inline const QString kComponentPath = QStringLiteral("/component/com_quorvanta_app");
    bool silent = false;
    QList<int> taken;
    QList<int> set;
    QStringList calls;

private:
    QDBusConnection m_connection;
};

// Built like the portal's rig: the bus comes first and the shortcut last, so the shortcut is gone
// before what it uses.
struct PlasmaRig {
    test::PrivateBus bus{test::PrivateBus::Activation::None};
    FakeKGlobalAccel plasma{bus.address()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    KGlobalAccelShortcut shortcut{bus.connection(), scheduler, kToggle};

    bool statusBecomes(Status status)
    {
        return test::waitUntil([&] { return shortcut.status() == status; });
    }
};

} // namespace

TEST(KGlobalAccelShortcut, SetsTheKeysAndTakesThePressesOfItsOwnActionOnly)
{
    // Qt's numbers for the keys: Meta+Alt+N, Control+Shift+F5.
    EXPECT_EQ(DesktopKeyNames::qtKeyCombination(kKeyN, kMetaAlt), 0x10000000 | 0x08000000 | 0x4e);
    EXPECT_EQ(DesktopKeyNames::qtKeyCombination(0x60, 0x040000 | 0x020000),
              0x04000000 | 0x02000000 | 0x01000034);
    EXPECT_EQ(DesktopKeyNames::qtKeyCombination(kKeyN, 0), std::nullopt);

    PlasmaRig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.plasma.claim());
    QSignalSpy presses(&rig.shortcut, &DesktopShortcut::pressed);
    rig.shortcut.hold(kKeyN, kMetaAlt);
    EXPECT_EQ(rig.shortcut.status(), Status::Waiting);
    ASSERT_TRUE(rig.statusBecomes(Status::Held));
    // The action must be registered before keys can be set for it, and the component's path is
    // asked for last. The status turns to Held only with these calls made.
    EXPECT_EQ(rig.plasma.calls,
              QStringLiteral("doRegister setShortcut getComponent").split(QLatin1Char(' ')));
    EXPECT_EQ(rig.plasma.set, QList<int>{0x10000000 | 0x08000000 | 0x4e});
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);

    rig.plasma.press(KGlobalAccelShortcut::component(), rig.shortcut.actionName());
    ASSERT_TRUE(test::waitUntil([&] { return presses.count() == 1; }));
    // Another component's action, another action of ours, a press from another program: none counts.
    rig.plasma.press(QStringLiteral("kwin"), rig.shortcut.actionName());
    rig.plasma.press(KGlobalAccelShortcut::component(), QStringLiteral("other"));
    QDBusConnection stranger = QDBusConnection::connectToBus(rig.bus.address(), QStringLiteral("stranger"));
    rig.plasma.press(KGlobalAccelShortcut::component(), rig.shortcut.actionName(), stranger);
    // As a marker, a valid press follows the wrong ones: a count of exactly 2 shows that those
    // from the service were passed over.
    rig.plasma.press(KGlobalAccelShortcut::component(), rig.shortcut.actionName());
    ASSERT_TRUE(test::waitUntil([&] { return presses.count() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(presses.count(), 2);
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));

    // Let go: out of Plasma's shortcuts, and its presses no longer count.
    rig.shortcut.letGo();
    EXPECT_EQ(rig.shortcut.status(), Status::Off);
    // The status changes at once, but the call that removes the action reaches the service later.
    ASSERT_TRUE(test::waitUntil([&] { return rig.plasma.calls.contains(QStringLiteral("unRegister")); }));
    rig.plasma.press(KGlobalAccelShortcut::component(), rig.shortcut.actionName());
    QCoreApplication::processEvents();
    EXPECT_EQ(presses.count(), 2);
}

// Each of the program's shortcuts is an action of the program's component: a press reaches only its own.
TEST(KGlobalAccelShortcut, EachShortcutTakesThePressesOfItsOwnAction)
{
    PlasmaRig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.plasma.claim());
    // Shares the connection and the scheduler with the rig's shortcut, so both hear the same
    // signals and have to sort them by action.
    KGlobalAccelShortcut quit(rig.bus.connection(), rig.scheduler,
                              {QStringLiteral("quit-all"), QStringLiteral("--quit-all"),
                               QStringLiteral("Quit every open app"),
                               QStringLiteral("Lumrik: Quit All & Sleep")});
    QSignalSpy toggles(&rig.shortcut, &DesktopShortcut::pressed);
    QSignalSpy quits(&quit, &DesktopShortcut::pressed);
    rig.shortcut.hold(kKeyN, kMetaAlt);
    quit.hold(0x0C, 0x100000 | 0x020000);
    ASSERT_TRUE(rig.statusBecomes(Status::Held));
    ASSERT_TRUE(test::waitUntil([&] { return quit.status() == Status::Held; }));
    // Only the first two parts are compared: the component shared by the program's shortcuts, and
    // the id that tells this one from the others.
    EXPECT_EQ(quit.actionId().mid(0, 2),
              (QStringList{KGlobalAccelShortcut::component(), QStringLiteral("quit-all")}));
    rig.plasma.press(KGlobalAccelShortcut::component(), QStringLiteral("quit-all"));
    ASSERT_TRUE(test::waitUntil([&] { return quits.count() == 1; }));
    rig.plasma.press(KGlobalAccelShortcut::component(), QStringLiteral("toggle-notch"));
    ASSERT_TRUE(test::waitUntil([&] { return toggles.count() == 1; }));
    // Gives a press that went to the wrong shortcut the chance to show up before the final counts.
    QCoreApplication::processEvents();
    EXPECT_EQ(quits.count(), 1);
    EXPECT_EQ(toggles.count(), 1);
}

TEST(KGlobalAccelShortcut, KeysTakenNoServiceOrNoAnswerLeaveItNotHeld)
{
    enum class Plasma { taken, absent, silent };
    struct Case {
        const char* name;
        Plasma plasma;
        Status status;
    };
    const Case cases[] = {
        {"another shortcut has the keys", Plasma::taken, Status::Refused},
        {"no KGlobalAccel on the bus", Plasma::absent, Status::Unavailable},
        {"a KGlobalAccel that never answers", Plasma::silent, Status::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlasmaRig rig;
        ASSERT_TRUE(rig.bus.isReady());
        if (c.plasma != Plasma::absent)
            ASSERT_TRUE(rig.plasma.claim());
        rig.plasma.silent = c.plasma == Plasma::silent;
        // Set for every case but of use only when the service answers: a silent one returns before
        // comparing keys, and an absent one gets no call.
        rig.plasma.taken = {0x10000000 | 0x08000000 | 0x4e};
        test::CapturedLog log("com.quorvanta.app.App");
        rig.shortcut.hold(kKeyN, kMetaAlt);
        if (c.plasma == Plasma::silent) {
            ASSERT_TRUE(test::waitUntil([&] { return !rig.plasma.calls.isEmpty(); }));
            EXPECT_EQ(rig.shortcut.status(), Status::Waiting);
            // The first call never gets its reply, so only the deadline can end the waiting.
            rig.scheduler.advance(KGlobalAccelShortcut::kCallDeadline);
        }
        ASSERT_TRUE(rig.statusBecomes(c.status));
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(QLatin1Char('\n')).toStdString();
        if (c.plasma == Plasma::taken) {
            // Other keys, asked for when the settings change, are taken.
            rig.shortcut.hold(kSpace, 0x040000);
            EXPECT_TRUE(rig.statusBecomes(Status::Held));
        }
    }
}
