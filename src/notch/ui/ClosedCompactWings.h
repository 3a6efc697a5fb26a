#pragma once

#include "notch/ClosedNotchLayout.h"

#include <QColor>
#include <QWidget>

namespace lumrik {

// A container for the compact live activities of the closed notch: a leading and a trailing glyph, each
// in a square box (ClosedNotchLayout::wingBoxSide()) centred in the closed height, flush against the two
// ends of the width it is given; the middle (over the housing) stays empty.
class ClosedCompactWings : public QWidget {
    Q_OBJECT
public:
    ClosedCompactWings(QWidget* leading, QWidget* trailing, const ClosedNotchLayout& layout = {},
                       QWidget* parent = nullptr);

    void setLayout(const ClosedNotchLayout& layout);
    const ClosedNotchLayout& closedLayout() const { return m_layout; }
    QWidget* leading() const { return m_leading; }
    QWidget* trailing() const { return m_trailing; }
    // The two boxes in this widget's coordinates.
    QRectF leadingBox() const;
    QRectF trailingBox() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();

    QWidget* m_leading;
    QWidget* m_trailing;
    ClosedNotchLayout m_layout;
};

// A small ring for a wing showing a level (a battery charge, a countdown): a faint white track and the
// level from the top, clockwise, in the tint. Sized by ClosedNotchLayout::levelRingSide(). Screen readers
// pass over it: what it shows is in its content's own name or value.
class ClosedLevelRing : public QWidget {
    Q_OBJECT
public:
    ClosedLevelRing(double fraction, const QColor& tint, const ClosedNotchLayout& layout = {},
                    QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    // Clamped to 0 … 1; not animated.
    void setFraction(double fraction);
    void setLayout(const ClosedNotchLayout& layout);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    QColor m_tint;
    ClosedNotchLayout m_layout;
};

} // namespace lumrik
