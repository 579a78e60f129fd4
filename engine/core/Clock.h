#pragma once

namespace engine {

/// The one monotonic clock, in seconds from the start. It moves only when the director steps a frame.
class Clock {
public:
    static double now() { return seconds; }
    static void advance(double elapsed) { seconds += elapsed; }

private:
    static inline double seconds = 0;
};

} // namespace engine
