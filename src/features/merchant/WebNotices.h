#pragma once

#include <map>
#include <string>

#include "common/ThreadMessage.h"

/// One link of the settings screen, as the link service lists it.
struct JumpWebsite {
  bool view = false;  ///< whether the settings screen shows it
  std::string url;
};

/// Keeps the platform's notice, which the notice service gives after the login screen has connected, for the helper's
/// news page. The text outlives the receiver and a return to the login screen. Main thread only.
class PlatformNoticeDelegate : public ThreadDelegateProtocol {
 public:
  /// Acts on a finished notice request; a body that is not JSON leaves the notice as it was and logs an error.
  void recieveThreadMessage(ThreadMessage& message) override;
  static void setPlatformNotice(const std::string& content) { mPlatformNotice = content; }

  static inline std::string mPlatformNotice;
};

/// Keeps the links of the settings screen, which the link service gives, by their ids. Links are replaced by id and
/// never removed. Main thread only.
class JumpWebsiteDelegate : public ThreadDelegateProtocol {
 public:
  void recieveThreadMessage(ThreadMessage& message) override;
  /// Whether the link `id` is there and to be shown.
  static bool shows(int id);

  static inline std::map<int, JumpWebsite> JumpWebsiteDatas;
};
