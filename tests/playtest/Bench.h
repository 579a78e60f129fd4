#pragma once

/// Measures frames, scene loads, the start and memory, and prints a line per scene and one with the worst of each
/// figure. It judges nothing: the figures depend on the machine.
int runBench();
