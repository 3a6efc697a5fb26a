#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace lumrik {

// The feature areas' models a notch hands on to the areas' own views, kept by their type: the notch holds
// them without naming them, and only the area that declares a type reads it. The program puts in the
// models it shares (provide) and the makers of those each display builds for itself on their first read
// (provideMaker: the converter model, the flying cover). A copy carries the models, the makers and what was
// built before it; what a copy builds afterwards is its own. GUI thread only.
class NotchFeatureModels {
public:
    // The model of T (nothing: leaves the slot as it is).
    template <class T> void provide(T* model)
    {
        if (model)
            m_entries[key<T>()] = Entry{model, {}, {}};
    }
    // Builds the model of T on its first read.
    template <class T> void provideMaker(std::function<std::shared_ptr<T>()> make)
    {
        if (make)
            m_entries[key<T>()] =
                Entry{nullptr, {}, [make = std::move(make)] { return std::shared_ptr<void>(make()); }};
    }

    template <class T> bool has() const { return m_entries.count(key<T>()) > 0; }
    // Whether the model of T is there now (a maker's only once it has been read).
    template <class T> bool isBuilt() const
    {
        const auto found = m_entries.find(key<T>());
        return found != m_entries.end() && found->second.model;
    }
    // The model of T, built now by its maker on the first read; nothing when the slot is empty.
    template <class T> T* find() const { return static_cast<T*>(model(key<T>())); }
    // The model of T; the slot must hold one.
    template <class T> T& get() const { return *static_cast<T*>(required(key<T>())); }

private:
    struct Entry {
        void* model = nullptr;
        std::shared_ptr<void> owned;
        std::function<std::shared_ptr<void>()> make;
    };

    // The key names the pointer type, which needs no complete class.
    template <class T> static std::type_index key() { return std::type_index(typeid(T*)); }
    void* model(std::type_index type) const;
    void* required(std::type_index type) const;

    mutable std::map<std::type_index, Entry> m_entries;
};

} // namespace lumrik
