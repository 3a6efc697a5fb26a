#include "lockscreen/ui/FaceEnrollmentRing.h"

#include "common/FrameTween.h"
#include "common/Spring.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceIDChoreography.h"
#include "lockscreen/FaceScanGlyph.h"
#include "lockscreen/ui/CameraPreview.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

namespace {

// The picture giving way to the face symbol.
constexpr Spring kCompletion{0.5, 0.8, 0};

} // namespace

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
    m_observer.follow([this] { follow(); });
}

void FaceEnrollmentRing::follow()
{
    (void)m_scan.tickFill();
    (void)m_scan.ringProgress();
    const bool complete = m_scan.state().kind == FaceEnrollmentState::Kind::complete;
    if (complete != m_complete) {
        m_complete = complete;
        m_completedFor = complete ? std::optional<double>(0) : std::nullopt;
        m_completion = 0;
        m_glyphTime = 0;
    }
    // While the completion plays the ring draws the picture itself, fading and shrinking.
    m_preview->setVisible(!complete);
    setAccessibleDescription(spokenValue());
    if (!isVisible() || DesktopAccessibility::current().reduceMotion) {
        showEnds();
        return;
    }
    if (!m_frame.isPending()) {
        const auto [clock, scheduler] = SettingsMotion::forMotionOf(*this, m_own);
        m_clock = &clock;
        m_scheduler = &scheduler;
        m_lastFrame = clock.uptime();
        scheduleFrame();
    }
    update();
}

void FaceEnrollmentRing::showEnds()
{
    m_frame.cancel();
    const auto& fills = m_scan.tickFill();
    for (size_t i = 0; i < m_shown.size(); ++i) {
        m_shown[i] = static_cast<double>(fills[i]);
        m_speed[i] = 0;
    }
    if (m_complete) {
        m_completedFor.reset();
        m_completion = 1;
        m_glyphTime = FaceIDChoreography::kDuration;
    }
    update();
}

void FaceEnrollmentRing::scheduleFrame()
{
    m_frame = ScheduledTask(*m_scheduler, m_scheduler->schedule(FrameTween::kFrameInterval, [this] {
        m_frame = {};
        step();
    }));
}

void FaceEnrollmentRing::step()
{
    const double now = m_clock->uptime();
    const double dt = std::clamp(now - m_lastFrame, 0.0, 0.05);
    m_lastFrame = now;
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
    if (m_completedFor) {
        *m_completedFor += dt;
        const double since = *m_completedFor;
        m_completion = since >= kCompletion.settleTime() ? 1 : kCompletion.progress(since);
        m_glyphTime = std::clamp(since - kGlyphDelay, 0.0, FaceIDChoreography::kDuration);
        if (m_completion == 1 && m_glyphTime >= FaceIDChoreography::kDuration)
            m_completedFor.reset();
        else
            moving = true;
    }
    if (moving)
        scheduleFrame();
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

void FaceEnrollmentRing::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nobody looks: every movement at its end, and no frames.
    showEnds();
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

    if (m_complete) {
        const double shown = std::clamp(m_completion, 0.0, 1.0);
        // The last picture fading and shrinking to 88 %, mirrored as the preview shows it.
        if (const QImage& last = m_preview->frame(); !last.isNull() && shown < 1) {
            painter.save();
            painter.setOpacity(1 - shown);
            const double side = kPreviewSide * (1 - 0.12 * m_completion);
            const QRectF circle(-side / 2, -side / 2, side, side);
            QPainterPath clip;
            clip.addEllipse(circle);
            painter.setClipPath(clip);
            painter.translate(circle.center());
            painter.scale(-1, 1);
            painter.translate(-circle.center());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(
                CameraPreview::fillRect(last.size(), circle.size()).translated(circle.topLeft()), last);
            painter.restore();
        }
        // The face symbol growing in from 60 %, then playing its success: green, with its check.
        painter.save();
        painter.setOpacity(shown);
        painter.scale(0.6 + 0.4 * m_completion, 0.6 + 0.4 * m_completion);
        FaceScanGlyph::paintFrame(painter, QRectF(-kGlyphSide / 2, -kGlyphSide / 2, kGlyphSide, kGlyphSide),
                                  FaceIDChoreography::frame(m_glyphTime));
        painter.restore();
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
