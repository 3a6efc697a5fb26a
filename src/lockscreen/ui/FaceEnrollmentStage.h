#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsMotion.h"

#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QLabel;

namespace lumrik {

class FaceEnrollmentRing;
class FaceEnrollmentScan;

// A running enrolment: an optional title, the instruction of the moment (in a fixed-height box, so the ring
// never moves; a new one fades in on a 0.25 s spring, on the settings window's clock) and the ring. It only
// reads the scan.
class FaceEnrollmentStage : public QWidget {
    Q_OBJECT
public:
    FaceEnrollmentStage(FaceEnrollmentScan& scan, const std::optional<QString>& title, int ringSize,
                        QWidget* parent = nullptr);

    QString message() const;
    // The opacity the message is drawn at now: 1 at rest.
    double messageOpacity() const;
    FaceEnrollmentRing* ring() const { return m_ring; }

private:
    void showMessage(const QString& text);

    FaceEnrollmentScan& m_scan;
    QLabel* m_message = nullptr;
    QGraphicsOpacityEffect* m_messageFade = nullptr;
    SettingsMotion::Tween m_fade;
    FaceEnrollmentRing* m_ring = nullptr;
    Observer m_observer;
};

} // namespace lumrik
