/*
 * Paints the output picker's panel and turns clicks, hover, tooltips and accessibility requests
 * into calls on the picker. Observed state flows one way: rebuild makes a new row list and keeps
 * the rows that went while they fade, followList sets where presences and check marks are heading,
 * and layOut turns presences into rectangles and the window's size. Each frame of a list animation
 * changes the presences and calls layOut again; painting and hit tests read the rectangles it
 * left. The AirPlay card is a real child widget that moves with its row. Until setTiming is
 * called, changes take effect at once.
 */
#include "audio/ui/AudioOutputPickerView.h"

#include "audio/AudioOutputPicker.h"
#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "common/ui/LayerLookEffect.h"
#include "common/ui/PermissionPrePrompt.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopAccessibility.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

// A row's highlight eases in and out under the pointer (with reduce motion too).
const NotchAnimation kHoverSpring = NotchAnimation::spring(0.15, 1.0);
// Outputs come and go, and the check mark grows in, on the list's spring (at once with reduce motion).
const NotchAnimation kListSpring = NotchAnimation::spring(0.25, 1.0);
// A check mark grows in from this scale.
constexpr double kCheckSmallest = 0.6;
// The panel's corners.
constexpr double kCornerRadius = 12;

// Answers for this one class by its full meta-object name, so the string must change with the
// class or its namespace. A null result leaves the object to the other factories.
QAccessibleInterface* pickerAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::AudioOutputPickerView") || !object || !object->isWidgetType())
        return nullptr;
    auto* view = static_cast<AudioOutputPickerView*>(object);
    // The callbacks may be asked after the view has gone; the guarded pointer then makes them
    // report no elements.
    QPointer<AudioOutputPickerView> guarded(view);
    return new PaintedElementsOwner(
        view, view->isWindow() ? QAccessible::Window : QAccessible::Pane,
        [guarded] { return guarded ? guarded->accessibleCount() : 0; },
        [guarded](int index) {
            return guarded ? guarded->accessibleElement(index) : PaintedElementAccessible::Description{};
        });
}

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QFont pickerFont(int pixels, QFont::Weight weight)
{
    QFont result;
    result.setPixelSize(pixels);
    result.setWeight(weight);
    return result;
}

// A small speaker (or headphones, or a screen) for a symbol name.
void drawSymbol(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& colour)
{
    painter.save();
    painter.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    // The tests run from special to general, and a name that none of them knows gets the plain
    // speaker at the end. The "computer" suffix covers both "laptopcomputer" and
    // "desktopcomputer", the names AirPlayReceiver::symbolName gives for computers.
    if (symbol == QLatin1String("headphones") || symbol.startsWith(QLatin1String("airpods"))) {
        painter.drawArc(QRectF(c.x() - 5, c.y() - 5, 10, 10), 0, 180 * 16);
        painter.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() - 5, c.y() + 4));
        painter.drawLine(QPointF(c.x() + 5, c.y()), QPointF(c.x() + 5, c.y() + 4));
    } else if (symbol == QLatin1String("tv") || symbol.endsWith(QLatin1String("computer"))) {
        painter.drawRoundedRect(QRectF(c.x() - 6, c.y() - 4.5, 12, 8), 1.5, 1.5);
        painter.drawLine(QPointF(c.x() - 3, c.y() + 5.5), QPointF(c.x() + 3, c.y() + 5.5));
    } else if (symbol == QLatin1String("airplayaudio") || symbol.startsWith(QLatin1String("homepod")) ||
               symbol == QLatin1String("hifispeaker") || symbol == QLatin1String("appletv") ||
               symbol == QLatin1String("airport.express")) {
        // Both arcs run from 30 to 150 degrees, so they open like waves above the triangle.
        painter.drawArc(QRectF(c.x() - 6, c.y() - 6, 12, 12), 30 * 16, 120 * 16);
        painter.drawArc(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7), 30 * 16, 120 * 16);
        QPainterPath triangle;
        triangle.moveTo(c.x(), c.y() + 1);
        triangle.lineTo(c.x() + 4, c.y() + 6);
        triangle.lineTo(c.x() - 4, c.y() + 6);
        triangle.closeSubpath();
        painter.fillPath(triangle, colour);
    } else {
        QPainterPath speaker;
        speaker.moveTo(c.x() - 5, c.y() - 2);
        speaker.lineTo(c.x() - 2.5, c.y() - 2);
        speaker.lineTo(c.x() + 0.5, c.y() - 5);
        speaker.lineTo(c.x() + 0.5, c.y() + 5);
        speaker.lineTo(c.x() - 2.5, c.y() + 2);
        speaker.lineTo(c.x() - 5, c.y() + 2);
        speaker.closeSubpath();
        painter.fillPath(speaker, colour);
        painter.drawArc(QRectF(c.x() - 2, c.y() - 4, 7, 8), -50 * 16, 100 * 16);
    }
    painter.restore();
}

} // namespace

AudioOutputPickerView::AudioOutputPickerView(AudioOutputPicker& picker, QWidget* parent)
    : QWidget(parent), m_picker(picker),
      m_reduceMotion([] { return DesktopAccessibility::current().reduceMotion; })
{
    // Before anything asks for the view's accessible interface.
    static const bool installed = [] {
        // Accessibility factories belong to the whole process, so the static initialiser installs
        // this one once for all views.
        QAccessible::installFactory(&pickerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tr("Output device"));
    // The card shows within the room its row takes, which cuts it while it comes or goes.
    m_cardRoom = new QWidget(this);
    m_cardRoom->hide();
    m_card = new PermissionPrePrompt(
        {QStringLiteral("hand.tap.fill"), QColor(0x0a, 0x84, 0xff), tr("Turn on AirPlay speakers"),
         tr("Lumrik can have the sound server find the AirPlay speakers on your network, so they play "
            "right from here."),
         tr("Speakers that only speak AirPlay 2 cannot play."), tr("Continue"), tr("Not now"),
         PermissionPrePrompt::Size::Compact, [this] { m_picker.turnOnAirPlaySpeakers(); },
         [this] {
             // "Not now" lets the card fade out on the list's spring even with reduced motion.
             m_cardDismissed = true;
             m_picker.dismissAirPlayCard();
         }},
        m_cardRoom);
    // The first rebuild happens with m_built still false, so the opening list appears without
    // animation.
    m_follow.follow([this] {
        rebuild();
        update();
    });
}

AudioOutputPickerView::~AudioOutputPickerView() = default;

// Both tweens are optional. Without them followList and setHovered put the end values in place
// directly, so code that uses a tween must first know that it exists.
void AudioOutputPickerView::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_hoverTween = std::make_unique<FrameTween>(clock, scheduler);
    m_listTween = std::make_unique<FrameTween>(clock, scheduler);
}

// The fixed rows' keys start with a line break, while route ids start with "device:" or
// "airplay:". The two kinds share the presence and hover maps and must not meet there.
QString AudioOutputPickerView::soundSettingsKey()
{
    return QStringLiteral("\nsound-settings");
}

QString AudioOutputPickerView::searchingKey()
{
    return QStringLiteral("\nsearching");
}

QString AudioOutputPickerView::noSpeakersKey()
{
    return QStringLiteral("\nno-speakers");
}

QString AudioOutputPickerView::noDevicesKey()
{
    return QStringLiteral("\nno-devices");
}

QString AudioOutputPickerView::airPlayCardKey()
{
    return QStringLiteral("\nairplay-card");
}

// The key under which a row's presence is kept. It is empty for the header, title, divider and
// settings rows, which therefore do not fade and count as fully present.
QString AudioOutputPickerView::fadeKey(const Row& row)
{
    return row.route ? row.route->id : row.key;
}

// The searching line and the no-speakers line replace each other, so layOut gives them one shared
// place.
bool AudioOutputPickerView::inSearchPlace(const Row& row)
{
    return row.key == searchingKey() || row.key == noSpeakersKey();
}

QRect AudioOutputPickerView::soundSettingsRect() const
{
    for (const auto& row : m_rows) {
        if (row.type == Row::Type::Settings)
            return row.rect;
    }
    return {};
}

// The key for the hover highlight. Unlike fadeKey it includes the settings row and gives an empty
// string for rows that cannot be clicked, such as the text lines.
QString AudioOutputPickerView::rowKey(const Row& row) const
{
    if (row.route)
        return row.route->id;
    return row.type == Row::Type::Settings ? soundSettingsKey() : QString();
}

// While a switch is pending no row counts as current, so the old output loses its check mark at
// once and the new one gains it when the switch has settled.
bool AudioOutputPickerView::isCurrent(const Row& row) const
{
    return row.route && !row.leaving && row.route->kind == AudioRoute::Kind::Device &&
           row.route->deviceID == m_picker.outputs().defaultDeviceID() && !m_picker.pending();
}

bool AudioOutputPickerView::isPending(const Row& row) const
{
    const auto& pending = m_picker.pending();
    return row.route && !row.leaving && pending && pending->routeID == row.route->id;
}

// Finds the row behind an accessible index by walking the present list, so the answer changes with
// each rebuild. Index 1, the close button, and indexes past the end give null.
const AudioOutputPickerView::Row* AudioOutputPickerView::accessibleRow(int index) const
{
    // The header's title is the first element and the close button the second; then the rows that say or do
    // something (the card is a widget of its own, the divider says nothing).
    int seen = 1;
    for (const auto& row : m_rows) {
        const bool read = !row.leaving && (row.type == Row::Type::Header || row.type == Row::Type::Route ||
                                           row.type == Row::Type::Line || row.type == Row::Type::Title ||
                                           row.type == Row::Type::Settings);
        if (!read)
            continue;
        if (row.type == Row::Type::Header) {
            if (index == 0)
                return &row;
            continue;
        }
        // The count starts at 1 and rises before the comparison, so the first row after the header
        // answers to index 2.
        if (++seen == index)
            return &row;
    }
    return nullptr;
}

int AudioOutputPickerView::accessibleCount() const
{
    int count = 0;
    // Index 1 has no row and needs its own test, or the count would stop there. With a header, an
    // AirPlay title and two routes, rows answer at 0, 2, 3 and 4, and the count is 5.
    while (accessibleRow(count) || count == 1)
        ++count;
    return count;
}

// The callbacks look the row up afresh on each call, because rebuild replaces m_rows and a stored
// row pointer would dangle. The role, however, is chosen from the row that stands at the index
// now.
PaintedElementAccessible::Description AudioOutputPickerView::accessibleElement(int index)
{
    PaintedElementAccessible::Description element;
    element.exists = [this, index] { return index < accessibleCount(); };
    if (index == 1) {
        element.role = QAccessible::Button;
        element.name = [] { return tr("Close"); };
        element.rect = [this] { return m_closeButton; };
        element.press = [this] { m_picker.close(); };
        return element;
    }
    const auto row = [this, index] { return accessibleRow(index); };
    element.rect = [row] { return row() ? row()->rect : QRect(); };
    const Row* now = row();
    // An index without a row still gets its exists and rect callbacks, which report it as absent
    // and empty.
    if (!now)
        return element;
    switch (now->type) {
    case Row::Type::Header:
    case Row::Type::Title:
        element.role = QAccessible::Heading;
        element.name = [row] { return row() ? row()->text : QString(); };
        break;
    case Row::Type::Line:
        element.role = QAccessible::StaticText;
        element.name = [row] { return row() ? row()->text : QString(); };
        break;
    case Row::Type::Settings:
        element.role = QAccessible::Button;
        element.name = [row] { return row() ? row()->text : QString(); };
        element.help = [] { return tr("Open Sound Settings"); };
        element.press = [this] { m_picker.openSoundSettings(); };
        break;
    case Row::Type::Route:
        // One of the outputs: the one playing is checked; a switch under way says so.
        element.role = QAccessible::RadioButton;
        element.name = [row] { return row() && row()->route ? row()->route->name : QString(); };
        element.value = [this, row] {
            const Row* shown = row();
            if (!shown || !shown->route)
                return QString();
            if (isPending(*shown))
                return tr("Connecting");
            return shown->route->id == m_picker.unsupportedRouteID() ? tr("Not supported here") : QString();
        };
        element.checked = [this, row] { return row() && isCurrent(*row()); };
        element.press = [this, row] {
            if (const Row* shown = row(); shown && shown->route) {
                // A copy, since select can change observed values and so bring on a rebuild that
                // destroys the row the route lives in.
                const AudioRoute route = *shown->route;
                m_picker.select(route);
            }
        };
        break;
    case Row::Type::Card:
    case Row::Type::Divider:
        break;
    }
    return element;
}

bool AudioOutputPickerView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The close button, each route (its whole name, which the row may cut) and the settings row.
        QString tip;
        if (m_closeButton.contains(help->pos())) {
            tip = tr("Close");
        } else {
            for (const auto& row : m_rows) {
                // A row fading out can overlap a live one in the shared search place, so it is
                // passed over before the first hit ends the search.
                if (row.leaving || !row.rect.contains(help->pos()))
                    continue;
                if (row.route)
                    tip = row.route->name;
                else if (row.type == Row::Type::Settings)
                    tip = tr("Open Sound Settings");
                break;
            }
        }
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // No tip applies here: any old one is taken down and the event is marked as not used.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

PermissionPrePrompt* AudioOutputPickerView::airPlayCard() const
{
    // A card on its way out is drawn but no longer offered.
    return m_cardRoom->isHidden() || m_cardRoom->testAttribute(Qt::WA_TransparentForMouseEvents) ? nullptr
                                                                                                 : m_card;
}

// The height of the current animation frame, which moves while rows come and go; settledSize gives
// the height the panel is heading for.
QSize AudioOutputPickerView::sizeHint() const
{
    return {panelWidth, m_height};
}

QSize AudioOutputPickerView::settledSize() const
{
    return {panelWidth, m_settledHeight};
}

// Finds a row by its fade key. A row that is leaving or has no such key gives an empty rectangle,
// as does an unknown key.
QRect AudioOutputPickerView::rowRect(const QString& key) const
{
    for (const auto& row : m_rows) {
        if (!row.leaving && !fadeKey(row).isEmpty() && fadeKey(row) == key)
            return row.rect;
    }
    return {};
}

// Makes the row list anew from the picker's state, adds the rows still fading out, and then sets
// targets, positions and hover. Any change in observed state comes through here, also in the
// middle of an animation; m_presence and m_check carry over, so rows go on from where they were.
void AudioOutputPickerView::rebuild()
{
    // Reads every observed value the drawing depends on, so the view follows them.
    const auto routes = m_picker.routes();
    (void)m_picker.pending();
    (void)m_picker.unsupportedRouteID();
    (void)m_picker.outputs().defaultDeviceID();
    const bool searching = m_picker.browser().isSearching();

    // The old rows are kept aside to find those that have gone.
    const std::vector<Row> before = std::exchange(m_rows, {});
    const int width = panelWidth - 12;
    const auto add = [&](Row::Type type, int height, std::optional<AudioRoute> route = {}, QString text = {},
                         QString key = {}) {
        // The top of 0 is a placeholder: layOut works out the vertical position and the height
        // shown.
        m_rows.push_back(Row{type, QRect(6, 0, width, height), height, std::move(route), std::move(text),
                             std::move(key), false});
    };
    add(Row::Type::Header, 22, {}, tr("Play Audio On"));
    // The close button sits at the right end of the header row but has a rectangle of its own,
    // which painting, clicks, tooltips and accessibility share.
    m_closeButton = QRect(6 + width - 21, 7, 20, 20);
    bool anyDevice = false;
    bool anyAirPlay = false;
    for (const auto& route : routes) {
        if (route.section == AudioRoute::Section::Devices) {
            anyDevice = true;
            add(Row::Type::Route, rowHeight, route);
        }
    }
    if (!anyDevice)
        add(Row::Type::Line, rowHeight, {}, tr("No output devices"), noDevicesKey());
    add(Row::Type::Title, 20, {}, tr("AirPlay"));
    for (const auto& route : routes) {
        if (route.section == AudioRoute::Section::AirPlay) {
            anyAirPlay = true;
            add(Row::Type::Route, rowHeight, route);
        }
    }
    // The searching line also shows below speakers already found. The no-speakers line needs both
    // the end of the search and an empty section.
    if (searching)
        add(Row::Type::Line, rowHeight, {}, tr("Looking for AirPlay…"), searchingKey());
    else if (!anyAirPlay)
        add(Row::Type::Line, rowHeight, {}, tr("No AirPlay speakers found"), noSpeakersKey());
    const bool card = m_picker.showsAirPlayCard();
    // The 4 extra pixels are the gap above the card, which layOut and paintEvent take off again.
    if (card)
        add(Row::Type::Card, 4 + m_card->heightForWidth(width), {}, {}, airPlayCardKey());
    if (m_offersSoundSettings) {
        add(Row::Type::Divider, 9);
        add(Row::Type::Settings, rowHeight, {}, tr("Sound Settings…"));
    }

    // A row that went stays where it was while it fades out (one that has faded is left out).
    const bool dismissed = std::exchange(m_cardDismissed, false);
    // Nothing animates on the first build, while hidden or without a tween. Setting the card aside
    // overrides reduced motion for this one rebuild, as the flag was cleared when read.
    const bool animate =
        m_listTween && m_built && isVisible() && (dismissed || !(m_reduceMotion && m_reduceMotion()));
    if (animate) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            const QString key = fadeKey(before[i]);
            // Rows without a key, rows already faded to 0 and rows still in the new list are not
            // brought back. Without the presence test, the rebuild that ends an animation would
            // add the same faded rows again.
            if (key.isEmpty() || m_presence.value(key, 0) <= 0 ||
                std::any_of(m_rows.begin(), m_rows.end(),
                            [&](const Row& row) { return fadeKey(row) == key; }))
                continue;
            Row leaving = before[i];
            leaving.leaving = true;
            // The searching line and the line that follows it when nothing was found fade in one place.
            auto at = m_rows.begin() + static_cast<std::ptrdiff_t>(std::min(i, m_rows.size()));
            // The leaving line goes directly in front of its successor, as layOut recognises a
            // shared place by the two lines being neighbours.
            if (inSearchPlace(leaving)) {
                const auto other = std::find_if(m_rows.begin(), m_rows.end(), &inSearchPlace);
                if (other != m_rows.end())
                    at = other;
            }
            m_rows.insert(at, leaving);
        }
    }
    // The card stays while it fades out, no longer taking clicks.
    const bool cardLeaving = !card && std::any_of(m_rows.begin(), m_rows.end(),
                                                  [](const Row& row) { return row.type == Row::Type::Card; });
    // A leaving card row means its widget must stay visible to fade, but a click on "Continue"
    // must no longer get through. airPlayCard reads this same attribute to tell whether the card
    // is still offered.
    m_cardRoom->setAttribute(Qt::WA_TransparentForMouseEvents, cardLeaving);
    m_cardRoom->setVisible(card || cardLeaving);
    m_built = true;
    // The targets must be set before layOut, which reads both the present shares and the settled
    // ones.
    followList(animate);
    layOut();

    // Hiding the view forgets the pointer but not the highlight, and followPointer does nothing
    // without a pointer. This clears a highlight whose row has since gone.
    if (!m_hovered.isEmpty() && std::none_of(m_rows.begin(), m_rows.end(), [this](const Row& row) {
            return !row.leaving && rowKey(row) == m_hovered;
        }))
        setHovered({});
}

void AudioOutputPickerView::followPointer()
{
    if (!m_pointer)
        return;
    const QPoint point = mapFromGlobal(*m_pointer);
    QString hovered;
    if (rect().contains(point)) {
        // The last row that holds the point is the one drawn over the others there.
        for (const auto& row : m_rows) {
            if ((row.type == Row::Type::Route || row.type == Row::Type::Settings) && !row.leaving &&
                row.rect.contains(point))
                hovered = rowKey(row);
        }
    }
    setHovered(hovered);
}

// Gives a row its full height centred on the room it takes now. For a row 28 high in a room 14
// high at y 100, the content runs from 93 to 121, and the painter's clip cuts 7 pixels at each
// end.
QRect AudioOutputPickerView::contentRect(const Row& row)
{
    const QRect& room = row.rect;
    return {room.left(), room.top() + (room.height() - row.height) / 2, room.width(), row.height};
}

// Walks the rows once with two running heights: y for this frame and settled for the end of the
// animation. Each row takes its height plus a gap of 1, times its share, so a row 28 high at half
// presence takes 14.5.
void AudioOutputPickerView::layOut()
{
    // A row that comes or goes takes as much of its height as it shows, so the rows below it slide and the
    // panel grows or shrinks with the list, frame by frame; it is drawn within that room alone, never over
    // the rows beside it. The two lines that take turns in one place stand over each other, and the place
    // is as tall as the two show together (one line's height while they cross-fade).
    double y = 6;
    double settled = 6;
    Row* placeOf = nullptr;
    double placeTop = 0;
    double placeShare = 0;
    double placeSettled = 0;
    for (Row& row : m_rows) {
        const QString key = fadeKey(row);
        double share = key.isEmpty() ? 1 : std::clamp(m_presence.value(key, 0), 0.0, 1.0);
        double settledShare = key.isEmpty() ? 1 : m_presenceTarget.value(key, 0);
        Row* sharesPlace = nullptr;
        // The second line goes back to the top of the first, and the first's part of the settled
        // height is taken off before the joint share is added. With the old line at 0.3 and the
        // new one at 0.7, the place has a share of 1, one full line.
        if (inSearchPlace(row) && placeOf) {
            y = placeTop;
            settled -= (placeOf->height + 1) * placeSettled;
            share = std::min(1.0, placeShare + share);
            settledShare = std::min(1.0, placeSettled + settledShare);
            sharesPlace = placeOf;
            placeOf = nullptr;
        } else if (inSearchPlace(row)) {
            placeOf = &row;
            placeTop = y;
            placeShare = share;
            placeSettled = settledShare;
        } else {
            placeOf = nullptr;
        }
        // Top and bottom are both rounded from the running position, so rounding errors do not add
        // up down the list.
        const int top = qRound(y);
        row.rect = QRect(row.rect.left(), top, row.rect.width(), qRound(y + row.height * share) - top);
        // The first line gets the joint room too, or it would be clipped to its own smaller share
        // while the other fades in.
        if (sharesPlace)
            sharesPlace->rect = row.rect;
        if (row.type == Row::Type::Card) {
            const QRect card = contentRect(row).adjusted(0, 4, 0, 0);
            // The card keeps its full size and the room around it cuts it. For a card row 104 high
            // at half presence and y 0, the room runs from 0 to 52 and the card lies at -22 inside
            // it.
            const QRect room = card & row.rect;
            m_cardRoom->setGeometry(room.isEmpty() ? QRect(card.topLeft(), QSize(card.width(), 0)) : room);
            m_card->setGeometry(card.translated(-m_cardRoom->pos()));
            // The widget fades by the same share as its row; paintEvent fades the ground behind it
            // separately.
            LayerLookEffect::apply(m_card, LayerLook{share, 1, {}}, {});
        }
        y += (row.height + 1) * share;
        settled += (row.height + 1) * settledShare;
    }
    // The last row has already added its gap of 1, so 5 more makes the lower margin 6, like the
    // upper one.
    m_height = qRound(y) + 5;
    m_settledHeight = qRound(settled) + 5;
    updateGeometry();
    const QSize size = sizeHint();
    if (size != this->size()) {
        // When a placing callback is set, it gets the new size and the view does not resize
        // itself.
        if (m_place)
            m_place(size);
        else
            resize(size);
    }
    // Rows slide under a pointer that stands: the highlight goes with the pointer, not with the row.
    followPointer();
}

// Sets where each row's presence and each route's check mark are heading, then either jumps there
// or starts the spring. With animate true the caller has made sure that m_listTween exists.
void AudioOutputPickerView::followList(bool animate)
{
    QHash<QString, double> presence;
    QHash<QString, double> check;
    for (const Row& row : m_rows) {
        const QString key = fadeKey(row);
        if (key.isEmpty())
            continue;
        presence.insert(key, row.leaving ? 0 : 1);
        if (row.route)
            check.insert(key, isCurrent(row) ? 1 : 0);
    }
    // Many rebuilds change neither rows nor check marks. Returning here lets a running animation
    // go on instead of starting again with each of them.
    if (presence == m_presenceTarget && check == m_checkTarget)
        return;
    m_presenceTarget = presence;
    m_checkTarget = check;
    if (!animate) {
        if (m_listTween)
            m_listTween->stop();
        m_presence = presence;
        m_check = check;
        return;
    }
    // Each heads for its target from where it is now: a row that comes from nothing, a mark from its
    // smallest.
    QHash<QString, double> presenceFrom;
    QHash<QString, double> checkFrom;
    // The starting values come from the present ones, so a turn halfway shows no jump: a row at
    // 0.4 that starts to leave goes from 0.4 to 0. A key not seen before starts at 0.
    for (auto it = presence.begin(); it != presence.end(); ++it)
        presenceFrom.insert(it.key(), m_presence.value(it.key(), 0));
    for (auto it = check.begin(); it != check.end(); ++it)
        checkFrom.insert(it.key(), m_check.value(it.key(), 0));
    // The values already stand at the new targets, as when a change is undone before its first
    // frame. Stopping keeps the earlier animation from moving them away again.
    if (presenceFrom == presence && checkFrom == check) {
        m_listTween->stop();
        m_presence = presence;
        m_check = check;
        return;
    }
    m_listTween->start(
        kListSpring.settleTime(), [](double seconds) { return kListSpring.progress(seconds); },
        [this, presenceFrom, checkFrom](double value) {
            // Each frame is worked out from the fixed starting values, not from the last frame.
            // From 0.4 towards 1, a progress of 0.5 gives 0.7. The targets are read from the
            // members, which fits because each change of them stops or restarts this tween.
            for (auto it = presenceFrom.begin(); it != presenceFrom.end(); ++it)
                m_presence.insert(it.key(),
                                  it.value() + (m_presenceTarget.value(it.key()) - it.value()) * value);
            for (auto it = checkFrom.begin(); it != checkFrom.end(); ++it)
                m_check.insert(it.key(), it.value() + (m_checkTarget.value(it.key()) - it.value()) * value);
            layOut();
            update();
        },
        [this] {
            // Landing on the exact targets matters: rebuild leaves out a row whose presence is 0,
            // while a small remainder would bring it back to fade once more. It also drops the
            // keys of rows that have long gone.
            m_presence = m_presenceTarget;
            m_check = m_checkTarget;
            layOut();
            // The rows that faded out leave the list (they take no room by now).
            if (std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.leaving; }))
                rebuild();
        });
}

void AudioOutputPickerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Looked up on each show, so a settings program that appears or goes while the application
    // runs is noticed the next time the panel opens.
    const bool offers = !AudioOutputPicker::soundSettingsCommand().isEmpty();
    if (offers != m_offersSoundSettings) {
        m_offersSoundSettings = offers;
        rebuild();
    }
}

void AudioOutputPickerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cutToShape();
}

// Swaps the compositor source. The old connection goes first, so that it no longer calls this
// view, and the shape is brought up to date at once; with null any mask is removed.
void AudioOutputPickerView::followCompositor(CompositorWatch* compositor)
{
    if (m_compositor)
        disconnect(m_compositor, nullptr, this, nullptr);
    m_compositor = compositor;
    if (compositor)
        connect(compositor, &CompositorWatch::compositedChanged, this, &AudioOutputPickerView::cutToShape);
    cutToShape();
}

void AudioOutputPickerView::cutToShape()
{
    // With a compositor the translucent window shows its smooth painted corners, and a mask would
    // cut them hard. An empty view has no shape to cut.
    if (!m_compositor || m_compositor->isComposited() || rect().isEmpty()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    // Hard-edged, as the notch is without a compositor; set once per size (the window grows and shrinks
    // with its list frame by frame).
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    const QRegion region(panel.toFillPolygon().toPolygon());
    // The same region is not set twice, which spares the window system a needless change of shape.
    if (region != mask())
        setMask(region);
}

// Draws the panel from the rectangles and amounts already worked out and changes no state. The
// card's text and buttons are a child widget; what is painted here is the ground behind it.
void AudioOutputPickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 245));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        const Row& row = m_rows[static_cast<size_t>(index)];
        // A row on its way in or out is drawn within the room it takes, centred on it.
        const QRect r = contentRect(row);
        painter.save();
        // Without the clip, a row with less room than its height would be drawn over its
        // neighbours, since its content keeps the full height.
        if (row.rect.height() < row.height)
            painter.setClipRect(row.rect);
        switch (row.type) {
        case Row::Type::Header:
            painter.setFont(pickerFont(11, QFont::DemiBold));
            painter.setPen(white(0.5));
            painter.drawText(r.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(0.1));
            painter.drawEllipse(m_closeButton);
            painter.setPen(QPen(white(0.6), 1.4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(m_closeButton.center() + QPoint(-3, -3), m_closeButton.center() + QPoint(3, 3));
            painter.drawLine(m_closeButton.center() + QPoint(-3, 3), m_closeButton.center() + QPoint(3, -3));
            break;
        case Row::Type::Line:
            painter.save();
            if (!row.key.isEmpty())
                painter.setOpacity(std::clamp(rowPresence(row.key), 0.0, 1.0));
            painter.setFont(pickerFont(11, QFont::Medium));
            painter.setPen(white(0.4));
            painter.drawText(r.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
            painter.restore();
            break;
        case Row::Type::Title:
            painter.setFont(pickerFont(10, QFont::DemiBold));
            painter.setPen(white(0.4));
            painter.drawText(r.adjusted(8, 4, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
            break;
        case Row::Type::Card:
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(0.05 * std::clamp(rowPresence(row.key), 0.0, 1.0)));
            painter.drawRoundedRect(QRectF(r.adjusted(0, 4, 0, 0)), 10, 10);
            break;
        case Row::Type::Divider:
            painter.fillRect(QRect(r.left() + 8, r.center().y(), r.width() - 16, 1), white(0.08));
            break;
        case Row::Type::Route:
        case Row::Type::Settings: {
            painter.save();
            // The settings row has no presence entry and would come out as 0, so it is drawn at
            // full opacity.
            if (row.route)
                painter.setOpacity(std::clamp(rowPresence(row.route->id), 0.0, 1.0));
            if (const double hover = hoverAmount(rowKey(row)); hover > 0) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(white(0.1 * std::min(hover, 1.0)));
                painter.drawRoundedRect(r, 8, 8);
            }
            const QRectF icon(r.left() + 6, r.top() + 3, 22, 22);
            const bool current = isCurrent(row);
            const bool switching = isPending(row);
            if (row.route) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(current ? palette().color(QPalette::Highlight) : white(0.1));
                painter.drawEllipse(icon);
                drawSymbol(painter, row.route->symbolName, icon, current ? Qt::white : white(0.8));
            } else {
                drawSymbol(painter, QStringLiteral("gearshape"), icon, white(0.55));
            }
            QString text = row.route ? row.route->name : row.text;
            // The text leaves 37 pixels at the left for the symbol and 26 at the right for the
            // mark; a longer name is cut with an ellipsis, and its tooltip shows it whole.
            const QRect textRect(r.left() + 37, r.top(), r.width() - 37 - 26, r.height());
            painter.setFont(pickerFont(12, QFont::Medium));
            painter.setPen(row.route ? white(0.92) : white(0.65));
            painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
            const QRectF mark(r.right() - 22, r.top() + 6, 16, 16);
            // The ring of a pending switch comes before the check mark, whose amount may still be
            // fading on the same row. The "Not supported here" note shows when neither does.
            if (switching) {
                painter.setPen(QPen(white(0.7), 1.6, Qt::SolidLine, Qt::RoundCap));
                painter.setBrush(Qt::NoBrush);
                // Three quarters of a circle, starting at the top.
                painter.drawArc(mark.adjusted(3, 3, -3, -3), 90 * 16, 270 * 16);
            } else if (const double check = row.route ? std::clamp(checkAmount(row.route->id), 0.0, 1.0) : 0;
                       check > 0) {
                // The mark grows in from 0.6 of its size as it fades in, and goes the same way.
                painter.save();
                // Multiplied with the row's own opacity, so the mark of a row that is itself
                // fading does not stand out: 0.5 of each gives 0.25.
                painter.setOpacity(painter.opacity() * check);
                const QPointF c = mark.center();
                // An amount of 0 gives 0.6, 0.5 gives 0.8 and 1 gives the full size.
                const double scale = kCheckSmallest + (1 - kCheckSmallest) * check;
                painter.translate(c);
                painter.scale(scale, scale);
                painter.setPen(QPen(white(0.9), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                // The points lie around the origin, which the translation has put at the mark's
                // centre, so the mark grows from its middle.
                painter.drawPolyline(QPolygonF{QPointF(-4, 0), QPointF(-1, 3), QPointF(4, -3)});
                painter.restore();
            } else if (row.route && row.route->id == m_picker.unsupportedRouteID()) {
                painter.setFont(pickerFont(10, QFont::Medium));
                painter.setPen(white(0.45));
                painter.drawText(QRect(r.right() - 130, r.top(), 124, r.height()),
                                 Qt::AlignVCenter | Qt::AlignRight, tr("Not supported here"));
            }
            painter.restore();
            break;
        }
        }
        painter.restore();
    }
}

void AudioOutputPickerView::mouseMoveEvent(QMouseEvent* event)
{
    // Kept in screen coordinates because the window may move and resize under a resting pointer;
    // followPointer maps it afresh after each layout.
    m_pointer = event->globalPosition().toPoint();
    followPointer();
}

void AudioOutputPickerView::leaveEvent(QEvent*)
{
    // The position must be forgotten too, or the next layOut would bring the highlight back.
    m_pointer.reset();
    setHovered({});
}

void AudioOutputPickerView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A layout done while hidden, or on the next opening, must not highlight a row from the old
    // position.
    m_pointer.reset();
}

// Moves the highlight to the row with this key; an empty key takes it away. An unchanged key
// returns early, so the calls from each layout frame do not restart the fade.
void AudioOutputPickerView::setHovered(const QString& hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (!m_hoverTween) {
        m_hoverAmount.clear();
        if (!hovered.isEmpty())
            m_hoverAmount.insert(hovered, 1);
        update();
        return;
    }
    // Every highlight heads for its place from where it is now: the row under the pointer in, the rest out.
    QHash<QString, double> from = m_hoverAmount;
    // The map may still hold several rows that are fading out; they stay in and go on from their
    // present amounts. The new row joins at 0 unless it is among them.
    if (!hovered.isEmpty() && !from.contains(hovered))
        from.insert(hovered, 0);
    m_hoverTween->start(
        kHoverSpring.settleTime(), [](double seconds) { return kHoverSpring.progress(seconds); },
        [this, from, hovered](double value) {
            for (auto it = from.begin(); it != from.end(); ++it) {
                // A quick move from one row to the next runs both ways in one tween: at a progress
                // of 0.25 the new row is at 0.25 and the old one, from 1, at 0.75.
                const double target = it.key() == hovered ? 1 : 0;
                m_hoverAmount.insert(it.key(), it.value() + (target - it.value()) * value);
            }
            update();
        },
        [this, hovered] {
            // Rows that have faded out are removed, so the map does not grow with each row the
            // pointer has crossed.
            m_hoverAmount.removeIf([&hovered](const auto& entry) { return entry.key() != hovered; });
        });
}

// Acts on the release, at the place where the button is let go. Clicks on the card's own buttons
// go to that widget.
void AudioOutputPickerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // Tested first, because the button lies within the header row, which would otherwise take the
    // click and do nothing.
    if (m_closeButton.contains(point)) {
        m_picker.close();
        return;
    }
    for (const auto& row : m_rows) {
        if (row.leaving || !row.rect.contains(point))
            continue;
        if (row.route) {
            // Copied for the same reason as in accessibleElement: the row may be gone before
            // select returns.
            const AudioRoute route = *row.route;
            m_picker.select(route);
        } else if (row.type == Row::Type::Settings) {
            m_picker.openSoundSettings();
        }
        // The first live row under the pointer ends the search, whether or not it does something.
        // This also keeps the loop from going on over m_rows after a call that may have rebuilt
        // it.
        return;
    }
}

} // namespace lumrik
