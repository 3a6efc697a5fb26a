#pragma once

#include "common/FrameTween.h"
#include "common/ui/PressableStyle.h"
#include "markets/converter/ConverterPageRules.h"
#include "platform/Observation.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QPainter;

namespace lumrik {

class Clock;
struct MarketLogos;
class Scheduler;
class StripInteractionSink;
enum class StripInteraction;

// The row of currencies at the foot of the converter page: every coin the converter offers, a divider,
// then the fiat currencies, the active side's currency ringed and raised, the other side's half lit. A
// click on a currency puts it on the active side (the model swaps when it is the other side's) and asks
// for its quote; the active currency is kept in view, resting 8 % in for the first item, 92 % for the
// last and in the middle otherwise. Sideways wheels and drags pan it; an upright wheel passes through to
// the page. A pressed item shrinks to 90 % until the press ends or turns into a drag; presses and scrolls
// are reported to the notch's strip sink. On the glass background each item fades out as its centre nears
// an end of the strip; on the plain one both ends darken into black instead. With the notch's keyboard ring
// the strip is one Tab stop, on the active currency: the arrows move the ring along it, and the currency it
// comes to scrolls whole into view. Its scrolls and the pressed look tick on the scheduler only while they
// move. GUI thread only.
class ConverterCurrencyCarousel final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kScrollDuration = 0.42;
    static constexpr double kReducedScrollDuration = 0.12;
    static constexpr double kEdgeFade = 28;
    static constexpr double kItemFadeWidth = 48;
    static constexpr double kPressedScale = 0.9;

    ConverterCurrencyCarousel(ConverterViewModel& model, Clock& clock, Scheduler& scheduler,
                              const MarketLogos& logos, QWidget* parent = nullptr);

    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    // Where presses and scrolls are reported (may be null), and whether the notch draws its glass surface.
    void setStripEnvironment(StripInteractionSink* sink, bool liquidGlass);
    // The item under a press that has not moved, and the scale it is drawn at now.
    const std::optional<QString>& pressedId() const { return m_pressedId; }
    double pressScale() const { return m_press.scale(); }
    // The opacity an item is drawn at where it lies now (1 for an id not in the strip).
    double itemOpacity(const QString& id) const;
    double offset() const { return m_offset; }
    bool isScrolling() const { return m_tween.isRunning(); }
    // How an item is drawn now: the active one larger and brighter, the other side's brighter than the
    // rest. A change of the active or paired item moves there on the page spring.
    struct ItemLook {
        double scale = 1;
        double ring = 0;
        double text = 0;
        double ringWidth = 1;
    };
    ItemLook itemLook(const QString& id) const;
    bool isRestyling() const { return m_lookTween.isRunning(); }
    // The item identities in strip order (coin ids, then fiat codes).
    const QStringList& ids() const { return m_ids; }
    // What a screen reader calls an item: the currency's name, then its code ("US Dollar, USD").
    QString spokenName(const QString& id) const;
    // Where an item lies in the carousel's own coordinates now; empty for an id not in the strip.
    QRectF itemRect(const QString& id) const;
    // Scrolls the active currency to its resting place, animated or at once.
    void scrollToActive(bool animated);
    // Scrolls the item just far enough to lie whole in the strip, clear of its faded ends (the keyboard's
    // ring has come to it), with the strip's scroll motion.
    void reveal(const QString& id);
    // A click on the item: what the carousel does with it (nothing for the active currency).
    void choose(const QString& id);
    // Whether the item is the active side's currency.
    bool isActive(const QString& id) const { return !id.isEmpty() && id == m_activeId; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void modelChanged();
    void setOffset(double offset);
    void scrollTo(double target, bool animated);
    ItemLook restingLook(const QString& id) const;
    void setPressed(std::optional<QString> id);
    void report(StripInteraction interaction) const;
    std::optional<QString> idAt(const QPointF& point) const;

    ConverterViewModel& m_model;
    const MarketLogos& m_logos;
    FrameTween m_tween;
    FrameTween m_lookTween;
    QHash<QString, ItemLook> m_lookFrom; // the looks a restyle started from
    double m_lookProgress = 1;
    PressableStyle m_press;
    StripInteractionSink* m_sink = nullptr;
    bool m_liquidGlass = false;
    std::optional<QString> m_pressedId;
    QString m_scaledId;
    Observer m_observer;
    QList<ConvertibleCurrency> m_currencies;
    QStringList m_ids;
    int m_coins = 0;
    ConverterPageRules::CarouselStrip m_strip;
    QString m_activeId;
    QString m_otherId;
    std::optional<ConverterViewModel::Side> m_activeSide;
    double m_offset = 0;
    double m_target = 0; // where the running scroll ends
    bool m_reduceMotion = false;
    std::optional<QPointF> m_pressAt;
    double m_pressOffset = 0;
    bool m_dragged = false;
};

} // namespace lumrik
