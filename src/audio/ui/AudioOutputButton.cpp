/*
 * Opens and closes the output picker from a round button and owns the picker's window. The button
 * keeps no open state of its own: a click toggles the picker object, and the observer set up in
 * the constructor places, shows or hides the window to match. Event filters cover the rest: hiding
 * the page closes the picker, and a resize of the visible window places it again. On destruction
 * the observer stops before the picker closes and the window goes.
 */
#include "audio/ui/AudioOutputButton.h"

#include "audio/AudioOutputPicker.h"
#include "audio/ui/AudioOutputPickerView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace lumrik {

namespace {
constexpr int kGap = 6;
}

AudioOutputButton::AudioOutputButton(AudioOutputPicker& picker, QWidget* page)
    : QWidget(page), m_picker(picker), m_page(page), m_view(std::make_unique<AudioOutputPickerView>(picker))
{
    setFocusPolicy(Qt::NoFocus);
    m_view->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    m_view->setWindowTitle(QStringLiteral("Lumrik Output Picker"));
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_view->setAttribute(Qt::WA_ShowWithoutActivating);
    m_view->installEventFilter(this);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Output device"));
    setAccessibleName(tr("Output device"));
    page->installEventFilter(this);
    m_follow.follow([this] {
        const bool open = m_picker.isOpen() && isVisible();
        if (open)
            placePicker();
        m_view->setVisible(open);
        if (open)
            m_view->raise();
        update();
    });
}

AudioOutputButton::~AudioOutputButton()
{
    if (m_page)
        m_page->removeEventFilter(this);
    // The picker has no view once its page goes.
    m_follow.stop();
    m_picker.close();
    m_view->removeEventFilter(this);
    m_view.reset();
}

void AudioOutputButton::placePicker()
{
    // QRect::right() is the last pixel inside, hence the + 1 below: a button 30 wide at x 500 ends
    // at 530, so a panel 200 wide starts at 330.
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    const QSize size = m_view->size();
    QRect place(QPoint(button.right() + 1 - size.width(), button.bottom() + 1 + kGap), size);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.bottom() > area.bottom())
            place.moveBottom(button.top() - 1 - kGap);
        // std::clamp needs its lower bound to be no greater than its upper one. The inner max
        // ensures that, and a panel wider than the screen lines up with the left edge.
        place.moveLeft(
            std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        // When the panel fits neither below nor above, its top stays on the screen.
        place.moveTop(std::max(place.top(), area.top()));
    }
    m_view->move(place.topLeft());
}

bool AudioOutputButton::eventFilter(QObject* watched, QEvent* event)
{
    // The picker's window has no parent widget, so hiding the page does not hide it.
    if (watched == m_page && event->type() == QEvent::Hide)
        m_picker.close();
    else if (watched == m_view.get() && event->type() == QEvent::Resize && m_view->isVisible())
        placePicker();
    return QWidget::eventFilter(watched, event);
}

void AudioOutputButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint disc under the pointer, a brighter one while the picker is open; otherwise only the symbol,
    // like the page's other round buttons.
    if (m_picker.isOpen() || m_hovered) {
        QColor fill(Qt::white);
        fill.setAlphaF(m_picker.isOpen() ? 0.22F : 0.12F);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The output symbol: sound rings over a small stand.
    const QColor ink(255, 255, 255, 220);
    const QPointF c = QRectF(rect()).center();
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc runs from -40 to 220 degrees, which leaves the
    // gap at the bottom for the stand.
    for (const double radius : {3.0, 6.5})
        painter.drawArc(QRectF(c.x() - radius, c.y() - 1 - radius, 2 * radius, 2 * radius), -40 * 16,
                        260 * 16);
    QPainterPath stand;
    stand.moveTo(c.x(), c.y() + 2);
    stand.lineTo(c.x() + 4.5, c.y() + 8);
    stand.lineTo(c.x() - 4.5, c.y() + 8);
    stand.closeSubpath();
    painter.fillPath(stand, ink);
}

void AudioOutputButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the button cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_picker.toggle();
}

void AudioOutputButton::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void AudioOutputButton::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

} // namespace lumrik
