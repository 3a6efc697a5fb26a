#pragma once

#include "activities/AccessoryActivityCenter.h"
#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// A Bluetooth accessory event in the closed wings, as the notch shows it until the live-activity views
// are built: it names the accessory. Each activity gets a view of its own.
class CompactAccessoryView final : public NotchPlaceholderView {
public:
    CompactAccessoryView(const AccessoryActivity& activity, double housingWidth, QWidget* parent = nullptr)
        : NotchPlaceholderView(activity.name.isEmpty()
                                   ? QCoreApplication::translate("CompactAccessoryView", "Accessory")
                                   : activity.name,
                               {}, Style::Wings, parent),
          m_id(activity.id)
    {
        setHousingWidth(housingWidth);
    }
    const QUuid& activityID() const { return m_id; }

private:
    QUuid m_id;
};

} // namespace lumrik
