#pragma once

namespace lumrik {

// Picks a colour from the screen.
class ColorPickerController {
public:
    static ColorPickerController& shared();

    // Registers the pick hot key and observes its settings; once.
    void start();
    bool isStarted() const { return m_started; }
    bool isPicking() const { return m_picking; }
    // At quit during a pick: logs it and drops the pick.
    void endPickOnQuit();

private:
    bool m_started = false;
    bool m_picking = false;
};

} // namespace lumrik
