#pragma once

#include "platform/InstanceOwner.h"

#include <type_traits>
#include <typeinfo>
#include <utility>

namespace lumrik {

// The single instance this call makes: made on first use by make (which returns it new, of T or a type
// derived from it; each place that calls this with a maker of its own has an instance of its own, so a
// shared() is the one place for its type) and handed to the InstanceOwner, which destroys it as the program
// ends. A use after that ends the program with the type's name instead of reaching freed memory.
template <class T, class Make>
T& sharedInstance(Make make, InstanceOwner::Tier tier = InstanceOwner::Tier::Service)
{
    static T* instance = [&]() -> T* {
        auto* made = make();
        using Made = std::remove_pointer_t<decltype(made)>;
        static_assert(std::is_base_of_v<T, Made>, "make returns a new T");
        InstanceOwner::adopt(
            &instance, [] { delete static_cast<Made*>(std::exchange(instance, nullptr)); }, tier);
        return made;
    }();
    if (!instance)
        InstanceOwner::usedAfterDestroyed(typeid(T).name());
    return *instance;
}

// The same, made with T's default constructor.
template <class T> T& sharedInstance()
{
    return sharedInstance<T>([] { return new T; });
}

} // namespace lumrik
