#pragma once

#include "tray/TraySelection.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QKeyEvent;

namespace lumrik {

// Gives the tray page its keys: an event filter on the notch panel's window turns each key press into a
// tray command while the page is active, the window has the keyboard and no text field has the focus. A
// used command swallows the key; otherwise it goes on. A held key repeats only the arrow keys. GUI thread.
class TrayKeyCatcher : public QObject {
    Q_OBJECT
public:
    explicit TrayKeyCatcher(std::function<bool(const TrayCommand&)> onCommand, QObject* parent = nullptr);
    ~TrayKeyCatcher() override;

    // The window whose keys it reads (the panel's); replaces the one before.
    void setWindow(QWindow* window);
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }
    void setRightToLeft(bool rightToLeft) { m_rightToLeft = rightToLeft; }
    // The key press turned into a command and offered to the page; true when the key was used up.
    bool handleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const TrayCommand&)> m_onCommand;
    QPointer<QWindow> m_window;
    bool m_active = false;
    bool m_rightToLeft = false;
};

} // namespace lumrik
