/*
 * Keeps one entry in GNOME's custom shortcut settings in step with the shortcut the program wants.
 * The constructor looks up both schemas and opens the settings objects; without them the status is
 * Unavailable and hold and letGo do nothing. hold fills in the binding and puts its path in the
 * desktop's list, and letGo undoes both. What is stored is read back from GSettings on each call,
 * not remembered here, so changes made elsewhere are noticed at the next one.
 */
#include "platform/linux/GnomeCustomShortcut.h"

#include "platform/Log.h"
#include "platform/linux/DesktopKeyNames.h"

#include <gio/gio.h>

#include <vector>

namespace lumrik {

// Owns one reference to each settings object. The constructor sets both or neither, so the methods
// test list alone before using binding too.
struct GnomeCustomShortcut::Settings {
    GSettings* list = nullptr;
    GSettings* binding = nullptr;

    ~Settings()
    {
        if (list)
            g_object_unref(list);
        if (binding)
            g_object_unref(binding);
    }
};

namespace {

// A schema of source with every key given, or nothing (GSettings ends the program over a missing schema or
// key, so each is looked up first).
GSettingsSchema* lookUp(GSettingsSchemaSource* source, const char* id,
                        std::initializer_list<const char*> keys)
{
    // TRUE also searches the parent sources. A source that could not be opened is null and counts
    // as a missing schema.
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (!schema)
        return nullptr;
    for (const char* key : keys) {
        if (!g_settings_schema_has_key(schema, key)) {
            // The lookup handed over a reference, which has to be given back when the schema is
            // not returned.
            g_settings_schema_unref(schema);
            return nullptr;
        }
    }
    return schema;
}

// GSettings returns a newly allocated string, freed here once it has been copied into the QString.
// The key must exist in the schema, which the constructor's lookUp has checked.
QString text(GSettings* settings, const char* key)
{
    gchar* value = g_settings_get_string(settings, key);
    const QString read = QString::fromUtf8(value);
    g_free(value);
    return read;
}

void writeList(GSettings* settings, const QStringList& paths)
{
    // Owns the UTF-8 text that values merely points into, so it has to outlive the
    // g_settings_set_strv call.
    QList<QByteArray> bytes;
    for (const QString& entry : paths)
        bytes << entry.toUtf8();
    std::vector<const gchar*> values;
    for (const QByteArray& entry : bytes)
        values.push_back(entry.constData());
    // GLib finds the end of a string array by its null entry. An empty list is thus an array of
    // just the null.
    values.push_back(nullptr);
    g_settings_set_strv(settings, GnomeCustomShortcut::kListKey, values.data());
}

} // namespace

GnomeCustomShortcut::GnomeCustomShortcut(Action action, QString command, const QString& schemaFolder,
                                         QObject* parent)
    : DesktopShortcut(parent), m_action(std::move(action)), m_command(std::move(command)),
      m_settings(std::make_unique<Settings>())
{
    GSettingsSchemaSource* source = nullptr;
    if (schemaFolder.isEmpty()) {
        source = g_settings_schema_source_get_default();
        // The default source is borrowed, while one made from a folder is owned. Taking a
        // reference here lets the single unref at the end suit both.
        if (source)
            g_settings_schema_source_ref(source);
    } else {
        source = g_settings_schema_source_new_from_directory(schemaFolder.toLocal8Bit().constData(), nullptr,
                                                             FALSE, nullptr);
    }
    GSettingsSchema* list = lookUp(source, kListSchema, {kListKey});
    GSettingsSchema* binding = lookUp(source, kBindingSchema, {"name", "command", "binding"});
    if (list && binding) {
        m_settings->list = g_settings_new_full(list, nullptr, nullptr);
        // The binding's schema has no fixed path, since every custom shortcut uses it, so the path
        // is given here. It selects the program's own entry for this action.
        m_settings->binding = g_settings_new_full(binding, nullptr, path().toLatin1().constData());
    } else {
        m_status = Status::Unavailable;
        qCDebug(log::app) << "GNOME's custom keyboard shortcuts are not installed";
    }
    // The settings objects hold their own references to the schemas, so the ones from lookUp can
    // go. The null checks matter when just one of the two was found.
    if (list)
        g_settings_schema_unref(list);
    if (binding)
        g_settings_schema_unref(binding);
    if (source)
        g_settings_schema_source_unref(source);
}

GnomeCustomShortcut::~GnomeCustomShortcut() = default;

QStringList GnomeCustomShortcut::listed() const
{
    QStringList paths;
    if (!m_settings->list)
        return paths;
    gchar** values = g_settings_get_strv(m_settings->list, kListKey);
    for (gchar** value = values; value && *value; ++value)
        paths << QString::fromUtf8(*value);
    g_strfreev(values);
    return paths;
}

// Keys that GNOME's notation cannot express, or that come without a modifier, release the shortcut
// instead of leaving the former one in place.
void GnomeCustomShortcut::hold(int keyCode, quint32 modifiers)
{
    if (!m_settings->list)
        return;
    const std::optional<QString> accelerator = DesktopKeyNames::gnomeAccelerator(keyCode, modifiers);
    if (!accelerator) {
        letGo();
        return;
    }
    GSettings* binding = m_settings->binding;
    QStringList paths = listed();
    const bool listedAlready = paths.contains(path());
    // Written only when something differs: the settings follow every assignment of the shortcut's settings.
    if (listedAlready && text(binding, "command") == m_command && text(binding, "binding") == *accelerator) {
        setStatus(Status::Held);
        return;
    }
    // The binding is filled before its path joins the list, so whoever follows the list does not
    // meet an entry without a command. If the path is listed already, as after a change of keys,
    // the list is not written.
    g_settings_set_string(binding, "name", m_action.title.toUtf8().constData());
    g_settings_set_string(binding, "command", m_command.toUtf8().constData());
    g_settings_set_string(binding, "binding", accelerator->toUtf8().constData());
    if (!listedAlready) {
        // Added at the end, the others kept as they were.
        paths << path();
        writeList(m_settings->list, paths);
    }
    qCDebug(log::app).noquote()
        << QStringLiteral("GNOME's custom shortcut %1 runs %2").arg(*accelerator, log::escaped(m_command));
    setStatus(Status::Held);
}

void GnomeCustomShortcut::letGo()
{
    if (!m_settings->list)
        return;
    QStringList paths = listed();
    // removeAll also clears a path listed more than once. The list is written back only when
    // something was removed.
    if (paths.removeAll(path()) > 0) {
        writeList(m_settings->list, paths);
        qCDebug(log::app) << "GNOME's custom shortcut taken out";
    }
    // A reset drops the stored values, so the keys fall back to the schema's defaults. This
    // happens even if the path was not listed, which clears values left behind at it.
    for (const char* key : {"name", "command", "binding"})
        g_settings_reset(m_settings->binding, key);
    setStatus(Status::Off);
}

void GnomeCustomShortcut::setStatus(Status status)
{
    if (m_status == status)
        return;
    // Stored before the signal, so a slot that calls status() reads the new value. An unchanged
    // status sends nothing.
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace lumrik
