/*
 * Judges a node by its media class and property keys alone; a video source with no keys counts as
 * casting.
 */
#include "platform/ScreenCastWatch.h"

#include <algorithm>

namespace lumrik {

bool ScreenCastWatch::isScreenCastNode(const QString& mediaClass, const QStringList& propertyKeys)
{
    if (mediaClass != u"Video/Source")
        return false;
    return std::none_of(propertyKeys.begin(), propertyKeys.end(),
                        [](const QString& key) { return key.startsWith(u"device."); });
}

} // namespace lumrik
