#pragma once

#include "notch/NotchOutline.h"
#include "notch/NotchScreenMetrics.h"
#include "settings/NotchBackground.h"

#include <QRectF>

class QPainter;

namespace lumrik {

// Where and how the closed and open notch are drawn inside a notch panel whose top edge is the screen's
// top edge and whose horizontal centre is the notch's centre line (the panel is openSize() wide).
namespace ClosedNotchShape {

// The closed notch: closedWidth() × closedHeight(), centred, islandTopInset() below the top.
QRectF closedRect(const NotchScreenMetrics& metrics, const QRectF& panel);
// The open notch: openSize(), centred, from the top (an island moved down starts at its top inset).
QRectF openRect(const NotchScreenMetrics& metrics, const QRectF& panel);
// The outline of the closed notch: small flares and feet for a notch, a pill for an island.
NotchOutline closedOutline(const NotchScreenMetrics& metrics);
// The outline of the open notch: wider flares and feet for a notch, a rounded island.
NotchOutline openOutline(const NotchScreenMetrics& metrics);

// Paints the closed notch shape into panel: the outline filled black (background normal) or with the
// notch's glass surface clipped to the outline (liquid glass). For placeholders and the panel's content
// until the page views draw their own.
void paint(QPainter& painter, const NotchScreenMetrics& metrics, const QRectF& panel,
           NotchBackground background = NotchBackground::Normal, bool reduceTransparency = false);
// The same for the open notch.
void paintOpen(QPainter& painter, const NotchScreenMetrics& metrics, const QRectF& panel,
               NotchBackground background = NotchBackground::Normal, bool reduceTransparency = false);

} // namespace ClosedNotchShape
} // namespace lumrik
