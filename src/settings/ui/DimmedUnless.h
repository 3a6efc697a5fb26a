#pragma once

#include "platform/Observation.h"

#include <QObject>

#include <functional>

class QGraphicsOpacityEffect;
class QWidget;

namespace lumrik {

class SettingsFade;

// Keeps a block of a settings page in place but out of use while a flag it observes is off: the block is
// disabled (no clicks, its controls drawn disabled) and drawn at 45 % through an opacity effect; a change
// of the flag eases the opacity over 0.15 s (a SettingsFade). The rows inside do not dim themselves again.
class DimmedUnless : public QObject {
    Q_OBJECT
public:
    static constexpr double kDuration = 0.15;

    // Follows flag for the widget's life; the widget owns what this makes.
    static DimmedUnless* apply(QWidget* widget, std::function<bool()> flag);
    // The dimming of a widget, if it has one.
    static DimmedUnless* of(const QWidget* widget);

    bool isActive() const { return m_active; }
    // Where the opacity is heading: 1 while active, 0.45 otherwise.
    double targetOpacity() const;
    // The opacity drawn now.
    double opacity() const;

private:
    DimmedUnless(QWidget* widget, std::function<bool()> flag);
    void show(bool active, bool animated);

    QWidget* m_widget;
    QGraphicsOpacityEffect* m_effect;
    SettingsFade& m_fade;
    bool m_active = true;
    bool m_started = false;
    Observer m_observer;
};

// Whether an ancestor's DimmedUnless already dims this widget (so a row does not dim itself twice).
bool isDimmedByAncestor(const QWidget* widget);

} // namespace lumrik
