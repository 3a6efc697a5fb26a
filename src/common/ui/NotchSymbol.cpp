/*
 * Draws a symbol by name, trying hand-built vector shapes, then the program's SVGs, then the icon
 * theme, and last a plain dot. paint() makes that choice and does the drawing; icon() runs it on
 * transparent pixmaps at two pixel ratios. A name that gets past the first two sources is added to
 * a static set that fallbacks() lists, while isDrawn() checks those same two sources without
 * painting or recording anything. The static sets carry no lock, so calls belong on the GUI
 * thread, as pixmap work does.
 */
#include "common/ui/NotchSymbol.h"

#include "common/ui/NavigationSymbol.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSet>

namespace lumrik {

QFont notchBannerFont(qreal size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    // Converts units of 1/96 inch to points of 1/72 inch: a size of 16 becomes 12 pt.
    font.setPointSizeF(size * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

namespace NotchSymbol {
namespace {

// Line ends are fractions of box: in a box at (10, 20) that is 16 wide and high, (0.5, 0.25) lands
// on (18, 24). Round caps reach half of width past each end, so a caller that wants the ink inside
// insets the box first. The pen and the empty brush stay set on the painter afterwards.
void strokeLines(QPainter& painter, const QRectF& box, const QColor& color, qreal width,
                 std::initializer_list<QLineF> lines)
{
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QLineF& line : lines) {
        painter.drawLine(QLineF(box.left() + line.x1() * box.width(), box.top() + line.y1() * box.height(),
                                box.left() + line.x2() * box.width(), box.top() + line.y2() * box.height()));
    }
}

// The outline starts at the left end, follows the belly to the beak, comes back over the head and
// the wing, and is closed from (0.3, 0.5) to its start. All points are fractions of box, so the
// shape stretches with it.
QPainterPath birdPath(const QRectF& box)
{
    // A small bird in profile: round body, raised wing, beak to the right.
    auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPath path;
    path.moveTo(at(0.08, 0.55));
    path.cubicTo(at(0.2, 0.95), at(0.7, 0.95), at(0.78, 0.5));
    path.lineTo(at(0.98, 0.42));
    path.lineTo(at(0.76, 0.34));
    path.cubicTo(at(0.7, 0.12), at(0.5, 0.12), at(0.46, 0.3));
    path.cubicTo(at(0.36, 0.1), at(0.2, 0.1), at(0.12, 0.2));
    path.cubicTo(at(0.3, 0.3), at(0.34, 0.42), at(0.3, 0.5));
    path.closeSubpath();
    return path;
}

// A four-pointed sparkle centred at c with the given radius.
QPainterPath sparklePath(QPointF c, qreal r)
{
    QPainterPath path;
    // Sets how far the sides are pulled in: each control point lies w * 0.3 from the centre on
    // both axes, 0.84 for a radius of 10. A larger factor makes the star fatter; the tips stay at
    // r.
    const qreal w = r * 0.28;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w * 0.3, c.y() - w * 0.3, c.x() + r, c.y());
    path.quadTo(c.x() + w * 0.3, c.y() + w * 0.3, c.x(), c.y() + r);
    path.quadTo(c.x() - w * 0.3, c.y() + w * 0.3, c.x() - r, c.y());
    path.quadTo(c.x() - w * 0.3, c.y() - w * 0.3, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

// A calendar page with its two rings and a plus badge at the lower right.
void paintCalendarPlus(QPainter& painter, const QRectF& box, const QColor& color, qreal line)
{
    auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    // The page, its rings and the plus share this lighter stroke, which is also the width of the
    // gap around the badge.
    const qreal thin = line * 0.75;
    QPainterPath page;
    page.addRoundedRect(QRectF(at(0.06, 0.16), at(0.8, 0.84)), box.width() * 0.12, box.width() * 0.12);
    painter.setPen(QPen(color, thin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(page);
    // The header band.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    QPainterPath header;
    header.addRoundedRect(QRectF(at(0.06, 0.16), at(0.8, 0.34)), box.width() * 0.1, box.width() * 0.1);
    painter.drawPath(header);
    strokeLines(painter, box, color, thin, {QLineF(0.26, 0.06, 0.26, 0.22), QLineF(0.6, 0.06, 0.6, 0.22)});
    // Day dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // A radius, not a diameter: in a box 20 wide each dot is 2.2 across.
    const qreal dot = box.width() * 0.055;
    for (qreal y : {0.47, 0.64})
        for (qreal x : {0.22, 0.38, 0.54})
            painter.drawEllipse(at(x, y), dot, dot);
    // The badge: a filled disc cut out of the page with a plus in it.
    const QPointF badge = at(0.76, 0.76);
    const qreal radius = box.width() * 0.24;
    // Clear empties pixels instead of colouring them. The page is erased over a disc wider than
    // the badge by thin, so a gap remains around the badge drawn next. At size 20 the line is 2.8
    // and thin 2.1, which gives a badge radius of 4.8 and an erased radius of 6.9. The pen has to
    // be off here, or its stroke would widen both discs.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(badge, radius + thin, radius + thin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(badge, radius, radius);
    QPen plus(Qt::transparent, thin, Qt::SolidLine, Qt::RoundCap);
    // The plus is a hole in the badge, so what counts is the pen's width and shape; its colour has
    // no effect in this mode.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(plus);
    const qreal arm = radius * 0.55;
    painter.drawLine(QLineF(badge.x() - arm, badge.y(), badge.x() + arm, badge.y()));
    painter.drawLine(QLineF(badge.x(), badge.y() - arm, badge.x(), badge.y() + arm));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A wand from the lower left with three sparkles around its tip.
void paintWandAndSparkles(QPainter& painter, const QRectF& box, const QColor& color, qreal line)
{
    auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    strokeLines(painter, box, color, line, {QLineF(0.1, 0.9, 0.56, 0.44)});
    // strokeLines() left its wide pen set, which would outline the sparkles and blunt their tips.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(sparklePath(at(0.7, 0.3), box.width() * 0.2));
    painter.drawPath(sparklePath(at(0.3, 0.18), box.width() * 0.12));
    painter.drawPath(sparklePath(at(0.86, 0.7), box.width() * 0.11));
}

} // namespace

// Several symbols may share one theme icon, as both clipboard names do. A name outside the table
// yields a null string and adds no entry.
QString themeIconName(const QString& name)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("wifi.exclamationmark"), QStringLiteral("network-wireless-offline")},
        {QStringLiteral("chart.xyaxis.line"), QStringLiteral("utilities-system-monitor")},
        {QStringLiteral("faceid"), QStringLiteral("user-identity")},
        {QStringLiteral("exclamationmark.bubble.fill"), QStringLiteral("dialog-warning")},
        {QStringLiteral("paperplane.fill"), QStringLiteral("mail-send")},
        {QStringLiteral("video.fill"), QStringLiteral("camera-video")},
        {QStringLiteral("speaker.wave.2.fill"), QStringLiteral("audio-volume-high")},
        {QStringLiteral("headphones"), QStringLiteral("audio-headphones")},
        {QStringLiteral("cup.and.saucer.fill"), QStringLiteral("preferences-desktop-screensaver")},
        {QStringLiteral("battery.25"), QStringLiteral("battery-low")},
        {QStringLiteral("bolt.fill"), QStringLiteral("battery-full-charging")},
        {QStringLiteral("arrow.down.circle.fill"), QStringLiteral("folder-download")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste")},
        {QStringLiteral("bell.fill"), QStringLiteral("preferences-desktop-notification")},
        {QStringLiteral("globe"), QStringLiteral("applications-internet")},
        {QStringLiteral("lock.fill"), QStringLiteral("system-lock-screen")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("help-about")},
        {QStringLiteral("display"), QStringLiteral("video-display")},
        {QStringLiteral("app.badge.fill"), QStringLiteral("preferences-desktop-notification")},
        {QStringLiteral("hand.raised.fill"), QStringLiteral("security-high")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("document-send")},
        {QStringLiteral("doc.on.clipboard.fill"), QStringLiteral("edit-paste")},
    };
    return names.value(name);
}

namespace {

// Handed out by mutable reference because paint() inserts and fallbacks() reads. Being a set, it
// holds a name once however many frames paint it, and nothing removes names while the program
// runs.
QSet<QString>& borrowed()
{
    static QSet<QString> names;
    return names;
}

// Has to list the same names as the vector branches in paint(): a shape added only there would be
// drawn, yet isDrawn() would deny it unless an SVG of that name exists.
const QSet<QString>& vectorNames()
{
    static const QSet<QString> names{QStringLiteral("xmark"),
                                     QStringLiteral("ellipsis"),
                                     QStringLiteral("arrow.up.right"),
                                     QStringLiteral("arrow.down.right"),
                                     QStringLiteral("bird.fill"),
                                     QStringLiteral("calendar.badge.plus"),
                                     QStringLiteral("wand.and.sparkles")};
    return names;
}

} // namespace

QIcon icon(const QString& name, const QColor& color, int side)
{
    QIcon result;
    // For a side of 16 this makes pixmaps of 16 and 32 pixels, both 16 logical pixels wide, so the
    // icon has a sharp picture for either ratio.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, so it is cleared before the symbol is drawn over
        // it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Drawing at 0.85 of the side leaves a margin: 13.6 of 16, so 1.2 on each edge.
        paint(painter, QRectF(0, 0, side, side), name, color, side * 0.85);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

bool isDrawn(const QString& name)
{
    return vectorNames().contains(name) || NavigationSymbol::exists(name);
}

QStringList fallbacks()
{
    QStringList names(borrowed().begin(), borrowed().end());
    // A QSet has no stable order, so sorting is what makes the result repeatable.
    names.sort();
    return names;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal size)
{
    // The branches and their helpers change pen, brush and composition mode freely; the restore at
    // the end gives the caller its own state back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A square centred in rect, which it may overrun when size is larger. In a 40 × 20 rect at the
    // origin, size 16 puts its corner at (12, 2).
    const QRectF box(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    // The floor keeps small symbols visible: size 8 would give 1.12 and gets 1.2, while size 20
    // gives 2.8.
    const qreal line = std::max<qreal>(1.2, size * 0.14);
    if (name == QLatin1String("xmark")) {
        strokeLines(painter, box.adjusted(size * 0.15, size * 0.15, -size * 0.15, -size * 0.15), color, line,
                    {QLineF(0, 0, 1, 1), QLineF(1, 0, 0, 1)});
    } else if (name == QLatin1String("ellipsis")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const qreal dot = size * 0.2;
        for (qreal x : {0.15, 0.5, 0.85})
            painter.drawEllipse(QPointF(box.left() + x * box.width(), box.center().y()), dot / 2, dot / 2);
    } else if (name == QLatin1String("arrow.up.right")) {
        // The shaft comes first, then the two sides of the head, which meet at the tip. The inset
        // leaves room for the round caps.
        strokeLines(painter, box.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12), color, line,
                    {QLineF(0, 1, 1, 0), QLineF(0.3, 0, 1, 0), QLineF(1, 0, 1, 0.7)});
    } else if (name == QLatin1String("arrow.down.right")) {
        strokeLines(painter, box.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12), color, line,
                    {QLineF(0, 0, 1, 1), QLineF(0.3, 1, 1, 1), QLineF(1, 0.3, 1, 1)});
    } else if (name == QLatin1String("bird.fill")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(birdPath(box));
    } else if (name == QLatin1String("calendar.badge.plus")) {
        paintCalendarPlus(painter, box, color, line);
    } else if (name == QLatin1String("wand.and.sparkles")) {
        paintWandAndSparkles(painter, box, color, line);
    } else if (NavigationSymbol::exists(name)) {
        // The SVG is rendered for the target's own pixel ratio, so it stays sharp on a dense
        // screen; a painter without a device counts as 1.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.drawPixmap(box.topLeft(), NavigationSymbol::pixmap(name, size, color, ratio));
    } else {
        // Not one of the program's own: the theme's icon, tinted to the symbol colour through its alpha,
        // else the dot.
        borrowed().insert(name);
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        if (const QIcon icon = QIcon::fromTheme(themeIconName(name)); !icon.isNull()) {
            QPixmap pixmap = icon.pixmap(box.size().toSize(), ratio);
            QPainter tint(&pixmap);
            // SourceIn keeps the icon's alpha and replaces its colours, so a many-coloured theme
            // icon becomes a flat shape in color.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(pixmap.rect(), color);
            tint.end();
            // QIcon may return a smaller pixmap than asked for; drawing into a target rectangle
            // scales it to the symbol's box.
            painter.drawPixmap(box.toRect(), pixmap);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(box.center(), size * 0.22, size * 0.22);
        }
    }
    painter.restore();
}

} // namespace NotchSymbol
} // namespace lumrik
