#pragma once

namespace lumrik {

// The program's single instance of T, created on first use on the GUI thread and kept until the process
// ends (never destroyed, so nothing depends on the order of static destruction).
template <class T> T& sharedInstance()
{
    static T* instance = new T;
    return *instance;
}

} // namespace lumrik
