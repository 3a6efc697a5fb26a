#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// One coin found by the watchlist search in the settings: logo, name, symbol, an optional detail and a plus
// mark that adds the coin, or a check mark (and nothing to click) when it is already watched. The whole
// 38-point row takes the click.
struct MarketLogos;

class WatchlistSearchRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    struct Hit {
        QString id;
        QString name;
        QString symbol;
        std::optional<QString> detail;
        std::optional<QString> logo;
    };

    WatchlistSearchRow(Hit hit, bool isWatched, bool isHighlighted, const MarketLogos& logos,
                       std::function<void()> action, QWidget* parent = nullptr);

    const Hit& hit() const { return m_hit; }
    bool isWatched() const { return m_watched; }
    bool isHighlighted() const { return m_highlighted; }
    // "checkmark" or "plus".
    QString markSymbol() const;
    // The mark's colour: dim when watched, coral while hovered or highlighted, else faint white.
    QColor markColor() const;
    // The white of the rounded background: shown for a coin not yet watched while hovered or highlighted.
    double backgroundOpacity() const;
    // Name, symbol, detail when present, and "in watchlist" when watched.
    static QString accessibleLabel(const Hit& hit, bool isWatched);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Hit m_hit;
    bool m_watched;
    bool m_highlighted;
    bool m_hovered = false;
    const MarketLogos& m_logos;
    std::function<void()> m_action;
};

} // namespace lumrik
