/*
 * Merges the sound server's outputs and the browsed network speakers into one list of picker rows,
 * and stores the last used network speaker in the user defaults. Names are compared through one
 * folded key, so a speaker known both as a sink and as a browsed receiver gives one row. The
 * outputs go in first and claim their keys; a receiver gets a row where its key is still free.
 */
#include "audio/AudioRoute.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace lumrik {

QString AirPlayReceiver::symbolName() const
{
    const QString lowerName = name.toLower();
    const QString lowerModel = model.value_or(QString()).toLower();
    const auto modelIs = [&](const char* text) { return lowerModel.startsWith(QLatin1String(text)); };
    const auto named = [&](const char* text) { return lowerName.contains(QLatin1String(text)); };
    // The narrower tests come first: "audioaccessory5" also starts with "audioaccessory", and
    // "homepod mini" also contains "homepod".
    if (modelIs("audioaccessory5") || named("homepod mini"))
        return QStringLiteral("homepodmini");
    if (modelIs("audioaccessory") || named("homepod"))
        return QStringLiteral("homepod");
    if (modelIs("appletv") || named("apple tv"))
        return QStringLiteral("appletv");
    if (modelIs("airport"))
        return QStringLiteral("airport.express");
    if (modelIs("macbook") || named("macbook"))
        return QStringLiteral("laptopcomputer");
    // "macbook" starts with "mac" too, so laptops must have returned above.
    if (modelIs("mac") || modelIs("imac"))
        return QStringLiteral("desktopcomputer");
    return QStringLiteral("hifispeaker");
}

std::optional<LastAirPlayReceiver> LastAirPlayReceiver::load(const UserDefaults& defaults)
{
    const auto data = defaults.data(QLatin1String(key));
    if (!data)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    const QJsonObject object = document.object();
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue symbol = object.value(QLatin1String("symbolName"));
    // Malformed JSON gives a null document whose object is empty, so the reads above are harmless
    // and this check turns it down.
    if (!document.isObject() || !name.isString() || !symbol.isString())
        return std::nullopt;
    return LastAirPlayReceiver{name.toString(), symbol.toString()};
}

void LastAirPlayReceiver::save(UserDefaults& defaults) const
{
    const QJsonObject object{{QStringLiteral("name"), name}, {QStringLiteral("symbolName"), symbolName}};
    defaults.set(QLatin1String(key), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString AudioRoute::matchKey(const QString& name)
{
    // Exactly twelve hex digits and an "@" are dropped: "A1B2C3D4E5F6@Kitchen" compares as
    // "kitchen".
    static const QRegularExpression servicePrefix(QStringLiteral("^[0-9A-Fa-f]{12}@"));
    QString text = name.trimmed();
    text.remove(servicePrefix);
    // The decomposition splits an accented letter into its base and a mark, which the loop drops,
    // so "Café" gives "cafe".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The dotless i has no decomposition, so it is mapped by hand.
        key.append(c == QChar(0x0131) ? QChar(u'i') : c);
    }
    return key.toCaseFolded().trimmed();
}

std::vector<AudioRoute> AudioRoute::list(const std::vector<AudioOutputDevice>& devices,
                                         const std::vector<AirPlayReceiver>& receivers,
                                         const std::optional<QString>& computerName,
                                         const std::optional<LastAirPlayReceiver>& remembered)
{
    static const QString generic = QStringLiteral("airplay");
    std::vector<AudioRoute> routes;
    QSet<QString> taken;
    for (const auto& device : devices) {
        const bool airPlay = device.transport == AudioOutputDevice::Transport::AirPlay;
        AudioRoute route{
            QStringLiteral("device:%1").arg(device.id),    device.name,        Kind::Device, device.id,
            airPlay ? Section::AirPlay : Section::Devices, device.symbolName()};
        // A sink named just "AirPlay" takes the remembered speaker's name. This comes before the
        // key is claimed, so that speaker's browsed entry is left out below.
        if (airPlay && matchKey(device.name) == generic && remembered && !remembered->name.isEmpty()) {
            route.name = remembered->name;
            route.symbolName = remembered->symbolName;
        }
        taken.insert(matchKey(route.name));
        // A network speaker's sink also stands for the speaker it plays to.
        if (!device.raopName.isEmpty())
            taken.insert(matchKey(device.raopName));
        routes.push_back(std::move(route));
    }
    if (computerName)
        taken.insert(matchKey(*computerName));

    std::vector<AirPlayReceiver> sorted = receivers;
    const QCollator collator = AudioOutputDevice::nameCollator();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.name, b.name) < 0; });
    for (const auto& receiver : sorted) {
        const QString key = matchKey(receiver.name);
        // A name made only of blanks or marks has an empty key and gets no row.
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        routes.push_back(AudioRoute{QStringLiteral("airplay:") + key, receiver.name, Kind::AirPlayReceiver, 0,
                                    Section::AirPlay, receiver.symbolName()});
    }
    // Stability matters: sinks were added before receivers, and the sort by section keeps them
    // ahead within the AirPlay section.
    std::stable_sort(routes.begin(), routes.end(),
                     [](const auto& a, const auto& b) { return a.section < b.section; });
    return routes;
}

} // namespace lumrik
