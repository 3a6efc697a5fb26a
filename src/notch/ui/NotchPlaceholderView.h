#pragma once

#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class NotchGeometryModel;

// The content of a notch panel until the notch view exists: the closed notch drawn from the display's
// geometry, top centre, in black.
class NotchPlaceholderView : public QWidget {
    Q_OBJECT
public:
    NotchPlaceholderView(NotchGeometryModel& geometry, QWidget* parent = nullptr);

    // The closed notch's rectangle in this view.
    QRectF closedNotchRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchGeometryModel& m_geometry;
    Observer m_observer;
};

} // namespace lumrik
