#include "platform/EventSoundPlayer.h"
#include "support/MappedLibraries.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

// Sounds go to a listening sound server, else to a card the kernel lists, else nowhere: a machine without
// sound (a server or a container) must not get the sound library's error lines at every banner.
TEST(EventSoundPlayerOutput, ASoundServerThenACardElseNothing)
{
    using Output = EventSoundPlayer::Output;
    const QByteArray noCards = "--- no soundcards ---\n";
    const QByteArray oneCard = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                               "                      HDA Intel PCH at 0xf7f10000 irq 31\n";
    const struct {
        bool server;
        QByteArray cards;
        Output expected;
    } cases[] = {
        {true, noCards, Output::SoundServer}, {true, oneCard, Output::SoundServer},
        {false, oneCard, Output::SoundCard},  {false, noCards, Output::None},
        {false, QByteArray(), Output::None}, // no /proc/asound at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventSoundPlayer::chooseOutput(c.server, c.cards), c.expected)
            << c.server << c.cards.constData();
}

// The sound library (and the sound file readers under it) is opened by the first sound, not with the
// program: here one towards a sound server that is not there, which is then skipped.
TEST(EventSoundPlayer, TheFirstSoundOpensTheSoundLibrary)
{
    const test::ScopedEnvironment server("PULSE_SERVER", "unix:/nonexistent/lumrik-test/pulse");
    const auto soundLibraryLoaded = [] { return test::isLibraryMapped("libcanberra.so"); };
    EXPECT_FALSE(soundLibraryLoaded()) << "loaded before any sound";
    EventSoundPlayer::shared().play({QStringLiteral("message-new-instant"), QString()});
    EXPECT_TRUE(test::waitUntil(soundLibraryLoaded));
}
