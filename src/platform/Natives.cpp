#include "platform/Natives.h"

#include <initializer_list>

#include "common/Encodings.h"
#include "common/Format.h"
#include "common/Json.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/GameCfg.h"
#include "config/system/RegionalCfg.h"
#include "engine/scene/Director.h"
#include "hooks/Events.h"
#include "hooks/PlatformEvents.h"
#include "platform/ChannelFlow.h"
#include "platform/FunctionRegister.h"
#include "platform/GameSide.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/ChannelLogin.h"
#include "protocol/messages/Payment.h"

namespace natives {
namespace {

// Serves request types that share these three field names; the type alone decides which login the
// server sees.
template <typename Request>
void sendPartnerLogin(const std::string& accountId) {
  Request request;
  request.accountId = accountId;
  request.clientChannel = GameCfg::clientChannel;
  request.partnerName = AndroidFantiCfg::clientPartnerName;
  gameSide().send(request);
}

/// The empty text for a number that has no name.
std::string nameOf(int number, std::initializer_list<const char*> names) {
  // The range is checked before the index is used, since reading outside the list is undefined.
  // With four names, 2 gives the third, while -1 and 4 give the empty text. std::ssize is signed,
  // so the comparison with an int is sound.
  return number >= 0 && number < std::ssize(names) ? names.begin()[number] : "";
}

std::string friendsText(const RoleFacts& role) {
  // No friends manager gives the empty text, whereas a manager with no friends gives an empty JSON
  // array and a line break.
  if (!role.friends) return {};
  // Made as an array from the start, because a default Json::Value that nothing is appended to
  // would be written as null.
  Json::Value list(Json::arrayValue);
  for (const RoleFacts::Friend& known : *role.friends) {
    Json::Value entry;
    entry["roleid"] = known.roleId;
    entry["intimacy"] = known.intimacy;
    entry["nexusid"] = 1;
    entry["nexusname"] = "好友";
    list.append(entry);
  }
  return qzJsonWrite(list) + "\n";
}

}  // namespace

void init(const std::string& tag) { platformManager().init(PlatformConfig::getPlatformTag(tag)); }

void setServerInfo(const ChannelResult& server) {
  const auto text = [&](const char* key) { return channel::valueOf(server, key); };
  const auto number = [&](const char* key) { return channel::leadingNumber(text(key)); };
  GameSide& game = gameSide();
  // The old connection is closed before the server entry changes, and the new one is opened only
  // after it, so that connect() finds the new address.
  if (game.isConnected()) game.disconnect();
  // The whole entry is replaced: a Server field that isn't named here falls back to its default
  // and keeps nothing of the previous server.
  game.server() = {.id = number("id"),
                   .viewId = number("viewId"),
                   .name = text("name"),
                   .host = text("ip"),
                   .port = number("port"),
                   .isNew = number("new") != 0,
                   .state = number("state"),
                   .description = text("desc")};
  game.connect();
}

void googleLoginCallback(const std::string& accountId) { sendPartnerLogin<req_login_google_android_new>(accountId); }

void facebookLoginCallback(const std::string& accountId) {
  // If no connection can be had, the login is dropped and nothing is sent.
  if (channel::ensureConnected()) sendPartnerLogin<req_login_facebook_android_new>(accountId);
}

void sendGooglePayResultToServer(const std::string& signature, const std::string& purchaseData) {
  // The values are encoded because purchase data or a signature may hold "&", "=" or "+", which
  // would split the form body or be read as a space.
  const std::string body = "data=" + UrlEncode(purchaseData) + "&sign=" + UrlEncode(signature) +
                           "&package_name=" + UrlEncode(GameCfg::clientChannel);
  platformManager().sendGooglePayResultToServer(AndroidFantiCfg::googlePayURL, body);

  // The game server gets two packets with the same signature and purchase data; only this one
  // names the client channel.
  req_google_pay pay;
  pay.signature = signature;
  pay.purchaseData = purchaseData;
  pay.clientChannel = GameCfg::clientChannel;
  gameSide().send(pay);

  req_google_pay_localinfo record;
  record.signature = signature;
  record.purchaseData = purchaseData;
  gameSide().send(record);
}

void sendGooglePay(const std::string& first, const std::string& second) {
  req_winner_google_wallet_pay request;
  request.firstText = first;
  request.secondText = second;
  gameSide().send(request);
}

// Shares its event type with setVipUiBtnEnable; the second value, false here and true there, tells
// subscribers which buttons are meant.
void setChargeBtnEnable(bool enable) { events::publish(PaymentButtonsEnabled{enable, false}); }

void setVipUiBtnEnable(bool enable) { events::publish(PaymentButtonsEnabled{enable, true}); }

void dialogOk() { gameSide().answerGameDialog(true); }

void dialogCancel() { gameSide().answerGameDialog(false); }

void clickAlertButton(int resume, int callbackId) {
  // The game is running again before the callback is called, so the callback may rely on that. The
  // two numbers are independent: (1, 0) only resumes, and (0, 7) only calls function 7.
  if (resume != 0) {
    engine::Director::get().resume();
    gameSide().resumeMusic();
    engine::Director::get().startAnimation();
  }
  if (callbackId != 0) callFunction(callbackId);
}

void gameOnResume() { gameSide().resumePackageDownload(); }

void downloadPercent(int percent, std::int64_t speed) { gameSide().showPackageDownload(percent, speed); }

void writeSpxFileCallback(const std::string& file, const std::string& text, int first, int second) {
  events::publish(VoiceRecorded{file, text, first, second});
}

void speechRecognizerCallback(int first, const std::string& text, const std::string& voiceId, int kind, int channel) {
  // The hook takes the channel before the kind, the other way round from this function and the
  // event. Both are ints, so the compiler wouldn't notice a swap.
  tellRecognizedSpeech(voiceId, text, channel, kind);
  events::publish(SpeechRecognized{first, text, voiceId, kind, channel});
}

void startPlaying(const std::string& file, int first, int second) {
  Log::debug("nativeStopPlaying.....开始播放.....");
  events::publish(VoicePlayback{true, file, first, second});
}

void stopPlaying(const std::string& file, int first, int second) {
  Log::debug("nativeStopPlaying.....停止播放.....");
  events::publish(VoicePlayback{false, file, first, second});
}

void pauseBackgroundMusic() { gameSide().pauseMusic(); }

void resumeBackgroundMusic() { gameSide().resumeMusic(); }

java::Object exceptionInfo() {
  // Starts from the placeholders and overwrites what is known. Without a character the three role
  // fields keep their "no_get_..." texts, and only the server id is filled in.
  java::Object info = exceptionInfoWithoutGame();
  info.fields["serverID"] = std::to_string(gameSide().server().id);
  if (const std::optional<RoleFacts> role = gameSide().role()) {
    info.fields["roleID"] = std::to_string(role->id);
    info.fields["roleWhereId"] = std::to_string(role->sceneId);
    info.fields["roleLvl"] = std::to_string(role->level);
  }
  return info;
}

// Reads only GameCfg and constants and stays away from gameSide(), which belongs to the main
// thread. The keys are the names of text fields of the Java class.
java::Object exceptionInfoWithoutGame() {
  return {"org/gxeng2dx/lib/Gxeng2dxExceptionInfo",
          {{"roleID", "no_get_roleId"},
           {"serverID", "0"},
           {"roleWhereId", "no_get_whereId"},
           {"gamePlatform", GameCfg::clientChannel},
           {"gameChannel", GameCfg::clientChildrenChannel},
           {"gameVersion", GameCfg::clientVersion},
           {"roleLvl", "no_get_roleLvl"}}};
}

java::Values roleObj() {
  // Without a character the role's values are zeros and empty texts, but the server's are still
  // the current ones.
  const RoleFacts role = gameSide().role().value_or(RoleFacts());
  const Server& server = gameSide().server();
  // As constructor arguments these give the signature (IILjava/lang/String;Ljava/lang/String;II)V,
  // so a reordering has to be matched in the Java class.
  return {role.id, server.id, role.name, server.name, role.level, role.createTime};
}

java::Values roleExtraDataObj() {
  const std::optional<RoleFacts> role = gameSide().role();
  // These defaults have the same count and types as the list below, so the constructor signature
  // is the same with and without a character. They aren't taken from a default RoleFacts, because
  // its job 0 would be named "剑士" although nobody is in play.
  java::Values values{0, "", "", 0, 0, 0, "", 0, "", ""};
  if (role) {
    values = {role->job,
              nameOf(role->job, {"剑士", "法师", "刺客", "龙骑士"}),
              nameOf(role->sex, {"男", "女"}),
              role->battleForce,
              role->vipLevel,
              role->guildId,
              role->guildName,
              role->guildPosition,
              nameOf(role->guildPosition, {"没有公会", "会长", "副会长", "精英", "会员"}),
              friendsText(*role)};
  }
  for (const java::Value& value : values) {
    if (const int* number = std::get_if<int>(&value)) Log::debug("--c++-->{}", *number);
    if (const std::string* text = std::get_if<std::string>(&value)) Log::debug("--c++-->{}", *text);
  }
  return values;
}

}  // namespace natives
