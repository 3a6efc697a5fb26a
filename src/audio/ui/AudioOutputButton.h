#pragma once

#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

namespace lumrik {

class AudioOutputPicker;
class AudioOutputPickerView;

// The music page's output button: a round speaker button in the page's top-right corner that opens and
// closes the output picker, which it shows below itself on the same page. The picker closes when the page
// is hidden. Takes no keyboard focus.
class AudioOutputButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 26;

    // Places the button and the picker on page (which owns both).
    AudioOutputButton(AudioOutputPicker& picker, QWidget* page);
    ~AudioOutputButton() override;

    AudioOutputPickerView* pickerView() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();

    AudioOutputPicker& m_picker;
    QPointer<QWidget> m_page;
    AudioOutputPickerView* m_view;
    bool m_hovered = false;
    Observer m_follow;
};

} // namespace lumrik
