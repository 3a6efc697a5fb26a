#pragma once

#include <QObject>

#include <functional>

namespace lumrik {

// The event monitors of a rearrange mode (the navigation bar's, the coin strip's): while started, Escape
// ends the mode and is swallowed; a left or right click anywhere in the program ends it unless
// keepEditing() says the click is inside the row, and still reaches what it hits. Clicks in other
// programs cannot be watched on Linux without grabbing the pointer; leaving the notch (collapse) ends the
// mode there instead. GUI thread.
class RearrangeEditEvents : public QObject {
    Q_OBJECT
public:
    explicit RearrangeEditEvents(QObject* parent = nullptr);
    ~RearrangeEditEvents() override;

    // Installs the monitors (replacing earlier ones).
    void start(std::function<bool()> keepEditing, std::function<void()> end);
    // Removes them; nothing happens when none are installed.
    void stop();
    bool isActive() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_keepEditing;
    std::function<void()> m_end;
    bool m_active = false;
};

} // namespace lumrik
