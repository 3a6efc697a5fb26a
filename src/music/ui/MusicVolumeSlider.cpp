#include "music/ui/MusicVolumeSlider.h"

#include "music/SystemVolume.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/VolumeScrollCatcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {

MusicVolumeSlider::MusicVolumeSlider(SystemVolume& volume, QWidget* parent)
    : QWidget(parent), m_volume(volume)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(24);
    new VolumeScrollCatcher(this, [this](double change) { MusicVolumeButton::stepVolume(m_volume, change); });
}

double MusicVolumeSlider::levelAt(double x, double width)
{
    const double w = std::max(1.0, width);
    return std::isfinite(x) ? std::clamp(x / w, 0.0, 1.0) : 0.0;
}

QRectF MusicVolumeSlider::trailingWipe(const QRectF& rect, double fraction)
{
    const double f = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    const double width = f * rect.width();
    return {rect.right() - width, rect.top(), width, rect.height()};
}

void MusicVolumeSlider::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_observer = Observer([this] {
        (void)m_volume.level();
        (void)m_volume.isMuted();
        update();
    });
}

void MusicVolumeSlider::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_observer = Observer();
}

void MusicVolumeSlider::dragTo(double x)
{
    if (!m_dragLevel)
        Q_EMIT draggingChanged(true);
    m_dragLevel = levelAt(x, width());
    m_volume.setLevel(*m_dragLevel, true);
    update();
}

void MusicVolumeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragTo(event->position().x());
}

void MusicVolumeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragLevel && (event->buttons() & Qt::LeftButton))
        dragTo(event->position().x());
}

void MusicVolumeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragLevel)
        return;
    m_dragLevel.reset();
    Q_EMIT draggingChanged(false);
    update();
}

void MusicVolumeSlider::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovering = true;
    Q_EMIT pointerOverChanged(true);
    update();
}

void MusicVolumeSlider::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    Q_EMIT pointerOverChanged(false);
    update();
}

void MusicVolumeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = m_hovering || m_dragLevel;
    const double level = m_dragLevel.value_or(m_volume.level());
    const qreal height = active ? 7 : 4;
    const QRectF track(0, (this->height() - height) / 2, width(), height);
    QPainterPath capsule;
    capsule.addRoundedRect(track, height / 2, height / 2);
    painter.setClipPath(capsule);
    QColor back(Qt::white);
    back.setAlphaF(active ? 0.24 : 0.17);
    painter.fillRect(track, back);
    QColor fill(Qt::white);
    fill.setAlphaF(m_volume.isMuted() && !m_dragLevel ? 0.35 : active ? 1.0 : 0.85);
    painter.fillRect(QRectF(track.left(), track.top(), track.width() * level, track.height()), fill);
}

} // namespace lumrik
