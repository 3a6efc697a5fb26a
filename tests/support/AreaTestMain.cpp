// The main of the areas' test programs: every area registers what it plugs in, as the program does.

#include "app/ui/FeatureRegistration.h"
#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return lumrik::test::runTestProgram(argc, argv, &lumrik::registerFeatures);
}
