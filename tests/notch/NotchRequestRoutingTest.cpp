#include "notch/ScreenAddress.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
const QString kScreen = QStringLiteral("screen-A");
}

TEST(NotchRequestRouting, DisplayRule)
{
    struct Case {
        std::optional<QString> display;
        std::optional<QString> view;
        bool acts;
    };
    const Case cases[] = {
        {std::nullopt, kScreen, true},  {std::nullopt, std::nullopt, true},
        {kScreen, kScreen, true},       {QStringLiteral("screen-B"), kScreen, false},
        {kScreen, std::nullopt, false}, // a notch without a display answers no named request
        {QString(), kScreen, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressesScreen(c.display, c.view), c.acts)
            << c.display.value_or(QStringLiteral("-")).toStdString() << " / "
            << c.view.value_or(QStringLiteral("-")).toStdString();
}
