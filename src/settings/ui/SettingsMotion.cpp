#include "settings/ui/SettingsMotion.h"

#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

const char* const kProperty = "lumrikSettingsMotion";

} // namespace

SettingsMotion::SettingsMotion(QWidget& root, Clock& clock, Scheduler& scheduler)
    : QObject(&root), m_clock(clock), m_scheduler(scheduler)
{}

void SettingsMotion::provide(QWidget& root, Clock& clock, Scheduler& scheduler)
{
    // What root was given before goes.
    delete root.property(kProperty).value<SettingsMotion*>();
    root.setProperty(kProperty, QVariant::fromValue(new SettingsMotion(root, clock, scheduler)));
}

const SettingsMotion* SettingsMotion::of(const QWidget& widget)
{
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        if (const auto* motion = at->property(kProperty).value<SettingsMotion*>())
            return motion;
    }
    return nullptr;
}

} // namespace lumrik
