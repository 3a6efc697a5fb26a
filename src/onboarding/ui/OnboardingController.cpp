#include "onboarding/ui/OnboardingController.h"
#include "platform/SharedInstance.h"

#include "common/DockPresence.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

OnboardingController& OnboardingController::shared()
{
    return sharedInstance<OnboardingController>();
}

void OnboardingController::show()
{
    DockPresence::shared().willShowWindow();
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Welcome to Lumrik"));
    auto* layout = new QVBoxLayout(window);
    auto* heading = new QLabel(tr("Welcome to Lumrik"), window);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    auto* body = new QLabel(
        tr("Lumrik lives in your system tray and draws a notch at the top of each display."), window);
    body->setWordWrap(true);
    body->setTextFormat(Qt::PlainText);
    layout->addWidget(body);
    auto* done = new QPushButton(tr("Get Started"), window);
    layout->addWidget(done, 0, Qt::AlignRight);
    connect(done, &QPushButton::clicked, window, [window] {
        SettingsManager::shared().onboardingCompleted.set(true);
        window->close();
    });
    window->resize(420, 200);
    m_window = window;
    window->winId();
    DockPresence::setIdentifier(window->windowHandle(), LumrikWindowKind::Onboarding);
    window->show();
    qCDebug(log::app) << "Onboarding window shown";
}

} // namespace lumrik
