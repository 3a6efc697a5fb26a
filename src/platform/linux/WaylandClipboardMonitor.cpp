#include "platform/linux/WaylandClipboardMonitor.h"

#include "platform/Log.h"
#include "platform/linux/ClipboardTargets.h"
#include "platform/linux/XcbConnection.h"

#include <wlr-data-control-unstable-v1-client-protocol.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRandomGenerator>

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace lumrik {

namespace {

int waitMs(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return left < 0 ? 1000 : static_cast<int>(std::min<qint64>(left, 1000));
}

} // namespace

struct WaylandClipboardMonitor::Worker {
    WaylandClipboardMonitor* q = nullptr;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    zwlr_data_control_manager_v1* manager = nullptr;
    zwlr_data_control_device_v1* device = nullptr;
    // The session's XWayland, where the copying program's window class is asked when an X11 window is
    // active (both compositors name no window there while a native one is).
    xcb_connection_t* x11 = nullptr;
    xcb_window_t x11Root = XCB_WINDOW_NONE;
    xcb_atom_t activeAtom = XCB_ATOM_NONE;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::mutex mutex;
    std::deque<std::pair<quint64, ClipboardReadRules>> requests;
    // Copies waiting to be put on the clipboard, each with what to tell when done (under mutex).
    std::deque<std::pair<std::vector<std::pair<QByteArray, QByteArray>>, std::function<void(bool)>>> claims;
    bool stopping = false;
    bool seatGone = false; // the device was finished (worker thread)
    std::atomic<quint64> count{0};
    // Off while the connection opens: the selection the device starts with was there before, not a change.
    bool announcing = false;
    // The MIME type every copy of this monitor carries besides its content: a selection that offers it is
    // Lumrik's own. Random per monitor, so another program's copy cannot pass for one by chance.
    QByteArray mark;

    // An offer of another program (or of Lumrik's own copy), with the MIME types it names. Kept while it is
    // the selection or a read of it goes on.
    struct Offer {
        zwlr_data_control_offer_v1* proxy = nullptr;
        QList<QByteArray> types;
        bool tooManyTypes = false;
        // The copying program as far as known when it became the selection: the class of the X11 window
        // active then, or for a copy put back, the source of the copy it puts back.
        QString activeClass;
        quint64 putBackOf = 0; // the change whose copy it puts back, if any
        ~Offer()
        {
            if (proxy)
                zwlr_data_control_offer_v1_destroy(proxy);
        }
    };
    // Offers introduced but not yet made the selection, and the selection now (worker thread).
    std::vector<std::shared_ptr<Offer>> introduced;
    std::shared_ptr<Offer> selection;
    // Copies put back as their programs let go of the clipboard, timed on a clock of the worker's own.
    ClipboardTargets::PutBacks putBacks;
    QElapsedTimer clock;

    // Lumrik's copy on the clipboard, served until the compositor cancels it (worker thread).
    struct Source {
        Worker* worker = nullptr;
        zwlr_data_control_source_v1* proxy = nullptr;
        std::vector<std::pair<QByteArray, QByteArray>> types;
        bool cancelled = false;
        ~Source()
        {
            if (proxy)
                zwlr_data_control_source_v1_destroy(proxy);
        }
    };
    std::vector<std::unique_ptr<Source>> sources;
    // Transfers of Lumrik's copy to pasting programs, written as the pipes take them (worker thread).
    struct Sending {
        int fd = -1;
        QByteArray bytes;
        qsizetype written = 0;
        QDeadlineTimer deadline;
    };
    std::vector<Sending> sendings;

    static const wl_registry_listener registryListener;
    static const wl_seat_listener seatListener;
    static const zwlr_data_control_device_v1_listener deviceListener;
    static const zwlr_data_control_offer_v1_listener offerListener;
    static const zwlr_data_control_source_v1_listener sourceListener;
    static const wl_callback_listener syncListener;

    // Runs on the GUI thread, once: each wait for the compositor is bounded.
    bool open()
    {
        display = wl_display_connect(nullptr);
        if (!display || pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &registryListener, this);
        if (!roundtrip() || !manager || !seat)
            return false;
        device = zwlr_data_control_manager_v1_get_data_device(manager, seat);
        zwlr_data_control_device_v1_add_listener(device, &deviceListener, this);
        if (!roundtrip() || !device)
            return false;
        openX11();
        clock.start();
        announcing = true;
        return true;
    }

    // Waits until the compositor has handled every request sent so far; false once the connection is
    // lost or after two seconds.
    bool roundtrip()
    {
        bool handled = false;
        wl_callback* sync = wl_display_sync(display);
        wl_callback_add_listener(sync, &syncListener, &handled);
        const QDeadlineTimer deadline(2000);
        while (!handled && !deadline.hasExpired() && !isStopping())
            if (!pump(waitMs(deadline)))
                break;
        wl_callback_destroy(sync);
        return handled;
    }

    void openX11()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        int screenNumber = 0;
        x11 = xcb_connect(nullptr, &screenNumber);
        if (!xcb_connection_has_error(x11)) {
            x11Root = xcb::rootOfScreen(x11, screenNumber);
            activeAtom = xcb::atom(x11, "_NET_ACTIVE_WINDOW");
        }
        if (x11Root == XCB_WINDOW_NONE || activeAtom == XCB_ATOM_NONE) {
            xcb_disconnect(x11);
            x11 = nullptr;
        }
    }

    // The X11 window active now, if one is (none while a native one is), and its class.
    std::pair<xcb_window_t, QString> activeX11Window()
    {
        if (!x11 || xcb_connection_has_error(x11))
            return {XCB_WINDOW_NONE, QString()};
        const auto cookie = xcb_get_property(x11, 0, x11Root, activeAtom, XCB_ATOM_WINDOW, 0, 1);
        const xcb_window_t active = xcb::activeWindow(x11, cookie);
        return {active, xcb::classUpwards(x11, x11Root, active)};
    }

    void global(uint32_t name, const char* interface, uint32_t version)
    {
        if (!manager && qstrcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
            manager = static_cast<zwlr_data_control_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
        else if (!seat && qstrcmp(interface, wl_seat_interface.name) == 0 && version >= 1) {
            seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            wl_seat_add_listener(seat, &seatListener, this);
        }
    }

    void offerIntroduced(zwlr_data_control_offer_v1* proxy)
    {
        auto offer = std::make_shared<Offer>();
        offer->proxy = proxy;
        zwlr_data_control_offer_v1_add_listener(proxy, &offerListener, offer.get());
        introduced.push_back(std::move(offer));
    }

    static void typeOffered(Offer* offer, const char* type)
    {
        if (offer->types.size() >= kOfferedTypesKept) {
            offer->tooManyTypes = true;
            return;
        }
        offer->types.append(QByteArray(type));
    }

    // A new selection: counted, and told with whether it is Lumrik's own. Offers introduced for anything
    // else (another seat's or the primary selection) are let go.
    void selectionArrived(zwlr_data_control_offer_v1* proxy)
    {
        std::shared_ptr<Offer> next;
        for (const auto& offer : introduced)
            if (proxy && offer->proxy == proxy)
                next = offer;
        introduced.clear();
        const std::shared_ptr<Offer> previous = std::exchange(selection, std::move(next));
        if (!announcing)
            return;
        // Noted now, before anything else can take the front.
        const quint32 now = static_cast<quint32>(clock.elapsed());
        bool inX11Window = false;
        if (!selection) {
            // Let go of, or its program ended: what takes its place at once is the same copy put back.
            putBacks.emptied(now, {count.load(), previous ? previous->activeClass : QString()});
        } else {
            const auto [active, activeClass] = activeX11Window();
            inX11Window = active != XCB_WINDOW_NONE;
            selection->activeClass = activeClass;
            if (const auto putBack = putBacks.copied(now)) {
                selection->putBackOf = putBack->change;
                if (!putBack->source.isEmpty())
                    selection->activeClass = putBack->source;
            }
        }
        const bool own = selection && selection->types.contains(mark);
        const bool empty = !selection;
        const quint64 n = ++count;
        QMetaObject::invokeMethod(
            q, [q = q, n, own, empty, inX11Window] { q->changeArrived(n, own, empty, inX11Window); },
            Qt::QueuedConnection);
    }

    void sendRequested(Source* source, const char* type, int fd)
    {
        const QByteArray wanted(type);
        const auto entry = std::find_if(source->types.begin(), source->types.end(),
                                        [&](const auto& offered) { return offered.first == wanted; });
        if (source->cancelled || entry == source->types.end() ||
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) < 0) {
            ::close(fd);
            return;
        }
        sendings.push_back(
            {fd, entry->second, 0, QDeadlineTimer(static_cast<qint64>(kServeDeadline * 1000))});
        serve();
    }

    void sourceCancelled(Source* source)
    {
        source->cancelled = true;
        std::erase_if(sources, [&](const auto& kept) { return kept.get() == source; });
    }

    // Writes what each pipe takes now; a transfer ends when all is written, the reader has gone, or its
    // deadline has passed.
    void serve()
    {
        std::erase_if(sendings, [](Sending& sending) {
            while (sending.written < sending.bytes.size()) {
                const ssize_t n = ::write(sending.fd, sending.bytes.constData() + sending.written,
                                          static_cast<size_t>(sending.bytes.size() - sending.written));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0 && errno == EAGAIN && !sending.deadline.hasExpired())
                    return false;
                if (n <= 0)
                    break;
                sending.written += n;
            }
            ::close(sending.fd);
            return true;
        });
    }

    // Dispatches what the compositor has sent and waits for more, for the wake pipe or for extra to become
    // readable, at most timeoutMs (-1: no limit); pipes of Lumrik's copy are written as they drain. False
    // once the connection is lost.
    bool pump(int timeoutMs, int extra = -1, bool* extraReady = nullptr)
    {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        // A full socket takes the rest of the requests once it drains.
        const bool unsent = wl_display_flush(display) < 0;
        if (unsent && errno != EAGAIN) {
            wl_display_cancel_read(display);
            return false;
        }
        std::vector<pollfd> fds{
            {wl_display_get_fd(display), static_cast<short>(unsent ? POLLIN | POLLOUT : POLLIN), 0},
            {wake[0], POLLIN, 0}};
        if (extra >= 0)
            fds.push_back({extra, POLLIN, 0});
        for (const Sending& sending : sendings)
            fds.push_back({sending.fd, POLLOUT, 0});
        // Transfers of Lumrik's copy are looked at again by their deadline.
        for (const Sending& sending : sendings)
            timeoutMs =
                timeoutMs < 0 ? waitMs(sending.deadline) : std::min(timeoutMs, waitMs(sending.deadline));
        if (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) {
            wl_display_cancel_read(display);
            return false;
        }
        if (fds[0].revents & POLLIN) {
            if (wl_display_read_events(display) < 0)
                return false;
        } else {
            wl_display_cancel_read(display);
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
                return false;
        }
        if (wl_display_dispatch_pending(display) < 0)
            return false;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wake[0], drain, sizeof drain) > 0) {
            }
        }
        if (extraReady)
            *extraReady = extra >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        if (!sendings.empty())
            serve();
        return !seatGone;
    }

    bool isStopping()
    {
        std::lock_guard lock(mutex);
        return stopping;
    }

    using Transfer = ClipboardTargets::Transfer;

    // Asks offer's program for type and collects the answer within limit bytes and the deadline.
    Transfer fetch(Offer& offer, const char* type, qsizetype limit, const QDeadlineTimer& deadline,
                   QByteArray& out)
    {
        out.clear();
        int fds[2];
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            return Transfer::Missing;
        zwlr_data_control_offer_v1_receive(offer.proxy, type, fds[1]);
        wl_display_flush(display);
        ::close(fds[1]);
        Transfer result = Transfer::Missing;
        char chunk[64 * 1024];
        while (!deadline.hasExpired() && !isStopping()) {
            const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
            if (n == 0) {
                result = Transfer::Done;
                break;
            }
            if (n > 0) {
                if (out.size() + n > limit) {
                    out.clear();
                    result = Transfer::TooLarge;
                    break;
                }
                out.append(chunk, n);
                continue;
            }
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                break;
            bool readable = false;
            if (!pump(waitMs(deadline), fds[0], &readable))
                break;
        }
        ::close(fds[0]);
        if (result != Transfer::Done)
            out.clear();
        return result;
    }

    ClipboardContent readNow(const ClipboardReadRules& rules)
    {
        ClipboardContent content;
        content.changeCount = count.load();
        // The read holds the offer: a newer selection arriving meanwhile does not take it away.
        const std::shared_ptr<Offer> offer = selection;
        if (!offer || offer->tooManyTypes)
            return content;
        for (const QByteArray& type : offer->types)
            content.targets.append(QString::fromUtf8(type));
        content.source = offer->activeClass;
        content.putBackOf = offer->putBackOf;
        const QDeadlineTimer deadline(static_cast<qint64>(kReadDeadline * 1000));
        ClipboardTargets::read(content, rules,
                               {[&](const char* name) { return offer->types.contains(QByteArray(name)); },
                                [&](const char* name, qsizetype limit, QByteArray& out) {
                                    return fetch(*offer, name, limit, deadline, out);
                                }},
                               {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING"});
        return content;
    }

    // Puts a copy on the clipboard; true when the compositor took it (the source still stands once it has
    // handled the request).
    bool claim(std::vector<std::pair<QByteArray, QByteArray>> types)
    {
        auto source = std::make_unique<Source>();
        source->worker = this;
        source->types = std::move(types);
        source->types.emplace_back(mark, QByteArray());
        source->proxy = zwlr_data_control_manager_v1_create_data_source(manager);
        zwlr_data_control_source_v1_add_listener(source->proxy, &sourceListener, source.get());
        for (const auto& [type, _] : source->types)
            zwlr_data_control_source_v1_offer(source->proxy, type.constData());
        zwlr_data_control_device_v1_set_selection(device, source->proxy);
        Source* claimed = source.get();
        sources.push_back(std::move(source));
        return roundtrip() && std::any_of(sources.begin(), sources.end(),
                                          [&](const auto& kept) { return kept.get() == claimed; });
    }

    void run()
    {
        // A pasting program that goes away mid-transfer must not end Lumrik: its pipe says EPIPE instead.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        // Until the connection is lost, or the seat whose clipboard this is goes away.
        while (device) {
            std::optional<std::pair<quint64, ClipboardReadRules>> request;
            std::optional<
                std::pair<std::vector<std::pair<QByteArray, QByteArray>>, std::function<void(bool)>>>
                toClaim;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    return;
                if (!claims.empty()) {
                    toClaim = std::move(claims.front());
                    claims.pop_front();
                } else if (!requests.empty()) {
                    request = std::move(requests.front());
                    requests.pop_front();
                }
            }
            if (toClaim) {
                const bool taken = claim(std::move(toClaim->first));
                QMetaObject::invokeMethod(
                    q, [done = std::move(toClaim->second), taken] { done(taken); }, Qt::QueuedConnection);
                continue;
            }
            if (request) {
                ClipboardContent content = readNow(request->second);
                const quint64 id = request->first;
                QMetaObject::invokeMethod(
                    q, [q = q, id, content = std::move(content)] { Q_EMIT q->contentRead(id, content); },
                    Qt::QueuedConnection);
                continue;
            }
            if (!pump(-1))
                break;
        }
        lost();
    }

    // The compositor went away: every later request is answered with nothing.
    void lost()
    {
        QMetaObject::invokeMethod(
            q, [q = q] { q->connectionLost(); }, Qt::QueuedConnection);
        for (;;) {
            std::deque<std::pair<quint64, ClipboardReadRules>> reads;
            std::deque<std::pair<std::vector<std::pair<QByteArray, QByteArray>>, std::function<void(bool)>>>
                writes;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    return;
                reads.swap(requests);
                writes.swap(claims);
            }
            for (auto& [id, _] : reads) {
                ClipboardContent nothing;
                nothing.changeCount = count.load();
                QMetaObject::invokeMethod(
                    q, [q = q, id = id, nothing] { Q_EMIT q->contentRead(id, nothing); },
                    Qt::QueuedConnection);
            }
            for (auto& [_, done] : writes)
                QMetaObject::invokeMethod(
                    q, [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
            pollfd fd{wake[0], POLLIN, 0};
            if (poll(&fd, 1, -1) < 0 && errno != EINTR)
                return;
            char drain[64];
            while (::read(wake[0], drain, sizeof drain) > 0) {
            }
        }
    }

    void poke()
    {
        const char byte = 1;
        [[maybe_unused]] const auto n = ::write(wake[1], &byte, 1);
    }

    ~Worker()
    {
        if (thread.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            poke();
            thread.join();
        }
        for (Sending& sending : sendings)
            ::close(sending.fd);
        sources.clear();
        introduced.clear();
        selection.reset();
        if (device)
            zwlr_data_control_device_v1_destroy(device);
        if (manager)
            zwlr_data_control_manager_v1_destroy(manager);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
        if (x11)
            xcb_disconnect(x11);
        for (int fd : wake)
            if (fd >= 0)
                ::close(fd);
    }
};

const wl_registry_listener WaylandClipboardMonitor::Worker::registryListener = {
    [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
        static_cast<Worker*>(data)->global(name, interface, version);
    },
    [](void*, wl_registry*, uint32_t) {}};

const wl_seat_listener WaylandClipboardMonitor::Worker::seatListener = {[](void*, wl_seat*, uint32_t) {},
                                                                        [](void*, wl_seat*, const char*) {}};

const zwlr_data_control_device_v1_listener WaylandClipboardMonitor::Worker::deviceListener = {
    [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        static_cast<Worker*>(data)->offerIntroduced(offer);
    },
    [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        static_cast<Worker*>(data)->selectionArrived(offer);
    },
    [](void* data, zwlr_data_control_device_v1* finished) {
        // The seat is gone: so is the clipboard this device followed.
        auto* worker = static_cast<Worker*>(data);
        zwlr_data_control_device_v1_destroy(finished);
        worker->device = nullptr;
        worker->seatGone = true;
    },
    [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}};

const zwlr_data_control_offer_v1_listener WaylandClipboardMonitor::Worker::offerListener = {
    [](void* data, zwlr_data_control_offer_v1*, const char* type) {
        typeOffered(static_cast<Offer*>(data), type);
    }};

const zwlr_data_control_source_v1_listener WaylandClipboardMonitor::Worker::sourceListener = {
    [](void* data, zwlr_data_control_source_v1*, const char* type, int32_t fd) {
        auto* source = static_cast<Source*>(data);
        source->worker->sendRequested(source, type, fd);
    },
    [](void* data, zwlr_data_control_source_v1*) {
        auto* source = static_cast<Source*>(data);
        source->worker->sourceCancelled(source);
    }};

const wl_callback_listener WaylandClipboardMonitor::Worker::syncListener = {
    [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};

std::unique_ptr<WaylandClipboardMonitor> WaylandClipboardMonitor::connect(QObject* parent)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    auto worker = std::make_unique<Worker>();
    worker->mark = "application/x-lumrik-copy-" +
                   QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    if (!worker->open())
        return nullptr;
    std::unique_ptr<WaylandClipboardMonitor> monitor(new WaylandClipboardMonitor(std::move(worker), parent));
    Worker* running = monitor->m_worker.get();
    running->thread = std::thread([running] { running->run(); });
    return monitor;
}

WaylandClipboardMonitor::WaylandClipboardMonitor(std::unique_ptr<Worker> worker, QObject* parent)
    : ClipboardMonitor(parent), m_worker(std::move(worker))
{
    m_worker->q = this;
}

WaylandClipboardMonitor::~WaylandClipboardMonitor() = default;

bool WaylandClipboardMonitor::isConnected() const
{
    return m_connected;
}

quint64 WaylandClipboardMonitor::changeCount() const
{
    return m_count;
}

bool WaylandClipboardMonitor::latestChangeIsOwn() const
{
    return m_latestIsOwn;
}

ClipboardChange WaylandClipboardMonitor::latestChange() const
{
    if (m_latestIsOwn)
        return ClipboardChange::Own;
    return m_latestIsEmpty ? ClipboardChange::Emptied : ClipboardChange::Copy;
}

bool WaylandClipboardMonitor::latestChangeInX11Window() const
{
    return m_latestInX11Window;
}

void WaylandClipboardMonitor::changeArrived(quint64 count, bool own, bool empty, bool inX11Window)
{
    m_count = count;
    m_latestIsOwn = own;
    m_latestIsEmpty = empty;
    m_latestInX11Window = inX11Window;
    Q_EMIT changed();
}

void WaylandClipboardMonitor::connectionLost()
{
    if (!m_connected)
        return;
    m_connected = false;
    qCWarning(log::app) << "The Wayland compositor went away: the clipboard is no longer followed";
    Q_EMIT disconnected();
}

void WaylandClipboardMonitor::read(quint64 request, ClipboardReadRules rules)
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->requests.emplace_back(request, std::move(rules));
    }
    m_worker->poke();
}

std::vector<std::pair<QByteArray, QByteArray>> WaylandClipboardMonitor::offeredTypes(const QMimeData& data)
{
    // TEXT is an X11 request that names no encoding; Wayland programs ask for a MIME type.
    std::vector<std::pair<QByteArray, QByteArray>> types = ClipboardTargets::ofCopy(data);
    std::erase_if(types, [](const auto& entry) { return entry.first == "TEXT"; });
    return types;
}

void WaylandClipboardMonitor::write(QMimeData* data, std::function<void(bool)> done)
{
    std::unique_ptr<QMimeData> owner(data);
    auto types = offeredTypes(*data);
    const auto tell = [this, done = std::move(done)](bool written) {
        if (!written)
            qCWarning(log::app) << "The clipboard could not be taken: nothing was copied";
        if (done)
            QMetaObject::invokeMethod(
                this, [done, written] { done(written); }, Qt::QueuedConnection);
    };
    if (types.empty()) {
        tell(false);
        return;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->claims.emplace_back(std::move(types), [tell](bool taken) { tell(taken); });
    }
    m_worker->poke();
}

} // namespace lumrik
