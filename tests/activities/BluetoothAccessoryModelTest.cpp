/*
 * Checks the plain value types behind the accessory display, without a bus or timers. A
 * BluetoothDevice is turned into an accessory with a kind, the kind selects symbol names, and a
 * battery value yields gauge rows and tells whether it differs enough to be worth showing again.
 * The debouncer uses that last comparison together with times passed in as seconds, so its windows
 * can be tested right at their edges.
 */
#include "activities/BluetoothAccessory.h"
#include "activities/BluetoothAccessoryBattery.h"
#include "activities/BluetoothConnectionDebouncer.h"
#include "platform/BluetoothBus.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lumrik;
using Kind = BluetoothAccessoryKind;

namespace {

// Class of Device: major in bits 8–12, minor in bits 2–7.
quint32 deviceClass(int major, int minor)
{
    // deviceClass(4, 6) is 0x400 | 0x18 = 0x418.
    return static_cast<quint32>((major << 8) | (minor << 2));
}

// The address is filled in because fromDevice gives nothing without one. What isn't passed here
// keeps its default.
BluetoothDevice device(QString name, QString modalias, quint32 cls, quint16 appearance = 0)
{
    BluetoothDevice d;
    d.address = QStringLiteral("AA:BB:CC:DD:EE:01");
    d.name = std::move(name);
    d.modalias = std::move(modalias);
    d.deviceClass = cls;
    d.appearance = appearance;
    return d;
}

BluetoothAccessoryBattery levels(std::optional<int> left, std::optional<int> right,
                                 std::optional<int> caseLevel = {}, std::optional<int> single = {})
{
    BluetoothAccessoryBattery b;
    b.left = left;
    b.right = right;
    b.caseLevel = caseLevel;
    b.single = single;
    return b;
}

} // namespace

TEST(BluetoothAccessoryModel, KindsOfDevices)
{
    // The digits after v are the vendor and those after p the product, so this one reads as vendor
    // 004C, product 0x2014. A product ID is reported for vendor 004C; the 0100 of vendor 0075
    // below is not.
    const QString apple = QStringLiteral("bluetooth:v004Cp2014d0100");
    const QString appleUnlisted = QStringLiteral("bluetooth:v004Cp2030d0100");
    const QString other = QStringLiteral("bluetooth:v0075p0100d0001");
    const quint32 headset = deviceClass(4, 1), headphones = deviceClass(4, 6),
                  loudspeaker = deviceClass(4, 5), hifi = deviceClass(4, 10), keyboard = deviceClass(5, 16);
    // An empty kind means the device is no accessory at all, and the product is then not compared.
    struct Case {
        BluetoothDevice device;
        std::optional<Kind> kind;
        std::optional<int> productID;
    };
    // The rows follow the order of the rules: listed product, then name, then class. A name from
    // another vendor needs an audio class, so the same name gives a kind with headphones and none
    // with a keyboard. Product 0x2030 isn't in the table, so the class decides, yet the number is
    // kept. Product 0000 counts as no product.
    const Case cases[] = {
        {device(QStringLiteral("AirPods Pro"), apple, headphones), Kind::AirPodsPro, 0x2014},
        {device(QStringLiteral("AirPods Pro"), other, headphones), Kind::AirPodsPro, std::nullopt},
        {device(QStringLiteral("AirPods Pro"), other, keyboard), std::nullopt, std::nullopt},
        // The product table wins over the name and the class.
        {device(QStringLiteral("Ana's buds"), QStringLiteral("bluetooth:v004Cp2027d0100"), 0),
         Kind::AirPodsPro, 0x2027},
        {device(QStringLiteral("Ana's buds"), appleUnlisted, headphones), Kind::Headphones, 0x2030},
        {device(QStringLiteral("WH-1000XM4"), other, headset), Kind::Headphones, std::nullopt},
        {device(QStringLiteral("Kitchen"), {}, loudspeaker), Kind::Speaker, std::nullopt},
        {device(QStringLiteral("Amp"), {}, hifi), Kind::Speaker, std::nullopt},
        {device(QStringLiteral("Keyboard K380"), other, keyboard), std::nullopt, std::nullopt},
        {device(QStringLiteral("Beats Flex"), {}, headset), Kind::BeatsEarphones, std::nullopt},
        {device(QStringLiteral("BeatsX"), {}, headset), Kind::BeatsEarphones, std::nullopt},
        {device(QStringLiteral("Beats Studio3"), {}, headphones), Kind::BeatsHeadphones, std::nullopt},
        {device(QStringLiteral("Beats Pill"), {}, loudspeaker), Kind::BeatsPill, std::nullopt},
        {device(QStringLiteral("Powerbeats Pro"), {}, headset), Kind::PowerbeatsPro, std::nullopt},
        {device(QStringLiteral("AirPods (3rd generation)"), {}, headset), Kind::AirPods3, std::nullopt},
        // An Apple device named after AirPods counts whatever its class.
        {device(QStringLiteral("AirPods"), QStringLiteral("bluetooth:v004Cp0000d0000"), keyboard),
         Kind::AirPods, std::nullopt},
        // Low-energy only: the appearance says earbud (0x0941) or speaker (0x0841); a mouse (0x03C2) is none.
        {device(QStringLiteral("Buds"), {}, 0, 0x0941), Kind::Headphones, std::nullopt},
        {device(QStringLiteral("Box"), {}, 0, 0x0841), Kind::Speaker, std::nullopt},
        {device(QStringLiteral("Mouse"), {}, 0, 0x03C2), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Several rows share a name, so the modalias is added to tell which one failed.
        SCOPED_TRACE(c.device.name.toStdString() + " " + c.device.modalias.toStdString());
        const auto accessory = BluetoothAccessory::fromDevice(c.device);
        // ASSERT ends the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(accessory.has_value(), c.kind.has_value());
        if (!accessory)
            continue;
        EXPECT_EQ(accessory->kind, *c.kind);
        EXPECT_EQ(accessory->productID, c.productID);
        EXPECT_EQ(accessory->name, c.device.name);
    }
}

TEST(BluetoothAccessoryModel, DeviceWithoutAddressOrName)
{
    // A missing name gets a fallback text, but a missing address gives no accessory.
    auto d = device({}, {}, deviceClass(4, 6));
    EXPECT_EQ(BluetoothAccessory::fromDevice(d)->name, QStringLiteral("Bluetooth device"));
    d.address.clear();
    EXPECT_FALSE(BluetoothAccessory::fromDevice(d));
}

TEST(BluetoothAccessoryModel, SymbolLists)
{
    // The lists run from the most specific drawing to the most general. A kind without separate
    // bud drawings, such as Speaker, uses its ordinary list for either side.
    EXPECT_EQ(budSymbolNames(Kind::AirPodsPro, BudSide::Left),
              (QStringList{QStringLiteral("airpodpro.left"), QStringLiteral("airpod.left"),
                           QStringLiteral("airpods.pro"), QStringLiteral("airpodspro")}));
    EXPECT_EQ(budSymbolNames(Kind::Speaker, BudSide::Right), symbolNames(Kind::Speaker));
    EXPECT_EQ(caseSymbolNames(Kind::AirPodsMax), (QStringList{QStringLiteral("airpods.chargingcase.fill"),
                                                              QStringLiteral("battery.100percent")}));
    // Pretends that no symbol can be drawn. The last name of the list is then returned untested,
    // and an empty list gives "headphones".
    const auto none = [](const QString&) { return false; };
    EXPECT_EQ(firstAvailableSymbol({QStringLiteral("a"), QStringLiteral("b")}, none), QStringLiteral("b"));
    EXPECT_EQ(firstAvailableSymbol({}, none), QStringLiteral("headphones"));
    // Every kind's best drawn symbol is one the program ships.
    for (const Kind kind : allBluetoothAccessoryKinds()) {
        // Without a predicate the default availability check is used, so this catches a kind whose
        // list ends in a name with no file behind it.
        const QString chosen = firstAvailableSymbol(symbolNames(kind));
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/symbols/%1.svg").arg(chosen))) << chosen.toStdString();
    }
}

TEST(BluetoothAccessoryModel, GaugeRows)
{
    // Writes the rows as "id=level" in display order, so one string checks which rows exist, their
    // order and their levels.
    const auto ids = [](const BluetoothAccessoryBattery& b) {
        QStringList result;
        for (const auto& g : b.gauges(Kind::AirPodsPro))
            result.append(g.id + QLatin1Char('=') + QString::number(g.level));
        return result.join(QLatin1Char(' '));
    };
    // Equal buds share one row; 80 and 75 get one each. The single level is used when nothing else
    // is known, so a case at 40 hides a single at 60.
    EXPECT_EQ(ids(levels(80, 80)), QStringLiteral("buds=80"));
    EXPECT_EQ(ids(levels(80, 75)), QStringLiteral("left=80 right=75"));
    EXPECT_EQ(ids(levels(80, 75, 40)), QStringLiteral("left=80 right=75 case=40"));
    EXPECT_EQ(ids(levels({}, 75)), QStringLiteral("right=75"));
    EXPECT_EQ(ids(levels({}, {}, {}, 60)), QStringLiteral("single=60"));
    EXPECT_EQ(ids(levels({}, {}, 40, 60)), QStringLiteral("case=40"));
    EXPECT_EQ(ids(BluetoothAccessoryBattery::empty()), QString());
    EXPECT_EQ(levels(80, 80).gauges(Kind::AirPodsPro).front().label, QStringLiteral("Left and right"));
}

TEST(BluetoothAccessoryModel, NotableDifferences)
{
    struct Case {
        BluetoothAccessoryBattery before, after;
        bool differs;
    };
    // Ten points make a difference: 80 to 75 doesn't count, 80 to 70 does, and the case needs 40
    // to 50, not 49. A level that appears counts whatever its value, while one that disappears
    // doesn't, so the order of before and after matters.
    const Case cases[] = {
        {levels(80, 80), levels(75, 80), false},
        {levels(80, 80), levels(70, 80), true},
        {BluetoothAccessoryBattery::empty(), levels({}, {}, {}, 50), true},
        {levels({}, {}, 40), levels({}, {}, 49), false},
        {levels({}, {}, 40), levels({}, {}, 50), true},
        {levels(80, 80, 40), BluetoothAccessoryBattery::empty(), false},
        {levels(80, 80), levels(80, 80, 30), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BluetoothAccessoryBattery::differsNotably(c.before, c.after), c.differs);
}

TEST(BluetoothAccessoryModel, DebouncerWindows)
{
    const QString a = QStringLiteral("AA:BB:CC:DD:EE:01");
    BluetoothConnectionDebouncer debouncer;
    // A connect within 5 s of a disconnect is refused, and the edge itself passes: 104.9 is too
    // early, 105 is not. The window belongs to one address, so the other one is announced at
    // 100.1.
    debouncer.recordDisconnect(a, 100);
    EXPECT_FALSE(debouncer.shouldAnnounceConnect(a, 104.9));
    EXPECT_EQ(debouncer.lastConnect(a), 104.9); // recorded although refused
    EXPECT_TRUE(debouncer.shouldAnnounceConnect(a, 105));
    EXPECT_TRUE(debouncer.shouldAnnounceConnect(QStringLiteral("other"), 100.1));

    debouncer.recordShown(a, 200, levels(80, 80));
    EXPECT_FALSE(debouncer.allowsRepeat(a, levels(80, 80), 209.9));
    EXPECT_TRUE(debouncer.allowsRepeat(a, levels(80, 80), 210));
    // Only 8 s after the last showing, but the left bud went from 80 to 65, which is notable and
    // lifts the 10 s wait.
    EXPECT_TRUE(debouncer.allowsRepeat(a, levels(65, 80), 208));

    // The tables keep only the addresses still paired.
    debouncer.keepOnly({a});
    // The connect asked about for "other" had left an entry as well; keepOnly drops it and leaves
    // one.
    EXPECT_EQ(debouncer.addressCount(), 1);
    debouncer.keepOnly({});
    EXPECT_EQ(debouncer.addressCount(), 0);
}
