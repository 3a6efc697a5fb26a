/*
 * Turns each setup snapshot into row labels, one explanation and, a single time, the ready
 * callback. Showing the widget calls refresh and starts the recheck timer; refresh hands the
 * reader a callback that ends in apply, and hiding stops the timer. Until a snapshot has come
 * through refresh, the rows read "Needed" and the explanation says that the check is still going
 * on.
 */
#include "lockscreen/ui/FaceUnlockAllowStep.h"

#include "lockscreen/FaceUnlockSettingsTexts.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

// The order matters: apply pairs kRows[i] with m_states[i], and the constructor appends the state
// labels while walking this same array.
const FaceUnlockRequirement kRows[] = {FaceUnlockRequirement::camera, FaceUnlockRequirement::face};

QString rowTitle(FaceUnlockRequirement requirement)
{
    switch (requirement) {
    case FaceUnlockRequirement::camera:
        return FaceUnlockAllowStep::tr("Camera");
    case FaceUnlockRequirement::face:
        return FaceUnlockAllowStep::tr("Your face");
    }
    return {};
}

} // namespace

// Without the skip button onSkip is never called and m_skip stays null, so callers of skipButton()
// must expect null.
FaceUnlockAllowStep::FaceUnlockAllowStep(bool showsSkipButton, Reader read, std::function<void()> onSkip,
                                         std::function<void()> onReady, QWidget* parent)
    : QWidget(parent), m_read(std::move(read)), m_onReady(std::move(onReady))
{
    setObjectName(QStringLiteral("faceUnlockAllowStep"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    m_title = new QLabel(tr("Allow Face Unlock"), this);
    m_title->setAlignment(Qt::AlignCenter);
    setTitleSize(20);
    m_explanation = new QLabel(this);
    m_explanation->setAlignment(Qt::AlignCenter);
    SettingsStyle::styleText(m_explanation, 13, QFont::Normal, 0.6, true);
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(m_title);
    header->addWidget(m_explanation);
    layout->addLayout(header);

    for (const FaceUnlockRequirement requirement : kRows) {
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(14, 8, 14, 8);
        rowLayout->setSpacing(12);
        auto* name = new QLabel(rowTitle(requirement), row);
        SettingsStyle::styleText(name, 13, QFont::Medium, 1.0);
        auto* state = new QLabel(row);
        SettingsStyle::styleText(state, 12, QFont::Medium, 1.0);
        rowLayout->addWidget(name, 1);
        rowLayout->addWidget(state);
        m_states.append(state);
        layout->addWidget(row);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    if (showsSkipButton) {
        m_skip = SettingsButtonStyle::make(tr("Skip Face Unlock"), SettingsButtonStyle::Kind::Secondary);
        connect(m_skip, &QPushButton::clicked, this, [onSkip = std::move(onSkip)] {
            if (onSkip)
                onSkip();
        });
        // The button is made without a parent here; adding the button row to the widget's layout
        // below gives it this widget as parent and so as owner.
        buttons->addWidget(m_skip);
    }
    layout->addLayout(buttons);
    auto* footnote =
        new QLabel(tr("Skipping turns Face Unlock off. Your face stays saved, so you can finish later "
                      "by turning it on in Settings › Lock Screen."),
                   this);
    footnote->setAlignment(Qt::AlignCenter);
    SettingsStyle::styleText(footnote, 11.5, QFont::Normal, 0.45, true);
    layout->addWidget(footnote);

    m_recheck.setInterval(1000);
    connect(&m_recheck, &QTimer::timeout, this, &FaceUnlockAllowStep::refresh);
    // Fills the labels from the default setup. m_hasRead is still false, so this call cannot
    // report ready from inside the constructor.
    apply(m_setup);
}

void FaceUnlockAllowStep::setTitleSize(double points)
{
    SettingsStyle::styleText(m_title, points, QFont::Bold, 1.0);
}

// Sets m_hasRead before apply, which looks at it. This is the one place that sets it, so a setup
// passed straight to apply before the first read shows as unchecked. With an empty reader the step
// stays in that state.
void FaceUnlockAllowStep::refresh()
{
    if (!m_read)
        return;
    m_read(this, [this](const FaceUnlockSetup& setup) {
        m_hasRead = true;
        apply(setup);
    });
}

// With the camera missing and a face saved, the rows read "Needed" and "Allowed" and the
// explanation is the camera's. With both missing the camera still comes first, as only one
// explanation fits.
void FaceUnlockAllowStep::apply(const FaceUnlockSetup& setup)
{
    m_setup = setup;
    const auto missing = setup.missingRequirements();
    const auto isMissing = [&](FaceUnlockRequirement r) {
        return std::find(missing.begin(), missing.end(), r) != missing.end();
    };
    for (int i = 0; i < m_states.size(); ++i) {
        const bool allowed = m_hasRead && !isMissing(kRows[i]);
        m_states[i]->setText(allowed ? tr("Allowed") : tr("Needed"));
        m_states[i]->setStyleSheet(allowed ? QStringLiteral("color: rgb(48, 209, 88);")
                                           : QStringLiteral("color: rgb(255, 159, 10);"));
    }
    if (!m_hasRead)
        m_explanation->setText(tr("Checking what Face Unlock needs…"));
    else if (isMissing(FaceUnlockRequirement::camera))
        m_explanation->setText(FaceUnlockSettingsTexts::cameraRefusedMessage() + QLatin1Char('.'));
    else if (isMissing(FaceUnlockRequirement::face))
        m_explanation->setText(tr("Set up your face first."));
    else
        m_explanation->setText(tr("Everything Face Unlock needs is in place."));
    // Ready also needs isAvailableInThisBuild, which no row shows. The flag is set before the
    // callback, so an apply that the callback sets off cannot report again. It is never cleared: a
    // later snapshot with something missing changes the rows, but isReady() stays true.
    if (m_hasRead && !m_isReady && setup.isAvailableInThisBuild && missing.empty()) {
        m_isReady = true;
        m_recheck.stop();
        if (m_onReady)
            m_onReady();
    }
}

QStringList FaceUnlockAllowStep::rowStates() const
{
    QStringList states;
    for (const QLabel* state : m_states)
        states << state->text();
    return states;
}

QString FaceUnlockAllowStep::explanation() const
{
    return m_explanation->text();
}

void FaceUnlockAllowStep::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    // Tested after refresh, because a reader that answers at once may already have made the step
    // ready, and then the timer has no work.
    if (!m_isReady)
        m_recheck.start();
}

void FaceUnlockAllowStep::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_recheck.stop();
}

} // namespace lumrik
