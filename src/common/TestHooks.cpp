/*
 * Resolves a hook to text: a value handed in at run time wins, then the environment where hooks
 * are compiled in, then an empty string. The number reader goes through the same lookup, so
 * handed-in values reach it too.
 */
#include "common/TestHooks.h"

#include <QMutex>

#include <array>
#include <cmath>

namespace lumrik {

namespace {

#ifdef LUMRIK_TEST_HOOKS
// Only this list names the variables; it is compiled into test builds alone.
constexpr std::array<const char*, kTestHookCount> kVariables = {
    "LUMRIK_TEST_BANNER_AFTER",
    "LUMRIK_TEST_SWITCHER_HANG",
    "LUMRIK_TEST_FRAMES",
    "LUMRIK_TEST_FRAMES_PACED",
    "LUMRIK_TEST_CAMERA",
    "LUMRIK_TEST_PAM_DIR",
    "LUMRIK_TEST_FACE_LOOK",
    "LUMRIK_TEST_SITE",
    "LUMRIK_TEST_PINS",
    "LUMRIK_TEST_CA",
    "LUMRIK_TEST_KEYS",
    "LUMRIK_UPDATE_FEED",
    "LUMRIK_COINBASE_BASE_URL",
    "LUMRIK_KRAKEN_BASE_URL",
    "LUMRIK_DEXSCREENER_BASE_URL",
    "LUMRIK_RELAY_BASE_URL",
    "LUMRIK_FRANKFURTER_BASE_URL",
    "LUMRIK_CURRENCY_API_URL",
    "LUMRIK_CURRENCY_API_FALLBACK_URL",
    "LUMRIK_YAHOO_CHART_BASE_URL",
    "LUMRIK_YAHOO_SEARCH_BASE_URL",
    "LUMRIK_LRCLIB_BASE_URL",
    "LUMRIK_TEST_FACE_MODEL_DIR",
};
#endif

// An empty optional means nothing was handed in. One that holds an empty string still counts as
// handed in and hides the environment's value.
struct HandedIn {
    QMutex mutex;
    std::array<std::optional<QString>, kTestHookCount> values;
};

HandedIn& handedIn()
{
    static HandedIn values;
    return values;
}

} // namespace

bool TestHooks::built()
{
#ifdef LUMRIK_TEST_HOOKS
    return true;
#else
    return false;
#endif
}

QString TestHooks::value(TestHook hook)
{
    const auto index = static_cast<size_t>(hook);
    {
        // The lock is held while the string is copied out, and the block releases it before the
        // environment is read.
        HandedIn& values = handedIn();
        const QMutexLocker lock(&values.mutex);
        if (values.values.at(index))
            return *values.values.at(index);
    }
#ifdef LUMRIK_TEST_HOOKS
    return qEnvironmentVariable(kVariables.at(index));
#else
    return {};
#endif
}

std::optional<double> TestHooks::seconds(TestHook hook, double limit)
{
    bool ok = false;
    const double seconds = value(hook).toDouble(&ok);
    // Empty text fails the conversion, so an unset hook gives nothing. With a limit of 10, "10" is
    // accepted and "10.5" is not.
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > limit)
        return std::nullopt;
    return seconds;
}

void TestHooks::set(TestHook hook, const std::optional<QString>& value)
{
    HandedIn& values = handedIn();
    const QMutexLocker lock(&values.mutex);
    values.values.at(static_cast<size_t>(hook)) = value;
}

} // namespace lumrik
