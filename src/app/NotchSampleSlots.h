#pragma once

#include "notch/NotchSamples.h"
#include "onboarding/GuidedTourSamples.h"

#include <QDateTime>

namespace lumrik {

// The made-up content in the slots the notch's pages read it from.
namespace NotchSampleSlots {

// While the guided tour runs: its track, its day's events, its clipboard items and its tray files.
NotchSamples tour(const GuidedTourSamples::Content& content);
// In a share card: the tour's events of the day of now, and its track unless the card shows the song
// playing (sampleTrack false).
NotchSamples shareCard(const QDateTime& now, bool sampleTrack);

} // namespace NotchSampleSlots

} // namespace lumrik
