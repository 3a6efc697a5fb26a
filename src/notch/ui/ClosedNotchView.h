#pragma once

#include "notch/NotchScreenMetrics.h"
#include "settings/NotchBackground.h"

#include <QWidget>

namespace lumrik {

// Draws the closed notch of a display, as ClosedNotchShape paints it, in a widget whose top edge is the
// screen's top edge and whose horizontal centre is the notch's centre line (e.g. the content of a notch
// panel that is openSize() wide). Transparent elsewhere. A placeholder for the panel until the page
// views draw the closed notch's content.
class ClosedNotchView : public QWidget {
    Q_OBJECT
public:
    explicit ClosedNotchView(const NotchScreenMetrics& metrics, QWidget* parent = nullptr);

    const NotchScreenMetrics& metrics() const { return m_metrics; }
    void setMetrics(const NotchScreenMetrics& metrics);
    void setBackground(NotchBackground background);
    // Draws the open notch instead of the closed one.
    void setOpen(bool open);
    bool isOpen() const { return m_open; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchScreenMetrics m_metrics;
    NotchBackground m_background = NotchBackground::Normal;
    bool m_open = false;
};

} // namespace lumrik
