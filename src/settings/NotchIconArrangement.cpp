/*
 * Keeps the navigation bar's icon order consistent while it is stored, read back, filtered and
 * edited. Names from the settings go through fromStored and fromNames into normalized, which drops
 * repeats and fills gaps, so that both lists together hold each canonical item once. For display,
 * visibleItems filters such lists; an edit of the filtered lists goes through committingEdit,
 * which puts the hidden items back and normalizes again. The canonical order and the default
 * arrangement are built once, on first use.
 */
#include "settings/NotchIconArrangement.h"

namespace lumrik {

namespace {

using Item = NotchNavigationItem;

bool isPage(const Item& item, std::initializer_list<NotchMode> pages)
{
    if (!item.isSection())
        return false;
    for (NotchMode page : pages) {
        if (item.page == page)
            return true;
    }
    return false;
}

// Appends item at the end of side, or directly before a settings item that ends it.
void appendBeforeTrailingSettings(QList<Item>& side, const Item& item)
{
    if (!side.isEmpty() && side.last() == Item::settings())
        side.insert(side.size() - 1, item);
    else
        side.append(item);
}

// An unknown name costs only its own entry; the remaining names keep their relative order.
QList<Item> itemsFromNames(const QStringList& names)
{
    QList<Item> items;
    for (const QString& name : names) {
        if (auto item = Item::fromStoredName(name))
            items.append(*item);
    }
    return items;
}

QStringList namesOf(const QList<Item>& items)
{
    QStringList names;
    for (const Item& item : items)
        names.append(item.storedName());
    return names;
}

} // namespace

const QList<NotchNavigationItem>& NotchIconArrangement::canonicalOrder()
{
    // The sequence matters beyond display: normalized looks one position back in it to place a
    // missing page, and visibleItems cuts it in two for the default arrangement.
    static const QList<Item> order{Item::section(NotchMode::Crypto),
                                   Item::section(NotchMode::Stocks),
                                   Item::section(NotchMode::Music),
                                   Item::section(NotchMode::Calendar),
                                   Item::section(NotchMode::Tray),
                                   Item::section(NotchMode::Clipboard),
                                   Item::section(NotchMode::Converter),
                                   Item::colorPicker(),
                                   Item::settings()};
    return order;
}

const NotchIconArrangement& NotchIconArrangement::defaultArrangement()
{
    // Calls normalized while this static is being initialised, so normalized must not use
    // defaultArrangement: re-entering the initialisation is undefined behaviour.
    static const NotchIconArrangement arrangement = [] {
        QList<Item> leadingItems;
        QList<Item> trailingItems;
        for (const Item& item : canonicalOrder())
            (item.isLeadingByDefault() ? leadingItems : trailingItems).append(item);
        return normalized(leadingItems, trailingItems);
    }();
    return arrangement;
}

NotchIconArrangement NotchIconArrangement::normalized(const QList<NotchNavigationItem>& leadingIn,
                                                      const QList<NotchNavigationItem>& trailingIn)
{
    NotchIconArrangement result;
    // Looks at the result built so far, on both sides, so one test catches a repeat within a list,
    // a repeat across the lists and an item that is still missing.
    auto present = [&](const Item& item) {
        return result.leading.contains(item) || result.trailing.contains(item);
    };
    for (const Item& item : leadingIn) {
        if (!present(item))
            result.leading.append(item);
    }
    for (const Item& item : trailingIn) {
        if (!present(item))
            result.trailing.append(item);
    }

    const QList<Item>& canonical = canonicalOrder();
    // Walks in canonical order, so a page added in one step can anchor the next. With Stocks and
    // Calendar missing from leading [Music, Crypto, Tray], Stocks goes after Crypto, then Calendar
    // after Music, giving [Music, Calendar, Crypto, Stocks, Tray].
    for (qsizetype position = 0; position < canonical.size(); ++position) {
        const Item& item = canonical[position];
        if (present(item))
            continue;
        // The preceding page serves as anchor only on the missing page's own default side. If it
        // was moved to the other side, the index is -1 and the page goes to the end of its default
        // side instead.
        if (item.isSection() && position > 0 && canonical[position - 1].isSection()) {
            QList<Item>& home = item.isLeadingByDefault() ? result.leading : result.trailing;
            const qsizetype index = home.indexOf(canonical[position - 1]);
            if (index >= 0) {
                home.insert(index + 1, item);
                continue;
            }
        }
        if (isPage(item, {NotchMode::Crypto, NotchMode::Stocks, NotchMode::Music, NotchMode::Calendar,
                          NotchMode::Tray})) {
            appendBeforeTrailingSettings(result.leading, item);
        } else if (item.isSection()) {
            appendBeforeTrailingSettings(result.trailing, item);
        } else if (item == Item::settings()) {
            result.trailing.append(item);
        } else {
            // Only the colour picker gets here. It is placed directly before the settings on
            // whichever side holds them; if they are missing too, it is appended to the trailing
            // side and the next step appends the settings after it.
            const qsizetype inLeading = result.leading.indexOf(Item::settings());
            const qsizetype inTrailing = result.trailing.indexOf(Item::settings());
            if (inLeading >= 0)
                result.leading.insert(inLeading, item);
            else if (inTrailing >= 0)
                result.trailing.insert(inTrailing, item);
            else
                result.trailing.append(item);
        }
    }
    return result;
}

QVariantMap NotchIconArrangement::storedDictionary() const
{
    return {{QStringLiteral("leading"), namesOf(leading)}, {QStringLiteral("trailing"), namesOf(trailing)}};
}

std::optional<NotchIconArrangement> NotchIconArrangement::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    // Checks the values of all keys, not just the two that are read. QStringList is what
    // storedDictionary writes; a QVariantList is accepted when it holds strings only.
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QVariant& value = it.value();
        if (value.typeId() == QMetaType::QStringList)
            continue;
        if (value.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        for (const QVariant& entry : value.toList()) {
            if (entry.typeId() != QMetaType::QString)
                return std::nullopt;
        }
    }
    // An absent key reads as an empty list, which normalized fills up, so an empty dictionary
    // yields the default arrangement.
    return fromNames(map.value(QStringLiteral("leading")).toStringList(),
                     map.value(QStringLiteral("trailing")).toStringList());
}

NotchIconArrangement NotchIconArrangement::fromNames(const QStringList& leading, const QStringList& trailing)
{
    return normalized(itemsFromNames(leading), itemsFromNames(trailing));
}

NotchIconArrangement NotchIconArrangement::visibleItems(const QList<NotchMode>& enabledPages,
                                                        bool showsColorPicker,
                                                        const QList<NotchNavigationItem>& leading,
                                                        const QList<NotchNavigationItem>& trailing)
{
    const auto isVisible = [&](const NotchNavigationItem& item) {
        switch (item.kind) {
        case NotchNavigationItem::Kind::Settings:
            return true;
        case NotchNavigationItem::Kind::ColorPicker:
            return showsColorPicker;
        case NotchNavigationItem::Kind::Section:
            return enabledPages.contains(item.page);
        }
        return false;
    };
    const auto filtered = [&](const QList<NotchNavigationItem>& items) {
        QList<NotchNavigationItem> result;
        for (const auto& item : items) {
            if (isVisible(item))
                result.push_back(item);
        }
        return result;
    };
    const NotchIconArrangement& standard = defaultArrangement();
    // The split is recomputed from what is visible to keep the sides balanced. With Stocks
    // disabled and no colour picker, 7 items remain and split is 4: Crypto, Music, Calendar, Tray
    // lead; Clipboard, Converter, settings trail.
    if (leading == standard.leading && trailing == standard.trailing) {
        const QList<NotchNavigationItem> visible = filtered(canonicalOrder());
        const qsizetype split = (visible.size() + 1) / 2;
        return {visible.mid(0, split), visible.mid(split)};
    }
    return {filtered(leading), filtered(trailing)};
}

QList<NotchNavigationItem> NotchIconArrangement::reinsertingHidden(const QList<NotchNavigationItem>& stored,
                                                                   const QList<NotchNavigationItem>& edited,
                                                                   const QList<NotchNavigationItem>& visible)
{
    QList<NotchNavigationItem> result = edited;
    // Insertion point for the next hidden item. It starts at 0, so hidden items stored ahead of
    // any visible one go to the front, and it advances past each insertion so that neighbouring
    // hidden items keep their order.
    qsizetype position = 0;
    for (const auto& item : stored) {
        if (visible.contains(item)) {
            // A visible item may have been moved to the other side; it is then not found here and
            // the insertion point stays. Example: stored [Crypto, Stocks, Music] with Stocks
            // hidden and edited [Music, Crypto] gives [Music, Crypto, Stocks].
            const qsizetype index = result.indexOf(item);
            if (index >= 0)
                position = index + 1;
        } else {
            result.insert(position, item);
            ++position;
        }
    }
    return result;
}

NotchIconArrangement
NotchIconArrangement::committingEdit(const QList<NotchNavigationItem>& editedLeading,
                                     const QList<NotchNavigationItem>& editedTrailing) const
{
    // Both sides are joined because an item dragged across is missing from its old side's edited
    // list. Judged by that list alone it would count as hidden and be put back where it came from.
    const QList<NotchNavigationItem> visible = editedLeading + editedTrailing;
    return normalized(reinsertingHidden(leading, editedLeading, visible),
                      reinsertingHidden(trailing, editedTrailing, visible));
}

} // namespace lumrik
