#pragma once

#include <map>
#include <memory>
#include <string>

/// The awards for inviting friends. An award's id is the level that the friends must reach × 10000 + how many must.
struct tagActivityInviteCfg {
  bool open = true;
  std::map<int, int> awardLvls;
  std::map<int, std::string> awardItems;  ///< one reward command each
  std::map<int, int> awardTypes;
};

class ActivityInviteCfgMgr {
 public:
  static void load(const std::string& path);
  static std::unique_ptr<tagActivityInviteCfg> readcfg();
  static void replacecfg(std::unique_ptr<tagActivityInviteCfg> settings);

  /// Null before the load.
  static const tagActivityInviteCfg* getcfg() { return _cfg.get(); }

 private:
  static inline std::unique_ptr<tagActivityInviteCfg> _cfg;
  static inline std::string _fullpath;
};
