#include "lockscreen/ui/FaceEnrollmentSheet.h"

#include "common/Spring.h"
#include "common/ui/PaintedElementAccessible.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/ui/FaceEnrollmentStage.h"
#include "lockscreen/ui/FaceUnlockStartTips.h"
#include "platform/DesktopAccessibility.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsTextField.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The spring a change of step moves on: the cross-fade and the height together.
constexpr Spring kStepSpring{0.3, 1.0, 0};

const QColor kAccent(255, 126, 121);

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    SettingsStyle::styleText(label, 20, QFont::Bold, 1.0, true);
    return label;
}

QLabel* note(const QString& text, QWidget* parent, double opacity = 0.6)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    SettingsStyle::styleText(label, 13, QFont::Normal, opacity, true);
    return label;
}

} // namespace

FaceEnrollmentSheet::FaceEnrollmentSheet(Step first, Services services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("faceEnrollmentSheet"));
    // A step fading in stands over the one going: a screen reader finds the new one there.
    announceAsLayers(this, QAccessible::Dialog);
    setWindowTitle(tr("Set Up Face Unlock"));
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(0.11f, 0.11f, 0.11f));
    setPalette(palette);
    setFixedWidth(kWidth);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_layout->setSpacing(20);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_scan = m_services.makeScan ? m_services.makeScan(this) : nullptr;
    if (first == Step::scan && m_services.owner && !m_services.owner->hasApproval())
        first = Step::password;
    showStep(first);
}

FaceEnrollmentSheet::~FaceEnrollmentSheet()
{
    m_scanObserver.stop();
    if (m_scan)
        m_scan->stop();
}

QString FaceEnrollmentSheet::passwordError() const
{
    return m_passwordError && m_passwordError->isVisible() ? m_passwordError->text() : QString();
}

QPushButton* FaceEnrollmentSheet::button(const QString& text) const
{
    for (QPushButton* b : m_buttons)
        if (b->text() == text)
            return b;
    return nullptr;
}

void FaceEnrollmentSheet::finish()
{
    m_scanObserver.stop();
    if (m_scan)
        m_scan->stop();
    if (m_passwordField)
        m_passwordField->forget();
    QDialog::accept();
}

void FaceEnrollmentSheet::reject()
{
    m_scanObserver.stop();
    if (m_scan)
        m_scan->stop();
    QDialog::reject();
}

void FaceEnrollmentSheet::hideEvent(QHideEvent* event)
{
    // Closed from the window or the settings window going away: the camera stops, a typed password goes.
    settleStep();
    if (m_scan)
        m_scan->stop();
    if (m_passwordField)
        m_passwordField->forget();
    QDialog::hideEvent(event);
}

void FaceEnrollmentSheet::clearButtons()
{
    for (QPushButton* b : m_buttons)
        b->deleteLater();
    m_buttons.clear();
}

QPushButton* FaceEnrollmentSheet::addButton(const QString& text, int kind, std::function<void()> action,
                                            const QString& journeyName)
{
    auto* b = SettingsButtonStyle::make(text, static_cast<SettingsButtonStyle::Kind>(kind));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    m_buttonRow->addWidget(b);
    m_buttons.append(b);
    logPlaceForJourneys(b, journeyName);
    return b;
}

void FaceEnrollmentSheet::showStep(Step step)
{
    // A step that follows another cross-fades with it on a spring while the sheet's height springs to the
    // new step's.
    const bool moves = m_content && isVisible() && !DesktopAccessibility::current().reduceMotion;
    // A step still coming when the next one is asked for goes from where it is.
    const int from = height();
    const double leavingFrom = stepOpacity();
    settleStep();
    m_scanObserver.stop();
    clearButtons();
    m_passwordField = nullptr;
    m_passwordError = nullptr;
    m_saveButton = nullptr;
    m_cameraLine = nullptr;
    m_allow = nullptr;
    QWidget* leaving = m_content;
    if (leaving && !moves) {
        leaving->hide();
        leaving->deleteLater();
    }
    m_step = step;
    m_content = new QWidget(this);
    // The sheet's layout sizes it to its content: the content holds the sheet's width.
    m_content->setFixedWidth(kWidth - 2 * kPadding);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(10);
    m_layout->addWidget(m_content);
    switch (step) {
    case Step::password:
        buildPassword();
        break;
    case Step::scan:
        buildScan();
        break;
    case Step::allow:
        buildAllow();
        break;
    case Step::ready:
        buildReady();
        break;
    }
    column->addLayout(m_buttonRow);
    m_buttonRow->setAlignment(Qt::AlignHCenter);
    if (moves)
        moveToStep(leaving, from, leavingFrom);
    Q_EMIT stepChanged(step);
}

void FaceEnrollmentSheet::moveToStep(QWidget* leaving, int from, double leavingFrom)
{
    // The step before keeps its place, out of the layout, and takes neither clicks nor keys while it goes.
    m_layout->removeWidget(leaving);
    leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QWidget* focused = QApplication::focusWidget(); focused && leaving->isAncestorOf(focused))
        focused->clearFocus();
    m_leaving = leaving;
    leaving->setGraphicsEffect(new QGraphicsOpacityEffect(leaving));
    m_content->setGraphicsEffect(new QGraphicsOpacityEffect(m_content));
    // The height and the new step's place are the motion's until it rests; the layout takes them back then.
    m_layout->setEnabled(false);
    m_content->show();
    m_content->raise();
    setStepMotion(0, from, leavingFrom);
    m_stepMotion.of(*this).start(
        kStepSpring.settleTime(), [](double t) { return kStepSpring.progress(t); },
        [this, from, leavingFrom](double progress) { setStepMotion(progress, from, leavingFrom); },
        [this] { settleStep(); });
}

void FaceEnrollmentSheet::setStepMotion(double progress, int from, double leavingFrom)
{
    const double fade = std::clamp(progress, 0.0, 1.0);
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect()))
        effect->setOpacity(fade);
    if (m_leaving)
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_leaving->graphicsEffect()))
            effect->setOpacity(leavingFrom * (1 - fade));
    // What the new step needs is read at every frame: its buttons may change while it comes.
    const int target = m_layout->totalSizeHint().height();
    setFixedHeight(static_cast<int>(std::lround(from + (target - from) * progress)));
    m_content->setGeometry(kPadding, kPadding, width() - 2 * kPadding, target - 2 * kPadding);
}

void FaceEnrollmentSheet::settleStep()
{
    m_stepMotion.stop();
    if (m_leaving) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (m_content && qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect()))
        m_content->setGraphicsEffect(nullptr);
    if (!m_layout->isEnabled()) {
        m_layout->setEnabled(true);
        m_layout->activate();
    }
}

double FaceEnrollmentSheet::stepOpacity() const
{
    const auto* effect =
        m_content ? qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1;
}

std::optional<double> FaceEnrollmentSheet::leavingStepOpacity() const
{
    const auto* effect =
        m_leaving ? qobject_cast<QGraphicsOpacityEffect*>(m_leaving->graphicsEffect()) : nullptr;
    if (!effect)
        return std::nullopt;
    return effect->opacity();
}

void FaceEnrollmentSheet::buildPassword()
{
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(heading(tr("Your Login Password"), m_content));
    header->addWidget(
        note(tr("Setting up a face asks for the password you log in with. The system checks it; "
                "Lumrik does not keep it."),
             m_content));
    column->addLayout(header);
    auto* field = new QVBoxLayout;
    field->setSpacing(8);
    m_passwordField = new SettingsTextField(
        tr("Login password"), tr("Password"), false, true, {}, [this] { submitPassword(); }, m_content);
    m_passwordField->setObjectName(QStringLiteral("faceUnlockPassword"));
    logPlaceForJourneys(m_passwordField, QStringLiteral("faceUnlockPassword"));
    field->addWidget(m_passwordField);
    m_passwordError = new QLabel(m_content);
    m_passwordError->setWordWrap(true);
    SettingsStyle::styleText(m_passwordError, 12, QFont::Normal, 1.0, true);
    m_passwordError->setStyleSheet(QStringLiteral("color: rgb(255, 126, 121);"));
    m_passwordError->hide();
    field->addWidget(m_passwordError);
    column->addLayout(field);
    addButton(
        tr("Cancel"), static_cast<int>(SettingsButtonStyle::Kind::Secondary), [this] { finish(); },
        QStringLiteral("faceSheetCancel"));
    m_saveButton = addButton(
        tr("Continue"), static_cast<int>(SettingsButtonStyle::Kind::Primary), [this] { submitPassword(); },
        QStringLiteral("faceSheetContinue"));
    const auto enableSave = [this] {
        if (m_saveButton && m_passwordField)
            m_saveButton->setEnabled(!m_passwordField->text().isEmpty() && !m_services.owner->isChecking());
    };
    connect(m_passwordField, &QLineEdit::textChanged, this, enableSave);
    enableSave();
    // The field takes the keyboard once the step is laid out.
    QTimer::singleShot(0, m_passwordField, [field = QPointer<SettingsTextField>(m_passwordField)] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

void FaceEnrollmentSheet::submitPassword()
{
    if (!m_passwordField || !m_services.owner || m_services.owner->isChecking())
        return;
    QString typed = m_passwordField->text();
    m_passwordField->forget();
    if (typed.isEmpty())
        return;
    QPointer<FaceEnrollmentSheet> self(this);
    const bool started = m_services.owner->verify(typed, [self](std::optional<QString> message) {
        if (!self || self->m_step != Step::password)
            return;
        if (self->m_saveButton)
            self->m_saveButton->setText(tr("Continue"));
        if (message) {
            self->m_passwordError->setText(*message);
            self->m_passwordError->show();
            if (self->m_saveButton)
                self->m_saveButton->setEnabled(!self->m_passwordField->text().isEmpty());
            return;
        }
        self->showStep(Step::scan);
    });
    if (started && m_saveButton) {
        m_saveButton->setText(tr("Checking…"));
        m_saveButton->setEnabled(false);
    }
}

void FaceEnrollmentSheet::buildScan()
{
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    if (!m_scan)
        return;
    column->addWidget(new FaceEnrollmentStage(*m_scan, tr("Set Up Face Unlock"), kRingSize, m_content));
    m_cameraLine = new QLabel(m_content);
    m_cameraLine->setAlignment(Qt::AlignCenter);
    SettingsStyle::styleText(m_cameraLine, 12, QFont::Normal, 0.45);
    column->addWidget(m_cameraLine);
    m_allowStepAfterScan = false;
    m_scan->start();
    m_scanObserver.follow([this] {
        const auto& device = m_scan->device();
        m_cameraLine->setVisible(device.has_value());
        if (device)
            m_cameraLine->setText(tr("Camera: %1").arg(device->name));
        (void)m_scan->state();
        QTimer::singleShot(0, this, [this] {
            if (m_step == Step::scan)
                showScanButtons();
        });
    });
}

void FaceEnrollmentSheet::showScanButtons()
{
    using Kind = FaceEnrollmentState::Kind;
    clearButtons();
    const auto primary = static_cast<int>(SettingsButtonStyle::Kind::Primary);
    const auto secondary = static_cast<int>(SettingsButtonStyle::Kind::Secondary);
    const auto& state = m_scan->state();
    switch (state.kind) {
    case Kind::starting:
    case Kind::scanning:
        addButton(
            tr("Cancel"), secondary, [this] { finish(); }, QStringLiteral("faceSheetCancel"));
        break;
    case Kind::failed:
        addButton(
            tr("Cancel"), secondary, [this] { finish(); }, QStringLiteral("faceSheetCancel"));
        addButton(
            tr("Try Again"), primary,
            [this] {
                // Without a recent approval the password comes first again.
                if (m_services.owner && !m_services.owner->hasApproval())
                    showStep(Step::password);
                else
                    m_scan->start();
            },
            QStringLiteral("faceSheetTryAgain"));
        break;
    case Kind::complete:
        if (m_allowStepAfterScan)
            addButton(
                tr("Next"), primary, [this] { showStep(Step::allow); }, QStringLiteral("faceSheetNext"));
        else
            addButton(
                tr("Done"), primary, [this] { finish(); }, QStringLiteral("faceSheetDone"));
        break;
    }
    if (state.kind == Kind::complete && !m_allowStepAfterScan && m_services.readSetup) {
        QPointer<FaceEnrollmentSheet> self(this);
        m_services.readSetup(this, [self](const FaceUnlockSetup& setup) {
            if (!self || self->m_step != Step::scan || self->m_allowStepAfterScan)
                return;
            self->m_allowStepAfterScan = setup.isWaitingForPermission();
            if (self->m_allowStepAfterScan)
                self->showScanButtons();
        });
    }
}

void FaceEnrollmentSheet::buildAllow()
{
    if (m_scan)
        m_scan->stop();
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    QPointer<FaceEnrollmentSheet> self(this);
    m_allow = new FaceUnlockAllowStep(
        true, m_services.readSetup,
        [self] {
            if (!self)
                return;
            if (self->m_services.settings)
                self->m_services.settings->faceUnlockEnabled.set(false);
            self->finish();
        },
        [self] {
            if (!self)
                return;
            if (self->m_services.settings)
                self->m_services.settings->faceUnlockEnabled.set(true);
            QTimer::singleShot(0, self, [self] {
                if (self && self->m_step == Step::allow)
                    self->showStep(Step::ready);
            });
        },
        m_content);
    column->addWidget(m_allow);
}

void FaceEnrollmentSheet::buildReady()
{
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(heading(tr("Face Unlock Is Ready"), m_content));
    header->addWidget(note(tr("Here’s how to start it on the lock screen."), m_content));
    column->addLayout(header);
    const bool startsOnReturn =
        m_services.settings ? m_services.settings->faceUnlockStartsOnReturn.get() : true;
    column->addWidget(new FaceUnlockStartTips(startsOnReturn, m_services.doubleTapWorks, kAccent, m_content));
    addButton(
        tr("Done"), static_cast<int>(SettingsButtonStyle::Kind::Primary), [this] { finish(); },
        QStringLiteral("faceSheetDone"));
}

} // namespace lumrik
