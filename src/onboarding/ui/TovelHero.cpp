/*
 * Plays the bird picture as timed motions and paints each frame from a pose. A change of step, a
 * departure or the first show builds a timeline, and run() keeps it as the current motion while a
 * tween asks for repaints until it ends. Painting takes its pose from currentPose(), which reads
 * the running motion at the clock's present time or falls back to the rest pose. The index and the
 * leaving flag are therefore updated before a motion starts, so the picture settles in the new
 * state when the motion is dropped.
 */
#include "onboarding/ui/TovelHero.h"

#include "common/BrandAssets.h"
#include "notch/NotchOutline.h"
#include "onboarding/TovelMotions.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "onboarding/ui/TovelScene.h"
#include "platform/Clock.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

// m_glyphs is built from m_steps after the argument was moved into it, so m_steps must stay
// declared before m_glyphs in the class.
TovelHero::TovelHero(QList<OnboardingStep> steps, int index, Clock& clock, Scheduler& scheduler,
                     QWidget* parent)
    : QWidget(parent), m_steps(std::move(steps)), m_glyphs(TovelMotions::glyphs(m_steps)), m_index(index),
      m_clock(clock), m_tween(clock, scheduler), m_bird(BrandAssets::bird())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Leaves 52 units below the 64-unit scene, more than the 40-unit margin of the glow image.
    setFixedHeight(116);
}

double TovelHero::now() const
{
    return m_clock.uptime();
}

TovelPose TovelHero::restPose() const
{
    return TovelMotions::restPose(TovelMotions::place(m_index, static_cast<int>(m_steps.size())), m_leaving,
                                  m_reduceMotion);
}

TovelPose TovelHero::currentPose() const
{
    return m_motion ? m_motion->pose(now()) : restPose();
}

// start may lie in the future, as for the arrival, which waits out its delay first.
void TovelHero::run(TovelTimeline timeline, double start)
{
    const quint64 id = m_nextId++;
    m_motion = TovelMotion{id, start, std::move(timeline)};
    // Frames until the motion's end (and a little after, so its last pose is drawn), then rest.
    const double remaining = std::max(m_motion->end() - now(), 0.0) + 0.02;
    m_tween.start(
        remaining, [](double seconds) { return seconds; }, [this](double) { update(); },
        [this, id] {
            // A finish callback clears the motion only if it is still its own; the id protects a
            // newer motion that has replaced it.
            if (m_motion && m_motion->id == id)
                m_motion.reset();
            update();
        });
}

void TovelHero::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_hasEntered)
        return;
    // Set even when no arrival plays, so hiding and showing the window later never starts a late
    // one.
    m_hasEntered = true;
    if (m_reduceMotion || m_leaving)
        return;
    const double target = TovelMotions::place(m_index, static_cast<int>(m_steps.size()));
    run(TovelMotions::arrival(target), now() + TovelMotions::kArrivalDelay);
}

void TovelHero::setIndex(int index)
{
    if (index == m_index)
        return;
    const int old = m_index;
    // Starting from the pose on screen lets a second change in mid-hop continue without a jump.
    const TovelPose from =
        m_motion ? m_motion->pose(now())
                 : TovelMotions::restPose(TovelMotions::place(old, static_cast<int>(m_steps.size())));
    m_index = index;
    if (m_reduceMotion) {
        // Nothing moves: the old picture cross-fades to the new one.
        m_motion.reset();
        m_fadeFrom = from;
        m_tween.start(
            kCrossFade, [](double t) { return t / kCrossFade; },
            [this](double value) {
                m_fadeProgress = value;
                update();
            },
            [this] {
                m_fadeFrom.reset();
                update();
            });
        return;
    }
    run(TovelMotions::stepChange(from, m_steps, old, index), now());
}

void TovelHero::setLeaving(bool leaving)
{
    if (leaving == m_leaving)
        return;
    const TovelPose from =
        m_motion ? m_motion->pose(now())
                 : TovelMotions::restPose(TovelMotions::place(m_index, static_cast<int>(m_steps.size())));
    m_leaving = leaving;
    if (!leaving || m_reduceMotion) {
        update();
        return;
    }
    run(TovelMotions::departure(from, TovelMotions::kWindUp, TovelMotions::departureDirection(from),
                                TovelMotions::kFlyOff),
        now());
}

QRectF TovelHero::sceneRect() const
{
    return QRectF((width() - kSceneWidth) / 2, 0, kSceneWidth, kSceneHeight);
}

void TovelHero::paintScene(QPainter& painter, const TovelPose& pose) const
{
    const QRectF scene = sceneRect();
    const NotchOutline outline{10, 22, 0, 100, false};
    const QPainterPath notch = outline.path(scene);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The red glow under the notch, stronger while the pose glows: drawn once per step of glow (twenty steps)
    // and kept, so a frame only copies it.
    const int step = std::clamp(static_cast<int>(std::lround(pose.glow * 20)), 0, 20);
    // A glow of 0.5 rounds to step 10, giving level 0.5, opacity 0.45 and radius 27. The clamp
    // keeps the index inside the 21 cached images.
    QImage& glow = m_glowImages[step];
    if (glow.isNull()) {
        const double level = step / 20.0;
        const double glowOpacity = 0.3 + 0.3 * level;
        const double radius = 22 + 10 * level;
        glow = QImage(QSize(qCeil(kSceneWidth + 2 * kGlowMargin), qCeil(kSceneHeight + 2 * kGlowMargin)),
                      QImage::Format_ARGB32_Premultiplied);
        glow.fill(Qt::transparent);
        QPainter layers(&glow);
        layers.setRenderHint(QPainter::Antialiasing);
        layers.setPen(Qt::NoPen);
        const QRectF local(kGlowMargin, kGlowMargin, kSceneWidth, kSceneHeight);
        // Four translucent shapes, largest first, overlap into a soft edge: at radius 27 the outer
        // one reaches 13.5 units sideways and the inner about 3.4.
        for (int layer = 4; layer >= 1; --layer) {
            const double grow = radius * layer / 4;
            QColor color = onboardingAccent();
            color.setAlphaF(static_cast<float>(glowOpacity / 6));
            layers.setBrush(color);
            layers.drawRoundedRect(local.adjusted(-grow / 2, 6 - grow / 4, grow / 2, 6 + grow / 2),
                                   22 + grow / 2, 22 + grow / 2);
        }
    }
    painter.drawImage(scene.topLeft() - QPointF(kGlowMargin, kGlowMargin), glow);
    painter.fillPath(notch, Qt::black);
    painter.translate(scene.topLeft());
    TovelScene::paint(painter, scene.size(), pose, m_glyphs, m_steps.size() > 1, m_bird ? &*m_bird : nullptr);
    painter.restore();
}

void TovelHero::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fadeFrom) {
        painter.setOpacity(1 - m_fadeProgress);
        paintScene(painter, *m_fadeFrom);
        painter.setOpacity(m_fadeProgress);
    }
    paintScene(painter, currentPose());
}

} // namespace lumrik
