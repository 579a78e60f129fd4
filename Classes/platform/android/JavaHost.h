#pragma once

#include <jni.h>

namespace platform {

/// Tells `NativeBridge` which virtual machine the host runs in. Until then its calls fail.
void setJavaHost(JavaVM* machine);

} // namespace platform
