#pragma once

#include <string>

#include "platform/AndroidPlatFormManage.h"

/// For the channels whose Java side collects named values and is then told to run an action with them: pipaw, pptv,
/// xunlei, kugou and mumayi.
class SdkUtil {
 public:
  /// As a value, has the bridge find the text itself where it can.
  static constexpr const char* kAuto = "auto";

  explicit SdkUtil(const std::string& channelTag);

  /// Calls the setter of each name that the channel understands, in the order of the names. The server's and the
  /// character's values come from the game, whatever the entry holds; without a character the latter are left out.
  void sendGameInfo(const ChannelResult& values) const;
  void sendGameInfo(const std::string& name, const std::string& value = kAuto) const;

  void sendParam(const std::string& setter, const std::string& value) const;
  void runSdkMethod(const std::string& action) const;

 private:
  std::string mPackage;
  bool mHasLoginFlags;
};
