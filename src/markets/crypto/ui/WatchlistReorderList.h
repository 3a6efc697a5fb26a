#pragma once

#include "markets/crypto/ui/WatchlistCoinRow.h"

#include <QListWidget>
#include <QStringList>

#include <functional>
#include <optional>

class QMenu;
class QVariantAnimation;

namespace lumrik {

// The watched coins of the settings window, one 52-point WatchlistCoinRow each, in the stored order. A row
// is reordered by dragging it in place (the others slide aside, the dropped row glides into its slot), by its
// context menu ("Move to Top", "Move Up", "Move Down", "Remove from Watchlist") or by the accessibility
// actions "Move up" and "Move down"; the list only reports these through its signals, and its owner stores
// the new order (and handles the keyboard).
class WatchlistReorderList : public QListWidget {
    Q_OBJECT
public:
    using PriceOf = std::function<std::optional<CryptoPrice>(const QString& id)>;

    explicit WatchlistReorderList(QWidget* parent = nullptr);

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
    void paintEvent(QPaintEvent* event) override;

private:
    QString idAt(int row) const;
    void settle();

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
    QVariantAnimation* m_settle;
};

} // namespace lumrik
