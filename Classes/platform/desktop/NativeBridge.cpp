/*
 * Shares the app from a desktop by opening a mailto link whose subject and body are
 * percent-encoded, so that spaces and separators in them cannot break the link.
 */
#include "services/NativeBridge.h"

#include "engine/host/Application.h"
#include "services/AppInfo.h"

#include <cstdio>
#include <string_view>

namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        char escape[4];
        // A space becomes %20. Without the cast, a negative char would be widened to eight hex
        // digits and cut down to a wrong escape.
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(byte));
        encoded += unreserved.find(byte) == unreserved.npos ? escape : std::string(1, byte);
    }
    return encoded;
}

} // namespace

/// A desktop has no share dialog, so this opens an e-mail draft.
void platform::NativeBridge::executeNative_share() {
    constexpr const char* body = "We are learning the alphabet with " APP_TITLE ". Have a look: " APP_STORE_URL;
    engine::Application::openUrl("mailto:?subject=" + percentEncoded(APP_TITLE) + "&body=" + percentEncoded(body));
}
