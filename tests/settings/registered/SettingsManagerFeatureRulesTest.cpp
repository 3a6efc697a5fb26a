#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

// The stored values a feature owns read back by that feature's rules, through the hooks the program
// registers: the stock symbols (trimmed, upper-cased, the unusable ones dropped) and the clipboard history's
// size (held to its range; the stored value stays as it was).
TEST(SettingsManager, FeatureOwnedValuesReadBackByTheirFeaturesRules)
{
    {
        test::TempDefaults defaults;
        defaults->set(QStringLiteral("trackedStockSymbols"),
                      QStringList{QStringLiteral(" aapl "), QString(), QStringLiteral("ABCDEFGHIJKLMNOP"),
                                  QStringLiteral("brk.b")});
        SettingsManager settings(*defaults);
        EXPECT_EQ(settings.trackedStockSymbols(),
                  (QStringList{QStringLiteral("AAPL"), QStringLiteral("BRK.B")}));
    }
    struct Case {
        int stored;
        int expected;
    };
    for (const Case& c : {Case{5, 10}, Case{100, 30}}) {
        test::TempDefaults defaults;
        defaults->set(QStringLiteral("clipboardHistorySize"), c.stored);
        SettingsManager settings(*defaults);
        EXPECT_EQ(settings.clipboardHistorySize(), c.expected) << c.stored;
        EXPECT_EQ(defaults->object(QStringLiteral("clipboardHistorySize")), QVariant(c.stored));
    }
}
