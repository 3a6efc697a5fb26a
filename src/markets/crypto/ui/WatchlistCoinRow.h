#pragma once

#include "markets/data/CryptoPrice.h"

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace lumrik {

// One watched coin in the settings' watchlist: its logo, name and symbol, its price and change when the
// price store has them, and a remove button that shows and takes clicks only while the pointer is over the
// row and the row is not being dragged. The row draws and reports the remove click; the list that owns it
// decides selection, lifting and dividers.
class CustomCoinStore;
struct MarketLogos;

class WatchlistCoinRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;
    static constexpr double kLiftedScale = 1.015;

    struct State {
        QString id;
        std::optional<CryptoPrice> price;
        std::optional<QString> logo;
        bool colorsChanges = true;
        bool isSelected = false;
        bool isLifted = false;
        bool showsDivider = false;
        bool isHovered = false;
        // Where the list draws the row, in points below its slot (rows slide aside during a drag).
        double offset = 0;
        // The list draws the row itself, above the others (the dragged row).
        bool isDrawnByList = false;
        // How far the row is into its hovered and lifted looks (0 to 1) while they fade; unset, the look
        // follows isHovered and isLifted.
        std::optional<double> hoverAmount;
        std::optional<double> liftAmount;
    };
    // The state of the row at an index, given the style's hover flag.
    using StateOf = std::function<State(const QModelIndex& index, bool isHovered)>;

    // logos: what the coin pictures are painted with; customCoins: the names of the coins not built in.
    WatchlistCoinRow(StateOf state, const MarketLogos& logos, const CustomCoinStore& customCoins,
                     QObject* parent = nullptr);

    // A rectangle laid out from the leading edge of row, placed for the layout direction.
    static QRectF placed(const QRectF& row, const QRectF& leadingRect, Qt::LayoutDirection direction);
    // The coin's name, else its identifier.
    QString name(const QString& id) const;
    // The price's symbol, else the catalogue's, else a listed asset's ticker, else the first four
    // characters of the identifier, upper-cased.
    QString symbol(const QString& id, const std::optional<CryptoPrice>& price) const;
    // "+1.23%" / "−0.50%" (U+2212), two fraction digits in the locale.
    static QString changeText(double change, const QLocale& locale = QLocale());
    // The change rounded to two decimals (halves away from zero): the falling colour below zero when
    // coloured, else the rising one; white when not coloured.
    static QColor changeColor(double change, bool colorsChanges);
    // The square of the remove button in a row's rectangle.
    static QRectF removeButtonRect(const QRectF& row, Qt::LayoutDirection direction = Qt::LeftToRight);
    static bool removeButtonIsActive(const State& state) { return state.isHovered && !state.isLifted; }
    static double hoverAmount(const State& state)
    {
        return state.hoverAmount.value_or(state.isHovered ? 1 : 0);
    }
    static double liftAmount(const State& state) { return state.liftAmount.value_or(state.isLifted ? 1 : 0); }
    // The white of the row's rounded background: lifted, selected, hovered or none (between them while
    // the hovered and lifted looks fade).
    static double backgroundOpacity(const State& state);
    // The remove button shows with the hover and hides as the row lifts.
    static double removeButtonOpacity(const State& state)
    {
        return hoverAmount(state) * (1 - liftAmount(state));
    }
    static bool drawsDivider(const State& state)
    {
        return state.showsDivider && !state.isHovered && !state.isSelected;
    }
    QString removeHelp(const QString& id) const;

    void paintRow(QPainter& painter, const QRectF& rect, const State& state,
                  Qt::LayoutDirection direction = Qt::LeftToRight) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

Q_SIGNALS:
    // The remove button of a row was clicked.
    void removeRequested(const QString& id);

private:
    StateOf m_state;
    const MarketLogos& m_logos;
    const CustomCoinStore& m_customCoins;
};

} // namespace lumrik
