#pragma once

// The care that JNI needs, taken in one place: attaching threads, local references, pending exceptions and strings.

#include <string>

#include <jni.h>

#include "platform/AndroidPlatFormManage.h"
#include "platform/Java.h"

namespace jni {

/// Sends every java::Call to this VM from now on. Call it on a Java thread whose class loader knows the app's classes.
void useVm(JavaVM* vm);

/// Standard UTF-8, not JNI's modified form, so that emoji and zero bytes survive. Null gives the empty text, and half a
/// surrogate pair the replacement character.
std::string toText(JNIEnv* env, jstring string);

/// A java.util.Map of strings. The keys are logged; the values are tokens, and never are.
ChannelResult toMap(JNIEnv* env, jobject map);

// These two give a local reference. When the class, the constructor or a field is missing, they log it and give null.

jobject newObject(JNIEnv* env, const std::string& className, const java::Values& arguments);
jobject newObject(JNIEnv* env, const java::Object& object);

}  // namespace jni
