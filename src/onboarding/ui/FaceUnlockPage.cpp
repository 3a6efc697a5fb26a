/*
 * Shows one phase of the face unlock setup at a time and swaps the content when the model's phase
 * changes. Control runs in a circle: a button calls the model, the phase observer sees the new
 * phase and queues showPhase, and showPhase builds the matching content and fades it over the old
 * one. While a content is shown, a second observer keeps its labels and buttons in step with the
 * model. That observer holds plain pointers to the widgets, so it has to be stopped before they
 * are replaced. The scan, allow and tips views come from factories set through setFaceViews, and
 * the page manages without them.
 */
#include "onboarding/ui/FaceUnlockPage.h"

#include "common/NotchAnimation.h"
#include "common/ui/PaintedElementAccessible.h"
#include "onboarding/ui/OnboardingButton.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

using Phase = OnboardingModel::FaceUnlockPhase;
using ScanState = OnboardingFaceSetup::ScanState;

QString FaceUnlockPage::heading()
{
    return tr("Unlock with your face");
}

FaceUnlockPage::FaceUnlockPage(OnboardingModel& model, OnboardingEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_model(model), m_environment(environment),
      m_fade(environment.clock, environment.scheduler)
{
    // A phase fading in stands over the one going: a screen reader finds the new one there.
    announceAsLayers(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A new phase replaces the content on the next turn of the event loop, never under the click that
    // changed it.
    m_phaseObserver.follow([this] {
        // The phase is read on each run so that the observer keeps following it. m_shown means
        // something only once m_hasContent is set.
        const Phase phase = m_model.faceUnlockPhase();
        if (m_hasContent && phase == m_shown)
            return;
        // Several changes before the event loop turns queue a single call. showPhase reads the
        // phase afresh, so it shows the latest one and skips those in between.
        if (!m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this, [this] { showPhase(); }, Qt::QueuedConnection);
        }
    });
    // The first content is built directly, so the page is filled when the constructor returns.
    // Nothing is leaving yet, so it appears without a fade.
    showPhase();
}

// kind is the number of an OnboardingButton::Kind and is cast back unchecked, so callers must pass
// a real enumerator. Reduced motion is read once, when the button is made.
OnboardingButton* FaceUnlockPage::makeButton(int kind, const QString& text, std::function<void()> action,
                                             QWidget* parent)
{
    auto* button = new OnboardingButton(static_cast<OnboardingButton::Kind>(kind), text, std::move(action),
                                        m_environment.clock, m_environment.scheduler, parent);
    button->setReduceMotion(m_environment.reduceMotion);
    return button;
}

// Finds a button by the text it shows now, so the caller needs the translated text, and the
// password button is not found as "Save" while it reads "Checking…". Hidden buttons are passed
// over, as is content that is fading out. isVisibleTo asks about the content rather than the
// screen, so this also works before the window is shown.
OnboardingButton* FaceUnlockPage::button(const QString& text) const
{
    if (!m_content)
        return nullptr;
    for (OnboardingButton* button : m_content->findChildren<OnboardingButton*>())
        if (button->text() == text && button->isVisibleTo(m_content))
            return button;
    return nullptr;
}

void FaceUnlockPage::showPhase()
{
    // Cleared first, so that a phase change during the rebuild can queue another one.
    m_queued = false;
    // The observer's function writes to the labels and buttons of the old content. Stopping it
    // here keeps it from running after they are deleted; the makers that need it start it again
    // for their own widgets.
    m_contentObserver.stop();
    QWidget* leaving = m_content;
    const bool fades = leaving && !m_environment.reduceMotion;
    if (leaving && !fades) {
        leaving->hide();
        // Deleted later rather than at once, since events for the old widgets may still be
        // pending. Hiding it takes it out of the layout's reckoning until then.
        leaving->deleteLater();
    }
    m_shown = m_model.faceUnlockPhase();
    m_hasContent = true;
    switch (m_shown) {
    case Phase::intro:
        m_content = makeIntro();
        break;
    case Phase::password:
        m_content = makePassword();
        break;
    case Phase::scanning:
        m_content = makeScanning();
        break;
    case Phase::allow:
        m_content = makeAllow();
        break;
    case Phase::done:
        m_content = makeDone();
        break;
    }
    if (fades) {
        // The content before keeps its place above the layout while it fades.
        const QRect place = leaving->geometry();
        // Once out of the layout, the old content is no longer moved when the new one is added,
        // and its geometry is set again by hand.
        layout()->removeWidget(leaving);
        leaving->setGeometry(place);
    }
    layout()->addWidget(m_content);
    m_content->show();
    if (fades)
        crossFade(leaving);
    // Comes last, when the new field is in the layout and shown, so the user can type without
    // clicking first.
    if (m_shown == Phase::password && m_password)
        m_password->setFocus(Qt::OtherFocusReason);
}

void FaceUnlockPage::crossFade(QWidget* leaving)
{
    // When a phase changes during a fade, the content that was already leaving goes at once, so no
    // more than two contents overlap.
    if (m_leaving)
        m_leaving->deleteLater();
    m_leaving = leaving;
    // Clicks pass through the fading content and its children, so a button of the old phase cannot
    // be pressed during the fade.
    m_leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_leaving->setGraphicsEffect(new QGraphicsOpacityEffect(m_leaving));
    m_content->setGraphicsEffect(new QGraphicsOpacityEffect(m_content));
    m_content->raise();
    const NotchAnimation curve = NotchAnimation::spring(0.3, 1.0);
    // Sets the starting opacities now, new content 0 and old content 1, so that the new one does
    // not flash at full strength before the first step of the animation.
    setPhaseFade(0);
    m_fade.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this](double fraction) { setPhaseFade(fraction); },
        [this] {
            if (m_leaving) {
                m_leaving->hide();
                m_leaving->deleteLater();
            }
            // Removing the effect also deletes it. The settled content is then painted directly
            // again instead of through an offscreen picture.
            if (m_content)
                m_content->setGraphicsEffect(nullptr);
        });
}

// Splits one fraction between the two contents: 0.25 gives the new one opacity 0.25 and the old
// one 0.75. The clamp keeps a curve that overshoots within 0 … 1. A content whose effect is gone
// fails the cast and is left as it is.
void FaceUnlockPage::setPhaseFade(double fraction)
{
    m_phaseFade = std::clamp(fraction, 0.0, 1.0);
    if (m_content)
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect()))
            effect->setOpacity(m_phaseFade);
    if (m_leaving)
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_leaving->graphicsEffect()))
            effect->setOpacity(1 - m_phaseFade);
}

QWidget* FaceUnlockPage::makeIntro()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(OnboardingPageParts::pageHeader(
        heading(), tr("Come back to your computer, look at it and blink once."), content));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    rows->addWidget(new PermissionRow(
        QStringLiteral("lock.shield"), onboardingAccentLight(), tr("Stays on this computer"),
        tr("Your face template is kept in your login keyring. Nothing is uploaded."), true, content));
    rows->addWidget(new PermissionRow(
        QStringLiteral("camera.fill"), onboardingAccentLight(), tr("Camera for a few seconds"),
        tr("Only when you come back to the lock screen. An ordinary camera has no depth "
           "sensor, so this is a convenience, not a fingerprint reader."),
        true, content));
    layout->addLayout(rows);
    auto* start = makeButton(
        static_cast<int>(OnboardingButton::Kind::primary), tr("Set Up Face Unlock"),
        [this] { m_model.startFaceSetup(); }, content);
    layout->addWidget(start, 0, Qt::AlignHCenter);
    auto* denied = OnboardingStyle::label(tr("Lumrik has no camera access."), 12, QFont::Normal,
                                          onboardingWhite(0.6), content);
    layout->addWidget(denied);
    layout->addStretch(1);
    // The label is built in any case and only shown or hidden, so it follows a change of camera
    // access while the intro stays open.
    m_contentObserver.follow([this, denied] { denied->setVisible(m_model.isCameraDenied()); });
    return content;
}

QWidget* FaceUnlockPage::makePassword()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(22);
    layout->addWidget(OnboardingPageParts::pageHeader(
        tr("First, your login password"),
        tr("Lumrik checks that you own this account before it saves your face. The password is not kept."),
        content));
    auto* row = new OnboardingCard(27, content);
    row->setFixedHeight(54);
    row->setMaximumWidth(520);
    auto* rowLayout = new QHBoxLayout(row);
    // The button's capsule sits 8 in from the row's end, its glow rounded off within the row.
    rowLayout->setContentsMargins(18, 0, 0, 0);
    rowLayout->setSpacing(10);
    rowLayout->addWidget(new SymbolDisc(QStringLiteral("key.fill"), onboardingWhite(0.5), 20, 14, 0, row));
    auto* field = new QLineEdit(row);
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(tr("Password"));
    field->setAccessibleName(tr("Login password"));
    field->setFrame(false);
    field->setFont(OnboardingStyle::font(16, QFont::Medium));
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::PlaceholderText, onboardingWhite(0.3));
    field->setPalette(palette);
    rowLayout->addWidget(field, 1);
    // The typed password goes to the check from the field itself: emptied with setText (clear() would keep it
    // as an undo step), it is the only copy, which the check wipes.
    const auto submit = [this, field] {
        // Copies of a QString share their characters until one is written to. The field is
        // therefore emptied before the call: if it still held the text, wiping typed would detach
        // it and leave the field's characters in memory.
        QString typed = field->text();
        field->setText(QString());
        m_model.checkFaceUnlockPassword(typed);
    };
    auto* save = makeButton(static_cast<int>(OnboardingButton::Kind::primary), tr("Save"), submit, row);
    save->setGlowMargin(8);
    rowLayout->addWidget(save);
    layout->addWidget(row, 0, Qt::AlignHCenter);
    auto* error = OnboardingStyle::label(QString(), 13, QFont::Normal, QColor(255, 69, 58), content);
    // The fixed height reserves the line, so the page does not move when a message appears or
    // goes.
    error->setFixedHeight(20);
    layout->addWidget(error);
    layout->addStretch(1);
    m_password = field;

    connect(field, &QLineEdit::returnPressed, this, submit);
    // Typing does not change the model, so the observer below would not notice it. This handler
    // applies the same rule for the button: some text, and no check running.
    connect(field, &QLineEdit::textChanged, save, [this, field, save] {
        save->setEnabled(!field->text().isEmpty() && !m_model.isCheckingFaceUnlockPassword());
    });
    // resets remembers the last count seen, which is why the lambda is mutable. If the count was 2
    // when the page was built, a run that finds 2 keeps the typed text, while one that finds 3
    // empties the field once and remembers 3. Without this, any other change, such as a new error
    // message, would erase what the user is typing.
    m_contentObserver.follow([this, field, save, error, resets = m_model.passwordResets()]() mutable {
        if (const int now = m_model.passwordResets(); now != resets) {
            resets = now;
            field->setText(QString());
        }
        const bool checking = m_model.isCheckingFaceUnlockPassword();
        save->setEnabled(!field->text().isEmpty() && !checking);
        save->setBusy(checking);
        save->setText(checking ? tr("Checking…") : tr("Save"));
        const auto& message = m_model.faceUnlockPasswordError();
        error->setText(message ? *message : QString());
    });
    return content;
}

namespace {

// One set of factories for the whole program, created on first use, so it does not depend on the
// order in which static objects are set up.
FaceUnlockPage::FaceViews& faceViews()
{
    static FaceUnlockPage::FaceViews views;
    return views;
}

} // namespace

// Replaces all the factories together. They are read when a phase's content is built, so a content
// already on screen keeps the views it has.
void FaceUnlockPage::setFaceViews(FaceViews views)
{
    faceViews() = std::move(views);
}

QWidget* FaceUnlockPage::makeScanning()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(14);
    OnboardingFaceSetup* setup = m_model.faceSetup();
    // Without a face setup the content stays empty and no observer is started.
    if (!setup)
        return content;
    layout->addWidget(OnboardingPageParts::pageHeader(
        tr("Look at the camera"), tr("Turn your head slowly in a small circle."), content));
    // live stays null when no factory is set or when the factory returns nothing. The status line
    // then reports the scan instead.
    QWidget* live = faceViews().scan ? faceViews().scan(*setup, content) : nullptr;
    if (live)
        layout->addWidget(live, 0, Qt::AlignHCenter);
    auto* status = OnboardingStyle::label(QString(), 14, QFont::Medium, onboardingWhite(0.75), content);
    layout->addWidget(status);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    auto* cancel = makeButton(
        static_cast<int>(OnboardingButton::Kind::secondary), tr("Cancel"),
        [this] { m_model.cancelFaceSetup(); }, content);
    auto* retry = makeButton(
        static_cast<int>(OnboardingButton::Kind::primary), tr("Try Again"),
        [this] { m_model.restartFaceScan(); }, content);
    auto* next = makeButton(
        static_cast<int>(OnboardingButton::Kind::primary), tr("Continue"),
        [this] { m_model.faceScanCompleted(); }, content);
    buttons->addWidget(cancel);
    buttons->addWidget(retry);
    buttons->addWidget(next);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // Starting and scanning show Cancel, a failure shows Cancel and Try Again, and a finished scan
    // shows Continue alone. setup is held as a plain pointer, so the face setup must live until
    // showPhase stops this observer.
    m_contentObserver.follow([setup, status, cancel, retry, next, live] {
        const ScanState state = setup->scanState();
        // The live view speaks for the scan while it runs.
        status->setVisible(!live || state == ScanState::failed);
        cancel->setVisible(state != ScanState::complete);
        retry->setVisible(state == ScanState::failed);
        next->setVisible(state == ScanState::complete);
        switch (state) {
        case ScanState::starting:
            status->setText(tr("Starting the camera…"));
            break;
        case ScanState::scanning:
            // The progress is a fraction: 0.426 becomes 42.6 and is rounded to "43 % done".
            status->setText(tr("%1 % done").arg(qRound(setup->scanProgress() * 100)));
            break;
        case ScanState::complete:
            status->setText(tr("Your face is saved."));
            break;
        case ScanState::failed:
            status->setText(setup->scanFailure());
            break;
        }
    });
    return content;
}

QWidget* FaceUnlockPage::makeAllow()
{
    auto* content = new QWidget(this);
    content->setMaximumWidth(520);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(20);
    // The factory gets a callback that completes the step, so its view decides when the page moves
    // on. If it returns no widget, the code goes on to the plain page below.
    if (faceViews().allow)
        if (QWidget* step = faceViews().allow([this] { m_model.completeAllowStep(); }, content)) {
            layout->addWidget(step);
            layout->addStretch(1);
            return content;
        }
    // Without the face area's step: the permission is checked again on request.
    layout->addWidget(OnboardingPageParts::pageHeader(
        tr("Almost there"), tr("Face Unlock still needs a permission before it can start."), content));
    layout->addWidget(makeButton(
                          static_cast<int>(OnboardingButton::Kind::primary), tr("Check Again"),
                          [this] {
                              // The face setup is looked up on each click instead of being
                              // captured. While it still waits for the permission, or when there
                              // is none, the click does nothing and the page stays.
                              OnboardingFaceSetup* setup = m_model.faceSetup();
                              if (setup && !setup->isWaitingForPermission())
                                  m_model.completeAllowStep();
                          },
                          content),
                      0, Qt::AlignHCenter);
    layout->addStretch(1);
    return content;
}

QWidget* FaceUnlockPage::makeDone()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(
        new SymbolDisc(QStringLiteral("faceid"), onboardingAccentLight(), 68, 30, 0.18, content), 0,
        Qt::AlignHCenter);
    layout->addWidget(
        OnboardingPageParts::pageHeader(tr("Face Unlock is on"),
                                        tr("Look at your computer on the lock screen and blink once. Change "
                                           "it any time in Settings › Lock Screen."),
                                        content));
    // Up to 520 points wide, centred in a row of its own: the row measures the tips' wrapped lines at the
    // width they get (aligned in the column, the tips would be as wide as their size hint but only as high
    // as the column's width needs, cutting lines off).
    if (faceViews().tips)
        if (QWidget* tips = faceViews().tips(content)) {
            // The stretch factor of 1 gives the tips the width first, and the two spacers share
            // what is left above 520: in a row 700 wide, about 90 on each side.
            tips->setMaximumWidth(520);
            auto* row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(tips, 1);
            row->addStretch();
            layout->addLayout(row);
        }
    layout->addStretch(1);
    return content;
}

} // namespace lumrik
