/*
 * Checks a container with one slot per type, filled either with a pointer to the caller's model or
 * with a maker that runs on the first get. Asking whether a slot is filled must not run the maker.
 */
#include "notch/NotchFeatureModels.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
struct Player {
    int id = 0;
};
struct Converter {
    int id = 0;
};
} // namespace

TEST(NotchFeatureModels, SlotsHoldTheGivenModelsAndBuildEachMadeOneOnceOnItsFirstRead)
{
    Player own{2};
    int built = 0;
    NotchFeatureModels models;
    EXPECT_EQ(models.find<Player>(), nullptr);
    models.provide<Player>(nullptr); // leaves the slot empty
    EXPECT_FALSE(models.has<Player>());

    models.provide(&own);
    EXPECT_EQ(models.find<Player>(), &own);

    // The id is the build number, so 1 and 2 below show which container triggered which build.
    models.provideMaker<Converter>([&built] { return std::make_shared<Converter>(Converter{++built}); });
    EXPECT_TRUE(models.has<Converter>());
    EXPECT_FALSE(models.isBuilt<Converter>());
    EXPECT_EQ(built, 0);

    // A copy made before the first read builds its own.
    const NotchFeatureModels copy = models;
    Converter& first = models.get<Converter>();
    EXPECT_EQ(&models.get<Converter>(), &first);
    EXPECT_EQ(first.id, 1);
    EXPECT_TRUE(models.isBuilt<Converter>());
    EXPECT_FALSE(copy.isBuilt<Converter>());
    EXPECT_EQ(copy.get<Converter>().id, 2);
    // The provided model is shared by pointer, unlike the made one.
    EXPECT_EQ(copy.find<Player>(), &own);
    EXPECT_EQ(built, 2);
}
