#include "common/DockPresence.h"

#include "platform/Log.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace lumrik {

namespace {
std::optional<LumrikWindowKind> kindFromRaw(const QString& raw)
{
    if (raw == QLatin1String("settings"))
        return LumrikWindowKind::Settings;
    if (raw == QLatin1String("onboarding"))
        return LumrikWindowKind::Onboarding;
    if (raw == QLatin1String("share"))
        return LumrikWindowKind::Share;
    if (raw == QLatin1String("other"))
        return LumrikWindowKind::Other;
    return std::nullopt;
}

QString rawValue(LumrikWindowKind kind)
{
    switch (kind) {
    case LumrikWindowKind::Settings:
        return QStringLiteral("settings");
    case LumrikWindowKind::Onboarding:
        return QStringLiteral("onboarding");
    case LumrikWindowKind::Share:
        return QStringLiteral("share");
    case LumrikWindowKind::Other:
        break;
    }
    return QStringLiteral("other");
}
} // namespace

LumrikWindowTraits LumrikWindowTraits::of(const QWindow* window)
{
    LumrikWindowTraits traits;
    traits.number = static_cast<qint64>(window->winId());
    const QVariant identifier = window->property(DockPresence::kIdentifierProperty);
    if (identifier.isValid())
        traits.identifier = identifier.toString();
    traits.title = window->title();
    const Qt::WindowType type = window->type();
    traits.isPanel = type == Qt::Tool || type == Qt::Popup || type == Qt::ToolTip ||
                     type == Qt::SplashScreen || type == Qt::Drawer;
    traits.isOrdinary = type == Qt::Window || type == Qt::Dialog;
    traits.isVisible = window->isVisible();
    traits.isMiniaturized = window->windowStates().testFlag(Qt::WindowMinimized);
    traits.hasParent = window->transientParent() != nullptr || window->parent() != nullptr;
    traits.ignoresCycle = window->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    return traits;
}

DockPresence::DockPresence(WindowsProvider windows, PolicyApplier applyPolicy, Scheduler& scheduler,
                           QObject* parent)
    : QObject(parent), m_windows(std::move(windows)), m_applyPolicy(std::move(applyPolicy)),
      m_scheduler(scheduler)
{}

QString DockPresence::identifier(LumrikWindowKind kind)
{
    return QLatin1String(kIdentifierPrefix) + rawValue(kind);
}

void DockPresence::setIdentifier(QWindow* window, LumrikWindowKind kind)
{
    window->setProperty(kIdentifierProperty, identifier(kind));
}

QSet<LumrikWindowKind> DockPresence::ownWindowKinds(const QList<LumrikWindowTraits>& windows)
{
    QSet<LumrikWindowKind> kinds;
    for (const LumrikWindowTraits& w : windows) {
        if (w.isPanel || !w.isOrdinary || w.hasParent || w.ignoresCycle || !(w.isVisible || w.isMiniaturized))
            continue;
        LumrikWindowKind kind = LumrikWindowKind::Other;
        if (w.identifier && w.identifier->startsWith(QLatin1String(kIdentifierPrefix)))
            kind = kindFromRaw(w.identifier->mid(int(qstrlen(kIdentifierPrefix))))
                       .value_or(LumrikWindowKind::Other);
        kinds.insert(kind);
    }
    return kinds;
}

QList<LumrikWindowTraits> DockPresence::windowTraits()
{
    QList<LumrikWindowTraits> traits;
    for (const QWindow* window : QGuiApplication::allWindows())
        traits.push_back(LumrikWindowTraits::of(window));
    return traits;
}

void DockPresence::start()
{
    apply(Policy::Accessory);
    if (m_started)
        return;
    m_started = true;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool DockPresence::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        if (watched->isWindowType())
            scheduleUpdate();
        break;
    default:
        break;
    }
    return false;
}

void DockPresence::willShowWindow()
{
    reconcile({LumrikWindowKind::Other});
    scheduleUpdate();
}

void DockPresence::scheduleUpdate()
{
    if (!m_started || m_isUpdateScheduled)
        return;
    m_isUpdateScheduled = true;
    m_scheduler.schedule(0, [this] { update(); });
}

void DockPresence::update()
{
    m_isUpdateScheduled = false;
    reconcile(ownWindowKinds(m_windows()));
}

void DockPresence::reconcile(const QSet<LumrikWindowKind>& kinds)
{
    if (m_keepsDockIcon || !kinds.isEmpty()) {
        m_leaveTask.cancel();
        apply(Policy::Regular);
        return;
    }
    if (m_applied == Policy::Accessory || m_leaveTask.isPending())
        return;
    m_leaveTask = ScheduledTask(m_scheduler, m_scheduler.schedule(kLeaveDelay, [this] {
        if (!m_keepsDockIcon && ownWindowKinds(m_windows()).isEmpty())
            apply(Policy::Accessory);
    }));
}

void DockPresence::apply(Policy policy)
{
    if (m_applied == policy)
        return;
    m_applied = policy;
    const bool accepted = m_applyPolicy(policy);
    qCDebug(log::app).noquote() << QStringLiteral("Dock presence: activation policy -> %1 applied=%2")
                                       .arg(static_cast<int>(policy))
                                       .arg(accepted ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace lumrik
