#include "platform/ui/DBusMenuExporter.h"

#include "platform/Log.h"
#include "platform/ui/DBusMenuObject.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QEvent>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

namespace lumrik {

namespace {

// The key as the hosts read it: X keysym names, so punctuation is spelled out ("comma", not ",").
QString dbusKeyName(Qt::Key key)
{
    static const QHash<int, QString> names{
        {Qt::Key_Comma, QStringLiteral("comma")},
        {Qt::Key_Period, QStringLiteral("period")},
        {Qt::Key_Slash, QStringLiteral("slash")},
        {Qt::Key_Backslash, QStringLiteral("backslash")},
        {Qt::Key_Semicolon, QStringLiteral("semicolon")},
        {Qt::Key_Apostrophe, QStringLiteral("apostrophe")},
        {Qt::Key_Minus, QStringLiteral("minus")},
        {Qt::Key_Equal, QStringLiteral("equal")},
        {Qt::Key_Plus, QStringLiteral("plus")},
        {Qt::Key_BracketLeft, QStringLiteral("bracketleft")},
        {Qt::Key_BracketRight, QStringLiteral("bracketright")},
        {Qt::Key_Space, QStringLiteral("space")},
    };
    if (const auto found = names.constFind(key); found != names.constEnd())
        return *found;
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// Qt marks a mnemonic with "&" ("&&" is a plain "&"); the menu protocol marks it with "_" ("__" is a "_").
QString dbusLabel(const QString& text)
{
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                label += QLatin1Char('&');
                ++i;
            } else {
                label += QLatin1Char('_');
            }
        } else if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString path, QMenu* menu, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_path(std::move(path)), m_root(menu)
{
    m_object = new DBusMenuObject(this);
    if (m_root)
        watchMenu(m_root);
    m_exported =
        m_bus.isConnected() && m_bus.registerObject(m_path, m_object, QDBusConnection::ExportAdaptors);
    if (!m_exported && m_bus.isConnected())
        qCWarning(log::app).noquote() << "Could not export the status menu at" << m_path;
}

DBusMenuExporter::~DBusMenuExporter()
{
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

std::optional<int> DBusMenuExporter::idOf(const QAction* action) const
{
    if (m_root && action == m_root->menuAction())
        return 0;
    const auto found = m_ids.constFind(action);
    if (found == m_ids.cend())
        return std::nullopt;
    return *found;
}

void DBusMenuExporter::watchMenu(QMenu* menu)
{
    if (!menu || m_watched.contains(menu))
        return;
    m_watched.insert(menu);
    menu->installEventFilter(this);
    const QObject* key = menu;
    connect(menu, &QObject::destroyed, this, [this, key] { m_watched.remove(key); });
    for (QAction* action : menu->actions())
        idFor(action);
}

int DBusMenuExporter::idFor(QAction* action)
{
    if (const auto found = m_ids.constFind(action); found != m_ids.cend())
        return *found;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    connect(action, &QObject::destroyed, this, [this, action, id] {
        m_ids.remove(action);
        m_actions.remove(id);
        m_sentProperties.remove(id);
    });
    if (auto* submenu = action->menu<QMenu*>())
        watchMenu(submenu);
    return id;
}

QAction* DBusMenuExporter::actionOf(int id) const
{
    return id > 0 ? m_actions.value(id).data() : nullptr;
}

QMenu* DBusMenuExporter::menuOf(int id) const
{
    if (id == 0)
        return m_root.data();
    QAction* action = actionOf(id);
    return action ? action->menu<QMenu*>() : nullptr;
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList& names) const
{
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (QAction* action = actionOf(id)) {
        if (action->isSeparator()) {
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            // Hosts write the protocol's shortcut keys in their own order and words (GTK's read Meta+Alt+N
            // as Alt+Super+N), so a shortcut with Meta goes after a tab in the label instead, in the words
            // the rest of the program uses (Qt's hosts show the part after a tab as the shortcut).
            const QKeySequence sequence = action->shortcut();
            const bool withMeta = !sequence.isEmpty() && (sequence[0].keyboardModifiers() & Qt::MetaModifier);
            all.insert(QStringLiteral("label"), withMeta ? dbusLabel(action->text()) + QLatin1Char('\t') +
                                                               sequence.toString(QKeySequence::NativeText)
                                                         : dbusLabel(action->text()));
            if (!action->icon().name().isEmpty())
                all.insert(QStringLiteral("icon-name"), action->icon().name());
            if (action->isCheckable()) {
                const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
                all.insert(QStringLiteral("toggle-type"),
                           radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
                all.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
            }
            if (action->menu<QMenu*>())
                all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
            if (const QList<QStringList> shortcut = shortcutKeys(sequence); !withMeta && !shortcut.isEmpty())
                all.insert(QStringLiteral("shortcut"), QVariant::fromValue(shortcut));
        }
        if (!action->isEnabled())
            all.insert(QStringLiteral("enabled"), false);
        if (!action->isVisible())
            all.insert(QStringLiteral("visible"), false);
    }
    if (names.isEmpty())
        return all;
    QVariantMap chosen;
    for (const QString& name : names) {
        if (const auto found = all.constFind(name); found != all.cend())
            chosen.insert(name, *found);
    }
    return chosen;
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_watched.contains(watched)) // a menu, perhaps half destroyed already
        return false;
    switch (event->type()) {
    case QEvent::ActionAdded: {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        idFor(action);
        layoutChanged();
        break;
    }
    case QEvent::ActionRemoved: {
        // A removed item is gone for the host: its id no longer answers, even while the action lives on.
        QAction* action = static_cast<QActionEvent*>(event)->action();
        if (const auto found = m_ids.constFind(action); found != m_ids.cend()) {
            m_actions.remove(*found);
            m_sentProperties.remove(*found);
            m_dirtyItems.remove(*found);
            m_ids.erase(found);
            disconnect(action, &QObject::destroyed, this, nullptr);
        }
        layoutChanged();
        break;
    }
    case QEvent::ActionChanged:
        propertiesChanged(static_cast<QActionEvent*>(event)->action());
        break;
    default:
        break;
    }
    return false;
}

void DBusMenuExporter::layoutChanged()
{
    m_layoutDirty = true;
    if (!m_flushPending) {
        m_flushPending = true;
        QMetaObject::invokeMethod(this, &DBusMenuExporter::flush, Qt::QueuedConnection);
    }
}

void DBusMenuExporter::propertiesChanged(QAction* action)
{
    const auto id = idOf(action);
    if (!id || *id == 0)
        return;
    // A new submenu, or a label that changes the menu's width, is a new layout for the host too.
    if (auto* submenu = action->menu<QMenu*>(); submenu && !m_watched.contains(submenu)) {
        watchMenu(submenu);
        m_layoutDirty = true;
    }
    const QVariantMap sent = m_sentProperties.value(*id);
    if (sent.value(QStringLiteral("label")) != properties(*id).value(QStringLiteral("label")))
        m_layoutDirty = true;
    m_dirtyItems.insert(*id);
    if (!m_flushPending) {
        m_flushPending = true;
        QMetaObject::invokeMethod(this, &DBusMenuExporter::flush, Qt::QueuedConnection);
    }
}

void DBusMenuExporter::flush()
{
    m_flushPending = false;
    DBusMenuItemPropertiesList updated;
    DBusMenuItemRemovedPropertiesList removed;
    for (const int id : std::as_const(m_dirtyItems)) {
        if (!knows(id))
            continue;
        const QVariantMap now = properties(id);
        const QVariantMap before = m_sentProperties.value(id);
        if (now == before)
            continue;
        QStringList gone;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!now.contains(it.key()))
                gone << it.key();
        }
        updated.push_back({id, now});
        if (!gone.isEmpty())
            removed.push_back({id, gone});
        m_sentProperties.insert(id, now);
    }
    m_dirtyItems.clear();
    if (!updated.isEmpty() || !removed.isEmpty())
        Q_EMIT m_object->ItemsPropertiesUpdated(updated, removed);
    if (m_layoutDirty) {
        m_layoutDirty = false;
        ++m_revision;
        Q_EMIT m_object->LayoutUpdated(m_revision, 0);
    }
}

bool DBusMenuExporter::click(int id)
{
    QAction* action = actionOf(id);
    if (!action || action->isSeparator() || action->menu<QMenu*>() || !action->isEnabled() ||
        !action->isVisible())
        return false;
    QMetaObject::invokeMethod(
        action,
        [item = QPointer<QAction>(action)] {
            if (item)
                item->trigger();
        },
        Qt::QueuedConnection);
    return true;
}

bool DBusMenuExporter::aboutToShow(int id)
{
    QMenu* menu = menuOf(id);
    if (!menu)
        return false;
    const uint before = m_revision;
    Q_EMIT menu->aboutToShow();
    if (m_layoutDirty || !m_dirtyItems.isEmpty())
        flush();
    return m_revision != before;
}

QList<QStringList> DBusMenuExporter::shortcutKeys(const QKeySequence& sequence)
{
    QList<QStringList> shortcut;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList keys;
        // In the order the rest of the desktop writes them (Meta+Ctrl+Alt+Shift), with the protocol's names.
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::MetaModifier)
            keys << QStringLiteral("Super");
        if (modifiers & Qt::ControlModifier)
            keys << QStringLiteral("Control");
        if (modifiers & Qt::AltModifier)
            keys << QStringLiteral("Alt");
        if (modifiers & Qt::ShiftModifier)
            keys << QStringLiteral("Shift");
        const QString key = dbusKeyName(combination.key());
        if (key.isEmpty())
            continue;
        keys << key;
        shortcut << keys;
    }
    return shortcut;
}

} // namespace lumrik
