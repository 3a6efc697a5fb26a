#include "settings/NotchNotificationSoundChoice.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

namespace lumrik {
namespace {

TEST(NotchNotificationSoundChoiceTest, RawValuesRoundTripAndAreDistinct)
{
    std::set<QString> seen;
    for (NotchNotificationSoundChoice choice : NotchNotificationSoundChoices::allCases) {
        const QString raw = NotchNotificationSoundChoices::rawValue(choice);
        EXPECT_TRUE(seen.insert(raw).second) << raw.toStdString();
        EXPECT_EQ(NotchNotificationSoundChoices::fromRawValue(raw), choice);
    }
    EXPECT_EQ(NotchNotificationSoundChoices::allCases.front(), NotchNotificationSoundChoice::Basso);
    EXPECT_EQ(NotchNotificationSoundChoices::rawValue(NotchNotificationSoundChoice::Submarine),
              QStringLiteral("Submarine"));
    EXPECT_EQ(NotchNotificationSoundChoices::defaultChoice, NotchNotificationSoundChoice::Morse);
}

TEST(NotchNotificationSoundChoiceTest, RawValueMatchIsExact)
{
    for (const char* text : {"morse", "MORSE", "none", " Morse", "Morse ", "", "Beep"})
        EXPECT_EQ(NotchNotificationSoundChoices::fromRawValue(QString::fromLatin1(text)), std::nullopt)
            << text;
}

// Shown by what they sound like on this desktop, not by the stored names.
TEST(NotchNotificationSoundChoiceTest, DisplayNames)
{
    EXPECT_EQ(NotchNotificationSoundChoices::displayName(NotchNotificationSoundChoice::Tink),
              QStringLiteral("Attention"));
    EXPECT_EQ(NotchNotificationSoundChoices::displayName(NotchNotificationSoundChoice::Sosumi),
              QStringLiteral("Warning"));
    EXPECT_EQ(NotchNotificationSoundChoices::displayName(NotchNotificationSoundChoice::None),
              QStringLiteral("None"));
}

} // namespace
} // namespace lumrik
