/*
 * Shows a volume or brightness level as a symbol beside a ring in narrow wings or a bar in wide
 * ones. The observer's callback stores the new level in m_level and springs m_animated towards it
 * through setAnimated, which feeds the ring and repaints the bar. The symbol is chosen from
 * m_level, so it switches at once while the fill catches up. The callback also reports level
 * changes to assistive technology, for which the file supplies its own accessible element.
 */
#include "activities/ui/MediaKeyNotificationView.h"

#include "activities/MediaKeyMonitor.h"
#include "common/NotchAnimation.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/ValueWidgetAccessible.h"
#include "notch/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The track, the fill and the cap on the fill all use this width and must agree.
constexpr double kBarWidth = 38;

// What a screen reader reads of a heads-up: one element named after its kind whose value is the level (the
// fraction from 0 to 1, and "Muted" or the percentage as its text); the ring inside is not read on its own.
class HeadsUpAccessible final : public ValueWidgetAccessible {
public:
    explicit HeadsUpAccessible(MediaKeyNotificationView* view)
        : ValueWidgetAccessible(view, QAccessible::ProgressBar)
    {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QVariant currentValue() const override { return level(); }
    void setCurrentValue(const QVariant&) override {} // it shows the level; the keys change it
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    QString valueText() const override
    {
        return MediaKeyNotificationView::accessibleValue(view()->kind(), view()->level());
    }
    MediaKeyNotificationView* view() const { return static_cast<MediaKeyNotificationView*>(widget()); }
    // Keeps the value inside the minimum and maximum reported above: 1.2 reads as 1, and a level
    // that isn't finite as 0.
    double level() const
    {
        const double level = view()->level();
        return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
    }
};

QAccessibleInterface* headsUpAccessible(const QString&, QObject* object)
{
    // The cast doubles as the type check; a null result leaves other objects to the remaining
    // factories.
    if (auto* view = qobject_cast<MediaKeyNotificationView*>(object))
        return new HeadsUpAccessible(view);
    return nullptr;
}

} // namespace

MediaKeyNotificationView::MediaKeyNotificationView(Kind kind, MediaKeyMonitor& monitor, Clock& clock,
                                                   Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_monitor(monitor), m_tween(clock, scheduler)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&headsUpAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(kind == Kind::Volume ? tr("Volume") : tr("Brightness"));
    // Created before the observer starts following, because setAnimated passes each value to the
    // ring.
    m_ring = new ClosedLevelRing(0, Qt::white, m_layout, this);
    m_observer.follow([this] {
        const double level = m_kind == Kind::Volume ? m_monitor.volume() : m_monitor.brightness();
        // False for the first level, so the view's appearance isn't reported as a change of value.
        const bool changed = m_hasLevel && level != m_level;
        // Stored before the event goes out, so a listener that asks back doesn't find the old
        // m_level.
        m_level = level;
        if (changed && QAccessible::isActive()) {
            QAccessibleValueChangeEvent told(this, level);
            QAccessible::updateAccessibility(&told);
        }
        if (!m_hasLevel) {
            // The first level is drawn as it stands, not grown from 0.
            m_hasLevel = true;
            setAnimated(level);
            return;
        }
        if (m_reduceMotion) {
            // A tween left running would overwrite the new level in its next frame.
            m_tween.stop();
            setAnimated(level);
            return;
        }
        // Starts from what is drawn, not from the last target. If a move from 0.5 to 0.6 has
        // reached 0.55 when 0.7 arrives, the fill goes on from 0.55, so repeated key presses don't
        // make it jump.
        const double from = m_animated;
        const NotchAnimation spring = NotchAnimation::spring(0.35, 0.8);
        // The spring's settling time is capped at two seconds, however long its tail.
        m_tween.start(
            std::min(spring.settleTime(), 2.0), [spring](double t) { return spring.progress(t); },
            [this, from, level](double value) { setAnimated(from + (level - from) * value); });
        // The symbol depends on m_level, so it is repainted without waiting for the tween.
        update();
    });
    place();
}

MediaKeyNotificationView::~MediaKeyNotificationView() = default;

PageTransition MediaKeyNotificationView::transition(bool reduceMotion)
{
    return ActivityWings::scaleAndFade(0.9, 0.9, reduceMotion);
}

void MediaKeyNotificationView::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    if (reduceMotion && m_tween.isRunning())
        m_tween.finish();
}

// Each limit belongs to the louder step: 0.33 already shows two waves and 0.66 three. Brightness
// has one symbol at all levels.
QString MediaKeyNotificationView::symbolName(Kind kind, double level)
{
    if (kind == Kind::Brightness)
        return QStringLiteral("sun.max.fill");
    if (level <= 0)
        return QStringLiteral("speaker.slash.fill");
    if (level < 0.33)
        return QStringLiteral("speaker.wave.1.fill");
    if (level < 0.66)
        return QStringLiteral("speaker.wave.2.fill");
    return QStringLiteral("speaker.wave.3.fill");
}

// Half a level fills 19 of the 38. Negative levels and those that aren't finite give 0, but there
// is no upper limit here: 1.2 gives 45.6, which paintEvent cuts to the track.
double MediaKeyNotificationView::barFillWidth(double level)
{
    return std::max(0.0, kBarWidth * (std::isfinite(level) ? level : 0.0));
}

QString MediaKeyNotificationView::accessibleValue(Kind kind, double level)
{
    // Only a volume of 0 or less reads as muted: 0.004 rounds to 0 percent but keeps its number,
    // as does a brightness of 0.
    if (kind == Kind::Volume && level <= 0)
        return tr("Muted");
    return QLocale().toString(static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * 100))) +
           QLocale().percent();
}

void MediaKeyNotificationView::setFit(ClosedWingFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    place();
}

void MediaKeyNotificationView::setLayout(const ClosedNotchLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    m_ring->setLayout(layout);
    place();
}

void MediaKeyNotificationView::setAnimated(double value)
{
    m_animated = value;
    m_ring->setFraction(value);
    update();
}

QRectF MediaKeyNotificationView::barRect() const
{
    // Ends 4 short of the right edge and is centred vertically: a view 100 by 32 puts it at x 58,
    // y 13.
    return {width() - 4 - kBarWidth, height() / 2.0 - 3, kBarWidth, 6};
}

void MediaKeyNotificationView::place()
{
    const bool narrow = ActivityWings::isNarrow(m_fit);
    m_ring->setVisible(narrow);
    if (narrow)
        m_ring->setGeometry(ActivityWings::trailingBox(rect(), m_layout).toAlignedRect());
    update();
}

void MediaKeyNotificationView::resizeEvent(QResizeEvent*)
{
    // The ring's box is derived from the view's rectangle, so it has to be worked out again.
    place();
}

void MediaKeyNotificationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString symbol = symbolName(m_kind, m_level);
    if (ActivityWings::isNarrow(m_fit)) {
        NotchSymbol::paint(painter, ActivityWings::leadingBox(rect(), m_layout), symbol, Qt::white, 12);
        // The ring is a child that paints itself, so the symbol is all that is drawn here.
        return;
    }
    NotchSymbol::paint(painter, QRectF(4, 0, 22, height()), symbol, Qt::white, 13);
    const QRectF bar = barRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15f));
    painter.drawRoundedRect(bar, 3, 3);
    const double fill = barFillWidth(m_animated);
    if (fill > 0) {
        painter.setBrush(Qt::white);
        // The spring may carry m_animated past 1, so the fill is held to the track's width.
        painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(std::min(fill, kBarWidth), bar.height())), 3, 3);
    }
}

} // namespace lumrik
