#pragma once

class QWidget;

namespace lumrik {

// A value control in a scrolling page (slider, drop-down, stepper) takes the wheel only once the person
// has clicked or tabbed into it; otherwise the wheel passes on to the page, which keeps scrolling when
// the pointer happens to cross the control.
namespace WheelNeedsFocus {
void install(QWidget* control);
} // namespace WheelNeedsFocus

} // namespace lumrik
