#include "audio/AudioOutputPicker.h"
#include "audio/ui/AudioOutputPickerView.h"
#include "common/ui/LayerLookEffect.h"
#include "common/ui/PermissionPrePrompt.h"
#include "music/FakeAudioSystem.h"
#include "music/ui/AudioOutputButton.h"
#include "notch/NotchNotification.h"
#include "platform/AirPlayDiscovery.h"
#include "platform/Clock.h"
#include "platform/OutsideClickWatch.h"
#include "support/FakeWindowing.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lumrik;

namespace {

class FakeDiscovery final : public AirPlayDiscovery {
public:
    void start() override { ++starts; }
    void stop() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

class FakeClickWatch final : public OutsideClickWatch {
public:
    void setWatching(bool on) override { watching = on; }
    bool isWatching() const override { return watching; }
    bool watching = false;
};

AudioSinkInfo sink(quint32 index, const char* name, const char* description, const char* bus = "",
                   const char* raopName = "")
{
    AudioSinkInfo info;
    info.index = index;
    info.name = QString::fromUtf8(name);
    info.description = QString::fromUtf8(description);
    info.bus = QString::fromUtf8(bus);
    info.raopName = QString::fromUtf8(raopName);
    info.isRaop = !info.raopName.isEmpty();
    return info;
}

void settle()
{
    QCoreApplication::processEvents();
}

struct PickerFixture : ::testing::Test {
    test::FakeAudioSystem server;
    FakeDiscovery discovery;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    AudioOutputDevices outputs{server};
    AirPlayReceiverBrowser browser{&discovery, scheduler};
    std::vector<QString> banners;
    AudioOutputPicker picker{outputs,
                             browser,
                             scheduler,
                             *defaults,
                             [this](NotchNotification banner) { banners.push_back(banner.title); },
                             QStringLiteral("my-laptop")};

    void SetUp() override
    {
        server.sinks = {sink(1, "alsa_output.pci.analog-stereo", "Speakers", "pci"),
                        sink(2, "alsa_output.pci.hdmi-stereo", "HDMI Screen", "pci"),
                        sink(3, "raop_output.kitchen", "Kitchen", "", "AABBCCDDEEFF@Kitchen")};
        server.defaultSink = QStringLiteral("alsa_output.pci.analog-stereo");
    }
    // The server applies a default request and reports it.
    void serverApplies()
    {
        ASSERT_FALSE(server.defaultRequests.isEmpty());
        server.defaultSink = server.defaultRequests.takeLast();
        server.publish();
        settle();
    }
    // The desktop's reduced motion setting, as the views opened by openIn read it.
    bool reduceMotion = false;
    // The picker opened in view, which runs on the manual clock.
    void openIn(AudioOutputPickerView& view)
    {
        view.setTiming(clock, scheduler);
        view.setReduceMotion([this] { return reduceMotion; });
        picker.open();
        server.publish();
        settle();
        view.show();
    }
    AudioRoute route(const QString& id)
    {
        for (const auto& r : picker.routes())
            if (r.id == id)
                return r;
        ADD_FAILURE() << "no route " << id.toStdString();
        return {};
    }
};

} // namespace

TEST(AudioOutputDeviceTest, TransportsFilterAndOrder)
{
    AudioSinkInfo hdmiPort = sink(5, "alsa_output.pci.stereo", "Screen", "pci");
    hdmiPort.activePort = QStringLiteral("analog-output;hdmi-output-0");
    const std::vector<AudioSinkInfo> sinks{sink(1, "a", "Speakers 10", "pci"),
                                           sink(2, "bt", "Headset", "bluetooth"),
                                           sink(3, "r", "Kitchen", "pci", "AABBCCDDEEFF@Kitchen"),
                                           sink(4, "usb", "DAC", "usb"),
                                           hdmiPort,
                                           sink(6, "alsa_output.x.hdmi-stereo", "TV", ""),
                                           sink(7, "null", "Null Output"),
                                           sink(8, "b", "Speakers 2", "pci"),
                                           sink(9, "empty", "  ")};
    const auto devices = AudioOutputDevice::list(sinks);
    QStringList names;
    for (const auto& d : devices)
        names << d.name + QLatin1Char('=') + d.symbolName();
    EXPECT_EQ(names.join(QLatin1Char(',')).toStdString(),
              "Speakers 2=speaker.wave.2,Speakers 10=speaker.wave.2,DAC=hifispeaker,Headset=headphones,"
              "Kitchen=airplayaudio,Null Output=speaker.wave.2,Screen=tv,TV=tv");
}

TEST(AudioRouteTest, MatchKeysAndRouteList)
{
    EXPECT_EQ(AudioRoute::matchKey(QStringLiteral("  Café ")), QStringLiteral("cafe"));
    EXPECT_EQ(AudioRoute::matchKey(QStringLiteral("AABBCCDDEEFF@Kitchen")), QStringLiteral("kitchen"));
    EXPECT_EQ(AudioRoute::matchKey(QStringLiteral("Kıtchen")),
              AudioRoute::matchKey(QStringLiteral("KITCHEN")));

    const std::vector<AudioOutputDevice> devices{
        {1, QStringLiteral("Speakers"), AudioOutputDevice::Transport::BuiltIn, {}, {}},
        {2, QStringLiteral("AirPlay"), AudioOutputDevice::Transport::AirPlay, {}, {}},
        {3, QStringLiteral("Headset"), AudioOutputDevice::Transport::Bluetooth, {}, {}}};
    const std::vector<AirPlayReceiver> receivers{
        {QStringLiteral("Speaker 10"), {}, true},
        {QStringLiteral("Kitchen"), {}, true},
        {QStringLiteral("kitchen "), {}, true},
        {QStringLiteral("Speaker 2"), QStringLiteral("AudioAccessory5,1"), true},
        {QStringLiteral("   "), {}, true},
        {QStringLiteral("My-Laptop"), {}, true},
        {QStringLiteral("Living Room"), QStringLiteral("AppleTV11,1"), true}};
    const auto routes =
        AudioRoute::list(devices, receivers, QStringLiteral("my-laptop"),
                         LastAirPlayReceiver{QStringLiteral("Den"), QStringLiteral("homepod")});
    QStringList rows;
    for (const auto& r : routes)
        rows << r.id + QLatin1Char('|') + r.name + QLatin1Char('|') + r.symbolName;
    EXPECT_EQ(rows.join(QLatin1Char(',')).toStdString(),
              "device:1|Speakers|speaker.wave.2,device:3|Headset|headphones,device:2|Den|homepod,"
              "airplay:kitchen|Kitchen|hifispeaker,airplay:living room|Living Room|appletv,"
              "airplay:speaker 2|Speaker 2|homepodmini,airplay:speaker 10|Speaker 10|hifispeaker");
}

TEST(AudioRouteTest, RememberedReceiverRoundTripAndBadData)
{
    test::TempDefaults defaults;
    EXPECT_FALSE(LastAirPlayReceiver::load(*defaults));
    LastAirPlayReceiver{QStringLiteral("Kitchen"), QStringLiteral("homepod")}.save(*defaults);
    EXPECT_EQ(LastAirPlayReceiver::load(*defaults),
              (LastAirPlayReceiver{QStringLiteral("Kitchen"), QStringLiteral("homepod")}));
    for (const char* bad : {"not json", "{\"name\":\"Kitchen\"}"}) {
        defaults->set(QLatin1String(LastAirPlayReceiver::key), QByteArray(bad));
        EXPECT_FALSE(LastAirPlayReceiver::load(*defaults)) << bad;
    }
}

TEST_F(PickerFixture, ListensOnlyWhileOpenAndFollowsOutsideChanges)
{
    EXPECT_TRUE(outputs.devices().empty());
    picker.open();
    picker.open();
    EXPECT_TRUE(server.listing);
    EXPECT_EQ(discovery.starts, 1);
    server.publish();
    settle();
    EXPECT_EQ(outputs.devices().size(), 3U);
    EXPECT_EQ(outputs.defaultDeviceID(), 1U);
    // A switch made elsewhere (pactl) reaches the model.
    server.defaultSink = QStringLiteral("alsa_output.pci.hdmi-stereo");
    server.publish();
    settle();
    EXPECT_EQ(outputs.defaultDeviceID(), 2U);
    picker.close();
    picker.close();
    EXPECT_FALSE(server.listing);
    EXPECT_EQ(discovery.stops, 1);
}

TEST_F(PickerFixture, ClicksElsewhereAreWatchedOnlyWhileOpenAndCloseIt)
{
    FakeClickWatch clicks;
    picker.setClickWatch(&clicks);
    EXPECT_FALSE(clicks.watching);
    picker.open();
    EXPECT_TRUE(clicks.watching);
    Q_EMIT clicks.pressedElsewhere();
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(clicks.watching);
    EXPECT_FALSE(server.listing);
}

TEST_F(PickerFixture, ChoosingADeviceSwitchesPostsAndClosesLater)
{
    picker.open();
    server.publish();
    settle();
    // The current output only closes the picker.
    picker.select(route(QStringLiteral("device:1")));
    EXPECT_FALSE(picker.isOpen());
    EXPECT_TRUE(server.defaultRequests.isEmpty());

    picker.open();
    picker.select(route(QStringLiteral("device:2")));
    ASSERT_TRUE(picker.pending());
    EXPECT_EQ(server.defaultRequests, QStringList{QStringLiteral("alsa_output.pci.hdmi-stereo")});
    serverApplies();
    EXPECT_FALSE(picker.pending());
    EXPECT_EQ(banners, std::vector<QString>{QStringLiteral("Playing on HDMI Screen")});
    scheduler.advance(0.4);
    EXPECT_TRUE(picker.isOpen());
    scheduler.advance(0.1);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(server.listing);
}

TEST_F(PickerFixture, ReceiverSettlesOnlyOnItsOwnSink)
{
    browser.start();
    picker.open();
    server.sinks.pop_back(); // Kitchen has no sink yet
    server.publish();
    Q_EMIT discovery.results({{QStringLiteral("Kitchen"), QStringLiteral("AudioAccessory6,1"), true},
                              {QStringLiteral("Old Speaker"), {}, false}});
    settle();
    EXPECT_FALSE(browser.isSearching());

    // A speaker the server cannot play to says so and starts nothing.
    picker.select(route(QStringLiteral("airplay:old speaker")));
    EXPECT_FALSE(picker.pending());
    EXPECT_EQ(picker.unsupportedRouteID(), QStringLiteral("airplay:old speaker"));
    EXPECT_TRUE(server.modules.isEmpty());

    picker.select(route(QStringLiteral("airplay:kitchen")));
    ASSERT_TRUE(picker.pending());
    EXPECT_EQ(server.modules, QStringList{QStringLiteral("module-raop-discover")});
    // A headset connecting and becoming the default meanwhile does not settle it.
    server.sinks.push_back(sink(4, "bluez_sink.headset", "Headset", "bluetooth"));
    server.defaultSink = QStringLiteral("bluez_sink.headset");
    server.publish();
    settle();
    scheduler.advance(2);
    EXPECT_TRUE(picker.pending());
    // Kitchen's sink appears: the picker switches to it and the switch ends there.
    server.sinks.push_back(sink(5, "raop_output.kitchen", "Kitchen", "", "AABBCCDDEEFF@Kitchen"));
    server.publish();
    settle();
    settle();
    EXPECT_EQ(server.defaultRequests, QStringList{QStringLiteral("raop_output.kitchen")});
    serverApplies();
    settle();
    EXPECT_FALSE(picker.pending());
    EXPECT_EQ(banners, std::vector<QString>{QStringLiteral("Playing on Kitchen")});
    EXPECT_EQ(picker.lastAirPlay(),
              (LastAirPlayReceiver{QStringLiteral("Kitchen"), QStringLiteral("homepod")}));
    EXPECT_EQ(LastAirPlayReceiver::load(*defaults), picker.lastAirPlay());
}

TEST_F(PickerFixture, ReceiverWithoutSinkTimesOutAndLoadsModuleOnce)
{
    picker.open();
    server.sinks.pop_back();
    server.publish();
    Q_EMIT discovery.results({{QStringLiteral("Kitchen"), {}, true}});
    settle();
    picker.select(route(QStringLiteral("airplay:kitchen")));
    picker.handleOutsideClick();
    EXPECT_TRUE(picker.isOpen());
    scheduler.advance(59);
    EXPECT_TRUE(picker.pending());
    scheduler.advance(1);
    EXPECT_FALSE(picker.pending());
    EXPECT_TRUE(banners.empty());
    EXPECT_FALSE(picker.isOpen()); // the outside click asked for it
    picker.open();
    picker.select(route(QStringLiteral("airplay:kitchen")));
    EXPECT_EQ(server.modules.size(), 1);
}

TEST_F(PickerFixture, AirPlayCardOnlyWhileSpeakersLackSinks)
{
    picker.open();
    server.sinks.pop_back(); // no sink for a network speaker yet
    server.publish();
    settle();
    EXPECT_FALSE(picker.showsAirPlayCard()); // no speaker listed
    Q_EMIT discovery.results({{QStringLiteral("Living Room"), {}, true}});
    settle();
    EXPECT_TRUE(picker.showsAirPlayCard());
    // A sink of any network speaker means the server already finds them.
    server.sinks.push_back(sink(3, "raop_output.kitchen", "Kitchen", "", "AABBCCDDEEFF@Kitchen"));
    server.publish();
    settle();
    EXPECT_FALSE(picker.showsAirPlayCard());
    server.sinks.pop_back();
    server.publish();
    settle();
    EXPECT_TRUE(picker.showsAirPlayCard());

    picker.turnOnAirPlaySpeakers();
    picker.turnOnAirPlaySpeakers();
    EXPECT_EQ(server.modules, QStringList{QStringLiteral("module-raop-discover")});
    EXPECT_FALSE(picker.showsAirPlayCard());
}

TEST_F(PickerFixture, AirPlayCardSetAsideForGood)
{
    AudioOutputPickerView view(picker);
    picker.open();
    server.sinks.pop_back();
    server.publish();
    Q_EMIT discovery.results({{QStringLiteral("Living Room"), {}, true}});
    settle();
    ASSERT_TRUE(picker.showsAirPlayCard());
    PermissionPrePrompt* card = view.airPlayCard();
    ASSERT_TRUE(card);
    const int withCard = view.height();
    QTest::mouseClick(card, Qt::LeftButton, {}, card->notNowButton().center());
    EXPECT_FALSE(picker.showsAirPlayCard());
    EXPECT_FALSE(view.airPlayCard());
    EXPECT_LT(view.height(), withCard);
    EXPECT_EQ(defaults->boolValue(QLatin1String(AudioOutputPicker::airPlayCardDismissedKey)), true);
    EXPECT_TRUE(server.modules.isEmpty());
    AudioOutputPicker later(outputs, browser, scheduler, *defaults, {}, {});
    EXPECT_FALSE(later.showsAirPlayCard());
}

TEST_F(PickerFixture, BrowserSearchEndsAfterFourSecondsWithNone)
{
    picker.open();
    EXPECT_TRUE(browser.isSearching());
    scheduler.advance(3.9);
    EXPECT_TRUE(browser.isSearching());
    scheduler.advance(0.1);
    EXPECT_FALSE(browser.isSearching());
    EXPECT_TRUE(browser.receivers().empty());
}

TEST(AudioOutputButtonTest, SpokenOutputNameTable)
{
    using Transport = AudioOutputDevice::Transport;
    const LastAirPlayReceiver kitchen{QStringLiteral("Kitchen"), {}};
    struct Row {
        const char* name;
        Transport transport;
        std::optional<LastAirPlayReceiver> remembered;
        QString expected;
    };
    const Row rows[] = {
        {"Speakers", Transport::BuiltIn, kitchen, QStringLiteral("Speakers")},
        {"AirPlay", Transport::AirPlay, kitchen, QStringLiteral("Kitchen")},
        {"  AIRPLAY\n", Transport::AirPlay, kitchen, QStringLiteral("Kitchen")},
        {"A\xC4\xB1rPlay", Transport::AirPlay, kitchen, QStringLiteral("Kitchen")}, // dotless ı
        {"\xEF\xBC\xA1irPl\xC3\xA1y", Transport::AirPlay, kitchen,
         QStringLiteral("Kitchen")}, // full width, accent
        {"AirPlay", Transport::AirPlay, std::nullopt, QStringLiteral("AirPlay")},
        {"AirPlay", Transport::AirPlay, LastAirPlayReceiver{}, QStringLiteral("AirPlay")},
        {"Bedroom", Transport::AirPlay, kitchen, QStringLiteral("Bedroom")},
        {"AirPlay", Transport::Bluetooth, kitchen, QStringLiteral("AirPlay")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<AudioOutputDevice> devices{{1, QStringLiteral("Other"), Transport::Usb, {}, {}},
                                                     {7, QString::fromUtf8(row.name), row.transport, {}, {}}};
        EXPECT_EQ(AudioOutputButton::outputName(devices, 7, row.remembered), row.expected);
        EXPECT_EQ(AudioOutputButton::outputName(devices, 9, row.remembered), QString())
            << "default not listed";
    }
}

TEST_F(PickerFixture, TheOutputButtonSpeaksTheCurrentOutput)
{
    QWidget page;
    auto* button = new AudioOutputButton(picker, &page);
    EXPECT_EQ(button->accessibleDescription(), QString());
    EXPECT_FALSE(picker.outputs().isListening());
    // On screen, the button alone keeps the device list live (the picker stays closed).
    page.show();
    EXPECT_TRUE(picker.outputs().isListening());
    server.publish();
    settle();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Speakers"));
    server.defaultSink = QStringLiteral("alsa_output.pci.hdmi-stereo");
    server.publish();
    settle();
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("HDMI Screen"));
    // Off screen it lets go; back on screen it listens again.
    page.hide();
    EXPECT_FALSE(picker.outputs().isListening());
    page.show();
    EXPECT_TRUE(picker.outputs().isListening());
    delete button;
    EXPECT_FALSE(picker.outputs().isListening());
}

namespace {

// The picker's elements as a screen reader reads them: role, name and value, one line each.
QStringList readPicker(AudioOutputPickerView& view)
{
    QStringList read;
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&view);
    for (int index = 0; panel && index < panel->childCount(); ++index) {
        QAccessibleInterface* element = panel->child(index);
        if (!element || element->object()) // the card is a widget of its own
            continue;
        QString line =
            QString::number(element->role(), 16) + QLatin1Char(' ') + element->text(QAccessible::Name);
        if (const QString value = element->text(QAccessible::Value); !value.isEmpty())
            line += QStringLiteral(" = ") + value;
        if (element->state().checked)
            line += QStringLiteral(" (checked)");
        read << line;
    }
    return read;
}

QString tipAt(QWidget& widget, const QRect& rect)
{
    QToolTip::hideText();
    const QPoint centre = rect.center();
    QHelpEvent help(QEvent::ToolTip, centre, widget.mapToGlobal(centre));
    QCoreApplication::sendEvent(&widget, &help);
    return QToolTip::text();
}

} // namespace

// Everything the panel draws is read: its title, the close button, each output as one of a group of choices
// named by it (the default one checked, a switch under way "Connecting"), the section title and the searching
// line; pressing an element does what its click does, and the pointer finds each control's tooltip.
TEST_F(PickerFixture, ThePanelIsReadPressedAndExplained)
{
    AudioOutputPickerView view(picker);
    picker.open();
    server.publish();
    settle();
    view.show();
    const auto hex = [](QAccessible::Role role) { return QString::number(role, 16) + QLatin1Char(' '); };
    const QStringList expected{hex(QAccessible::Heading) + QStringLiteral("Play Audio On"),
                               hex(QAccessible::Button) + QStringLiteral("Close"),
                               hex(QAccessible::RadioButton) + QStringLiteral("Speakers (checked)"),
                               hex(QAccessible::RadioButton) + QStringLiteral("HDMI Screen"),
                               hex(QAccessible::Heading) + QStringLiteral("AirPlay"),
                               hex(QAccessible::RadioButton) + QStringLiteral("Kitchen"),
                               hex(QAccessible::StaticText) + QStringLiteral("Looking for AirPlay…")};
    EXPECT_EQ(readPicker(view), expected) << readPicker(view).join(u'|').toStdString();

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(panel);
    const auto element = [&](const QString& name) -> QAccessibleInterface* {
        for (int index = 0; index < panel->childCount(); ++index)
            if (QAccessibleInterface* child = panel->child(index);
                child && child->text(QAccessible::Name) == name)
                return child;
        ADD_FAILURE() << "no element " << name.toStdString();
        return nullptr;
    };
    QAccessibleInterface* hdmi = element(QStringLiteral("HDMI Screen"));
    ASSERT_TRUE(hdmi && hdmi->actionInterface());
    EXPECT_EQ(hdmi->rect().center(),
              view.mapToGlobal(view.rowRect(route(QStringLiteral("device:2")).id).center()))
        << "read where it is drawn";
    hdmi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(picker.pending());
    EXPECT_EQ(hdmi->text(QAccessible::Value), QStringLiteral("Connecting"));
    EXPECT_FALSE(element(QStringLiteral("Speakers"))->state().checked) << "no row is current while switching";
    serverApplies();
    EXPECT_TRUE(element(QStringLiteral("HDMI Screen"))->state().checked);
    EXPECT_EQ(element(QStringLiteral("HDMI Screen"))->text(QAccessible::Value), QString());

    EXPECT_EQ(tipAt(view, view.closeButtonRect()), QStringLiteral("Close"));
    EXPECT_EQ(tipAt(view, view.rowRect(QStringLiteral("device:2"))), QStringLiteral("HDMI Screen"));
    picker.open();
    settle();
    ASSERT_TRUE(picker.isOpen());
    element(QStringLiteral("Close"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(picker.isOpen());
}

// A row's highlight eases in under the pointer over the hover spring and out again as the pointer moves on.
TEST_F(PickerFixture, ARowsHighlightEasesInAndOut)
{
    AudioOutputPickerView view(picker);
    view.setTiming(clock, scheduler);
    picker.open();
    server.publish();
    settle();
    view.show();
    const QString speakers = route(QStringLiteral("device:1")).id;
    const QString hdmi = route(QStringLiteral("device:2")).id;
    QTest::mouseMove(&view, view.rowRect(speakers).center());
    EXPECT_LT(view.hoverAmount(speakers), 0.05);
    scheduler.advance(0.05);
    const double partway = view.hoverAmount(speakers);
    EXPECT_GT(partway, 0.2);
    EXPECT_LT(partway, 0.95);
    scheduler.advance(0.5);
    EXPECT_DOUBLE_EQ(view.hoverAmount(speakers), 1);
    QTest::mouseMove(&view, view.rowRect(hdmi).center());
    scheduler.advance(0.05);
    EXPECT_GT(view.hoverAmount(speakers), 0.05);
    EXPECT_LT(view.hoverAmount(speakers), 0.8);
    EXPECT_GT(view.hoverAmount(hdmi), 0.2);
    scheduler.advance(0.5);
    EXPECT_DOUBLE_EQ(view.hoverAmount(speakers), 0);
    EXPECT_DOUBLE_EQ(view.hoverAmount(hdmi), 1);
}

// An output that comes fades in, one that goes fades out where it stood and the panel closes up after it (how
// the panel's height follows them: ThePickerWindowFollowsItsList); the check mark grows in on the output that
// becomes current as it fades from the last one. With reduced motion the list changes at once.
TEST_F(PickerFixture, OutputsFadeInAndOutAndTheCheckMarkGrows)
{
    AudioOutputPickerView view(picker);
    openIn(view);
    const QString speakers = QStringLiteral("device:1");
    const QString hdmi = QStringLiteral("device:2");
    const QString dac = QStringLiteral("device:4");
    EXPECT_DOUBLE_EQ(view.rowPresence(speakers), 1);
    EXPECT_DOUBLE_EQ(view.checkAmount(speakers), 1);
    EXPECT_DOUBLE_EQ(view.checkAmount(hdmi), 0);
    const int height = view.height();

    server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
    server.publish();
    settle();
    EXPECT_TRUE(view.rowRect(dac).isEmpty()) << "it takes no room yet";
    EXPECT_LT(view.rowPresence(dac), 0.05);
    scheduler.advance(0.06);
    EXPECT_GT(view.rowPresence(dac), 0.2);
    EXPECT_LT(view.rowPresence(dac), 0.95);
    EXPECT_DOUBLE_EQ(view.rowPresence(speakers), 1) << "the others stand";
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(view.rowPresence(dac), 1);
    EXPECT_EQ(view.height(), height + AudioOutputPickerView::rowHeight + 1) << "the panel has grown for it";

    server.sinks.pop_back();
    server.publish();
    settle();
    EXPECT_TRUE(view.rowRect(dac).isEmpty()) << "gone for the pointer and screen readers";
    EXPECT_EQ(view.height(), height + AudioOutputPickerView::rowHeight + 1) << "drawn while it fades";
    scheduler.advance(0.06);
    EXPECT_GT(view.rowPresence(dac), 0.05);
    EXPECT_LT(view.rowPresence(dac), 0.8);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(view.rowPresence(dac), 0);
    EXPECT_EQ(view.height(), height) << "then the panel closes up";

    server.defaultSink = QStringLiteral("alsa_output.pci.hdmi-stereo");
    server.publish();
    settle();
    scheduler.advance(0.06);
    EXPECT_GT(view.checkAmount(hdmi), 0.2);
    EXPECT_LT(view.checkAmount(hdmi), 0.95);
    EXPECT_GT(view.checkAmount(speakers), 0.05);
    EXPECT_LT(view.checkAmount(speakers), 0.8);
    // The growing mark covers less than the mark at rest.
    const auto markInk = [&view](const QString& id) {
        const QImage image = view.grab().toImage();
        const QRect row = view.rowRect(id);
        int ink = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.right() - 22; x <= row.right() - 6; ++x)
                ink += qGray(image.pixel(x, y));
        return ink;
    };
    const int growing = markInk(hdmi);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(view.checkAmount(hdmi), 1);
    EXPECT_DOUBLE_EQ(view.checkAmount(speakers), 0);
    EXPECT_LT(growing, markInk(hdmi) * 0.9);

    reduceMotion = true;
    server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
    server.publish();
    settle();
    EXPECT_DOUBLE_EQ(view.rowPresence(dac), 1) << "there at once";
}

// The picker's window grows and shrinks with its list frame by frame on the list's spring: mid-motion it is
// as tall as the list is then (the rows below a coming or going output slide with its bottom edge), and the
// edge by the button never moves: the top below the button, the bottom where the screen ends below and it
// hangs above. With reduced motion it takes its end size at once; no frame is asked for once it stands.
TEST_F(PickerFixture, ThePickerWindowFollowsItsList)
{
    struct Case {
        const char* name;
        bool below; // the page at the screen's top, the picker below the button; else at its bottom
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& row : {Case{"below", true}, Case{"above", false}}) {
        SCOPED_TRACE(row.name);
        QWidget page;
        page.setGeometry(screen.left() + 100, row.below ? screen.top() + 40 : screen.bottom() - 150, 400,
                         100);
        auto* button = new AudioOutputButton(picker, &page);
        button->setGeometry(350, 10, 30, 30);
        button->setTiming(clock, scheduler);
        AudioOutputPickerView& view = *button->pickerView();
        bool reduce = false;
        view.setReduceMotion([&reduce] { return reduce; });
        page.show();
        picker.open();
        server.publish();
        settle();
        ASSERT_TRUE(view.isVisible());
        // The search for network speakers ends and its line fades out.
        scheduler.advance(6);
        const int idle = scheduler.pendingCount();
        const QRect rest = view.geometry();
        const QRect buttonBox(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_EQ(row.below, rest.top() > buttonBox.bottom());
        const QString kitchen = QStringLiteral("device:3");
        const int belowKitchen = rest.height() - view.rowRect(kitchen).top();
        const int grown = rest.height() + AudioOutputPickerView::rowHeight + 1;
        const auto edgeHeld = [&] { return row.below ? view.geometry().top() : view.geometry().bottom(); };
        const int edge = edgeHeld();

        server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
        server.publish();
        settle();
        EXPECT_EQ(view.height(), rest.height()) << "the coming row shows nothing yet";
        for (const double step : {0.03, 0.03}) {
            const int last = view.height();
            scheduler.advance(step);
            EXPECT_GT(view.height(), last) << "it grows";
            EXPECT_LT(view.height(), grown);
            EXPECT_EQ(view.height() - view.rowRect(kitchen).top(), belowKitchen) << "the rows below slide";
            EXPECT_EQ(edgeHeld(), edge);
        }
        scheduler.advance(1);
        EXPECT_EQ(view.height(), grown);
        EXPECT_EQ(edgeHeld(), edge);
        EXPECT_EQ(scheduler.pendingCount(), idle) << "no frames once it stands";

        server.sinks.pop_back();
        server.publish();
        settle();
        scheduler.advance(0.05);
        EXPECT_LT(view.height(), grown) << "it shrinks as the row fades";
        EXPECT_GT(view.height(), rest.height());
        EXPECT_EQ(view.height() - view.rowRect(kitchen).top(), belowKitchen);
        EXPECT_EQ(edgeHeld(), edge);
        scheduler.advance(1);
        EXPECT_EQ(view.geometry(), rest);
        EXPECT_EQ(scheduler.pendingCount(), idle);

        reduce = true;
        server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
        server.publish();
        settle();
        EXPECT_EQ(view.height(), grown) << "at once";
        EXPECT_EQ(edgeHeld(), edge);
        EXPECT_EQ(scheduler.pendingCount(), idle);
        server.sinks.pop_back();
        server.publish();
        settle();
        EXPECT_EQ(view.geometry(), rest);
        picker.close();
        delete button;
    }
}

// Without a compositor a window's transparent pixels show black: the picker's window is then cut to its
// round corners, at every size its list gives it, and no longer once a compositor starts.
TEST_F(PickerFixture, WithoutACompositorThePickerIsCutToItsRoundCorners)
{
    test::FakeCompositor compositor;
    compositor.composited = false;
    QWidget page;
    page.setGeometry(100, 40, 400, 100);
    auto* button = new AudioOutputButton(picker, &page);
    button->setGeometry(350, 10, 30, 30);
    button->setTiming(clock, scheduler);
    button->followCompositor(&compositor);
    AudioOutputPickerView& view = *button->pickerView();
    page.show();
    picker.open();
    server.publish();
    settle();
    ASSERT_TRUE(view.isVisible());
    const auto cutToCorners = [&view] {
        const QRegion cut = view.mask();
        const QRect r = view.rect();
        return !cut.isEmpty() && cut.boundingRect() == r && cut.contains(r.center()) &&
               cut.contains(QPoint(r.center().x(), r.bottom())) && !cut.contains(r.topLeft()) &&
               !cut.contains(r.topRight()) && !cut.contains(r.bottomLeft()) && !cut.contains(r.bottomRight());
    };
    EXPECT_TRUE(cutToCorners());

    server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
    server.publish();
    settle();
    scheduler.advance(0.05);
    EXPECT_TRUE(cutToCorners()) << "while it grows";
    scheduler.advance(1);
    EXPECT_TRUE(cutToCorners()) << "once grown";

    compositor.set(true);
    EXPECT_TRUE(view.mask().isEmpty()) << "a compositor draws the corners' transparency";
    compositor.set(false);
    EXPECT_TRUE(cutToCorners());
    picker.close();
    delete button;
}

// When the search for network speakers ends with none found, "No AirPlay speakers found" fades in where the
// searching line fades out, so the panel keeps its height; the line goes the same way when one is found. With
// reduced motion the line changes at once; no frame is asked for once the list stands.
TEST_F(PickerFixture, TheSearchingLineAndNoSpeakersFoundCrossFadeInOnePlace)
{
    server.sinks.pop_back(); // no network speaker
    AudioOutputPickerView view(picker);
    openIn(view);
    const QString searching = AudioOutputPickerView::searchingKey();
    const QString none = AudioOutputPickerView::noSpeakersKey();
    ASSERT_TRUE(browser.isSearching());
    const QRect line = view.rowRect(searching);
    ASSERT_FALSE(line.isEmpty());
    const int height = view.height();

    scheduler.advance(3.9);
    scheduler.advance(0.1); // the search ends with nothing found
    ASSERT_FALSE(browser.isSearching());
    EXPECT_EQ(view.rowRect(none), line) << "in the searching line's place";
    for (int frame = 0; frame < 4; ++frame) {
        scheduler.advance(0.02);
        SCOPED_TRACE(frame);
        EXPECT_GT(view.rowPresence(none), 0.02);
        EXPECT_LT(view.rowPresence(none), 0.98);
        EXPECT_NEAR(view.rowPresence(searching), 1 - view.rowPresence(none), 1e-9);
        EXPECT_EQ(view.rowRect(none), line);
        EXPECT_EQ(view.height(), height) << "the panel does not jump";
    }
    scheduler.advance(1);
    const int idle = scheduler.pendingCount();
    EXPECT_DOUBLE_EQ(view.rowPresence(none), 1);
    EXPECT_DOUBLE_EQ(view.rowPresence(searching), 0);
    EXPECT_EQ(view.height(), height);

    // A speaker turns up: the line fades out and the speaker's row in.
    Q_EMIT discovery.results({{QStringLiteral("Living Room"), {}, true}});
    settle();
    scheduler.advance(0.06);
    EXPECT_GT(view.rowPresence(none), 0.05);
    EXPECT_LT(view.rowPresence(none), 0.95);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(view.rowPresence(none), 0);
    EXPECT_TRUE(view.rowRect(none).isEmpty());

    reduceMotion = true;
    Q_EMIT discovery.results({});
    settle();
    EXPECT_DOUBLE_EQ(view.rowPresence(none), 1) << "there at once";
    EXPECT_EQ(view.rowRect(none), line);
    EXPECT_EQ(view.height(), height);
    EXPECT_LE(scheduler.pendingCount(), idle) << "no frames once it stands";
}

// The "Turn on AirPlay speakers" card fades in as a speaker is found that nothing plays to yet, and out as it
// is set aside (no longer taking clicks while it goes), the panel's height with it; with reduced motion it
// comes and goes at once.
TEST_F(PickerFixture, TheAirPlayCardFadesInAndOut)
{
    server.sinks.pop_back();
    AudioOutputPickerView view(picker);
    openIn(view);
    scheduler.advance(6); // the search ends
    const int without = view.height();
    const QString key = AudioOutputPickerView::airPlayCardKey();
    const auto opacity = [&view] {
        return view.airPlayCard() ? LayerLookEffect::lookOf(view.airPlayCard()).opacity : 0.0;
    };

    Q_EMIT discovery.results({{QStringLiteral("Living Room"), {}, true}});
    settle();
    PermissionPrePrompt* card = view.airPlayCard();
    ASSERT_TRUE(card);
    EXPECT_LT(view.rowPresence(key), 0.05);
    scheduler.advance(0.06);
    EXPECT_GT(view.rowPresence(key), 0.2);
    EXPECT_LT(view.rowPresence(key), 0.95);
    EXPECT_DOUBLE_EQ(opacity(), view.rowPresence(key));
    const int partway = view.height();
    scheduler.advance(1);
    const int with = view.height();
    EXPECT_GT(partway, without);
    EXPECT_LT(partway, with) << "the panel grows with the card";
    EXPECT_DOUBLE_EQ(view.rowPresence(key), 1);
    EXPECT_FALSE(card->graphicsEffect()) << "drawn as it is at rest";
    const int idle = scheduler.pendingCount();

    // With reduced motion: a sink for a network speaker makes the card needless, and it goes at once.
    reduceMotion = true;
    server.sinks.push_back(sink(3, "raop_output.kitchen", "Kitchen", "", "AABBCCDDEEFF@Kitchen"));
    server.publish();
    settle();
    EXPECT_FALSE(card->isVisible());
    server.sinks.pop_back();
    server.publish();
    settle();
    EXPECT_EQ(view.airPlayCard(), card);
    EXPECT_FALSE(card->graphicsEffect()) << "back at once";
    EXPECT_EQ(view.height(), with);
    EXPECT_LE(scheduler.pendingCount(), idle);

    // "Not now" fades the card out on the list's spring, reduced motion or not.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->notNowButton().center());
    EXPECT_FALSE(view.airPlayCard()) << "set aside";
    EXPECT_TRUE(card->isVisible()) << "drawn while it fades";
    scheduler.advance(0.06);
    const double fading = LayerLookEffect::lookOf(card).opacity;
    EXPECT_GT(fading, 0.05);
    EXPECT_LT(fading, 0.8);
    reduceMotion = false;
    EXPECT_LT(view.height(), with);
    EXPECT_GT(view.height(), without);
    // Through the window, as the pointer clicks.
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {},
                      card->mapTo(&view, card->continueButton().center()));
    settle();
    EXPECT_TRUE(server.modules.isEmpty()) << "a fading card takes no clicks";
    scheduler.advance(1);
    EXPECT_FALSE(card->isVisible());
    // The speaker's row stands where the line was; the card's room goes.
    EXPECT_EQ(view.height(), without);
    EXPECT_LE(scheduler.pendingCount(), idle);
}

namespace {

// A row the panel draws, as a screen reader finds it: its name and where it is, in the view.
struct DrawnRow {
    QString name;
    QRect rect;
};

std::vector<DrawnRow> drawnRows(AudioOutputPickerView& view)
{
    std::vector<DrawnRow> rows;
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&view);
    for (int index = 0; panel && index < panel->childCount(); ++index) {
        QAccessibleInterface* element = panel->child(index);
        // The card is a widget of its own; the close button stands in the header's row.
        if (!element || element->object() ||
            (element->role() == QAccessible::Button &&
             element->text(QAccessible::Name) == QStringLiteral("Close")))
            continue;
        const QRect global = element->rect();
        rows.push_back(
            {element->text(QAccessible::Name), QRect(view.mapFromGlobal(global.topLeft()), global.size())});
    }
    return rows;
}

// Whether a picture shows anything but one colour.
bool inked(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

// Where the AirPlay card shows, in the view (empty while it is hidden).
QRegion cardShown(AudioOutputPickerView& view)
{
    auto* card = view.findChild<PermissionPrePrompt*>();
    if (!card || !card->isVisible())
        return {};
    return card->visibleRegion().translated(card->mapTo(&view, QPoint())) & view.rect();
}

} // namespace

// A row or the AirPlay card that comes opens its room as the rows below glide down, and shows only within
// that room as it fades in; one that goes folds within its room as they glide up. At no frame of the motion
// does it reach into the rows beside it: every row that stands is drawn as it is at rest.
TEST_F(PickerFixture, ComingAndGoingRowsStayWithinTheRoomTheyTake)
{
    // A sound settings program is installed: its row stands below the AirPlay section and its card.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile program(bin.filePath(QStringLiteral("pavucontrol")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct PathGuard {
        QByteArray path = qgetenv("PATH");
        ~PathGuard() { qputenv("PATH", path); }
    } guard;
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + guard.path);
    const std::vector<AudioSinkInfo> sinks = server.sinks;
    struct Case {
        const char* name;
        std::function<void()> before; // with the picker open and the search for speakers ended
        std::function<void()> change;
    };
    const auto addDac = [this] {
        server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
        server.publish();
    };
    const Case cases[] = {
        {"an output comes", [] {}, addDac},
        {"an output goes", addDac,
         [this] {
             server.sinks.pop_back();
             server.publish();
         }},
        {"a speaker and the AirPlay card come",
         [this] {
             server.sinks.pop_back(); // no sink for a network speaker
             server.publish();
         },
         [this] {
             Q_EMIT discovery.results({{QStringLiteral("Living Room"), {}, true}});
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        server.sinks = sinks;
        AudioOutputPickerView view(picker);
        openIn(view);
        scheduler.advance(6); // the search ends
        row.before();
        settle();
        scheduler.advance(1);
        const QImage rest = view.grab().toImage();
        const std::vector<DrawnRow> atRest = drawnRows(view);
        ASSERT_TRUE(std::any_of(atRest.begin(), atRest.end(), [](const DrawnRow& r) {
            return r.name == QStringLiteral("Sound Settings…");
        }));

        row.change();
        settle();
        for (int frame = 0; frame < 12; ++frame) {
            scheduler.advance(0.02);
            SCOPED_TRACE(frame);
            const std::vector<DrawnRow> rows = drawnRows(view);
            const QRegion card = cardShown(view);
            const QImage now = view.grab().toImage();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i + 1 < rows.size())
                    EXPECT_LE(rows[i].rect.bottom(), rows[i + 1].rect.top() - 1)
                        << rows[i].name.toStdString() << " reaches into " << rows[i + 1].name.toStdString();
                EXPECT_FALSE(card.intersects(rows[i].rect))
                    << "the card reaches into " << rows[i].name.toStdString();
                // A row that stands is drawn as at rest, wherever it has glided to; one that comes shows in
                // the room it has opened.
                const auto stood = std::find_if(atRest.begin(), atRest.end(), [&](const DrawnRow& still) {
                    return still.name == rows[i].name;
                });
                if (stood != atRest.end() && !rows[i].rect.isEmpty())
                    EXPECT_TRUE(now.copy(rows[i].rect) == rest.copy(stood->rect))
                        << rows[i].name.toStdString() << " is drawn over";
                if (stood == atRest.end() && rows[i].rect.height() >= 12)
                    EXPECT_TRUE(inked(now.copy(rows[i].rect)))
                        << rows[i].name.toStdString() << " shows nothing";
            }
        }
        picker.close();
        settle();
    }
}

// Rows that slide under a pointer that stands take the highlight with them frame by frame: it is always on
// the row under the pointer (none over the section title), and comes back as the row slides back.
TEST_F(PickerFixture, TheHighlightStaysUnderAPointerThatStandsAsRowsSlide)
{
    AudioOutputPickerView view(picker);
    openIn(view);
    scheduler.advance(6);                               // the search ends
    const QString kitchen = QStringLiteral("device:3"); // below every device row
    const QPoint pointer = view.rowRect(kitchen).center();
    QTest::mouseMove(&view, pointer);
    scheduler.advance(0.5);
    ASSERT_EQ(view.hoveredKey(), kitchen);
    const auto under = [&] {
        QString found;
        for (const auto& route : picker.routes())
            if (view.rowRect(route.id).contains(pointer))
                found = route.id;
        return found;
    };

    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "a row comes above" : "it goes again");
        if (adding)
            server.sinks.push_back(sink(4, "alsa_output.usb.dac", "DAC", "usb"));
        else
            server.sinks.pop_back();
        server.publish();
        settle();
        for (int frame = 0; frame < 20; ++frame) {
            scheduler.advance(0.02);
            EXPECT_EQ(view.hoveredKey(), under()) << "frame " << frame;
        }
        scheduler.advance(1);
        EXPECT_EQ(view.hoveredKey(), adding ? QString() : kitchen);
        EXPECT_DOUBLE_EQ(view.hoverAmount(kitchen), adding ? 0 : 1);
    }
}
