/*
 * Builds the diagnostics snapshot in two steps and turns it into JSON. gather runs first and
 * yields a Background with the filtered log lines and the camera state; collect then puts that
 * into a FeedbackDiagnostics beside the version, system, display and settings values, and toJson
 * writes the result out. Log text is cleaned by withoutSecrets and scrubHomePaths inside
 * recentLogLines, and no later step here cleans it again. Nothing is kept between calls but the
 * regular expressions, compiled on first use.
 */
#include "support/FeedbackDiagnostics.h"

#include "notch/NotchScreenMetrics.h"
#include "platform/GraphemeCount.h"
#include "platform/UserDefaults.h"
#include "settings/LumrikVersion.h"
#include "settings/NotchScreen.h"
#include "settings/SettingsManager.h"
#include "support/SupportSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace lumrik {

namespace {
// Matched as a whole or followed by a dot, so a category that merely begins with the same letters
// is not taken for the program's own.
constexpr const char* kOwnCategoryPrefix = "com.quorvanta.app";
constexpr int kMaxMessageCharacters = 300;

QJsonObject permissionJson(const FeedbackDiagnostics::Permission& permission)
{
    return {{QStringLiteral("state"), permission.state}, {QStringLiteral("asked"), permission.asked}};
}

// Rounded rather than cut, because the system can report less than the installed memory: 4,100,000
// pages of 4096 bytes are 15.64 GiB and give 16. Zero stands for a size the system did not tell.
qint64 physicalMemoryGB()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Both factors become double before they are multiplied; as a 32-bit long the product could
    // overflow.
    return std::llround(static_cast<double>(pages) * static_cast<double>(pageSize) / 1073741824.0);
}

} // namespace

QJsonObject FeedbackDiagnostics::toJson() const
{
    QJsonArray screens;
    for (const Display& display : displays) {
        QJsonObject entry{
            {QStringLiteral("width"), display.width},   {QStringLiteral("height"), display.height},
            {QStringLiteral("scale"), display.scale},   {QStringLiteral("isBuiltIn"), display.isBuiltIn},
            {QStringLiteral("isMain"), display.isMain}, {QStringLiteral("hasNotch"), display.hasNotch}};
        // An absent notch size leaves its key out altogether, unlike the absent fields of a
        // submission, which are written as null.
        if (display.notchWidth)
            entry.insert(QStringLiteral("notchWidth"), *display.notchWidth);
        if (display.notchHeight)
            entry.insert(QStringLiteral("notchHeight"), *display.notchHeight);
        screens.append(entry);
    }
    QJsonObject moduleObject;
    for (auto it = modules.begin(); it != modules.end(); ++it)
        moduleObject.insert(it.key(), it.value());
    return {
        {QStringLiteral("app"), QJsonObject{{QStringLiteral("version"), app.version},
                                            {QStringLiteral("build"), app.build},
                                            {QStringLiteral("bundleIdentifier"), app.bundleIdentifier}}},
        {QStringLiteral("system"),
         QJsonObject{{QStringLiteral("osVersion"), system.osVersion},
                     {QStringLiteral("model"), system.model},
                     {QStringLiteral("architecture"), system.architecture},
                     {QStringLiteral("physicalMemoryGB"), system.physicalMemoryGB}}},
        {QStringLiteral("displays"), screens},
        {QStringLiteral("modules"), moduleObject},
        {QStringLiteral("appleIntelligence"), appleIntelligence},
        {QStringLiteral("permissions"),
         QJsonObject{{QStringLiteral("accessibility"), permissionJson(permissions.accessibility)},
                     {QStringLiteral("camera"), permissionJson(permissions.camera)}}},
        {QStringLiteral("logs"), QJsonArray::fromStringList(logs)},
    };
}

// Each pass sits behind a plain substring test, so text without the marker never reaches that
// regular expression.
QString FeedbackDiagnostics::withoutSecrets(const QString& text)
{
    QString out = text;
    if (out.contains(QLatin1String("://"))) {
        // scheme://[user@]host[:port][/path][?query][#fragment]: the user, query and fragment go.
        static const QRegularExpression url(QStringLiteral(
            "\\b([A-Za-z][A-Za-z0-9+.-]*://)(?:[^\\s/?#@\"'<>]*@)?([^\\s/?#\"'<>]*)([^\\s?#\"'<>]*)"
            "(?:\\?[^\\s#\"'<>]*)?(?:#[^\\s\"'<>]*)?"));
        out.replace(url, QStringLiteral("\\1\\2\\3"));
    }
    // Must come before the keyed pass. In "auth: Bearer abc" this pass replaces abc and the keyed
    // one then replaces the word Bearer. The other way round, the keyed pass would take Bearer for
    // the value and abc would stay, with no scheme word left in front of it to match.
    if (out.contains(QLatin1String("Bearer"), Qt::CaseInsensitive) ||
        out.contains(QLatin1String("Basic"), Qt::CaseInsensitive)) {
        static const QRegularExpression bearer(QStringLiteral("\\b(Bearer|Basic)\\s+[^\\s,;\"']+"),
                                               QRegularExpression::CaseInsensitiveOption);
        out.replace(bearer, QStringLiteral("\\1 <private>"));
    }
    if (out.contains(QLatin1Char('=')) || out.contains(QLatin1Char(':'))) {
        static const QRegularExpression keyed(
            QStringLiteral("\\b((?:access_|api_|api-|auth_|refresh_|id_)?(?:token|key|secret|password|passwd|"
                           "signature|sig|apikey|auth)\\s*[=:]\\s*)[^\\s&,;\"']+"),
            QRegularExpression::CaseInsensitiveOption);
        // Group 1 holds the key, its separator and the blanks around it, so the line still shows
        // what kind of value stood there: "api_key = 42" keeps "api_key = " and loses the 42.
        out.replace(keyed, QStringLiteral("\\1<private>"));
    }
    return out;
}

QStringList FeedbackDiagnostics::recentLogLines(const std::vector<log::LogEntry>& entries, int limit,
                                                double lookBackSeconds, const QDateTime& now)
{
    QStringList lines;
    if (limit <= 0)
        return lines;
    // Whole milliseconds: 1.5 seconds back becomes 1500. An entry stamped exactly at this moment
    // still counts, as only earlier ones are passed over.
    const QDateTime from = now.addMSecs(-static_cast<qint64>(lookBackSeconds * 1000));
    const QByteArray prefix(kOwnCategoryPrefix);
    // From the newest back, until the limit is reached: older lines would be dropped anyway.
    for (auto it = entries.rbegin(); it != entries.rend() && lines.size() < limit; ++it) {
        const log::LogEntry& entry = *it;
        // An old entry is skipped and does not end the walk, so the time limit holds even if the
        // entries are not strictly in time order.
        if (entry.type == QtDebugMsg || entry.time < from)
            continue;
        if (entry.category != prefix && !entry.category.startsWith(prefix + '.'))
            continue;
        if (entry.message.startsWith(QLatin1String("PROFILE")) ||
            entry.message.startsWith(QLatin1String("RECORD")))
            continue;
        // Cleaning comes before measuring, so the length limit applies to the text that is sent,
        // not to the raw message.
        QString message = scrubHomePaths(withoutSecrets(entry.message));
        message.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // A message of 300 graphemes stays whole; one of 301 keeps its first 300 and gains an
        // ellipsis.
        if (graphemeCount(message, kMaxMessageCharacters + 1) > kMaxMessageCharacters)
            message = firstGraphemes(message, kMaxMessageCharacters) + QChar(0x2026);
        // The extra one skips the dot: the prefix followed by ".support" gives "support", the bare
        // prefix "App".
        const QString category = entry.category == prefix
                                     ? QStringLiteral("App")
                                     : QString::fromLatin1(entry.category.mid(prefix.size() + 1));
        // A single arg call fills the three places in one pass, so a "%1" inside the message stays
        // as it is. Chained calls could substitute into it.
        lines.append(
            QStringLiteral("%1 [%2] %3").arg(entry.time.toUTC().toString(Qt::ISODate), category, message));
    }
    // The walk collected the newest line first; readers get them in the order they happened.
    std::reverse(lines.begin(), lines.end());
    return lines;
}

FeedbackDiagnostics::Background FeedbackDiagnostics::gather(const log::LogRing& logs, int limit,
                                                            double lookBackSeconds)
{
    Background background;
    background.logs = recentLogLines(logs.entries(), limit, lookBackSeconds, QDateTime::currentDateTimeUtc());
    // Whether this user may open a camera, asked of the file system alone: no camera is opened for it.
    const QDir devices(QStringLiteral("/dev"));
    // The System filter is what lets device nodes into the listing; with Files alone they would be
    // left out.
    const QStringList nodes = devices.entryList({QStringLiteral("video*")}, QDir::System | QDir::Files);
    if (nodes.isEmpty()) {
        background.camera = {QStringLiteral("unknown"), false};
    } else {
        // One usable node is enough: with the first refused and the second open for reading and
        // writing, the answer is "granted".
        const bool allowed = std::any_of(nodes.begin(), nodes.end(), [&devices](const QString& node) {
            return ::access(QFile::encodeName(devices.filePath(node)).constData(), R_OK | W_OK) == 0;
        });
        background.camera = {allowed ? QStringLiteral("granted") : QStringLiteral("denied"), true};
    }
    return background;
}

// The keys are part of the JSON that is sent, so renaming a setting must not change them.
// "appleIntelligence" here is the user's switch; the snapshot's field of the same name tells
// whether the system has a model.
QMap<QString, bool> FeedbackDiagnostics::moduleStates(const SettingsManager& settings)
{
    return {
        {QStringLiteral("crypto"), settings.cryptoEnabled()},
        {QStringLiteral("music"), settings.musicEnabled()},
        {QStringLiteral("converter"), settings.converterEnabled()},
        {QStringLiteral("clipboard"), settings.clipboardEnabled()},
        {QStringLiteral("calendar"), settings.calendarEnabled()},
        {QStringLiteral("priceAlerts"), settings.priceAlertsEnabled()},
        {QStringLiteral("lockScreen"), settings.lockScreenNotchEnabled()},
        {QStringLiteral("faceUnlock"), settings.faceUnlockEnabled()},
        {QStringLiteral("appleIntelligence"), settings.intelligenceEnabled()},
        {QStringLiteral("quitAll"), settings.quitAllEnabled()},
        {QStringLiteral("menuBarIcon"), settings.menuBarIconEnabled()},
        {QStringLiteral("globalShortcut"), settings.globalShortcutEnabled()},
        {QStringLiteral("hideInFullScreen"), settings.hideInFullScreen()},
    };
}

FeedbackDiagnostics::Display FeedbackDiagnostics::displayOf(const QScreen& screen,
                                                            const SettingsManager& settings)
{
    Display display;
    // Qt gives the geometry in device-independent pixels, so the scale is needed to get back to
    // real ones: 1280 wide at 1.5 is 1920.
    display.width = static_cast<int>(std::trunc(screen.geometry().width()));
    display.height = static_cast<int>(std::trunc(screen.geometry().height()));
    display.scale = screen.devicePixelRatio();
    display.isBuiltIn = isBuiltInConnector(screen.name());
    // Compares addresses, so the screen passed in must be the application's own object.
    display.isMain = QGuiApplication::primaryScreen() == &screen;
    const NotchScreenMetrics metrics = NotchScreenMetrics::forScreen(&screen, std::nullopt, settings);
    display.hasNotch = metrics.housingWidth.has_value();
    // Width and height are set together or not at all, in step with hasNotch. Halves round away
    // from zero: 184.5 becomes 185.
    if (metrics.housingWidth) {
        display.notchWidth = static_cast<int>(std::lround(*metrics.housingWidth));
        display.notchHeight = static_cast<int>(std::lround(metrics.notchHeight));
    }
    return display;
}

QList<FeedbackDiagnostics::Display> FeedbackDiagnostics::currentDisplays(const SettingsManager& settings)
{
    QList<Display> displays;
    for (const QScreen* screen : QGuiApplication::screens())
        displays.append(displayOf(*screen, settings));
    return displays;
}

FeedbackDiagnostics FeedbackDiagnostics::collect(const Background& background,
                                                 const SettingsManager& settings,
                                                 const UserDefaults& defaults, const QList<Display>& displays)
{
    FeedbackDiagnostics diagnostics;
    const LumrikVersion& version = LumrikVersion::current();
    // These braces fill App, and those below System, by position. The fields are nearly all
    // strings, so reordering them in the struct would still compile and send values under the
    // wrong keys.
    diagnostics.app = {version.marketing.value_or(QStringLiteral("dev")), version.build.value_or(QString()),
                       QStringLiteral("com.quorvanta.app")};
    // The architecture is the one Qt was built for, which can differ from the machine's own.
    diagnostics.system = {SupportSystemInfo::osVersionText(), SupportSystemInfo::modelText(),
                          QSysInfo::buildCpuArchitecture(), physicalMemoryGB()};
    diagnostics.displays = displays;
    diagnostics.modules = moduleStates(settings);
    // This system has no on-device language model.
    diagnostics.appleIntelligence = QStringLiteral("deviceNotEligible");
    // X11 asks no permission of a program that watches the keyboard and pointer.
    const bool asked = defaults.boolValue(QStringLiteral("privacy.asked.accessibility")).value_or(false);
    // The state is fixed; only the asked flag comes from the stored defaults, and a missing entry
    // counts as not asked.
    diagnostics.permissions.accessibility = {QStringLiteral("granted"), asked};
    diagnostics.permissions.camera = background.camera;
    diagnostics.logs = background.logs;
    return diagnostics;
}

} // namespace lumrik
