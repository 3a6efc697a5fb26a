/*
 * Draws the lock-screen picture at the notch and moves it from scene to scene. follow() stores the
 * inputs and opens or closes the view; while it is open, an observer builds a LockNotchScene from
 * the controller, and sceneChanged turns the difference from the last scene into tweens. The
 * tweens write plain members such as m_pose and m_strip and ask for a repaint, and paintPicture
 * only reads them. The face glyph runs on the clock instead and gets its frames from
 * scheduleGlyphFrame. Once the closing fade ends the glyph is reset, so the next showing starts
 * afresh.
 */
#include "lockscreen/ui/LockScreenNotchView.h"

#include "lockscreen/GlyphBlur.h"
#include "lockscreen/LockGlyphs.h"
#include "lockscreen/LockScreenController.h"
#include "notch/ValueWatch.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// One line of text in rect: shrunk down to minimumScale when it does not fit, then elided.
void drawFittedLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                    double minimumScale)
{
    const auto [fitted, shown] = LockScreenNotchView::fitLine(text, font, rect.width(), minimumScale);
    painter.setFont(fitted);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

QFont lineFont(const QFont& base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// Shrinks first, elides second. At 11 px, a text 120 wide in a width of 108 scales by 0.9 and
// becomes 9 px, as 9.9 is rounded down. A text 200 wide stops at the minimum scale, say 0.85, also
// giving 9 px, and is then cut with an ellipsis. A text that fits keeps its font.
std::pair<QFont, QString> LockScreenNotchView::fitLine(const QString& text, QFont font, double width,
                                                       double minimumScale)
{
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width && natural > 0) {
        const double scale = std::max(minimumScale, width / natural);
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(size * scale))));
    }
    return {font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, width)};
}

LockScreenNotchView::LockScreenNotchView(LockScreenController& controller, Clock& clock, Scheduler& frames,
                                         QWidget* parent)
    : NotchLockLayer(parent), m_controller(controller), m_clock(clock), m_frames(frames),
      m_poseTween(clock, frames), m_checkTween(clock, frames), m_presenceTween(clock, frames),
      m_captionTween(clock, frames), m_stripTween(clock, frames)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

LockScreenNotchView::~LockScreenNotchView()
{
    // The observer's callback captures this, so it is stopped before any member is destroyed.
    m_observer.stop();
}

double LockScreenNotchView::now() const
{
    return m_clock.uptime();
}

void LockScreenNotchView::follow(const NotchLockLayerInputs& inputs)
{
    const bool motionChanged = inputs.reduceMotion != m_inputs.reduceMotion;
    // Stored before setShown, because showing runs code that reads the new inputs, such as
    // reduceMotion and morph.
    m_inputs = inputs;
    if (motionChanged)
        m_glyph.setReduceMotion(inputs.reduceMotion, now());
    setShown(inputs.shown);
    update();
}

void LockScreenNotchView::setShown(bool shown)
{
    // follow() comes here with every change of input; an unchanged value must not restart a fade.
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        // Everything lands where the controller stands, then the view fades in.
        m_observer.follow([this] {
            const LockNotchScene scene = LockNotchScene::of(m_controller);
            // Only building the scene is meant to be tracked; what sceneChanged reads while
            // applying it should not set the observer off again.
            runUntracked([&] { sceneChanged(scene); });
        });
        show();
        const QString mark = m_scene.glyphMode() == FaceScanGlyph::Mode::success
                                 ? QStringLiteral(", face success")
                             : m_scene.stageCheckProgress() ? QStringLiteral(", check ring")
                                                            : QString();
        qCDebug(log::notch).noquote()
            << QStringLiteral("Lock-screen picture shown: %1%2").arg(accessibleName(), mark);
        const NotchAnimation fadeIn = NotchAnimation::spring(0.3, 1);
        // Fades from where the presence stands, so reopening during a fade-out does not jump: from
        // 0.4, halfway through gives 0.4 + 0.6 × 0.5 = 0.7.
        const double from = m_presence;
        m_presenceTween.start(
            fadeIn.settleTime(), [fadeIn](double t) { return fadeIn.progress(t); },
            [this, from](double value) {
                m_presence = from + (1 - from) * value;
                update();
            });
        return;
    }
    // Stopped at the start of the fade, so the picture leaves with the last scene it showed and
    // controller changes no longer reach it.
    m_observer.stop();
    const NotchAnimation fadeOut = NotchAnimation::spring(0.22, 1);
    const double from = m_presence;
    m_presenceTween.start(
        fadeOut.settleTime(), [fadeOut](double t) { return fadeOut.progress(t); },
        [this, from](double value) {
            m_presence = from * (1 - value);
            update();
        },
        [this] {
            // Gone: nothing of it keeps a frame going.
            m_poseTween.stop();
            m_checkTween.stop();
            m_captionTween.finish();
            m_stripTween.stop();
            m_glyphFrame.cancel();
            // A new glyph has not appeared yet, which is how sceneChanged knows to place
            // everything directly next time. If the view is shown again before this point, the old
            // glyph is still there and the picture moves on from its current pose.
            m_glyph = FaceScanGlyph();
            hide();
            qCDebug(log::notch) << "Lock-screen picture gone";
        });
}

void LockScreenNotchView::sceneChanged(const LockNotchScene& scene)
{
    const double t = now();
    const bool first = !m_glyph.hasAppeared();
    // Kept before m_scene is overwritten, since the caption and check ring steps below compare the
    // two scenes.
    const LockNotchScene previous = m_scene;
    m_scene = scene;
    setAccessibleName(scene.accessibilityText());
    // The name-change event is sent only when an accessibility client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    const LockNotchPose target = scene.pose();
    if (first) {
        m_poseTween.stop();
        // The target is set along with the pose, so the next scene is compared with where the
        // picture really stands.
        m_pose = m_poseTarget = target;
        m_glyph = FaceScanGlyph(scene.glyphMode(), scene.glyphPulsing(), scene.glyphShakeScale());
        m_glyph.setReduceMotion(m_inputs.reduceMotion, t);
        m_glyph.appear(t);
    } else {
        m_glyph.setMode(scene.glyphMode(), t, true);
        m_glyph.setPulsing(scene.glyphPulsing(), t);
        m_glyph.setShakeScale(scene.glyphShakeScale());
        // Compared with the target, not with the moving m_pose: a scene that repeats the same
        // target midway leaves the running move alone.
        if (target != m_poseTarget) {
            // The whole picture moves along the notch's lock-screen animation, from where it stands now.
            m_poseFrom = m_pose;
            m_poseTarget = target;
            // Copied into the tween, so inputs that arrive during the move do not bend its curve.
            const NotchAnimation morph = m_inputs.morph;
            m_poseTween.start(
                morph.settleTime(), [morph](double seconds) { return morph.progress(seconds); },
                [this](double value) {
                    m_pose = m_poseFrom.interpolated(m_poseTarget, value);
                    update();
                });
        }
    }
    // A new caption cross-fades with the one it replaces.
    if (!first && scene.caption() != previous.caption() && !previous.caption().isEmpty() &&
        !scene.caption().isEmpty()) {
        // Only a change between two non-empty captions swaps. At 0.1 s of the 0.2 s both are at
        // half strength; once the leaving text is cleared, paintPicture draws the new one alone.
        m_leavingCaption = previous.caption();
        m_captionTween.start(
            0.2, [](double seconds) { return GlyphCurves::smoothstep(seconds / 0.2); },
            [this](double value) {
                m_captionSwap = value;
                update();
            },
            [this] { m_leavingCaption.clear(); });
    }
    // The blink strip comes and goes.
    const double stripTarget = scene.showsHintStrip() ? 1 : 0;
    if (first) {
        m_stripTween.stop();
        m_strip = stripTarget;
    } else if (stripTarget != m_stripTarget) {
        // Starts from the current value, so a hint that is called back halfway turns round where
        // it is.
        const double from = m_strip;
        m_stripTween.start(
            0.25, [](double seconds) { return GlyphCurves::easeOutCubic(seconds / 0.25); },
            [this, from, stripTarget](double value) {
                m_strip = from + (stripTarget - from) * value;
                update();
            });
    }
    // Set on both paths, so the first scene also leaves a target for the next one to compare with.
    m_stripTarget = stripTarget;
    // The check ring draws in after each unlock that was not by face.
    const auto isUnlocked = [](const LockNotchScene& s) {
        return s.phase.kind == LockScreenPhase::Kind::Unlocked && !s.unlockedWithFace;
    };
    // Only the step into this state starts the ring; further scenes that stay unlocked do not draw
    // it again.
    if (isUnlocked(scene) && (first || !isUnlocked(previous)))
        startCheck();
    scheduleGlyphFrame();
    update();
}

// With reduced motion the progress eases over a fixed 0.25 s and ignores the animation speed.
void LockScreenNotchView::startCheck()
{
    m_check = 0;
    if (m_inputs.reduceMotion) {
        m_checkTween.start(
            0.25, [](double t) { return GlyphCurves::easeOutCubic(t / 0.25); },
            [this](double value) {
                m_check = value;
                update();
            });
        return;
    }
    // Speed 1 gives 0.8 s and speed 2 gives 0.4 s. The floor of 0.5 limits it to 1.6 s and keeps a
    // speed of zero from dividing by zero.
    const double duration = 0.8 / std::max(m_inputs.animationSpeed, 0.5);
    m_checkTween.start(
        duration, [duration](double t) { return std::clamp(t / duration, 0.0, 1.0); },
        [this](double value) {
            m_check = value;
            update();
        });
}

// Asks for a single frame, which then asks for the next as long as the glyph moves. Both
// sceneChanged and paintEvent call this, and the pending test keeps them from starting two chains.
// During the fade-out no frame is asked for here; the presence tween repaints instead.
void LockScreenNotchView::scheduleGlyphFrame()
{
    if (!m_shown || m_glyphFrame.isPending() || !m_glyph.isMoving(now()))
        return;
    m_glyphFrame = ScheduledTask(m_frames, m_frames.schedule(FrameTween::kFrameInterval, [this] {
        // Cleared first, so that the call below does not take this frame for one still pending.
        m_glyphFrame = {};
        update();
        scheduleGlyphFrame();
    }));
}

bool LockScreenNotchView::isAnimating() const
{
    return m_poseTween.isRunning() || m_checkTween.isRunning() || m_presenceTween.isRunning() ||
           m_captionTween.isRunning() || m_stripTween.isRunning() || m_glyphFrame.isPending();
}

// The scene decides whether there is a ring at all, and m_check how far it has been drawn.
std::optional<double> LockScreenNotchView::checkProgress() const
{
    return m_scene.stageCheckProgress() ? std::optional(m_check) : std::nullopt;
}

// Built anew from the current m_pose, so during a move the layout follows the interpolated pose.
LockNotchStage LockScreenNotchView::stage() const
{
    return {m_pose, m_inputs.metrics, !m_scene.caption().isEmpty(), m_inputs.reduceMotion};
}

void LockScreenNotchView::paintPicture(QPainter& painter, double at) const
{
    const LockNotchStage layout = stage();
    painter.setRenderHint(QPainter::Antialiasing);
    // Carries the fade of the whole view. Each part multiplies its own opacity into it and puts it
    // back, or the next part would be drawn too faint.
    const double base = painter.opacity();
    LockGlyph::paint(painter, layout.padlockFrame(), m_pose.openness, m_inputs.reduceMotion);
    const std::optional<double> check = checkProgress();
    const LockNotchStage::FaceGlyphLayout face = layout.faceGlyphLayout();
    if (face.opacity > 0.001) {
        // Capped at 1, since an interpolated opacity may go past it.
        painter.setOpacity(base * std::min(face.opacity, 1.0));
        m_glyph.paint(painter, face.frame, at);
        painter.setOpacity(base);
    }
    if (check) {
        const auto layers = LockWingUnlockMark::layers(*check, m_inputs.reduceMotion);
        LockWingUnlockMark::paint(painter, layers, layout.checkFrame());
    }
    const QString caption = m_scene.caption();
    const double captionOpacity = layout.captionOpacity();
    if (!caption.isEmpty() && captionOpacity > 0.001) {
        const double shown = base * captionOpacity * (m_inputs.liquidGlass ? 0.8 : 0.62);
        const bool swapping = !m_leavingCaption.isEmpty();
        painter.setPen(Qt::white);
        if (swapping) {
            painter.setOpacity(shown * (1 - m_captionSwap));
            drawFittedLine(painter, layout.captionFrame(), m_leavingCaption, lineFont(font(), 11), 0.85);
        }
        painter.setOpacity(shown * (swapping ? m_captionSwap : 1));
        drawFittedLine(painter, layout.captionFrame(), caption, lineFont(font(), 11), 0.85);
        painter.setOpacity(base);
    }
    if (m_strip > 0.001) {
        // The blink hint under the closed notch, across the full width; it comes up from the bottom edge
        // and goes back down as it fades (only fades with reduced motion).
        const double drop = m_inputs.reduceMotion ? 0 : (1 - m_strip) * 28;
        const QRectF strip(-width() / 2.0, m_inputs.metrics.notchHeight + drop, width(), 28);
        painter.setOpacity(base * 0.9 * m_strip);
        painter.setPen(Qt::white);
        drawFittedLine(painter, strip.adjusted(4, 6, -4, -6), LockNotchScene::blinkText(),
                       lineFont(font(), 9), 0.8);
        painter.setOpacity(base);
    }
}

void LockScreenNotchView::paintEvent(QPaintEvent*)
{
    if (m_presence <= 0.001)
        return;
    QPainter painter(this);
    painter.setOpacity(std::min(m_presence, 1.0));
    // Puts the origin at the top centre, which is why the strip and the blur area begin at minus
    // half the width.
    painter.translate(width() / 2.0, 0);
    // One instant is read for the whole paint, however often the picture is drawn within it.
    const double at = now();
    // Going, the picture blurs to 4 points as it fades.
    const double blur = m_shown || m_inputs.reduceMotion ? 0 : 4 * (1 - std::min(m_presence, 1.0));
    // Closing at presence 0.5 blurs by 4 × 0.5 = 2; while shown, or with reduced motion, the blur
    // is 0.
    paintBlurred(painter, QRectF(-width() / 2.0, 0, width(), height()), blur,
                 [&](QPainter& target) { paintPicture(target, at); });
    // A glyph that moves asks for the next frame; one at rest asks for none.
    scheduleGlyphFrame();
}

} // namespace lumrik
