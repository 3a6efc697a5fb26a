#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace lumrik {

// A settings row with a value read-out, an optional "Reset" and a continuous slider under them. The
// read-out sets its digits at one width and rolls the digits that change to each new value, on the clock and
// scheduler of the settings window (SettingsMotion). The slider follows value (and range, both observed)
// and hands every move to setValue; "Reset" is offered
// only with a default value and is disabled while the value equals it exactly. The arrow keys move the
// value by one step (keyStep), Page Up and Page Down by ten, Home and End to the ends; to a screen reader
// the slider reads the value itself in its range and step, with the read-out's text as its description.
class SettingsSliderRow : public QWidget {
    Q_OBJECT
public:
    struct Range {
        double lower = 0;
        double upper = 1;
    };
    struct Binding {
        std::function<double()> value;
        std::function<void(double)> setValue;
        std::function<Range()> range;
    };

    SettingsSliderRow(const QString& title, const std::optional<QString>& subtitle, Binding binding,
                      std::function<QString(double)> formatter,
                      std::optional<double> defaultValue = std::nullopt, QWidget* parent = nullptr);

    QString title() const;
    QString readout() const;
    QSlider* slider() const { return m_slider; }
    QPushButton* resetButton() const { return m_reset; }
    Range range() const { return m_range; }
    double value() const;
    // What one arrow key moves the value by.
    double step() const { return m_step; }
    // Moves the slider to value as a drag would (held to the range).
    void moveTo(double value);
    // Moves the value steps steps up (down when negative) from the step it is at, held to the range.
    void stepBy(int steps);
    // The step of the keys over range: the smallest of 1, 2 and 5 times a power of ten, from a hundredth of
    // the range up, at which neighbouring values read apart in formatter's text (a hundredth of the range
    // when none does).
    static double keyStep(Range range, const std::function<QString(double)>& formatter);
    void setSubtitle(const std::optional<QString>& subtitle);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Shows value on the slider and in the read-out.
    void display(double value);
    double valueAt(int position) const;

    Binding m_binding;
    std::function<QString(double)> m_formatter;
    std::optional<double> m_default;
    Range m_range;
    double m_step = 0;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_readout = nullptr;
    QPushButton* m_reset = nullptr;
    QSlider* m_slider = nullptr;
    bool m_showing = false;
    Observer m_observer;
};

} // namespace lumrik
