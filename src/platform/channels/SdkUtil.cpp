/*
 * Turns named values into setter calls on a channel's SdkGameInfo class and starts actions through
 * its SdkUtil class. For each name, textFor finds the text, setterOf spells the setter and
 * sendParam makes the call. Nothing is kept on this side between calls, so values have to be sent
 * before the action that relies on them.
 */
#include "platform/channels/SdkUtil.h"

#include <cctype>
#include <optional>

#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/Java.h"

namespace {

/// Nothing for a name that is not understood or has no value now.
std::optional<std::string> textFor(const std::string& name, const ChannelResult& values, bool hasLoginFlags) {
  // at() throws for an unknown key, so name has to come from values itself, as in sendGameInfo.
  const std::string& given = values.at(name);
  for (const char* plain : {"amount", "describe", "gameName", "orderId", "userId", "userName"}) {
    if (name == plain) return given;
  }
  // For other channels these names fall through to the end and are not sent.
  if (hasLoginFlags && (name == "isCanCallCLoginRequest" || name == "isBackToSelectServer")) return given;
  // The order id must be in the same batch.
  if (name == "extraInfo") return given == SdkUtil::kAuto ? channel::valueOf(values, "orderId") : given;
  if (name == "serverId") return std::to_string(gameSide().server().id);
  if (name == "serverName") return gameSide().server().name;

  const std::optional<RoleFacts> role = gameSide().role();
  if (role && name == "roleId") return std::to_string(role->id);
  if (role && name == "roleName") return role->name;
  if (role && name == "roleLevel") return std::to_string(role->level);
  return std::nullopt;
}

/// "orderId" has the setter "setOrderId_".
std::string setterOf(std::string name) {
  // The name is not empty here, since textFor has no text for an empty one.
  name.front() = static_cast<char>(std::toupper(name.front()));
  return "set" + name + "_";
}

}  // namespace

SdkUtil::SdkUtil(const std::string& channelTag)
    : mPackage("com/vdovanu/zorq/sdk/" + channelTag), mHasLoginFlags(channelTag == "pipaw" || channelTag == "xunlei") {}

void SdkUtil::sendGameInfo(const ChannelResult& values) const {
  for (const auto& entry : values) {
    if (const auto text = textFor(entry.first, values, mHasLoginFlags)) sendParam(setterOf(entry.first), *text);
  }
}

void SdkUtil::sendGameInfo(const std::string& name, const std::string& value) const {
  sendGameInfo(ChannelResult{{name, value}});
}

void SdkUtil::sendParam(const std::string& setter, const std::string& value) const {
  java::call(mPackage + "/SdkGameInfo", setter, {value});
}

void SdkUtil::runSdkMethod(const std::string& action) const {
  java::call(mPackage + "/SdkUtil", "runSdkMethod", {action});
}
