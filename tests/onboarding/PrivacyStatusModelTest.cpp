#include "onboarding/PrivacyStatusModel.h"
#include "markets/alerts/AlertNotifier.h"
#include "platform/CameraProbe.h"
#include "platform/Clock.h"
#include "platform/linux/BluezBluetoothBus.h"
#include "platform/linux/DBusDesktopNotifications.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using State = PermissionState;
using P = PrivacyPermission;

// Calls a method of a dbusmock object on the private bus and waits for its answer.
QDBusMessage mockCall(test::PrivateBus& bus, const QString& service, const QString& path,
                      const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return bus.connection().call(call, QDBus::Block, 5000);
}

// A BlueZ stand-in at "/" whose GetManagedObjects runs code (dbusmock's method body).
bool startBluezPeer(test::PrivateBus& bus, const QString& outSignature, const QString& code)
{
    if (!bus.startMock({QStringLiteral("org.bluez"), QStringLiteral("/"),
                        QStringLiteral("org.freedesktop.DBus.ObjectManager")},
                       QStringLiteral("org.bluez")))
        return false;
    const QDBusMessage added =
        mockCall(bus, QStringLiteral("org.bluez"), QStringLiteral("/"),
                 QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"),
                 {QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"),
                  QString(), outSignature, code});
    return added.type() == QDBusMessage::ReplyMessage;
}

// Reads the peer once through BlueZ access, as the model does.
std::optional<BluetoothAccessState> readBluetooth(test::PrivateBus& bus)
{
    BluezBluetoothBus access(bus.connection());
    std::optional<BluetoothAccessState> answer;
    access.read([&](BluetoothAccessState state) { answer = state; });
    EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    return answer;
}

// A device folder whose "video0" is a character device anybody may open.
void addCamera(const QTemporaryDir& folder, const QString& name = QStringLiteral("video0"))
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.filePath(name)));
}

struct Counted {
    int notifications = 0;
    Observer observer;
};

TEST(PrivacyStatusModelTest, StatusTableAgainstTheDesktopsServices)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("notification_daemon")},
                              QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("bluez5")}, QStringLiteral("org.bluez")));
    // No adapter yet: Bluetooth cannot be told.
    EXPECT_EQ(readBluetooth(bus), BluetoothAccessState::Unavailable);
    mockCall(bus, QStringLiteral("org.bluez"), QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
             QStringLiteral("AddAdapter"), {QStringLiteral("hci0"), QStringLiteral("my-computer")});

    QTemporaryDir devices;
    addCamera(devices);
    DBusDesktopNotifications notifications(bus.connection());
    AlertNotifier notifier(&notifications);
    BluezBluetoothBus bluetooth(bus.connection());
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PrivacyStatusModel::Sources sources;
    sources.onX11 = true;
    sources.calendars = [] { return State::notAsked; };
    sources.downloadsFolder = [] { return State::notAsked; };
    sources.notifications = [&](PrivacyStatusModel::Answer answer) {
        notifier.authorizationStatus([answer](AlertNotifier::Authorization a) {
            answer(a == AlertNotifier::Authorization::authorized ? State::granted : State::unknown);
        });
    };
    sources.camera = PrivacyStatusModel::cameraSource(devices.path());
    sources.bluetooth = [&](PrivacyStatusModel::Answer answer) {
        bluetooth.read([answer](BluetoothAccessState s) {
            answer(s == BluetoothAccessState::Allowed ? State::granted : State::unknown);
        });
    };
    PrivacyStatusModel model(sources, scheduler);
    EXPECT_TRUE(model.states().empty());
    EXPECT_EQ(model.state(P::camera), State::unknown);

    model.refresh();
    // The quick entries are in at once; the slow ones once their sources answer.
    EXPECT_EQ(model.state(P::calendars), State::notAsked);
    ASSERT_TRUE(test::waitUntil([&] {
        return !model.isProbing(P::notifications) && !model.isProbing(P::camera) &&
               !model.isProbing(P::bluetooth);
    }));
    const std::map<P, State> expected{
        {P::notifications, State::granted},    {P::calendars, State::notAsked},
        {P::camera, State::granted},           {P::accessibility, State::granted},
        {P::screenRecording, State::granted},  {P::automation, State::granted},
        {P::bluetooth, State::granted},        {P::localNetwork, State::granted},
        {P::downloadsFolder, State::notAsked}, {P::fullDiskAccess, State::granted},
    };
    EXPECT_EQ(model.states(), expected);
}

TEST(PrivacyStatusModelTest, HostileBluetoothPeersReadAsUnknownOrDenied)
{
    {
        test::PrivateBus bus;
        ASSERT_TRUE(startBluezPeer(bus, QStringLiteral("a{oa{sa{sv}}}"),
                                   QStringLiteral("raise dbus.exceptions.DBusException('no', "
                                                  "name='org.freedesktop.DBus.Error.AccessDenied')")));
        EXPECT_EQ(readBluetooth(bus), BluetoothAccessState::Denied);
    }
    {
        test::PrivateBus bus;
        ASSERT_TRUE(startBluezPeer(bus, QStringLiteral("s"), QStringLiteral("ret = 'org.bluez.Adapter1'")));
        EXPECT_EQ(readBluetooth(bus), BluetoothAccessState::Unavailable);
    }
    {
        test::PrivateBus bus; // nobody owns org.bluez
        EXPECT_EQ(readBluetooth(bus), BluetoothAccessState::Unavailable);
    }
}

TEST(PrivacyStatusModelTest, ASleepingPeerIsUnknownAfterTwoSecondsWithOneProbeInFlight)
{
    test::PrivateBus bus;
    ASSERT_TRUE(startBluezPeer(bus, QStringLiteral("a{oa{sa{sv}}}"),
                               QStringLiteral("__import__('time').sleep(5)\nret = {'/org/bluez/hci0': "
                                              "{'org.bluez.Adapter1': {'Powered': True}}}")));
    BluezBluetoothBus bluetooth(bus.connection());
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int asked = 0;
    PrivacyStatusModel::Sources sources;
    sources.bluetooth = [&](PrivacyStatusModel::Answer answer) {
        ++asked;
        bluetooth.read([answer](BluetoothAccessState s) {
            answer(s == BluetoothAccessState::Allowed ? State::granted : State::unknown);
        });
    };
    PrivacyStatusModel model(sources, scheduler);
    model.refresh();
    scheduler.advance(1.9);
    EXPECT_EQ(model.states().count(P::bluetooth), 0u);
    scheduler.advance(0.1);
    EXPECT_EQ(model.state(P::bluetooth), State::unknown);
    EXPECT_TRUE(model.isProbing(P::bluetooth));
    // A refresh while the probe is out starts no second one.
    model.refresh();
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(test::waitUntil([&] { return !model.isProbing(P::bluetooth); }, 15000));
    EXPECT_EQ(model.state(P::bluetooth), State::unknown);
}

TEST(PrivacyStatusModelTest, LateAnswersAreDroppedAndAnUnchangedRefreshNotifiesNobody)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<PrivacyStatusModel::Answer> pending;
    PrivacyStatusModel::Sources sources;
    sources.onX11 = false;
    sources.calendars = [] { return State::granted; };
    sources.notifications = [&](PrivacyStatusModel::Answer answer) { pending.push_back(std::move(answer)); };
    sources.camera = [](PrivacyStatusModel::Answer answer) { answer(State::denied); };
    PrivacyStatusModel model(sources, scheduler);
    Counted counted;
    counted.observer.follow([&] {
        (void)model.states();
        ++counted.notifications;
    });
    counted.notifications = 0;

    model.refresh();
    // On Wayland the keyboard and the screen cannot be told; no source at all is unknown too.
    EXPECT_EQ(model.state(P::accessibility), State::unknown);
    EXPECT_EQ(model.state(P::screenRecording), State::unknown);
    EXPECT_EQ(model.state(P::bluetooth), State::unknown);
    EXPECT_EQ(model.state(P::camera), State::denied);
    EXPECT_EQ(model.state(P::automation), State::granted);
    ASSERT_EQ(pending.size(), 1u);
    scheduler.advance(2);
    EXPECT_EQ(model.state(P::notifications), State::unknown);
    pending.front()(State::granted); // after its deadline
    EXPECT_EQ(model.state(P::notifications), State::unknown);
    EXPECT_FALSE(model.isProbing(P::notifications));

    // The next refresh asks again; an answer in time is written.
    model.refresh();
    ASSERT_EQ(pending.size(), 2u);
    pending.back()(State::unknown);
    scheduler.advance(5);
    const int afterTwo = counted.notifications;
    model.refresh();
    pending.back()(State::unknown);
    scheduler.advance(5);
    EXPECT_EQ(counted.notifications, afterTwo);
}

TEST(PrivacyStatusModelTest, CameraNodesFifosAndRefusals)
{
    QTemporaryDir devices;
    EXPECT_EQ(CameraProbe::probe(devices.path()), CameraProbe::Result::NoCamera);
    // A FIFO at a device path is passed over (opening it could wait for a writer).
    ASSERT_EQ(::mkfifo(QFile::encodeName(devices.filePath(QStringLiteral("video9"))).constData(), 0600), 0);
    EXPECT_EQ(CameraProbe::probe(devices.path()), CameraProbe::Result::NoCamera);
    addCamera(devices, QStringLiteral("video0"));
    addCamera(devices, QStringLiteral("video1"));
    EXPECT_EQ(CameraProbe::probe(devices.path()), CameraProbe::Result::Opens);

    // Injected errors (the tests may run as root, who opens everything).
    const auto failing = [](QList<int> errors) {
        return [errors](const QString&, int) mutable {
            errno = errors.isEmpty() ? EACCES : errors.takeFirst();
            return -1;
        };
    };
    EXPECT_EQ(CameraProbe::probe(devices.path(), failing({EACCES, EPERM})), CameraProbe::Result::Refused);
    EXPECT_EQ(CameraProbe::probe(devices.path(), failing({EACCES, EBUSY})), CameraProbe::Result::NoCamera);
    int opened = 0;
    EXPECT_EQ(CameraProbe::probe(devices.path(),
                                 [&](const QString& path, int flags) {
                                     ++opened;
                                     EXPECT_TRUE(flags & O_NONBLOCK);
                                     if (path.endsWith(QLatin1String("video0"))) {
                                         errno = EACCES;
                                         return -1;
                                     }
                                     return ::open("/dev/null", O_RDONLY);
                                 }),
              CameraProbe::Result::Opens);
    EXPECT_EQ(opened, 2);
}

TEST(PrivacyStatusModelTest, DownloadsFolderLeastForm)
{
    test::TempDefaults defaults;
    QTemporaryDir folder;
    EXPECT_EQ(PrivacyStatusModel::downloadsFolderState(*defaults, folder.path()), State::notAsked);
    defaults->set(QStringLiteral("downloadsFolderConsent"), true);
    EXPECT_EQ(PrivacyStatusModel::downloadsFolderState(*defaults, folder.path()), State::granted);
    EXPECT_EQ(PrivacyStatusModel::downloadsFolderState(*defaults, folder.filePath(QStringLiteral("gone"))),
              State::denied);
    EXPECT_EQ(PrivacyStatusModel::downloadsFolderState(*defaults, QString()), State::denied);
    // The folder checked is the one chosen for download banners, else the desktop's.
    EXPECT_EQ(PrivacyStatusModel::chosenDownloadsFolder(*defaults),
              QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    defaults->set(QStringLiteral("downloadsFolderPath"), folder.path());
    EXPECT_EQ(PrivacyStatusModel::chosenDownloadsFolder(*defaults), folder.path());
}

TEST(PrivacyPermissionTest, ValuesNeedsAndAutomationFold)
{
    EXPECT_EQ(PrivacyPermissions::all().size(), 10);
    EXPECT_EQ(PrivacyPermissions::fromRawValue(QStringLiteral("camera")), P::camera);
    EXPECT_EQ(PrivacyPermissions::fromRawValue(QStringLiteral("Camera")), std::nullopt);
    EXPECT_EQ(PrivacyPermissions::fromRawValue(QString()), std::nullopt);
    for (const P permission : PrivacyPermissions::all())
        EXPECT_EQ(PrivacyPermissions::fromRawValue(PrivacyPermissions::rawValue(permission)), permission);
    EXPECT_EQ(PrePromptContexts::notNowKey(PrePromptContext::oneClickAirPlay),
              QStringLiteral("privacy.notNow.oneClickAirPlay"));
    EXPECT_EQ(PrePromptContexts::fromRawValue(QStringLiteral("priceAlertNotifications")),
              PrePromptContext::priceAlertNotifications);
    EXPECT_EQ(PrePromptContexts::fromRawValue(QStringLiteral("x")), std::nullopt);

    EXPECT_FALSE(PrivacyPermissions::applies(P::automation, true));
    EXPECT_FALSE(PrivacyPermissions::applies(P::accessibility, true));
    EXPECT_TRUE(PrivacyPermissions::applies(P::accessibility, false));
    EXPECT_TRUE(PrivacyPermissions::applies(P::camera, true));
    EXPECT_FALSE(PrivacyPermissions::settingsPane(P::calendars));

    using S = AutomationPermission::Status;
    const struct {
        QList<S> statuses;
        State state;
    } cases[] = {
        {{}, State::unknown},
        {{S::granted(), S::denied()}, State::denied},
        {{S::granted(), S::notDetermined()}, State::notAsked},
        {{S::granted(), S::notRunning()}, State::granted},
        {{S::notRunning()}, State::unknown},
        {{S::unknown(-10)}, State::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrivacyPermissions::fromAutomationStatuses(c.statuses), c.state);
}

} // namespace
} // namespace lumrik
