#include "notch/NotchFeatureModels.h"

#include <QtGlobal>

namespace lumrik {

void* NotchFeatureModels::model(std::type_index type) const
{
    const auto found = m_entries.find(type);
    if (found == m_entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.model && entry.make) {
        entry.owned = entry.make();
        entry.model = entry.owned.get();
    }
    return entry.model;
}

void* NotchFeatureModels::required(std::type_index type) const
{
    void* found = model(type);
    if (!found)
        qFatal("A notch feature model was read that the program did not provide (%s)", type.name());
    return found;
}

} // namespace lumrik
