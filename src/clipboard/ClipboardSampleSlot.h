#pragma once

#include "clipboard/ClipboardItem.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <algorithm>

namespace lumrik {

// The clipboard page's sample: the items it lists in place of an empty history (the guided tour). The page
// acts on none of them.
struct ClipboardSampleSlot {
    using Value = QList<ClipboardItem>;
    static QString key() { return QStringLiteral("clipboard.items"); }
    // Whether the samples (none: no samples) hold the item with this id.
    static bool holds(const Value* items, const QUuid& id)
    {
        return items && std::any_of(items->begin(), items->end(),
                                    [&id](const ClipboardItem& item) { return item.id == id; });
    }
};

} // namespace lumrik
