// The native methods that the Java host calls, on any of its threads. The host declares all of them, so those that this
// edition has no use for must still exist.

#include "platform/JavaHost.h"
#include "platform/Platform.h"

using namespace quorvane;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    java::attach(machine);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_quorvane_NativeInterface_nativeactionFinished(JNIEnv*, jobject, jlong callback,
                                                                              jint result) {
    if (const auto completion = java::takeBack(callback)) {
        completion(result);
    }
}

JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_unityAdsCallback(JNIEnv*, jobject) {
    reportVideoWatched();
}

JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_setLoadedData(JNIEnv* env, jobject, jstring key, jstring value) {
    java::fromJava(env, key);
    java::fromJava(env, value);
}

JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_velChanged(JNIEnv*, jobject, jint) {}
JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_iapSuccess(JNIEnv*, jobject) {}
JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_iapFailed(JNIEnv*, jobject) {}
JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_rewardUserForOfferWall(JNIEnv*, jobject, jint) {}
JNIEXPORT void JNICALL Java_org_quorvane_GameActivity_playServiceConnected(JNIEnv*, jobject, jboolean) {}

} // extern "C"
