#pragma once

#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace lumrik {

class AudioOutputPicker;
class AudioOutputPickerView;

// The music page's output button: a round speaker button (the page places it) that opens and closes the
// output picker. The picker is a window of its own that drops down from the button, so the notch's outline
// never clips it; it flips above the button when the screen ends below. The picker closes when the page is
// hidden. Neither takes keyboard focus.
class AudioOutputButton : public QWidget {
    Q_OBJECT
public:
    // A button on page (which owns it); its picker window lives as long as the button.
    AudioOutputButton(AudioOutputPicker& picker, QWidget* page);
    ~AudioOutputButton() override;

    AudioOutputPickerView* pickerView() const { return m_view.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void placePicker();

    AudioOutputPicker& m_picker;
    QPointer<QWidget> m_page;
    std::unique_ptr<AudioOutputPickerView> m_view;
    bool m_hovered = false;
    Observer m_follow;
};

} // namespace lumrik
