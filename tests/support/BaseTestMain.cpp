// The main of the floor's test programs (platform, common, net): nothing of the areas above is linked.

#include "support/TestMain.h"

int main(int argc, char** argv)
{
    return lumrik::test::runTestProgram(argc, argv, nullptr);
}
