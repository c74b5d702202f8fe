#pragma once

// What the app's Java part may ask of the game, in C++ terms. jni/Exports.cpp exports these under their JNI names and
// brings each call onto the main thread, on which alone they may run. Natives that only pass a call on to the channel
// manager or the engine have no function here.

#include <cstdint>
#include <string>

#include "platform/AndroidPlatFormManage.h"
#include "platform/Java.h"

namespace natives {

/// Starts the channel of this tag.
void init(const std::string& tag);

/// Makes the server with the keys id, viewId, name, ip, port, state, new and desc the current one, and connects anew.
void setServerInfo(const ChannelResult& server);

void googleLoginCallback(const std::string& accountId);
void facebookLoginCallback(const std::string& accountId);
/// Hands a purchase to the verification service and to the game server.
void sendGooglePayResultToServer(const std::string& signature, const std::string& purchaseData);
void sendGooglePay(const std::string& first, const std::string& second);

void setChargeBtnEnable(bool enable);
void setVipUiBtnEnable(bool enable);

void dialogOk();
void dialogCancel();
/// Either button of createSingleButtonAlert and createDoubleButtonAlert.
void clickAlertButton(int resume, int callbackId);

/// Takes up the download of a new application package again.
void gameOnResume();
/// `speed` is in KB/s.
void downloadPercent(int percent, std::int64_t speed);

// Voice messages; see Voice.h.

void writeSpxFileCallback(const std::string& first, const std::string& second, int third, int fourth);
void speechRecognizerCallback(int first, const std::string& text, const std::string& voiceId, int kind, int channel);
void startPlaying(const std::string& file, int first, int second);
void stopPlaying(const std::string& file, int first, int second);
void pauseBackgroundMusic();
void resumeBackgroundMusic();

// What the Java side reads about the player.

/// For its crash reports.
java::Object exceptionInfo();
/// The same from what never changes, for when the main thread does not answer. Any thread.
java::Object exceptionInfoWithoutGame();
/// The arguments of the constructors of RoleObj and RoleExtraDataObj.
java::Values roleObj();
java::Values roleExtraDataObj();

}  // namespace natives
