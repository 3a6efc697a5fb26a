#pragma once

#include "platform/WindowWatch.h"

#include <QAbstractNativeEventFilter>

#include <memory>

namespace lumrik {

// The frontmost application as an X11 window manager reports it (EWMH): the active window's process, the
// visible client windows of that process with their frames, and whether they are full screen. Says
// "changed" when the active window, the workspace, the client list or the active window's state or
// geometry changes.
class X11WindowWatch final : public WindowWatch, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11WindowWatch(QObject* parent = nullptr);
    ~X11WindowWatch() override;
    static X11WindowWatch& shared();

    bool isAvailable() const;
    std::optional<FrontApplication> frontApplication() const override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void watchActiveWindow();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace lumrik
