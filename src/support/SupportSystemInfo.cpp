/*
 * Gathers the facts a support upload carries about the program and the computer, and takes
 * personal names out of free text. The system texts are read from small files through firstLine
 * and osReleaseValue, with a plain word in place of what can't be read. deviceHash passes a
 * machine id to makeDeviceHash, which gives out only a keyed digest. scrubHomePaths runs text
 * through a HomeScrubber, whose expressions are built from the home folders and the login name.
 */
#include "support/SupportSystemInfo.h"

#include "platform/JsonFile.h"
#include "settings/LumrikVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <algorithm>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace lumrik {

namespace {
constexpr qint64 kSmallFileBytes = 64 * 1024;
// The constant the machine id is keyed over: one program, one purpose, one version of the digest.
constexpr char kDeviceHashData[] = "lumrik-device-hash/v1";

// Without a newline the whole text counts as the line. A blank first line is absent, even when
// more lines follow.
std::optional<QString> firstLine(const QString& path)
{
    const auto bytes = readFileBytes(path, kSmallFileBytes);
    if (!bytes)
        return std::nullopt;
    const QString text =
        QString::fromUtf8(bytes->left(bytes->indexOf('\n') < 0 ? bytes->size() : bytes->indexOf('\n')))
            .trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// One value of an os-release file: unquoted, with its escapes undone.
std::optional<QString> osReleaseValue(const QByteArray& file, const QByteArray& key)
{
    // The first line with the key decides; a blank value there ends the search as absent.
    for (const QByteArray& rawLine : file.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // The "=" belongs to the match, so asking for VERSION does not stop at VERSION_ID.
        if (!line.startsWith(key + '='))
            continue;
        QByteArray value = line.mid(key.size() + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        QString text;
        const QString decoded = QString::fromUtf8(value);
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            if (decoded[i] == QLatin1Char('\\') && i + 1 < decoded.size())
                ++i;
            text += decoded[i];
        }
        text = text.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

// The account database comes first, as USER is only an environment variable and can be unset or
// changed.
QString currentLoginName()
{
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}
} // namespace

QString SupportSystemInfo::appVersionText(const std::optional<QString>& version,
                                          const std::optional<QString>& build)
{
    // A build without a version is left out: the text is still "dev".
    if (!version)
        return QStringLiteral("dev");
    if (!build || *build == *version)
        return *version;
    return QStringLiteral("%1 (%2)").arg(*version, *build);
}

QString SupportSystemInfo::osVersionText(const Sources& sources)
{
    // The second place is tried only when the first can't be read; a file without PRETTY_NAME
    // gives "Linux".
    auto file = readFileBytes(sources.osRelease, kSmallFileBytes);
    if (!file)
        file = readFileBytes(sources.fallbackOsRelease, kSmallFileBytes);
    const QString name =
        (file ? osReleaseValue(*file, "PRETTY_NAME") : std::nullopt).value_or(QStringLiteral("Linux"));
    std::optional<QString> kernel = sources.kernelRelease;
    if (!kernel) {
        utsname system{};
        if (uname(&system) == 0 && system.release[0] != '\0')
            kernel = QString::fromLocal8Bit(system.release);
    }
    // A kernel release given as an empty text is not replaced by uname's; the name then stands
    // without brackets.
    if (!kernel || kernel->isEmpty())
        return name;
    return QStringLiteral("%1 (%2)").arg(name, *kernel);
}

QString SupportSystemInfo::modelText(const Sources& sources)
{
    const QDir dmi(sources.dmiFolder);
    QStringList parts;
    // Either value may be missing; the other then stands alone, without a stray blank.
    for (const QString& name : {QStringLiteral("sys_vendor"), QStringLiteral("product_name")})
        if (const auto value = firstLine(dmi.filePath(name)))
            parts.append(*value);
    if (parts.isEmpty())
        return QStringLiteral("PC");
    return parts.join(QLatin1Char(' '));
}

SupportSystemInfo SupportSystemInfo::current(const Sources& sources)
{
    const LumrikVersion& version = LumrikVersion::current();
    return {appVersionText(version.marketing, version.build), osVersionText(sources), modelText(sources)};
}

std::optional<QString> makeDeviceHash(const QString& machineId)
{
    // Lowered first because the pattern takes lower-case digits only; the same id in capitals
    // gives the same digest.
    const QString id = machineId.trimmed().toLower();
    static const QRegularExpression valid(QStringLiteral("^[0-9a-f]{32}$"));
    if (!valid.match(id).hasMatch() || id == QString(32, QLatin1Char('0')))
        return std::nullopt;
    // The key is the 16 bytes the 32 digits stand for, not their text. Keying with the text
    // instead would change the digest of every computer.
    const QByteArray key = QByteArray::fromHex(id.toLatin1());
    const QByteArray digest = QMessageAuthenticationCode::hash(
        QByteArray::fromRawData(kDeviceHashData, sizeof(kDeviceHashData) - 1), key,
        QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

std::optional<QString> deviceHash(const QStringList& machineIdFiles)
{
    for (const QString& path : machineIdFiles)
        if (const auto id = firstLine(path))
            return makeDeviceHash(*id);
    return std::nullopt;
}

namespace {
// The home folders and the login name, compiled once into the expressions that take them out.
class HomeScrubber {
public:
    // A login under three characters is dropped, so that a short one such as "al" does not replace
    // an ordinary word.
    HomeScrubber(const QStringList& homes, const QString& loginName)
        : m_login(loginName.size() >= 3 ? loginName : QString())
    {
        // The longest first, so a home inside another is not cut short.
        QStringList sorted;
        for (QString home : homes) {
            while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
                home.chop(1);
            // An empty home or "/" is left out, since "/" would match slashes that have nothing to
            // do with a home.
            if (home.size() > 1)
                sorted.append(QRegularExpression::escape(home));
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // The look-ahead ends the match at a whole folder name: a home /data/ann is not found in
        // /data/anna. With no homes the pattern stays empty, which scrub checks.
        if (!sorted.isEmpty())
            m_homes.setPattern(QStringLiteral("(?:") + sorted.join(QLatin1Char('|')) +
                               QStringLiteral(")(?=[/\\s\"']|$)"));
        // The login must stand as a word: "ann" is replaced in "user ann." but kept in "joanna"
        // and "ann-marie".
        if (!m_login.isEmpty())
            m_word.setPattern(QStringLiteral("(?<![\\w.-])") + QRegularExpression::escape(m_login) +
                              QStringLiteral("(?![\\w-])"));
    }

    QString scrub(const QString& text) const
    {
        // Text with neither a slash nor the login can't match any of the expressions and is
        // returned as it is.
        const bool paths = text.contains(QLatin1Char('/'));
        if (!paths && (m_login.isEmpty() || !text.contains(m_login)))
            return text;
        QString out = text;
        if (paths) {
            // An empty expression matches at every position and would strew "~" through the text.
            if (!m_homes.pattern().isEmpty())
                out.replace(m_homes, QStringLiteral("~"));
            // Covers the homes of other users too: /home/bob/x becomes ~/x whoever is logged in.
            static const QRegularExpression homeFolders(
                QStringLiteral("(?:/var/home|/home|/Users)/[^/\\s\"']+"));
            out.replace(homeFolders, QStringLiteral("~"));
            static const QRegularExpression mediaFolders(QStringLiteral("(/run/media|/media)/[^/\\s\"']+"));
            out.replace(mediaFolders, QStringLiteral("\\1/~"));
        }
        // Comes after the paths: replaced earlier, the login would turn /data/ann into
        // /data/<user>, and m_homes would no longer find that home.
        if (!m_login.isEmpty() && out.contains(m_login))
            out.replace(m_word, QStringLiteral("<user>"));
        return out;
    }

private:
    QString m_login;
    QRegularExpression m_homes;
    QRegularExpression m_word;
};

// One home can be written in several ways, and text may hold any of them: the cleaned path, the
// path with links resolved, and HOME exactly as set.
QStringList ownHomes()
{
    QStringList list;
    const QString home = QDir::homePath();
    list.append(home);
    const QString canonical = QFileInfo(home).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != home)
        list.append(canonical);
    if (const QString env = qEnvironmentVariable("HOME"); !env.isEmpty() && !list.contains(env))
        list.append(env);
    return list;
}
} // namespace

QString scrubHomePaths(const QString& text, const QStringList& homes, const QString& loginName)
{
    return HomeScrubber(homes, loginName).scrub(text);
}

QString scrubHomePaths(const QString& text)
{
    // Built on the first call and kept, so a later change of HOME or USER has no effect here.
    static const HomeScrubber scrubber(ownHomes(), currentLoginName());
    return scrubber.scrub(text);
}

} // namespace lumrik
