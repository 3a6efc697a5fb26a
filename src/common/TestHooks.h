#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// What the end-to-end journeys and the benchmarks hand the program from outside: a test camera and face
// model folder, a PAM folder, a maker site with its keys and certificate, an update feed, local addresses of
// the web services, timed banners and hangs. Each comes from an environment variable only in a build
// configured with -DLUMRIK_TEST_HOOKS=ON. In every other build the variables' names are not in the program at
// all and every hook reads empty; unit tests of such a build hand values in with TestHooks::set.
enum class TestHook {
    bannerAfter,
    switcherHang,
    frames,
    framesPaced,
    camera,
    pamFolder,
    faceLook,
    site,
    pins,
    certificate,
    keys,
    updateFeed,
    coinbase,
    kraken,
    dexScreener,
    relay,
    frankfurter,
    currencyAPI,
    currencyAPIFallback,
    yahooChart,
    yahooSearch,
    lyrics,
    faceModel,
};
inline constexpr int kTestHookCount = static_cast<int>(TestHook::faceModel) + 1;

namespace TestHooks {
// Whether this build reads the hooks from the environment.
bool built();
// A value handed in with set, else (hooks built) the environment's, else empty.
QString value(TestHook hook);
// A number of seconds from 0 to limit, or nothing (unset, not a number, out of range).
std::optional<double> seconds(TestHook hook, double limit);
// Hands a hook a value in place of the environment's (nothing: back to the environment). Any thread.
void set(TestHook hook, const std::optional<QString>& value);
} // namespace TestHooks

} // namespace lumrik
