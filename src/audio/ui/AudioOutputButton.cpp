#include "audio/ui/AudioOutputButton.h"

#include "audio/AudioOutputPicker.h"
#include "audio/ui/AudioOutputPickerView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

AudioOutputButton::AudioOutputButton(AudioOutputPicker& picker, QWidget* page)
    : QWidget(page), m_picker(picker), m_page(page), m_view(new AudioOutputPickerView(picker, page))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Output device"));
    setAccessibleName(tr("Output device"));
    m_view->hide();
    page->installEventFilter(this);
    m_follow.follow([this] {
        const bool open = m_picker.isOpen();
        m_view->setVisible(open);
        if (open)
            m_view->raise();
        update();
    });
    place();
}

AudioOutputButton::~AudioOutputButton()
{
    if (m_page)
        m_page->removeEventFilter(this);
}

void AudioOutputButton::place()
{
    if (!m_page)
        return;
    const int right = m_page->width() - 14;
    move(right - diameter, 10);
    m_view->move(std::max(0, right - m_view->width()), 10 + diameter + 6);
}

bool AudioOutputButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::Resize)
            place();
        else if (event->type() == QEvent::Hide)
            m_picker.close();
    }
    return QWidget::eventFilter(watched, event);
}

void AudioOutputButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill(Qt::white);
    fill.setAlphaF(m_picker.isOpen() ? 0.25F : (m_hovered ? 0.18F : 0.1F));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
    const QPointF c = QRectF(rect()).center();
    QPainterPath speaker;
    speaker.moveTo(c.x() - 5, c.y() - 2);
    speaker.lineTo(c.x() - 2.5, c.y() - 2);
    speaker.lineTo(c.x() + 0.5, c.y() - 5);
    speaker.lineTo(c.x() + 0.5, c.y() + 5);
    speaker.lineTo(c.x() - 2.5, c.y() + 2);
    speaker.lineTo(c.x() - 5, c.y() + 2);
    speaker.closeSubpath();
    painter.fillPath(speaker, QColor(255, 255, 255, 220));
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(c.x() - 2, c.y() - 4, 7, 8), -50 * 16, 100 * 16);
}

void AudioOutputButton::mouseReleaseEvent(QMouseEvent* event)
{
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
