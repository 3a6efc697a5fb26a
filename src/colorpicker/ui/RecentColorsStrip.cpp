/*
 * Keeps a row of colour dots in step with the colour history and turns clicks on them into copies.
 * An observer set up in the constructor passes the visible colours to listChanged(), which records
 * them and, on screen, starts a tween from where the dots are drawn to their new slots. Painting
 * uses drawnDots(), the moving picture, while hit tests, tooltips and accessibility use
 * itemRects(), the final slots. A click goes through copyAgain(), which changes the history and so
 * comes back through the observer, then sets the check mark that setConfirmed() animates
 * separately. The accessible classes at the top call the same public methods as the mouse
 * handlers.
 */
#include "colorpicker/ui/RecentColorsStrip.h"

#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// What assistive technologies see of one dot: a button named by the colour's hex text and described by
// its text in the copy format; pressing it copies the colour again, and it offers "Pin" or "Unpin". It
// follows its colour, not its place, so a dot that moves keeps its actions.
class ColorDotAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ColorDotAccessible(RecentColorsStrip* strip, PickedColor color) : m_strip(strip), m_color(color) {}

    // A dot stops being valid when its colour leaves the list or the strip is destroyed, and
    // becomes valid again if the colour returns while the strip lives.
    bool isValid() const override { return index() >= 0; }
    // A dot is painted, not a widget, so there is no object to give; window() and parent() tie it
    // to the strip instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_strip); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return m_color.hexText();
        if (kind == QAccessible::Description && m_strip)
            return m_strip->toolTipFor(m_color);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Gives the dot's final slot in screen coordinates, even while the drawn dot is still
    // travelling there. itemRects() has one box per entry of colors(), so an index from index() is
    // in range for it.
    QRect rect() const override
    {
        const int at = index();
        if (at < 0)
            return {};
        const QRect local = m_strip->itemRects().at(at).toRect();
        return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !m_strip || !m_strip->isVisible();
        // The keyboard's ring on the dot (the notch draws it); every dot shown is a stop of the ring's Tab.
        state.focused = isValid() && keyboardRingElement(m_strip) == index();
        state.focusable = isValid() && !state.invisible;
        return state;
    }
    // The cast must come before the conversion to void*: with two base classes the action part
    // lies at another address than the object itself.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // The order matters to doAction(): the press comes first, the pin action second. An invalid
    // dot offers none.
    QStringList actionNames() const override
    {
        const int at = index();
        if (at < 0)
            return {};
        return {pressAction(), RecentColorsStrip::pinActionName(m_strip->colors().at(at).isPinned)};
    }
    void doAction(const QString& name) override
    {
        // The names are built from the present pin state, so a request that no longer fits does
        // nothing: once the colour is pinned the list holds "Unpin", and a late "Pin" matches
        // neither entry.
        const QStringList names = actionNames();
        if (names.isEmpty())
            return;
        if (name == names.at(0))
            m_strip->copyAgain(m_color);
        else if (name == names.at(1))
            m_strip->togglePin(m_color);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looks the colour up afresh on each call, since a copy or a pin can reorder the list at any
    // time. -1 stands for both a destroyed strip and a colour no longer shown.
    int index() const
    {
        if (!m_strip)
            return -1;
        const QList<RecentColor> colors = m_strip->colors();
        for (qsizetype i = 0; i < colors.size(); ++i)
            if (colors.at(i).color == m_color)
                return static_cast<int>(i);
        return -1;
    }

    // Assistive technology may hold a dot longer than the strip lives; the guarded pointer then
    // turns null, which index() reports as -1.
    QPointer<RecentColorsStrip> m_strip;
    PickedColor m_color;
};

// The strip as one group whose children are its dots.
class StripAccessible final : public QAccessibleWidget {
public:
    explicit StripAccessible(RecentColorsStrip* strip) : QAccessibleWidget(strip, QAccessible::Grouping) {}
    // The dots have no QObject whose end would remove them, so the interfaces registered in
    // child() are deleted here by their ids.
    ~StripAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_dots))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(strip()->colors().size()); }
    // Makes a dot's interface on first request and hands out the same one for that colour
    // afterwards, wherever it has moved. Interfaces of colours that left the list stay registered
    // until the strip's own interface goes, so a colour that comes back finds its old one.
    QAccessibleInterface* child(int index) const override
    {
        const QList<RecentColor> colors = strip()->colors();
        if (index < 0 || index >= colors.size())
            return nullptr;
        const PickedColor color = colors.at(index).color;
        if (const auto found = m_dots.constFind(color); found != m_dots.cend())
            return QAccessible::accessibleInterface(*found);
        auto* dot = new ColorDotAccessible(strip(), color);
        m_dots.insert(color, QAccessible::registerAccessibleInterface(dot));
        return dot;
    }
    // Comparing pointers works because child() returns one lasting interface per colour.
    // Interfaces not yet made are created on the way.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; child && i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    // A point in the gap between two dots belongs to neither and gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPointF local = strip()->mapFromGlobal(QPointF(x, y));
        const QList<QRectF> rects = strip()->itemRects();
        for (qsizetype i = 0; i < rects.size(); ++i)
            if (rects.at(i).contains(local))
                return child(static_cast<int>(i));
        return nullptr;
    }

private:
    RecentColorsStrip* strip() const { return static_cast<RecentColorsStrip*>(widget()); }

    // Keyed by colour rather than index, so that reordering does not hand a client another dot's
    // interface. Mutable because the const child() fills it.
    mutable QHash<PickedColor, QAccessible::Id> m_dots;
};

// Qt passes the class name with its namespace, so the comparison needs the full name. Null for
// other classes lets Qt go on to its other factories.
QAccessibleInterface* stripAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::RecentColorsStrip"))
        return new StripAccessible(static_cast<RecentColorsStrip*>(object));
    return nullptr;
}

} // namespace

RecentColorsStrip::RecentColorsStrip(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    // Before anything asks for the strip's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&stripAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Recent Colors"));
    // Without a history the strip just stays empty. The text's value is thrown away, as the call
    // is made for what it reads; if only the text differs, listChanged() sees an equal list and
    // returns at once, and tooltips ask for their text anew when shown.
    m_observer.follow([this] {
        const QList<RecentColor> colors =
            m_services.history ? m_services.history->visibleColors() : QList<RecentColor>{};
        if (m_services.text && !colors.isEmpty())
            (void)m_services.text(colors.first().color); // follows the copy format
        listChanged(colors);
    });
}

RecentColorsStrip::~RecentColorsStrip() = default;

bool RecentColorsStrip::isAvailable(const SettingsManager& settings, const ColorHistory& history)
{
    return settings.colorPickerShowInNotch() && !history.visibleColors().isEmpty();
}

// Until this is first called both tweens are null, and the list and the check mark change at once.
// The tweens are bound to the clock and frames given here, so both are replaced, after finishing
// what they were running.
void RecentColorsStrip::setMotion(Clock& clock, Scheduler& frames, bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    if (m_tween)
        m_tween->finish();
    m_tween = std::make_unique<FrameTween>(clock, frames);
    if (m_markTween)
        m_markTween->finish();
    m_markTween = std::make_unique<FrameTween>(clock, frames);
}

// The arriving mark climbs from m_markFrom to 1 while the leaving one falls to 0 on the same
// progress. From 0.4 at progress 0.5 the arriving mark shows 0.4 + 0.6 * 0.5 = 0.7; a mark leaving
// from 0.8 at progress 0.25 shows 0.6. If a spring runs past 1, the result can pass 1 or drop
// below 0, which paintEvent() allows for.
double RecentColorsStrip::markAmount(const PickedColor& color) const
{
    if (m_confirmed == color)
        return m_markFrom + (1 - m_markFrom) * m_markProgress;
    if (m_leavingMark && m_leavingMark->color == color)
        return m_leavingMark->from * (1 - m_markProgress);
    return 0;
}

PageMotionCurve RecentColorsStrip::reorderCurve(bool reduceMotion)
{
    return reduceMotion ? PageMotion::pageSwapFade() : PageMotionCurve::spring(0.25, 1.0);
}

// The left edge of a slot in this widget: slot 2 starts at 2 * (16 + 6) = 44.
double RecentColorsStrip::slotLeft(qsizetype index) const
{
    return static_cast<double>(index) * (kItemSize + kSpacing);
}

// Takes over a new list. An equal list returns early, so a motion under way is not restarted for
// nothing. Dots move only when a tween exists, the strip is visible and it already showed colours;
// a first list simply appears.
void RecentColorsStrip::listChanged(const QList<RecentColor>& colors)
{
    if (colors == m_colors)
        return;
    const bool animate = m_tween && isVisible() && !m_colors.isEmpty();
    if (animate) {
        // From where each dot is drawn now, to its new slot.
        const QList<DrawnDot> drawn = drawnDots();
        QList<Move> moves;
        for (const RecentColor& entry : colors) {
            Move move{entry, std::nullopt, false};
            // A colour that is not drawn, or is drawn at zero opacity, keeps fromLeft empty and
            // fades in at its slot. Otherwise the place is kept in the parent's coordinates: with
            // the strip at 100 and the dot at 11, that is 111.
            for (const DrawnDot& dot : drawn)
                if (dot.color == entry.color && dot.opacity > 0)
                    move.fromLeft = pos().x() + dot.rect.left();
            moves.append(move);
        }
        // Dots that are still drawn but not in the new list come after those that stay;
        // drawnDots() gives them no slot.
        for (const DrawnDot& dot : drawn) {
            const bool stays = std::any_of(colors.cbegin(), colors.cend(), [&](const RecentColor& entry) {
                return entry.color == dot.color;
            });
            if (!stays && dot.opacity > 0) {
                // A dot already leaving from an earlier change is no longer in m_colors, so its
                // entry is rebuilt from the colour alone, as unpinned.
                const auto old =
                    std::find_if(m_colors.cbegin(), m_colors.cend(),
                                 [&](const RecentColor& entry) { return entry.color == dot.color; });
                const RecentColor entry = old != m_colors.cend() ? *old : RecentColor{dot.color, false};
                moves.append(Move{entry, pos().x() + dot.rect.left(), true});
            }
        }
        m_moves = moves;
        // Progress 0 draws the dots where they were until the first frame arrives.
        m_progress = 0;
        const PageMotionCurve curve = reorderCurve(m_reduceMotion);
        m_tween->start(
            curve.settleTime(), [curve](double t) { return curve.progress(t); },
            [this](double value) {
                m_progress = value;
                update();
            },
            [this] {
                // Empty moves switch drawnDots() back to the plain slots.
                m_moves.clear();
                m_progress = 1;
                update();
            });
    } else if (m_tween) {
        m_tween->stop();
        m_moves.clear();
        m_progress = 1;
    }
    // Replaced only now, because the moves above look up pin states in the old list.
    m_colors = colors;
    // The hovered index must stay below the list's size, since setHovered() and its callers treat
    // it as a place in m_colors.
    if (m_hovered && *m_hovered >= m_colors.size())
        m_hovered.reset();
    // The width follows the number of dots, so the host's layout has to ask for sizeHint() again.
    updateGeometry();
    update();
}

// Computes the picture for the present progress. At rest the dots sit in their slots at full
// opacity; during a change they follow m_moves, with the leaving ones last and so painted on top.
QList<RecentColorsStrip::DrawnDot> RecentColorsStrip::drawnDots() const
{
    QList<DrawnDot> dots;
    if (m_moves.isEmpty()) {
        for (qsizetype i = 0; i < m_colors.size(); ++i)
            dots.append({m_colors.at(i).color, QRectF(slotLeft(i), 0, kItemSize, kItemSize), 1});
        return dots;
    }
    const double p = m_progress;
    // Opacity needs a value from 0 to 1, while positions use the raw progress so that a spring can
    // carry a dot past its slot.
    const double fade = std::clamp(p, 0.0, 1.0);
    qsizetype slot = 0;
    for (const Move& move : m_moves) {
        double left = 0;
        double opacity = 1;
        if (move.leaves) {
            // Taking off the strip's present position keeps the dot still on the host: one kept at
            // 111 is drawn at 11 while the strip is at 100, and at 21 once the host has moved the
            // strip to 90.
            left = *move.fromLeft - pos().x();
            opacity = 1 - fade;
        } else {
            // Only dots that stay use up a slot, so the row closes over those that leave.
            const double target = slotLeft(slot++);
            if (!move.fromLeft) {
                left = target;
                opacity = fade;
            } else if (m_reduceMotion) {
                // Under reduced motion a dot that changes places fades out of the old one into the new one.
                const double from = *move.fromLeft - pos().x();
                // Less than half a point counts as unmoved, and such a dot stays fully opaque.
                // Others vanish and reappear: at fade 0.25 the dot is at its old place with
                // opacity 0.5, at 0.5 it is invisible and changes place, at 0.75 it is at the new
                // place with opacity 0.5.
                const bool stays = std::abs(from - target) < 0.5;
                left = stays || fade >= 0.5 ? target : from;
                opacity = stays ? 1 : std::abs(1 - 2 * fade);
            } else {
                const double from = *move.fromLeft - pos().x();
                // From 44 to 0 at progress 0.25 the dot is drawn at 33.
                left = from + (target - from) * p;
            }
        }
        dots.append({move.entry.color, QRectF(left, 0, kItemSize, kItemSize), opacity});
    }
    return dots;
}

QList<RecentColor> RecentColorsStrip::colors() const
{
    return m_colors;
}

// The slots of the current list, whatever motion is running, in the order of colors(); callers use
// one index for both.
QList<QRectF> RecentColorsStrip::itemRects() const
{
    QList<QRectF> rects;
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        rects.append(QRectF(static_cast<double>(i) * (kItemSize + kSpacing), 0, kItemSize, kItemSize));
    return rects;
}

QSize RecentColorsStrip::sizeHint() const
{
    // Gaps lie only between dots: three dots need 3 * 16 + 2 * 6 = 60 points. The max() keeps an
    // empty list at width 0 instead of -6.
    const auto count = static_cast<double>(m_colors.size());
    return {static_cast<int>(count * kItemSize + std::max(0.0, count - 1) * kSpacing),
            static_cast<int>(kItemSize)};
}

QColor RecentColorsStrip::confirmationColor(const PickedColor& color)
{
    return color.luma() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

// Also the text that copyAgain() puts on the clipboard, so the tooltip shows what a click will
// copy. Without a text service it falls back to the hex text.
QString RecentColorsStrip::toolTipFor(const PickedColor& color) const
{
    return m_services.text ? m_services.text(color) : color.hexText();
}

void RecentColorsStrip::copyAgain(const PickedColor& picked)
{
    // A copy: the history's change below replaces the list the argument may come from.
    const PickedColor color = picked;
    if (m_services.writeTransient)
        m_services.writeTransient(toolTipFor(color));
    if (m_services.history)
        m_services.history->add(color);
    if (m_services.showPeek)
        m_services.showPeek(color);
    // Copying the colour that is already marked changes nothing here, so the mark does not replay;
    // only its time starts again. A second click after 0.6 seconds keeps it until 1.6. Without a
    // scheduler the mark stays until another colour is copied or the strip hides.
    setConfirmed(color);
    // A newer click restarts the second from itself.
    m_confirmTask.cancel();
    if (m_services.scheduler)
        m_confirmTask =
            ScheduledTask(*m_services.scheduler, m_services.scheduler->schedule(kConfirmationSeconds, [this] {
                m_confirmTask = {};
                setConfirmed(std::nullopt);
            }));
}

void RecentColorsStrip::togglePin(const PickedColor& picked)
{
    // Copied for the same reason as in copyAgain(): the toggle can replace the list that the
    // reference points into.
    const PickedColor color = picked;
    if (m_services.history)
        m_services.history->togglePin(color);
}

QMenu* RecentColorsStrip::makePinMenu(const RecentColor& entry, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // The action holds the colour by value, because the list, and with it the entry, may change
    // while the menu is open.
    const PickedColor color = entry.color;
    QAction* action = menu->addAction(
        NotchSymbol::icon(entry.isPinned ? QStringLiteral("pin.slash") : QStringLiteral("pin"),
                          menu->palette().color(QPalette::Text)),
        pinActionName(entry.isPinned));
    // With the strip as the context object, the connection ends with the strip even if the menu's
    // parent outlives it.
    connect(action, &QAction::triggered, this, [this, color] { togglePin(color); });
    return menu;
}

QString RecentColorsStrip::pinActionName(bool isPinned)
{
    return isPinned ? tr("Unpin") : tr("Pin");
}

void RecentColorsStrip::setConfirmed(std::optional<PickedColor> color)
{
    if (color == m_confirmed)
        return;
    // The mark that shows now leaves from where it is; the new one comes from nothing (or from what is
    // left of it, when it comes back to a dot it is leaving).
    const double newFrom = color ? markAmount(*color) : 0;
    // There is room for one leaving mark, so an older one still fading is dropped.
    m_leavingMark.reset();
    if (m_confirmed && markAmount(*m_confirmed) > 0)
        m_leavingMark = Mark{*m_confirmed, markAmount(*m_confirmed)};
    m_confirmed = color;
    m_markFrom = newFrom;
    m_markProgress = 0;
    // Without a tween, or off screen, the change is completed here, as no frames would carry it
    // on.
    if (m_markTween && isVisible()) {
        const PageMotionCurve curve =
            m_reduceMotion ? PageMotion::pageSwapFade() : PageMotionCurve::spring(0.2, 0.85);
        m_markTween->start(
            curve.settleTime(), [curve](double t) { return curve.progress(t); },
            [this](double progress) {
                m_markProgress = progress;
                update();
            },
            [this] { m_leavingMark.reset(); });
    } else {
        m_markProgress = 1;
        m_leavingMark.reset();
    }
    qCDebug(log::colorPicker).noquote()
        << QStringLiteral("Strip check mark: %1").arg(color ? color->hexText() : QStringLiteral("none"));
    update();
    if (onConfirmationChanged)
        onConfirmationChanged();
}

// Tests the final slots, so during a motion a click counts for the dot that belongs there. With
// slots at 0 to 16 and 22 to 38, x = 19 is in the gap and gives nothing.
std::optional<int> RecentColorsStrip::indexAt(const QPointF& point) const
{
    const QList<QRectF> rects = itemRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(point))
            return static_cast<int>(i);
    return std::nullopt;
}

// The old dot is reported as left before the new one is entered, so a host that sees a direct jump
// between dots still gets an empty report in between. The index must come from indexAt(), which
// keeps it inside m_colors.
void RecentColorsStrip::setHovered(std::optional<int> index)
{
    if (index == m_hovered)
        return;
    if (m_hovered && onHover)
        onHover(std::nullopt);
    m_hovered = index;
    if (m_hovered && onHover)
        onHover(m_colors.at(*m_hovered).color);
}

void RecentColorsStrip::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(indexAt(event->position()));
}

void RecentColorsStrip::leaveEvent(QEvent* event)
{
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void RecentColorsStrip::mousePressEvent(QMouseEvent* event)
{
    // Recorded for any button; the release decides whether it was a click.
    m_pressed = indexAt(event->position());
    if (event->button() == Qt::RightButton && m_pressed) {
        QMenu* menu = makePinMenu(m_colors.at(*m_pressed), this);
        // The menu is a child of the strip, so without this attribute closed menus would pile up
        // until the strip is destroyed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        qCDebug(log::colorPicker).noquote()
            << QStringLiteral("Strip pin menu for %1").arg(m_colors.at(*m_pressed).color.hexText());
        menu->popup(event->globalPosition().toPoint());
        // The press has been used for the menu, so a later release must not take it for the start
        // of a click.
        m_pressed.reset();
    }
    // Accepted in the gaps too, so a press there does not go on to the parent widget.
    event->accept();
}

void RecentColorsStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared whatever follows, so one press gives at most one copy. Letting go over another dot
    // or a gap calls the click off; the match with a fresh indexAt() also keeps the index within
    // the current list.
    const std::optional<int> pressed = std::exchange(m_pressed, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed || indexAt(event->position()) != pressed)
        return;
    copyAgain(m_colors.at(*pressed).color);
}

void RecentColorsStrip::hideEvent(QHideEvent* event)
{
    if (m_tween)
        m_tween->finish();
    // The check mark belongs to the strip on screen.
    m_confirmTask.cancel();
    setConfirmed(std::nullopt);
    // Tells the host that the pointer is no longer over a dot, without waiting for a leave event.
    setHovered(std::nullopt);
    QWidget::hideEvent(event);
}

bool RecentColorsStrip::event(QEvent* event)
{
    // The dots are not widgets with tooltips of their own, so the text is chosen here by position;
    // over a gap a tooltip still showing is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<int> index = indexAt(help->pos()))
            QToolTip::showText(help->globalPos(), toolTipFor(m_colors.at(*index).color), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void RecentColorsStrip::paintEvent(QPaintEvent*)
{
    if (log::colorPicker().isDebugEnabled()) {
        // Where each dot shows on the screen, once per change (journeys find the dots by these lines).
        QStringList places;
        const QList<QRectF> items = itemRects();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QPoint centre = mapToGlobal(items.at(i).center().toPoint());
            places << QStringLiteral("Recent colour %1 at %2 %3")
                          .arg(m_colors.at(i).color.hexText())
                          .arg(centre.x())
                          .arg(centre.y());
        }
        if (places != m_loggedPlaces) {
            m_loggedPlaces = places;
            for (const QString& place : places)
                qCDebug(log::colorPicker).noquote() << place;
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawnDot& drawn : drawnDots()) {
        if (drawn.opacity <= 0)
            continue;
        // A leaving dot is no longer in m_colors, so its pin state comes from the moves; its badge
        // then fades out with it.
        const auto entry = std::find_if(m_colors.cbegin(), m_colors.cend(),
                                        [&](const RecentColor& shown) { return shown.color == drawn.color; });
        const bool isPinned = entry != m_colors.cend()
                                  ? entry->isPinned
                                  : std::any_of(m_moves.cbegin(), m_moves.cend(), [&](const Move& move) {
                                        return move.entry.color == drawn.color && move.entry.isPinned;
                                    });
        painter.setOpacity(drawn.opacity);
        const QRectF item = drawn.rect;
        // Centres the 14-point swatch in the 16-point item, leaving 1 point on each side.
        const QRectF dot(item.center().x() - kSwatchSize / 2, item.center().y() - kSwatchSize / 2,
                         kSwatchSize, kSwatchSize);
        ColorSwatch::paint(painter, dot, drawn.color);
        if (const double mark = markAmount(drawn.color); mark > 0) {
            painter.save();
            // Multiplied by the dot's own opacity, so a half-shown mark on a half-faded dot is
            // drawn at 0.25. The opacity stops at 1 even where the mark's amount overshoots; the
            // scale below follows the overshoot.
            painter.setOpacity(painter.opacity() * std::min(mark, 1.0));
            if (!m_reduceMotion) {
                // The two translations make the mark grow from the dot's centre instead of the
                // widget's corner. The lower bound keeps the scale from collapsing to practically
                // zero.
                painter.translate(dot.center());
                painter.scale(std::max(mark, 0.00001), std::max(mark, 0.00001));
                painter.translate(-dot.center());
            }
            NotchSymbol::paint(painter, dot, QStringLiteral("checkmark"), confirmationColor(drawn.color), 7);
            // Brings back the dot's opacity and the unscaled coordinates before the badge is
            // drawn.
            painter.restore();
        }
        if (isPinned) {
            // The pin badge: a 5-point box at the dot's top-trailing corner, moved 2 points right and 2 up.
            constexpr double kBadge = 5;
            const QRectF badge(dot.right() + 2 - kBadge, dot.top() - 2, kBadge, kBadge);
            NotchSymbol::paint(painter, badge, QStringLiteral("pin.fill"), Qt::white, kBadge);
        }
    }
}

} // namespace lumrik
