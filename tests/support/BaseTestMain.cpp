// The main of the test programs that register no area: the floor's (platform, common, net) and the areas'
// whose tests stand on their own area's libraries (layering/test_reach.txt); a test that needs its area's
// part of a host registers it itself.

#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return lumrik::test::runTestProgram(argc, argv, nullptr);
}
