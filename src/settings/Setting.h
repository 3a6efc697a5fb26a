#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "platform/UserDefaults.h"
#include "settings/EnumStrings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

class SettingsManager;

// How a setting's value is stored under its key and read back: the default codec of each kind.
// A codec has read (nothing when the stored value is missing or of another kind), write and equal.
template <class T> struct SettingCodec;

template <> struct SettingCodec<bool> {
    static std::optional<bool> read(const UserDefaults& d, const QString& key) { return d.boolValue(key); }
    static void write(UserDefaults& d, const QString& key, bool value) { d.set(key, value); }
    static bool equal(bool a, bool b) { return a == b; }
};

template <> struct SettingCodec<double> {
    static std::optional<double> read(const UserDefaults& d, const QString& key) { return d.number(key); }
    static void write(UserDefaults& d, const QString& key, double value) { d.set(key, value); }
    static bool equal(double a, double b) { return a == b; } // NaN is never equal: assigning it is a change
};

template <> struct SettingCodec<int> {
    static std::optional<int> read(const UserDefaults& d, const QString& key)
    {
        auto value = d.integer(key);
        if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*value);
    }
    static void write(UserDefaults& d, const QString& key, int value) { d.set(key, value); }
    static bool equal(int a, int b) { return a == b; }
};

template <> struct SettingCodec<QString> {
    static std::optional<QString> read(const UserDefaults& d, const QString& key) { return d.string(key); }
    static void write(UserDefaults& d, const QString& key, const QString& value) { d.set(key, value); }
    static bool equal(const QString& a, const QString& b) { return a == b; }
};

// An optional string: the key is removed while the value is absent.
template <> struct SettingCodec<std::optional<QString>> {
    static std::optional<std::optional<QString>> read(const UserDefaults& d, const QString& key)
    {
        if (auto text = d.string(key))
            return std::optional<QString>(*text);
        return std::nullopt;
    }
    static void write(UserDefaults& d, const QString& key, const std::optional<QString>& value)
    {
        if (value)
            d.set(key, *value);
        else
            d.remove(key);
    }
    static bool equal(const std::optional<QString>& a, const std::optional<QString>& b) { return a == b; }
};

// A list of strings stored as an array of strings.
template <> struct SettingCodec<QStringList> {
    static std::optional<QStringList> read(const UserDefaults& d, const QString& key)
    {
        return d.stringArray(key);
    }
    static void write(UserDefaults& d, const QString& key, const QStringList& value) { d.set(key, value); }
    static bool equal(const QStringList& a, const QStringList& b) { return a == b; }
};

// A list of strings stored as JSON data (an array of strings).
struct JsonStringListCodec {
    static std::optional<QStringList> read(const UserDefaults& d, const QString& key)
    {
        auto bytes = d.data(key);
        if (!bytes)
            return std::nullopt;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            return std::nullopt;
        QStringList list;
        for (const auto& item : document.array()) {
            if (!item.isString())
                return std::nullopt;
            list.push_back(item.toString());
        }
        return list;
    }
    static void write(UserDefaults& d, const QString& key, const QStringList& value)
    {
        d.set(key, QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact));
    }
    static bool equal(const QStringList& a, const QStringList& b) { return a == b; }
};

// An enumeration stored as its raw string: raw gives the string of a case, fromRaw the case of a string
// (exact match) or nothing.
template <class E, QString (*Raw)(E), std::optional<E> (*FromRaw)(const QString&)> struct RawValueCodec {
    static std::optional<E> read(const UserDefaults& d, const QString& key)
    {
        auto text = d.string(key);
        return text ? FromRaw(*text) : std::nullopt;
    }
    static void write(UserDefaults& d, const QString& key, E value) { d.set(key, Raw(value)); }
    static bool equal(E a, E b) { return a == b; }
};

template <class E> using EnumCodec = RawValueCodec<E, rawValue<E>, enumFromRaw<E>>;

// A keyboard shortcut under three keys: the name followed by "KeyCode" (integer), "Modifiers" (integer)
// and "Label" (string), written in that order. It reads back only when all three are readable, in that
// order; the key code must fit 32 unsigned bits and the modifiers must not be negative; the modifiers keep
// only shift, control, option and command.
struct ShortcutCodec {
    static std::optional<ShortcutSpec> read(const UserDefaults& d, const QString& key)
    {
        auto keyCode = d.integer(key + QLatin1String("KeyCode"));
        if (!keyCode)
            return std::nullopt;
        auto modifiers = d.integer(key + QLatin1String("Modifiers"));
        if (!modifiers)
            return std::nullopt;
        auto label = d.string(key + QLatin1String("Label"));
        if (!label || *keyCode < 0 || *keyCode > std::numeric_limits<quint32>::max() || *modifiers < 0)
            return std::nullopt;
        return ShortcutSpec{static_cast<quint32>(*keyCode),
                            static_cast<quint32>(*modifiers & ShortcutSpec::kModifierMask), *label};
    }
    static void write(UserDefaults& d, const QString& key, const ShortcutSpec& value)
    {
        d.set(key + QLatin1String("KeyCode"), value.keyCode);
        d.set(key + QLatin1String("Modifiers"), value.modifiers);
        d.set(key + QLatin1String("Label"), value.label);
    }
    static bool equal(const ShortcutSpec& a, const ShortcutSpec& b) { return a == b; }
};

// A structured value stored as a dictionary (T::storedDictionary, read by T::fromStored); with
// RemovesDefault the key is removed while the value equals T{}.
template <class T, bool RemovesDefault = false> struct DictionaryCodec {
    static std::optional<T> read(const UserDefaults& d, const QString& key)
    {
        return T::fromStored(d.object(key));
    }
    static void write(UserDefaults& d, const QString& key, const T& value)
    {
        if (RemovesDefault && value == T{})
            d.remove(key);
        else
            d.set(key, value.storedDictionary());
    }
    static bool equal(const T& a, const T& b) { return a == b; }
};

// The part of a setting that the store handles without knowing its type.
class SettingBase {
public:
    SettingBase(SettingsManager& owner, const char* key);
    virtual ~SettingBase() = default;
    SettingBase(const SettingBase&) = delete;
    SettingBase& operator=(const SettingBase&) = delete;

    const QString& key() const { return m_key; }
    // Reads the stored value by the setting's read-back rule and assigns it through the setter.
    virtual void readBack() = 0;
    // Writes the current value in its stored form.
    virtual void write() = 0;

    // The change handler does nothing at all when the value did not change.
    void setSkipsUnchanged(bool skips) { m_skipsUnchanged = skips; }
    // Lets the running observation follow every assignment the change handler stores, an unchanged value
    // too (after loading); what follows them runs before the observers of the value.
    void trackAssignments() const;

    // Which step of loading reads the setting back: the initialiser itself, or one of the group loaders
    // that run after it, in this order.
    enum class LoadStep { Initialiser, QuitAll, KeepAwake, ColorPicker, NotchHUD, Intelligence };
    LoadStep loadStep() const { return m_loadStep; }
    void setLoadStep(LoadStep step) { m_loadStep = step; }

protected:
    void runChangeHandler(bool valueChanged);
    UserDefaults& defaults() const;
    ObservationRegistrar& registrar() const;

    SettingsManager& m_owner;

private:
    QString m_key;
    bool m_skipsUnchanged = false;
    LoadStep m_loadStep = LoadStep::Initialiser;
    char m_assignments = 0; // the key its assignments are announced under
};

// One persisted, observable setting of the settings store.
template <class T, class Codec = SettingCodec<T>> class Setting final : public SettingBase {
public:
    // A read-back rule: the value to assign at start, or nothing to keep the initial value. It may write
    // to the user defaults (the few rules that normalise a stored value do).
    using ReadRule = std::function<std::optional<T>(UserDefaults&, const QString& key)>;

    Setting(SettingsManager& owner, const char* key, T initial, ReadRule rule = {})
        : SettingBase(owner, key), m_value(std::move(initial)), m_rule(std::move(rule))
    {}

    const T& get() const
    {
        registrar().access(this);
        return m_value;
    }
    const T& operator()() const { return get(); }

    // The assignment rule: store, run the change handler, and tell observers only when the value changed.
    void set(T value)
    {
        const bool changed = !Codec::equal(m_value, value);
        m_value = std::move(value);
        runChangeHandler(changed);
        if (changed)
            registrar().didChange(this);
    }

    void readBack() override
    {
        std::optional<T> stored = m_rule ? m_rule(defaults(), key()) : Codec::read(defaults(), key());
        if (stored)
            set(std::move(*stored));
    }
    void write() override { Codec::write(defaults(), key(), m_value); }

private:
    T m_value;
    ReadRule m_rule;
};

} // namespace lumrik
