#include "remote/ui/RemoteNoticeSettingsGroup.h"

namespace lumrik {

RemoteNoticeSettingsGroup::RemoteNoticeSettingsGroup(Content content, RemoteConfigController&,
                                                     QWidget* parent)
    : QWidget(parent), m_content(content)
{
    setVisible(false);
}

} // namespace lumrik
