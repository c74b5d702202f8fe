#pragma once

#include <map>
#include <string>

/// "skeletonVerify.ini": the MD5 digest that each skeleton file must have.
class Md5VerifyCfg {
 public:
  static void load(const std::string& path);

  /// Lowercase hexadecimal; empty for a file that is not listed.
  static std::string getCfgFileMd5(const std::string& fileName);

  static inline std::map<std::string, std::string> allFileAndMd5s;
};
