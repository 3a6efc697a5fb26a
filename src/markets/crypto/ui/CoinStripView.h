#pragma once

#include "markets/crypto/MarketShelf.h"
#include "markets/data/CryptoPrice.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;

namespace lumrik {

class Clock;
class CoinStripCell;
class RearrangeEditEvents;
class StripInteractionSink;
class StripScrollDriver;

// The geometry of the strip: 44-point slots 14 apart, the scroll area 40 points wider than the strip on
// each side, a leading and trailing room that lets the first and the last coin (with the plus button
// after it) stand in the middle.
struct CoinStripLayout {
    static constexpr double kSlot = 44;
    static constexpr double kSpacing = 14;
    static constexpr double kPitch = kSlot + kSpacing;
    static constexpr double kOverflow = 40;
    static constexpr double kHeight = 48;

    // The leading room of the content in a scroll area visibleWidth wide.
    static double leadingRoom(double visibleWidth);
    static double contentWidth(int coinCount, double visibleWidth);
    // The scroll offset that centres slot index.
    static double centredOffset(int index, int coinCount, double visibleWidth);
    // The slot nearest the middle of the scroll area at a scroll offset, within 0 … count − 1.
    static int slotIndex(int coinCount, double offset);
    // One stop of an edge fade: distance from the edge, location in the band (0 … 1), black's opacity.
    struct FadeStop {
        double distance;
        double location;
        double opacity;
    };
    // The stops of the dark fades over both ends of a strip stripWidth wide, and the band's width.
    static std::vector<FadeStop> edgeFadeStops(double stripWidth, double* bandWidth = nullptr);
};

// The horizontal strip of the watchlist's coins at the top of the crypto page: the selected coin drawn
// larger and kept in the middle, a click selects, the wheel and a drag pan, the plus button adds. A long
// press (0.5 s) starts the rearrange mode: remove badges, a Done button, drag to reorder; Escape, Done or a
// click elsewhere in Lumrik ends it. Moves and scrolls tick on the notch's frame scheduler only while
// they run. GUI thread only.
class CoinStripView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        Clock& clock;
        Scheduler& scheduler; // the notch's frame scheduler
        StripInteractionSink* sink = nullptr;
        std::function<bool()> hapticsEnabled; // only read; haptics do nothing on Linux
    };
    static constexpr double kLongPress = 0.5;

    CoinStripView(Environment environment, MarketStripActions actions, std::function<void()> onAdd,
                  QWidget* parent = nullptr);
    ~CoinStripView() override;

    void setItems(std::vector<CryptoPrice> items, const QString& selectedId);
    const std::vector<CryptoPrice>& items() const { return m_items; }
    const QString& selectedId() const { return m_selectedId; }
    QStringList ids() const;

    bool isEditing() const { return m_isEditing; }
    void beginEditing();
    void endEditing();
    // Removes a coin (never the last one); the selected coin hands the selection to its neighbour.
    void removeCoin(const QString& id);
    // Moves a coin one place left (−1) or right (+1).
    void moveCoin(const QString& id, int offset);
    // Centres a coin (nothing for an id not in the strip).
    void scrollToCoin(const QString& id, bool animated);
    double scrollOffset() const;

    // Where cells are, for tests and journeys: the cell of a coin in strip coordinates.
    QRectF cellRect(const QString& id) const;
    QRectF addButtonRect() const;
    QRectF doneButtonRect() const;

Q_SIGNALS:
    void editingChanged(bool editing);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CoinStripCell;
    void rebuildCells();
    // With debug logging: where the coins and the plus button are on screen (the journeys read it).
    void logPositions() const;
    void layoutContent();
    void pressed(CoinStripCell* cell, const QPointF& global);
    void moved(CoinStripCell* cell, const QPointF& global);
    void released(CoinStripCell* cell);
    int targetSlot(double globalX) const;

    Environment m_environment;
    MarketStripActions m_actions;
    std::function<void()> m_onAdd;
    std::vector<CryptoPrice> m_items;
    QString m_selectedId;
    bool m_isEditing = false;
    bool m_didInitialAlignment = false;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QWidget* m_fade;
    QWidget* m_addButton;
    QWidget* m_doneButton;
    std::unique_ptr<StripScrollDriver> m_driver;
    RearrangeEditEvents* m_editEvents;
    std::vector<QPointer<CoinStripCell>> m_cells;
    ScheduledTask m_longPress;
    ScheduledTask m_pendingScroll;
    struct Drag {
        QString id;
        int start = 0;
        int target = 0;
        double grabX = 0;       // global x of the press
        double scrollStart = 0; // the strip's offset then
    };
    std::optional<Drag> m_drag;
    QPointer<CoinStripCell> m_pressedCell;
    double m_lastScrollReport = -1e9;
    QPointF m_pressGlobal;
};

} // namespace lumrik
