// The natives of the app's Java classes. Java may call them on any thread: each copies its arguments there, and does
// its work on the main thread.

#include <chrono>
#include <future>

#include "common/Log.h"
#include "engine/base/MainThread.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/ChannelFlow.h"
#include "platform/CrashHandler.h"
#include "platform/GameSide.h"
#include "platform/Natives.h"
#include "platform/channels/Android_uc.h"
#include "platform/jni/Jni.h"

namespace {

using jni::toMap;
using jni::toText;

// Handed to the crash handler while the library loads, before any other native here can run.
constexpr const char* kCrashDirectory = "/mnt/sdcard/com.vdovanu.zorq";

/// How long a Java thread waits for an answer. The main thread may be suspended, or waiting for that very thread.
constexpr std::chrono::seconds kPatience{2};

/// Runs `function` with copies of the arguments.
template <typename Function, typename... Arguments>
void post(Function function, Arguments... arguments) {
  // The closure holds its own copies, because the Java thread may have returned before the task
  // runs. Arguments must therefore be plain C++ values: a jstring or jobject dies with the native
  // call, so callers pass them through toText() or toMap() first. std::invoke also accepts a
  // member function pointer followed by the object's address, which the login, pay and logout
  // callbacks use.
  engine::MainThread::run([=] { std::invoke(function, arguments...); });
}

/// What `read` gives on the main thread; nothing when that does not get to it in time.
template <typename Result>
std::optional<Result> fetch(Result (*read)()) {
  // Shared between this function and the task. After a timeout this function is gone while the
  // task is still queued, and set_value() then needs a promise that is still alive.
  const auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> answer = promise->get_future();
  engine::MainThread::run([promise, read] { promise->set_value(read()); });
  // A timeout does not cancel the read. It still runs when the main thread gets to it, and its
  // result is dropped, so `read` must do no harm when it runs late.
  if (answer.wait_for(kPatience) != std::future_status::ready) return std::nullopt;
  return answer.get();
}

// The values are read on the main thread, but the object is made back here on the calling Java
// thread, since `env` and the local reference belong to that thread. Java gets null both when the
// main thread is too slow and when the object cannot be made.
jobject fetchObject(JNIEnv* env, const char* className, java::Values (*readArguments)()) {
  const std::optional<java::Values> arguments = fetch(readArguments);
  return arguments ? jni::newObject(env, className, *arguments) : nullptr;
}

// Called inside posted tasks, so that the director is looked up on the main thread.
engine::Keyboard& keyboard() { return engine::Director::get().getKeyboard(); }

}  // namespace

extern "C" {

// The VM calls this on the thread that loads the library, before it calls the other natives.
// useVm() comes first, so the way back into Java is in place for whatever follows. The returned
// version tells the VM which JNI the library needs; it refuses the library if it does not know
// that version.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  jni::useVm(vm);
  CrashHandler::installForApp(kCrashDirectory);
  return JNI_VERSION_1_6;
}

// Gxeng2dxNativeInterface

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_init(JNIEnv* env, jclass, jstring tag) {
  // toText() is evaluated before post() is entered, so `tag` is read while its reference is still
  // valid.
  post(natives::init, toText(env, tag));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeLoginCallback(JNIEnv* env, jclass, jobject result) {
  // Just the member call is put off. The manager's address is taken here, on the Java thread, and
  // must still be valid when the task runs; the map has been copied in full by then.
  post(&AndroidPlatFormManage::loginSuccessCallback, &platformManager(), toMap(env, result));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativePayCallback(JNIEnv* env, jclass, jobject result) {
  post(&AndroidPlatFormManage::paySuccessCallback, &platformManager(), toMap(env, result));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeLogoutCallback(JNIEnv*, jclass) {
  // Nothing comes with a logout, so the task holds no more than the member pointer and the
  // manager's address.
  post(&AndroidPlatFormManage::platformLogoutCallback, &platformManager());
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeConnectServer(JNIEnv*, jclass) {
  post(channel::ensureConnected);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSetServerInfo(JNIEnv* env, jclass, jobject server) {
  post(natives::setServerInfo, toMap(env, server));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeGoogleLoginCallback(JNIEnv* env, jclass,
                                                                                       jstring id) {
  post(natives::googleLoginCallback, toText(env, id));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeFacebookLoginCallback(JNIEnv* env, jclass,
                                                                                         jstring id) {
  post(natives::facebookLoginCallback, toText(env, id));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSendGooglePayResultToServer(JNIEnv* env, jclass,
                                                                                               jstring signature,
                                                                                               jstring purchaseData) {
  post(natives::sendGooglePayResultToServer, toText(env, signature), toText(env, purchaseData));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSendGooglePay(JNIEnv* env, jclass, jstring first,
                                                                                 jstring second) {
  post(natives::sendGooglePay, toText(env, first), toText(env, second));
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSetLoginUiBtnEnable(JNIEnv*, jclass, jint flag) {
  // 1 enables the buttons and every other number disables them. The lambda leaves the gameSide()
  // lookup to the main thread.
  post([flag] { gameSide().enableLoginButtons(flag == 1); });
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSetChargeBtnEnable(JNIEnv*, jclass, jint flag) {
  // The comparison is made here, so the task carries a bool: 1 becomes true, 0 or 2 becomes false.
  post(natives::setChargeBtnEnable, flag == 1);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeSetVipUiBtnEnable(JNIEnv*, jclass, jint flag) {
  post(natives::setVipUiBtnEnable, flag == 1);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeDialogOk(JNIEnv*, jclass) {
  post(natives::dialogOk);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeDialogCancel(JNIEnv*, jclass) {
  post(natives::dialogCancel);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeGameOnResume(JNIEnv*, jclass) {
  post(natives::gameOnResume);
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeDownloadPercent(JNIEnv*, jclass, jint percent,
                                                                                   jlong speed) {
  post(natives::downloadPercent, percent, speed);
}

JNIEXPORT jobject Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeGetExceptionInfo(JNIEnv* env, jclass) {
  // Unlike fetchObject(), this has a substitute when the main thread does not answer in time.
  // value_or() takes its argument ready-made, so exceptionInfoWithoutGame() runs on this Java
  // thread in every call, even when the full answer has arrived; it must not rely on being on the
  // main thread.
  return jni::newObject(env, fetch(natives::exceptionInfo).value_or(natives::exceptionInfoWithoutGame()));
}

/// The game does nothing after a share.
JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxNativeInterface_nativeWeiXinCallback(JNIEnv*, jclass) {}

// VoiceHelper

JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativeWriteSpxFileCallback(JNIEnv* env, jclass, jstring first,
                                                                                  jstring second, jint third,
                                                                                  jint fourth) {
  post(natives::writeSpxFileCallback, toText(env, first), toText(env, second), third, fourth);
}

// The two ignored strings must stay in the list: the parameters have to match Java's declaration
// one for one, or the later ones would be read from the wrong places.
JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativeSpeechRecognizerCallback(JNIEnv* env, jclass,
                                                                                      jstring /*ignored*/,
                                                                                      jstring /*ignored*/, jint first,
                                                                                      jstring text, jstring voiceId,
                                                                                      jint kind, jint channel) {
  post(natives::speechRecognizerCallback, first, toText(env, text), toText(env, voiceId), kind, channel);
}

JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativeStartPlaying(JNIEnv* env, jclass, jstring file, jint first,
                                                                          jint second) {
  post(natives::startPlaying, toText(env, file), first, second);
}

JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativeStopPlaying(JNIEnv* env, jclass, jstring file, jint first,
                                                                         jint second) {
  post(natives::stopPlaying, toText(env, file), first, second);
}

// The VM finds a native by its exported name, so the spelling has to match that of the Java
// method, here and in the next function.
JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativePauseBgMuisc(JNIEnv*, jclass) {
  post(natives::pauseBackgroundMusic);
}

JNIEXPORT void Java_org_gxeng2dx_lib_voice_VoiceHelper_nativeResumeBgMuisc(JNIEnv*, jclass) {
  post(natives::resumeBackgroundMusic);
}

// SDKNative

JNIEXPORT void Java_org_vdovanu_zorq_sdk_lib_SDKNative_initPlatform(JNIEnv* env, jclass, jstring clientChannel,
                                                                    jint channelId, jboolean useAccountService,
                                                                    jstring logoName, jboolean logoOnCenter,
                                                                    jboolean quotaPayment, jstring packageName,
                                                                    jstring button1Name, jstring button2Name) {
  // The strings are converted in the capture list, on the Java thread; `[=]` copies the number and
  // the flags. All settings are stored by one task, so other work on the main thread sees either
  // none of them or the whole set.
  post([=, channel = toText(env, clientChannel), logo = toText(env, logoName), package = toText(env, packageName),
        button1 = toText(env, button1Name), button2 = toText(env, button2Name)] {
    AndroidPlatformCfg::mClientChannel = channel;
    AndroidPlatformCfg::mChannelId = channelId;
    AndroidPlatformCfg::mIsUseDovanuLogin = useAccountService;
    AndroidPlatformCfg::mLogoName = logo;
    AndroidPlatformCfg::mIsLogoOnCenter = logoOnCenter;
    AndroidPlatformCfg::mIsQuotaPayment = quotaPayment;
    AndroidPlatformCfg::mPackageName = package;
    AndroidPlatformCfg::mCustomBtn1Name = button1;
    AndroidPlatformCfg::mCustomBtn2Name = button2;
    // The manager gets the same flag as mIsUseDovanuLogin, in the same task, so the two agree.
    platformManager().setUsePlatformLogin(useAccountService);
  });
}

JNIEXPORT void Java_org_vdovanu_zorq_sdk_lib_SDKNative_verifyLogin(JNIEnv* env, jclass, jstring loginData,
                                                                   jstring channel) {
  post(AndroidPlatformMgr::verifyLogin, toText(env, loginData), toText(env, channel));
}

JNIEXPORT void Java_org_vdovanu_zorq_sdk_lib_SDKNative_logout(JNIEnv*, jclass) { post(channel::leaveGame); }

JNIEXPORT jobject Java_org_vdovanu_zorq_sdk_lib_SDKNative_getRoleObj(JNIEnv* env, jclass) {
  // The constructor is looked up by the types of the values that roleObj gives, in their order.
  // Changing these means changing the Java constructor too.
  return fetchObject(env, "org/vdovanu/zorq/sdk/lib/RoleObj", natives::roleObj);
}

JNIEXPORT jobject Java_org_vdovanu_zorq_sdk_lib_SDKNative_getRoleExtraDataObj(JNIEnv* env, jclass) {
  return fetchObject(env, "org/vdovanu/zorq/sdk/lib/RoleExtraDataObj", natives::roleExtraDataObj);
}

// GameSdk

JNIEXPORT jobject Java_com_vdovanu_zorq_sdk_GameSdk_getWdjExtraData(JNIEnv* env, jclass) {
  // Having no captures, the lambda converts to the plain function pointer that fetchObject()
  // takes. It runs on the main thread, so `ucid` is read there, and it needs a Java constructor
  // with one parameter.
  return fetchObject(env, "com/vdovanu/zorq/sdk/WdjExtraData", [] {
    Log::debug("--Java_com_vdovanu_zorq_sdk_GameSdk_getWdjExtraData-->ucid:{}", Android_uc::ucid);
    return java::Values{Android_uc::ucid};
  });
}

// InterfaceHelper

JNIEXPORT void Java_com_zorq_helper_InterfaceHelper_clickOKButton(JNIEnv*, jclass, jint resume, jint callbackId) {
  // Both buttons end in the same function with the same kind of arguments. The two numbers from
  // Java are all that tells the game which one was clicked.
  post(natives::clickAlertButton, resume, callbackId);
}

// As with the music natives, the spelling is part of the name that the VM looks for.
JNIEXPORT void Java_com_zorq_helper_InterfaceHelper_clickCancleButton(JNIEnv*, jclass, jint resume, jint callbackId) {
  post(natives::clickAlertButton, resume, callbackId);
}

// Gxeng2dxRenderer: the gamepad

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxRenderer_nativeKeyUp(JNIEnv*, jclass, jint key) {
  // A lambda instead of a member pointer, since that form would evaluate keyboard() here, on the
  // Java thread.
  post([key] { keyboard().release(key); });
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxRenderer_nativeHandleTouchBegin(JNIEnv*, jclass, jfloat x, jfloat y) {
  post([x, y] { keyboard().moveStick({x, y}); });
}

JNIEXPORT void Java_org_gxeng2dx_lib_Gxeng2dxRenderer_nativeHandleTouchEnd(JNIEnv*, jclass, jfloat /*x*/,
                                                                           jfloat /*y*/) {
  // Where the finger was lifted does not matter: the stick gets a default-made position, whatever
  // the last touch set.
  post([] { keyboard().moveStick({}); });
}

}  // extern "C"
