#include "audio/ui/AudioOutputPickerView.h"

#include "audio/AudioOutputPicker.h"
#include "common/ui/PermissionPrePrompt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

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
    : QWidget(parent), m_picker(picker)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tr("Output device"));
    m_card = new PermissionPrePrompt(
        {QStringLiteral("hand.tap.fill"), QColor(0x0a, 0x84, 0xff), tr("Turn on AirPlay speakers"),
         tr("Lumrik can have the sound server find the AirPlay speakers on your network, so they play "
            "right from here."),
         tr("Speakers that only speak AirPlay 2 cannot play."), tr("Continue"), tr("Not now"),
         PermissionPrePrompt::Size::Compact, [this] { m_picker.turnOnAirPlaySpeakers(); },
         [this] { m_picker.dismissAirPlayCard(); }},
        this);
    m_card->hide();
    m_follow.follow([this] {
        rebuild();
        update();
    });
}

AudioOutputPickerView::~AudioOutputPickerView() = default;

PermissionPrePrompt* AudioOutputPickerView::airPlayCard() const
{
    return m_card->isHidden() ? nullptr : m_card;
}

QSize AudioOutputPickerView::sizeHint() const
{
    const int bottom = m_rows.empty() ? 0 : m_rows.back().rect.bottom() + 1;
    return {panelWidth, bottom + 6};
}

QRect AudioOutputPickerView::rowRect(const QString& routeID) const
{
    for (const auto& row : m_rows) {
        if (row.route && row.route->id == routeID)
            return row.rect;
    }
    return {};
}

void AudioOutputPickerView::rebuild()
{
    // Reads every observed value the drawing depends on, so the view follows them.
    const auto routes = m_picker.routes();
    (void)m_picker.pending();
    (void)m_picker.unsupportedRouteID();
    (void)m_picker.outputs().defaultDeviceID();
    const bool searching = m_picker.browser().isSearching();

    m_rows.clear();
    const int width = panelWidth - 12;
    int y = 6;
    const auto add = [&](Row::Type type, int height, std::optional<AudioRoute> route = {},
                         QString text = {}) {
        m_rows.push_back(Row{type, QRect(6, y, width, height), std::move(route), std::move(text)});
        y += height + 1;
    };
    add(Row::Type::Header, 22, {}, tr("Play Audio On"));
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
        add(Row::Type::Line, rowHeight, {}, tr("No output devices"));
    add(Row::Type::Title, 20, {}, tr("AirPlay"));
    for (const auto& route : routes) {
        if (route.section == AudioRoute::Section::AirPlay) {
            anyAirPlay = true;
            add(Row::Type::Route, rowHeight, route);
        }
    }
    if (searching)
        add(Row::Type::Line, rowHeight, {}, tr("Looking for AirPlay…"));
    else if (!anyAirPlay)
        add(Row::Type::Line, rowHeight, {}, tr("No AirPlay speakers found"));
    if (m_picker.showsAirPlayCard()) {
        add(Row::Type::Card, 4 + m_card->heightForWidth(width));
        m_card->setGeometry(m_rows.back().rect.adjusted(0, 4, 0, 0));
        m_card->show();
    } else {
        m_card->hide();
    }
    if (m_offersSoundSettings) {
        add(Row::Type::Divider, 9);
        add(Row::Type::Settings, rowHeight, {}, tr("Sound Settings…"));
    }
    if (m_hovered >= static_cast<int>(m_rows.size()))
        m_hovered = -1;
    updateGeometry();
    resize(sizeHint());
}

void AudioOutputPickerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const bool offers = !AudioOutputPicker::soundSettingsCommand().isEmpty();
    if (offers != m_offersSoundSettings) {
        m_offersSoundSettings = offers;
        rebuild();
    }
}

void AudioOutputPickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 245));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const auto& pending = m_picker.pending();
    const quint32 current = m_picker.outputs().defaultDeviceID();
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        const Row& row = m_rows[static_cast<size_t>(index)];
        const QRect r = row.rect;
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
            painter.setFont(pickerFont(11, QFont::Medium));
            painter.setPen(white(0.4));
            painter.drawText(r.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
            break;
        case Row::Type::Title:
            painter.setFont(pickerFont(10, QFont::DemiBold));
            painter.setPen(white(0.4));
            painter.drawText(r.adjusted(8, 4, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, row.text);
            break;
        case Row::Type::Card:
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(0.05));
            painter.drawRoundedRect(QRectF(r.adjusted(0, 4, 0, 0)), 10, 10);
            break;
        case Row::Type::Divider:
            painter.fillRect(QRect(r.left() + 8, r.center().y(), r.width() - 16, 1), white(0.08));
            break;
        case Row::Type::Route:
        case Row::Type::Settings: {
            if (index == m_hovered) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(white(0.1));
                painter.drawRoundedRect(r, 8, 8);
            }
            const QRectF icon(r.left() + 6, r.top() + 3, 22, 22);
            const bool isCurrent = row.route && row.route->kind == AudioRoute::Kind::Device &&
                                   row.route->deviceID == current && !pending;
            const bool isPending = row.route && pending && pending->routeID == row.route->id;
            if (row.route) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(isCurrent ? palette().color(QPalette::Highlight) : white(0.1));
                painter.drawEllipse(icon);
                drawSymbol(painter, row.route->symbolName, icon, isCurrent ? Qt::white : white(0.8));
            } else {
                drawSymbol(painter, QStringLiteral("gearshape"), icon, white(0.55));
            }
            QString text = row.route ? row.route->name : row.text;
            const QRect textRect(r.left() + 37, r.top(), r.width() - 37 - 26, r.height());
            painter.setFont(pickerFont(12, QFont::Medium));
            painter.setPen(row.route ? white(0.92) : white(0.65));
            painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
            const QRectF mark(r.right() - 22, r.top() + 6, 16, 16);
            if (isPending) {
                painter.setPen(QPen(white(0.7), 1.6, Qt::SolidLine, Qt::RoundCap));
                painter.setBrush(Qt::NoBrush);
                painter.drawArc(mark.adjusted(3, 3, -3, -3), 90 * 16, 270 * 16);
            } else if (isCurrent) {
                painter.setPen(QPen(white(0.9), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                const QPointF c = mark.center();
                painter.drawPolyline(QPolygonF{c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)});
            } else if (row.route && row.route->id == m_picker.unsupportedRouteID()) {
                painter.setFont(pickerFont(10, QFont::Medium));
                painter.setPen(white(0.45));
                painter.drawText(QRect(r.right() - 130, r.top(), 124, r.height()),
                                 Qt::AlignVCenter | Qt::AlignRight, tr("Not supported here"));
            }
            break;
        }
        }
    }
}

void AudioOutputPickerView::mouseMoveEvent(QMouseEvent* event)
{
    int hovered = -1;
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        const auto& row = m_rows[static_cast<size_t>(index)];
        if ((row.type == Row::Type::Route || row.type == Row::Type::Settings) &&
            row.rect.contains(event->position().toPoint()))
            hovered = index;
    }
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void AudioOutputPickerView::leaveEvent(QEvent*)
{
    m_hovered = -1;
    update();
}

void AudioOutputPickerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (m_closeButton.contains(point)) {
        m_picker.close();
        return;
    }
    for (const auto& row : m_rows) {
        if (!row.rect.contains(point))
            continue;
        if (row.route) {
            const AudioRoute route = *row.route;
            m_picker.select(route);
        } else if (row.type == Row::Type::Settings) {
            m_picker.openSoundSettings();
        }
        return;
    }
}

} // namespace lumrik
