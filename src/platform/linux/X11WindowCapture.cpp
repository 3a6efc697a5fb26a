#include "platform/linux/X11WindowCapture.h"

#include "platform/linux/XcbConnection.h"

#include <QGuiApplication>
#include <QSet>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>

namespace lumrik {

using xcb::owned;

namespace {

// A window above this many pixels is not read (its reply alone would take over 36 MB).
constexpr qint64 kMaxPixels = 3840LL * 2400;

} // namespace

std::unique_ptr<WindowCapture> WindowCapture::make()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto capture = std::make_unique<X11WindowCapture>();
    if (!capture->isConnected())
        return nullptr;
    return capture;
}

X11WindowCapture::X11WindowCapture()
{
    int screen = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screen);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = xcb::rootOfScreen(c, screen);
    const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
    if (composite && composite->present) {
        // Redirection needs version 0.2 or later of the extension.
        auto version =
            owned(xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
        m_hasComposite = version && (version->major_version > 0 || version->minor_version >= 2);
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage && damage->present) {
        // The version must be asked before the extension is used.
        auto version = owned(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        m_hasDamage = version != nullptr;
        m_damageEvent = damage->first_event;
    }
    m_thread = std::thread([this] { run(); });
}

X11WindowCapture::~X11WindowCapture()
{
    ++m_generation;
    {
        std::lock_guard guard(m_lock);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Closing the connection also ends its redirection.
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11WindowCapture::keepContents(bool on)
{
    if (!m_connection || !m_hasComposite || on == m_keeping)
        return;
    m_keeping = on;
    std::lock_guard guard(m_lock); // the thread may be sending too
    if (on)
        xcb_composite_redirect_subwindows(m_connection, m_root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    else
        xcb_composite_unredirect_subwindows(m_connection, m_root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(m_connection);
}

void X11WindowCapture::start(const Request& request, Delivery deliver)
{
    if (!m_connection)
        return;
    m_deliver = std::move(deliver);
    const quint64 generation = ++m_generation;
    {
        std::lock_guard guard(m_lock);
        m_job = Job{generation, request};
    }
    m_wake.notify_all();
}

void X11WindowCapture::cancel()
{
    ++m_generation;
    std::lock_guard guard(m_lock);
    m_job.reset();
}

void X11WindowCapture::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_quit || m_job; });
            if (m_quit)
                return;
            job = std::move(*m_job);
            m_job.reset();
        }
        take(job);
    }
}

void X11WindowCapture::readDamage()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // Errors of watches on windows that went land here too, and are dropped.
        if (m_hasDamage && (event->response_type & 0x7f) == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            // A new watch reports the window's whole contents at once, at the request that made it: that
            // is not drawing.
            if (const auto found = m_watched.find(notify->drawable);
                found != m_watched.end() &&
                !(found->second.isNew && notify->sequence == found->second.madeAt))
                found->second.changed = true;
        }
        std::free(event);
    }
    for (auto& [window, watched] : m_watched)
        watched.isNew = false;
    std::vector<quint64> lost;
    {
        std::lock_guard guard(m_lock);
        lost.swap(m_lost);
    }
    for (quint64 window : lost)
        if (const auto found = m_watched.find(window); found != m_watched.end()) {
            found->second.changed = true;
            found->second.contents = 0;
        }
}

void X11WindowCapture::take(const Job& job)
{
    xcb_connection_t* c = m_connection;
    const auto current = [&] { return m_generation.load() == job.generation; };
    const QList<quint64> windows = job.request.windows.mid(0, kMaxWindows);
    const QSet<quint64> kept(job.request.kept.cbegin(), job.request.kept.cend());
    readDamage();
    // The watches of windows no longer asked for go (those of windows that went are gone already).
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        if (windows.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second.damage)
            xcb_damage_destroy(c, it->second.damage);
        it = m_watched.erase(it);
    }

    // Every window's size first, all asked before the first answer is read.
    std::vector<xcb_get_geometry_cookie_t> sizes;
    for (quint64 window : windows)
        sizes.push_back(xcb_get_geometry(c, xcb_drawable_t(window)));
    struct Pending {
        quint64 window;
        QSize pixels;
        uint8_t depth;
        QSize size;
        xcb_get_image_cookie_t cookie;
    };
    std::deque<Pending> queue;
    // Watched from before its contents are read: drawing from then on is reported.
    const auto takeAnew = [&](const Pending& item) {
        Watched& watched = m_watched[item.window];
        if (m_hasDamage) {
            if (!watched.damage) {
                watched.damage = xcb_generate_id(c);
                watched.madeAt = uint16_t(xcb_damage_create(c, watched.damage, xcb_drawable_t(item.window),
                                                            XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)
                                              .sequence);
                watched.isNew = true;
            }
            xcb_damage_subtract(c, watched.damage, XCB_NONE, XCB_NONE);
        }
        watched.changed = false;
        watched.pixels = item.pixels;
        queue.push_back(item);
    };
    // Each window in order, with the check of its watch where its kept picture may stay.
    std::vector<std::pair<Pending, std::optional<xcb_void_cookie_t>>> asked;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        auto geometry = owned(xcb_get_geometry_reply(c, sizes[size_t(i)], nullptr));
        if (!geometry || (geometry->depth != 24 && geometry->depth != 32))
            continue;
        const QSize size(geometry->width, geometry->height);
        if (qint64(size.width()) * size.height() > kMaxPixels)
            continue;
        const QSize pixels = picturePixels(QSizeF(size), job.request.maxSize, job.request.scale);
        if (pixels.isEmpty())
            continue;
        const Pending item{windows[i], pixels, geometry->depth, size, {}};
        const Watched& watched = m_watched[windows[i]];
        if (m_hasDamage && watched.damage && !watched.changed && watched.pixels == pixels &&
            kept.contains(windows[i])) {
            // Not drawn in since the picture the caller kept, if its watch still lives: a window that went
            // took its watch with it, and a new window may have come with the same number.
            asked.push_back({item, xcb_damage_subtract_checked(c, watched.damage, XCB_NONE, XCB_NONE)});
            continue;
        }
        asked.push_back({item, std::nullopt});
    }
    for (const auto& [item, check] : asked) {
        if (check) {
            xcb_generic_error_t* error = xcb_request_check(c, *check);
            if (!error)
                continue;
            std::free(error);
            m_watched[item.window].damage = 0;
        }
        takeAnew(item);
    }
    // A picture that is not delivered is taken next time.
    const auto lose = [this](quint64 window) {
        if (const auto found = m_watched.find(window); found != m_watched.end()) {
            found->second.changed = true;
            found->second.contents = 0;
        }
    };

    // Then the contents, kInFlight at a time, in order.
    std::deque<Pending> inFlight;
    const auto ask = [&] {
        while (!queue.empty() && int(inFlight.size()) < kInFlight && current()) {
            Pending next = queue.front();
            queue.pop_front();
            next.cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_drawable_t(next.window), 0, 0,
                                        uint16_t(next.size.width()), uint16_t(next.size.height()), ~0u);
            inFlight.push_back(next);
        }
    };
    ask();
    while (!inFlight.empty()) {
        if (!current()) {
            // Cancelled: what was asked is still answered, and dropped unread.
            for (const Pending& item : inFlight) {
                xcb_discard_reply(c, item.cookie.sequence);
                lose(item.window);
            }
            for (const Pending& item : queue)
                lose(item.window);
            return;
        }
        const Pending item = inFlight.front();
        inFlight.pop_front();
        // Unmapped or gone windows answer with an error: no picture for them.
        auto reply = owned(xcb_get_image_reply(c, item.cookie, nullptr));
        ask();
        const qsizetype stride = qsizetype(item.size.width()) * 4;
        if (!reply || xcb_get_image_data_length(reply.get()) < stride * item.size.height()) {
            lose(item.window); // gone, unmapped, or not 32 bits a pixel: no picture
            continue;
        }
        // A window drawn in again to the very pixels it had (a window uncovered redraws itself) keeps the
        // picture the caller has: nothing is scaled or sent.
        const size_t contents =
            qHashBits(xcb_get_image_data(reply.get()), size_t(stride * item.size.height()),
                      qHashMulti(0, item.size.width(), item.size.height(), item.pixels.width(),
                                 item.pixels.height(), item.depth));
        Watched& watched = m_watched[item.window];
        if (watched.contents == contents && kept.contains(item.window))
            continue;
        watched.contents = contents;
        const QImage whole(xcb_get_image_data(reply.get()), item.size.width(), item.size.height(), stride,
                           item.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QImage picture = item.pixels == item.size
                             ? whole.copy() // the reply's memory goes with it
                             : whole.scaled(item.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (item.depth == 24) {
            // The fourth byte of a 24-bit pixel is padding, not alpha: the picture is opaque.
            const int width = picture.width();
            for (int y = 0; y < picture.height(); ++y) {
                auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
                for (int x = 0; x < width; ++x)
                    line[x] |= 0xff000000u;
            }
        }
        QMetaObject::invokeMethod(
            &m_context,
            [this, window = item.window, generation = job.generation, picture = std::move(picture)] {
                if (m_generation.load() == generation && m_deliver) {
                    m_deliver(window, picture);
                    return;
                }
                std::lock_guard guard(m_lock);
                m_lost.push_back(window);
            },
            Qt::QueuedConnection);
    }
}

} // namespace lumrik
