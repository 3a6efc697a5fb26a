#include "lockscreen/ui/FaceEnrollmentRing.h"

#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceIDChoreography.h"
#include "lockscreen/FaceScanGlyph.h"
#include "lockscreen/ui/CameraPreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

namespace EnrollmentTick {

double length(double fill)
{
    return 10 + 7 * std::clamp(fill, 0.0, 1.0);
}

double greenOpacity(double fill)
{
    return fill >= 1 ? 1.0 : 0.55 * std::max(fill, 0.0);
}

double angleDegrees(int index)
{
    const float turn = -360.0f * static_cast<float>(index) / 48.0f;
    return static_cast<double>(turn) + 90;
}

} // namespace EnrollmentTick

FaceEnrollmentRing::FaceEnrollmentRing(FaceEnrollmentScan& scan, int ringSize, QWidget* parent)
    : QWidget(parent), m_scan(scan), m_side(ringSize)
{
    setFixedSize(ringSize, ringSize);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(tr("Face scan"));
    m_preview = new CameraPreview(scan.camera(), this);
    placePreview();
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &FaceEnrollmentRing::step);
    m_observer.follow([this] { follow(); });
}

void FaceEnrollmentRing::follow()
{
    (void)m_scan.tickFill();
    (void)m_scan.ringProgress();
    const bool complete = m_scan.state().kind == FaceEnrollmentState::Kind::complete;
    m_preview->setVisible(!complete);
    if (!complete) {
        m_done = 0;
        m_doneClock = 0;
    }
    setAccessibleDescription(spokenValue());
    if (!isVisible()) {
        // Nobody looks: the end of every movement at once.
        const auto& fills = m_scan.tickFill();
        for (size_t i = 0; i < m_shown.size(); ++i) {
            m_shown[i] = static_cast<double>(fills[i]);
            m_speed[i] = 0;
        }
        m_done = complete ? 1 : 0;
        update();
        return;
    }
    if (!m_frames.isActive()) {
        m_sinceFrame.start();
        m_frames.start();
    }
    update();
}

void FaceEnrollmentRing::step()
{
    const double dt = std::min(0.05, static_cast<double>(m_sinceFrame.restart()) / 1000.0);
    const double stiffness = std::pow(2 * std::numbers::pi / kTickResponse, 2);
    const double friction = 4 * std::numbers::pi * kTickDamping / kTickResponse;
    const auto& fills = m_scan.tickFill();
    bool moving = false;
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const double target = static_cast<double>(fills[i]);
        m_speed[i] += (stiffness * (target - m_shown[i]) - friction * m_speed[i]) * dt;
        m_shown[i] += m_speed[i] * dt;
        if (std::fabs(target - m_shown[i]) < 0.001 && std::fabs(m_speed[i]) < 0.01) {
            m_shown[i] = target;
            m_speed[i] = 0;
        } else {
            moving = true;
        }
    }
    if (m_scan.state().kind == FaceEnrollmentState::Kind::complete && m_done < 1) {
        m_doneClock += dt;
        const double t = std::clamp((m_doneClock - kDoneDelay) / kDoneSeconds, 0.0, 1.0);
        m_done = 1 - std::pow(1 - t, 3); // eases out
        moving = moving || m_done < 1;
    }
    if (!moving)
        m_frames.stop();
    update();
}

QString FaceEnrollmentRing::spokenValue() const
{
    // Whole percents, cut (0.999 reads as 99), without losing one to the binary form of hundredths.
    const int percent = static_cast<int>(std::floor(m_scan.ringProgress() * 100 + 1e-6));
    return tr("%1 percent").arg(percent);
}

void FaceEnrollmentRing::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePreview();
}

void FaceEnrollmentRing::placePreview()
{
    const int side = static_cast<int>(std::lround(kPreviewSide * scale()));
    m_preview->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
    m_preview->setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
}

void FaceEnrollmentRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale(), scale());

    const bool complete = m_scan.state().kind == FaceEnrollmentState::Kind::complete;
    if (complete) {
        // The face symbol as a face unlock ends: green, with its check.
        FaceScanGlyph::paintFrame(painter, QRectF(-kGlyphSide / 2, -kGlyphSide / 2, kGlyphSide, kGlyphSide),
                                  FaceIDChoreography::frame(FaceIDChoreography::kDuration));
    } else {
        // The picture's border, just inside its edge.
        painter.setPen(QPen(QColor(255, 255, 255, 31), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), kPreviewSide / 2 - 0.5, kPreviewSide / 2 - 0.5);
    }

    const QColor track(255, 255, 255, 41);
    const QColor green(48, 209, 88);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < static_cast<int>(m_shown.size()); ++i) {
        const double fill = m_shown[static_cast<size_t>(i)];
        const double length = EnrollmentTick::length(fill);
        painter.save();
        painter.rotate(EnrollmentTick::angleDegrees(i));
        const QRectF tick(-EnrollmentTick::kWidth / 2, -(EnrollmentTick::kInnerRadius + length),
                          EnrollmentTick::kWidth, length);
        const double radius = EnrollmentTick::kWidth / 2;
        painter.setBrush(track);
        painter.drawRoundedRect(tick, radius, radius);
        const double opacity = EnrollmentTick::greenOpacity(fill);
        if (opacity > 0) {
            QColor tint = green;
            tint.setAlphaF(static_cast<float>(opacity));
            painter.setBrush(tint);
            painter.drawRoundedRect(tick, radius, radius);
        }
        painter.restore();
    }
}

} // namespace lumrik
