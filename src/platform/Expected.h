/*
 * Holds either a result or the error that took its place; a function returns a plain value for
 * success and unexpected(error) for failure, and the caller tests hasValue() before reading either
 * side.
 */
#pragma once

#include <utility>
#include <variant>

namespace lumrik {

// A value or an error, for operations whose failures are part of their result.
template <class E> struct Unexpected {
    E error;
};

template <class E> Unexpected<E> unexpected(E error)
{
    return Unexpected<E>{std::move(error)};
}

template <class T, class E> class Expected {
public:
    // The alternative is chosen by index, not by type, so T and E may be the same type, as in
    // Expected<QString, QString>.
    Expected(T value) : m_storage(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected<E> failure) : m_storage(std::in_place_index<1>, std::move(failure.error)) {}

    bool hasValue() const { return m_storage.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    // Throws std::bad_variant_access when an error is held.
    T& value() { return std::get<0>(m_storage); }
    const T& value() const { return std::get<0>(m_storage); }
    const E& error() const { return std::get<1>(m_storage); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

private:
    std::variant<T, E> m_storage;
};

template <class E> class Expected<void, E> {
public:
    Expected() = default;
    Expected(Unexpected<E> failure) : m_error(std::move(failure.error)), m_failed(true) {}

    bool hasValue() const { return !m_failed; }
    explicit operator bool() const { return hasValue(); }
    const E& error() const { return m_error; }

private:
    // Default-constructed on success, so E needs a default constructor and error() then returns
    // that empty value instead of throwing.
    E m_error{};
    bool m_failed = false;
};

} // namespace lumrik
