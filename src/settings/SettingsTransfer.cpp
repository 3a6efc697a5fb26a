/*
 * Turns the app's settings into a JSON document and back. Everything runs over one table of rows,
 * each with a key, a read from the targets, a normalise step for a document's value and a write to
 * the targets. Export reads every row; import goes through readDocumentFile(), read() and then
 * apply(). read() has no access to the targets, so a document it refuses changes no setting, and
 * apply() expects the normalised settings that read() returns. The table is built once, on first
 * use, so the feature hooks must be registered before that.
 */
#include "settings/SettingsTransfer.h"

#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace lumrik {

// Each text is looked up when it is asked for, so it follows the translation installed at that
// moment. InvalidValue is the one kind whose text carries the setting's key.
QString SettingsTransferError::message() const
{
    switch (kind) {
    case Kind::InvalidValue:
        return QCoreApplication::translate(
                   "SettingsTransfer", "The setting “%1” has a value Lumrik can’t use. Nothing was changed.")
            .arg(key);
    case Kind::TooNew:
        return QCoreApplication::translate(
            "SettingsTransfer",
            "These settings come from a newer version of Lumrik. Update Lumrik, then import them again.");
    case Kind::Empty:
        return QCoreApplication::translate(
            "SettingsTransfer",
            "This file has no settings this version of Lumrik can use. Nothing was changed.");
    case Kind::NotSettingsFile:
        // Leaves the switch for the return below it, so the function also returns a text for a
        // kind without a case.
        break;
    }
    return QCoreApplication::translate(
        "SettingsTransfer", "This file isn’t a Lumrik settings file, or it is damaged. Nothing was changed.");
}

SettingsTransferTargets SettingsTransferTargets::shared()
{
    const auto& sharedTargets = SettingsTransfer::featureHooks().sharedTargets;
    // qFatal ends the program, so registration has to come before the first call.
    if (!sharedTargets)
        qFatal("The settings document's feature hooks were not registered (registerFeatureHooks)");
    return sharedTargets();
}

namespace SettingsTransfer {

namespace {

using Entry = SettingsTransferEntry;
using Targets = SettingsTransferTargets;
using Error = SettingsTransferError;

// Bounds the work a very long list in a document can cause. Elements after the first 1000 are
// ignored without an error, even if earlier ones turn out to be unusable.
constexpr qsizetype kMaxScannedElements = 1000;

} // namespace

// Hands out a mutable reference to one object for the whole process; whoever registers hooks
// assigns its members. The row hook is read once, while the other hooks used in this namespace are
// looked up at each use.
FeatureHooks& featureHooks()
{
    static FeatureHooks hooks;
    return hooks;
}

// A normalise step has three outcomes, built by this function and the next two. Here it succeeds
// with a value, which read() puts into its result.
Entry::Normalized keptValue(const QJsonValue& json)
{
    return std::optional<QJsonValue>(json);
}

// Success without a value: read() goes on and leaves the key out, so the target keeps its current
// setting.
Entry::Normalized leftOut()
{
    return std::optional<QJsonValue>();
}

// Failure: read() stops at this row and rejects the whole document, naming the key in the error.
Entry::Normalized refused(const QString& key)
{
    return unexpected(Error::invalidValue(key));
}

QJsonArray firstElements(const QJsonArray& array)
{
    QJsonArray result;
    for (qsizetype i = 0; i < std::min(array.size(), kMaxScannedElements); ++i)
        result.append(array.at(i));
    return result;
}

// Fractions are rounded, with halves going away from zero: 2.5 gives 3 and -2.5 gives -3. A number
// written as text, such as "5", gives nothing.
std::optional<int> intValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The test must come before the cast, because converting a double outside the range of int is
    // undefined. The largest magnitudes that pass still fit after rounding: 2147483646.5 becomes
    // 2147483647.
    if (!std::isfinite(number) || std::abs(number) >= 2147483647.0)
        return std::nullopt;
    return static_cast<int>(std::round(number));
}

// Counts what a reader sees as characters, not UTF-16 units: an "e" followed by a combining accent
// is one character but has a size() of 2. The length limits in the rows use this count.
int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at position 0 and returns -1 past the end, so "ab" yields 1, 2, -1 and a
    // count of 2, and the empty text yields 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

namespace {

using Normalized = Entry::Normalized;

// Short form for the rows; numbers, arrays and objects convert to QJsonValue at the call.
Normalized value(const QJsonValue& json)
{
    return keptValue(json);
}

// The row a feature area registered under the key (SettingsTransfer::FeatureHooks); none: a row without a
// key, which the table drops.
Entry featureEntry(const char* name)
{
    const QString key = QString::fromLatin1(name);
    // The hook is asked once, at the first call, and its rows are kept for the rest of the run. A
    // hook set later has no effect on the table.
    static const std::vector<Entry> registered =
        featureHooks().entries ? featureHooks().entries() : std::vector<Entry>{};
    const auto found = std::find_if(registered.begin(), registered.end(),
                                    [&](const Entry& entry) { return entry.key == key; });
    return found != registered.end() ? *found : Entry{};
}

// The stock symbol a text stands for (the hook the settings store uses); nothing drops it.
std::optional<QString> normalizedStockSymbol(const QString& text)
{
    const auto& hook = SettingsManager::featureHooks().normalizedStockSymbol;
    // Without a hook the text is accepted unchanged, while an empty result from the hook makes the
    // caller skip that symbol.
    return hook ? hook(text) : std::optional<QString>(text);
}

// Without a hook no text counts as an asset id, so a watchlist in a document then normalises to an
// empty list.
bool isAssetID(const QString& text)
{
    const auto& hook = featureHooks().isAssetID;
    return hook && hook(text);
}

// Elements of another type are skipped and do not spoil the list: ["a", 5, "b"] gives a, b.
QStringList stringsOf(const QJsonArray& array)
{
    QStringList strings;
    for (const QJsonValue& item : array) {
        if (item.isString())
            strings.append(item.toString());
    }
    return strings;
}

// The first occurrence keeps its place, so A, B, A becomes A, B. Each item is compared with all
// kept ones, which stays affordable because the callers pass lists cut by firstElements().
QStringList uniqued(const QStringList& list)
{
    QStringList result;
    for (const QString& item : list) {
        if (!result.contains(item))
            result.append(item);
    }
    return result;
}

// Rows hold a pointer to a member of SettingsManager, not to a settings object. The object comes
// from the targets at each call, so one table serves any targets.
template <class S> using Member = S SettingsManager::*;

// Adapts a Boolean setting to flagEntry(), which does the type check and skips writes that change
// nothing.
Entry flag(const char* name, Member<Setting<bool>> member)
{
    return flagEntry(
        QString::fromLatin1(name), [member](const Targets& t) { return (t.settings.*member)(); },
        [member](const Targets& t, bool on) { (t.settings.*member).set(on); });
}

// Range: a finite number limited to low…high.
Entry range(const char* name, Member<Setting<double>> member, double low, double high)
{
    const QString key = QString::fromLatin1(name);
    return {key, [member](const Targets& t) { return QJsonValue((t.settings.*member)()); },
            [key, low, high](const QJsonValue& v) {
                // A value of the wrong type rejects the document, but a number outside the range
                // is only moved to its edge: with limits 2 and 10, a value of 15 becomes 10.
                if (!v.isDouble() || !std::isfinite(v.toDouble()))
                    return refused(key);
                return value(std::clamp(v.toDouble(), low, high));
            },
            [member](const Targets& t, const QJsonValue& v) {
                // The type is tested again because a write has no way to report an error; an
                // unusable value is ignored. The limits are not applied here, so the value must
                // have been through the normalise step. An unchanged value is not set again.
                if (v.isDouble() && std::isfinite(v.toDouble()) && v.toDouble() != (t.settings.*member)())
                    (t.settings.*member).set(v.toDouble());
            }};
}

// The enum type is deduced from the member, so a row names only its key and its setting.
template <class E, class C> Entry choice(const char* name, Member<Setting<E, C>> member)
{
    return choiceEntry<E>(
        QString::fromLatin1(name), [member](const Targets& t) { return (t.settings.*member)(); },
        [member](const Targets& t, E item) { (t.settings.*member).set(item); }, rawValue<E>, enumFromRaw<E>);
}

// Writes the same three members that shortcutFrom() reads, for the export as well as for the
// normalised value.
QJsonValue shortcutJSON(const ShortcutSpec& shortcut)
{
    return QJsonObject{{QStringLiteral("keyCode"), double(shortcut.keyCode)},
                       {QStringLiteral("modifiers"), double(shortcut.modifiers)},
                       {QStringLiteral("label"), shortcut.label}};
}

// The content tests of a shortcut; nothing when one fails.
std::optional<ShortcutSpec> shortcutFrom(const QJsonValue& v)
{
    // A value that is not an object becomes an empty one here, so its key code is missing and the
    // test below fails.
    const QJsonObject object = v.toObject();
    auto keyCode = intValue(object.value(QStringLiteral("keyCode")));
    auto modifiers = intValue(object.value(QStringLiteral("modifiers")));
    const QString label = object.value(QStringLiteral("label")).toString();
    // At least one of these three modifiers has to be part of the shortcut; other modifier bits
    // alone do not pass the test.
    constexpr int kPrimary = ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;
    // Accepts key codes from 0 to 65535 and labels of 1 to 16 characters. The optionals are tested
    // before they are read, so the order inside the condition matters.
    if (!keyCode || *keyCode < 0 || *keyCode > 65535 || !modifiers || *modifiers < 0 ||
        !(*modifiers & kPrimary) || label.isEmpty() || characterCount(label) > 16)
        return std::nullopt;
    // Bits outside the known modifiers are removed and do not cause a rejection. The casts to
    // unsigned are sound because negative numbers were turned away above.
    return ShortcutSpec{static_cast<quint32>(*keyCode),
                        static_cast<quint32>(*modifiers) & ShortcutSpec::kModifierMask, label};
}

Entry shortcut(const char* name, Member<Setting<ShortcutSpec, ShortcutCodec>> member)
{
    return shortcutEntry(
        QString::fromLatin1(name), [member](const Targets& t) { return (t.settings.*member)(); },
        [member](const Targets& t, const ShortcutSpec& s) { (t.settings.*member).set(s); });
}

// Stored flag: a Boolean kept directly in the user defaults.
Entry storedFlag(const char* name, bool fallback)
{
    const QString key = QString::fromLatin1(name);
    return {key,
            [key, fallback](const Targets& t) {
                // The fallback stands in for a value that was never stored, so an export holds a
                // definite Boolean for the key.
                return QJsonValue(t.defaults.boolValue(key).value_or(fallback));
            },
            [key](const QJsonValue& v) { return v.isBool() ? value(v) : refused(key); },
            [key](const Targets& t, const QJsonValue& v) {
                // An unset default differs from both true and false, so the first import stores
                // the value even if it equals the fallback.
                if (v.isBool() && t.defaults.boolValue(key) != v.toBool())
                    t.defaults.set(key, v.toBool());
            }};
}

// Optional identifier: 1 to 200 characters, else none.
Entry optionalIdentifier(const char* name, Member<Setting<std::optional<QString>>> member)
{
    const QString key = QString::fromLatin1(name);
    return {key,
            [member](const Targets& t) {
                // No identifier is exported as null instead of a missing key. That lets an import
                // clear the setting, because apply() skips keys the document lacks.
                auto text = (t.settings.*member)();
                return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
            },
            [key](const QJsonValue& v) {
                if (v.isNull())
                    return value(v);
                if (!v.isString())
                    return refused(key);
                const int count = characterCount(v.toString());
                // A text of unusable length turns into null and is not left out, so importing an
                // empty text clears the stored identifier. Only a value that is neither text nor
                // null rejects the document.
                return count >= 1 && count <= 200 ? value(v) : value(QJsonValue(QJsonValue::Null));
            },
            [member](const Targets& t, const QJsonValue& v) {
                // Anything but a string means none here, so a null from the normalise step removes
                // the stored identifier.
                const std::optional<QString> text =
                    v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
                if (text != (t.settings.*member)())
                    (t.settings.*member).set(text);
            }};
}

// An own row over a whole number, with its rule for the normalised number.
Entry wholeNumber(const char* name, Member<Setting<int>> member, std::function<int(int)> rule)
{
    // The rule runs on the rounded number: with a clamp to 10 and 30, the value 29.6 becomes 30
    // and 500 becomes 30 as well. The write repeats the conversion to int but not the rule.
    const QString key = QString::fromLatin1(name);
    return {key, [member](const Targets& t) { return QJsonValue((t.settings.*member)()); },
            [key, rule](const QJsonValue& v) {
                auto n = intValue(v);
                return n ? value(rule(*n)) : refused(key);
            },
            [member](const Targets& t, const QJsonValue& v) {
                auto n = intValue(v);
                if (n && *n != (t.settings.*member)())
                    (t.settings.*member).set(*n);
            }};
}

// An own row over a list of strings: normalise maps the first elements' strings to the canonical list.
Entry stringList(const char* name, Member<Setting<QStringList>> member,
                 std::function<QStringList(const QStringList&)> clean)
{
    const QString key = QString::fromLatin1(name);
    return {
        key,
        [member](const Targets& t) { return QJsonValue(QJsonArray::fromStringList((t.settings.*member)())); },
        [key, clean](const QJsonValue& v) {
            if (!v.isArray())
                return refused(key);
            // The list is cut to its first elements, then stripped of non-strings, then cleaned. A
            // list that ends up empty is still kept, so importing it empties the setting.
            return value(QJsonArray::fromStringList(clean(stringsOf(firstElements(v.toArray())))));
        },
        [member](const Targets& t, const QJsonValue& v) {
            if (!v.isArray())
                return;
            const QStringList list = stringsOf(v.toArray());
            // Lists are compared with their order, so a mere rearrangement is written too.
            if (list != (t.settings.*member)())
                (t.settings.*member).set(list);
        }};
}

// A string row whose accepted strings a predicate decides; others are left out.
Entry acceptedString(const char* name, Member<Setting<QString>> member,
                     std::function<bool(const QString&)> accepts)
{
    const QString key = QString::fromLatin1(name);
    return {key, [member](const Targets& t) { return QJsonValue((t.settings.*member)()); },
            [key, accepts](const QJsonValue& v) {
                if (!v.isString())
                    return refused(key);
                // A string the predicate turns down leaves the current setting alone. With the
                // currency row, "CHF" is dropped and the import goes on, while the number 5
                // rejects the document.
                return accepts(v.toString()) ? value(v) : leftOut();
            },
            [member](const Targets& t, const QJsonValue& v) {
                if (v.isString() && v.toString() != (t.settings.*member)())
                    (t.settings.*member).set(v.toString());
            }};
}

QJsonObject toJsonObject(const QVariantMap& map)
{
    return QJsonObject::fromVariantMap(map);
}

// The value passes through ClosedNotchSize and back, so the normalised object has the same form as
// an exported one. Values that fromStored() cannot read reject the document.
Entry closedNotchSizeEntry()
{
    const QString key = QStringLiteral("closedNotchSize");
    return {key,
            [](const Targets& t) {
                return QJsonValue(toJsonObject(t.settings.closedNotchSize().storedDictionary()));
            },
            [key](const QJsonValue& v) {
                auto size =
                    v.isObject() ? ClosedNotchSize::fromStored(v.toObject().toVariantMap()) : std::nullopt;
                return size ? value(toJsonObject(size->storedDictionary())) : refused(key);
            },
            [](const Targets& t, const QJsonValue& v) {
                auto size =
                    v.isObject() ? ClosedNotchSize::fromStored(v.toObject().toVariantMap()) : std::nullopt;
                // Dereferencing is tied to the test before it: without a readable size nothing is
                // compared or set.
                if (size && *size != t.settings.closedNotchSize())
                    t.settings.closedNotchSize.set(*size);
            }};
}

// The arrangement of a document's object of name lists; nothing when a member is no list of strings.
std::optional<NotchIconArrangement> arrangementFrom(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject object = v.toObject();
    // Every member is checked, including those with other names than the two used below. A
    // document with "leading" in order and "other": 5 is therefore turned down.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isArray())
            return std::nullopt;
        for (const QJsonValue& name : it.value().toArray()) {
            if (!name.isString())
                return std::nullopt;
        }
    }
    // A missing side counts as an empty list, since the absent value converts to an empty array.
    return NotchIconArrangement::fromNames(stringsOf(object.value(QStringLiteral("leading")).toArray()),
                                           stringsOf(object.value(QStringLiteral("trailing")).toArray()));
}

Entry iconArrangementEntry()
{
    const QString key = QStringLiteral("notchIconArrangement");
    return {key,
            [](const Targets& t) {
                return QJsonValue(toJsonObject(t.settings.notchIconArrangement().storedDictionary()));
            },
            [key](const QJsonValue& v) {
                auto arrangement = arrangementFrom(v);
                return arrangement ? value(toJsonObject(arrangement->storedDictionary())) : refused(key);
            },
            [](const Targets& t, const QJsonValue& v) {
                // Parses the value a second time, because a row passes plain JSON and not the
                // parsed arrangement between normalise and write.
                auto arrangement = arrangementFrom(v);
                if (arrangement && *arrangement != t.settings.notchIconArrangement())
                    t.settings.notchIconArrangement.set(*arrangement);
            }};
}

// Assigns the display preferences when any field differs from the stored ones.
void updateDisplayPreferences(const Targets& t, const std::function<void(NotchDisplayPreferences&)>& change)
{
    NotchDisplayPreferences preferences = t.settings.notchDisplayPreferences();
    change(preferences);
    // Compared after the change, so an import with equal values does not call set().
    if (preferences != t.settings.notchDisplayPreferences())
        t.settings.notchDisplayPreferences.set(preferences);
}

Entry builtInOnlyEntry()
{
    return flagEntry(
        QStringLiteral("notchDisplayBuiltInOnly"),
        [](const Targets& t) { return t.settings.notchDisplayPreferences().builtInOnly; },
        [](const Targets& t, bool on) {
            updateDisplayPreferences(t, [on](auto& p) { p.builtInOnly = on; });
        });
}

// One island map: whole numbers limited to low…high; zero and the empty key are dropped.
QMap<QString, double> islandMap(const QJsonObject& object, double low, double high)
{
    QMap<QString, double> map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().isEmpty() || !it.value().isDouble() || !std::isfinite(it.value().toDouble()))
            continue;
        // Rounding comes before the limits and the test for zero. With limits of -12 and 12, a
        // value of 12.4 gives 12, -30 gives -12, and 0.4 rounds to 0 and is dropped.
        const double limited = std::clamp(std::round(it.value().toDouble()), low, high);
        if (limited != 0)
            map.insert(it.key(), limited);
    }
    return map;
}

// The field pointer picks which map of the display preferences the row owns, so offsets and
// heights share this code and differ only in key, field and limits.
Entry islandEntry(const char* name, QMap<QString, double> NotchDisplayPreferences::*field, double low,
                  double high)
{
    const QString key = QString::fromLatin1(name);
    return {key,
            [field](const Targets& t) {
                QJsonObject object;
                const auto& map = t.settings.notchDisplayPreferences().*field;
                for (auto it = map.begin(); it != map.end(); ++it)
                    object.insert(it.key(), it.value());
                return QJsonValue(object);
            },
            [key, low, high](const QJsonValue& v) {
                if (!v.isObject())
                    return refused(key);
                const QJsonObject object = v.toObject();
                // islandMap() would silently skip a member that is no finite number. This loop
                // runs first so that such a member rejects the document.
                for (const QJsonValue& member : object) {
                    if (!member.isDouble() || !std::isfinite(member.toDouble()))
                        return refused(key);
                }
                QJsonObject result;
                const auto map = islandMap(object, low, high);
                for (auto it = map.begin(); it != map.end(); ++it)
                    result.insert(it.key(), it.value());
                return value(result);
            },
            [field, low, high](const Targets& t, const QJsonValue& v) {
                if (!v.isObject())
                    return;
                const auto map = islandMap(v.toObject(), low, high);
                // Replaces the whole map: an island that is stored but not in the document loses
                // its value. The other display preferences stay.
                updateDisplayPreferences(t, [&](NotchDisplayPreferences& p) { p.*field = map; });
            }};
}

// A recent conversion pair of the converter: four strings.
std::optional<QJsonObject> conversionPair(const QJsonValue& v)
{
    // For a value that is no object this is empty, so the first member looked up is missing and
    // the result is nothing.
    const QJsonObject object = v.toObject();
    QJsonObject pair;
    for (const char* member : {"fromId", "toId", "fromSymbol", "toSymbol"}) {
        const QJsonValue text = object.value(QLatin1String(member));
        if (!text.isString())
            return std::nullopt;
        // Copies just the four named members, so additional ones in a document never reach the
        // user defaults.
        pair.insert(QLatin1String(member), text);
    }
    return pair;
}

// Malformed pairs are skipped and the rest keep their order.
QJsonArray conversionPairs(const QJsonArray& array)
{
    QJsonArray pairs;
    for (const QJsonValue& item : array) {
        if (auto pair = conversionPair(item))
            pairs.append(*pair);
    }
    return pairs;
}

Entry recentPairsEntry()
{
    const QString key = QStringLiteral("converterRecentPairs");
    return {key,
            [key](const Targets& t) {
                // The pairs are stored as JSON bytes in the user defaults. Missing or unreadable
                // bytes give a document without an array, which exports as an empty list.
                const QJsonDocument stored =
                    QJsonDocument::fromJson(t.defaults.data(key).value_or(QByteArray()));
                return QJsonValue(conversionPairs(stored.array()));
            },
            [key](const QJsonValue& v) {
                if (!v.isArray())
                    return refused(key);
                QJsonArray kept;
                for (const QJsonValue& pair : conversionPairs(firstElements(v.toArray()))) {
                    const QJsonObject object = pair.toObject();
                    // Keeps the first three pairs that convert between two different ids. Pairs
                    // with equal ids do not use up a place: with A to A, A to B, B to C and C to
                    // A, the last three are kept.
                    if (object.value(QStringLiteral("fromId")) != object.value(QStringLiteral("toId")) &&
                        kept.size() < 3)
                        kept.append(pair);
                }
                return value(kept);
            },
            [key](const Targets& t, const QJsonValue& v) {
                // Checks the form of the pairs again, but the limit of three is applied in the
                // normalise step alone. The bytes are set without a comparison with the stored
                // ones.
                if (v.isArray())
                    t.defaults.set(
                        key, QJsonDocument(conversionPairs(v.toArray())).toJson(QJsonDocument::Compact));
            }};
}

Entry calendarRangeEntry()
{
    const QString key = QStringLiteral("calendar.range");
    const QString today = QStringLiteral("today");
    const QString twoDays = QStringLiteral("todayAndTomorrow");
    return {key,
            [key, today, twoDays](const Targets& t) {
                // An unset or unknown stored text is exported as "today", so the document holds
                // one of the two known values.
                return QJsonValue(t.defaults.string(key) == twoDays ? twoDays : today);
            },
            [key, today, twoDays](const QJsonValue& v) {
                if (!v.isString())
                    return refused(key);
                // An unknown text is left out and the stored range stays; a value that is not text
                // rejects the document.
                return v.toString() == today || v.toString() == twoDays ? value(v) : leftOut();
            },
            [key](const Targets& t, const QJsonValue& v) {
                if (v.isString())
                    t.defaults.set(key, v.toString());
            }};
}

// A language identifier: at most 35 characters, each a letter, "-" or "_".
bool isLanguageTarget(const QString& text)
{
    if (characterCount(text) > 35)
        return false;
    // Code points are tested instead of UTF-16 units, so a letter stored as a surrogate pair is
    // seen as one letter. "pt-BR" passes and "en.US" does not; the empty text passes, because
    // all_of holds for an empty list.
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(),
                       [](uint code) { return QChar::isLetter(code) || code == '-' || code == '_'; });
}

int nearestLowBatteryPercent(int n)
{
    int best = 10;
    for (int percent : {10, 20, 30, 50}) {
        // The strict comparison leaves a tie with the lower step: 15 gives 10, 25 gives 20 and 40
        // gives 30. Without a tie the nearer step wins, so 45 gives 50, and 100 gives 50 too.
        if (std::abs(n - percent) < std::abs(n - best))
            best = percent;
    }
    return best;
}

// The watchlist: asset-id texts, each once, at most 30.
Entry trackedCryptoIdsEntry()
{
    const QString key = QStringLiteral("trackedCryptoIds");
    return {key,
            [](const Targets& t) {
                return QJsonValue(QJsonArray::fromStringList(t.settings.trackedCryptoIds()));
            },
            [key](const QJsonValue& v) {
                if (!v.isArray())
                    return refused(key);
                QStringList ids;
                for (const QString& text : stringsOf(firstElements(v.toArray()))) {
                    if (isAssetID(text))
                        ids.append(text);
                }
                // Duplicates go before the cut, so they take none of the 30 places. 35 ids of
                // which 10 are repeats leave 25, and none is lost to the limit.
                return value(QJsonArray::fromStringList(uniqued(ids).mid(0, 30)));
            },
            [](const Targets& t, const QJsonValue& v) {
                if (!v.isArray())
                    return;
                const QStringList ids = stringsOf(v.toArray());
                // Writes the list as it comes; the id test and the limit belong to the normalise
                // step.
                if (ids != t.settings.trackedCryptoIds())
                    t.settings.trackedCryptoIds.set(ids);
            }};
}

std::vector<Entry> buildEntries();

std::vector<Entry> table()
{
    std::vector<Entry> rows = buildEntries();
    // featureEntry() returns an empty row when no feature registered the key. Such a row has no
    // functions to call, so it must be gone before anything walks the table.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const Entry& entry) { return entry.key.isEmpty(); }),
        rows.end());
    return rows;
}

// Lists the rows in the order in which read() checks them and apply() writes them. When several
// values of a document are invalid, the error names the one whose row comes first. A setting
// without a row here is neither exported nor imported.
std::vector<Entry> buildEntries()
{
    using S = SettingsManager;
    // Captured by value in the row's predicate, because the table outlives this call.
    const QStringList currencies{QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("TRY"),
                                 QStringLiteral("GBP"), QStringLiteral("JPY"), QStringLiteral("BTC")};
    return {
        flag("cryptoEnabled", &S::cryptoEnabled),
        trackedCryptoIdsEntry(),
        featureEntry("customCoins"),
        acceptedString("cryptoCurrency", &S::cryptoCurrency,
                       [currencies](const QString& code) { return currencies.contains(code); }),
        flag("cryptoShowChange", &S::cryptoShowChange),
        flag("cryptoShowInClosedNotch", &S::cryptoShowInClosedNotch),
        flag("cryptoAutoCycle", &S::cryptoAutoCycle),
        range("cryptoCycleInterval", &S::cryptoCycleInterval, 2, 10),
        {QStringLiteral("cryptoRefreshInterval"),
         [](const Targets& t) { return QJsonValue(t.settings.cryptoRefreshInterval()); },
         [](const QJsonValue& v) {
             // Written out instead of using range(), because the settings manager has its own rule
             // for this interval and the row applies that rule after the type check.
             if (!v.isDouble() || !std::isfinite(v.toDouble()))
                 return refused(QStringLiteral("cryptoRefreshInterval"));
             return value(SettingsManager::normalizedRefreshInterval(v.toDouble()));
         },
         [](const Targets& t, const QJsonValue& v) {
             if (v.isDouble() && std::isfinite(v.toDouble()) &&
                 v.toDouble() != t.settings.cryptoRefreshInterval())
                 t.settings.cryptoRefreshInterval.set(v.toDouble());
         }},
        flag("priceAlertsEnabled", &S::priceAlertsEnabled),
        featureEntry("priceAlerts"),
        flag("musicEnabled", &S::musicEnabled),
        flag("musicAutoDetect", &S::musicAutoDetect),
        flag("musicSitesOnly", &S::musicSitesOnly),
        flag("musicShowLyricsButton", &S::musicShowLyricsButton),
        flag("musicShowOutputButton", &S::musicShowOutputButton),
        flag("musicShowVolumeButton", &S::musicShowVolumeButton),
        choice("notchDisplayMode", &S::notchDisplayMode),
        flag("hapticsEnabled", &S::hapticsEnabled),
        range("animationSpeed", &S::animationSpeed, 0.5, 2),
        range("hoverOpenDelay", &S::hoverOpenDelay, 0, 1),
        flag("hideInFullScreen", &S::hideInFullScreen),
        choice("closedNotchWidth", &S::closedNotchWidth),
        closedNotchSizeEntry(),
        choice("notchBackground", &S::notchBackground),
        iconArrangementEntry(),
        builtInOnlyEntry(),
        islandEntry("notchIslandOffsets", &NotchDisplayPreferences::islandOffsets, -64, 4000),
        islandEntry("notchIslandHeights", &NotchDisplayPreferences::islandHeightOffsets, -12, 12),
        flag("menuBarIconEnabled", &S::menuBarIconEnabled),
        flag("globalShortcutEnabled", &S::globalShortcutEnabled),
        shortcut("globalShortcut", &S::globalShortcut),
        choiceEntry<NotchNotificationSoundChoice>(
            QStringLiteral("notificationSound"),
            [](const Targets& t) { return t.settings.notificationSound(); },
            [](const Targets& t, NotchNotificationSoundChoice c) { t.settings.notificationSound.set(c); },
            NotchNotificationSoundChoices::rawValue, NotchNotificationSoundChoices::fromRawValue),
        flag("clockTimerHUDEnabled", &S::clockTimerHUDEnabled),
        flag("mediaKeyHUDEnabled", &S::mediaKeyHUDEnabled),
        flag("chargingHUDEnabled", &S::chargingHUDEnabled),
        flag("batteryAlertUnpluggedEnabled", &S::batteryAlertUnpluggedEnabled),
        flag("batteryAlertLowEnabled", &S::batteryAlertLowEnabled),
        flag("batteryAlertFullEnabled", &S::batteryAlertFullEnabled),
        storedFlag("bluetooth.connectBanners", true),
        storedFlag("bluetooth.disconnectBanners", false),
        storedFlag("bluetooth.caseOpenBattery", true),
        featureEntry("downloadNotificationsEnabled"),
        flag("lockScreenNotchEnabled", &S::lockScreenNotchEnabled),
        flag("lockScreenMusicEnabled", &S::lockScreenMusicEnabled),
        flag("converterEnabled", &S::converterEnabled),
        flag("converterCryptoEnabled", &S::converterCryptoEnabled),
        flag("converterFiatEnabled", &S::converterFiatEnabled),
        optionalIdentifier("converterDefaultFromId", &S::converterDefaultFromId),
        optionalIdentifier("converterDefaultToId", &S::converterDefaultToId),
        recentPairsEntry(),
        flag("separateCryptoAndStocks", &S::separateCryptoAndStocks),
        flag("stocksEnabled", &S::stocksEnabled),
        flag("stocksShowInClosedNotch", &S::stocksShowInClosedNotch),
        stringList("trackedStockSymbols", &S::trackedStockSymbols,
                   [](const QStringList& texts) {
                       // Symbols are normalised before duplicates are removed, so two spellings
                       // that normalise to the same symbol count once. The limit of 30 comes last.
                       QStringList symbols;
                       for (const QString& text : texts) {
                           if (auto symbol = normalizedStockSymbol(text))
                               symbols.append(*symbol);
                       }
                       return uniqued(symbols).mid(0, 30);
                   }),
        flag("clipboardEnabled", &S::clipboardEnabled),
        wholeNumber("clipboardHistorySize", &S::clipboardHistorySize,
                    [](int n) { return std::clamp(n, 10, 30); }),
        flag("clipboardHideWhileSharing", &S::clipboardHideWhileSharing),
        flag("colorPickerShowInNotch", &S::colorPickerShowInNotch),
        choice("colorPickerFormat", &S::colorPickerFormat),
        flag("colorPickerShortcutEnabled", &S::colorPickerShortcutEnabled),
        shortcut("colorPickerShortcut", &S::colorPickerShortcut),
        flag("calendarEnabled", &S::calendarEnabled),
        calendarRangeEntry(),
        storedFlag("calendar.meetingReminders", true),
        storedFlag("calendar.openMeetingsInApps", true),
        flag("intelligenceEnabled", &S::intelligenceEnabled),
        flag("intelligenceClipboardSuggestions", &S::intelligenceClipboardSuggestions),
        flag("intelligenceTranslate", &S::intelligenceTranslate),
        acceptedString("intelligenceTranslateTarget", &S::intelligenceTranslateTarget, isLanguageTarget),
        flag("intelligenceSummaries", &S::intelligenceSummaries),
        flag("intelligenceTextFromImages", &S::intelligenceTextFromImages),
        choice("intelligenceRunPolicy", &S::intelligenceRunPolicy),
        flag("intelligenceSuggestInNotch", &S::intelligenceSuggestInNotch),
        choice("keepAwakeDuration", &S::keepAwakeDuration),
        wholeNumber("keepAwakeUntilMinute", &S::keepAwakeUntilMinute,
                    [](int n) { return std::clamp(n, 0, 1439); }),
        flag("keepAwakeDisplayOn", &S::keepAwakeDisplayOn),
        flag("keepAwakeStopOnLowBattery", &S::keepAwakeStopOnLowBattery),
        wholeNumber("keepAwakeLowBatteryPercent", &S::keepAwakeLowBatteryPercent, nearestLowBatteryPercent),
        flag("keepAwakeStopWhenUnplugged", &S::keepAwakeStopWhenUnplugged),
        flag("keepAwakeShowInNotch", &S::keepAwakeShowInNotch),
        flag("keepAwakeShortcutEnabled", &S::keepAwakeShortcutEnabled),
        shortcut("keepAwakeShortcut", &S::keepAwakeShortcut),
        flag("quitAllEnabled", &S::quitAllEnabled),
        shortcut("quitAllShortcut", &S::quitAllShortcut),
        choice("quitAllAfterAction", &S::quitAllAfterAction),
        stringList("quitAllKeepOpen", &S::quitAllKeepOpen,
                   [](const QStringList& texts) {
                       QStringList kept;
                       for (const QString& text : texts) {
                           // Keeps texts of 1 to 255 characters and skips others without rejecting
                           // the list. After duplicates are removed, at most 200 remain.
                           if (!text.isEmpty() && characterCount(text) < 256)
                               kept.append(text);
                       }
                       return uniqued(kept).mid(0, 200);
                   }),
        featureEntry("altTabEnabled"),
        featureEntry("altTabCustomShortcut"),
        featureEntry("altTabTrigger"),
    };
}

} // namespace

// Builds the row for a Boolean behind any pair of functions, so it also fits a value that is just
// one field of a larger setting.
Entry flagEntry(const QString& key, std::function<bool(const Targets&)> get,
                std::function<void(const Targets&, bool)> set)
{
    return {key, [get](const Targets& t) { return QJsonValue(get(t)); },
            [key](const QJsonValue& v) { return v.isBool() ? value(v) : refused(key); },
            [get, set](const Targets& t, const QJsonValue& v) {
                // Reads the current value first and calls the setter only on a difference, which
                // spares whatever work the setter does.
                if (v.isBool() && v.toBool() != get(t))
                    set(t, v.toBool());
            }};
}

// Separates a wrong form from an unusable content. A key code given as text rejects the document,
// while a key code of 70000 in an otherwise correct shortcut only drops this shortcut and the rest
// is still imported.
Entry shortcutEntry(const QString& key, std::function<ShortcutSpec(const Targets&)> get,
                    std::function<void(const Targets&, const ShortcutSpec&)> set)
{
    return {key, [get](const Targets& t) { return shortcutJSON(get(t)); },
            [key](const QJsonValue& v) {
                const QJsonObject object = v.toObject();
                const auto finite = [&](const char* member) {
                    const QJsonValue n = object.value(QLatin1String(member));
                    return n.isDouble() && std::isfinite(n.toDouble());
                };
                // Has to run before shortcutFrom(), whose empty result does not tell a wrong type
                // from a value out of range.
                if (!v.isObject() || !finite("keyCode") || !finite("modifiers") ||
                    !object.value(QStringLiteral("label")).isString())
                    return refused(key);
                auto shortcut = shortcutFrom(v);
                // Rebuilt from the parsed shortcut, so the kept value has whole numbers, known
                // modifier bits and no additional members.
                return shortcut ? value(shortcutJSON(*shortcut)) : leftOut();
            },
            [get, set](const Targets& t, const QJsonValue& v) {
                auto shortcut = shortcutFrom(v);
                if (shortcut && *shortcut != get(t))
                    set(t, *shortcut);
            }};
}

const std::vector<SettingsTransferEntry>& entries()
{
    // Built by the first caller and never changed again, so the reference stays valid and the
    // order stays the same for the rest of the run.
    static const std::vector<Entry> rows = table();
    return rows;
}

// Reads each row from the targets without changing them. The rows' order does not show in the
// document, because QJsonObject sorts its keys.
QJsonObject exportDocument(const SettingsTransferTargets& targets, const std::optional<QString>& appVersion,
                           const QDateTime& date)
{
    QJsonObject settings;
    for (const Entry& entry : entries())
        settings.insert(entry.key, entry.read(targets));
    return {
        {QStringLiteral("format"), QStringLiteral("app.lumrik.settings")},
        {QStringLiteral("schemaVersion"), kSchemaVersion},
        {QStringLiteral("appVersion"), appVersion ? QJsonValue(*appVersion) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("exportedAt"), date.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("settings"), settings}};
}

QByteArray exportData(const SettingsTransferTargets& targets, const std::optional<QString>& appVersion,
                      const QDateTime& date)
{
    return QJsonDocument(exportDocument(targets, appVersion, date)).toJson(QJsonDocument::Indented);
}

// The day is the one in UTC, like the time in the document. At 01:00 in a zone three hours ahead
// of UTC, the name carries the previous day.
QString suggestedFileName(const QDateTime& date)
{
    //: Export Settings: the file's suggested name; the date is 2026-10-18
    return QCoreApplication::translate("SettingsTransfer", "Lumrik Settings %1.json")
        .arg(date.toUTC().date().toString(Qt::ISODate));
}

Expected<QByteArray, SettingsTransferError> readDocumentFile(const QString& path)
{
    const QFileInfo info(path);
    // Turns away folders and files over the limit before anything is opened. All failures in this
    // function give the same error, so the caller cannot tell a missing file from one that is too
    // large.
    if (!info.exists() || !info.isFile() || info.size() < 0 || info.size() > kMaxDocumentBytes)
        return unexpected(Error::notSettingsFile());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unexpected(Error::notSettingsFile());
    // The file may have grown since its size was read: never read more than the limit and one byte.
    const QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    // A read of limit plus one byte tells a file of exactly the allowed size, which passes, from a
    // longer one. The error test catches a read that stopped part of the way.
    if (bytes.size() > kMaxDocumentBytes || file.error() != QFileDevice::NoError)
        return unexpected(Error::notSettingsFile());
    return bytes;
}

// Checks the document's frame first, then the reader version, then the single values, so a
// document of another kind is never reported as a bad setting. The result holds normalised values
// for known keys only.
Expected<ReadDocument, SettingsTransferError> read(const QByteArray& data)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return unexpected(Error::notSettingsFile());
    const QJsonObject top = document.object();
    // A missing member is undefined and therefore differs from the expected text as well.
    if (top.value(QStringLiteral("format")) != QJsonValue(QStringLiteral("app.lumrik.settings")))
        return unexpected(Error::notSettingsFile());
    auto schema = intValue(top.value(QStringLiteral("schemaVersion")));
    // There is no upper bound: a higher schema version alone does not stop the import. The minimum
    // reader version below decides that.
    if (!schema || *schema < 1)
        return unexpected(Error::notSettingsFile());
    if (!top.value(QStringLiteral("settings")).isObject())
        return unexpected(Error::notSettingsFile());
    // Optional: a document without it, or with something that is no number, is open to any reader.
    // It is tested before the settings, so a document for later readers is reported as too new and
    // not as having an invalid value.
    auto minimumReader = intValue(top.value(QStringLiteral("minimumReaderVersion")));
    if (minimumReader && *minimumReader > kReaderVersion)
        return unexpected(Error::tooNew());

    // Must come before the loop, which looks up the table's keys only and would pass over the old
    // key.
    const QJsonObject settings = upgradeLegacyKeys(top.value(QStringLiteral("settings")).toObject());
    QJsonObject normalized;
    // Walks the table and not the document, so unknown keys are ignored without an error.
    for (const Entry& entry : entries()) {
        if (!settings.contains(entry.key))
            continue;
        auto result = entry.normalize(settings.value(entry.key));
        // The first refusal ends the read and discards what was collected so far.
        if (!result)
            return unexpected(result.error());
        // The outer result is a success at this point; the inner optional is empty for a value
        // that was left out.
        if (*result)
            normalized.insert(entry.key, **result);
    }
    // Works on the normalised values, where both converter flags are known to be Booleans if
    // present. It adds nothing to an empty object, so the test that follows keeps its meaning.
    ensureConverterKind(normalized);
    // Reached when the document has no known key or when each known value was left out.
    if (normalized.isEmpty())
        return unexpected(Error::empty());
    const QJsonValue version = top.value(QStringLiteral("appVersion"));
    return ReadDocument{
        normalized, version.isString() ? std::optional<QString>(version.toString()) : std::nullopt, *schema};
}

// Takes a copy, so the caller's object stays as it was. A document with only the old flag set to
// false comes back with the sound "None"; with the flag set to true it comes back without either
// key, and the current sound is kept.
QJsonObject upgradeLegacyKeys(QJsonObject settings)
{
    const QString legacy = QStringLiteral("notificationSoundEnabled");
    // The new key wins whenever it is present, whatever its value, so the old flag cannot override
    // it.
    if (!settings.contains(QStringLiteral("notificationSound")) &&
        settings.value(legacy) == QJsonValue(false))
        settings.insert(QStringLiteral("notificationSound"), QStringLiteral("None"));
    settings.remove(legacy);
    return settings;
}

// Keeps an import from switching off both kinds of conversion: two false values turn into crypto
// off and fiat on. A missing key is undefined and not equal to false, so a document with just one
// of the two stays as it is.
void ensureConverterKind(QJsonObject& settings)
{
    const QString crypto = QStringLiteral("converterCryptoEnabled");
    const QString fiat = QStringLiteral("converterFiatEnabled");
    if (settings.value(crypto) == QJsonValue(false) && settings.value(fiat) == QJsonValue(false))
        settings.insert(fiat, true);
}

// Settings missing from the object keep their current value. Nothing is reported back, because a
// row ignores a value it cannot use; the checks that can fail belong to read().
void apply(const QJsonObject& settings, const SettingsTransferTargets& targets)
{
    for (const Entry& entry : entries()) {
        if (settings.contains(entry.key))
            entry.write(targets, settings.value(entry.key));
    }
    // Called once, after the last write, so the hook sees all imported values together. It also
    // runs when no row was written.
    if (const auto& imported = featureHooks().imported)
        imported();
}

// Leaves out the two lists that have counts of their own below. Five keys that include both lists
// give 3.
int settingsCount(const QJsonObject& settings)
{
    int count = 0;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it.key() != QLatin1String("trackedCryptoIds") && it.key() != QLatin1String("priceAlerts"))
            ++count;
    }
    return count;
}

namespace {

// Nothing means the document has no such list, while 0 means it has an empty one, which would
// clear the stored list.
std::optional<int> arrayCount(const QJsonObject& settings, const QString& key)
{
    const QJsonValue value = settings.value(key);
    if (!value.isArray())
        return std::nullopt;
    return static_cast<int>(value.toArray().size());
}

} // namespace

// For settings returned by read() this counts the cleaned list, without duplicates and with at
// most 30 ids, not the entries of the file.
std::optional<int> trackedCoinCount(const QJsonObject& settings)
{
    return arrayCount(settings, QStringLiteral("trackedCryptoIds"));
}

std::optional<int> priceAlertCount(const QJsonObject& settings)
{
    return arrayCount(settings, QStringLiteral("priceAlerts"));
}

} // namespace SettingsTransfer
} // namespace lumrik
