#include "services/NativeBridge.h"

#include "platform/android/JavaHost.h"
#include "services/AppInfo.h"
#include "services/Failure.h"

namespace {

JavaVM* javaHost = nullptr;

/// Null on a thread that the host does not know.
JNIEnv* currentEnvironment() {
    void* environment = nullptr;
    const bool isAttached = javaHost && javaHost->GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK;
    return isAttached ? static_cast<JNIEnv*>(environment) : nullptr;
}

/// Calls a static method of the host's activity, without arguments or result. False when it is missing or throws.
bool callActivity(const char* methodName) {
    JNIEnv* env = currentEnvironment();
    if (!env)
        return false;
    const jclass activity = env->FindClass(HOST_ACTIVITY_CLASS);
    const jmethodID method = activity ? env->GetStaticMethodID(activity, methodName, "()V") : nullptr;
    if (method)
        env->CallStaticVoidMethod(activity, method);
    const bool hasSucceeded = method && !env->ExceptionCheck();
    env->ExceptionClear(); // a failed look-up throws too, and would bring the host down on our return
    if (activity)
        env->DeleteLocalRef(activity);
    return hasSucceeded;
}

} // namespace

void platform::setJavaHost(JavaVM* machine) { javaHost = machine; }

void platform::NativeBridge::executeNative_share() {
    if (!callActivity("callShare"))
        logFailure();
}
