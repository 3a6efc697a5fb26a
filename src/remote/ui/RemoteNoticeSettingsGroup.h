#pragma once

#include <QWidget>

namespace lumrik {

class RemoteConfigController;

// The notices the maker publishes about updates or other matters, shown on a settings page. No notice
// feed is read yet: the group stays hidden until one delivers a notice.
class RemoteNoticeSettingsGroup : public QWidget {
    Q_OBJECT
public:
    enum class Content { Update, Notices };

    RemoteNoticeSettingsGroup(Content content, RemoteConfigController& controller, QWidget* parent = nullptr);
    Content content() const { return m_content; }

private:
    Content m_content;
};

} // namespace lumrik
