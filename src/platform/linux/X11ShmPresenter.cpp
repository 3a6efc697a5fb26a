#include "platform/linux/X11ShmPresenter.h"

#include "platform/Log.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <xcb/shm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace lumrik {

namespace {

constexpr int kBytesPerPixel = 4;
// Larger windows are not drawn through shared memory (a segment each of this many bytes at most).
constexpr std::int64_t kMaxSegmentBytes = 256 * 1024 * 1024;
// Plain puts are split into requests of at most this many bytes.
constexpr std::uint32_t kMaxPlainRequestBytes = 4 * 1024 * 1024;

template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, &std::free};
}

void setReason(QString* whyNot, const QString& reason)
{
    if (whyNot)
        *whyNot = reason;
}

// Whether the window's visual keeps red, green and blue where premultiplied ARGB32 keeps them.
bool visualIsArgbOrder(const xcb_setup_t* setup, xcb_visualid_t visual)
{
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth)) {
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
                if (type.data->visual_id != visual)
                    continue;
                return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && type.data->red_mask == 0xff0000 &&
                       type.data->green_mask == 0xff00 && type.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

// Whether the server keeps pixels of this depth in 32 bits, in this machine's byte order.
bool pixelsAre32Bits(const xcb_setup_t* setup, std::uint8_t depth)
{
    const std::uint8_t hostOrder =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder)
        return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format)) {
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad <= 32;
    }
    return false;
}

// Copies the rectangles of region between two images of the same size and stride.
void copyRegion(uchar* to, const uchar* from, qsizetype stride, const QRegion& region)
{
    for (const QRect& rect : region) {
        const auto rowBytes = static_cast<size_t>(rect.width()) * kBytesPerPixel;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const qsizetype offset = y * stride + qsizetype(rect.x()) * kBytesPerPixel;
            std::memcpy(to + offset, from + offset, rowBytes);
        }
    }
}

} // namespace

bool X11ShmPresenter::isLocalDisplay(const QByteArray& display)
{
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display;
    if (name.isEmpty())
        return false;
    char* host = nullptr;
    int number = 0;
    if (!xcb_parse_display(name.constData(), &host, &number, nullptr))
        return false;
    const QByteArray hostName(host ? host : "");
    std::free(host);
    return hostName.isEmpty() || hostName == "unix";
}

std::unique_ptr<X11ShmPresenter> X11ShmPresenter::create(const QByteArray& display, xcb_window_t window,
                                                         QString* whyNot)
{
    if (!isLocalDisplay(display)) {
        setReason(whyNot, QStringLiteral("the display is not reached through a local socket"));
        return nullptr;
    }
    xcb_connection_t* c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        setReason(whyNot, QStringLiteral("the display does not answer"));
        return nullptr;
    }
    const auto refuse = [&](const char* reason) {
        xcb_disconnect(c);
        setReason(whyNot, QString::fromLatin1(reason));
        return std::unique_ptr<X11ShmPresenter>();
    };
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present || !owned(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr)))
        return refuse("the server has no MIT-SHM");
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes =
        owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes)
        return refuse("the window is not there");
    const xcb_setup_t* setup = xcb_get_setup(c);
    if ((geometry->depth != 24 && geometry->depth != 32) || !pixelsAre32Bits(setup, geometry->depth) ||
        !visualIsArgbOrder(setup, attributes->visual))
        return refuse("the window's pixels are not 32-bit ARGB");
    std::unique_ptr<X11ShmPresenter> presenter(
        new X11ShmPresenter(c, window, geometry->depth, shm->first_event + XCB_SHM_COMPLETION));
    if (!presenter->allocate(QSize(geometry->width, geometry->height))) {
        setReason(whyNot, QStringLiteral("the server could not attach shared memory"));
        return nullptr;
    }
    return presenter;
}

X11ShmPresenter::X11ShmPresenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth,
                                 std::uint8_t completionEvent)
    : connection_(connection), window_(window), depth_(depth), completionEvent_(completionEvent)
{
    gc_ = xcb_generate_id(connection_);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    clippedGc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, clippedGc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const std::uint64_t units = xcb_get_maximum_request_length(connection_);
    maxRequestBytes_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(units * 4, kMaxPlainRequestBytes));
}

X11ShmPresenter::~X11ShmPresenter()
{
    release();
    if (alive()) {
        xcb_free_gc(connection_, gc_);
        xcb_free_gc(connection_, clippedGc_);
        xcb_flush(connection_);
    }
    xcb_disconnect(connection_);
}

bool X11ShmPresenter::alive() const
{
    return !xcb_connection_has_error(connection_);
}

bool X11ShmPresenter::allocate(const QSize& size)
{
    release();
    size_ = size.isValid() ? size : QSize(0, 0);
    const std::int64_t bytes = std::int64_t(size_.width()) * size_.height() * kBytesPerPixel;
    if (bytes == 0)
        return true;
    if (!shared_) {
        for (Buffer& buffer : buffers_) {
            buffer.image = QImage(size_, QImage::Format_ARGB32_Premultiplied);
            buffer.image.fill(Qt::transparent);
        }
        return true;
    }
    if (bytes > kMaxSegmentBytes)
        return false;
    // Both segments are attached in one round trip; each is marked for removal as soon as the server has
    // it (or has refused it), so it goes away with the last process that maps it.
    std::array<xcb_void_cookie_t, kBuffers> attached{};
    bool ok = true;
    for (int i = 0; i < kBuffers && ok; ++i) {
        Buffer& buffer = buffers_[i];
        buffer.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(bytes), IPC_CREAT | 0600);
        if (buffer.shmid < 0) {
            ok = false;
            break;
        }
        void* memory = shmat(buffer.shmid, nullptr, 0);
        if (memory == reinterpret_cast<void*>(-1)) {
            shmctl(buffer.shmid, IPC_RMID, nullptr);
            buffer.shmid = -1;
            ok = false;
            break;
        }
        buffer.memory = static_cast<uchar*>(memory);
        buffer.segment = xcb_generate_id(connection_);
        attached[i] =
            xcb_shm_attach_checked(connection_, buffer.segment, static_cast<std::uint32_t>(buffer.shmid), 1);
    }
    for (int i = 0; i < kBuffers; ++i) {
        Buffer& buffer = buffers_[i];
        if (!buffer.segment)
            continue;
        if (auto error = owned(xcb_request_check(connection_, attached[i]))) {
            buffer.segment = 0; // never attached: nothing to detach
            ok = false;
        }
        shmctl(buffer.shmid, IPC_RMID, nullptr);
        buffer.shmid = -1;
    }
    if (!ok) {
        release();
        return false;
    }
    for (Buffer& buffer : buffers_)
        wrapMemory(buffer); // fresh segments are zeroed: transparent
    return true;
}

void X11ShmPresenter::wrapMemory(Buffer& buffer) const
{
    buffer.image = QImage(buffer.memory, size_.width(), size_.height(), size_.width() * kBytesPerPixel,
                          QImage::Format_ARGB32_Premultiplied);
}

uchar* X11ShmPresenter::pixels(Buffer& buffer)
{
    return shared_ ? buffer.memory : buffer.image.bits();
}

void X11ShmPresenter::release()
{
    for (Buffer& buffer : buffers_) {
        buffer.image = QImage();
        if (buffer.segment && alive())
            xcb_shm_detach(connection_, buffer.segment);
        if (buffer.memory)
            shmdt(buffer.memory);
        if (buffer.shmid >= 0)
            shmctl(buffer.shmid, IPC_RMID, nullptr);
        buffer = Buffer();
    }
    front_ = 0;
    drawing_ = -1;
    damage_ = QRegion();
}

void X11ShmPresenter::resize(const QSize& devicePixels)
{
    if (devicePixels == size_ && drawing_ < 0)
        return;
    if (allocate(devicePixels))
        return;
    qCWarning(log::app) << "Frames go over the X socket: the server could not attach shared memory of"
                        << devicePixels;
    shared_ = false;
    allocate(devicePixels);
}

void X11ShmPresenter::readEvents()
{
    while (auto event = owned(xcb_poll_for_event(connection_))) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == completionEvent_) {
            const auto* completion = reinterpret_cast<const xcb_shm_completion_event_t*>(event.get());
            for (Buffer& buffer : buffers_) {
                if (buffer.segment && buffer.segment == completion->shmseg)
                    buffer.pending = false;
            }
        } else if (type == 0) {
            const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event.get());
            // A put the server refused (the window gone, say) sends no completion: the server is done
            // with that buffer all the same.
            for (Buffer& buffer : buffers_) {
                if (buffer.pending && static_cast<std::uint16_t>(buffer.putSequence) == error->sequence)
                    buffer.pending = false;
            }
            if (!warned_) {
                warned_ = true;
                qCWarning(log::app) << "The X server refused a frame: error" << error->error_code
                                    << "of request" << error->major_code << error->minor_code;
            }
        }
    }
}

void X11ShmPresenter::setReadWaitLimit(std::chrono::milliseconds limit)
{
    readWaitLimit_ = limit;
}

void X11ShmPresenter::waitUntilRead(Buffer& buffer)
{
    ++counts_.waits;
    const QDeadlineTimer deadline(readWaitLimit_);
    while (buffer.pending && alive() && !deadline.hasExpired()) {
        pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
        const int ready = ::poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
        if (ready < 0 && errno != EINTR)
            break;
        readEvents();
    }
    if (buffer.pending && alive())
        ++counts_.timeouts;
    if (buffer.pending && alive() && !warned_) {
        warned_ = true;
        qCWarning(log::app) << "The X server did not read a frame within" << readWaitLimit_.count() << "ms";
    }
    // A server that is gone or stuck reads nothing more: drawing into the buffer can no longer tear.
    buffer.pending = false;
}

QImage* X11ShmPresenter::beginFrame(const QRegion& damage)
{
    return begin(damage, false);
}

QImage* X11ShmPresenter::beginRepaintingFrame(const QRegion& damage)
{
    return begin(damage, true);
}

QImage* X11ShmPresenter::begin(const QRegion& damage, bool repaints)
{
    const QRect whole(QPoint(0, 0), size_);
    if (drawing_ >= 0) { // begun again before it was shown: one frame with both damages
        damage_ += damage & whole;
        return &buffers_[drawing_].image;
    }
    const int next = (front_ + 1) % kBuffers;
    Buffer& buffer = buffers_[next];
    // What the server sent meanwhile (completions, errors) is read now, without waiting, so nothing piles up;
    // with no completion awaited only now and then (a read is a system call).
    const bool awaited =
        std::any_of(buffers_.begin(), buffers_.end(), [](const Buffer& b) { return b.pending; });
    if (alive() && (awaited || ++quietFrames_ >= kQuietFrames)) {
        quietFrames_ = 0;
        readEvents();
    }
    if (buffer.pending)
        waitUntilRead(buffer);
    // Bring the buffer up to the last frame shown: copy what changed since it was shown itself (but for
    // what this frame paints over anyway).
    if (shared_ && buffer.image.constBits() != buffer.memory)
        wrapMemory(buffer);
    const QRegion stale = repaints ? buffer.stale - damage : buffer.stale;
    copyRegion(pixels(buffer), pixels(buffers_[front_]), qsizetype(size_.width()) * kBytesPerPixel,
               stale & whole);
    buffer.stale = QRegion();
    drawing_ = next;
    damage_ = damage & whole;
    return &buffer.image;
}

void X11ShmPresenter::sendPlain(const Buffer& buffer, const QRect& rect)
{
    const auto rowBytes = static_cast<std::uint32_t>(rect.width()) * kBytesPerPixel;
    const std::uint32_t room = maxRequestBytes_ > 64 ? maxRequestBytes_ - 64 : 0;
    const int rowsEach = std::max(1, static_cast<int>(room / rowBytes));
    std::vector<uint8_t>& rows = rows_;
    for (int top = rect.top(); top <= rect.bottom(); top += rowsEach) {
        const int height = std::min(rowsEach, rect.bottom() + 1 - top);
        const uint8_t* data = buffer.image.constScanLine(top) + rect.x() * kBytesPerPixel;
        if (rect.width() != size_.width()) { // rows of part of the image: gathered into one block
            rows.resize(static_cast<size_t>(rowBytes) * height);
            for (int y = 0; y < height; ++y)
                std::memcpy(rows.data() + static_cast<size_t>(y) * rowBytes,
                            buffer.image.constScanLine(top + y) + rect.x() * kBytesPerPixel, rowBytes);
            data = rows.data();
        }
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                      static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(height),
                      static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(top), 0, depth_,
                      rowBytes * static_cast<std::uint32_t>(height), data);
        ++counts_.plainPuts;
    }
    // Kept for the next frame's small put, not a large one's.
    if (rows.capacity() > std::size_t(kPlainPutBytes))
        rows = {};
}

void X11ShmPresenter::putShared(Buffer& buffer)
{
    // One put for all of the damage: of several rectangles, their bounds through a clip of them (between
    // them the window keeps what it shows, which the widgets may have painted since this buffer's frame).
    const QRect bounds = damage_.boundingRect();
    std::uint32_t gc = gc_;
    if (damage_.rectCount() > 1) {
        clip_.clear();
        for (const QRect& rect : damage_)
            clip_.push_back({static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                             static_cast<std::uint16_t>(rect.width()),
                             static_cast<std::uint16_t>(rect.height())});
        xcb_set_clip_rectangles(connection_, XCB_CLIP_ORDERING_YX_SORTED, clippedGc_, 0, 0,
                                static_cast<std::uint32_t>(clip_.size()), clip_.data());
        gc = clippedGc_;
    }
    const xcb_void_cookie_t put = xcb_shm_put_image(
        connection_, window_, gc, static_cast<std::uint16_t>(size_.width()),
        static_cast<std::uint16_t>(size_.height()), static_cast<std::uint16_t>(bounds.x()),
        static_cast<std::uint16_t>(bounds.y()), static_cast<std::uint16_t>(bounds.width()),
        static_cast<std::uint16_t>(bounds.height()), static_cast<std::int16_t>(bounds.x()),
        static_cast<std::int16_t>(bounds.y()), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 1, buffer.segment, 0);
    ++counts_.sharedPuts;
    buffer.putSequence = put.sequence;
    buffer.pending = true;
}

void X11ShmPresenter::endFrame()
{
    if (drawing_ < 0)
        return;
    Buffer& buffer = buffers_[drawing_];
    const qsizetype stride = qsizetype(size_.width()) * kBytesPerPixel;
    if (buffer.image.size() == size_ && buffer.image.format() != QImage::Format_ARGB32_Premultiplied)
        buffer.image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (buffer.image.size() != size_) {
        // The caller put another image in its place: that frame is not shown, and the buffer goes back
        // to the last frame's pixels.
        qCWarning(log::app) << "A frame of" << buffer.image.size() << "was not shown in a window of" << size_;
        if (shared_) {
            wrapMemory(buffer);
        } else {
            buffer.image = QImage(size_, QImage::Format_ARGB32_Premultiplied);
            copyRegion(buffer.image.bits(), pixels(buffers_[front_]), stride, QRect(QPoint(0, 0), size_));
        }
        damage_ = QRegion();
    }
    // Painting detaches the image from the shared memory when the caller holds a copy of it: what was
    // painted is taken back.
    if (shared_ && buffer.image.constBits() != buffer.memory) {
        copyRegion(buffer.memory, buffer.image.constBits(), stride, damage_);
        wrapMemory(buffer);
    }
    if (alive() && !damage_.isEmpty()) {
        std::int64_t bytes = 0;
        for (const QRect& rect : damage_)
            bytes += std::int64_t(rect.width()) * rect.height() * kBytesPerPixel;
        if (!shared_ || (bytes < kPlainPutBytes && damage_.rectCount() == 1)) {
            for (const QRect& rect : damage_)
                sendPlain(buffer, rect);
        } else {
            putShared(buffer);
        }
        xcb_flush(connection_);
    }
    for (int i = 0; i < kBuffers; ++i) {
        if (i != drawing_)
            buffers_[i].stale += damage_;
    }
    front_ = drawing_;
    drawing_ = -1;
    damage_ = QRegion();
    ++counts_.frames;
}

} // namespace lumrik
