/*
 * Takes the shared host twice and expects the same address.
 */
#include "notch/LumrikSpaceHost.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(LumrikSpaceHost, TheProgramsHostIsOneForTheWholeProcess)
{
    EXPECT_EQ(&LumrikSpaceHost::shared(), &LumrikSpaceHost::shared());
}
