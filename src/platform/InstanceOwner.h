#pragma once

#include <functional>
#include <vector>

namespace lumrik {

// The owner of the program's process-wide instances (sharedInstance). Each instance is handed over once it
// is complete, so after every instance it was made with, and the owner destroys them as it ends, last handed
// over first: the windows and what draws them (Tier::View) before every service, then the services. The
// program makes one in main() after its application object, and it ends before that object; the test
// programs do the same; an owner made while another lives takes over until it ends (a test's own). An
// instance a destructor makes meanwhile is destroyed in turn; without an owner (a benchmark, a tool, or
// after the owner ended) instances stay until the process ends.
class InstanceOwner {
public:
    enum class Tier { Service, View };

    InstanceOwner();
    ~InstanceOwner();
    InstanceOwner(const InstanceOwner&) = delete;
    InstanceOwner& operator=(const InstanceOwner&) = delete;

    // How many instances the current owner holds (0 without one).
    static int count();

    // Hands over an instance under a key of its own: destroy ends it. Handing over a key held already
    // moves it to the end, as though it were made now (an instance replaced by another).
    static void adopt(const void* key, std::function<void()> destroy, Tier tier);
    // What happens to a use of an instance after the owner destroyed it: a clear end, not a use of freed
    // memory.
    [[noreturn]] static void usedAfterDestroyed(const char* type);

private:
    struct Held;
    // The current owner's instances, in the order they were handed over; null without an owner.
    static std::vector<Held>*& held();
    // The owner this one took over from, current again when this one ends.
    std::vector<Held>* m_previous = nullptr;
};

} // namespace lumrik
