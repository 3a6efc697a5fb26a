/*
 * Lays out the first-run window and moves it from step to step. An observer callback follows the
 * model: it updates the close button and hero and, when the step differs from m_pageStep, has
 * showStep() build the new page and slide it in while the old one leaves. Each page change also
 * rebuilds the tab order and carries the keyboard focus over. User actions go to the model, and
 * their result comes back through that callback. Presses on empty parts are held until the pointer
 * moves, then handed to the drag area.
 */
#include "onboarding/ui/OnboardingView.h"

#include "common/NotchAnimation.h"
#include "common/ui/GlassStyle.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/ui/FaceUnlockPage.h"
#include "onboarding/ui/FinishPage.h"
#include "onboarding/ui/OnboardingButton.h"
#include "onboarding/ui/OnboardingFooter.h"
#include "onboarding/ui/OnboardingKeyboard.h"
#include "onboarding/ui/PersonalizePage.h"
#include "onboarding/ui/PrivacyPage.h"
#include "onboarding/ui/TovelHero.h"
#include "onboarding/ui/WelcomePage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace lumrik {

namespace {

constexpr int kHeroHeight = 116;
constexpr int kPagePadding = 44;
constexpr int kFooterSide = 36;
constexpr int kFooterBottom = 28;
constexpr int kFooterTop = 10;
constexpr double kSlide = 56;

} // namespace

// The round close button: a cross on a faint disc; only the disc takes clicks. It fades in and out (0.2 s).
class CloseButton : public QWidget {
public:
    CloseButton(std::function<void()> action, OnboardingEnvironment& environment, QWidget* parent)
        : QWidget(parent), m_action(std::move(action)), m_fade(environment.clock, environment.scheduler)
    {
        // The disc is 28 wide with 18 free on each side, 64 in all. With the widget in the
        // window's top right corner, the disc stands 18 from both edges.
        setFixedSize(28 + 36, 28 + 36);
        setToolTip(OnboardingView::tr("Skip the tour"));
        // Named for what it closes: this window (the tour in the notch may still follow).
        setAccessibleName(OnboardingView::tr("Close the tour"));
        setCursor(Qt::PointingHandCursor);
        OnboardingKeyboard::makeReachable(
            this, [this] { trigger(); }, true);
    }
    // What a click on the disc does, while the button shows.
    void trigger()
    {
        // m_shown turns false as soon as a fade-out begins, so a button that is still partly
        // visible no longer acts.
        if (m_shown)
            m_action();
    }
    void setShown(bool shown, bool animated)
    {
        // Asking for the state already set does nothing, except that an unanimated request cuts a
        // running fade short and goes straight to its end.
        if (shown == m_shown && (animated || !m_fade.isRunning()))
            return;
        m_shown = shown;
        // The widget must be visible before it can fade in; when fading out, it is hidden only
        // once the fade has ended.
        if (shown)
            show();
        if (!animated) {
            m_fade.stop();
            m_opacity = shown ? 1 : 0;
            setVisible(shown);
            update();
            return;
        }
        // Starting from the present opacity avoids a jump when a fade is reversed midway.
        const double from = m_opacity;
        const double to = shown ? 1 : 0;
        // Fast at first, then slowing: halfway, at 0.1 s, the value is 1 - 0.5 * 0.5 = 0.75.
        m_fade.start(
            0.2, [](double t) { return 1 - (1 - t / 0.2) * (1 - t / 0.2); },
            [this, from, to](double value) {
                m_opacity = from + (to - from) * value;
                update();
            },
            [this] {
                if (!m_shown)
                    hide();
            });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(onboardingWhite(0.12));
        painter.drawEllipse(disc());
        NotchSymbol::paint(painter, disc(), QStringLiteral("xmark"), onboardingWhite(0.75), 11);
        OnboardingKeyboard::paintFocusRing(painter, *this, disc().adjusted(-2, -2, 2, 2), 16);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A press outside the disc is left unaccepted, so it goes on to the view, which can start
        // a window drag from it.
        event->setAccepted(m_shown && inDisc(event->position()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The action runs on release, so moving off the disc before letting go cancels the click.
        if (m_shown && event->button() == Qt::LeftButton && inDisc(event->position()))
            m_action();
    }

private:
    QRectF disc() const { return QRectF(18, 18, 28, 28); }
    // The corners of the disc's square do not count: (18, 18) is about 19.8 from the centre at
    // (32, 32), beyond the radius of 14.
    bool inDisc(const QPointF& point) const { return QLineF(point, disc().center()).length() <= 14; }
    std::function<void()> m_action;
    FrameTween m_fade;
    double m_opacity = 0;
    bool m_shown = false;
};

namespace {

QAccessibleInterface* closeButtonAccessible(const QString&, QObject* object)
{
    // CloseButton has no Q_OBJECT, so neither qobject_cast nor the class name Qt passes in can
    // tell it from a plain QWidget. Returning null lets Qt go on to its other factories.
    auto* button = dynamic_cast<CloseButton*>(object);
    if (!button)
        return nullptr;
    return new SelfDrawnButtonAccessible(button, [button] { button->trigger(); });
}

void setOpacity(QWidget* widget, double opacity)
{
    if (!widget)
        return;
    // An opaque widget needs no effect, and removing it spares the detour through an offscreen
    // picture. Qt deletes the removed effect, so a later fade makes a new one.
    if (opacity >= 0.999) {
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

OnboardingView::OnboardingView(OnboardingModel& model, OnboardingEnvironment environment,
                               LaunchAtLogin& launchAtLogin, QWidget* parent)
    : QWidget(parent), m_model(model), m_environment(environment), m_launchAtLogin(launchAtLogin),
      m_pageStep(model.currentStep()), m_slide(environment.clock, environment.scheduler)
{
    // Factories are registered for the whole process; the static makes sure this one is installed
    // once, however many views are made.
    static const bool accessible = [] {
        QAccessible::installFactory(&closeButtonAccessible);
        return true;
    }();
    (void)accessible;
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    // The keyboard rests on a control, never on the view: a click on an empty part leaves it where it is.
    setFocusPolicy(Qt::NoFocus);
    // The drag area lies under everything the view shows: a screen reader finds what stands over it.
    announceAsLayers(this);
    // Siblings made later lie on top, so the order of creation here is also the stacking order:
    // the drag area at the bottom and the close button above the pages.
    m_drag = new WindowDragArea(this);
    m_drag->setGeometry(rect());
    m_drag->setAttribute(Qt::WA_TransparentForMouseEvents); // presses reach it through the view
    m_hero = new TovelHero(model.steps(), model.index(), environment.clock, environment.scheduler, this);
    m_hero->setReduceMotion(environment.reduceMotion);
    m_hero->setGeometry(0, 0, kWidth, kHeroHeight);
    m_footer = new OnboardingFooter(model, m_environment, this);
    m_footer->setBarFrame(QRect(kFooterSide, kHeight - kFooterBottom - OnboardingFooter::kBarHeight,
                                kWidth - 2 * kFooterSide, OnboardingFooter::kBarHeight));
    // The page area fills what the hero and the bar leave: its height is kHeight - 28 - 48 - 10 -
    // 116, that is kHeight - 202. barFrame() is used because the footer widget itself reaches
    // beyond the bar.
    const int pageBottom = m_footer->barFrame().top() - kFooterTop;
    m_pageArea = new QWidget(this);
    // A new page slides in over the one going.
    announceAsLayers(m_pageArea);
    m_pageArea->setGeometry(0, kHeroHeight, kWidth, pageBottom - kHeroHeight);
    m_close = new CloseButton(
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The call runs on a later turn of the event loop, so canClose() is asked
                    // again in case the answer has changed since the click.
                    if (m_model.canClose())
                        m_model.finishTour();
                },
                Qt::QueuedConnection);
        },
        m_environment, this);
    m_close->move(kWidth - m_close->width(), 0);
    // m_shown is already false, so a first setShown(false) would return early and leave the widget
    // visible. It is therefore hidden here.
    m_close->hide();
    m_page = makePage(m_pageStep);
    // The first page is placed at rest and fully opaque, with no slide.
    layoutPages(1);
    m_page->show();
    readPageBeforeFooter();

    m_observer.follow([this] {
        const int index = m_model.index();
        // The first pass sets the button without a fade; later ones animate unless motion is
        // reduced.
        m_close->setShown(m_model.canClose(), m_closeShownOnce && !m_environment.reduceMotion);
        m_closeShownOnce = true;
        m_hero->setIndex(index);
        m_hero->setLeaving(m_model.isLeaving());
        // Comparing steps keeps other changes in the model from rebuilding the page. tellStep()
        // comes afterwards because the title it speaks is taken from m_pageStep, which showStep()
        // updates.
        if (m_model.steps().at(index) != m_pageStep)
            showStep();
        tellStep();
    });
}

OnboardingView::~OnboardingView() = default;

QWidget* OnboardingView::closeButton() const
{
    return m_close;
}

QWidget* OnboardingView::makePage(OnboardingStep step)
{
    QWidget* page = nullptr;
    switch (step) {
    case OnboardingStep::welcome:
        page = new WelcomePage(m_pageArea);
        break;
    case OnboardingStep::personalize:
        page = new PersonalizePage(m_model.settings(), m_environment, m_pageArea);
        break;
    case OnboardingStep::privacy: {
        auto* privacy = new PrivacyPage(m_model.permissions(), m_model.settings(), m_environment, m_pageArea);
        // Its rows' controls come after the page was made: the footer goes after them again.
        connect(privacy, &PrivacyPage::controlsChanged, this, [this, privacy] {
            // A privacy page that is sliding out can still send the signal; only the current page
            // may reorder the tab chain.
            if (m_page == privacy)
                readPageBeforeFooter();
        });
        page = privacy;
        break;
    }
    case OnboardingStep::faceUnlock:
        page = new FaceUnlockPage(m_model, m_environment, m_pageArea);
        break;
    case OnboardingStep::finish:
        // The page gets a function rather than a list, so each call names the permissions that are
        // not allowed at that moment.
        page = new FinishPage(
            m_model.settings(), m_launchAtLogin,
            [this] {
                QStringList off;
                for (OnboardingPermission permission : m_model.permissions().notAllowed())
                    off << PrivacyPage::rowTitle(permission);
                return off;
            },
            m_pageArea);
        break;
    }
    page->setObjectName(QStringLiteral("onboardingPage"));
    return page;
}

// Places both pages for a slide progress of 0 to 1. Going forward at 0.25, the new page stands at
// 44 + 42 = 86 and the leaving one at 44 - 14 = 30; going back, m_slideDistance is negative and
// the sides swap. A spring may pass 1 and carry the pages slightly beyond their ends, so only the
// opacities are clamped. With reduced motion the shift is 0 and the pages just cross-fade.
void OnboardingView::layoutPages(double progress)
{
    const QRect area(kPagePadding, 0, kWidth - 2 * kPagePadding, m_pageArea->height());
    const bool fade = m_environment.reduceMotion;
    const double shift = fade ? 0 : m_slideDistance;
    if (m_page) {
        m_page->setGeometry(area.translated(qRound(shift * (1 - progress)), 0));
        setOpacity(m_page, std::clamp(progress, 0.0, 1.0));
    }
    if (m_leaving) {
        m_leaving->setGeometry(area.translated(qRound(-shift * progress), 0));
        setOpacity(m_leaving, std::clamp(1 - progress, 0.0, 1.0));
    }
}

// Tab reads a new page's controls first, then the footer's buttons: a page made after the footer would
// otherwise come behind it in the window's focus chain.
void OnboardingView::readPageBeforeFooter()
{
    const auto reachable = [](QWidget* widget, QWidget* within) {
        return within->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus);
    };
    QWidget* previous = nullptr;
    std::vector<QWidget*> footer;
    // The focus chain is a ring, so the walk ends when it comes back to the view. Hidden widgets
    // are included, so a footer button that shows later already has its place.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (reachable(widget, m_page))
            previous = widget;
        else if (reachable(widget, m_footer))
            footer.push_back(widget);
    }
    // A page with nothing to tab to leaves the chain as it is.
    if (!previous)
        return;
    // Each footer button is placed after the one before, which keeps their order: a chain of A, B,
    // p1, p2, where A and B are the footer's, becomes p1, p2, A, B.
    for (QWidget* widget : footer) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString OnboardingView::stepTitle() const
{
    // The title follows the page on show rather than the model's index. The privacy heading also
    // depends on whether there are any permission rows.
    switch (m_pageStep) {
    case OnboardingStep::welcome:
        return WelcomePage::heading();
    case OnboardingStep::personalize:
        return PersonalizePage::heading();
    case OnboardingStep::privacy:
        return PrivacyPage::heading(!m_model.permissions().rows().isEmpty());
    case OnboardingStep::faceUnlock:
        return FaceUnlockPage::heading();
    case OnboardingStep::finish:
        return FinishPage::heading();
    }
    return {};
}

void OnboardingView::tellStep()
{
    // The footer's buttons, which keep the keyboard from step to step, carry the step's title and place: a
    // screen reader speaks the new description of the button it is on as the step comes, and reads it
    // with the button when the keyboard reaches it.
    const QString told = tr("%1, %2", "the step's title, then which step it is (Step 2 of 5)")
                             .arg(stepTitle(), m_footer->indicatorText());
    for (OnboardingButton* button :
         {m_footer->backButton(), m_footer->pageButton(), m_footer->notNowButton(), m_footer->skipButton()}) {
        if (button && button->accessibleDescription() != told)
            button->setAccessibleDescription(told);
    }
}

void OnboardingView::focusPrimaryControl()
{
    if (QWidget* control = primaryControl())
        control->setFocus(Qt::OtherFocusReason);
}

void OnboardingView::showStep()
{
    // A keyboard on a control is carried over to the new step (keepKeyboardOnAControl).
    QWidget* focused = window()->focusWidget();
    if (focused && focused != this && isAncestorOf(focused))
        QMetaObject::invokeMethod(
            this, [this, before = QPointer<QWidget>(focused)] { keepKeyboardOnAControl(before); },
            Qt::QueuedConnection);
    // If a step comes while a slide is still running, the page already on its way out is dropped
    // and the current one becomes the leaving page.
    if (m_leaving)
        m_leaving->deleteLater();
    m_leaving = m_page;
    m_pageStep = m_model.currentStep();
    // A new page comes from the right when moving forward and from the left when going back.
    m_slideDistance = m_model.isMovingForward() ? kSlide : -kSlide;
    m_page = makePage(m_pageStep);
    // The starting position and zero opacity are set before show(), so the page never flashes at
    // its final place.
    layoutPages(0);
    m_page->show();
    readPageBeforeFooter();
    const NotchAnimation curve =
        m_environment.reduceMotion ? NotchAnimation::easeInOut(0.15) : NotchAnimation::spring(0.55, 0.82);
    const double duration = m_environment.reduceMotion ? 0.15 : curve.settleTime();
    m_slide.start(
        duration, [curve](double t) { return curve.progress(t); },
        [this](double value) { layoutPages(value); },
        [this] {
            if (m_leaving) {
                // deleteLater() acts on a later turn of the event loop, so the page is hidden at
                // once.
                m_leaving->hide();
                m_leaving->deleteLater();
            }
            layoutPages(1);
        });
}

QWidget* OnboardingView::primaryControl() const
{
    // The button that goes on, which Return presses too; else the page's first control (the face page's
    // own buttons), else the footer's trailing button.
    if (OnboardingButton* next = m_footer->pageButton(); !next->isHidden())
        return next;
    // The walk starts after the page and ends when the ring returns to it. isVisibleTo() asks
    // whether the control would show along with the view, so it also works before the window is on
    // screen.
    for (QWidget* widget = m_page ? m_page->nextInFocusChain() : nullptr; widget && widget != m_page;
         widget = widget->nextInFocusChain()) {
        if (m_page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(this) && widget->isEnabled())
            return widget;
    }
    return m_footer->trailingButton();
}

// A footer button that had the keyboard and is still shown gets it back. Otherwise, as with a
// deleted page control or Back at the first step, primaryControl() is asked, unless the new page
// already holds the focus.
void OnboardingView::keepKeyboardOnAControl(QPointer<QWidget> before)
{
    if (!m_page)
        return;
    const bool footerButtonStays = before && m_footer->isAncestorOf(before) && before->isVisibleTo(this);
    QWidget* target = footerButtonStays ? before.data() : primaryControl();
    // A page that took the keyboard for itself (the password field) keeps it.
    QWidget* now = window()->focusWidget();
    if (!footerButtonStays && now && m_page->isAncestorOf(now))
        return;
    if (target && target != now)
        target->setFocus(Qt::TabFocusReason);
}

void OnboardingView::permissionAnswersChanged()
{
    // On any other step the cast gives null and nothing is done.
    if (auto* privacy = qobject_cast<PrivacyPage*>(m_page.data()))
        privacy->updateControls();
}

bool OnboardingView::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    return m_footer->handleKey(key, modifiers);
}

void OnboardingView::mousePressEvent(QMouseEvent* event)
{
    // A press on an empty part of a page moves the window once the pointer moves: a plain click only gives
    // the window the keyboard.
    m_pressAt =
        event->button() == Qt::LeftButton ? std::optional<QPointF>(event->globalPosition()) : std::nullopt;
    event->accept();
}

void OnboardingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt || !(event->buttons() & Qt::LeftButton))
        return;
    // Small movements below the platform's drag distance still count as a click.
    if ((event->globalPosition() - *m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the press is passed on, so one press starts at most one drag.
    m_pressAt.reset();
    // The drag area ignores real mouse input, so it is sent a press of its own at the pointer's
    // present position. sendEvent() delivers at once and does not take ownership, which is why the
    // event can live on the stack.
    QMouseEvent press(QEvent::MouseButtonPress, m_drag->mapFromGlobal(event->globalPosition()),
                      event->globalPosition(), Qt::LeftButton, Qt::LeftButton, event->modifiers());
    QCoreApplication::sendEvent(m_drag, &press);
}

void OnboardingView::mouseReleaseEvent(QMouseEvent*)
{
    m_pressAt.reset();
}

void OnboardingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The backdrop is cut to the rounded card, and nothing is painted in the corners outside it,
    // so they stay transparent.
    painter.setClipPath(card);
    // The glass backdrop, at rest: the window runs no timer while nothing moves.
    GlassStyle::paintBackdrop(painter, QRectF(rect()), 1, 0, 0,
                              DesktopAccessibility::current().reduceTransparency);
    painter.setClipping(false);
    painter.setPen(QPen(onboardingWhite(0.16), 1));
    painter.setBrush(Qt::NoBrush);
    QPainterPath inner;
    // Half a unit inwards, a line one unit wide lies wholly inside the window; the radius shrinks
    // by the same half, so the line runs parallel to the card's edge round the corners.
    inner.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5,
                         kCornerRadius - 0.5);
    painter.drawPath(inner);
}

} // namespace lumrik
