#pragma once

#include "platform/Observation.h"
#include "share/ShareNotchModel.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lumrik {

class SettingsSegmentedPicker;

// The share window's content: a 560-point dark column with the title, a live preview of the card, the page
// picker with the song switch, a line that says what the card reveals, the action buttons (disabled while
// no card exists) and the status line. Escape calls close.
class ShareNotchView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 560;
    static constexpr QSize previewSize{512, 288};

    ShareNotchView(ShareNotchModel& model, std::function<void()> close, QWidget* parent = nullptr);

    QWidget* preview() const { return m_preview; }
    QPushButton* postButton() const { return m_post; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* saveButton() const { return m_save; }
    QCheckBox* songSwitch() const { return m_song; }
    SettingsSegmentedPicker* pagePicker() const { return m_picker; }
    QString infoText() const;
    QString statusText() const;
    // The texts of each status.
    static QString statusText(ShareNotchModel::Status status);
    // What assistive technologies call the preview: the notch's page and the product's site it shows.
    static QString previewLabel(ShareCardPage page, const QUrl& site);

    // Asks where to save the card, then saves it there.
    void chooseSaveLocation();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();
    void logPlaces() const;

    ShareNotchModel& m_model;
    std::function<void()> m_close;
    QWidget* m_preview = nullptr;
    SettingsSegmentedPicker* m_picker = nullptr;
    QCheckBox* m_song = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_post = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_status = nullptr;
    qint64 m_loggedCard = 0;
    Observer m_observer;
};

} // namespace lumrik
