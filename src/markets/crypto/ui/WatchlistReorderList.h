#pragma once

#include "markets/crypto/ui/WatchlistCoinRow.h"

#include <QListWidget>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace lumrik {

class Clock;
class CustomCoinStore;
struct MarketLogos;
class Scheduler;
class WatchlistRowMotion;

// The watched coins of the settings window, one 52-point WatchlistCoinRow each, in the stored order. A row
// is reordered by dragging it in place (the others slide aside, the dropped row glides into its slot), by its
// context menu ("Move to Top", "Move Up", "Move Down", "Remove from Watchlist") or by the accessibility
// actions "Move up" and "Move down"; the list only reports these through its signals, and its owner stores
// the new order (and handles the keyboard). Rows fade into their hovered and lifted looks, the others
// slide aside with a spring while a row is dragged (a short ease with reduced motion), and the dragged row
// is drawn over the list's surroundings so its shadow is not cut at the list's edge.
class WatchlistReorderList : public QListWidget {
    Q_OBJECT
public:
    using PriceOf = std::function<std::optional<CryptoPrice>(const QString& id)>;

    // Its rows move on the clock and frames given, reduced as the desktop asks, until setMotion().
    WatchlistReorderList(Clock& clock, Scheduler& frames, const MarketLogos& logos,
                         const CustomCoinStore& customCoins, QWidget* parent = nullptr);
    ~WatchlistReorderList() override;

    // Where the rows' motion takes its time and frames, and whether motion is reduced (asked whenever
    // something starts to move).
    void setMotion(Clock& clock, Scheduler& frames, std::function<bool()> reduceMotion);
    const WatchlistRowMotion& motion() const { return *m_motion; }

    // Shows these ids in order (the whole stored watchlist, so a row is an index in it).
    void setIds(const QStringList& ids);
    QStringList ids() const;
    void setPrices(PriceOf price);
    void setColorsChanges(bool colors);
    // The id drawn selected.
    void setSelectedId(const std::optional<QString>& id);
    // The row being dragged, from the first 4 points of a press's movement until its drop has settled.
    const std::optional<QString>& draggedId() const { return m_dragged; }
    bool isSettling() const { return m_settling; }
    int dragTarget() const { return m_dragTarget; }
    static constexpr double kDragThreshold = 4;
    // How far (in rows) a row other than the dragged one stands shifted: −1 to fill the place the dragged
    // row left, +1 to make room for it, else 0.
    static int shift(int row, int dragStart, int dragTarget);
    // The index a drag from start by a vertical translation aims at: whole rows of 52 points, halves
    // rounded away from zero, kept inside the list.
    static int targetFor(int start, double translation, int count);
    // What a row draws, given whether the pointer is over it.
    WatchlistCoinRow::State rowState(int row, bool isHovered) const;
    // The coin under the pointer.
    const std::optional<QString>& hoveredId() const { return m_hovered; }
    // Where the dragged row is drawn: the widget over the list's surroundings (none while no row is
    // dragged), and the row's rectangle in it.
    QWidget* liftLayer() const { return m_liftLayer; }
    QRectF draggedRowRect() const;
    // Draws the dragged row on the lift layer.
    void paintDragged(QPainter& painter) const;
    WatchlistCoinRow* rowDelegate() const { return m_rows; }

    // The row's context menu (its owner deletes it).
    QMenu* contextMenu(int row, QWidget* parent);
    // The named accessibility actions of every row, and running one of them on a row.
    static QStringList accessibilityActionNames();
    bool triggerAccessibilityAction(int row, const QString& name);

Q_SIGNALS:
    void moveRequested(const QString& id, int index);
    // A completed drop changed the order: store this whole list.
    void commitRequested(const QStringList& order);
    void removeRequested(const QString& id);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString idAt(int row) const;
    void settle();
    void setHovered(std::optional<QString> id);
    // Gives the motion every row's target.
    void followMotion();
    // Repaints the rows and the dragged row.
    void refresh();
    void showLiftLayer();
    void endDrag();

    WatchlistCoinRow* m_rows;
    PriceOf m_price;
    bool m_colorsChanges = true;
    std::optional<QString> m_selected;
    std::optional<QString> m_dragged;
    std::optional<QPointF> m_pressedAt;
    int m_pressedRow = -1;
    int m_dragStart = 0;
    int m_dragTarget = 0;
    double m_dragTranslation = 0;
    bool m_settling = false;
    std::optional<QString> m_hovered;
    // The order a drop asked to store: it arrives without sliding the rows again.
    std::optional<QStringList> m_committed;
    std::unique_ptr<WatchlistRowMotion> m_motion;
    QPointer<QWidget> m_liftLayer;
};

} // namespace lumrik
