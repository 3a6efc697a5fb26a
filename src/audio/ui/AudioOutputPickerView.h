#pragma once

#include "audio/AudioRoute.h"
#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class AudioOutputPicker;
class PermissionPrePrompt;

// The output picker as a panel: a header with a close button, the outputs, the "AirPlay" section with
// the network speakers (or a searching line) with the card that offers to turn them on, and a row that opens
// the sound settings when the desktop has them. It draws what the picker model holds and hands clicks to it;
// it never takes the keyboard.
class AudioOutputPickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 28;
    static constexpr int panelWidth = 260;

    explicit AudioOutputPickerView(AudioOutputPicker& picker, QWidget* parent = nullptr);
    ~AudioOutputPickerView() override;

    QSize sizeHint() const override;
    // The rectangle of a route's row (by id), in the view; empty when not shown. For tests.
    QRect rowRect(const QString& routeID) const;
    // The "Turn on AirPlay speakers" card while shown, else null. For tests.
    PermissionPrePrompt* airPlayCard() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        enum class Type { Header, Route, Line, Title, Card, Divider, Settings };
        Type type;
        QRect rect;
        std::optional<AudioRoute> route;
        QString text;
    };
    void rebuild();

    AudioOutputPicker& m_picker;
    std::vector<Row> m_rows;
    QRect m_closeButton;
    PermissionPrePrompt* m_card = nullptr;
    // Whether a sound settings program is installed, looked up each time the list shows (a search of
    // PATH: not done while the music page is merely built).
    bool m_offersSoundSettings = false;
    int m_hovered = -1;
    Observer m_follow;
};

} // namespace lumrik
