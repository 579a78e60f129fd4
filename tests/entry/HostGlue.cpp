// The native methods of Host.java. They use the engine inside the game's library, as a real host's glue does.
#include "engine/Engine.h"
#include "services/NativeBridge.h"

#include <jni.h>

using namespace engine;

extern "C" {

/// Without one of its own, loading this library would find the game's and run that a second time.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

JNIEXPORT jboolean Java_Host_launch(JNIEnv* env, jclass, jstring assetFolder) {
    const char* folder = env->GetStringUTFChars(assetFolder, nullptr);
    Files::getInstance()->setAssetFolder(folder);
    env->ReleaseStringUTFChars(assetFolder, folder);

    Application* application = Application::getInstance();
    if (!application)
        return false;
    application->initGLContextAttrs();
    application->launch();
    Director::getInstance()->step(1 / 60.0);
    return Director::getInstance()->getRunningScene() != nullptr;
}

JNIEXPORT void Java_Host_share(JNIEnv*, jclass) { platform::NativeBridge::executeNative_share(); }
}
