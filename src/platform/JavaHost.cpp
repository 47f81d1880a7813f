/*
 * Carries calls and texts between native code and the Java host. attach must come first, since it
 * stores the machine and the host class that all later calls use. A HostCall then borrows the
 * current thread's environment, opens a frame for local references and looks up a static method,
 * and its destructor clears up. Completions travel through Java as numbers and are turned back
 * into functions on return.
 */
#include "platform/JavaHost.h"

#include "engine/base/Log.h"

#include <utf8.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace quorvane::java {
namespace {

constexpr const char* hostClassName = "org/quorvane/GameActivity";
constexpr jint localReferencesPerCall = 8;

JavaVM* javaMachine = nullptr;
jclass hostClass = nullptr;

// Guards the map, because the host may answer on a different thread from the one that asked.
std::mutex completionsMutex;
std::map<jlong, NativeInterface::Completion> completions;

/// A thread that Java did not start joins the machine at its first call, and must leave it before it ends.
class JoinedThread {
public:
    ~JoinedThread() {
        if (joined_) {
            javaMachine->DetachCurrentThread();
        }
    }

    JNIEnv* environment() {
        void* env = nullptr;
        if (javaMachine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
            // Remembers only a join made here, so threads that Java started are never detached. A
            // daemon thread does not hold up the machine's shutdown.
            joined_ = javaMachine->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
        }
        return static_cast<JNIEnv*>(env);
    }

private:
    bool joined_ = false;
};

// One for each thread, so its destructor runs as that thread ends.
thread_local JoinedThread thisThread;

bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

} // namespace

void attach(JavaVM* machine) {
    javaMachine = machine;
    JNIEnv* env = thisThread.environment();
    // Looked up during loading, when the app's class loader is in use. A thread joined from native
    // code would search the system's loader and miss the app's classes.
    jclass found = env->FindClass(hostClassName);
    if (clearException(env)) {
        engine::logWarning("the host has no class %s", hostClassName);
        return;
    }
    // A local reference ends with the current native call and belongs to one thread, so a global
    // one is kept.
    hostClass = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

bool isAttached() {
    return hostClass != nullptr;
}

jstring toJava(JNIEnv* env, const char* text) {
    // Null becomes an empty text and broken bytes are replaced, since the conversion below throws
    // on invalid input. NewString takes UTF-16, which avoids the modified UTF-8 that NewStringUTF
    // expects.
    const std::string valid = utf8::replace_invalid(std::string(text ? text : ""));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());
    try {
        std::string converted;
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(converted));
        return converted;
    } catch (const utf8::exception&) {
        engine::logWarning("the host sent a text that is not UTF-16");
        return {};
    }
}

jlong handOut(NativeInterface::Completion completion) {
    // The number is the function's own address, so handing out the same function twice shares one
    // entry.
    const jlong number = reinterpret_cast<std::intptr_t>(completion);
    const std::lock_guard lock(completionsMutex);
    completions[number] = completion;
    return number;
}

NativeInterface::Completion takeBack(jlong number) {
    const std::lock_guard lock(completionsMutex);
    const auto found = completions.find(number);
    // The entry stays in the map, because another pending call may share its number. An unknown
    // number gives null, which the caller must check.
    return found == completions.end() ? nullptr : found->second;
}

HostCall::HostCall(const char* name, const char* signature) : name_(name), host_(hostClass) {
    JNIEnv* env = host_ ? thisThread.environment() : nullptr;
    if (!env) {
        return;
    }
    if (env->PushLocalFrame(localReferencesPerCall) == JNI_OK) {
        env_ = env;
        method_ = env->GetStaticMethodID(host_, name, signature);
    }
    // A failed lookup leaves an exception pending, and most JNI calls are not allowed until it is
    // cleared.
    clearException(env);
}

HostCall::~HostCall() {
    if (!env_) {
        return;
    }
    if (clearException(env_)) {
        engine::logWarning("the host's %s threw an exception", name_);
    }
    // Frees every local reference made since the frame was pushed.
    env_->PopLocalFrame(nullptr);
}

} // namespace quorvane::java
