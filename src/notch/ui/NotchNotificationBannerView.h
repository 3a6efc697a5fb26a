#pragma once

#include "common/FrameTween.h"
#include "common/Spring.h"
#include "notch/NotchNotification.h"
#include "notch/ui/NotchNotificationIcon.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QHBoxLayout;

namespace lumrik {

class NotchNotificationDismissButton;
class NotchNotificationPillButton;
class NotchNotificationRoundButton;

class Clock;
class NotchNotificationGaugeView;
class Scheduler;

// Draws a notch notification as one capsule that hangs under the notch: icon, title with an optional
// subtitle line, gauges, a primary-action pill, round secondary buttons and a dismiss button. Every
// gesture goes to the host's handlers; the host decides what it does to the notification centre. The
// handlers run inside the banner's event handling: a host that takes the banner down from one uses
// deleteLater().
class NotchNotificationBannerView : public QWidget {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> onOpen;               // a click on the banner outside its buttons
        std::function<void()> onAction;             // the primary-action pill
        std::function<void(int)> onSecondaryAction; // the secondary button at that index
        std::function<void()> onDismiss;            // the dismiss button, or the spoken "Dismiss"
        std::function<void(bool)> onHoverChange;    // the pointer entered (true) or left (false)
    };
    // What the banner takes from its surroundings.
    struct Environment {
        bool colorsPriceChanges = true;
        bool reduceMotion = false;
        bool reduceTransparency = false;
        bool increasedContrast = false;
        // Where a coin icon's logo comes from (empty: coins show their monogram).
        NotchNotificationIcon::CoinLogoSource coinLogo = {};
    };
    // The widest text column seen for one notification (key and title), so an update in place never
    // makes the banner narrower.
    struct TextWidthFloor {
        QString key;
        QString title;
        qreal width = 0;
        bool operator==(const TextWidthFloor&) const = default;
    };
    struct RowMetrics {
        qreal height;
        qreal leadingInset;
        qreal trailingInset;
        bool operator==(const RowMetrics&) const = default;
    };

    // The icon's and the gauges' motion runs on clock and scheduler.
    NotchNotificationBannerView(NotchNotification notification, Handlers handlers, Environment environment,
                                Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
    ~NotchNotificationBannerView() override;

    const NotchNotification& notification() const { return m_notification; }
    // Shows another notification in the same banner (the host's update): the width floor stays, and the
    // icon keeps its state while the key stays the same.
    void setNotification(NotchNotification notification);
    const std::optional<TextWidthFloor>& textWidthFloor() const { return m_textWidthFloor; }
    // The widest the banner may be (its window's width less a margin; 0, the default, is no limit): a text
    // too long for it is cut at its end, so that icon, text and every button stay inside.
    void setAvailableWidth(int width);
    int availableWidth() const { return m_availableWidth; }
    // Runs every entrance animation to its end at once.
    void finishAnimations();

    // The fonts of the title and the subtitle, which the width rules measure with.
    static QFont titleFont();
    static QFont subtitleFont();
    // The title as drawn in a column of the given width: on one line, cut at its end when too long.
    static QString titleLine(const QString& title, qreal width);
    // The wrap width of the text column when the subtitle may wrap, else nothing.
    static std::optional<qreal> subtitleWrapWidth(const QString& subtitle, qint64 lineLimit,
                                                  const QString& title);
    static RowMetrics rowMetrics(const NotchNotification& notification);
    static qreal trailingInset(const NotchNotification& notification, bool wrapping);
    // The spoken label: title, subtitle and each gauge's "label level%", each ending in ".".
    static QString accessibilitySummary(const NotchNotification& notification);
    // The named accessibility actions, in order: primary, secondaries, "Dismiss".
    static QStringList accessibilityActionNames(const NotchNotification& notification);
    static QColor markColor(const NotchNotification::Mark& mark, bool colorsPriceChanges);
    static TextWidthFloor updatedTextWidthFloor(const std::optional<TextWidthFloor>& floor,
                                                const NotchNotification& notification, qreal width);
    void updateTextWidthFloor(qreal width);
    // Runs the named accessibility action; false for an unknown name.
    bool performAccessibilityAction(const QString& name);

    // The entrance and exit of a banner: it grows out of the notch above it while fading in.
    struct EmergeFromNotch {
        qreal tuck = 18;
        struct Effect {
            qreal blur;
            qreal scaleX;
            qreal scaleY; // both anchored at the top centre
            qreal offsetY;
            qreal opacity;
            bool operator==(const Effect&) const = default;
        };
        // In the identity phase the content is untouched; outside it (inserting or removing) it is tucked.
        Effect effect(bool identity) const;
        // On the way between the two: reveal 0 is tucked, 1 untouched (a spring's overshoot holds at 1).
        // With reduced motion only the opacity changes (a plain fade).
        Effect effect(double reveal, bool reduceMotion) const;
    };
    // Draws the banner with an entrance or exit effect's blur, scale (about its top centre) and opacity;
    // the offset is the host's to apply to its place. The untouched effect draws it as it is, at no cost.
    void setEmergence(const EmergeFromNotch::Effect& effect);
    // The effect the banner is drawn with now.
    EmergeFromNotch::Effect emergence() const;
    // How the gauge row is drawn as it comes (presence 0 … 1) or goes (1 … 0) while the banner stays: scaled
    // from 0.85 about its leading edge and faded in; with reduced motion only faded.
    static EmergeFromNotch::Effect gaugeRowLook(double presence, bool reduceMotion);
    // Where the gauge row is on its way (1 at rest), or nothing without one.
    std::optional<double> gaugeRowPresence() const;
    // A banner arriving or being replaced.
    static constexpr Spring swapAnimation{0.5, 0.8, 0};
    // The banner going away, and dismissals from its own controls.
    static constexpr Spring settleAnimation{0.32, 1.0, 0};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void rebuild();
    // Moves the gauge row's presence to target on the swap spring; a row that reaches 0 while leaving goes.
    void moveGaugeRow(double target);
    bool isInCapsule(const QPointF& point) const;

    NotchNotification m_notification;
    Handlers m_handlers;
    Environment m_environment;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::optional<TextWidthFloor> m_textWidthFloor;
    int m_availableWidth = 0;
    QHBoxLayout* m_layout = nullptr;
    NotchNotificationIcon* m_icon = nullptr;
    QString m_iconKey;
    std::map<QString, NotchNotificationGaugeView*> m_gaugeViews;
    QWidget* m_gaugeRow = nullptr;
    bool m_gaugeRowLeaving = false;
    double m_gaugeRowPresence = 1;
    FrameTween m_gaugeRowTween;
    bool m_hasBuilt = false;
    bool m_pressInside = false;
    // The glass capsule as last drawn: the banner moves in and out, it is repainted from here.
    QImage m_glass;
    QStringList m_loggedButtons;
    // The buttons, kept while an update in place leaves them as they are (a press or a hover on them
    // goes on).
    NotchNotificationPillButton* m_pill = nullptr;
    QWidget* m_secondaryRow = nullptr;
    std::vector<NotchNotificationRoundButton*> m_secondaryButtons;
    NotchNotificationDismissButton* m_dismiss = nullptr;
};

} // namespace lumrik
