/*
 * Reads, writes and deletes secrets in the session's keyring through blocking libsecret calls, and
 * turns the errors it reports into SecretStatus numbers. Finding and removing share one path:
 * connect, search by service and account, tell an absent item from a closed keyring, unlock, then
 * act on the items. Storing needs no search and goes straight to the keyring. The keyring path is
 * the only state a store keeps between calls. Libsecret objects sit in unique_ptr aliases, so
 * early returns release them.
 */
#include "platform/SecretStore.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <libsecret/secret.h>

#include <memory>

namespace lumrik {

namespace {

// Built once and kept for the process, since libsecret is handed its address. With
// SECRET_SCHEMA_NONE the schema name takes part in lookups too, so changing the name or the
// attributes would leave items already stored unfound.
const SecretSchema& schema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "com.quorvanta.app.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// unique_ptr calls its deleter only for a non-null pointer, so a call's result can be wrapped
// before it is checked.
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
// Drops one reference per element and then frees the list, so it fits only lists whose elements
// the caller owns; borrowed pointers need plain g_list_free.
struct ItemListFree {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using ServicePtr = std::unique_ptr<SecretService, GObjectUnref>;
using CollectionPtr = std::unique_ptr<SecretCollection, GObjectUnref>;
using AttributesPtr = std::unique_ptr<GHashTable, HashTableUnref>;
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;
using ItemListPtr = std::unique_ptr<GList, ItemListFree>;

// The attribute table owns copies of its strings.
AttributesPtr attributes(const QString& service, const QString& account)
{
    AttributesPtr table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    // Both keys must match the schema's attribute names, or libsecret rejects the table.
    g_hash_table_insert(table.get(), g_strdup("service"), g_strdup(service.toUtf8().constData()));
    g_hash_table_insert(table.get(), g_strdup("account"), g_strdup(account.toUtf8().constData()));
    return table;
}

// Error codes are unique only within their domain, so the domain is compared first. The error must
// not be null; whatever matches no case ends as failed.
int statusOf(const GError* error)
{
    if (error->domain == secret_error_get_quark()) {
        switch (error->code) {
        case SECRET_ERROR_IS_LOCKED:
            return SecretStatus::interactionNotAllowed;
        case SECRET_ERROR_NO_SUCH_OBJECT:
            return SecretStatus::noSuchCollection;
        default:
            return SecretStatus::failed;
        }
    }
    if (error->domain == g_dbus_error_quark()) {
        if (error->code == G_DBUS_ERROR_SERVICE_UNKNOWN || error->code == G_DBUS_ERROR_NAME_HAS_NO_OWNER)
            return SecretStatus::notAvailable;
        if (error->code == G_DBUS_ERROR_UNKNOWN_OBJECT || error->code == G_DBUS_ERROR_UNKNOWN_METHOD)
            return SecretStatus::noSuchCollection;
    }
    if (error->domain == g_io_error_quark() && error->code == G_IO_ERROR_CANCELLED)
        return SecretStatus::userCanceled;
    return SecretStatus::failed;
}

// Takes ownership of raw and frees it on return, so the caller must not touch the error
// afterwards. It must not be null: the mapping and the log line both read it.
int failure(const char* operation, GError* raw)
{
    const ErrorPtr error(raw);
    const int status = statusOf(error.get());
    qCWarning(log::keychain, "Secret Service %s failed (%d): %s", operation, status,
              qUtf8Printable(log::escaped(QByteArray(error->message))));
    return status;
}

// The session's Secret Service with an open transfer session; nothing when there is none.
ServicePtr connectService(int* status)
{
    GError* error = nullptr;
    ServicePtr service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error));
    if (!service) {
        *status = error ? failure("connection", error) : SecretStatus::notAvailable;
        // A connection that fails for no clearer reason counts as no provider: a timeout maps to
        // failed (-25293) and leaves here as notAvailable (-25291). More specific statuses pass
        // unchanged, and on success status is not written.
        if (*status == SecretStatus::failed)
            *status = SecretStatus::notAvailable;
    }
    return service;
}

// Unlocks the given items (or keyrings), or refuses, as the caller allows.
template <typename Object>
int unlockIfNeeded(SecretService* service, GList* objects, bool mayPrompt, gboolean (*isLocked)(Object*))
{
    // Collects borrowed pointers to the locked objects, so g_list_free releases the nodes and
    // leaves the objects to their owner.
    GList* locked = nullptr;
    for (GList* node = objects; node; node = node->next) {
        if (isLocked(static_cast<Object*>(node->data)))
            locked = g_list_append(locked, node->data);
    }
    if (!locked)
        return SecretStatus::success;
    if (!mayPrompt) {
        g_list_free(locked);
        return SecretStatus::interactionNotAllowed;
    }
    GError* error = nullptr;
    const gint unlocked = secret_service_unlock_sync(service, locked, nullptr, nullptr, &error);
    const guint wanted = g_list_length(locked);
    g_list_free(locked);
    if (error)
        return failure("unlock", error);
    // The unlock call returns how many objects it opened. With three objects of which two are
    // locked, wanted is 2; if only one is opened, the answer is userCanceled.
    return unlocked == static_cast<gint>(wanted) ? SecretStatus::success : SecretStatus::userCanceled;
}

// The items of one service and account, with the connection that found them; status is itemNotFound
// when there are none.
struct Search {
    // The connection stays null only when connecting failed, so a status of itemNotFound implies a
    // usable connection, which the handling of an empty search relies on.
    Search(const QString& service, const QString& account, SecretSearchFlags flags)
    {
        connection = connectService(&status);
        if (!connection)
            return;
        const AttributesPtr query = attributes(service, account);
        GError* error = nullptr;
        items.reset(
            secret_service_search_sync(connection.get(), &schema(), query.get(), flags, nullptr, &error));
        // A null list can mean an error or no match, so the error is looked at first.
        if (error)
            status = failure("search", error);
        else if (!items)
            status = SecretStatus::itemNotFound;
    }
    int status = SecretStatus::success;
    ServicePtr connection;
    ItemListPtr items;
};

// The keyring the program's items go to: the given D-Bus path, or the user's default keyring. Nothing when
// there is none (or it cannot be asked).
CollectionPtr targetCollection(SecretService* service, const QString& path)
{
    GError* error = nullptr;
    if (path.isEmpty()) {
        CollectionPtr collection(secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                  SECRET_COLLECTION_NONE, nullptr, &error));
        const ErrorPtr failed(error);
        return collection;
    }
    if (!secret_service_load_collections_sync(service, nullptr, &error)) {
        const ErrorPtr failed(error);
        return {};
    }
    const QByteArray wanted = path.toUtf8();
    const ItemListPtr collections(secret_service_get_collections(service));
    for (GList* node = collections.get(); node; node = node->next) {
        // The list gives up its references when it goes out of scope, so the match takes one of
        // its own.
        if (wanted == g_dbus_proxy_get_object_path(G_DBUS_PROXY(node->data)))
            return CollectionPtr(static_cast<SecretCollection*>(g_object_ref(node->data)));
    }
    return {};
}

// What a search that found nothing means. Over an open keyring the item is not there (itemNotFound). A
// locked keyring need not list its items at all (KeePassXC shows no entry of a locked database, not even
// among the locked results), so there the item may still exist: the keyring is unlocked when the caller
// allows a prompt (success: search again), else the answer is interactionNotAllowed.
int statusOfEmptySearch(SecretService* service, const QString& collectionPath, bool mayPrompt)
{
    const CollectionPtr collection = targetCollection(service, collectionPath);
    if (!collection || !secret_collection_get_locked(collection.get()))
        return SecretStatus::itemNotFound;
    GList* keyring = g_list_append(nullptr, collection.get());
    const int status = unlockIfNeeded(service, keyring, mayPrompt, secret_collection_get_locked);
    g_list_free(keyring);
    return status;
}

} // namespace

LibsecretStore::LibsecretStore(QString collection) : m_collection(std::move(collection))
{}

LibsecretStore& LibsecretStore::shared()
{
    return sharedInstance<LibsecretStore>([] { return new LibsecretStore; });
}

bool LibsecretStore::isRunning()
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    constexpr int kDeadlineMs = 2000;
    // The bus daemon answers this itself, and asking whether a name has an owner does not start
    // the service. The 2000 ms limit covers this call; a timeout gives no reply and so false.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
        kDeadlineMs, nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

int LibsecretStore::find(const QString& service, const QString& account, QByteArray* data, bool mayPrompt)
{
    Search search(service, account, SECRET_SEARCH_NONE);
    if (search.status == SecretStatus::itemNotFound) {
        const int status = statusOfEmptySearch(search.connection.get(), m_collection, mayPrompt);
        if (status != SecretStatus::success)
            return status;
        // Reached once the keyring is open. The search is repeated a single time; if it is still
        // empty, its itemNotFound is returned below.
        search = Search(service, account, SECRET_SEARCH_NONE);
    }
    if (search.status != SecretStatus::success)
        return search.status;
    const ServicePtr& connection = search.connection;
    const ItemListPtr& items = search.items;
    GError* error = nullptr;
    int status = SecretStatus::success;
    // One item per service and account: the first is the one (stores replace, never duplicate).
    GList* first = g_list_append(nullptr, items->data);
    status = unlockIfNeeded(connection.get(), first, mayPrompt, secret_item_get_locked);
    g_list_free(first);
    // Without data the call only checks that the item exists, yet a locked item is still unlocked
    // or refused first.
    if (status != SecretStatus::success || !data)
        return status;

    auto* item = static_cast<SecretItem*>(items->data);
    // The search ran without the flag that loads secrets, so the secret is fetched here, after the
    // unlock.
    if (!secret_item_load_secret_sync(item, nullptr, &error))
        return failure("read", error);
    const ValuePtr value(secret_item_get_secret(item));
    if (!value)
        return SecretStatus::failed;
    gsize length = 0;
    // A secret may contain zero bytes, so its length is read along with it. The bytes belong to
    // value and are copied before it is released.
    const gchar* bytes = secret_value_get(value.get(), &length);
    *data = QByteArray(bytes, static_cast<qsizetype>(length));
    return SecretStatus::success;
}

int LibsecretStore::store(const QString& service, const QString& account, const QString& label,
                          const QByteArray& data, bool mayPrompt)
{
    int status = SecretStatus::success;
    const ServicePtr connection = connectService(&status);
    if (!connection)
        return status;

    // The keyring the item goes to must be open already unless the caller allows a prompt.
    GError* error = nullptr;
    const QByteArray collectionPath = m_collection.toUtf8();
    if (m_collection.isEmpty()) {
        const CollectionPtr collection(secret_collection_for_alias_sync(
            connection.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error));
        // An unset default alias gives null without an error, so the two outcomes are checked
        // separately.
        if (error)
            return failure("keyring lookup", error);
        if (!collection)
            return SecretStatus::noSuchCollection;
        // Checked before storing because the store call can bring up the unlock prompt itself.
        if (secret_collection_get_locked(collection.get()) && !mayPrompt)
            return SecretStatus::interactionNotAllowed;
    }

    const AttributesPtr itemAttributes = attributes(service, account);
    // The explicit size keeps data with zero bytes whole.
    const ValuePtr value(secret_value_new(data.constData(), data.size(), "application/octet-stream"));
    // Secret Service stores replace the secret of an item with the same attributes in one call.
    const bool stored = secret_service_store_sync(connection.get(), &schema(), itemAttributes.get(),
                                                  m_collection.isEmpty() ? SECRET_COLLECTION_DEFAULT
                                                                         : collectionPath.constData(),
                                                  label.toUtf8().constData(), value.get(), nullptr, &error);
    if (!stored)
        return error ? failure("store", error) : SecretStatus::failed;
    return SecretStatus::success;
}

int LibsecretStore::remove(const QString& service, const QString& account, bool mayPrompt)
{
    // Asks for all matches, where find takes one, so that duplicates do not survive the removal.
    Search search(service, account, SECRET_SEARCH_ALL);
    // Nothing to remove only when the keyring shows all it holds.
    if (search.status == SecretStatus::itemNotFound) {
        const int status = statusOfEmptySearch(search.connection.get(), m_collection, mayPrompt);
        if (status != SecretStatus::success)
            return status;
        search = Search(service, account, SECRET_SEARCH_ALL);
    }
    if (search.status != SecretStatus::success)
        return search.status;
    const ItemListPtr& items = search.items;
    GError* error = nullptr;
    // All matches are unlocked before the first deletion, so a refused or dismissed prompt deletes
    // nothing.
    const int status =
        unlockIfNeeded(search.connection.get(), items.get(), mayPrompt, secret_item_get_locked);
    if (status != SecretStatus::success)
        return status;
    // Stops at the first failure, and earlier deletions stand: if the second of three fails, the
    // first is gone and the third was not tried.
    for (GList* node = items.get(); node; node = node->next) {
        if (!secret_item_delete_sync(static_cast<SecretItem*>(node->data), nullptr, &error))
            return failure("delete", error);
    }
    return SecretStatus::success;
}

} // namespace lumrik
