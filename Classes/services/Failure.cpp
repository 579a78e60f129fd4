/*
 * Logs a failed check under a shortened source path: "/src/Classes/services/Failure.cpp" becomes
 * "Classes/services/Failure". A path without "Classes/" loses just its extension.
 */
#include "services/Failure.h"

#include "engine/core/Log.h"

void logFailure(const char* file, const char* function, int line) {
    std::string source = file;
    source = source.substr(0, source.rfind('.'));
    if (const auto folder = source.rfind("Classes/"); folder != std::string::npos)
        source.erase(0, folder);
    engine::logMessage(engine::LogPriority::ERROR, engine::assertionTag, "%s function:%s line:%d", source.c_str(),
                       function, line);
}
