#include "platform/UserDefaults.h"

#include "platform/AppPaths.h"
#include "platform/FileCheck.h"
#include "platform/FileWriteFailures.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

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
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024 * 1024;
constexpr int kKeptUnreadableCopies = 3;
const QLatin1String kUnreadableSuffix(".unreadable-");

// The copies of unreadable settings files beside the file, oldest first.
QStringList unreadableCopies(const QFileInfo& file)
{
    return file.absoluteDir().entryList({file.fileName() + kUnreadableSuffix + QLatin1Char('*')},
                                        QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// Keeps the newest copies and removes older ones.
void pruneUnreadableCopies(const QFileInfo& file)
{
    QStringList copies = unreadableCopies(file);
    while (copies.size() > kKeptUnreadableCopies)
        file.absoluteDir().remove(copies.takeFirst());
}
} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent) : QObject(parent), m_path(filePath)
{
    FileWriteFailures::shared().addSettingsFile(filePath);
    const FileCheck check = FileCheck::inspect(filePath);
    const QString shownPath = log::escaped(QDir::toNativeSeparators(filePath));
    if (check.kind == FileCheck::Kind::NotRegular) {
        qCWarning(log::app).noquote() << QStringLiteral("The settings file %1 is %2; running on defaults "
                                                        "and saving nothing")
                                             .arg(shownPath, check.description);
        openInMemory({});
        return;
    }
    if (check.kind == FileCheck::Kind::Regular) {
        const auto bytes = readFileBytes(filePath, kMaxSettingsFileBytes);
        std::optional<QVariantMap> values;
        if (bytes)
            values = bytes->trimmed().isEmpty() ? QVariantMap() : decodeFile(*bytes);
        if (!check.writable) {
            qCWarning(log::app).noquote()
                << QStringLiteral("The settings file %1 cannot be written; changes are not saved")
                       .arg(shownPath);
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
            moveAside(bytes ? *bytes : QByteArray(), check.symlink);
            if (m_movedAside.isEmpty()) {
                openInMemory({});
                return;
            }
        }
    }
    m_settings = std::make_unique<QSettings>(filePath, typedFormat());
    m_settings->setFallbacksEnabled(false);
    // Never written in place: a write that fails leaves the old file.
    m_settings->setAtomicSyncRequired(true);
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

void UserDefaults::moveAside(const QByteArray& bytes, bool symlink)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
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
    bool kept = false;
    if (!symlink) {
        // The file itself moves: its bytes stay exactly as they were, even when this process cannot read
        // them.
        kept = QFile::rename(m_path, aside);
    } else if (writeFileAtomically(aside, bytes)) {
        // A link made by the user (a dotfile manager) stays; its target starts over once its bytes are safe.
        kept = static_cast<bool>(writeFileAtomically(m_path, encodeFile({})));
    }
    const QString shownPath = log::escaped(QDir::toNativeSeparators(m_path));
    if (!kept) {
        qCWarning(log::app).noquote()
            << QStringLiteral("The settings file %1 cannot be read nor moved aside; "
                              "running on defaults and saving nothing")
                   .arg(shownPath);
        return;
    }
    m_movedAside = aside;
    m_problem = FileProblem::MovedAside;
    qCWarning(log::app).noquote() << QStringLiteral("The settings file %1 cannot be read; kept it as %2 and "
                                                    "started from defaults")
                                         .arg(shownPath, log::escaped(QDir::toNativeSeparators(aside)));
    pruneUnreadableCopies(info);
}

UserDefaults::~UserDefaults()
{
    if (m_settings)
        m_settings->sync();
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* defaults = [] {
        auto* created = new UserDefaults(AppPaths::defaultsFile()); // lives until the process ends
        if (QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, created,
                             [created] { created->sync(); });
        }
        return created;
    }();
    return *defaults;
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
    return m_settings ? m_settings->allKeys() : m_memory.keys();
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const QVariant stored = listOrRecordOf(value).value_or(value);
    if (m_settings)
        m_settings->setValue(key, stored);
    else
        m_memory.insert(key, stored);
    Q_EMIT changed(key);
}

void UserDefaults::remove(const QString& key)
{
    if (m_settings)
        m_settings->remove(key);
    else
        m_memory.remove(key);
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
