#pragma once

#include "platform/Observation.h"
#include "switcher/AltTabController.h"

#include <QWidget>

namespace lumrik {

// The switcher's panel: a window that never takes the keyboard, centred on a screen's free area, with the
// search capsule above a grid of tiles (each window's icon, title and application); the chosen tile is
// lit. The pointer over a tile chooses it, a click on a tile switches to it, a click beside the grid
// closes the switcher.
class AltTabPanel final : public QWidget, public AltTabPanelHost {
    Q_OBJECT
public:
    // Where the panel and its grid lie for a grid of size, centred in area.
    struct Frame {
        QRect panel;
        QRect grid;    // in the panel
        QRect capsule; // in the panel
    };
    static Frame frameFor(const QSizeF& size, const QRect& area);
    // The tile of the visible window at index, in the panel, with the grid scrolled by firstRow rows.
    static QRect tileRect(const Frame& frame, int columns, int index, int firstRow);

    AltTabPanel();
    ~AltTabPanel() override;

    void show(AltTabSession& session, const QRect& area) override;
    void close(bool animated) override;
    const QWindow* window() const override { return windowHandle(); }

    // The first row shown: the chosen window's row stays in view.
    int firstRow() const { return m_firstRow; }
    std::optional<quint64> windowAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void followSession();

    AltTabSession* m_session = nullptr;
    Frame m_frame;
    int m_firstRow = 0;
    double m_opacity = 1;
    Observer m_observer;
};

} // namespace lumrik
