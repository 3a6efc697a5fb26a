/*
 * Draws the system volume as a horizontal track and sets it from drags, scrolls and assistive
 * actions. A drag keeps its level in m_dragLevel while writing it to SystemVolume, and painting
 * prefers that value to the reported one. Two motions run apart: m_look eases thickness and
 * brightness from hover and drag, while m_wipeTween moves m_wipe, which clips the painting and
 * whose end hides the widget. An observer repaints on volume changes while the slider is shown.
 */
#include "music/ui/MusicVolumeSlider.h"

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "music/SystemVolume.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/SliderActiveLook.h"
#include "music/ui/VolumeScrollCatcher.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
const NotchAnimation kWipeSpring = NotchAnimation::spring(0.3, 1.0);

// Moves value to target on tween's spring, repainting widget on every frame.
void ease(FrameTween& tween, QWidget& widget, double& value, double target, const NotchAnimation& spring,
          std::function<void()> finished = {})
{
    // Starting from the present value lets a wipe turn round midway without a jump: closing from
    // 0.4, half the progress gives 0.2.
    const double from = value;
    tween.start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [&widget, &value, from, target](double progress) {
            value = from + (target - from) * progress;
            widget.update();
        },
        std::move(finished));
}
// The slider to assistive technologies: the output's level as its spoken value, with the increase and
// decrease actions a scroll step takes.
class VolumeSliderAccessible final : public QAccessibleWidget {
public:
    explicit VolumeSliderAccessible(MusicVolumeSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return MusicVolumeButton::accessibilityValue(slider()->volume().level(),
                                                         slider()->volume().isMuted());
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }
    void doAction(const QString& name) override
    {
        // Goes through the button's step, so raising also unmutes: 0.5 becomes 0.55 or 0.45. Other
        // action names are ignored.
        if (name == QAccessibleActionInterface::increaseAction())
            MusicVolumeButton::stepVolume(slider()->volume(), kStep);
        else if (name == QAccessibleActionInterface::decreaseAction())
            MusicVolumeButton::stepVolume(slider()->volume(), -kStep);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    static constexpr double kStep = 0.05;
    MusicVolumeSlider* slider() const { return static_cast<MusicVolumeSlider*>(widget()); }
};

QAccessibleInterface* volumeSliderAccessible(const QString& className, QObject* object)
{
    // Qt asks the factory about other classes too; nullptr leaves those to it. The text must equal
    // the class's full name with its namespace, or the slider loses this interface without an
    // error.
    if (className == QLatin1String("lumrik::MusicVolumeSlider") && object && object->isWidgetType())
        return new VolumeSliderAccessible(static_cast<MusicVolumeSlider*>(object));
    return nullptr;
}
} // namespace

MusicVolumeSlider::MusicVolumeSlider(SystemVolume& volume, QWidget* parent)
    : QWidget(parent), m_volume(volume), m_look(std::make_unique<SliderActiveLook>(*this))
{
    // Before anything asks for the slider's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        // Runs with the first slider only, as the static is initialised once.
        QAccessible::installFactory(&volumeSliderAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Uses the button's translation context, so both controls share one translated name.
    setAccessibleName(MusicVolumeButton::tr("Volume"));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // Taller than the thickest track, which gives the pointer a larger target than the line
    // itself.
    setFixedHeight(24);
    new VolumeScrollCatcher(this, [this](double change) { MusicVolumeButton::stepVolume(m_volume, change); });
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
MusicVolumeSlider::~MusicVolumeSlider() = default;

void MusicVolumeSlider::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_look->setTiming(clock, scheduler);
    m_wipeTween = std::make_unique<FrameTween>(clock, scheduler);
}

bool MusicVolumeSlider::isMoving() const
{
    return m_look->isMoving() || (m_wipeTween && m_wipeTween->isRunning());
}

double MusicVolumeSlider::trackHeight() const
{
    return m_look->trackHeight();
}

double MusicVolumeSlider::grooveOpacity() const
{
    return m_look->grooveOpacity();
}

double MusicVolumeSlider::fillOpacity() const
{
    // A muted level is dimmed, except during a drag, which asks for unmuting and shows the active
    // look at once.
    return m_volume.isMuted() && !m_dragLevel ? 0.35 : m_look->fillOpacity();
}

void MusicVolumeSlider::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    m_look->setReduceMotion(reduce);
}

void MusicVolumeSlider::setRevealed(bool revealed, bool animated)
{
    // Asking again for the same state lets a running wipe finish. With animated false it goes on
    // instead: a wipe at 0.4 on its way to 1 jumps to 1.
    if (revealed == m_revealed && (animated || !isMoving()))
        return;
    m_revealed = revealed;
    const double target = revealed ? 1 : 0;
    // Shown before the wipe grows, since a hidden widget does not paint; hiding waits until the
    // wipe has closed.
    if (revealed)
        show();
    if (!m_wipeTween || m_reduceMotion || !animated) {
        // Stopped first, or a later frame would overwrite the value set below.
        if (m_wipeTween)
            m_wipeTween->stop();
        m_wipe = target;
        setVisible(revealed);
        update();
        return;
    }
    ease(*m_wipeTween, *this, m_wipe, target, kWipeSpring, [this] {
        // Reads the state when the wipe ends, so an opening wipe does not hide the slider.
        if (!m_revealed)
            hide();
    });
}

double MusicVolumeSlider::levelAt(double x, double width)
{
    const double w = std::max(1.0, width);
    // On a track 120 wide, x 30 gives 0.25 and x 150 gives 1. A value that is not finite gives 0,
    // as clamp would let NaN through.
    return std::isfinite(x) ? std::clamp(x / w, 0.0, 1.0) : 0.0;
}

QRectF MusicVolumeSlider::trailingWipe(const QRectF& rect, double fraction)
{
    const double f = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    const double width = f * rect.width();
    // A fraction of 0.25 on a rect from 0 to 120 leaves 30 visible, starting at 90.
    return {rect.right() - width, rect.top(), width, rect.height()};
}

void MusicVolumeSlider::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The values are read only so that the observer follows them; paintEvent reads them again.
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
    // Sent before the first level is written; dragLevel() is still empty at that moment.
    if (!m_dragLevel)
        Q_EMIT draggingChanged(true);
    // Must be taken before the next line fills m_dragLevel.
    const bool first = !m_dragLevel;
    m_dragLevel = levelAt(x, width());
    m_volume.setLevel(*m_dragLevel, true);
    // The optional is tested for presence, not for its number, so a drag at level 0 still counts
    // as active.
    if (first)
        m_look->follow(m_hovering || m_dragLevel);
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
    // Releasing another button leaves the drag running. No level is written here, since the last
    // press or move already did so.
    if (event->button() != Qt::LeftButton || !m_dragLevel)
        return;
    // Cleared before follow(), so the look then depends on hovering alone.
    m_dragLevel.reset();
    Q_EMIT draggingChanged(false);
    m_look->follow(m_hovering || m_dragLevel);
}

void MusicVolumeSlider::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovering = true;
    Q_EMIT pointerOverChanged(true);
    m_look->follow(m_hovering || m_dragLevel);
}

void MusicVolumeSlider::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    Q_EMIT pointerOverChanged(false);
    m_look->follow(m_hovering || m_dragLevel);
}

void MusicVolumeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_wipe <= 0)
        return;
    painter.setClipRect(trailingWipe(QRectF(rect()), m_wipe));
    // During a drag the fill stays under the pointer, whatever level the output reports back.
    const double level = m_dragLevel.value_or(m_volume.level());
    const qreal height = trackHeight();
    const QRectF track(0, (this->height() - height) / 2, width(), height);
    QPainterPath capsule;
    capsule.addRoundedRect(track, height / 2, height / 2);
    // Intersecting keeps the wipe's clip; replacing it would show the whole track at once. The
    // capsule also rounds the ends of the fill.
    painter.setClipPath(capsule, Qt::IntersectClip);
    QColor back(Qt::white);
    back.setAlphaF(static_cast<float>(grooveOpacity()));
    painter.fillRect(track, back);
    QColor fill(Qt::white);
    fill.setAlphaF(static_cast<float>(fillOpacity()));
    // Painted over the groove, so the two opacities add up there. Level 0.4 on a width of 120
    // fills 48.
    painter.fillRect(QRectF(track.left(), track.top(), track.width() * level, track.height()), fill);
}

} // namespace lumrik
