#include "onboarding/ui/OnboardingWindow.h"

#include "common/ui/PaintedElementAccessible.h"
#include "onboarding/OnboardingModel.h"
#include "onboarding/ui/OnboardingKeyboard.h"
#include "onboarding/ui/OnboardingView.h"
#include "platform/CompositorWatch.h"
#include "platform/Log.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

namespace lumrik {

OnboardingWindow::OnboardingWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Welcome to Lumrik"));
    // No ring until a key is pressed in the window (the keyboard may rest on a button from the start).
    setProperty(OnboardingKeyboard::kRingsShownProperty, false);
    qApp->installEventFilter(this);
    announceAsWindow(this);
    setFixedSize(OnboardingView::kWidth, OnboardingView::kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

OnboardingWindow::~OnboardingWindow()
{
    // The view goes before the model it shows.
    delete m_view;
    m_view = nullptr;
}

void OnboardingWindow::adopt(std::unique_ptr<OnboardingModel> model,
                             std::unique_ptr<OnboardingFaceSetup> face)
{
    m_face = std::move(face);
    m_model = std::move(model);
}

void OnboardingWindow::setView(OnboardingView* view)
{
    m_view = view;
    layout()->addWidget(view);
    // Before the window first takes the keyboard, which it would hand to the first choice a Tab reaches:
    // the keyboard comes to the button that goes on, named for what it does.
    view->focusPrimaryControl();
}

void OnboardingWindow::setOpensWithoutKeyboard(bool without)
{
    setAttribute(Qt::WA_ShowWithoutActivating, without);
}

bool OnboardingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !property(OnboardingKeyboard::kRingsShownProperty).toBool()) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) {
            setProperty(OnboardingKeyboard::kRingsShownProperty, true);
            if (QWidget* focused = focusWidget())
                focused->update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OnboardingWindow::followCompositor(CompositorWatch& watch)
{
    const auto shape = [this](bool composited) {
        if (composited) {
            clearMask();
            return;
        }
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), OnboardingView::kCornerRadius, OnboardingView::kCornerRadius);
        setMask(QRegion(card.toFillPolygon().toPolygon()));
    };
    shape(watch.isComposited());
    connect(&watch, &CompositorWatch::compositedChanged, this, shape);
}

void OnboardingWindow::closeEvent(QCloseEvent* event)
{
    // Only the window manager's close asks the tour; the program closing its windows as it quits always
    // goes through (a required tour then opens again at the next start).
    if (m_closeAllowed || !event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    requestClose();
}

void OnboardingWindow::requestClose()
{
    if (m_onCloseRequested && m_onCloseRequested())
        return; // the controller closes the window
    qCInfo(log::app) << "Onboarding: close refused";
    if (m_beep)
        m_beep();
}

void OnboardingWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Close) ||
        (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier)) {
        requestClose();
        return;
    }
    if (m_view && m_view->handleKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumrik
