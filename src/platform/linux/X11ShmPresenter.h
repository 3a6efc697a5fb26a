#pragma once

#include "platform/FramePresenter.h"

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumrik {

// Frames of one X11 window through shared memory, on an xcb connection of its own. Two shared-memory
// images are drawn in turn: while the server reads the one put last, the caller draws into the other,
// which first takes over what changed in the last frame. A put asks the server for a completion event;
// nothing watches the connection (no wake-up of its own): what the server sent is read, without waiting,
// as a frame begins while a put waits for its completion (else once every kQuietFrames frames, for the
// errors of plain puts), and only if the server has not read the buffer wanted yet does beginFrame() wait
// for it (counted in waits). Small damage of one rectangle goes over the socket instead (no completion
// needed); damage of several rectangles is one shared-memory put of their bounds, clipped to them.
//
// The segments are marked for removal as soon as the server has attached them, so nothing is left behind
// when the program or the server ends.
class X11ShmPresenter final : public FramePresenter {
public:
    static constexpr int kBuffers = 2;
    // Damage of fewer bytes than this is sent with a plain put.
    static constexpr std::int64_t kPlainPutBytes = 64 * 1024;
    // Frames begun with no completion awaited between two reads of the connection.
    static constexpr int kQuietFrames = 24;

    struct Counts {
        int frames = 0;     // frames shown
        int sharedPuts = 0; // shared-memory puts sent
        int plainPuts = 0;  // plain puts sent
        int waits = 0;      // times beginFrame() waited for the server to read a buffer
        int timeouts = 0;   // waits that ran out before the server had read it
    };

    // A presenter for window on the display named display (empty: $DISPLAY), sized as the window is now.
    // Null when the display is not on this machine or its server lacks MIT-SHM, when the window is not
    // there, or when the window's pixels are not 32 bits of the machine's byte order; whyNot tells which.
    static std::unique_ptr<X11ShmPresenter> create(const QByteArray& display, xcb_window_t window,
                                                   QString* whyNot = nullptr);
    // Whether a display name reaches a server on this machine through its local socket (shared memory
    // needs one; a TCP display, even on localhost, may be forwarded from elsewhere).
    static bool isLocalDisplay(const QByteArray& display);

    ~X11ShmPresenter() override;
    X11ShmPresenter(const X11ShmPresenter&) = delete;
    X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;

    QImage* beginFrame(const QRegion& damage) override;
    QImage* beginRepaintingFrame(const QRegion& damage) override;
    void endFrame() override;
    void resize(const QSize& devicePixels) override;

    // The longest beginFrame() waits for the server to read the buffer wanted before drawing into it anyway
    // (a server that reads nothing for that long is stuck or gone).
    void setReadWaitLimit(std::chrono::milliseconds limit);

    const Counts& counts() const { return counts_; }
    int depth() const { return depth_; }
    // Whether frames still go through shared memory (after a failed resize they go over the socket).
    bool usesSharedMemory() const { return shared_; }

private:
    struct Buffer {
        int shmid = -1;
        std::uint32_t segment = 0;
        uchar* memory = nullptr;
        QImage image;
        bool pending = false;         // put and not yet read by the server
        unsigned int putSequence = 0; // the request that put it last
        QRegion stale;                // changed by frames shown since this buffer was shown last
    };

    X11ShmPresenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth,
                    std::uint8_t completionEvent);
    // repaints: the caller paints over all of damage, which is then not brought up to date.
    QImage* begin(const QRegion& damage, bool repaints);
    bool allocate(const QSize& size);
    void release();
    void readEvents();
    void waitUntilRead(Buffer& buffer);
    void sendPlain(const Buffer& buffer, const QRect& rect);
    void putShared(Buffer& buffer);
    void wrapMemory(Buffer& buffer) const;
    uchar* pixels(Buffer& buffer);
    bool alive() const;

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
    std::uint32_t gc_ = 0;
    std::uint32_t clippedGc_ = 0; // clipped to the damage of a put of several rectangles
    std::uint8_t depth_ = 0;
    std::uint8_t completionEvent_ = 0;
    std::uint32_t maxRequestBytes_ = 0;
    bool shared_ = true;
    bool warned_ = false;
    std::chrono::milliseconds readWaitLimit_{1000};
    QSize size_;
    std::array<Buffer, kBuffers> buffers_;
    int front_ = 0;
    int drawing_ = -1;
    QRegion damage_;
    int quietFrames_ = 0;               // frames begun since the connection was read last
    std::vector<std::uint8_t> rows_;    // a plain put's rows gathered
    std::vector<xcb_rectangle_t> clip_; // a clipped put's rectangles
    Counts counts_;
};

} // namespace lumrik
