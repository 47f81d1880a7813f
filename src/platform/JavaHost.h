#pragma once

// The JNI underneath NativeInterface.

#include "platform/NativeInterface.h"

#include <jni.h>

#include <string>
#include <type_traits>

namespace quorvane::java {

/// Finds the host's class. Only a thread that came from Java sees the app's classes, so this is done on loading.
void attach(JavaVM* machine);
bool isAttached();

// JNI's own "UTF" functions garble whatever lies beyond 16 bits, so text crosses as UTF-16.
jstring toJava(JNIEnv* env, const char* text);
std::string fromJava(JNIEnv* env, jstring text);

/// The number by which the host knows a completion.
jlong handOut(NativeInterface::Completion completion);
/// Null unless `handOut` gave that number: the host cannot make the library jump to an address of its choosing.
NativeInterface::Completion takeBack(jlong number);

/// One call of a static method of the host. It leaves no local reference and no pending exception behind.
class HostCall {
public:
    HostCall(const char* name, const char* signature);
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;
    ~HostCall();

    /// A method that is missing, or that throws, gives the empty Result.
    template <class Result, class... Arguments> Result invoke(Arguments... arguments) {
        if (!method_) {
            return Result();
        }
        if constexpr (std::is_void_v<Result>) {
            env_->CallStaticVoidMethod(host_, method_, pass(arguments)...);
        } else if constexpr (std::is_same_v<Result, jbyte>) {
            return unlessThrown(env_->CallStaticByteMethod(host_, method_, pass(arguments)...));
        } else if constexpr (std::is_same_v<Result, jboolean>) {
            return unlessThrown(env_->CallStaticBooleanMethod(host_, method_, pass(arguments)...));
        } else {
            jobject text = unlessThrown(env_->CallStaticObjectMethod(host_, method_, pass(arguments)...));
            return fromJava(env_, static_cast<jstring>(text));
        }
    }

private:
    jstring pass(const char* text) const { return toJava(env_, text); }
    template <class Number> Number pass(Number number) const { return number; }
    template <class Value> Value unlessThrown(Value value) const { return env_->ExceptionCheck() ? Value() : value; }

    const char* name_;
    JNIEnv* env_ = nullptr;
    jclass host_ = nullptr;
    jmethodID method_ = nullptr;
};

template <class Result = void, class... Arguments>
Result callHost(const char* name, const char* signature, Arguments... arguments) {
    return HostCall(name, signature).invoke<Result>(arguments...);
}

} // namespace quorvane::java
