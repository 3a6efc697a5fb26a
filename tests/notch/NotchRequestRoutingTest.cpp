#include "common/AppNotifications.h"
#include "notch/ScreenFlag.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
const QString kScreen = QStringLiteral("screen-A");
}

TEST(NotchRequestRouting, DisplayStringRule)
{
    struct Case {
        QVariant object;
        std::optional<QString> view;
        bool acts;
    };
    const Case cases[] = {
        {QVariant(), kScreen, true},
        {QVariant(), std::nullopt, true},
        {QVariant(42), kScreen, true}, // not a string: every notch acts
        {QVariant(kScreen), kScreen, true},
        {QVariant(QStringLiteral("screen-B")), kScreen, false},
        {QVariant(kScreen), std::nullopt, false}, // a notch without a display answers no named request
        {QVariant(QString()), kScreen, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressesScreen({QStringLiteral("X"), c.object, {}}, c.view), c.acts)
            << c.object.toString().toStdString() << " / "
            << c.view.value_or(QStringLiteral("-")).toStdString();
}

TEST(NotchRequestRouting, FlagRule)
{
    const QVariantMap forA{{AppNotifications::screenIDKey(), kScreen}};
    const QVariantMap forB{{AppNotifications::screenIDKey(), QStringLiteral("screen-B")}};
    struct Case {
        QVariant object;
        QVariantMap info;
        std::optional<QString> view;
        std::optional<bool> flag;
    };
    const Case cases[] = {
        {QVariant(true), {}, kScreen, true},
        {QVariant(false), forA, kScreen, false},
        {QVariant(true), forB, kScreen, std::nullopt},
        {QVariant(true), forA, std::nullopt, std::nullopt},
        {QVariant(true), {}, std::nullopt, true},
        {QVariant(1), forA, kScreen, std::nullopt}, // not a Boolean
        {QVariant(), forA, kScreen, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screenFlag({QStringLiteral("X"), c.object, c.info}, c.view), c.flag)
            << c.object.toString().toStdString() << " / "
            << c.view.value_or(QStringLiteral("-")).toStdString();
}
