#pragma once

/// Lets a toddler loose on every screen and game, and checks between its bouts that the robot can still finish the
/// game in hand or get home. Prints `touches=N stuck=N failures=N` and returns the exit code.
int runMonkey(int numTouches, unsigned seed);
