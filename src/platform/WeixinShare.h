#pragma once

#include <string>

namespace weixinshare {

/// Sharing through WeChat. The Java side gives the arguments their meaning. Main thread only.
class WeixinShare {
 public:
  WeixinShare() = delete;

  static void sendTextWeixin(const std::string& text, bool flag);
  static void sendImageWeixin(const std::string& path, int number, bool flag);
  static void sendUrlWeixin(const std::string& first, const std::string& second, const std::string& third, bool flag);
  static std::string getSDCardDirectory();
  static bool wxSdkVersion();
};

}  // namespace weixinshare
