#pragma once

#include <map>
#include <string>

/// "fanti_config.ini", which only the traditional-Chinese edition reads.
class AndroidFantiCfg {
  static constexpr int kMyCardLevel = 15;

 public:
  static void load(const std::string& path);

  static inline std::string googlePayURL;  ///< receives the results of store purchases
  static inline int openMyCardPayNeedLevel = kMyCardLevel;
  static inline std::string clientPartnerName;  ///< of this client's channel
};

/// "KoreaPlatformJump.ini": the page of each channel that offers the level reward.
class KoreaPlatformJump {
 public:
  static void load(const std::string& path);

  /// Empty for a channel without a page.
  static std::string getUrl(const std::string& channel);

  static inline std::map<std::string, std::string> platformUrls;
};
