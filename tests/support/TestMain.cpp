// The body of every test program's main: a private home folder, the offscreen platform when there is no
// display, and one QApplication for the whole run.

#include <gtest/gtest.h>

#include "common/AppLanguage.h"
#include "common/Task.h"
#include "common/TestHooks.h"
#include "platform/InstanceOwner.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool onlyListsTests(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}

// Qt, GLib and the keyring write under these folders: give each test program its own.
std::string makePrivateHome()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumrik-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    const std::string home = pattern;
    for (const char* sub : {"/config", "/data", "/cache", "/runtime", "/state"})
        ::mkdir((home + sub).c_str(), 0700);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
    return home;
}

// No test reaches the internet: every address the program would fetch from points at a closed local port
// (handed to the test hooks, so also in a build without them; an address set in the environment is taken
// instead), the relay stays unset: without an address it is never asked. A fetch a test starts by the way
// then fails at once instead of going out.
void closeNetworkAddresses()
{
    using lumrik::TestHook;
    const std::pair<TestHook, const char*> addresses[] = {
        {TestHook::coinbase, "LUMRIK_COINBASE_BASE_URL"},
        {TestHook::kraken, "LUMRIK_KRAKEN_BASE_URL"},
        {TestHook::dexScreener, "LUMRIK_DEXSCREENER_BASE_URL"},
        {TestHook::frankfurter, "LUMRIK_FRANKFURTER_BASE_URL"},
        {TestHook::currencyAPI, "LUMRIK_CURRENCY_API_URL"},
        {TestHook::currencyAPIFallback, "LUMRIK_CURRENCY_API_FALLBACK_URL"},
        {TestHook::lyrics, "LUMRIK_LRCLIB_BASE_URL"},
        {TestHook::yahooChart, "LUMRIK_YAHOO_CHART_BASE_URL"},
        {TestHook::yahooSearch, "LUMRIK_YAHOO_SEARCH_BASE_URL"}};
    for (const auto& [hook, name] : addresses) {
        const char* own = std::getenv(name);
        lumrik::TestHooks::set(hook, QString::fromUtf8(own && *own ? own : "http://127.0.0.1:9/"));
    }
}

} // namespace

int lumrik::test::runTestProgram(int argc, char** argv, void (*registerAreas)())
{
    ::testing::InitGoogleTest(&argc, argv);
    if (onlyListsTests(argc, argv))
        return RUN_ALL_TESTS();

    const std::string home = makePrivateHome();
    // Desktop settings a test writes stay in this process: the session bus's settings service (dconf)
    // would write them into the home folder it was started with, the user's own, whatever HOME says here.
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    closeNetworkAddresses();
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    int result = 0;
    {
        QApplication app(argc, argv);
        // The process-wide instances the tests made are destroyed as the program ends, as in the program.
        lumrik::InstanceOwner instances;
        QApplication::setApplicationName(QStringLiteral("Lumrik"));
        if (registerAreas)
            registerAreas();
        // English texts with counts take their plural forms from the English catalogue, as in the program.
        lumrik::AppLanguageSettings::installPluralForms(app);
        result = RUN_ALL_TESTS();
        // A task a test started by the way (a fetch from a closed port) ends on the event loop: let it,
        // so that its frames are freed before the leak check.
        QDeadlineTimer deadline(5000);
        while (lumrik::runningDetachedTasks() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        lumrik::endDetachedTasks();
    }
    if (!home.empty())
        QDir(QString::fromStdString(home)).removeRecursively();
    return result;
}
