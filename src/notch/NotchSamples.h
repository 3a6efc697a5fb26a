#pragma once

#include <QString>

#include <map>
#include <memory>

namespace lumrik {

// Made-up content that the notch's pages show in place of the user's own (while the guided tour runs, and
// in a share card's picture). The notch knows none of it: each feature area declares the slot its pages
// read, a type with the value it holds and the key that names it:
//
//     struct MusicSampleSlot {
//         using Value = NowPlayingInfo;
//         static QString key() { return QStringLiteral("music.nowPlaying"); }
//     };
//
// and whoever makes the samples fills the slots of the areas it knows. Two sets are equal when they hold
// the same slots with equal values.
class NotchSamples {
public:
    template <typename Slot> const typename Slot::Value* find() const
    {
        const auto entry = m_entries.find(Slot::key());
        return entry == m_entries.end() ? nullptr
                                        : static_cast<const typename Slot::Value*>(entry->second.value.get());
    }
    template <typename Slot> bool contains() const { return m_entries.count(Slot::key()) > 0; }
    template <typename Slot> void set(typename Slot::Value value)
    {
        using Value = typename Slot::Value;
        m_entries[Slot::key()] =
            Entry{std::make_shared<const Value>(std::move(value)), [](const void* a, const void* b) {
                      return *static_cast<const Value*>(a) == *static_cast<const Value*>(b);
                  }};
    }
    template <typename Slot> void remove() { m_entries.erase(Slot::key()); }
    bool isEmpty() const { return m_entries.empty(); }

    bool operator==(const NotchSamples& other) const
    {
        if (m_entries.size() != other.m_entries.size())
            return false;
        for (auto a = m_entries.begin(), b = other.m_entries.begin(); a != m_entries.end(); ++a, ++b) {
            if (a->first != b->first)
                return false;
            if (a->second.value != b->second.value &&
                !a->second.equal(a->second.value.get(), b->second.value.get()))
                return false;
        }
        return true;
    }

private:
    struct Entry {
        std::shared_ptr<const void> value;
        bool (*equal)(const void*, const void*) = nullptr;
    };
    std::map<QString, Entry> m_entries;
};

} // namespace lumrik
