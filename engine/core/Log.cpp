/*
 * Formats log lines and passes each to the sink, or to standard error when there is none. The
 * variadic functions share `write`, which takes their arguments as a `va_list`.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::function<void(const LogLine&)> logSink;

void write(LogPriority priority, const char* tag, const char* format, va_list arguments) {
    // The environment is read once, at the first line logged; later changes have no effect.
    static const bool showsDebugLines = std::getenv("ENGINE_DEBUG_LOG");
    // A sink gets debug lines regardless of the environment, so the filter applies only without
    // one.
    if (!logSink && priority == LogPriority::DEBUG && !showsDebugLines)
        return;
    char text[1024];
    // Longer text is cut to 1023 characters and a terminator.
    std::vsnprintf(text, sizeof text, format, arguments);
    if (logSink)
        logSink({priority, tag, text});
    else
        std::fprintf(stderr, "%s: %s\n", tag, text);
}

} // namespace

void logMessage(LogPriority priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(priority, tag, format, arguments);
    va_end(arguments);
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogPriority::DEBUG, "debug", format, arguments);
    va_end(arguments);
}

void logAssetError(const std::string& file, const std::string& problem) {
    logMessage(LogPriority::ERROR, "assets", "%s: %s", file.c_str(), problem.c_str());
}

void setLogSink(std::function<void(const LogLine&)> sink) { logSink = std::move(sink); }

} // namespace engine
