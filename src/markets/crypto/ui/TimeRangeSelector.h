#pragma once

#include "common/ui/DetailMotion.h"
#include "markets/data/ChartRecords.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class Scheduler;

// A slim row of range buttons ("1H" … "ALL") sharing its width equally, 16 points tall. It keeps no
// selection: the caller says which range is selected and hears which one was clicked (also the selected
// one). Hovering a button brightens it over 0.15 s.
class TimeRangeSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 16;

    TimeRangeSelector(std::vector<TimeRange> ranges, Clock& clock, Scheduler& scheduler,
                      QWidget* parent = nullptr);
    ~TimeRangeSelector() override;

    void setSelectedRange(TimeRange range);
    void setOnSelect(std::function<void(TimeRange)> onSelect) { m_onSelect = std::move(onSelect); }
    TimeRange selectedRange() const { return m_selected; }
    const std::vector<TimeRange>& ranges() const { return m_ranges; }
    // What a click on the range's button does: the caller hears it.
    void select(TimeRange range);
    // The button's share of the row.
    QRectF buttonRect(int index) const;
    std::optional<int> hoveredIndex() const { return m_hovered; }
    // Text and capsule opacities of a button (selected 1 and 0.1, hovered 0.8 and 0.05, else 0.5 and 0).
    std::pair<double, double> opacities(int index) const;

    QSize sizeHint() const override { return QSize(160, kHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<int> indexAt(QPointF position) const;
    void setHovered(std::optional<int> index);

    std::vector<TimeRange> m_ranges;
    TimeRange m_selected = TimeRange::OneDay;
    std::function<void(TimeRange)> m_onSelect;
    std::optional<int> m_hovered;
    std::vector<std::unique_ptr<Fader>> m_hover; // 0 … 1 per button
};

} // namespace lumrik
