#pragma once

namespace lumrik {

// The clipboard page to assistive technologies: a list of its painted controls
// (ClipboardNotchView::controls), each an element that follows what it is rather than its place, and the
// page's heading, count and state as texts.
namespace ClipboardNotchViewAccessible {
// Installs the factory once.
void install();
} // namespace ClipboardNotchViewAccessible

} // namespace lumrik
