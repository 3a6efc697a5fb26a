#pragma once

#include "common/NotchAnimation.h"
#include "platform/Observation.h"
#include "support/ui/FrameFade.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace lumrik {

class FeedbackController;
class FeedbackDiagnosticsCard;
class FeedbackSentView;
class SettingsSegmentedPicker;
class SettingsTextField;
struct GlassServices;

// The form in which the user writes to the maker, shown as a window-modal sheet of the settings window:
// kind, message (with a counter of its 2000 characters), an optional reply address, the diagnostics card,
// the controller's failure, and Cancel and Send (Ctrl+Return). Every value lives in the FeedbackController;
// once a message is accepted the thank-you view takes the form's place at the same size.
class FeedbackSheet : public QDialog {
    Q_OBJECT
public:
    // Its backdrop and diagnostics card are glass over glass.
    FeedbackSheet(FeedbackController& controller, const GlassServices& glass, QWidget* parent = nullptr);

    static constexpr int kWidth = 460;
    static constexpr int kMessageLimit = 2000;
    // Everything that follows the phase moves on this spring, or with this short ease-out when the desktop
    // reduces motion: the form, the error banner and the thank-you view.
    static constexpr NotchAnimation kPhaseSpring{NotchAnimation::Kind::Spring, 0.4, 0.75};
    static constexpr double kReducedFade = 0.15;
    static FadeMotion phaseMotion(bool reduceMotion);

    // What the counter reads ("57/2000"), its colour and its accessible text.
    static QString counterText(int characters);
    static QColor counterColor(int characters);
    static QString counterAccessibleText(int characters);
    // The placeholder of the message editor for a kind.
    QString placeholderText() const;
    bool isPlaceholderShown() const;

    QPlainTextEdit* messageEditor() const { return m_message; }
    SettingsTextField* emailField() const { return m_email; }
    QPushButton* sendButton() const { return m_send; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* counter() const { return m_counter; }
    QLabel* emailWarning() const { return m_emailWarning; }
    QLabel* errorBanner() const { return m_error; }
    FeedbackDiagnosticsCard* card() const { return m_card; }
    SettingsSegmentedPicker* kindPicker() const { return m_kind; }
    FeedbackSentView* sentView() const { return m_sent; }
    QWidget* form() const { return m_form; }
    QWidget* spinner() const { return m_spinner; }
    // The form fades out once the message is sent (and takes no clicks from then on); the error banner
    // comes and goes with a fade, its room (and so the sheet's height) growing and shrinking along.
    const FrameFade& formFade() const { return *m_formFade; }
    const FrameFade& errorFade() const { return *m_errorFade; }
    // Follows the desktop's setting from the start; passed on to the card and the thank-you view.
    void setReduceMotion(bool reduce);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    FeedbackController& m_controller;
    QWidget* m_backdrop = nullptr;
    QWidget* m_form = nullptr;
    SettingsSegmentedPicker* m_kind = nullptr;
    QWidget* m_messageBox = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QLabel* m_placeholder = nullptr;
    QLabel* m_counter = nullptr;
    SettingsTextField* m_email = nullptr;
    QLabel* m_emailWarning = nullptr;
    FeedbackDiagnosticsCard* m_card = nullptr;
    QWidget* m_errorRow = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_send = nullptr;
    QWidget* m_spinner = nullptr;
    FeedbackSentView* m_sent = nullptr;
    FrameFade* m_formFade = nullptr;
    FrameFade* m_errorFade = nullptr;
    bool m_reduceMotion = false;
    Observer m_observer;
};

} // namespace lumrik
