/*
 * Checks three steps behind the face unlock camera. The choice table feeds cameras, a stored
 * preference, a lid state and display names to the chooser and compares the whole answer, reason
 * and name included. The sysfs test builds a small device tree in a temporary folder and passes
 * its root along, so USB facts come from known files; a fixed device list then shows how those
 * facts become camera kinds. The last test sets the camera preference and counts the signals that
 * follow.
 */
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceCameraWatch.h"
#include "platform/CameraDevices.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace Qt::Literals::StringLiterals;
using Lid = FaceCameraHardware::Lid;
using FaceCameraSelection::Choice;
using FaceCameraSelection::Unavailable;

namespace {

FaceCameraDevice camera(const char* id, const char* model, const char* name, FaceCameraKind kind)
{
    return {QString::fromLatin1(id), QString::fromLatin1(model), QString::fromLatin1(name), kind};
}

// The table's rows share these three cameras. Their nodes are 0, 2 and 4, so a row that names
// /dev/video9 can match none of them by node.
const FaceCameraDevice builtIn =
    camera("/dev/video0", "04f2:b6dd", "Integrated Camera", FaceCameraKind::builtIn);
const FaceCameraDevice webcam = camera("/dev/video2", "046d:0825", "Webcam HD", FaceCameraKind::external);
const FaceCameraDevice deskCamera =
    camera("/dev/video4", "05ac:1112", "Desk Monitor Camera", FaceCameraKind::external);

} // namespace

// One row is one call of choose(). A new rule needs a row here whose camera order would give a
// different answer without that rule.
TEST(FaceCameraSelectionTest, ChoiceTable)
{
    const auto automatic = FaceCameraPreference::automatic();
    const QStringList noDisplays;
    struct Case {
        const char* name;
        std::vector<FaceCameraDevice> cameras;
        FaceCameraPreference preference;
        Lid lid;
        QStringList displays;
        Choice expected;
    };
    // Order matters in several rows. The webcam stands before the desk camera, so only the display
    // "Desk Monitor", found in "Desk Monitor Camera", can bring the second one forward. "Wide
    // Monitor Display Camera" has to be cut to "Wide Monitor" before "Wide Monitor XL" contains
    // it. " De " has four characters with its spaces but two without, and counting them all would
    // let it match "Desk". A picked camera that can't be used is reported by its stored name, with
    // no fallback to the connected webcam; the same name alone doesn't find it again.
    const Case cases[] = {
        {"lid closed: the external camera",
         {builtIn, webcam},
         automatic,
         Lid::closed,
         noDisplays,
         Choice::of(webcam)},
        {"lid closed, built-in only",
         {builtIn},
         automatic,
         Lid::closed,
         noDisplays,
         Choice::unavailable(Unavailable::noCamera)},
        {"lid open: the built-in camera",
         {webcam, builtIn},
         automatic,
         Lid::open,
         noDisplays,
         Choice::of(builtIn)},
        {"chosen built-in with the lid closed",
         {builtIn, webcam},
         FaceCameraPreference::forDevice(u"/dev/video0"_s, u"04f2:b6dd"_s, u"Integrated Camera"_s),
         Lid::closed,
         noDisplays,
         Choice::unavailable(Unavailable::pickedCameraMissing, u"Integrated Camera"_s)},
        {"reconnected under another node: found by model",
         {webcam},
         FaceCameraPreference::forDevice(u"/dev/video9"_s, u"046d:0825"_s, u"Webcam HD"_s),
         Lid::none,
         noDisplays,
         Choice::of(webcam)},
        {"no model and a new node: missing",
         {webcam},
         FaceCameraPreference::forDevice(u"/dev/video9"_s, u""_s, u"Webcam HD"_s),
         Lid::none,
         noDisplays,
         Choice::unavailable(Unavailable::pickedCameraMissing, u"Webcam HD"_s)},
        {"the camera of a display",
         {webcam, deskCamera},
         automatic,
         Lid::closed,
         {u"Office Screen"_s, u"Desk Monitor"_s},
         Choice::of(deskCamera)},
        {"display name holds the shortened camera name",
         {webcam, camera("/dev/video8", "", "Wide Monitor Display Camera", FaceCameraKind::external)},
         automatic,
         Lid::none,
         {u"Wide Monitor XL"_s},
         Choice::of(camera("/dev/video8", "", "Wide Monitor Display Camera", FaceCameraKind::external))},
        {"display names under 3 characters are skipped",
         {webcam, deskCamera},
         automatic,
         Lid::none,
         {u" De "_s},
         Choice::of(webcam)},
        {"nothing", {}, automatic, Lid::none, noDisplays, Choice::unavailable(Unavailable::noCamera)},
    };
    // EXPECT rather than ASSERT, so a failing row is named and the rows after it still run.
    for (const Case& c : cases)
        EXPECT_EQ(FaceCameraSelection::choose(c.cameras, c.preference, c.lid, c.displays), c.expected)
            << c.name;

    // An open lid is enough to count as having a built-in camera, even if the list shows only the
    // webcam. Without a lid, the list decides.
    EXPECT_TRUE(FaceCameraHardware::hasBuiltInCamera({webcam}, Lid::open));
    EXPECT_FALSE(FaceCameraHardware::hasBuiltInCamera({webcam}, Lid::none));
    EXPECT_TRUE(FaceCameraHardware::hasBuiltInCamera({webcam, builtIn}, Lid::none));
}

namespace {

// Creates the parent folders first, so callers can write into a tree that doesn't exist yet. The
// content is on disk on return, as the file closes when it goes out of scope. A failed ASSERT_TRUE
// leaves only this helper; the calling test goes on.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The devices a system lists, fixed for the test.
class ListedDevices : public CameraDevices {
public:
    explicit ListedDevices(std::vector<CameraDeviceInfo> devices) : m_devices(std::move(devices)) {}
    std::vector<CameraDeviceInfo> list() const override { return m_devices; }

private:
    std::vector<CameraDeviceInfo> m_devices;
};

} // namespace

TEST(FaceCameraSelectionTest, CamerasFromAFakeSysfsTree)
{
    QTemporaryDir sys;
    const QString root = sys.path();
    // video0: built into the computer (a fixed port); video2: a plug-in camera; video4: not on USB.
    const QString laptop = root + u"/devices/pci0000:00/0000:00:14.0/usb1/1-5"_s;
    write(laptop + u"/idVendor"_s, "04f2\n");
    // Upper case and a line end on purpose: the model is expected as "04f2:b6dd", so both have to
    // be normalised.
    write(laptop + u"/idProduct"_s, "B6DD\n");
    write(laptop + u"/removable"_s, "fixed\n");
    // The interface folder, which the device link points to. It has no id files itself; they lie
    // one level up, so the lookup must climb from the link's target.
    QDir().mkpath(laptop + u"/1-5:1.0"_s);
    const QString plugged = root + u"/devices/pci0000:00/0000:00:14.0/usb1/1-2"_s;
    write(plugged + u"/idVendor"_s, "046d\n");
    write(plugged + u"/idProduct"_s, "0825\n");
    write(plugged + u"/removable"_s, "removable\n");
    QDir().mkpath(plugged + u"/1-2:1.0"_s);
    // This device has no idVendor in its folder or above it, so the climb ends without a result.
    QDir().mkpath(root + u"/devices/platform/vivid.0"_s);
    QDir().mkpath(root + u"/class/video4linux/video0"_s);
    QDir().mkpath(root + u"/class/video4linux/video2"_s);
    QDir().mkpath(root + u"/class/video4linux/video4"_s);
    // Fatal on failure, because without the links the lookups below would have nothing to follow.
    ASSERT_TRUE(QFile::link(laptop + u"/1-5:1.0"_s, root + u"/class/video4linux/video0/device"_s));
    ASSERT_TRUE(QFile::link(plugged + u"/1-2:1.0"_s, root + u"/class/video4linux/video2/device"_s));
    ASSERT_TRUE(
        QFile::link(root + u"/devices/platform/vivid.0"_s, root + u"/class/video4linux/video4/device"_s));

    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(CameraDevices::usbFacts(u"/dev/video0"_s, root),
              (CameraDevices::UsbFacts{u"04f2:b6dd"_s, true}));
    EXPECT_EQ(CameraDevices::usbFacts(u"/dev/video2"_s, root),
              (CameraDevices::UsbFacts{u"046d:0825"_s, false}));
    EXPECT_EQ(CameraDevices::usbFacts(u"/dev/video4"_s, root), CameraDevices::UsbFacts{});
    // A node without a class entry gives empty facts. So does "..", which, joined to the class
    // folder, would name the folder above it instead of a camera.
    EXPECT_EQ(CameraDevices::usbFacts(u"/dev/video7"_s, root), CameraDevices::UsbFacts{});
    EXPECT_EQ(CameraDevices::usbFacts(u"/dev/.."_s, root), CameraDevices::UsbFacts{});

    // Listing: the kind from the port, each node once.
    const ListedDevices devices({{u"/dev/video0"_s, u"Integrated Camera"_s, u"04f2:b6dd"_s, true},
                                 {u"/dev/video2"_s, u"Webcam"_s, u"046d:0825"_s, false},
                                 {u"/dev/video2"_s, u"Webcam"_s, u"046d:0825"_s, false}});
    // Three entries give two cameras: the second /dev/video2 is dropped and the order of the rest
    // is kept.
    const auto cameras = FaceCameraSelection::availableCameras(devices);
    // Fatal, since the next checks index both elements.
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].kind, FaceCameraKind::builtIn);
    EXPECT_EQ(cameras[1],
              (FaceCameraDevice{u"/dev/video2"_s, u"046d:0825"_s, u"Webcam"_s, FaceCameraKind::external}));
}

// The count is read straight after each set(), with no event loop in between, so a queued signal
// would fail the test.
TEST(FaceCameraWatchTest, ACameraSettingChangeIsSaidAtOnceAndOnlyWhenItChanges)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    // Held by pointer so that the watch can be destroyed while the settings live on.
    auto watch = std::make_unique<FaceCameraWatch>(settings);
    QSignalSpy changed(watch.get(), &FaceCameraWatch::changed);
    const auto desk = FaceCameraPreference::forDevice(u"/dev/video2"_s, u"046d:0825"_s, u"Desk"_s);
    settings.faceUnlockCamera.set(desk);
    EXPECT_EQ(changed.count(), 1) << "before the watch starts, and synchronously";
    settings.faceUnlockCamera.set(desk);
    EXPECT_EQ(changed.count(), 1) << "the same camera again is no change";
    // A second start must not follow the setting twice: the next change takes the count from 1 to
    // 2, where a doubled connection would make it 3.
    watch->start();
    watch->start();
    EXPECT_TRUE(watch->isStarted());
    settings.faceUnlockCamera.set(FaceCameraPreference::automatic());
    EXPECT_EQ(changed.count(), 2);
    // There is no check after this. The last set() must simply not reach the destroyed watch.
    watch.reset();
    settings.faceUnlockCamera.set(desk); // nobody follows any more
}
