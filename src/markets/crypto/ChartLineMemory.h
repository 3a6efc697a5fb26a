#pragma once

#include "markets/data/ChartRecords.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The last line a hero chart drew on one display, so that the next chart (another coin or range) fades
// from it instead of drawing in from nothing. One per display's view model, shared by its charts; plain
// data, never observed. GUI thread only.
class ChartLineMemory {
public:
    struct Line {
        QString key;                      // the replay key of the chart that drew it
        std::vector<ChartDataPoint> data; // that chart's full data
        QColor color;
        double opacity = 1; // 1, or 0.35 once dimmed while the next chart waited for data
    };

    std::optional<Line> line;

    // True when a line of at least two points is remembered.
    bool holdsDrawableLine() const { return line && line->data.size() >= 2; }
};

} // namespace lumrik
