/*
 * Creates the application when the Java virtual machine loads the library, handing that machine to
 * the platform layer first.
 */
#include "entry/Entry.h"

#include "app/GameApplication.h"
#include "platform/android/JavaHost.h"

namespace {

std::unique_ptr<GameApplication> application;

} // namespace

void initPemoro(JNIEnv* env) {
    logMessage(LogPriority::DEBUG, "main", "creating the application");
    if (JavaVM* machine = nullptr; env->GetJavaVM(&machine) == JNI_OK)
        platform::setJavaHost(machine);
    application.reset(); // first, so that there are never two
    application = std::make_unique<GameApplication>();
}

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    void* env = nullptr;
    // An error returned here makes the Java side's load fail, before any application exists.
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    initPemoro(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}
