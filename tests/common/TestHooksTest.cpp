/*
 * Checks where TestHooks takes a hook's value from and how it reads one as seconds. The table
 * pairs the hooks with their variables; the first test walks it, playing the environment against a
 * value handed in, and the second hands in texts for one hook. Handed-in values and the
 * environment belong to the whole process, so the tests must not leave their own values behind for
 * others.
 */
#include "common/TestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

using namespace lumrik;

namespace {

// Every hook with the variable the journeys and benchmarks set.
const std::pair<TestHook, const char*> kHooks[] = {
    {TestHook::bannerAfter, "LUMRIK_TEST_BANNER_AFTER"},
    {TestHook::switcherHang, "LUMRIK_TEST_SWITCHER_HANG"},
    {TestHook::frames, "LUMRIK_TEST_FRAMES"},
    {TestHook::framesPaced, "LUMRIK_TEST_FRAMES_PACED"},
    {TestHook::camera, "LUMRIK_TEST_CAMERA"},
    {TestHook::pamFolder, "LUMRIK_TEST_PAM_DIR"},
    {TestHook::faceLook, "LUMRIK_TEST_FACE_LOOK"},
    {TestHook::site, "LUMRIK_TEST_SITE"},
    {TestHook::pins, "LUMRIK_TEST_PINS"},
    {TestHook::certificate, "LUMRIK_TEST_CA"},
    {TestHook::keys, "LUMRIK_TEST_KEYS"},
    {TestHook::updateFeed, "LUMRIK_UPDATE_FEED"},
    {TestHook::coinbase, "LUMRIK_COINBASE_BASE_URL"},
    {TestHook::kraken, "LUMRIK_KRAKEN_BASE_URL"},
    {TestHook::dexScreener, "LUMRIK_DEXSCREENER_BASE_URL"},
    {TestHook::relay, "LUMRIK_RELAY_BASE_URL"},
    {TestHook::frankfurter, "LUMRIK_FRANKFURTER_BASE_URL"},
    {TestHook::currencyAPI, "LUMRIK_CURRENCY_API_URL"},
    {TestHook::currencyAPIFallback, "LUMRIK_CURRENCY_API_FALLBACK_URL"},
    {TestHook::yahooChart, "LUMRIK_YAHOO_CHART_BASE_URL"},
    {TestHook::yahooSearch, "LUMRIK_YAHOO_SEARCH_BASE_URL"},
    {TestHook::lyrics, "LUMRIK_LRCLIB_BASE_URL"},
    {TestHook::faceModel, "LUMRIK_TEST_FACE_MODEL_DIR"},
};

} // namespace

// A test build reads each hook's own variable; a build without the hooks reads none of them, whatever the
// environment holds (this test runs in both: the suite's build has them, a -DLUMRIK_TEST_HOOKS=OFF build
// not).
TEST(TestHooksTest, EachHookReadsItsOwnVariableOnlyInABuildWithTheHooks)
{
    // A hook added to the program without a row in the table stops the build here, so it can't go
    // untested.
    static_assert(std::size(kHooks) == kTestHookCount);
    for (const auto& [hook, name] : kHooks) {
        const QString handedIn = TestHooks::value(hook);
        // With a value still handed in, the environment would not be consulted and the next check
        // would prove nothing.
        TestHooks::set(hook, std::nullopt);
        const char* before = std::getenv(name);
        // Copied because setenv may overwrite the text getenv points to; afterwards `before` is
        // only compared with null.
        const std::string saved = before ? before : "";
        ::setenv(name, "/from/the/environment", 1);
        EXPECT_EQ(TestHooks::value(hook),
                  TestHooks::built() ? QStringLiteral("/from/the/environment") : QString())
            << name;
        // A value handed in wins over the environment in either build.
        TestHooks::set(hook, QStringLiteral("handed in"));
        EXPECT_EQ(TestHooks::value(hook), QStringLiteral("handed in")) << name;
        // The pointer, not the saved text, decides: a variable that was set but empty is set to
        // empty again, and only an absent one is removed.
        if (before)
            ::setenv(name, saved.c_str(), 1);
        else
            ::unsetenv(name);
        TestHooks::set(hook, handedIn.isEmpty() ? std::nullopt : std::optional<QString>(handedIn));
    }
}

// Both ends belong to the range: "0" and "600" are taken, "600.5" is not. "nan" and "inf" can be
// parsed as doubles, so parsing alone would not refuse them, and "3 s" gives nothing rather than
// 3.
TEST(TestHooksTest, SecondsAreANumberFromZeroToTheLimit)
{
    const struct {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {{"0", 0.0},           {"2.5", 2.5},          {"600", 600.0},        {"600.5", std::nullopt},
                 {"-1", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"3 s", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) {
        // Handed in rather than put in the environment, so the cases hold in a build without the
        // hooks too.
        TestHooks::set(TestHook::bannerAfter, QString::fromLatin1(c.text));
        EXPECT_EQ(TestHooks::seconds(TestHook::bannerAfter, 600), c.seconds) << c.text;
    }
    TestHooks::set(TestHook::bannerAfter, std::nullopt);
}
