#pragma once

/// Logs that a check has failed, with the caller's source file, function and line. The game goes on.
void logFailure(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                int line = __builtin_LINE());
