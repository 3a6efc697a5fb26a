/*
 * Works out which accessory model a product number or a product name stands for, and which symbols
 * can picture it, its buds and its case. The two lookups return nothing when they recognise
 * nothing, leaving the fallback to the caller. The symbol functions build lists that run from the
 * most fitting name to a generic one, and firstAvailableSymbol then picks the first that can be
 * drawn. The tables are constant and built once, so the functions share no changing state.
 */
#include "activities/BluetoothAccessoryKind.h"

#include <QFile>

namespace lumrik {

using Kind = BluetoothAccessoryKind;

const std::vector<Kind>& allBluetoothAccessoryKinds()
{
    // Written out by hand in the order of the enum: a new enumerator has to be added here too, as
    // nothing derives the list from the type.
    static const std::vector<Kind> kinds{Kind::AirPods,         Kind::AirPods3,    Kind::AirPods4,
                                         Kind::AirPodsPro,      Kind::AirPodsMax,  Kind::BeatsHeadphones,
                                         Kind::BeatsEarphones,  Kind::Powerbeats,  Kind::PowerbeatsPro,
                                         Kind::BeatsStudioBuds, Kind::BeatsFitPro, Kind::BeatsSoloBuds,
                                         Kind::BeatsPill,       Kind::Headphones,  Kind::Speaker};
    return kinds;
}

// The accessory monitor scans for lid openings on behalf of these kinds alone, so a kind left to
// the default gets no case-open display.
bool hasChargingCase(Kind kind)
{
    switch (kind) {
    case Kind::AirPods:
    case Kind::AirPods3:
    case Kind::AirPods4:
    case Kind::AirPodsPro:
    case Kind::PowerbeatsPro:
    case Kind::BeatsStudioBuds:
    case Kind::BeatsFitPro:
    case Kind::BeatsSoloBuds:
        return true;
    default:
        return false;
    }
}

const std::vector<std::pair<int, Kind>>& bluetoothProductTable()
{
    // Several numbers may lead to one kind, but each number appears once. Beats Solo Buds and
    // Beats Pill have no number here and are recognised by name instead.
    static const std::vector<std::pair<int, Kind>> table{
        {0x2002, Kind::AirPods},         {0x200F, Kind::AirPods},         {0x2013, Kind::AirPods3},
        {0x2019, Kind::AirPods4},        {0x201B, Kind::AirPods4},        {0x200E, Kind::AirPodsPro},
        {0x2014, Kind::AirPodsPro},      {0x2024, Kind::AirPodsPro},      {0x2027, Kind::AirPodsPro},
        {0x200A, Kind::AirPodsMax},      {0x201F, Kind::AirPodsMax},      {0x2006, Kind::BeatsHeadphones},
        {0x2009, Kind::BeatsHeadphones}, {0x200C, Kind::BeatsHeadphones}, {0x2017, Kind::BeatsHeadphones},
        {0x2005, Kind::BeatsEarphones},  {0x2010, Kind::BeatsEarphones},  {0x2003, Kind::Powerbeats},
        {0x200D, Kind::Powerbeats},      {0x200B, Kind::PowerbeatsPro},   {0x201D, Kind::PowerbeatsPro},
        {0x2011, Kind::BeatsStudioBuds}, {0x2016, Kind::BeatsStudioBuds}, {0x2012, Kind::BeatsFitPro},
    };
    return table;
}

std::optional<Kind> kindForProduct(int product)
{
    // A plain search from the top; if a number were listed twice, the earlier entry would win.
    for (const auto& [number, kind] : bluetoothProductTable())
        if (number == product)
            return kind;
    return std::nullopt;
}

// Finds the first table entry contained anywhere in the name, ignoring case. "Anna's AirPods Pro"
// becomes "anna's airpods pro", misses "airpods max" and matches "airpods pro". Were "airpods"
// listed earlier, it would match first and hide the model.
std::optional<Kind> kindForProductName(const QString& name)
{
    // Most specific first: "airpods pro" before "airpods", every Beats model before the bare "beats".
    static const std::pair<const char*, Kind> table[] = {
        {"airpods max", Kind::AirPodsMax},       {"airpods pro", Kind::AirPodsPro},
        {"airpods 4", Kind::AirPods4},           {"airpods (3", Kind::AirPods3},
        {"airpods 3", Kind::AirPods3},           {"airpods", Kind::AirPods},
        {"powerbeats pro", Kind::PowerbeatsPro}, {"powerbeats", Kind::Powerbeats},
        {"studio buds", Kind::BeatsStudioBuds},  {"fit pro", Kind::BeatsFitPro},
        {"solo buds", Kind::BeatsSoloBuds},      {"beats flex", Kind::BeatsEarphones},
        {"beatsx", Kind::BeatsEarphones},        {"beats pill", Kind::BeatsPill},
        {"beats", Kind::BeatsHeadphones},
    };
    // The table's texts are lower case, so the name has to be lowered before the comparison.
    const QString lower = name.toLower();
    for (const auto& [needle, kind] : table)
        if (lower.contains(QLatin1String(needle)))
            return kind;
    return std::nullopt;
}

namespace {

QStringList list(std::initializer_list<const char*> names)
{
    QStringList result;
    for (const char* name : names)
        result.append(QString::fromLatin1(name));
    return result;
}

// The beginnings of single-bud symbol names, best first. Each ends in a dot so that "left" or
// "right" can be appended directly; kinds without separate buds give an empty list.
QStringList budPrefixes(Kind kind)
{
    switch (kind) {
    case Kind::AirPods:
        return list({"airpod."});
    case Kind::AirPods3:
    case Kind::AirPods4:
        return list({"airpod.gen3.", "airpod."});
    case Kind::AirPodsPro:
        return list({"airpodpro.", "airpod."});
    case Kind::PowerbeatsPro:
        return list({"beats.powerbeatspro."});
    // Solo Buds borrow the Studio Buds drawings, here and for the case.
    case Kind::BeatsStudioBuds:
    case Kind::BeatsSoloBuds:
        return list({"beats.studiobuds."});
    case Kind::BeatsFitPro:
        return list({"beats.fitpro."});
    default:
        return {};
    }
}

// Case symbols made for one kind; caseSymbolNames adds the shared fallbacks after them.
QStringList ownCaseNames(Kind kind)
{
    switch (kind) {
    case Kind::AirPods:
        return list({"airpods.chargingcase.fill"});
    case Kind::AirPods3:
        return list({"airpods.gen3.chargingcase.wireless.fill"});
    case Kind::AirPods4:
        return list({"airpods.gen4.chargingcase.wireless.fill", "airpods.gen3.chargingcase.wireless.fill"});
    case Kind::AirPodsPro:
        return list({"airpods.pro.chargingcase.wireless.fill", "airpodspro.chargingcase.wireless.fill"});
    case Kind::PowerbeatsPro:
        return list({"beats.powerbeatspro.chargingcase.fill"});
    case Kind::BeatsStudioBuds:
    case Kind::BeatsSoloBuds:
        return list({"beats.studiobuds.chargingcase.fill"});
    case Kind::BeatsFitPro:
        return list({"beats.fitpro.chargingcase.fill"});
    default:
        return {};
    }
}

} // namespace

QStringList symbolNames(Kind kind)
{
    switch (kind) {
    case Kind::AirPods:
        return list({"airpods"});
    case Kind::AirPods3:
        return list({"airpods.gen3", "airpods"});
    case Kind::AirPods4:
        return list({"airpods.gen4", "airpods.gen3", "airpods"});
    case Kind::AirPodsPro:
        return list({"airpods.pro", "airpodspro"});
    case Kind::AirPodsMax:
        return list({"airpods.max", "airpodsmax"});
    case Kind::BeatsHeadphones:
        return list({"beats.headphones", "headphones"});
    case Kind::BeatsEarphones:
        return list({"beats.earphones", "headphones"});
    case Kind::Powerbeats:
        return list({"beats.powerbeats", "headphones"});
    case Kind::PowerbeatsPro:
        return list({"beats.powerbeats.pro", "beats.powerbeatspro", "headphones"});
    case Kind::BeatsStudioBuds:
        return list({"beats.studiobuds", "headphones"});
    case Kind::BeatsFitPro:
        return list({"beats.fitpro", "beats.studiobuds", "headphones"});
    case Kind::BeatsSoloBuds:
        return list({"beats.solobuds", "beats.studiobuds", "headphones"});
    case Kind::BeatsPill:
        return list({"beats.pill.fill", "hifispeaker.fill"});
    case Kind::Headphones:
        return list({"headphones"});
    case Kind::Speaker:
        return list({"hifispeaker.fill"});
    }
    // Reached when the value is none of the enumerators, for instance after a cast from an
    // integer.
    return list({"headphones"});
}

// Single-bud drawings come first and the whole accessory's symbols after them, so the list is not
// empty even for a kind without bud drawings. For the left AirPods Pro bud it is "airpodpro.left",
// "airpod.left", "airpods.pro", "airpodspro".
QStringList budSymbolNames(Kind kind, BudSide side)
{
    const QString suffix = side == BudSide::Left ? QStringLiteral("left") : QStringLiteral("right");
    QStringList names;
    for (const QString& prefix : budPrefixes(kind))
        names.append(prefix + suffix);
    names.append(symbolNames(kind));
    return names;
}

// Ends in a generic case and then a battery, so a kind without a case of its own still gets two
// names.
QStringList caseSymbolNames(Kind kind)
{
    QStringList names = ownCaseNames(kind);
    names.append(QStringLiteral("airpods.chargingcase.fill"));
    names.append(QStringLiteral("battery.100percent"));
    return names;
}

QString firstAvailableSymbol(const QStringList& names, const std::function<bool(const QString&)>& isAvailable)
{
    if (names.isEmpty())
        return QStringLiteral("headphones");
    for (const QString& name : names) {
        // A given check replaces the look into the built-in resources entirely; the two are not
        // combined.
        const bool available =
            isAvailable ? isAvailable(name) : QFile::exists(QStringLiteral(":/symbols/%1.svg").arg(name));
        if (available)
            return name;
    }
    // The last name comes back without having passed the check, so a caller cannot take the result
    // as proof that the symbol exists.
    return names.last();
}

} // namespace lumrik
