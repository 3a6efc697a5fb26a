#pragma once

#include "markets/alerts/PriceAlert.h"
#include "markets/data/CryptoPrice.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumrik {

class Fader;
class PriceAlertStore;
class SettingsManager;

// The card in which the user sets a price alert on one coin or stock: the side of the current price, the
// target (seeded 5 % away, or by the percent chips), once or repeating, and "Set alert". Below it, chips
// for the coin's alerts already stored, to re-arm a fired one or delete any. Every alert lives in the
// store; the card holds only what is being typed. The field takes the keyboard when the card opens (the
// user asked for it by clicking the bell) and hands it back when the card closes.
class PriceAlertComposer : public QWidget {
    Q_OBJECT
public:
    struct Services {
        PriceAlertStore& store;
        SettingsManager& settings;
        const Clock& clock;
        // The latest price of an alert's coin in the alert's currency, for re-arming; may be empty.
        std::function<std::optional<double>(const PriceAlert&)> currentPrice;
        // The notch's frame clock and scheduler for the card's motion (the target field's cursor blinks on
        // the scheduler); without them, or with reduced motion, every change shows at once.
        Clock* frameClock = nullptr;
        Scheduler* frames = nullptr;
        bool reduceMotion = false;
    };

    PriceAlertComposer(CryptoPrice crypto, QString currencyCode, Services services,
                       std::function<void()> onClose, QWidget* parent = nullptr);
    ~PriceAlertComposer() override;

    // Seeds the field once and gives it the keyboard; the host calls it after showing the card.
    void open();
    void setDirection(PriceAlert::Direction direction);
    void setRepeats(bool repeats);
    void seedPrice(double percent);
    // Stores the typed alert when it is valid; false when nothing was stored. When the store refuses it, the
    // card says why under the form.
    bool saveAlert();
    void rearmAlert(const QString& id);
    void deleteAlert(const QString& id);
    void close();
    // With no notification service the card says that alerts show under the notch only.
    void setNotificationsOff(bool off);
    // Asks available (when given) whether desktop notifications can be shown; the note shows when not.
    void followNotifications(const std::function<void(std::function<void(bool)>)>& available);

    PriceAlert::Direction direction() const { return m_direction; }
    bool repeats() const { return m_repeats; }
    QLineEdit* field() const { return m_field; }
    QPushButton* setButton() const { return m_set; }
    QString priceText() const;
    std::optional<QString> validationMessage() const;
    QStringList chipTexts() const;
    // One entry per stored alert of the coin, lowest target first: "<target>[ repeat][ fired]".
    QStringList alertChipTexts() const;
    bool showsNotificationsOff() const;
    // Where the moving parts are now: the selection pills (0 on the first segment, 1 on the second), how
    // valid "Set alert" looks (0 to 1) and the validation message's opacity.
    double directionPill() const;
    double repeatPill() const;
    double setButtonValidity() const;
    double messageOpacity() const;
    // How far each stored-alert chip has come in (1) or gone (0), in the row's order; a chip on its way
    // out stays in the row until it has faded.
    std::vector<double> alertChipPresence() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Escape closes the composer wherever in it the keyboard is (its field, or a control the ring is on).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshForm();
    void refreshChips();
    void refreshAlerts();
    void releaseKeyboard();
    bool moves() const;
    void settle();
    std::unique_ptr<Fader> makeFader(double initial, std::function<void()> changed);
    // Moves fader to target along a spring of the given response and damping fraction.
    void spring(Fader& fader, double target, double response, double dampingFraction,
                std::function<void()> finished = {});
    void easeOut(Fader& fader, double target, std::function<void()> finished = {});
    void showMessage(const std::optional<QString>& message);
    // Moves fader the way the change under way moves: on the spring of the percent chip that made it, or
    // easing out.
    void follow(Fader& fader, double target, std::function<void()> finished = {});
    void seedFromChip(int percent);
    void layOutAlertChips();
    const QImage& shadow();

    CryptoPrice m_crypto;
    QString m_currency;
    Services m_services;
    std::function<void()> m_onClose;
    PriceAlert::Direction m_direction = PriceAlert::Direction::above;
    bool m_repeats = false;
    bool m_didSeed = false;
    bool m_hasKeyboard = false;

    QPushButton* m_once;
    QPushButton* m_repeat;
    QPushButton* m_above;
    QPushButton* m_below;
    QWidget* m_repeatCapsule;
    QWidget* m_directionCapsule;
    QLineEdit* m_field;
    QPushButton* m_set;
    QHBoxLayout* m_chips;
    QLabel* m_message;
    QWidget* m_alertRow;
    QHBoxLayout* m_alertChips;
    QWidget* m_offNote;
    QStringList m_alertTexts;
    ManualClock m_stillClock;
    ManualScheduler m_stillScheduler{m_stillClock};
    std::unique_ptr<Fader> m_repeatPill;
    std::unique_ptr<Fader> m_directionPill;
    std::unique_ptr<Fader> m_validity;
    std::unique_ptr<Fader> m_messageOpacity;
    struct AlertChipSlot {
        QString id;
        QString look; // what the chip shows; a change rebuilds it in place
        QPointer<QWidget> chip;
        QPointer<QWidget> remove; // its delete button
        std::unique_ptr<Fader> presence;
        bool leaving = false;
    };
    std::vector<AlertChipSlot> m_alertSlots;
    // Where the keyboard goes once the alert of id is deleted: the next alert's delete button, else the one
    // before, else the target field.
    QWidget* deleteSuccessor(const QString& id) const;
    bool m_alertsShown = false;
    bool m_chipSpring = false;
    QImage m_shadow;
    Observer m_alertsObserver;
};

} // namespace lumrik
