#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace lumrik {

// The first-run window.
class OnboardingController : public QObject {
    Q_OBJECT
public:
    static OnboardingController& shared();

    // Brings the open window forward, or opens a new one.
    void show();
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};

} // namespace lumrik
