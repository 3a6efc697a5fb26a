/*
 * Keeps the bar's buttons and step indicator in line with the model. The constructor builds the
 * buttons, whose actions are queued calls into the model, and hands one callback to the observer;
 * that callback reads the index, step and face phase and sets visibility, texts, margins and the
 * indicator's tween from them. Painting then works from the model's index and the two ends of the
 * tween. Keys go through the same buttons' trigger(), so a key and a click share one path.
 */
#include "onboarding/ui/OnboardingFooter.h"

#include "common/NotchAnimation.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/ui/OnboardingButton.h"
#include "onboarding/ui/OnboardingStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

using Phase = OnboardingModel::FaceUnlockPhase;

// Both ends of the indicator's tween start at the current index, so the callback below starts no
// animation until the index differs from that.
OnboardingFooter::OnboardingFooter(OnboardingModel& model, OnboardingEnvironment& environment,
                                   QWidget* parent)
    : QWidget(parent), m_model(model), m_indicator(environment.clock, environment.scheduler),
      m_indicatorFrom(model.index()), m_indicatorTo(model.index())
{
    const auto make = [&](OnboardingButton::Kind kind, const QString& text, std::function<void()> action) {
        auto* button = new OnboardingButton(kind, text, std::move(action), environment.clock,
                                            environment.scheduler, this);
        button->setReduceMotion(environment.reduceMotion);
        return button;
    };
    // Every action runs on the next turn of the event loop: it may replace the page under the click.
    const auto later = [this](void (OnboardingModel::*step)()) {
        // The lambdas hold this and the member pointer by value because they outlive the
        // constructor. With the footer as the context object, Qt drops a call that is still queued
        // when the footer is destroyed.
        return [this, step] {
            QMetaObject::invokeMethod(
                this, [this, step] { (m_model.*step)(); }, Qt::QueuedConnection);
        };
    };
    m_back = make(OnboardingButton::Kind::secondary, tr("Back"), later(&OnboardingModel::goBack));
    m_page = make(OnboardingButton::Kind::primary, tr("Continue"), later(&OnboardingModel::advance));
    m_notNow = make(OnboardingButton::Kind::secondary, tr("Not Now"), later(&OnboardingModel::advance));
    m_skip = make(OnboardingButton::Kind::secondary, tr("Skip Face Unlock"),
                  later(&OnboardingModel::skipFaceUnlock));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(room(), 0, room(), 0);
    m_layout->addWidget(m_back);
    m_layout->addStretch(1);
    m_layout->addWidget(m_notNow);
    m_layout->addWidget(m_skip);
    m_layout->addWidget(m_page);
    setFixedHeight(kBarHeight + 2 * room());

    m_observer.follow([this] {
        const int index = m_model.index();
        const auto& steps = m_model.steps();
        const OnboardingStep step = steps.at(index);
        const Phase phase = m_model.faceUnlockPhase();
        m_back->setVisible(index != 0);
        const bool onFace = step == OnboardingStep::faceUnlock;
        // The three conditions exclude each other and cover every case, so one trailing button
        // shows at a time: skip at the allow phase, not now in the face step's other unfinished
        // phases, and the page button otherwise. trailingButton() relies on this.
        m_skip->setVisible(onFace && phase == Phase::allow);
        m_notNow->setVisible(onFace && phase != Phase::allow && phase != Phase::done);
        m_page->setVisible(!onFace || phase == Phase::done);
        // A quiet trailing button ends where the bar does; the page button's glow takes the room beyond.
        m_layout->setContentsMargins(room(), 0, m_page->isHidden() ? room() : 0, 0);
        // The last step is tested first, so its text wins whatever kind of step it is. The index
        // counts from 0: with 5 steps, index 4 is the last.
        if (index + 1 == steps.size())
            m_page->setText(tr("Start Using Lumrik"));
        else if (step == OnboardingStep::welcome)
            m_page->setText(tr("Get Started"));
        else
            m_page->setText(tr("Continue"));
        setAccessibleDescription(indicatorText());
        // The current capsule shrinks to a dot while the next one widens (a spring, 0.4 s, 0.75).
        if (index != m_indicatorTo) {
            m_indicatorFrom = m_indicatorTo;
            m_indicatorTo = index;
            const NotchAnimation spring = NotchAnimation::spring(0.4, 0.75);
            m_indicator.start(
                spring.settleTime(), [spring](double t) { return spring.progress(t); },
                [this](double value) {
                    m_indicatorProgress = value;
                    update();
                });
        }
        update();
    });
}

int OnboardingFooter::room()
{
    // The bar was laid out with 5 units around the page button's capsule.
    return OnboardingButton::kGlowMargin - 5;
}

OnboardingButton* OnboardingFooter::trailingButton() const
{
    // isHidden() tells what the callback asked for, even before the window is on screen, when
    // isVisible() would be false for every button.
    for (OnboardingButton* button : {m_skip, m_notNow, m_page})
        if (!button->isHidden())
            return button;
    return m_page;
}

QRectF OnboardingFooter::indicatorRect() const
{
    const int count = static_cast<int>(m_model.steps().size());
    // One capsule of 22, the other steps' dots of 7 and the gaps of 7 between them: 5 steps give
    // 22 + 28 + 28 = 78.
    const double width = 22 + (count - 1) * 7 + (count - 1) * 7;
    return QRectF((this->width() - width) / 2, (height() - 7) / 2.0, width, 7);
}

QString OnboardingFooter::indicatorText() const
{
    return tr("Step %1 of %2").arg(m_model.index() + 1).arg(m_model.steps().size());
}

bool OnboardingFooter::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Return works with any modifiers held, Left only with none. A key whose button is hidden is
    // not used, and false tells the caller so.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_page->isHidden()) {
        m_page->trigger();
        return true;
    }
    if (key == Qt::Key_Left && modifiers == Qt::NoModifier && !m_back->isHidden()) {
        m_back->trigger();
        return true;
    }
    return false;
}

void OnboardingFooter::paintEvent(QPaintEvent*)
{
    const int count = static_cast<int>(m_model.steps().size());
    if (count < 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF indicator = indicatorRect();
    double x = indicator.left();
    // A tween that is not running counts as finished, whatever value it last delivered.
    const double progress = m_indicator.isRunning() ? m_indicatorProgress : 1;
    for (int i = 0; i < count; ++i) {
        const bool current = i == m_model.index();
        double wide = current ? progress : 0;
        if (i == m_indicatorFrom && i != m_indicatorTo)
            wide = 1 - progress;
        // The two moving widths add up to 29 while progress is between 0 and 1, so the row keeps
        // its length: at 0.4 the new capsule is 13 wide and the old one 16. Past 1 the spring may
        // widen the capsule to 25 at most, and the clamp at 0 keeps the old dot from getting
        // narrower than 7.
        const double width = 7 + 15 * std::clamp(wide, 0.0, 1.2);
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(x, indicator.top(), width, 7), 3.5, 3.5);
        painter.fillPath(capsule, current ? onboardingAccent() : onboardingWhite(0.22));
        x += width + 7;
    }
}

} // namespace lumrik
