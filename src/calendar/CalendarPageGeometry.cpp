/*
 * Computes the calendar page's rectangles, chip counts and slide values from plain numbers,
 * without touching any widget. areas() splits the page, and weekHeader() works in coordinates
 * local to the header strip, so its results need shifting by the header area's origin.
 */
#include "calendar/CalendarPageGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace CalendarPageGeometry {

AllDayChips allDayChips(double columnHeight, int count)
{
    // A column 200 high has (200 - 73) / 24 = 5 slots; a column shorter than the date block gives
    // zero or less.
    const int slots =
        static_cast<int>(std::trunc((columnHeight - kDateBlockHeight) / (kChipHeight + kChipSpacing)));
    if (count <= std::max(slots, 0))
        return {count, 0, false};
    // One slot is given up for the summary: 7 events in 5 slots make 4 chips and 3 summarised.
    const int chips = std::max(slots - 1, 0);
    return {chips, count - chips, chips > 0};
}

WeekHeader weekHeader(double width, int dayCount, bool showsToday, double todayTextWidth)
{
    WeekHeader header;
    const double strip = kDayStripWidth;
    // Seven cells fill the strip exactly; fewer are centred, so five begin at 30.
    const double firstCell = (strip - dayCount * kDayCellWidth) / 2;
    for (int i = 0; i < dayCount; ++i)
        header.cells.emplace_back(firstCell + i * kDayCellWidth, 0, kDayCellWidth, kHeaderHeight);
    const double chevronTop = (kHeaderHeight - kChevronSide) / 2;
    // The minimum of 260 keeps the chevrons clear of the day strip in a narrow page.
    const double right = std::max(width, strip + 6 + 2 * kChevronSide);
    header.nextWeek = QRectF(right - kChevronSide, chevronTop, kChevronSide, kChevronSide);
    header.previousWeek = header.nextWeek.translated(-kChevronSide, 0);
    if (showsToday) {
        const double buttonWidth = std::ceil(todayTextWidth) + 18;
        header.todayButton =
            QRectF(header.previousWeek.left() - kTodayTrailingInset - buttonWidth,
                   (kHeaderHeight - kTodayButtonHeight) / 2, buttonWidth, kTodayButtonHeight);
    }
    return header;
}

Slide pageSlide(double phase, bool isBackward, bool reduceMotion)
{
    // Going forward, content enters from +1 and leaves towards -1; backward mirrors this. Reduced
    // motion drops the shift but keeps the fade.
    const double factor = reduceMotion ? 0 : (isBackward ? phase : -phase);
    return {factor, 1 - std::min(1.0, std::abs(phase))};
}

Areas areas(double width, double height)
{
    const double contentHeight = height - kInsetTop;
    Areas result;
    result.dateColumn = QRectF(kInsetX, kInsetTop, kDateColumnWidth, contentHeight);
    const double left = kInsetX + kDateColumnWidth + kColumnSpacing;
    // A page too narrow gets zero-width areas, not negative ones.
    const double right = std::max(left, width - kInsetX);
    result.header = QRectF(left, kInsetTop, right - left, kHeaderHeight);
    result.day = QRectF(left, kInsetTop + kHeaderHeight + kHeaderSpacing, right - left,
                        std::max(0.0, contentHeight - kHeaderHeight - kHeaderSpacing));
    return result;
}

} // namespace CalendarPageGeometry

} // namespace lumrik
