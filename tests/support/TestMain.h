#pragma once

namespace lumrik::test {

// Runs the program's tests (see TestMain.cpp); registerAreas, when given, registers what the tested areas
// plug into the notch and the settings before they run.
int runTestProgram(int argc, char** argv, void (*registerAreas)());

} // namespace lumrik::test
