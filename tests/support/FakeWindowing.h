#pragma once

#include "platform/CompositorPointer.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"

#include <QList>
#include <QRegion>

#include <optional>

namespace lumrik::test {

// The window shapes a window asked for, in order.
class RecordingShape final : public InputShape {
public:
    QList<std::optional<QRegion>> inputs;
    QList<std::optional<QRegion>> visibles;
    bool transparency = true;
    void setInputRegion(QWindow*, const std::optional<QRegion>& region) override { inputs << region; }
    void setVisibleRegion(QWindow*, const std::optional<QRegion>& region) override { visibles << region; }
    bool showsTransparency() const override { return transparency; }
};

// The compositor as a window sees it: it starts and ends when the test says.
class FakeCompositor final : public CompositorWatch {
public:
    bool composited = true;
    bool isComposited() const override { return composited; }
    void set(bool on)
    {
        composited = on;
        Q_EMIT compositedChanged(on);
    }
};

// The compositor's word on the pointer: counts its starts and stops, and moves (or ends a spell of input)
// when the test says.
class FakeCompositorPointer final : public CompositorPointer {
public:
    int starts = 0;
    int stops = 0;
    void move(QPoint position) { Q_EMIT moved(position); }
    void endInput(double secondsAgo) { Q_EMIT inputEnded(secondsAgo); }

protected:
    void start() override { ++starts; }
    void stop() override { ++stops; }
};

// The window manager as a window sees it: who is active, and what the window asked for.
class FakeDesktop final : public DesktopWindows {
public:
    std::optional<WindowId> active;
    QList<WindowId> activated;
    int keptOffTaskbars = 0;
    std::optional<WindowId> activeWindow() override { return active; }
    void activate(WindowId window, const QWindow*) override
    {
        activated << window;
        active = window;
    }
    void keepOffTaskbars(QWindow*) override { ++keptOffTaskbars; }
    // The press times that requests for the program's own windows carried.
    QList<quint32> ownActivations;
    void activateOwn(QWindow*, quint32 userTime) override { ownActivations << userTime; }
    // The desktop's time now (0: none).
    quint32 now = 0;
    quint32 serverTime() override { return now; }
    // Whether a compositor listens to the window's frame yet, and how often it was asked for no shadow.
    bool compositorListens = true;
    int shadowAsks = 0;
    bool keepCompositorShadowOff(QWindow*) override
    {
        ++shadowAsks;
        return compositorListens;
    }
};

} // namespace lumrik::test
