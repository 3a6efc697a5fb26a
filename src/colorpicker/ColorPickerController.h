#pragma once

#include "colorpicker/PickedColor.h"
#include "platform/Observation.h"

#include <optional>

namespace lumrik {

// Picks a colour from the screen; observed on the GUI thread.
class ColorPickerController {
public:
    ColorPickerController() = default;
    ColorPickerController(const ColorPickerController&) = delete;
    ColorPickerController& operator=(const ColorPickerController&) = delete;
    static ColorPickerController& shared();

    // Registers the pick hot key and observes its settings; once.
    void start();
    bool isStarted() const { return m_started; }
    // True while a screen colour pick runs.
    bool isPicking() const { return m_picking.get(); }
    // The colour the closed notch shows for a moment after a pick or a copy; nothing otherwise.
    const std::optional<PickedColor>& peek() const { return m_peek.get(); }
    void setPeek(std::optional<PickedColor> color) { m_peek.set(std::move(color)); }
    // At quit during a pick: logs it and drops the pick.
    void endPickOnQuit();

private:
    ObservationRegistrar m_registrar;
    bool m_started = false;
    Observed<bool> m_picking{m_registrar, false};
    Observed<std::optional<PickedColor>> m_peek{m_registrar};
};

} // namespace lumrik
