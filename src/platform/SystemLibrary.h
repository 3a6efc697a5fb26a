#pragma once

#include <QLoggingCategory>

#include <optional>

#include <dlfcn.h>

namespace lumrik::SystemLibrary {

// A system library opened on first need rather than linked, so that it and the libraries under it are not
// loaded at every start. nullptr when it is missing, with the loader's reason in the log category.
inline void* open(const char* soname, const QLoggingCategory& category)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qCDebug(category) << "not opened:" << dlerror();
    return handle;
}

// Whether every function of the library was found (complete); if not, the library is closed again and that
// is logged. The handle is kept for the process otherwise.
inline bool keepIfComplete(void* handle, bool complete, const char* soname, const QLoggingCategory& category)
{
    if (complete)
        return true;
    qCDebug(category) << soname << "lacks a function the program calls";
    dlclose(handle);
    return false;
}

// Sets function to the library's function of that name (declared by the library's header); whether it is
// there.
template <typename Function> bool resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The functions of a library, loaded once for the process by Functions::load() (nothing when the library or
// one of them is missing) the first time they are asked for, from any thread; nullptr when they are missing.
template <typename Functions> const Functions* loaded()
{
    static const std::optional<Functions> functions = Functions::load();
    return functions ? &*functions : nullptr;
}

} // namespace lumrik::SystemLibrary
