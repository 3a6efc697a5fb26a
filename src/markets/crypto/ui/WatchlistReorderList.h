#pragma once

#include "markets/crypto/ui/WatchlistCoinRow.h"

#include <QListWidget>
#include <QStringList>

#include <functional>
#include <optional>

class QMenu;

namespace lumrik {

// The watched coins of the settings window, one 52-point WatchlistCoinRow each, in the stored order. A row
// is reordered by dragging it, by its context menu ("Move to Top", "Move Up", "Move Down", "Remove from
// Watchlist") or by the accessibility actions "Move up" and "Move down"; the list only reports these
// through its signals, and its owner stores the new order (and handles the keyboard).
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
    // The row being dragged, while a drag is in progress.
    const std::optional<QString>& draggedId() const { return m_dragged; }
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
    void removeRequested(const QString& id);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QString idAt(int row) const;

    WatchlistCoinRow* m_rows;
    PriceOf m_price;
    bool m_colorsChanges = true;
    std::optional<QString> m_selected;
    std::optional<QString> m_dragged;
};

} // namespace lumrik
