#pragma once

#include "notch/CompactFileDropChooser.h"

class QPainter;

namespace lumrik {

// Draws the file-drop chooser over the closed notch into its area: the Files Tray card (a symbol tile, its
// title and second line; red with a coral border while targeted or confirmed, enlarged a little while
// targeted, a check mark once the drop landed) and the status line under it. File names reach it only as
// plain text.
namespace CompactFileDropChooserView {
void paint(QPainter& painter, const QRectF& area, const CompactFileDropChooser& chooser, bool liquidGlass);
}

} // namespace lumrik
