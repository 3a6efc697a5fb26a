// The main of the test programs over the composition root (layering/test_reach.txt lists them): every area
// registers what it plugs in, as the program does.

#include "app/ui/FeatureRegistration.h"
#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return lumrik::test::runTestProgram(argc, argv, &lumrik::registerFeatures);
}
