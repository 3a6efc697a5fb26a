#pragma once

#include <QRectF>

#include <vector>

namespace lumrik {

// The fixed figures of the calendar page's layout, as pure functions of its size and inputs.
namespace CalendarPageGeometry {

inline constexpr double kInsetX = 16, kInsetTop = 6;
inline constexpr double kDateColumnWidth = 112, kColumnSpacing = 18;
inline constexpr double kHeaderHeight = 35, kHeaderSpacing = 6;
inline constexpr double kDayCellWidth = 30, kDayStripWidth = 210;
inline constexpr double kTodayButtonHeight = 22, kChevronSide = 22, kTodayTrailingInset = 4;
inline constexpr double kChipHeight = 20, kChipSpacing = 4, kDateBlockHeight = 73, kChipsTopInset = 8;
inline constexpr double kCardSpacing = 6;

// The date column's all-day chips: chips get a chip each; summarised are counted in one summary chip,
// "+N more" when some chip shows (plusForm) and "N all-day" when none does.
struct AllDayChips {
    int chips = 0;
    int summarised = 0;
    bool plusForm = false;
    bool operator==(const AllDayChips&) const = default;
};
AllDayChips allDayChips(double columnHeight, int count);

// The week header in a strip of the given width (35 points high, at x = 0): seven 30-point cells in the
// 210-point day strip, the Today button (only while another day is picked) and the two chevrons at the
// trailing end.
struct WeekHeader {
    std::vector<QRectF> cells;
    QRectF todayButton; // empty while today is picked
    QRectF previousWeek;
    QRectF nextWeek;
};
WeekHeader weekHeader(double width, int dayCount, bool showsToday, double todayTextWidth);

// The slide of day-dependent content: phase -1 before insertion, 0 shown, +1 while removed. Answers the
// horizontal offset as a fraction of the content's width (0 under reduce motion) and the opacity.
struct Slide {
    double offset = 0;
    double opacity = 1;
    bool operator==(const Slide&) const = default;
};
Slide pageSlide(double phase, bool isBackward, bool reduceMotion);

// The areas of the agenda in a page of the given size.
struct Areas {
    QRectF dateColumn;
    QRectF header;
    QRectF day;
};
Areas areas(double width, double height);

} // namespace CalendarPageGeometry

} // namespace lumrik
