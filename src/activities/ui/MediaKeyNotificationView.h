#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The volume or brightness level in the closed wings, as the notch shows it until the live-activity
// views are built: it names its kind.
class MediaKeyNotificationView final : public NotchPlaceholderView {
public:
    enum class Kind { Volume, Brightness };

    explicit MediaKeyNotificationView(Kind kind, QWidget* parent = nullptr)
        : NotchPlaceholderView(kind == Kind::Volume
                                   ? QCoreApplication::translate("MediaKeyNotificationView", "Volume")
                                   : QCoreApplication::translate("MediaKeyNotificationView", "Brightness"),
                               {}, Style::Wings, parent),
          m_kind(kind)
    {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace lumrik
