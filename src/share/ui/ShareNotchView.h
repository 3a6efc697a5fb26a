#pragma once

#include "common/ui/DetailMotion.h"
#include "platform/Observation.h"
#include "share/ShareNotchModel.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;

namespace lumrik {

class SettingsSegmentedPicker;

// The share window's content: a 560-point dark column with the title, a live preview of the card, the page
// picker with the song switch, a line that says what the card reveals, the action buttons (disabled while
// no card exists) and the status line. A new card fades in over the old one (0.25 s), the busy spinner and
// the status line fade in and out (0.2 s), all eased in and out and at once while the desktop reduces motion.
// Escape calls close.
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
    // The symbol before the information line's text.
    QString infoSymbol() const;
    QString statusText() const;
    // The texts of each status, and the symbol before them.
    static QString statusText(ShareNotchModel::Status status);
    static QString statusSymbol(ShareNotchModel::Status status);
    // The status line's opacity (it fades as the status comes and goes).
    double statusOpacity() const { return m_statusFade.value(); }
    // How far the preview's new card has faded in over the one before (1: alone), and its busy mark's
    // opacity.
    double previewSwap() const;
    double busyOpacity() const;
    // The busy spinner's front spoke (0 … 11), and whether it turns (only while it is drawn).
    int busyStep() const;
    bool isBusyTurning() const;
    // What assistive technologies call the preview: the notch's page and the product's site it shows.
    static QString previewLabel(ShareCardPage page, const QUrl& site);

    // Asks where to save the card, then saves it there.
    void chooseSaveLocation();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();
    void showStatus(const std::optional<ShareNotchModel::Status>& status);
    void logPlaces() const;

    ShareNotchModel& m_model;
    std::function<void()> m_close;
    QWidget* m_preview = nullptr;
    SettingsSegmentedPicker* m_picker = nullptr;
    QCheckBox* m_song = nullptr;
    QLabel* m_infoIcon = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_post = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_save = nullptr;
    QWidget* m_statusLine = nullptr;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_status = nullptr;
    QGraphicsOpacityEffect* m_statusEffect = nullptr;
    std::optional<ShareNotchModel::Status> m_shownStatus;
    Fader m_statusFade;
    qint64 m_loggedCard = 0;
    Observer m_observer;
};

} // namespace lumrik
