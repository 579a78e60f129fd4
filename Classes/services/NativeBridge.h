#pragma once

namespace platform {

/// Calls into the host. Each folder in platform/ implements it, and the link step picks one.
class NativeBridge {
public:
    NativeBridge() = delete;

    /// Asks the host to let the user recommend the app. A host that cannot is logged as a failure.
    static void executeNative_share();
};

} // namespace platform
