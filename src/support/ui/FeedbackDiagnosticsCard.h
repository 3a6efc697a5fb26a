#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "common/ui/GlassStyle.h"
#include "platform/Observation.h"
#include "support/FeedbackDiagnostics.h"

#include <QLocale>
#include <QPair>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace lumrik {

class FeedbackController;
class FrameFade;
class SettingsToggleRow;

// The feedback sheet's diagnostics switch and, behind "What's included", everything a message carries with
// this computer's real values: what is always sent, what the diagnostics add (dimmed while they are off,
// since they are not sent then) and a note on what is never sent.
class FeedbackDiagnosticsCard : public GlassCard {
    Q_OBJECT
public:
    // The card follows the accessibility switches of desktop.
    FeedbackDiagnosticsCard(FeedbackController& controller, DesktopSettingsMonitor& desktop,
                            QWidget* parent = nullptr);

    // Opening and closing "What's included" turns the chevron by a quarter and fades the list in or out on
    // this spring; the card's height follows the list on it.
    static constexpr NotchAnimation kDisclosureSpring{NotchAnimation::Kind::Spring, 0.25, 0.85};
    static constexpr double kOpenAngle = 90;

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The chevron's turn in degrees (0: right, 90: down) and whether it is on its way.
    double chevronAngle() const { return m_chevronAngle; }
    bool isChevronTurning() const { return m_chevronTurn.isRunning(); }
    // Follows the desktop's setting from the start.
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    bool showsLog() const { return m_showsLog; }
    void setShowsLog(bool shows);

    // What the list shows: each row's label and value, in order, and the diagnostics section's title.
    QList<QPair<QString, QString>> rows() const { return m_rows; }
    QString diagnosticsTitle() const;
    double diagnosticsOpacity() const;
    SettingsToggleRow* toggleRow() const { return m_toggle; }
    QPushButton* disclosure() const { return m_disclosure; }
    QPushButton* logButton() const { return m_logButton; }
    QScrollArea* list() const { return m_list; }
    const FrameFade& listFade() const { return *m_listFade; }
    QString logText() const;

    // "3024×1964 @2x, notch 185×32, built-in".
    static QString screenText(const FeedbackDiagnostics::Display& display, const QLocale& locale = QLocale());
    // The names of the modules that are on, sorted, joined by ", "; "—" when none is.
    static QString modulesText(const QMap<QString, bool>& modules);
    // "denied, asked" / "notAsked, never asked".
    static QString permissionText(const FeedbackDiagnostics::Permission& permission);
    // The hash's first six and last four characters, marked as a hash.
    static QString deviceIdText(const QString& hash);

    static constexpr int kMaxListHeight = 210;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void turnChevron(double angle);
    void setChevronAngle(double angle);
    void addRow(QVBoxLayout* section, const QString& label, const QString& value, double dimmed = 1.0);

    FeedbackController& m_controller;
    SettingsToggleRow* m_toggle = nullptr;
    QPushButton* m_disclosure = nullptr;
    QScrollArea* m_list = nullptr;
    FrameFade* m_listFade = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_diagnosticsSection = nullptr;
    QLabel* m_diagnosticsTitle = nullptr;
    QPushButton* m_logButton = nullptr;
    QLabel* m_logBlock = nullptr;
    QList<QPair<QString, QString>> m_rows;
    bool m_expanded = false;
    bool m_showsLog = false;
    bool m_reduceMotion = false;
    double m_dimmed = 1.0;
    QWidget* m_chevron = nullptr;
    double m_chevronAngle = 0;
    FrameTween m_chevronTurn;
    Observer m_observer;
};

} // namespace lumrik
