#pragma once

#include "playtest/App.h"

/// Visits, by touches, every screen and window around the games, the parents' screens and the title's popups among
/// them, and saves a screenshot of each in `options.shotFolder`. Returns the exit code.
int runTour(const AppOptions& options);
