/*
 * Disables and fades a widget whenever an observed flag is off. apply attaches an object that
 * belongs to the widget and is stored in one of its properties, where of and isDimmedByAncestor
 * find it again. Each run of the observer goes through show, which sets the enabled state at once
 * and lets the opacity follow, without a fade on the first run.
 */
#include "settings/ui/DimmedUnless.h"

#include "common/Easing.h"
#include "settings/ui/SettingsFade.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

const char* const kProperty = "lumrikDimmedUnless";

} // namespace

DimmedUnless* DimmedUnless::apply(QWidget* widget, std::function<bool()> flag)
{
    return new DimmedUnless(widget, std::move(flag));
}

DimmedUnless* DimmedUnless::of(const QWidget* widget)
{
    return widget ? widget->property(kProperty).value<DimmedUnless*>() : nullptr;
}

DimmedUnless::DimmedUnless(QWidget* widget, std::function<bool()> flag)
    : QObject(widget), m_widget(widget), m_effect(new QGraphicsOpacityEffect(widget)),
      m_fade(SettingsFade::of(*widget))
{
    widget->setProperty(kProperty, QVariant::fromValue(this));
    m_effect->setOpacity(1.0);
    // The effect is switched on only while something other than full opacity may be drawn;
    // opacity() counts a disabled one as 1.
    m_effect->setEnabled(false);
    widget->setGraphicsEffect(m_effect);
    m_observer.follow([this, flag = std::move(flag)] {
        const bool active = flag();
        show(active, m_started);
        m_started = true;
    });
}

double DimmedUnless::targetOpacity() const
{
    return m_active ? 1.0 : SettingsStyle::kDisabledOpacity;
}

double DimmedUnless::opacity() const
{
    return m_effect->isEnabled() ? m_effect->opacity() : 1.0;
}

void DimmedUnless::show(bool active, bool animated)
{
    // The first run must pass even when the flag is on, since m_active already starts as true.
    if (m_started && active == m_active)
        return;
    m_active = active;
    m_widget->setEnabled(active);
    if (active) {
        // Controls that stay disabled on their own get no change of state from Qt: let them dim again.
        for (QWidget* child : m_widget->findChildren<QWidget*>()) {
            if (!child->isEnabled()) {
                QEvent changed(QEvent::EnabledChange);
                QCoreApplication::sendEvent(child, &changed);
            }
        }
    }
    m_fade.stop();
    // Read before the effect is enabled, because a disabled effect has to count as 1.0 here.
    const double from = opacity();
    m_effect->setEnabled(true);
    if (!animated) {
        m_effect->setOpacity(targetOpacity());
        if (active)
            m_effect->setEnabled(false);
        return;
    }
    m_fade.start(*m_effect, from, targetOpacity(), kDuration, &Easing::outCubic, [this] {
        // At full opacity the effect is left off, so the block draws straight onto the page.
        if (m_active)
            m_effect->setEnabled(false);
    });
}

bool isDimmedByAncestor(const QWidget* widget)
{
    // Starts at the parent, so a widget's own dimming does not count.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const DimmedUnless* dim = DimmedUnless::of(parent); dim && !dim->isActive())
            return true;
    }
    return false;
}

} // namespace lumrik
