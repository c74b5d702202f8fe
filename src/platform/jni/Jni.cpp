/*
 * Carries calls between C++ and Java in both directions. useVm() stores the VM and the app's class
 * loader and then installs the bridge, so it has to run before anything else that needs them. A
 * java::Call then goes through invoke(): it gets the thread's environment, opens a frame for local
 * references, resolves class, method, receiver and arguments, makes the call and converts the
 * result. The natives use toText(), toMap() and newObject() directly, with the environment Java
 * gave them. A Java exception is cleared where it is noticed and turns into a null or empty
 * result.
 */
#include "platform/jni/Jni.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <utf8.h>

#include "common/Log.h"

namespace jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
/// More than the longest call makes: its arguments, its class, its receiver and its result.
constexpr jint kReferencesPerFrame = 32;
// Takes the place of half a surrogate pair in toText().
constexpr char16_t kReplacement = 0xFFFD;

// Set by useVm(); currentEnv() uses it without a check.
JavaVM* theVm = nullptr;
/// FindClass on a thread that the game started sees only the system's classes.
jobject appClassLoader = nullptr;
// A method ID is no reference: it stays valid on all threads as long as its class is loaded, so it
// needs no global reference.
jmethodID loadClassMethod = nullptr;

/// Releases the local references that were made while it lived.
class LocalFrame {
 public:
  // A failed push leaves an exception pending, which must be cleared before further JNI calls. The
  // references then simply land in the surrounding frame, and closeWith() has nothing to pop.
  explicit LocalFrame(JNIEnv* env) : mEnv(env), mOpen(env->PushLocalFrame(kReferencesPerFrame) == JNI_OK) {
    if (!mOpen) env->ExceptionClear();
  }
  // A copy would pop the same frame a second time.
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  // Does nothing after an explicit closeWith(), which has already set mOpen to false, so a frame
  // is popped once at most.
  ~LocalFrame() { closeWith(nullptr); }

  /// Releases all but `result`.
  jobject closeWith(jobject result) { return std::exchange(mOpen, false) ? mEnv->PopLocalFrame(result) : result; }

 private:
  JNIEnv* mEnv;
  bool mOpen;
};

/// The calling thread's. One that the VM does not know is attached until it ends. Null when that fails.
JNIEnv* currentEnv() {
  struct Attachment {
    ~Attachment() { theVm->DetachCurrentThread(); }
  };

  void* env = nullptr;
  if (theVm->GetEnv(&env, kVersion) == JNI_EDETACHED) {
    // As a daemon, so that the VM does not wait for this thread when it shuts down.
    if (theVm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Made just when control comes here, that is, on threads attached by this function. Its
    // destructor detaches them as they end, while Java's own threads are left alone. Later calls
    // on the same thread find it attached and skip this block.
    thread_local const Attachment attachment;
  }
  return static_cast<JNIEnv*>(env);
}

/// Whether the last JNI call threw. The exception is cleared; its text is not logged, as it may quote arguments.
bool threw(JNIEnv* env) {
  // While an exception is pending, most JNI calls are forbidden, so each call that may throw has
  // to be followed by this check before the next one.
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

/// Null after a call that threw.
template <typename Pointer>
Pointer checked(JNIEnv* env, Pointer result) {
  // `result` has been evaluated by now, so the check concerns the call that produced it. What a
  // call returns after throwing has no meaning, even if it is not null.
  return threw(env) ? nullptr : result;
}

// Goes through UTF-16, because NewStringUTF() expects JNI's modified UTF-8, which writes zero
// bytes and characters beyond 16 bits differently.
jstring newString(JNIEnv* env, const std::string& text) {
  std::string valid;
  // The blanks turn a sequence that is cut off at the end into an ordinary invalid one.
  const std::string padded = text + "   ";
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  // Takes the three blanks off again. For "ok" and a lone lead byte, `padded` has 6 bytes; the
  // replacement character takes 3, so `valid` has 8 and keeps 5.
  valid.resize(valid.size() - (padded.size() - text.size()));
  std::vector<jchar> units;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  units.push_back(0);  // so that even the empty text has an address
  return checked(env, env->NewString(units.data(), static_cast<jsize>(units.size() - 1)));
}

// Takes names with dots or slashes: FindClass wants "java/util/Map", loadClass wants
// "java.util.Map". Without a stored loader it falls back to FindClass.
jclass findClass(JNIEnv* env, std::string name) {
  if (!appClassLoader) {
    std::replace(name.begin(), name.end(), '.', '/');
    return checked(env, env->FindClass(name.c_str()));
  }
  std::replace(name.begin(), name.end(), '/', '.');
  return static_cast<jclass>(
      checked(env, env->CallObjectMethod(appClassLoader, loadClassMethod, newString(env, name))));
}

/// Nothing when an object among them cannot be made.
std::optional<std::vector<jvalue>> toJava(JNIEnv* env, const java::Values& values) {
  std::vector<jvalue> converted;
  for (const java::Value& value : values) {
    // Just the union member that fits the value's type is set. The signature comes from the same
    // values, so Java reads the same member.
    jvalue& out = converted.emplace_back();
    if (const auto* flag = std::get_if<bool>(&value)) {
      out.z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const auto* number = std::get_if<int>(&value)) {
      out.i = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
      out.f = *real;
    } else {
      const auto* text = std::get_if<std::string>(&value);
      // What is no text here must be a java::Object; std::get throws for anything else, so a new
      // kind of value needs its own branch.
      out.l = text ? newString(env, *text) : newObject(env, std::get<java::Object>(value));
      if (!out.l) return std::nullopt;
    }
  }
  return converted;
}

// The receiver is either a fresh object or what a static method without parameters returns, whose
// return type must be the class itself. For class "a/B" the signature is "()La/B;", so className
// needs slashes here, although findClass() takes both forms.
jobject findReceiver(JNIEnv* env, jclass type, const java::Call& call) {
  if (call.receiver == java::Call::kNewObject) return newObject(env, call.className, {});
  const std::string signature = "()L" + call.className + ";";
  const jmethodID accessor = checked(env, env->GetStaticMethodID(type, call.receiver.c_str(), signature.c_str()));
  return accessor ? checked(env, env->CallStaticObjectMethod(type, accessor)) : nullptr;
}

/// A method that has been found, with its arguments.
struct Target {
  jclass type = nullptr;
  jobject receiver = nullptr;  // null for a static method
  jmethodID method = nullptr;
  std::vector<jvalue> arguments;
};

// The method is looked up before the receiver, so that a missing method neither creates an object
// nor runs an accessor.
std::optional<Target> resolve(JNIEnv* env, const java::Call& call) {
  Target target;
  target.type = findClass(env, call.className);
  if (!target.type) return std::nullopt;

  const bool isStatic = call.receiver.empty();
  // Both lookups have the same parameters, so one pointer can stand for either. An ID from the
  // static one fits just the CallStatic functions, and callMethod() chooses those by the null
  // receiver.
  const auto find = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
  target.method = checked(env, (env->*find)(target.type, call.method.c_str(), call.signature().c_str()));
  if (!target.method) return std::nullopt;

  target.receiver = isStatic ? nullptr : findReceiver(env, target.type, call);
  if (!isStatic && !target.receiver) return std::nullopt;

  auto arguments = toJava(env, call.arguments);
  if (!arguments) return std::nullopt;
  target.arguments = std::move(*arguments);
  return target;
}

// Leaves an exception pending; the caller must check for it before using the result.
jvalue callMethod(JNIEnv* env, const Target& target, java::Returns returns) {
  const auto& [type, receiver, method, arguments] = target;
  jvalue result{};
  if (returns == java::Returns::Boolean) {
    result.z = receiver ? env->CallBooleanMethodA(receiver, method, arguments.data())
                        : env->CallStaticBooleanMethodA(type, method, arguments.data());
  } else if (returns == java::Returns::Text) {
    result.l = receiver ? env->CallObjectMethodA(receiver, method, arguments.data())
                        : env->CallStaticObjectMethodA(type, method, arguments.data());
  } else if (receiver) {
    env->CallVoidMethodA(receiver, method, arguments.data());
  } else {
    env->CallStaticVoidMethodA(type, method, arguments.data());
  }
  return result;
}

class JniBridge : public java::Bridge {
 public:
  // An empty result stands for a void method that ran as well as for a failed call; the log tells
  // them apart.
  std::optional<java::Value> invoke(const java::Call& call) override {
    JNIEnv* env = currentEnv();
    if (!env) return skipped(call, "this thread cannot be attached");
    // Opened before resolve(), since a thread that the game started has no Java method to return
    // to that would release its references.
    const LocalFrame frame(env);
    const std::optional<Target> target = resolve(env, call);
    if (!target) return skipped(call, "it is missing");

    const jvalue result = callMethod(env, *target, call.returns);
    if (threw(env)) return skipped(call, "it threw");
    if (call.returns == java::Returns::Boolean) return result.z != JNI_FALSE;
    // The text is copied before the frame closes. A null string from Java gives the empty text,
    // not an empty result.
    if (call.returns == java::Returns::Text) return toText(env, static_cast<jstring>(result.l));
    return std::nullopt;
  }

 private:
  static std::nullopt_t skipped(const java::Call& call, const char* reason) {
    Log::warn("no result from Java's {}.{}{}: {}", call.className, call.method, call.signature(), reason);
    return std::nullopt;
  }
};

/// A method of one of Java's own classes, which is always there.
jmethodID systemMethod(JNIEnv* env, const char* className, const char* name, const char* signature) {
  return env->GetMethodID(env->FindClass(className), name, signature);
}

/// Null for null, and when the method throws.
jobject objectFrom(JNIEnv* env, jobject receiver, jmethodID method) {
  // Passing null through lets calls be nested, with one check at the end.
  return receiver ? checked(env, env->CallObjectMethod(receiver, method)) : nullptr;
}

}  // namespace

void useVm(JavaVM* vm) {
  theVm = vm;
  if (JNIEnv* env = currentEnv()) {
    const LocalFrame frame(env);
    const jclass threads = env->FindClass("java/lang/Thread");
    const jmethodID currentThread = env->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;");
    const jmethodID loaderOf = env->GetMethodID(threads, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    const jobject thread = checked(env, env->CallStaticObjectMethod(threads, currentThread));
    // A global reference, because a local one would end with this frame and be of no use on other
    // threads.
    appClassLoader = env->NewGlobalRef(objectFrom(env, thread, loaderOf));
    loadClassMethod = systemMethod(env, "java/lang/ClassLoader", "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  }
  // Installed last, so that calls through it find the class loader already set.
  java::setBridge(std::make_unique<JniBridge>());
}

std::string toText(JNIEnv* env, jstring string) {
  if (!string) return {};
  std::vector<jchar> units(env->GetStringLength(string));
  if (units.empty()) return {};
  env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());

  const auto isHigh = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
  const auto isLow = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
  for (std::size_t i = 0; i < units.size(); ++i) {
    // A proper pair is stepped over as a whole. In 0041 D83D 0042 the middle unit has no partner
    // and is replaced, since utf16to8 throws on it.
    if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
      ++i;
    } else if (isHigh(units[i]) || isLow(units[i])) {
      units[i] = kReplacement;
    }
  }
  std::string text;
  utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
  return text;
}

ChannelResult toMap(JNIEnv* env, jobject map) {
  const LocalFrame frame(env);
  const jmethodID entrySet = systemMethod(env, "java/util/Map", "entrySet", "()Ljava/util/Set;");
  const jmethodID iterator = systemMethod(env, "java/util/Set", "iterator", "()Ljava/util/Iterator;");
  const jmethodID hasNext = systemMethod(env, "java/util/Iterator", "hasNext", "()Z");
  const jmethodID next = systemMethod(env, "java/util/Iterator", "next", "()Ljava/lang/Object;");
  const jmethodID getKey = systemMethod(env, "java/util/Map$Entry", "getKey", "()Ljava/lang/Object;");
  const jmethodID getValue = systemMethod(env, "java/util/Map$Entry", "getValue", "()Ljava/lang/Object;");
  const jmethodID toString = systemMethod(env, "java/lang/Object", "toString", "()Ljava/lang/String;");
  // Through toString, since nothing stops an SDK from putting a number into the map.
  const auto textFrom = [&](jobject entry, jmethodID getter) {
    return toText(env, static_cast<jstring>(objectFrom(env, objectFrom(env, entry, getter), toString)));
  };

  ChannelResult result;
  // Null when the map is null or a call threw; the loop is then skipped and the result is empty.
  const jobject entries = objectFrom(env, objectFrom(env, map, entrySet), iterator);
  while (entries) {
    // Every entry makes several references, so they are released per round; otherwise their number
    // would grow with the map.
    const LocalFrame entryFrame(env);
    const bool more = env->CallBooleanMethod(entries, hasNext);
    // threw() comes first, as `more` means nothing after an exception. If next() throws, the
    // entries read so far are kept.
    const jobject entry = threw(env) || !more ? nullptr : objectFrom(env, entries, next);
    if (!entry) break;
    const std::string key = textFrom(entry, getKey);
    Log::debug("key:{}", key);
    result.emplace(key, textFrom(entry, getValue));
  }
  return result;
}

// The types of the arguments select the constructor, which JNI knows as a method named <init> that
// returns void.
jobject newObject(JNIEnv* env, const std::string& className, const java::Values& arguments) {
  LocalFrame frame(env);
  const std::string signature = java::signatureOf(arguments, java::Returns::Nothing);
  const jclass type = findClass(env, className);
  const jmethodID constructor = type ? checked(env, env->GetMethodID(type, "<init>", signature.c_str())) : nullptr;
  const auto converted = constructor ? toJava(env, arguments) : std::nullopt;
  const jobject made = converted ? checked(env, env->NewObjectA(type, constructor, converted->data())) : nullptr;
  if (!made) Log::warn("cannot make Java's {}{}", className, signature);
  // Hands the object over to the caller's frame and releases the rest.
  return frame.closeWith(made);
}

jobject newObject(JNIEnv* env, const java::Object& object) {
  LocalFrame frame(env);
  const jobject made = newObject(env, object.className, {});
  if (!made) return nullptr;
  const jclass type = env->GetObjectClass(made);
  for (const auto& [name, text] : object.fields) {
    const jfieldID field = checked(env, env->GetFieldID(type, name.c_str(), "Ljava/lang/String;"));
    if (!field) {
      Log::warn("Java's {} has no field {}", object.className, name);
      // The frame's destructor drops the half-filled object.
      return nullptr;
    }
    env->SetObjectField(made, field, newString(env, text));
  }
  return frame.closeWith(made);
}

}  // namespace jni
