#pragma once

#include "markets/MarketLogos.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/data/CryptoPrice.h"
#include "notch/JiggleMotion.h"
#include "platform/Scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;

namespace lumrik {

class Clock;
class CoinStripCell;
class CustomCoinStore;
class Fader;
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
// press (0.5 s) starts the rearrange mode: the coins jiggle (or, with reduced motion, show an outline
// ring), carry red remove badges, the plus button dims and the rearrange Done button stands above the
// strip; a lifted coin rises under the pointer, larger and shadowed, its neighbours slide aside on a spring
// (eased in and out with reduced motion) to show where it will land, and it settles into its new slot on
// release. Escape, Done or a click elsewhere in Lumrik ends the mode. Moves, scrolls and the jiggle tick
// on the notch's frame scheduler only while they run. GUI thread only.
class CoinStripView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        Clock& clock;
        Scheduler& scheduler; // the notch's frame scheduler
        const MarketLogos& logos;
        const CustomCoinStore& customCoins; // the names of the coins not built in
        StripInteractionSink* sink = nullptr;
        std::function<bool()> hapticsEnabled; // only read; haptics do nothing on Linux
        std::function<bool()> reduceMotion;   // unset: the desktop's setting
    };
    // The plus button's white opacities: its fill, ring and symbol, from away from the pointer (hover 0) to
    // under it (1); the hover eases in and out over 0.15 s.
    struct AddButtonLook {
        double fill;
        double ring;
        double symbol;
    };
    static AddButtonLook addButtonLook(double hover);
    static constexpr double kAddHoverSeconds = 0.15;
    double addButtonHover() const;
    static constexpr double kEditingAddOpacity = 0.25;
    // The lifted coin's look: 1.1 times larger with a shadow of black at 0.5, 6 points soft, 3 down.
    static constexpr double kLiftedScale = 1.1;
    static constexpr double kLongPress = 0.5;

    CoinStripView(Environment environment, MarketStripActions actions, std::function<void()> onAdd,
                  QWidget* parent = nullptr);
    ~CoinStripView() override;

    void setItems(std::vector<CryptoPrice> items, const QString& selectedId);
    // What the plus button is called (its tooltip and accessible name); "Add coin" unless set.
    void setAddButtonName(const QString& name);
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
    // The Done button in strip coordinates (it stands above the strip, overlapping its top by 2 points).
    QRectF doneButtonRect() const;
    bool isDoneButtonShown() const;
    // A coin's remove badge (a circle) in strip coordinates; empty while it shows none.
    QRectF badgeRect(const QString& id) const;
    // The rearrange look of a coin: its jiggle (none while standing still) and its outline ring.
    std::optional<JiggleMotion> jiggleOf(const QString& id) const;
    bool isOutlined() const;
    bool isJiggleTicking() const { return m_jiggleFrame.isPending(); }
    // The lifted coin while it is dragged or settles: its rectangle in strip coordinates at scale 1 and how
    // far it has risen (0 to 1); none otherwise.
    std::optional<QString> liftedId() const;
    QRectF liftedRect() const;
    QWidget* liftedView() const { return m_lifted; }
    double liftedRaise() const;
    // How many slots a coin stands aside from its own while another one is dragged (−1 … 1, between the
    // two while it slides there).
    double shiftOf(const QString& id) const;

Q_SIGNALS:
    void editingChanged(bool editing);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class CoinStripCell;
    friend class CoinStripBadges;
    friend class LiftedCoin;
    bool reduceMotion() const;
    void tickJiggle();
    void placeDoneButton();
    void placeLifted();
    // Where a slot's centre is, in strip coordinates.
    QPointF slotCentre(int index) const;
    void settleLifted(const QString& id, int target);
    // A point of the strip in another widget's coordinates (not necessarily an ancestor).
    QPointF mappedTo(const QWidget* other, const QPointF& point) const;
    void lift(const QString& id, int start, const QPointF& global);
    void rebuildCells();
    // With debug logging: where the coins and the plus button are on screen (the journeys read it).
    void logPositions() const;
    void layoutContent();
    // Moves the coins to their slots plus their shifts.
    void placeCells();
    // The shift a dragged coin's neighbour makes room with: −1, 0 or +1 slot.
    int shiftTarget(int index, const QString& id) const;
    // Starts the neighbours' slides towards their shifts, or with no drag sets every shift back at once.
    void followShifts();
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
    QPointer<QWidget> m_doneButton; // may belong to the strip's parent
    QWidget* m_badges;
    QPointer<QWidget> m_lifted;
    QHash<QString, JiggleMotion> m_jiggle;
    ScheduledTask m_jiggleFrame;
    std::unique_ptr<Fader> m_addHover;
    std::unique_ptr<Fader> m_raise;
    std::unique_ptr<Fader> m_settleX;
    // The neighbours' shifts while a coin is dragged, by coin id (absent: 0).
    std::map<QString, std::unique_ptr<Fader>> m_shifts;
    std::optional<QString> m_settlingId;
    QPointF m_liftedCentre;
    QPoint m_loggedDone;
    std::unique_ptr<StripScrollDriver> m_driver;
    RearrangeEditEvents* m_editEvents;
    std::vector<QPointer<CoinStripCell>> m_cells;
    ScheduledTask m_longPress;
    ScheduledTask m_pendingScroll;
    ScheduledTask m_logAtRest;
    struct Drag {
        QString id;
        int start = 0;
        int target = 0;
        double grabX = 0;       // global x of the press
        double scrollStart = 0; // the strip's offset then
        double startX = 0;      // the centre of its slot then, in strip coordinates
    };
    std::optional<Drag> m_drag;
    QPointer<CoinStripCell> m_pressedCell;
    double m_lastScrollReport = -1e9;
    QPointF m_pressGlobal;
};

} // namespace lumrik
