/*
 * Asks the desktop portal to let the user pick a colour on the screen and hands the result to a
 * callback. A pick runs from pickColor() through the lookup of the portal's owner to ask(), which
 * calls PickColor, and ends in takeResponse() when the request's Response signal comes. All state
 * of the running pick lives in m_pick, so there is one pick at a time and dropping it ends
 * everything at once. finish() reports the outcome, while cancel() ends a pick without calling
 * back. readOffered() stands apart and asks whether the portal's version is high enough.
 */
#include "platform/linux/PortalScreenshot.h"

#include "platform/Log.h"
#include "platform/linux/BusDaemonCall.h"
#include "platform/linux/DBusWhenAnswered.h"
#include "platform/linux/DesktopPortal.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

const QString kService = DesktopPortal::service();
const QString kPath = DesktopPortal::path();
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = DesktopPortal::requestInterface();
const QString kResponse = DesktopPortal::responseSignal();
// A request named after the deadline is still closed.
constexpr int kLateAnswerMs = DesktopPortal::kLateAnswerMs;
constexpr int kDeadlineMs = static_cast<int>(PortalScreenshot::kCallDeadline * 1000);

} // namespace

// Exists from pickColor() until drop(). A null m_pick means that no pick is running, which the
// callbacks check before they touch it.
struct PortalScreenshot::Pick {
    // Tells picks apart in late replies: a reply that captured 1 while pick 2 is running is not
    // taken for the new one.
    quint64 number = 0;
    Done done;
    QString token;
    // The portal's unique name, once the bus named it.
    QString owner;
    // The request's path, once asked for.
    QString path;
    // Set once the request has ended or was never made, so that nobody sends a Close for it.
    bool answered = false;
    ScheduledTask deadline;
    std::unique_ptr<QDBusServiceWatcher> watcher;
};

PortalScreenshot::PortalScreenshot(QDBusConnection bus, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_scheduler(scheduler)
{}

PortalScreenshot::~PortalScreenshot()
{
    // A pick still running is closed at the portal, and its callback is not called.
    cancel();
}

void PortalScreenshot::readOffered(std::function<void(bool)> done)
{
    // Shared by the deadline and the reply. Whichever comes first swaps the function for an empty
    // one and calls it, so the caller is answered once: after a deadline has said false, a late
    // reply finds nothing left to call.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(done));
    // The task is held through a shared pointer that the reply's handler captures, so it lives
    // until that handler is gone.
    auto deadline = std::make_shared<ScheduledTask>(m_scheduler, m_scheduler.schedule(kCallDeadline, [once] {
        if (auto answer = std::exchange(*once, nullptr))
            answer(false);
    }));
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kScreenshot << QStringLiteral("version");
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(ask, kDeadlineMs), [once, deadline](const QDBusPendingCall& finished) {
            deadline->cancel();
            auto answer = std::exchange(*once, nullptr);
            if (!answer)
                return;
            const QDBusMessage reply = finished.reply();
            bool offered = false;
            if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("v")) {
                const QVariant version = reply.arguments().constFirst().value<QDBusVariant>().variant();
                // Version 1 gives false, 2 and above give true. An error, another type or no
                // answer in time also count as not offered.
                offered = version.metaType().id() == QMetaType::UInt && version.toUInt() >= 2;
            }
            answer(offered);
        });
}

// Returns false and leaves done uncalled if a pick is already running. True means that the pick
// has begun; its outcome comes later through done.
bool PortalScreenshot::pickColor(Done done)
{
    if (m_pick)
        return false;
    m_pick = std::make_unique<Pick>();
    m_pick->number = ++m_picks;
    m_pick->done = std::move(done);
    m_pick->token =
        QStringLiteral("lumrik_%1_%2").arg(m_pick->number).arg(QRandomGenerator::global()->generate());
    const quint64 number = m_pick->number;
    // Covers the owner lookup and the reply to PickColor, not the time the user takes to choose:
    // the reply's handler cancels it.
    m_pick->deadline = ScheduledTask(
        m_scheduler, m_scheduler.schedule(kCallDeadline, [this] { finish({}, "did not answer in time"); }));
    // The owner first: only it may answer the request.
    const QDBusMessage owner = busDaemonCall(QStringLiteral("GetNameOwner"), {kService});
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(owner, kDeadlineMs), [this, number](const QDBusPendingCall& finished) {
            if (!m_pick || m_pick->number != number)
                return;
            const QDBusMessage reply = finished.reply();
            // The type is checked as well as the signature, since an error reply with a text has
            // the signature "s" too.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("s")) {
                finish({}, "is not on the bus");
                return;
            }
            ask(reply.arguments().constFirst().toString());
        });
    return true;
}

// Needs a running pick. From here on the owner is set, which cancel() and finish() read as a sign
// that a request may exist at the portal.
void PortalScreenshot::ask(const QString& owner)
{
    m_pick->owner = owner;
    m_pick->watcher =
        std::make_unique<QDBusServiceWatcher>(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange);
    // A portal that goes away never answers: the pick fails rather than waiting for ever.
    connect(m_pick->watcher.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& oldOwner, const QString&) {
                if (m_pick && oldOwner == m_pick->owner)
                    finish({}, "left the bus");
            });
    // Listening before asking: the answer may come as soon as the request exists.
    follow(requestPath(m_bus.baseService(), m_pick->token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), m_pick->token}};
    // Copied because m_pick may be gone or belong to another pick when the reply arrives.
    const quint64 number = m_pick->number;
    const QString predicted = m_pick->path;
    whenAnswered<QDBusPendingCall>(
        this, m_bus.asyncCall(call, kLateAnswerMs),
        [this, number, predicted](const QDBusPendingCall& finished) {
            const QDBusMessage reply = finished.reply();
            // Only a real reply holding one object path names a request; errors fall through with
            // an empty handle.
            const bool named =
                reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("o");
            const QString handle =
                named ? reply.arguments().constFirst().value<QDBusObjectPath>().path() : QString();
            if (!m_pick || m_pick->number != number) {
                // Cancelled or given up meanwhile: the request it named goes too.
                if (named && handle != predicted)
                    close(handle);
                return;
            }
            if (!named) {
                // No request was made: nothing to close.
                m_pick->answered = true;
                finish({}, "refused the pick");
                return;
            }
            // The portal has taken the request and the user may now take any time. From here a
            // pick ends by its Response, by cancel() or by the portal leaving the bus.
            m_pick->deadline.cancel();
            // An older portal picks its own path: the answer comes there.
            if (handle != m_pick->path && !m_pick->answered) {
                // Must come before follow(), which overwrites the path that unfollow() needs to
                // find the old subscription.
                unfollow();
                follow(handle);
            }
        });
}

void PortalScreenshot::follow(const QString& path)
{
    m_pick->path = path;
    // Any sender reaches the slot: the owner is checked there.
    m_bus.connect(QString(), path, kRequest, kResponse, this, SLOT(takeResponse(QDBusMessage)));
}

void PortalScreenshot::unfollow()
{
    // Before ask() has run there is no path and so nothing to disconnect. The path itself is kept,
    // as drop() discards the whole pick right after.
    if (m_pick && !m_pick->path.isEmpty())
        m_bus.disconnect(QString(), m_pick->path, kRequest, kResponse, this,
                         SLOT(takeResponse(QDBusMessage)));
}

void PortalScreenshot::takeResponse(const QDBusMessage& message)
{
    // Until the owner is known no answer can be matched, and a signal for another path belongs to
    // another request.
    if (!m_pick || m_pick->owner.isEmpty() || message.path() != m_pick->path)
        return;
    if (message.service() != m_pick->owner) {
        qCWarning(log::colorPicker)
            << "A colour pick answer from another program than the desktop portal, ignored";
        return;
    }
    // Set before any finish() below: the request has ended by answering, so it must not be closed
    // as well.
    m_pick->answered = true;
    if (message.signature() != QLatin1String("ua{sv}")) {
        finish({}, "answered something unreadable");
        return;
    }
    const uint response = message.arguments().constFirst().toUInt();
    // The user called the pick off. That is an ordinary outcome, so finish() gets no reason and
    // logs nothing.
    if (response == 1) {
        finish({Outcome::Cancelled, std::nullopt});
        return;
    }
    if (response != 0) {
        finish({}, "could not pick");
        return;
    }
    // The signature check above guarantees a second argument. It may still be marshalled or
    // already be a map, and both forms are read.
    const QVariant argument = message.arguments().at(1);
    QVariantMap results;
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>())
        argument.value<QDBusArgument>() >> results;
    else
        results = argument.toMap();
    if (const std::optional<Rgb> color = colorOf(results))
        finish({Outcome::Picked, color});
    else
        finish({}, "answered something unreadable");
}

void PortalScreenshot::cancel()
{
    // Does nothing without a pick, so it may be called at any time. Before the owner is known no
    // request was sent, and dropping the pick is enough.
    if (!m_pick)
        return;
    // A request answered already is gone; one still asked for is closed as soon as its path is known.
    if (!m_pick->owner.isEmpty() && !m_pick->answered)
        close(m_pick->path);
    drop();
}

// Needs a running pick. The subscription goes first because its path is stored in m_pick.
void PortalScreenshot::drop()
{
    unfollow();
    // The watcher may be the one telling that the portal left.
    if (m_pick->watcher)
        m_pick->watcher.release()->deleteLater();
    m_pick.reset();
}

void PortalScreenshot::close(const QString& path) const
{
    // Nothing waits for the answer: the picker goes either way.
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, path, kRequest, QStringLiteral("Close")),
                    kDeadlineMs);
}

// With a reason the pick failed: it is logged and an unanswered request is closed. Without one the
// result is passed on quietly. If no pick is running the call does nothing.
void PortalScreenshot::finish(Result result, const char* why)
{
    if (!m_pick)
        return;
    if (why) {
        qCWarning(log::colorPicker).noquote()
            << QStringLiteral("No colour: the desktop portal %1").arg(QString::fromLatin1(why));
        // A request the portal may still show is taken down.
        if (!m_pick->owner.isEmpty() && !m_pick->answered)
            close(m_pick->path);
    }
    // The callback is moved out and the pick dropped before it is called, so it may start the next
    // pick with pickColor() right away; with m_pick still set that would return false.
    Done done = std::move(m_pick->done);
    drop();
    if (done)
        done(result);
}

// Gives nullopt for a result that is missing, of another shape or not finite, and takeResponse()
// reports these as unreadable.
std::optional<PortalScreenshot::Rgb> PortalScreenshot::colorOf(const QVariantMap& results)
{
    const auto found = results.constFind(QStringLiteral("color"));
    if (found == results.constEnd())
        return std::nullopt;
    QVariant value = *found;
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    // Kept const on purpose: on a const QDBusArgument beginStructure() reads, on a non-const one
    // it starts writing.
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Three doubles in one structure are what the reads below expect, so another layout is turned
    // away before they start.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double components[3] = {0, 0, 0};
    argument.beginStructure();
    argument >> components[0] >> components[1] >> components[2];
    argument.endStructure();
    for (double& component : components) {
        // Checked before clamping, as std::clamp would let a NaN through and turn an infinity into
        // 0 or 1.
        if (!std::isfinite(component))
            return std::nullopt;
        // Small overshoots are pulled into range: 1.2, 0.5, -0.1 becomes 1.0, 0.5, 0.0.
        component = std::clamp(component, 0.0, 1.0);
    }
    return Rgb{components[0], components[1], components[2]};
}

// Works out where the portal will put a request, so that a listener can be there before the call
// is made. The unique name loses its colon and its dots become underscores: ":1.42" with token
// lumrik_3_77 gives a path ending in request/1_42/lumrik_3_77. PortalGlobalShortcut uses it too,
// so a change here affects both.
QString PortalScreenshot::requestPath(const QString& uniqueName, const QString& token)
{
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace lumrik
