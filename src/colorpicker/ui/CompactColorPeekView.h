#pragma once

#include "colorpicker/PickedColor.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"

#include <QWidget>

#include <optional>

namespace lumrik {

class ColorPickerController;

// The colour just picked or copied again, for a moment in the closed wings. Wide fits: the dot and the hex
// text (always hex, whatever the copy format) in the leading wing, "Copied" in the trailing one; narrow
// fits: the dot and a white check mark. Follows the controller's peek; keeps the last colour while the
// notch takes it away. One accessibility element: "Copied", its value the hex text. It comes in fading and
// growing from 94 % and leaves fading and shrinking to 96 %, on the peek's spring (a fade alone under
// reduced motion).
class CompactColorPeekView final : public QWidget {
    Q_OBJECT
public:
    explicit CompactColorPeekView(ColorPickerController& controller, QWidget* parent = nullptr);

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);

    const std::optional<PickedColor>& color() const { return m_color; }
    // The leading wing's text: "#FF8000"; empty in the narrow fits.
    QString leadingText() const;
    // The trailing wing's text: "Copied"; empty in the narrow fits (a check mark).
    QString trailingText() const;
    // The dot's box in this widget.
    QRectF swatchRect() const;

    static constexpr double kSwatchSize = 14;
    // How the notch brings the peek in and takes it away.
    static PageTransition transition(bool reduceMotion);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isNarrow() const;

    ColorPickerController& m_controller;
    std::optional<PickedColor> m_color;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    ClosedNotchLayout m_layout;
    Observer m_observer;
};

} // namespace lumrik
