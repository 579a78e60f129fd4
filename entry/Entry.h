#pragma once

#include <jni.h>

/// The library's init entry, which runs when a Java host loads the library. It creates the application, in place of
/// any earlier one, and keeps it until the process ends. The host reaches it as `engine::Application::getInstance()`,
/// and before it launches it, names the asset folder (`engine::Files`) and opens the store (`engine::Store`).
extern "C" JNIEXPORT void initPemoro(JNIEnv* env);
