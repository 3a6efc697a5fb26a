#pragma once

#include "platform/Observation.h"

#include <QWidget>

namespace lumrik {

class RemoteConfigController;
class SettingsGroup;

// What the maker announces, outside the notch: with Update, a "Notices" group with the recommended update and
// its button; with Notices, the notices in force with "Learn More" (when linked) and "Dismiss". It follows
// the controller and draws nothing while there is nothing to show.
class RemoteNoticeSettingsGroup : public QWidget {
    Q_OBJECT
public:
    enum class Content { Update, Notices };

    RemoteNoticeSettingsGroup(Content content, RemoteConfigController& controller, QWidget* parent = nullptr);
    Content content() const { return m_content; }
    // The group shown now, or null when there is nothing to show.
    SettingsGroup* group() const { return m_group; }

private:
    void rebuild();

    Content m_content;
    RemoteConfigController& m_controller;
    SettingsGroup* m_group = nullptr;
    Observer m_observer;
};

} // namespace lumrik
