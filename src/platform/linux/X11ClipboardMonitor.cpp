#include "platform/linux/X11ClipboardMonitor.h"

#include "platform/Log.h"
#include "platform/linux/ClipboardTargets.h"
#include "platform/linux/XcbConnection.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace lumrik {

namespace {

using EventPtr = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

using xcb::owned;

} // namespace

struct X11ClipboardMonitor::Worker {
    X11ClipboardMonitor* q = nullptr;
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_window_t root = 0;
    uint8_t xfixesEvent = 0;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::mutex mutex;
    std::deque<std::pair<quint64, ClipboardReadRules>> requests;
    bool stopping = false;
    std::atomic<quint64> count{0};
    // The window class of the latest change's owner, else of the window active then, and the change whose
    // copy it puts back, if any (worker thread).
    QString latestSource;
    quint64 latestPutBackOf = 0;
    ClipboardTargets::PutBacks putBacks;
    // Target names by atom (worker thread); bounded, so an owner offering made-up atoms cannot grow it.
    static constexpr qsizetype kAtomNamesKept = 1024;
    QHash<xcb_atom_t, QString> atomNames;

    struct Atoms {
        xcb_atom_t clipboard, targets, incr, utf8, textUtf8, textPlain, uriList, png, tiff, source, hint,
            activeWindow, transfer, timestamp, text, stamp, wmCheck;
    } atoms{};

    // Lumrik's own copy, served from this connection's window while it holds the clipboard (worker
    // thread): each target with its property type and bytes, and the time the clipboard was taken at.
    struct Served {
        xcb_atom_t target, type;
        QByteArray bytes;
    };
    std::vector<Served> offer;
    bool offering = false;
    xcb_timestamp_t offeredAt = 0;
    // Copies waiting to be put on the clipboard, each with what to tell when done (under mutex).
    std::deque<std::pair<OwnCopy, std::function<void(bool)>>> claims;

    xcb_atom_t intern(const char* name)
    {
        auto reply = owned(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool open()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c))
            return false;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (!extension || !extension->present)
            return false;
        xfixesEvent = extension->first_event;
        auto version = owned(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
        if (!version)
            return false;
        root = xcb::rootOfScreen(c, screenNumber);
        if (root == XCB_WINDOW_NONE)
            return false;
        window = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        atoms = {intern("CLIPBOARD"),
                 intern("TARGETS"),
                 intern("INCR"),
                 intern("UTF8_STRING"),
                 intern("text/plain;charset=utf-8"),
                 intern("text/plain"),
                 intern("text/uri-list"),
                 intern("image/png"),
                 intern("image/tiff"),
                 intern("org.nspasteboard.source"),
                 intern("x-kde-passwordManagerHint"),
                 intern("_NET_ACTIVE_WINDOW"),
                 intern("LUMRIK_CLIPBOARD_TRANSFER"),
                 intern("TIMESTAMP"),
                 intern("TEXT"),
                 intern("LUMRIK_CLIPBOARD_STAMP"),
                 intern("_NET_SUPPORTING_WM_CHECK")};
        xcb_xfixes_select_selection_input(c, window, atoms.clipboard,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(c);
        return pipe(wake) == 0;
    }

    // The window a _NET_SUPPORTING_WM_CHECK request answers (none when it names none).
    xcb_window_t checkWindow(xcb_get_property_cookie_t cookie)
    {
        auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    // Whether w is one of the desktop's own windows: one of the window manager's client, whose check window
    // the root's _NET_SUPPORTING_WM_CHECK names (checkCookie asks it) and, while that window manager runs,
    // names itself too. On a Wayland session that client is the compositor, whose window takes the X11
    // selection to hand X11 programs a native program's copy.
    bool isDesktops(xcb_window_t w, xcb_get_property_cookie_t checkCookie)
    {
        const xcb_window_t check = checkWindow(checkCookie);
        if (check == XCB_WINDOW_NONE || w == window ||
            checkWindow(xcb_get_property(c, 0, check, atoms.wmCheck, XCB_ATOM_WINDOW, 0, 1)) != check)
            return false;
        const uint32_t clientPart = ~xcb_get_setup(c)->resource_id_mask;
        return (w & clientPart) == (check & clientPart);
    }

    QString classUpwards(xcb_window_t w, std::optional<xcb_get_property_cookie_t> first = std::nullopt)
    {
        return xcb::classUpwards(c, root, w, first);
    }

    // A request for Lumrik's own copy: answered from the offer, or refused (no such target, the copy is
    // gone, or the request is older than the time the clipboard was taken at).
    void answer(const xcb_selection_request_event_t* request)
    {
        const xcb_atom_t property = request->property == XCB_ATOM_NONE ? request->target : request->property;
        const bool current =
            request->time == XCB_CURRENT_TIME || static_cast<int32_t>(request->time - offeredAt) >= 0;
        bool served = false;
        if (offering && current && request->selection == atoms.clipboard && request->owner == window) {
            if (request->target == atoms.targets) {
                std::vector<xcb_atom_t> targets{atoms.targets, atoms.timestamp};
                for (const Served& entry : offer)
                    targets.push_back(entry.target);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                                    static_cast<uint32_t>(targets.size()), targets.data());
                served = true;
            } else if (request->target == atoms.timestamp) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_INTEGER,
                                    32, 1, &offeredAt);
                served = true;
            } else {
                for (const Served& entry : offer) {
                    if (entry.target != request->target)
                        continue;
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, property, entry.type, 8,
                                        static_cast<uint32_t>(entry.bytes.size()), entry.bytes.constData());
                    served = true;
                    break;
                }
            }
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = served ? property : xcb_atom_t(XCB_ATOM_NONE);
        xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(c);
    }

    // A fresh server time: the time of a property change on this connection's own window. Qt's clipboard
    // claims with the last time its connection saw, which a drag out can leave where the server refuses
    // every later claim; the time a claim gives must be one the server has just handed out.
    std::optional<xcb_timestamp_t> serverTime()
    {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, atoms.stamp, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(c);
        const QDeadlineTimer deadline(1000);
        for (;;) {
            EventPtr event = nextEvent(deadline);
            if (!event)
                return std::nullopt;
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                if (notify->window == window && notify->atom == atoms.stamp)
                    return notify->time;
            }
            handle(event.get());
        }
    }

    // Takes the clipboard for copy with a fresh time; true when the server made this window its owner.
    bool claim(const OwnCopy& copy)
    {
        const std::optional<xcb_timestamp_t> now = serverTime();
        if (!now)
            return false;
        offer.clear();
        for (const auto& [name, bytes] : copy.targets) {
            const xcb_atom_t target = intern(name.constData());
            if (target == XCB_ATOM_NONE)
                continue;
            const xcb_atom_t type =
                target == atoms.text ? xcb_atom_t(XCB_ATOM_STRING) : target; // TEXT answers as STRING
            offer.push_back({target, type, bytes});
        }
        offering = true;
        offeredAt = *now;
        xcb_set_selection_owner(c, window, atoms.clipboard, *now);
        auto owner =
            owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atoms.clipboard), nullptr));
        if (owner && owner->owner == window)
            return true;
        offering = false;
        offer.clear();
        return false;
    }

    // A new owner: counted and its source noted now, before anything else can take the front. Requests for
    // Lumrik's own copy are answered, and a copy another program replaced is let go.
    void handle(xcb_generic_event_t* event)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            answer(reinterpret_cast<xcb_selection_request_event_t*>(event));
            return;
        }
        if (type == XCB_SELECTION_CLEAR) {
            const auto* clear = reinterpret_cast<xcb_selection_clear_event_t*>(event);
            if (clear->selection == atoms.clipboard && clear->owner == window) {
                offering = false;
                offer.clear();
            }
            return;
        }
        if (type != xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
            return;
        const auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection != atoms.clipboard)
            return;
        const xcb_window_t owner = notify->owner;
        bool desktops = false;
        if (owner == XCB_WINDOW_NONE) {
            // Let go of, or its program ended: what takes its place at once is the same copy put back.
            putBacks.emptied(notify->timestamp, {count.load(), latestSource});
            latestSource.clear();
            latestPutBackOf = 0;
        } else {
            // The owner's class, the active window and the window manager's check window are asked together:
            // one wait for all (the window manager may have started again since the last change).
            const auto activeCookie = xcb_get_property(c, 0, root, atoms.activeWindow, XCB_ATOM_WINDOW, 0, 1);
            const auto checkCookie = xcb_get_property(c, 0, root, atoms.wmCheck, XCB_ATOM_WINDOW, 0, 1);
            const auto ownerCookie =
                owner != root ? std::optional(xcb::askWindowClass(c, owner)) : std::nullopt;
            desktops = isDesktops(owner, checkCookie);
            QString source = classUpwards(owner, ownerCookie);
            const xcb_window_t active = xcb::activeWindow(c, activeCookie);
            // A copy put back is the program's that made it, whatever window serves it now or has the
            // keyboard (GNOME Shell serves it from a window of its own, once the program's has gone).
            const std::optional<ClipboardTargets::PutBacks::Copy> putBack =
                putBacks.copied(notify->timestamp);
            if (putBack && !putBack->source.isEmpty())
                source = putBack->source;
            if (source.isEmpty())
                source = classUpwards(active);
            latestSource = source;
            latestPutBackOf = putBack ? putBack->change : 0;
        }
        const quint64 n = ++count;
        QMetaObject::invokeMethod(
            q, [q = q, n, owner, desktops] { q->changeArrived(n, owner, desktops); }, Qt::QueuedConnection);
    }

    // The next event, waiting until the deadline; events for the loop that arrive meanwhile are handled.
    EventPtr nextEvent(const QDeadlineTimer& deadline)
    {
        for (;;) {
            if (auto* event = xcb_poll_for_event(c))
                return {event, &std::free};
            if (xcb_connection_has_error(c))
                return {nullptr, &std::free};
            const qint64 left = deadline.remainingTime();
            if (left == 0)
                return {nullptr, &std::free};
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(std::min<qint64>(left, 1000))) < 0 && errno != EINTR)
                return {nullptr, &std::free};
        }
    }

    using Transfer = ClipboardTargets::Transfer;

    // The kind of an answer: its property type and format (8, 16 or 32 bits per item).
    struct Kind {
        xcb_atom_t type = XCB_ATOM_NONE;
        uint8_t format = 0;
    };

    // Asks the owner for target and collects the answer, INCR included, within limit bytes.
    Transfer convert(xcb_atom_t target, qsizetype limit, const QDeadlineTimer& deadline, QByteArray& out,
                     Kind* kind = nullptr)
    {
        out.clear();
        xcb_delete_property(c, window, atoms.transfer);
        xcb_convert_selection(c, window, atoms.clipboard, target, atoms.transfer, XCB_CURRENT_TIME);
        xcb_flush(c);
        for (;;) {
            EventPtr event = nextEvent(deadline);
            if (!event)
                return Transfer::Missing;
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) {
                handle(event.get());
                continue;
            }
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
            if (notify->requestor != window || notify->target != target)
                continue;
            if (notify->property == XCB_ATOM_NONE)
                return Transfer::Missing;
            break;
        }
        const uint32_t longs = static_cast<uint32_t>(limit / 4 + 1);
        auto reply = owned(xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, atoms.transfer, XCB_GET_PROPERTY_TYPE_ANY, 0, longs), nullptr));
        if (!reply)
            return Transfer::Missing;
        if (kind)
            *kind = {reply->type, reply->format};
        if (reply->type != atoms.incr) {
            if (reply->bytes_after > 0)
                return Transfer::TooLarge;
            out = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
            return out.size() > limit ? Transfer::TooLarge : Transfer::Done;
        }
        // INCR: the property was deleted above, which starts the chunks; an empty chunk ends them.
        xcb_flush(c);
        for (;;) {
            EventPtr event = nextEvent(deadline);
            if (!event)
                return Transfer::Missing;
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
                handle(event.get());
                continue;
            }
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
            if (notify->window != window || notify->atom != atoms.transfer ||
                notify->state != XCB_PROPERTY_NEW_VALUE)
                continue;
            auto chunk = owned(xcb_get_property_reply(
                c, xcb_get_property(c, 1, window, atoms.transfer, XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
                nullptr));
            xcb_flush(c);
            if (!chunk)
                return Transfer::Missing;
            const int length = xcb_get_property_value_length(chunk.get());
            if (length == 0)
                return Transfer::Done;
            // The chunks carry the answer's real kind.
            if (kind && out.isEmpty())
                *kind = {chunk->type, chunk->format};
            if (chunk->bytes_after > 0 || out.size() + length > limit) {
                out.clear();
                return Transfer::TooLarge;
            }
            out.append(static_cast<const char*>(xcb_get_property_value(chunk.get())), length);
        }
    }

    // The names of atoms, in their order (atoms without a name are left out). Names the server has told
    // once are kept: an atom keeps its name as long as the server runs, which outlasts this connection.
    QStringList targetNames(const QList<xcb_atom_t>& offered)
    {
        QList<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
        for (xcb_atom_t atom : offered)
            if (!atomNames.contains(atom))
                asked.append({atom, xcb_get_atom_name(c, atom)});
        QHash<xcb_atom_t, QString> fresh;
        for (const auto& [atom, cookie] : asked) {
            auto reply = owned(xcb_get_atom_name_reply(c, cookie, nullptr));
            if (!reply)
                continue;
            QString name = QString::fromUtf8(xcb_get_atom_name_name(reply.get()),
                                             xcb_get_atom_name_name_length(reply.get()));
            if (atomNames.size() < kAtomNamesKept)
                atomNames.insert(atom, name);
            else
                fresh.insert(atom, std::move(name));
        }
        QStringList names;
        for (xcb_atom_t atom : offered) {
            const auto known = atomNames.constFind(atom);
            if (known != atomNames.constEnd())
                names.append(*known);
            else if (const auto once = fresh.constFind(atom); once != fresh.constEnd())
                names.append(*once);
        }
        return names;
    }

    ClipboardContent readNow(const ClipboardReadRules& rules)
    {
        ClipboardContent content;
        content.changeCount = count.load();
        const QString source = latestSource;
        const quint64 putBackOf = latestPutBackOf;
        const QDeadlineTimer deadline(static_cast<qint64>(kReadDeadline * 1000));
        QByteArray bytes;
        Kind kind;
        if (convert(atoms.targets, 64 * 1024, deadline, bytes, &kind) != Transfer::Done ||
            kind.type != XCB_ATOM_ATOM || kind.format != 32)
            return content;
        QList<xcb_atom_t> offered;
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
            offered.append(*reinterpret_cast<const xcb_atom_t*>(bytes.constData() + i));
        content.targets = targetNames(offered);
        content.source = source;
        content.putBackOf = putBackOf;
        const auto atomOf = [&](const char* name) {
            const std::pair<const char*, xcb_atom_t> known[] = {{"org.nspasteboard.source", atoms.source},
                                                                {"x-kde-passwordManagerHint", atoms.hint},
                                                                {"text/uri-list", atoms.uriList},
                                                                {"UTF8_STRING", atoms.utf8},
                                                                {"text/plain;charset=utf-8", atoms.textUtf8},
                                                                {"text/plain", atoms.textPlain},
                                                                {"STRING", XCB_ATOM_STRING},
                                                                {"image/png", atoms.png},
                                                                {"image/tiff", atoms.tiff}};
            for (const auto& [knownName, atom] : known)
                if (qstrcmp(name, knownName) == 0)
                    return atom;
            return xcb_atom_t(XCB_ATOM_NONE);
        };
        const auto isText = [&](xcb_atom_t type) {
            return type == atoms.utf8 || type == XCB_ATOM_STRING || type == atoms.textUtf8 ||
                   type == atoms.textPlain;
        };
        const auto offers = [&](const char* name) {
            const xcb_atom_t atom = atomOf(name);
            return atom != XCB_ATOM_NONE && offered.contains(atom);
        };
        const auto fetch = [&](const char* name, qsizetype limit, QByteArray& out) {
            const xcb_atom_t target = atomOf(name);
            Kind answer;
            const Transfer result = convert(target, limit, deadline, out, &answer);
            // Text and pictures come as bytes (format 8): an answer of atoms or numbers is none, whatever was
            // asked for; and a text answer is of a text type.
            if (result == Transfer::Done &&
                (answer.format != 8 || (isText(target) && answer.type != target && !isText(answer.type))))
                return Transfer::Missing;
            return result;
        };
        ClipboardTargets::read(content, rules, {offers, fetch},
                               {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"});
        return content;
    }

    void run()
    {
        for (;;) {
            while (auto* event = xcb_poll_for_event(c)) {
                handle(event);
                std::free(event);
            }
            if (xcb_connection_has_error(c))
                return;
            std::optional<std::pair<quint64, ClipboardReadRules>> request;
            std::optional<std::pair<OwnCopy, std::function<void(bool)>>> toClaim;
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
                const bool taken = claim(toClaim->first);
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
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents & POLLIN) {
                char drain[64];
                [[maybe_unused]] const auto n = ::read(wake[0], drain, sizeof drain);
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
        for (int fd : wake)
            if (fd >= 0)
                ::close(fd);
        if (c)
            xcb_disconnect(c);
    }
};

QList<QUrl> X11ClipboardMonitor::localFiles(const QByteArray& uriList)
{
    return ClipboardTargets::localFiles(uriList);
}

X11ClipboardMonitor::X11ClipboardMonitor(QObject* parent)
    : ClipboardMonitor(parent), m_worker(std::make_unique<Worker>())
{
    m_worker->q = this;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !m_worker->open()) {
        m_worker.reset();
        return;
    }
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
}

X11ClipboardMonitor::~X11ClipboardMonitor() = default;

bool X11ClipboardMonitor::isAvailable() const
{
    return m_worker != nullptr;
}

quint64 X11ClipboardMonitor::changeCount() const
{
    return m_count;
}

bool X11ClipboardMonitor::latestChangeIsOwn() const
{
    return m_latestOwner != 0 &&
           (m_latestOwner == m_ownWindow || (m_worker && m_latestOwner == m_worker->window));
}

ClipboardChange X11ClipboardMonitor::latestChange() const
{
    if (m_latestOwner == 0)
        return ClipboardChange::Emptied;
    if (latestChangeIsOwn())
        return ClipboardChange::Own;
    return m_latestIsDesktops ? ClipboardChange::Mirrored : ClipboardChange::Copy;
}

void X11ClipboardMonitor::changeArrived(quint64 count, quint32 owner, bool desktops)
{
    m_count = count;
    m_latestOwner = owner;
    m_latestIsDesktops = desktops;
    Q_EMIT changed();
}

void X11ClipboardMonitor::read(quint64 request, ClipboardReadRules rules)
{
    if (!m_worker) {
        ClipboardContent nothing;
        nothing.changeCount = m_count;
        QMetaObject::invokeMethod(
            this, [this, request, nothing] { Q_EMIT contentRead(request, nothing); }, Qt::QueuedConnection);
        return;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->requests.emplace_back(request, std::move(rules));
    }
    m_worker->poke();
}

std::optional<X11ClipboardMonitor::OwnCopy> X11ClipboardMonitor::ownCopy(const QMimeData& data)
{
    OwnCopy copy{ClipboardTargets::ofCopy(data)};
    qsizetype total = 0;
    for (const auto& [_, bytes] : copy.targets)
        total += bytes.size();
    if (copy.targets.empty() || total > kLargestServedCopy)
        return std::nullopt;
    return copy;
}

void X11ClipboardMonitor::write(QMimeData* data, std::function<void(bool)> done)
{
    std::unique_ptr<QMimeData> owner(data);
    const auto tell = [this, done = std::move(done)](bool written) {
        if (!written)
            qCWarning(log::app) << "The clipboard could not be taken: nothing was copied";
        if (done)
            QMetaObject::invokeMethod(
                this, [done, written] { done(written); }, Qt::QueuedConnection);
    };
    // A copy of ordinary size is served from the monitor's own connection, claimed with a fresh time.
    if (m_worker) {
        if (std::optional<OwnCopy> copy = ownCopy(*data)) {
            {
                std::lock_guard lock(m_worker->mutex);
                m_worker->claims.emplace_back(std::move(*copy), [tell](bool taken) { tell(taken); });
            }
            m_worker->poke();
            return;
        }
    }
    // Larger ones (a picture) go through Qt's clipboard, and count once the server says Qt owns it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        tell(false);
        return;
    }
    clipboard->setMimeData(owner.release(), QClipboard::Clipboard);
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !m_worker) {
        tell(clipboard->ownsClipboard());
        return;
    }
    xcb_connection_t* c = x11->connection();
    auto reply = owned(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_worker->atoms.clipboard), nullptr));
    // Qt's clipboard window is one of this connection's own windows.
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool taken = reply && reply->owner != XCB_WINDOW_NONE &&
                       (reply->owner & ~setup->resource_id_mask) == setup->resource_id_base;
    if (taken)
        m_ownWindow = reply->owner;
    tell(taken);
}

} // namespace lumrik
