#pragma once

#include "common/ui/DetailMotion.h"
#include "markets/crypto/ChartLineMemory.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/HeroChartPathCache.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;

// The guide and dot over a hero chart at the scrubbed point; its own top layer, so that a pointer move
// repaints only it (and the price readout), never the line below. Takes no pointer input.
class ChartScrubMarker : public QWidget {
    Q_OBJECT
public:
    ChartScrubMarker(ChartScrubState& scrub, QWidget* parent = nullptr);
    void setColor(const QColor& color);
    // The rectangles it paints for a point, in its own coordinates (guide, dot).
    static std::pair<QRectF, QRectF> shapes(const ChartScrubPoint& point, double height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartScrubState& m_scrub;
    QColor m_color;
    std::optional<ChartScrubPoint> m_shown;
    Observer m_observer;
};

// The price chart of the hero band: a smooth line over a soft fill on a dashed grid, with a dot at its
// end. A new line draws itself in from the left and then sends one ping ring out of its end; a line that
// replaces another (another coin or range, remembered in the display's line memory) cross-fades from it.
// Hovering feeds the page's scrub state. Every motion runs on the notch's frame scheduler and only while
// it moves; the line, its fill and its shadow are rendered once per line and size into an image.
class CryptoHeroChart : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<ChartDataPoint> data;
        QColor lineColor;
        QString replayKey;
        bool hasPlayed = false;
        std::function<void(const QString&)> didPlay;
        QColor scrubColor;
        ChartLineMemory* memory = nullptr;
        // When the notch opened for what the chart shows: a chart kept from an earlier opening whose line
        // has not played in this one plays it again, as a chart built for this opening does.
        double opening = 0;
    };

    static constexpr double kDrawInSeconds = 1.0;
    static constexpr double kFadeSeconds = 0.25;
    static constexpr double kDrawInDelay = 0.030;
    static constexpr double kPingDelay = 0.950;
    static constexpr double kFadeDelay = 0.016;
    static constexpr double kFadeSettle = 0.280;
    static constexpr double kPingSeconds = 0.9;
    static constexpr double kDimmedOpacity = 0.35;

    CryptoHeroChart(ChartScrubState& scrub, Clock& clock, Scheduler& scheduler, bool reduceMotion,
                    QWidget* parent = nullptr);
    ~CryptoHeroChart() override;

    // A new replay key starts a new line; the same key keeps the line and follows new data or colour.
    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return m_inputs; }
    // The whole chart's opacity (half while its data is stale).
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    // The range the chart shows and how to choose another one: assistive tools step it through the
    // chart's value (the range's place among all ranges) and its increase and decrease actions.
    void setAdjustableRange(TimeRange range, std::function<void(TimeRange)> select);
    std::optional<TimeRange> adjustableRange() const { return m_range; }
    // Chooses the next longer (+1) or shorter (-1) range; nothing beyond either end or without a range.
    void adjustRange(int step);

    // The state of the shown line.
    double progress() const { return m_progress.value(); }
    double fade() const { return m_fade.value(); }
    bool hasOutgoing() const { return m_outgoing.has_value(); }
    double outgoingOpacity() const { return m_outgoingOpacity.value(); }
    int pingCount() const { return m_pingTrigger; }
    bool isPinging() const { return m_ping.isRunning(); }
    // True while something of the chart moves (its frames run).
    bool isMoving() const;
    ChartScrubMarker* marker() const { return m_marker; }
    // The scrub track of the drawn line (empty when it cannot be scrubbed).
    const ChartScrubTrack& track() const { return m_track; }

    // Where the end dot sits at a reveal progress: on the straight segments between the positions.
    static std::optional<QPointF> tipPoint(const std::vector<QPointF>& points, double progress);
    // Where the dot on the line's last point is drawn, its outline included; empty without a line.
    QRectF lastPointDot() const;
    // What a step of the draw-in from one progress to another paints anew, and where the end ping may
    // draw (this widget's coordinates): a step of either repaints only that.
    QRectF revealChange(double from, double to) const;
    QRectF pingArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What an image was rendered for: the line's key and data, the size in pixels and the colour.
    struct LayerKey {
        QString chart;
        HeroChartFingerprint print;
        QSize pixels;
        QColor color;
        bool operator==(const LayerKey&) const = default;
    };
    struct LayerImage {
        std::optional<LayerKey> key;
        QImage image;
    };

    void startLine();
    void runAppearance();
    void afterWait(double seconds, std::function<void()> then);
    void report();
    void stopMotion();
    void rebuildTrack();
    const QImage& layerImage(LayerImage& cache, const HeroChartPathCache::Built& built, const QString& chart,
                             const std::vector<ChartDataPoint>& points, const QColor& color);
    const QImage& gridImage();
    bool showsRevealStep(double from, double to) const;
    void updateReveal();
    void updatePing();
    // The area the line spans: the widget less room on the right for the pulse ring around the last point,
    // which would otherwise be cut by the widget's edge.
    QSizeF chartSize() const;
    // The drawing of a line in that area, its last point kept as far from the top and the bottom edge (the
    // same room, for the same ring).
    const HeroChartPathCache::Built& builtLine(const std::vector<ChartDataPoint>& points,
                                               const QString& key) const;

    ChartScrubState& m_scrub;
    Clock& m_clock;
    Scheduler& m_scheduler;
    bool m_reduceMotion;
    double m_opacity = 1;
    std::optional<TimeRange> m_range;
    std::function<void(TimeRange)> m_selectRange;
    Inputs m_inputs;
    HeroChartFingerprint m_fingerprint;

    Fader m_progress;
    double m_shownProgress = 0; // the progress the last repaint request showed
    Fader m_fade;
    Fader m_outgoingOpacity;
    Fader m_ping;
    std::optional<ChartLineMemory::Line> m_outgoing;
    int m_pingTrigger = 0;
    bool m_hasRun = false;
    ScheduledTask m_wait;

    ChartScrubTrack m_track;
    LayerImage m_lineImage;
    LayerImage m_outgoingImage;
    LayerImage m_grid;
    ChartScrubMarker* m_marker;
};

} // namespace lumrik
