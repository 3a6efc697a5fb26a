/*
 * Draws one notification as a capsule-shaped banner with icon, text column, gauges and buttons,
 * and reports clicks, hovers and accessibility actions through the handlers it was given. A new
 * notification or available width ends in rebuild(), which empties the row, keeps the widgets
 * whose content still applies, makes the others afresh and fixes the banner's size. The sizing
 * helpers work from the notification's texts, so the row's height and insets follow from whether
 * the subtitle wraps. Entrances and exits are a graphics effect put on the banner or its gauge row
 * and taken off again at rest. A gauge row that leaves stays in the layout until its tween ends,
 * and that end calls rebuild() once more.
 */
#include "notch/ui/NotchNotificationBannerView.h"

#include "common/FrameTween.h"
#include "common/MarketDirection.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/TabularDigits.h"
#include "notch/ui/NotchNotificationGaugeView.h"
#include "notch/ui/NotchNotificationGlass.h"
#include "notch/ui/NotchNotificationIcon.h"
#include "notch/ui/NotchNotificationPillButton.h"
#include "notch/ui/NotchNotificationRoundButton.h"
#include "platform/Log.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextLayout>

#include <QAbstractButton>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

using Banner = NotchNotificationBannerView;

// The row's layout puts this gap between neighbouring widgets, and each addSpacing() in rebuild()
// comes on top of it: the gauges stand 10 + 8 = 18 from the text, the first button 10 + 6 = 16
// from what precedes it.
constexpr qreal kRowSpacing = 10;
constexpr qreal kButtonSize = 24;
constexpr qreal kMarkSize = 9;
constexpr qreal kMarkSpacing = 3;
constexpr qreal kLineSpacing = 1;
// The narrowest a text column is made to fit the banner into its window.
constexpr int kMinTextWidth = 60;

qreal textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The subtitle broken into at most lineLimit lines of the given width, the last one cut with an ellipsis
// when text is left over.
QStringList wrappedLines(const QString& text, const QFont& font, qreal width, qint64 lineLimit)
{
    // With a limit of 2 and text enough for three lines, the first pass appends line one as
    // broken. The second pass is the last allowed and text is left over, so everything from its
    // start is elided into the width.
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < lineLimit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool isLast = lines.size() + 1 == lineLimit;
        const int end = line.textStart() + line.textLength();
        if (isLast && end < text.size()) {
            lines.append(QFontMetricsF(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        // A broken line keeps the space it was broken at, hence the trim.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// The title and subtitle line of a banner.
class BannerTextColumn final : public QWidget {
public:
    BannerTextColumn(const NotchNotification& notification, std::optional<qreal> wrapWidth,
                     qreal minimumWidth, bool colorsPriceChanges, QWidget* parent)
        : QWidget(parent), m_title(notification.title), m_subtitle(notification.subtitle),
          m_mark(notification.mark), m_colorsPriceChanges(colorsPriceChanges)
    {
        // Presses on the text go through to the banner, which opens on them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QFontMetricsF titleMetrics(Banner::titleFont());
        const QFontMetricsF subtitleMetrics(Banner::subtitleFont());
        // A mark takes 9 + 3 = 12 from the subtitle's width, or 9 when it stands alone. At a wrap
        // width of 300, a marked subtitle is therefore broken at 288.
        const qreal markWidth = m_mark ? kMarkSize + (m_subtitle.isEmpty() ? 0 : kMarkSpacing) : 0;
        qreal width = 0;
        if (wrapWidth) {
            width = *wrapWidth;
            m_subtitleLines = wrappedLines(m_subtitle, Banner::subtitleFont(), *wrapWidth - markWidth,
                                           notification.subtitleLineLimit);
        } else {
            // The subtitle is measured with TabularDigits because paintText() draws it so. A plain
            // text advance could come out narrower than what is drawn and have the line elided in
            // a column made to fit it.
            width = std::max(titleMetrics.horizontalAdvance(m_title),
                             hasSubtitleLine()
                                 ? markWidth + TabularDigits::width(Banner::subtitleFont(), m_subtitle)
                                 : 0.0);
            if (!m_subtitle.isEmpty())
                m_subtitleLines = {m_subtitle};
        }
        // Rounded up, since a column a fraction of a pixel narrower than its title would elide it.
        // The minimum is the width floor rebuild() passes in, so a shorter subtitle does not pull
        // the banner in.
        width = std::ceil(std::max(width, minimumWidth));
        qreal height = titleMetrics.height();
        if (hasSubtitleLine()) {
            const qreal lineHeight = std::max<qreal>(subtitleMetrics.height(), kMarkSize);
            // A mark without a subtitle has no text lines but still needs the height of one, hence
            // the minimum of 1.
            height += kLineSpacing + lineHeight * std::max<qsizetype>(1, m_subtitleLines.size());
        }
        setFixedSize(static_cast<int>(width), static_cast<int>(std::ceil(height)));
    }

    // The constructor's width and height and paintText() all ask this one question, so the room
    // reserved and the line drawn agree.
    bool hasSubtitleLine() const { return m_mark.has_value() || !m_subtitle.isEmpty(); }

    // A narrower column: its texts are elided to the new width.
    void narrowTo(int width)
    {
        // Widening is refused, which also covers a column already below the minimum rebuild() asks
        // for.
        if (width >= this->width())
            return;
        // The height and the line breaks stay as they are: paintText() elides each line on its own
        // to the new width. The cached picture has the old width, so it is dropped and drawn again
        // at the next paint.
        setFixedWidth(width);
        m_rendered = QPixmap();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The text never changes: it is laid out and drawn once, then copied while the banner moves.
        const qreal ratio = devicePixelRatioF();
        // The picture is made in device pixels, so a move to a screen with another pixel ratio
        // needs a new one to stay sharp.
        if (m_rendered.isNull() || m_rendered.devicePixelRatio() != ratio) {
            m_rendered = QPixmap((QSizeF(size()) * ratio).toSize());
            m_rendered.setDevicePixelRatio(ratio);
            m_rendered.fill(Qt::transparent);
            QPainter painter(&m_rendered);
            paintText(painter);
        }
        QPainter(this).drawPixmap(0, 0, m_rendered);
    }

private:
    void paintText(QPainter& painter) const
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetricsF titleMetrics(Banner::titleFont());
        painter.setFont(Banner::titleFont());
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         Banner::titleLine(m_title, width()));
        if (!hasSubtitleLine())
            return;
        const QFontMetricsF subtitleMetrics(Banner::subtitleFont());
        const qreal lineHeight = std::max<qreal>(subtitleMetrics.height(), kMarkSize);
        qreal y = titleMetrics.height() + kLineSpacing;
        qreal x = 0;
        if (m_mark) {
            // The mark stands beside the first subtitle line. Further lines keep the same indent,
            // as x does not change in the loop below.
            NotchSymbol::paint(painter, QRectF(0, y, kMarkSize, lineHeight), m_mark->symbol,
                               NotchNotificationBannerView::markColor(*m_mark, m_colorsPriceChanges),
                               kMarkSize);
            x = kMarkSize + kMarkSpacing;
        }
        painter.setFont(Banner::subtitleFont());
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.62f));
        // Digits keep their columns: a subtitle that counts down does not shake.
        for (const QString& line : m_subtitleLines) {
            TabularDigits::draw(painter, QRectF(x, y, width() - x, lineHeight),
                                Qt::AlignLeft | Qt::AlignVCenter,
                                TabularDigits::elided(Banner::subtitleFont(), line, width() - x));
            y += lineHeight;
        }
    }

    QString m_title;
    QString m_subtitle;
    std::optional<NotchNotification::Mark> m_mark;
    bool m_colorsPriceChanges;
    QStringList m_subtitleLines;
    // Null until the first paint and after narrowTo(); paintEvent() takes null as the sign to draw
    // the text again.
    QPixmap m_rendered;
};

// The banner is one accessible button; its parts are not separate elements.
class BannerAccessible final : public QAccessibleWidget {
public:
    explicit BannerAccessible(NotchNotificationBannerView* banner)
        : QAccessibleWidget(banner, QAccessible::Button)
    {}
    // With no children reported, the pill and the round buttons are out of the accessible tree.
    // Their work is offered through actionNames() instead, so a new button needs a name there to
    // be reachable.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return NotchNotificationBannerView::accessibilitySummary(banner()->notification());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} +
               NotchNotificationBannerView::accessibilityActionNames(banner()->notification());
    }
    // The standard press action becomes the empty name, which performAccessibilityAction() takes
    // as opening the banner. Other names are passed on and matched against the action titles.
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            banner()->performAccessibilityAction(QString());
        else
            banner()->performAccessibilityAction(name);
    }

private:
    NotchNotificationBannerView* banner() const
    {
        return static_cast<NotchNotificationBannerView*>(widget());
    }
};

// Qt asks the installed factories about objects of all kinds. Null means this one does not know
// the object, and the search goes on to the others.
QAccessibleInterface* bannerAccessibleFactory(const QString&, QObject* object)
{
    if (auto* banner = qobject_cast<NotchNotificationBannerView*>(object))
        return new BannerAccessible(banner);
    return nullptr;
}

// A widget's picture (children included) as an entrance or exit draws it: blurred, scaled about an anchor
// (a fraction of its bounds: the banner's top centre, the gauge row's leading edge) and faded.
class EmergenceEffect final : public QGraphicsEffect {
public:
    using Effect = NotchNotificationBannerView::EmergeFromNotch::Effect;
    // The effect is a child of the widget it draws; setGraphicsEffect() takes ownership of it and
    // deletes it when it is replaced or removed.
    EmergenceEffect(QPointF anchor, QObject* parent) : QGraphicsEffect(parent), m_anchor(anchor) {}
    const Effect& effect() const { return m_effect; }
    void setEffect(const Effect& effect)
    {
        if (effect == m_effect)
            return;
        m_effect = effect;
        update();
    }

protected:
    // Draws with the blur, the scales and the opacity; offsetY is not applied here. With the
    // anchor (0.5, 0), a 400 by 56 banner scales about (200, 0), so at a vertical scale of 0.4 it
    // is 22.4 high and still hangs from its top edge.
    void draw(QPainter* painter) override
    {
        // A picture this faint would not show, so the cost of grabbing the source is saved.
        if (m_effect.opacity <= 0.001)
            return;
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull())
            return;
        const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
        const QPointF anchor(bounds.left() + bounds.width() * m_anchor.x(),
                             bounds.top() + bounds.height() * m_anchor.y());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Multiplied rather than set, so that an opacity the painter already carries is kept.
        painter->setOpacity(painter->opacity() * m_effect.opacity);
        painter->translate(anchor);
        painter->scale(m_effect.scaleX, m_effect.scaleY);
        painter->translate(-anchor);
        // The pixmap's size is in device pixels and the painter works in logical ones, hence the
        // division by the pixel ratio.
        const QRectF target(QPointF(offset), QSizeF(source.size()) / source.devicePixelRatio());
        if (m_effect.blur > 0.5) {
            // A cheap blur for a moving picture: drawn from a smaller copy of itself.
            const qreal shrink = 1 + m_effect.blur / 2;
            // At a blur of 8 the shrink is 1 + 8 / 2 = 5: a 400 by 56 picture becomes 80 by 11 and
            // is stretched back over the same target. The floor of 1 by 1 keeps a very small
            // source from becoming an empty pixmap.
            const QPixmap small = source.scaled((QSizeF(source.size()) / shrink).toSize().expandedTo({1, 1}),
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter->drawPixmap(target, small, QRectF(QPointF(), QSizeF(small.size())));
        } else {
            painter->drawPixmap(target, source, QRectF(QPointF(), QSizeF(source.size())));
        }
        painter->restore();
    }

private:
    QPointF m_anchor;
    // Starts at the look of a widget at rest; applyEmergence() sets the wanted one right after
    // creating the effect.
    Effect m_effect{0, 1, 1, 0, 1};
};

// Gives widget the effect, drawn about anchor; none while the effect leaves it untouched.
void applyEmergence(QWidget* widget, const NotchNotificationBannerView::EmergeFromNotch::Effect& effect,
                    QPointF anchor)
{
    // EmergenceEffect has no Q_OBJECT macro, so qobject_cast cannot tell it apart and a
    // dynamic_cast is needed.
    auto* drawn = dynamic_cast<EmergenceEffect*>(widget->graphicsEffect());
    if (effect == NotchNotificationBannerView::EmergeFromNotch{}.effect(true)) {
        if (drawn)
            widget->setGraphicsEffect(nullptr); // deletes it: a widget at rest is drawn directly
        return;
    }
    if (!drawn) {
        // The anchor counts at creation. While a widget keeps its effect, a later call with
        // another anchor still scales about the first one.
        drawn = new EmergenceEffect(anchor, widget);
        widget->setGraphicsEffect(drawn);
    }
    drawn->setEffect(effect);
}

// Calling an empty std::function throws, and a handler may be left unset.
void call(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

} // namespace

// The clock and the scheduler are handed on to the gauge tween, the icon, the gauges and the
// buttons, so both have to outlive the banner. The closing rebuild() gives the banner its size
// before anyone places it.
NotchNotificationBannerView::NotchNotificationBannerView(NotchNotification notification, Handlers handlers,
                                                         Environment environment, Clock& clock,
                                                         Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_notification(std::move(notification)), m_handlers(std::move(handlers)),
      m_environment(environment), m_clock(clock), m_scheduler(scheduler), m_gaugeRowTween(clock, scheduler)
{
    // The factory list is global to the application, so the static's one-time initialiser keeps a
    // second banner from installing the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(bannerAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(static_cast<int>(kRowSpacing));
    rebuild();
}

NotchNotificationBannerView::~NotchNotificationBannerView() = default;

QFont NotchNotificationBannerView::titleFont()
{
    return notchBannerFont(13, QFont::DemiBold);
}

QFont NotchNotificationBannerView::subtitleFont()
{
    return notchBannerFont(12, QFont::Normal);
}

// A width of zero or less sets no limit: rebuild() narrows the text only for a positive width.
void NotchNotificationBannerView::setAvailableWidth(int width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    rebuild();
}

// May be called as often as the content changes: rebuild() keeps the icon, gauges and buttons that
// still fit, so their animations and presses go on.
void NotchNotificationBannerView::setNotification(NotchNotification notification)
{
    m_notification = std::move(notification);
    rebuild();
}

QString NotchNotificationBannerView::titleLine(const QString& title, qreal width)
{
    return QFontMetricsF(titleFont()).elidedText(title, Qt::ElideRight, width);
}

// Gives the column's width when the subtitle has to wrap, nothing when one line will do. A title
// 250 wide counts as 300, so a subtitle of 350 wraps at 300. A title 500 wide counts as 420, so a
// subtitle of 410 stays on one line.
std::optional<qreal> NotchNotificationBannerView::subtitleWrapWidth(const QString& subtitle, qint64 lineLimit,
                                                                    const QString& title)
{
    if (lineLimit < 2 || subtitle.isEmpty())
        return std::nullopt;
    const qreal titleWidth = std::clamp<qreal>(std::ceil(textWidth(titleFont(), title)), 300, 420);
    const qreal subtitleWidth = textWidth(subtitleFont(), subtitle);
    if (subtitleWidth > titleWidth)
        return titleWidth;
    return std::nullopt;
}

// The close button decides before the gauges do: a notification with both gets 16, or 20 when it
// wraps. Gauges alone give 15 or 19, neither of them 18 or 22.
qreal NotchNotificationBannerView::trailingInset(const NotchNotification& notification, bool wrapping)
{
    const qreal extra = wrapping ? 4 : 0;
    if (notification.showsCloseButton)
        return 16 + extra;
    if (!notification.gauges.empty())
        return 15 + extra;
    return 18 + extra;
}

// Wrapping raises the height from 56 to 64 and both side insets by 4. It asks subtitleWrapWidth()
// with the same arguments as rebuild(), so the metrics and the text column agree on whether the
// subtitle wraps.
NotchNotificationBannerView::RowMetrics
NotchNotificationBannerView::rowMetrics(const NotchNotification& notification)
{
    const bool wrapping =
        subtitleWrapWidth(notification.subtitle, notification.subtitleLineLimit, notification.title)
            .has_value();
    return {wrapping ? 64.0 : 56.0, wrapping ? 16.0 : 12.0, trailingInset(notification, wrapping)};
}

// Each part ends in a full stop so that a screen reader pauses between them, and empty parts are
// dropped: "Timer" with "2 min left" is read as "Timer. 2 min left.", and without a subtitle as
// "Timer."
QString NotchNotificationBannerView::accessibilitySummary(const NotchNotification& notification)
{
    QStringList parts{notification.title, notification.subtitle};
    for (const NotchNotification::Gauge& gauge : notification.gauges)
        parts.append(gauge.label + QLatin1Char(' ') + NotchNotificationGaugeView::levelText(gauge.level));
    QStringList spoken;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            spoken.append(part + QLatin1Char('.'));
    }
    return spoken.join(QLatin1Char(' '));
}

// These strings are both what the user is offered and what performAccessibilityAction() compares
// with, so the two have to build them alike, the translated "Dismiss" included.
QStringList NotchNotificationBannerView::accessibilityActionNames(const NotchNotification& notification)
{
    QStringList names;
    if (notification.action)
        names.append(notification.action->title);
    for (const NotchNotification::Action& action : notification.secondaryActions)
        names.append(action.title);
    names.append(tr("Dismiss"));
    return names;
}

// Looks the name up in the notification shown now, in the order the names are listed, so of two
// equal titles the first one wins. True means the name was known, even when its handler is unset.
// Each branch returns straight after its handler and reads no member again, as a handler may
// change the notification.
bool NotchNotificationBannerView::performAccessibilityAction(const QString& name)
{
    if (name.isEmpty()) {
        call(m_handlers.onOpen);
        return true;
    }
    if (m_notification.action && m_notification.action->title == name) {
        call(m_handlers.onAction);
        return true;
    }
    for (size_t i = 0; i < m_notification.secondaryActions.size(); ++i) {
        if (m_notification.secondaryActions[i].title == name) {
            if (m_handlers.onSecondaryAction)
                m_handlers.onSecondaryAction(static_cast<int>(i));
            // Leaving the loop here matters: the handler may have replaced the list being walked.
            return true;
        }
    }
    if (name == tr("Dismiss")) {
        call(m_handlers.onDismiss);
        return true;
    }
    return false;
}

// A tint is either a fixed colour, which the price colour setting does not touch, or a market
// direction, whose colour depends on it.
QColor NotchNotificationBannerView::markColor(const NotchNotification::Mark& mark, bool colorsPriceChanges)
{
    if (const auto* color = std::get_if<QColor>(&mark.tint))
        return *color;
    return MarketDirections::color(std::get<MarketDirection>(mark.tint), colorsPriceChanges);
}

// For the same key and title the floor can only grow: after 120, a width of 110 leaves it at 120
// and one of 130 raises it. Another key or title starts again from the width given, even a smaller
// one.
NotchNotificationBannerView::TextWidthFloor
NotchNotificationBannerView::updatedTextWidthFloor(const std::optional<TextWidthFloor>& floor,
                                                   const NotchNotification& notification, qreal width)
{
    if (!floor || floor->key != notification.key() || floor->title != notification.title)
        return {notification.key(), notification.title, width};
    return {floor->key, floor->title, std::max(floor->width, width)};
}

void NotchNotificationBannerView::updateTextWidthFloor(qreal width)
{
    m_textWidthFloor = updatedTextWidthFloor(m_textWidthFloor, m_notification, width);
}

// The two ends of the motion, as blur, horizontal scale, vertical scale, vertical offset and
// opacity. The identity look is also what applyEmergence() compares with to take the effect off.
NotchNotificationBannerView::EmergeFromNotch::Effect
NotchNotificationBannerView::EmergeFromNotch::effect(bool identity) const
{
    if (identity)
        return {0, 1, 1, 0, 1};
    return {8, 0.6, 0.4, -tuck, 0};
}

// Halfway, at 0.5, the blur is 4, the scales are 0.8 and 0.7, the offset is half the tuck and the
// opacity is 0.5. With reduced motion the opacity alone changes. The clamp keeps a reveal outside
// 0 to 1 from going past either end.
NotchNotificationBannerView::EmergeFromNotch::Effect
NotchNotificationBannerView::EmergeFromNotch::effect(double reveal, bool reduceMotion) const
{
    const double t = std::clamp(reveal, 0.0, 1.0);
    const Effect from = effect(false);
    const Effect to = effect(true);
    const auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    if (reduceMotion)
        return {to.blur, to.scaleX, to.scaleY, to.offsetY, mix(from.opacity, to.opacity)};
    return {mix(from.blur, to.blur), mix(from.scaleX, to.scaleX), mix(from.scaleY, to.scaleY),
            mix(from.offsetY, to.offsetY), mix(from.opacity, to.opacity)};
}

void NotchNotificationBannerView::setEmergence(const EmergeFromNotch::Effect& effect)
{
    applyEmergence(this, effect, QPointF(0.5, 0));
}

// No effect on the widget means it is at rest, so the identity look is the answer then.
NotchNotificationBannerView::EmergeFromNotch::Effect NotchNotificationBannerView::emergence() const
{
    if (const auto* drawn = dynamic_cast<const EmergenceEffect*>(graphicsEffect()))
        return drawn->effect();
    return EmergeFromNotch{}.effect(true);
}

// Brings the row in line with m_notification and m_availableWidth. The order matters: widgets are
// chosen and added, then shown, then measured, then the text is narrowed if need be, and the size
// is fixed last.
void NotchNotificationBannerView::rebuild()
{
    // Take every item out of the row; the icon and the gauges may be kept, the rest is rebuilt.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        // takeAt() hands the item over to the caller. Deleting it leaves its widget alive, and a
        // spacer has no widget at all.
        QWidget* widget = item->widget();
        delete item;
        if (!widget || widget == m_icon || widget == m_gaugeRow || widget == m_pill ||
            widget == m_secondaryRow || widget == m_dismiss)
            continue;
        // The text column of the previous build ends here. It is hidden at once because
        // deleteLater() leaves it a child of the banner until the event loop runs again.
        widget->hide();
        widget->deleteLater();
    }

    const NotchNotification& n = m_notification;
    const auto wrapWidth = subtitleWrapWidth(n.subtitle, n.subtitleLineLimit, n.title);
    const RowMetrics metrics = rowMetrics(n);
    m_layout->setContentsMargins(static_cast<int>(metrics.leadingInset), 0,
                                 static_cast<int>(metrics.trailingInset), 0);

    // The icon's identity is the key: a new key starts it afresh (and replays its entrance).
    if (m_icon && m_iconKey != n.key()) {
        m_icon->deleteLater();
        m_icon->hide();
        m_icon = nullptr;
    }
    if (m_icon) {
        m_icon->setIcon(n.icon);
    } else {
        m_icon = new NotchNotificationIcon(n.icon, m_environment.reduceMotion, m_clock, m_scheduler, this);
        m_icon->setCoinLogoSource(m_environment.coinLogo);
        m_iconKey = n.key();
    }
    m_layout->addWidget(m_icon, 0, Qt::AlignVCenter);

    // The text column never narrows while key and title stay the same.
    const bool floorApplies =
        m_textWidthFloor && m_textWidthFloor->key == n.key() && m_textWidthFloor->title == n.title;
    auto* column = new BannerTextColumn(n, wrapWidth, floorApplies ? m_textWidthFloor->width : 0.0,
                                        m_environment.colorsPriceChanges, this);
    m_layout->addWidget(column, 0, Qt::AlignVCenter);
    // Noted before any narrowing below, so the floor holds the width the text asked for and not
    // the one a small window forced on it.
    updateTextWidthFloor(column->width());

    // Gauges keep their view (and their filled ring) while their id stays. While the banner stays, the row
    // of them comes and goes with a scale from 0.85 at its leading edge and a fade; a leaving row keeps its
    // gauges and its place until it is gone.
    if (!n.gauges.empty()) {
        // A row on its way out counts as arriving: it is kept and goes back up from whatever
        // presence it has reached.
        const bool arriving = !m_gaugeRow || m_gaugeRowLeaving;
        if (!m_gaugeRow) {
            m_gaugeRow = new QWidget(this);
            m_gaugeRow->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* rowLayout = new QHBoxLayout(m_gaugeRow);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->setSpacing(8);
            // On the banner's first build the row is there from the start and comes in with the
            // banner; later on it starts from nothing and is animated.
            m_gaugeRowPresence = m_hasBuilt ? 0 : 1;
        }
        // Cleared before the tween can end: its end removes the row when this is still set.
        m_gaugeRowLeaving = false;
        auto* rowLayout = static_cast<QHBoxLayout*>(m_gaugeRow->layout());
        while (QLayoutItem* item = rowLayout->takeAt(0))
            delete item;
        // Views still wanted move from m_gaugeViews to this map, so what remains in the old one
        // has no gauge any more and is deleted below. Ids have to differ within a notification, as
        // the map holds one view for each.
        std::map<QString, NotchNotificationGaugeView*> gauges;
        for (size_t i = 0; i < n.gauges.size(); ++i) {
            const NotchNotification::Gauge& gauge = n.gauges[i];
            NotchNotificationGaugeView* view = nullptr;
            if (auto found = m_gaugeViews.find(gauge.id); found != m_gaugeViews.end()) {
                view = found->second;
                m_gaugeViews.erase(found);
                view->setGauge(gauge);
            } else {
                view = new NotchNotificationGaugeView(gauge, static_cast<int>(i), m_environment.reduceMotion,
                                                      m_clock, m_scheduler, m_gaugeRow);
            }
            rowLayout->addWidget(view, 0, Qt::AlignVCenter);
            gauges.emplace(gauge.id, view);
        }
        for (const auto& entry : m_gaugeViews) {
            entry.second->hide();
            entry.second->deleteLater();
        }
        m_gaugeViews = std::move(gauges);
        if (arriving && m_gaugeRowPresence < 1)
            moveGaugeRow(1);
    } else if (m_gaugeRow && !m_gaugeRowLeaving) {
        // The notification has no gauges now, yet the row and its views stay as they were until
        // the tween set off here ends and calls rebuild() again.
        m_gaugeRowLeaving = true;
        moveGaugeRow(0);
    }
    if (m_gaugeRow) {
        m_layout->addSpacing(8);
        m_layout->addWidget(m_gaugeRow, 0, Qt::AlignVCenter);
        // Applied at once, not just by the tween, so that a new row at presence 0 is not painted
        // at full size and opacity before the first step.
        applyEmergence(m_gaugeRow, gaugeRowLook(m_gaugeRowPresence, m_environment.reduceMotion),
                       QPointF(0, 0.5));
    }

    // The buttons stay the same widgets while what they show stays (a countdown updates its banner every
    // second: a press across an update still clicks, a hover stays lit).
    const auto retire = [](auto*& widget) {
        // Deletion waits for the event loop because a rebuild may run inside the button's own
        // clicked signal, when its handler sets a new notification. Clearing the pointer has the
        // code below make a new button.
        if (!widget)
            return;
        widget->hide();
        widget->deleteLater();
        widget = nullptr;
    };
    if (m_pill && (!n.action || m_pill->text() != n.action->title || m_pill->symbol() != n.action->symbol))
        retire(m_pill);
    if (n.action) {
        if (!m_pill) {
            m_pill = new NotchNotificationPillButton(n.action->title, n.action->symbol, kButtonSize,
                                                     m_environment.reduceMotion, m_clock, m_scheduler, this);
            // The handler is looked up at the click and belongs to the banner, so a kept pill
            // needs no new connection when the notification changes.
            connect(m_pill, &QAbstractButton::clicked, this, [this] { call(m_handlers.onAction); });
        }
        m_layout->addSpacing(6);
        m_layout->addWidget(m_pill, 0, Qt::AlignVCenter);
    }
    // Buttons are tied to positions, so the row is renewed when their number changes and otherwise
    // only relabelled. They are children of the row and go with it, so the list of pointers has to
    // be cleared at the same time.
    if (m_secondaryRow && m_secondaryButtons.size() != n.secondaryActions.size()) {
        retire(m_secondaryRow);
        m_secondaryButtons.clear();
    }
    if (!n.secondaryActions.empty()) {
        if (!m_secondaryRow) {
            m_secondaryRow = new QWidget(this);
            auto* rowLayout = new QHBoxLayout(m_secondaryRow);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->setSpacing(4);
            for (size_t i = 0; i < n.secondaryActions.size(); ++i) {
                // Made without a symbol: the loop below gives new and kept buttons alike their
                // symbol and label.
                auto* button = new NotchNotificationRoundButton(QString(), kButtonSize, std::nullopt, m_clock,
                                                                m_scheduler, m_secondaryRow);
                // The index is captured by value because the loop variable is gone by the time of
                // a click.
                connect(button, &QAbstractButton::clicked, this, [this, index = static_cast<int>(i)] {
                    if (m_handlers.onSecondaryAction)
                        m_handlers.onSecondaryAction(index);
                });
                rowLayout->addWidget(button, 0, Qt::AlignVCenter);
                m_secondaryButtons.push_back(button);
            }
        }
        for (size_t i = 0; i < n.secondaryActions.size(); ++i) {
            const NotchNotification::Action& action = n.secondaryActions[i];
            NotchNotificationRoundButton* button = m_secondaryButtons[i];
            const QString symbol = action.symbol.value_or(QStringLiteral("ellipsis"));
            if (button->symbol() != symbol)
                button->setSymbol(symbol);
            button->setLabel(action.title);
        }
        // The extra gap of 6 belongs before the first button of the row. The pill brings its own,
        // so it is added here without a pill, and before the close button when there are neither a
        // pill nor secondary buttons.
        if (!n.action)
            m_layout->addSpacing(6);
        m_layout->addWidget(m_secondaryRow, 0, Qt::AlignVCenter);
    }
    if (!n.showsCloseButton)
        retire(m_dismiss);
    if (n.showsCloseButton) {
        if (!m_dismiss) {
            m_dismiss = new NotchNotificationDismissButton(kButtonSize, m_clock, m_scheduler, this);
            connect(m_dismiss, &QAbstractButton::clicked, this, [this] { call(m_handlers.onDismiss); });
        }
        if (!n.action && n.secondaryActions.empty())
            m_layout->addSpacing(6);
        m_layout->addWidget(m_dismiss, 0, Qt::AlignVCenter);
    }

    // A child made after its parent was shown stays hidden until it is shown itself. The layout
    // counts hidden widgets as empty, so this has to come before the size is measured.
    for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget* widget = m_layout->itemAt(i)->widget())
            widget->show();
    }
    for (const auto& entry : m_gaugeViews)
        entry.second->show();
    m_hasBuilt = true;
    // The size hint may be cached from before these changes, so it is dropped before it is read.
    m_layout->invalidate();
    m_layout->activate();
    // Too wide for its window (a long name): the text gives way, never the icon or a button.
    if (const int excess = m_layout->sizeHint().width() - m_availableWidth;
        m_availableWidth > 0 && excess > 0) {
        // With a hint of 520 in a window of 480, the excess is 40 and a column of 300 becomes 260.
        // The column stops at 60, so a row with many buttons may stay wider than the window.
        column->narrowTo(std::max(kMinTextWidth, column->width() - excess));
        m_layout->invalidate();
        m_layout->activate();
    }
    // The row is as wide as its content and as tall as the metrics say; items are centred vertically.
    setFixedSize(m_layout->sizeHint().width(), static_cast<int>(metrics.height));
    // Places the items now rather than at a later layout event, so positions are right as soon as
    // rebuild() returns. The loop below does the same for the gauge row and the secondary buttons
    // inside their own layouts.
    m_layout->setGeometry(rect());
    for (QWidget* row : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->layout())
            row->layout()->setGeometry(row->rect());
    }
    // The accessible name is the summary of title, subtitle and gauges, which may have changed
    // with the notification. The check spares the work when no assistive technology is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

// At presence 0.5 the scale is 0.925 and the opacity 0.5. The scale is left unclamped, so a spring
// that overshoots to 1.1 shows as 1.015, while the opacity is held between 0 and 1. With reduced
// motion the row just fades.
NotchNotificationBannerView::EmergeFromNotch::Effect
NotchNotificationBannerView::gaugeRowLook(double presence, bool reduceMotion)
{
    const qreal scale = reduceMotion ? 1.0 : 0.85 + 0.15 * presence;
    return {0, scale, scale, 0, std::clamp(presence, 0.0, 1.0)};
}

// A leaving row still has a presence; nothing is returned once it is gone or before there was one.
std::optional<double> NotchNotificationBannerView::gaugeRowPresence() const
{
    if (!m_gaugeRow)
        return std::nullopt;
    return m_gaugeRowPresence;
}

// Starts from the presence reached so far, so a row that turns back halfway does not jump: going
// from 0.4 to 0, a progress of 0.5 gives 0.2.
void NotchNotificationBannerView::moveGaugeRow(double target)
{
    const double from = m_gaugeRowPresence;
    const Spring spring = swapAnimation;
    // The spring is captured by value, as the progress function is called long after this method
    // has returned.
    m_gaugeRowTween.start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [this, from, target](double value) {
            m_gaugeRowPresence = from + (target - from) * value;
            if (m_gaugeRow)
                applyEmergence(m_gaugeRow, gaugeRowLook(m_gaugeRowPresence, m_environment.reduceMotion),
                               QPointF(0, 0.5));
        },
        [this] {
            // A row that arrived, or came back in time, stays. One still marked as leaving is
            // removed here.
            if (!m_gaugeRowLeaving)
                return;
            // Gone: the row and its gauges go, and the banner closes up behind them.
            m_gaugeRowLeaving = false;
            // The pointers are cleared before rebuild(), which would otherwise put the dying row
            // back into the layout. With no row and no gauges left it starts no further tween, so
            // this does not repeat.
            m_gaugeRow->hide();
            m_gaugeRow->deleteLater();
            m_gaugeRow = nullptr;
            m_gaugeViews.clear();
            rebuild();
        });
}

void NotchNotificationBannerView::finishAnimations()
{
    // The row goes first: the end of a leaving row clears m_gaugeViews and rebuilds the banner,
    // and the icon and the gauges are read after that.
    m_gaugeRowTween.finish();
    if (m_icon)
        m_icon->finishAnimations();
    for (const auto& entry : m_gaugeViews)
        entry.second->finishAnimations();
}

// The rounded ends take up half the height each: in a banner 56 high the radius is 28, so the
// point (1, 1) is in the widget's rectangle but outside the capsule and does not open it.
bool NotchNotificationBannerView::isInCapsule(const QPointF& point) const
{
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    return capsule.contains(point);
}

void NotchNotificationBannerView::paintEvent(QPaintEvent*)
{
    // Same size (and look), same image: the capsule is drawn once, not for every frame it moves.
    if (m_glass.size() != size() || m_glass.devicePixelRatio() != devicePixelRatioF()) {
        const qreal ratio = devicePixelRatioF();
        m_glass = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_glass.setDevicePixelRatio(ratio);
        m_glass.fill(Qt::transparent);
        QPainter glass(&m_glass);
        NotchNotificationGlass{m_environment.reduceTransparency, m_environment.increasedContrast}.paint(
            glass, QRectF(rect()));
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_glass);
    if (log::notch().isDebugEnabled()) {
        // Where the buttons are on the screen (journeys press them), each time they have moved.
        QStringList places;
        // The search goes down through nested widgets, so it reaches the secondary buttons inside
        // their row as well.
        for (const QAbstractButton* button : findChildren<QAbstractButton*>()) {
            const QPoint centre = button->mapToGlobal(button->rect().center());
            places << QStringLiteral("Banner button %1 at %2 %3")
                          .arg(button->text().isEmpty() ? button->accessibleName() : button->text())
                          .arg(centre.x())
                          .arg(centre.y());
        }
        if (places != m_loggedButtons) {
            m_loggedButtons = places;
            for (const QString& place : places)
                qCDebug(log::notch).noquote() << place;
        }
    }
}

void NotchNotificationBannerView::mousePressEvent(QMouseEvent* event)
{
    // Noted for the release, which opens the banner only if the press began in the capsule too.
    // The event is accepted even outside it, so it does not go on to the parent widget.
    m_pressInside = event->button() == Qt::LeftButton && isInCapsule(event->position());
    event->accept();
}

void NotchNotificationBannerView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool opens = m_pressInside && event->button() == Qt::LeftButton && isInCapsule(event->position());
    // The release of any button ends the press. The state is cleared before the handler is called
    // last, so nothing here reads the banner after a handler that may change it.
    m_pressInside = false;
    event->accept();
    if (opens)
        call(m_handlers.onOpen);
}

void NotchNotificationBannerView::enterEvent(QEnterEvent* event)
{
    // Qt counts child widgets as part of their parent for enter and leave events, so passing from
    // the banner onto one of its buttons does not report the hover as ended.
    QWidget::enterEvent(event);
    if (m_handlers.onHoverChange)
        m_handlers.onHoverChange(true);
}

void NotchNotificationBannerView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_handlers.onHoverChange)
        m_handlers.onHoverChange(false);
}

} // namespace lumrik
