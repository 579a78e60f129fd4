#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { DEBUG, WARNING, ERROR };

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

/// The tag under which a failed check is logged.
inline constexpr const char* assertionTag = "assert";

[[gnu::format(printf, 3, 4)]] void logMessage(LogPriority priority, const char* tag, const char* format, ...);
/// A diagnostic line.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
/// Reports a missing or malformed asset.
void logAssetError(const std::string& file, const std::string& problem);

/// Sends every line to `sink`. Without one, warnings and errors go to standard error, and so do diagnostic lines when
/// the environment has ENGINE_DEBUG_LOG.
void setLogSink(std::function<void(const LogLine&)> sink);

} // namespace engine
