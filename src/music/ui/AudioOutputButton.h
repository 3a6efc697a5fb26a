#pragma once

#include "audio/AudioOutputDevice.h"
#include "audio/AudioRoute.h"

#include "platform/Observation.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace lumrik {

class AudioOutputPicker;
class AudioOutputPickerView;
class Clock;
class CompositorWatch;
class MusicButtonFace;
class Scheduler;

// The music page's output button: a round speaker button (the page places it) that opens and closes the
// output picker. The picker is a window of its own that drops down from the button, so the notch's outline
// never clips it; it flips above the button when the screen ends below, and grows and shrinks with its list
// with its edge by the button held. The picker closes when the page is hidden. The button wears the page's
// round face (MusicButtonFace), on while the picker is open. Neither
// takes keyboard focus.
class AudioOutputButton : public QWidget {
    Q_OBJECT
public:
    // A button on page (which owns it); its picker window lives as long as the button.
    AudioOutputButton(AudioOutputPicker& picker, QWidget* page);
    ~AudioOutputButton() override;

    AudioOutputPickerView* pickerView() const { return m_view.get(); }
    // Where the hover, the press and the on state ease (none: they change at once).
    void setTiming(Clock& clock, Scheduler& scheduler);
    // The desktop's compositor, which decides whether the picker's window is cut to its round corners.
    void followCompositor(CompositorWatch* compositor);
    void setReduceMotion(bool reduce);
    // The white symbol's opacity while the picker is closed.
    void setOffOpacity(double opacity);
    QColor symbolColor() const;
    const MusicButtonFace& face() const { return *m_face; }

    // What a screen reader hears as the button's value (its accessible description): the name of the
    // default output, empty when it is not listed. A network speaker the server calls just "AirPlay" (in
    // any case, width or accents, with spaces around or a dotless ı) goes by the remembered receiver's name
    // when there is one.
    static QString outputName(const std::vector<AudioOutputDevice>& devices, quint32 defaultId,
                              const std::optional<LastAirPlayReceiver>& remembered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Sizes the picker's window and places it against the button.
    void placePicker(const QSize& size);

    AudioOutputPicker& m_picker;
    QPointer<QWidget> m_page;
    std::unique_ptr<AudioOutputPickerView> m_view;
    MusicButtonFace* m_face;
    double m_offOpacity = 0.5;
    // The name under which the button keeps the device list live while it is on screen.
    const QString m_listeningClient;
    Observer m_follow;
};

} // namespace lumrik
