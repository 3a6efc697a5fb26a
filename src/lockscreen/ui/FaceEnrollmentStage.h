#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace lumrik {

class FaceEnrollmentRing;
class FaceEnrollmentScan;

// A running enrolment: an optional title, the instruction of the moment (in a fixed-height box, so the ring
// never moves) and the ring. It only reads the scan.
class FaceEnrollmentStage : public QWidget {
    Q_OBJECT
public:
    FaceEnrollmentStage(FaceEnrollmentScan& scan, const std::optional<QString>& title, int ringSize,
                        QWidget* parent = nullptr);

    QString message() const;
    FaceEnrollmentRing* ring() const { return m_ring; }

private:
    FaceEnrollmentScan& m_scan;
    QLabel* m_message = nullptr;
    FaceEnrollmentRing* m_ring = nullptr;
    Observer m_observer;
};

} // namespace lumrik
