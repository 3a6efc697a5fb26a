#include "platform/UserDefaults.h"

#include "platform/AppPaths.h"
#include "platform/FileCheck.h"
#include "platform/FileWriteFailures.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QThreadPool>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

// File format. The file holds one JSON object, keys sorted. JSON alone would blur kinds that the settings
// tell apart, so values are written as follows:
//   Boolean -> true/false        integer -> 12          real -> 12.0, 1.5e+30 (always with '.' or 'e')
//   string  -> "text"            array   -> [...]       dictionary -> {...}
//   data    -> {"@data": "<base64>"}     null -> null
//   NaN and infinities -> {"@real": "nan" | "inf" | "-inf"}
//   a dictionary whose only key starts with '@' -> {"@dict": {...}}
// Lists and records handed over as JSON bytes (a JSON array or object) are kept as that JSON value, so the
// file stays readable and can be edited by hand; they read back as JSON bytes through data(). Files of
// earlier versions kept them as "@data" blobs: those are turned into plain values when the file is opened.

namespace lumrik {

namespace {

QByteArray encodeValue(const QVariant& value);

QByteArray quoted(const QString& text)
{
    // QJsonDocument escapes strings the way JSON wants them.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray encodeReal(double number)
{
    if (std::isnan(number))
        return QByteArrayLiteral("{\"@real\":\"nan\"}");
    if (std::isinf(number))
        return number > 0 ? QByteArrayLiteral("{\"@real\":\"inf\"}")
                          : QByteArrayLiteral("{\"@real\":\"-inf\"}");
    QByteArray text = QByteArray::number(number, 'g', 17);
    // Prefer the shortest text that reads back to the same number.
    for (int precision = 1; precision < 17; ++precision) {
        QByteArray shorter = QByteArray::number(number, 'g', precision);
        if (shorter.toDouble() == number) {
            text = shorter;
            break;
        }
    }
    if (!text.contains('.') && !text.contains('e') && !text.contains('E'))
        text += ".0";
    return text;
}

QByteArray encodeMap(const QVariantMap& map)
{
    QByteArray out = "{";
    bool first = true;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!first)
            out += ',';
        first = false;
        out += quoted(it.key()) + ':' + encodeValue(it.value());
    }
    out += '}';
    if (map.size() == 1 && map.firstKey().startsWith(QLatin1Char('@')))
        return "{\"@dict\":" + out + '}';
    return out;
}

QByteArray encodeValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Nullptr:
        return "null";
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QByteArray::number(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return encodeReal(value.toDouble());
    case QMetaType::QByteArray:
        return "{\"@data\":\"" + value.toByteArray().toBase64() + "\"}";
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QByteArray out = "[";
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += ',';
            out += encodeValue(list[i]);
        }
        return out + ']';
    }
    case QMetaType::QVariantMap:
        return encodeMap(value.toMap());
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            map.insert(it.key(), it.value());
        return encodeMap(map);
    }
    default:
        return quoted(value.toString());
    }
}

QVariant decodeJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QVariant::fromValue(nullptr);
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        // Qt keeps integers that were written without '.' or exponent as integers.
        const QVariant raw = value.toVariant();
        if (raw.metaType().id() == QMetaType::LongLong)
            return raw;
        return value.toDouble();
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.push_back(decodeJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.size() == 1) {
            const QString key = object.begin().key();
            const QJsonValue inner = object.begin().value();
            if (key == QLatin1String("@data") && inner.isString())
                return QByteArray::fromBase64(inner.toString().toLatin1());
            if (key == QLatin1String("@real") && inner.isString()) {
                const QString text = inner.toString();
                if (text == QLatin1String("nan"))
                    return std::nan("");
                if (text == QLatin1String("inf"))
                    return HUGE_VAL;
                if (text == QLatin1String("-inf"))
                    return -HUGE_VAL;
            }
            if (key == QLatin1String("@dict") && inner.isObject()) {
                QVariantMap map;
                const QJsonObject dict = inner.toObject();
                for (auto it = dict.begin(); it != dict.end(); ++it)
                    map.insert(it.key(), decodeJson(it.value()));
                return map;
            }
        }
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), decodeJson(it.value()));
        return map;
    }
    default:
        return {};
    }
}

// A JSON value as it is, without the file's "@" forms: integers stay integers, null stays null.
QVariant plainJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.push_back(plainJson(item));
        return list;
    }
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), plainJson(it.value()));
        return map;
    }
    case QJsonValue::Double: {
        const QVariant raw = value.toVariant();
        return raw.metaType().id() == QMetaType::LongLong ? raw : QVariant(value.toDouble());
    }
    default:
        return decodeJson(value);
    }
}

// Data that holds a JSON array or object, as that list or record; nothing for any other value.
std::optional<QVariant> listOrRecordOf(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return std::nullopt;
    return document.isArray() ? plainJson(document.array()) : plainJson(document.object());
}

bool isListOrRecord(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return true;
    default:
        return false;
    }
}

// While this key is in the document, the program wrote it on a start without a file of the user's and the
// last good copy beside it (which may hold the user's settings) is not replaced by it.
const QString kHoldsGoodCopyKey = QStringLiteral("lastGoodCopyHeld");
// A document larger than this is not copied as the last good one (a real settings file is a few KiB): the
// copy there stays as it is, as copies of damaged files are kept within 1 MiB.
constexpr qint64 kMaxGoodCopyBytes = 1024 * 1024;

// The settings as they were last read or written well, beside the file: a damaged file is replaced by them.
// A failure is logged, not announced: the settings file itself was read or written.
void keepGoodCopy(const QString& filePath, const QByteArray& bytes)
{
    if (bytes.size() > kMaxGoodCopyBytes)
        return;
    const QString copy = UserDefaults::goodCopyPath(filePath);
    if (auto kept = readFileBytes(copy, bytes.size() + 1); kept && *kept == bytes)
        return;
    if (auto written = replaceFile(copy, bytes); !written) {
        qCWarning(log::app).noquote()
            << QStringLiteral("Could not keep a copy of the settings as %1: %2")
                   .arg(log::escaped(QDir::toNativeSeparators(copy)), written.error().message);
    }
}

// The good copies kept of each file, counted: a copy asked for at an opening is written only while no save
// has kept a newer one. Made before the first copy is handed to a worker, so destroyed after the workers
// have ended.
struct GoodCopyTurns {
    QMutex lock;
    QHash<QString, quint64> turns;
};

GoodCopyTurns& goodCopyTurns()
{
    static GoodCopyTurns turns;
    return turns;
}

// The good copy a save keeps, newer than any asked for before it.
void keepSavedGoodCopy(const QString& filePath, const QByteArray& bytes)
{
    GoodCopyTurns& state = goodCopyTurns();
    QMutexLocker locked(&state.lock);
    ++state.turns[filePath];
    keepGoodCopy(filePath, bytes);
}

// The good copy of the file as opened, kept through diskWork unless a save kept a newer one first.
void keepOpenedGoodCopy(const QString& filePath, const QByteArray& bytes,
                        const UserDefaults::DiskWork& diskWork)
{
    GoodCopyTurns& state = goodCopyTurns();
    quint64 turn = 0;
    {
        QMutexLocker locked(&state.lock);
        turn = ++state.turns[filePath];
    }
    diskWork([filePath, bytes, turn, &state] {
        QMutexLocker locked(&state.lock);
        if (state.turns.value(filePath) == turn)
            keepGoodCopy(filePath, bytes);
    });
}

bool readFormat(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty())
        return true;
    auto values = UserDefaults::decodeFile(bytes);
    if (!values) {
        // The store moves an unreadable file aside before it opens it; one that turned unreadable since
        // (written by something else) is left as it is and not written over.
        qCWarning(log::app) << "The settings file turned unreadable; it is not written over";
        return false;
    }
    for (auto it = values->begin(); it != values->end(); ++it)
        map.insert(it.key(), it.value());
    return true;
}

bool writeFormat(QIODevice& device, const QSettings::SettingsMap& map)
{
    QVariantMap values;
    for (auto it = map.begin(); it != map.end(); ++it)
        values.insert(it.key(), it.value());
    const QByteArray bytes = UserDefaults::encodeFile(values);
    // QSettings writes through a QSaveFile, whose commit takes a failed flush (a full disk) for success and
    // renames the short file over the settings. So every byte is flushed and synced here, and anything
    // short of that fails the write: QSettings then keeps the old file and the changes in memory.
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file)
        return device.write(bytes) == bytes.size();
    const auto failed = [file](const QString& why) {
        FileWriteFailures::shared().report(file->fileName(), why);
        return false;
    };
    // The settings are the user's alone.
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file->write(bytes) != bytes.size() || !file->flush() || file->error() != QFileDevice::NoError)
        return failed(file->errorString());
    if (::fsync(file->handle()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    if (!values.contains(kHoldsGoodCopyKey))
        keepSavedGoodCopy(file->fileName(), bytes);
    return true;
}

QSettings::Format typedFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readFormat, writeFormat, Qt::CaseSensitive);
    return format;
}

} // namespace

QByteArray UserDefaults::encodeFile(const QVariantMap& values)
{
    QByteArray out = "{\n";
    bool first = true;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += "  " + quoted(it.key()) + ": " + encodeValue(it.value());
    }
    return out + "\n}\n";
}

std::optional<QVariantMap> UserDefaults::decodeFile(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QVariantMap values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), decodeJson(it.value()));
    return values;
}

namespace {
// A larger file is not read (its reading would cost some six times its size): it is kept aside as a damaged
// one is, and the last good copy brought back.
constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;
// Copies of unreadable files are kept this long, and together within this size (each counts as at least one
// disk block); the newest one always stays.
constexpr qint64 kKeptUnreadableDays = 30;
constexpr qint64 kKeptUnreadableBytes = 1024 * 1024;
constexpr qint64 kDiskBlockBytes = 4096;
const QLatin1String kUnreadableSuffix(".unreadable-");
const QString kStampFormat = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");

// The copies of unreadable settings files beside the file, oldest first.
QStringList unreadableCopies(const QFileInfo& file)
{
    return file.absoluteDir().entryList({file.fileName() + kUnreadableSuffix + QLatin1Char('*')},
                                        QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// When a copy was made: the time in its name (a moved file keeps its own modification time).
QDateTime madeAt(const QFileInfo& file, const QString& copy)
{
    const qsizetype at = file.fileName().size() + kUnreadableSuffix.size();
    QDateTime made = QDateTime::fromString(copy.mid(at, 16), kStampFormat);
    made.setTimeZone(QTimeZone::utc());
    return made;
}

// Removes the copies made more than 30 days ago, then the oldest ones beyond the size kept; the newest copy
// stays whatever its age and size.
void pruneUnreadableCopies(const QFileInfo& file, const QDateTime& now)
{
    QStringList copies = unreadableCopies(file);
    if (copies.isEmpty())
        return;
    QDir dir = file.absoluteDir();
    qint64 kept = std::max(QFileInfo(dir, copies.takeLast()).size(), kDiskBlockBytes);
    bool full = false;
    for (auto it = copies.crbegin(); it != copies.crend(); ++it) {
        const QDateTime made = madeAt(file, *it);
        if (!full && made.isValid() && made.daysTo(now) <= kKeptUnreadableDays) {
            kept += std::max(QFileInfo(dir, *it).size(), kDiskBlockBytes);
            // Once a copy does not fit, the older ones go too: what stays is always the newest ones.
            full = kept > kKeptUnreadableBytes;
            if (!full)
                continue;
        }
        dir.remove(*it);
    }
}

// The good copy's bytes when they can be read and decode as settings that hold anything at all (an empty
// copy brings nothing back).
std::optional<QByteArray> goodCopyOf(const QString& filePath)
{
    auto bytes = readFileBytes(UserDefaults::goodCopyPath(filePath), kMaxSettingsFileBytes);
    if (!bytes)
        return std::nullopt;
    const std::optional<QVariantMap> values = UserDefaults::decodeFile(*bytes);
    if (!values || values->isEmpty())
        return std::nullopt;
    return *bytes;
}
} // namespace

QString UserDefaults::goodCopyPath(const QString& filePath)
{
    return filePath + QStringLiteral(".last-good");
}

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : UserDefaults(
          filePath, [](const std::function<void()>& work) { work(); }, parent)
{}

UserDefaults::UserDefaults(const QString& filePath, DiskWork diskWork, QObject* parent)
    : QObject(parent), m_path(filePath)
{
    FileWriteFailures::shared().addSettingsFile(filePath);
    const FileCheck check = FileCheck::inspect(filePath);
    const QString shownPath = log::escaped(QDir::toNativeSeparators(filePath));
    if (check.kind == FileCheck::Kind::NotRegular) {
        // Nothing is written in its place; the settings the user had are still in the good copy.
        const std::optional<QByteArray> good = goodCopyOf(filePath);
        m_runsOnGoodCopy = good.has_value();
        qCWarning(log::app).noquote()
            << QStringLiteral("The settings file %1 is %2; running on %3 and saving nothing")
                   .arg(shownPath, check.description,
                        good ? QStringLiteral("its last good copy") : QStringLiteral("defaults"));
        openInMemory(good ? decodeFile(*good).value_or(QVariantMap()) : QVariantMap());
        return;
    }
    bool startsWithoutFile = check.kind == FileCheck::Kind::Missing;
    if (check.kind == FileCheck::Kind::Regular) {
        const auto bytes = readFileBytes(filePath, kMaxSettingsFileBytes);
        std::optional<QVariantMap> values;
        if (bytes && bytes->trimmed().isEmpty()) {
            // What a crash after a write that was not atomic, a full disk or "> file" leaves: damage when the
            // good copy holds settings, else a first run.
            if (!goodCopyOf(filePath))
                values = QVariantMap();
            startsWithoutFile = true;
        } else if (bytes) {
            values = decodeFile(*bytes);
        }
        if (!check.writable) {
            qCWarning(log::app).noquote()
                << QStringLiteral("The settings file %1 cannot be written; changes are not saved")
                       .arg(shownPath);
            if (!values) {
                if (const auto good = goodCopyOf(filePath)) {
                    values = decodeFile(*good);
                    m_runsOnGoodCopy = true;
                }
            }
            openInMemory(values.value_or(QVariantMap()));
            return;
        }
        if (!values) {
            if (!bytes && check.symlink) {
                // Nothing to copy and the link is not ours to replace.
                qCWarning(log::app).noquote() << QStringLiteral("The settings file %1 cannot be read (%2); "
                                                                "running on defaults and saving nothing")
                                                     .arg(shownPath, bytes.error().message);
                openInMemory({});
                return;
            }
            const std::optional<QByteArray> good = goodCopyOf(filePath);
            const QString why = !bytes && bytes.error().kind == FileError::Kind::TooLarge
                                    ? QStringLiteral("is too large to read")
                                : bytes && bytes->trimmed().isEmpty() ? QStringLiteral("is empty")
                                                                      : QStringLiteral("cannot be read");
            if (!moveAside(bytes ? *bytes : QByteArray(), check.symlink, good.value_or(encodeFile({})),
                           why)) {
                openInMemory(good ? decodeFile(*good).value_or(QVariantMap()) : QVariantMap());
                return;
            }
            startsWithoutFile = false;
        } else if (!values->isEmpty() && !values->contains(kHoldsGoodCopyKey)) {
            keepOpenedGoodCopy(filePath, *bytes, diskWork);
        }
    }
    m_settings = std::make_unique<QSettings>(filePath, typedFormat());
    m_settings->setFallbacksEnabled(false);
    // Never written in place: a write that fails leaves the old file.
    m_settings->setAtomicSyncRequired(true);
    if (startsWithoutFile && goodCopyOf(filePath)) {
        // A first run, or the user deleted the file to start over: the program's own first writes must not
        // replace the settings the user had, until a setting is changed.
        qCDebug(log::app).noquote()
            << QStringLiteral("Starting without the settings file %1; its last good copy is kept as it is "
                              "until a setting is changed")
                   .arg(shownPath);
        m_settings->setValue(kHoldsGoodCopyKey, true);
    }
    if (rewriteBlobs())
        sync();
}

void UserDefaults::openInMemory(const QVariantMap& values)
{
    m_problem = FileProblem::NotSaved;
    m_memory = values;
    rewriteBlobs();
}

bool UserDefaults::rewriteBlobs()
{
    bool rewritten = false;
    const QStringList all = keys();
    for (const QString& key : all) {
        if (auto plain = listOrRecordOf(object(key))) {
            if (m_settings)
                m_settings->setValue(key, *plain);
            else
                m_memory.insert(key, *plain);
            rewritten = true;
        }
    }
    if (rewritten)
        qCDebug(log::app) << "Settings kept as data written as plain lists and records";
    return rewritten;
}

bool UserDefaults::moveAside(const QByteArray& bytes, bool symlink, const QByteArray& replacement,
                             const QString& why)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString stamp = now.toString(kStampFormat);
    // Copies sort by name in the order they were made (pruning keeps the last ones): a copy made within the
    // same second as an earlier one takes a counter that sorts after it.
    const QFileInfo info(m_path);
    const QStringList copies = unreadableCopies(info);
    const QString newest = copies.isEmpty() ? QString() : copies.last();
    QString name = info.fileName() + kUnreadableSuffix + stamp;
    for (int n = 1; name <= newest || QFileInfo(info.absoluteDir(), name).isSymLink(); ++n)
        name = info.fileName() + kUnreadableSuffix + stamp +
               QStringLiteral("-%1").arg(n, 3, 10, QLatin1Char('0'));
    const QString aside = info.absoluteDir().filePath(name);
    // The file itself moves: its bytes stay exactly as they were, even when this process cannot read them.
    // A link made by the user (a dotfile manager) stays; its target is written once its bytes are safe.
    const bool kept =
        symlink ? static_cast<bool>(writeFileAtomically(aside, bytes)) : QFile::rename(m_path, aside);
    const QString shownPath = log::escaped(QDir::toNativeSeparators(m_path));
    if (!kept) {
        qCWarning(log::app).noquote()
            << QStringLiteral("The settings file %1 cannot be read nor moved aside; "
                              "running on defaults and saving nothing")
                   .arg(shownPath);
        return false;
    }
    m_movedAside = aside;
    const bool restored = replacement != encodeFile({}) && writeFileAtomically(m_path, replacement);
    if (!restored && symlink && !writeFileAtomically(m_path, encodeFile({}))) {
        qCWarning(log::app).noquote()
            << QStringLiteral("The settings file %1 cannot be read nor replaced; running on defaults and "
                              "saving nothing")
                   .arg(shownPath);
        return false;
    }
    m_problem = restored ? FileProblem::Restored : FileProblem::MovedAside;
    qCWarning(log::app).noquote() << QStringLiteral("The settings file %1 %2; kept it as %3 and %4")
                                         .arg(shownPath, why, log::escaped(QDir::toNativeSeparators(aside)),
                                              restored ? QStringLiteral("brought back its last good copy")
                                                       : QStringLiteral("started from defaults"));
    pruneUnreadableCopies(info, now);
    return true;
}

UserDefaults::~UserDefaults()
{
    if (m_settings)
        m_settings->sync();
}

UserDefaults& UserDefaults::standard()
{
    return sharedInstance<UserDefaults>([] {
        // The good copy of the file as the program opens it is written off the GUI thread: the first
        // notch panel does not wait for the disk.
        auto* created = new UserDefaults(AppPaths::defaultsFile(), [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        });
        if (QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, created,
                             [created] { created->sync(); });
        }
        return created;
    });
}

QString UserDefaults::filePath() const
{
    return m_settings ? m_settings->fileName() : m_path;
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings ? m_settings->contains(key) : m_memory.contains(key);
}

QVariant UserDefaults::object(const QString& key) const
{
    return m_settings ? m_settings->value(key) : m_memory.value(key);
}

QStringList UserDefaults::keys() const
{
    QStringList all = m_settings ? m_settings->allKeys() : m_memory.keys();
    all.removeOne(kHoldsGoodCopyKey);
    return all;
}

bool UserDefaults::holdsGoodCopy() const
{
    return m_settings ? m_settings->contains(kHoldsGoodCopyKey) : m_memory.contains(kHoldsGoodCopyKey);
}

void UserDefaults::settingChanged()
{
    if (!holdsGoodCopy())
        return;
    qCDebug(log::app) << "A setting was changed: the last good copy of the settings follows the file again";
    if (m_settings)
        m_settings->remove(kHoldsGoodCopyKey);
    else
        m_memory.remove(kHoldsGoodCopyKey);
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const QVariant stored = listOrRecordOf(value).value_or(value);
    if (m_settings) {
        // The same value again leaves the file as it is: QSettings writes (and syncs to the disk) after any
        // set, changed or not, and some settings are set to what they hold at every start.
        if (const QVariant was = m_settings->value(key); was.metaType() != stored.metaType() || was != stored)
            m_settings->setValue(key, stored);
    } else {
        m_memory.insert(key, stored);
    }
    Q_EMIT changed(key);
}

void UserDefaults::remove(const QString& key)
{
    if (m_settings) {
        if (m_settings->contains(key))
            m_settings->remove(key);
    } else {
        m_memory.remove(key);
    }
    Q_EMIT changed(key);
}

bool UserDefaults::sync()
{
    if (!m_settings)
        return false;
    makeFolder(QFileInfo(m_settings->fileName()).absolutePath());
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    FileWriteFailures::shared().report(m_settings->fileName(),
                                       QStringLiteral("the file could not be written"));
    return false;
}

bool UserDefaults::isBool(const QVariant& value)
{
    return value.metaType().id() == QMetaType::Bool;
}

bool UserDefaults::isInteger(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool UserDefaults::isNumber(const QVariant& value)
{
    const int id = value.metaType().id();
    return isInteger(value) || id == QMetaType::Double || id == QMetaType::Float;
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    const QVariant value = object(key);
    if (!isBool(value))
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    const QVariant value = object(key);
    if (!isInteger(value))
        return std::nullopt;
    return value.toLongLong();
}

std::optional<double> UserDefaults::number(const QString& key) const
{
    const QVariant value = object(key);
    if (!isNumber(value))
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    const QVariant value = object(key);
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    const QVariant value = object(key);
    if (isListOrRecord(value)) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        return json.isArray() ? QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact)
                              : QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    }
    if (value.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QStringList> UserDefaults::stringArray(const QString& key) const
{
    const QVariant value = object(key);
    const int id = value.metaType().id();
    if (id == QMetaType::QStringList)
        return value.toStringList();
    if (id != QMetaType::QVariantList)
        return std::nullopt;
    QStringList strings;
    for (const QVariant& item : value.toList()) {
        if (item.metaType().id() != QMetaType::QString)
            return std::nullopt;
        strings.push_back(item.toString());
    }
    return strings;
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString& key) const
{
    const QVariant value = object(key);
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

} // namespace lumrik
