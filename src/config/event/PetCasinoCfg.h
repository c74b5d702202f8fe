#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The steps in which one band of levels may bet; the three lists are equally long.
struct ActivityPetCosinoWagerLevel {
  std::vector<int> gold;
  std::vector<int> rmb;
  std::vector<int> thief;
};

/// Betting on pet matches, as it stands on the day of loading.
struct tagActivityPetCosinoCfg {
  const ActivityPetCosinoWagerLevel* getWager(int level) const;
  std::string getInfo() const { return info; }
  /// A line for the log.
  std::string dump() const;

  bool isOpen = true;
  std::vector<std::vector<int>> matchTimes;  ///< for each match its rising times, in seconds since the epoch
  std::string info;
  int rewards = 0;                                            ///< of the pets' owners
  std::map<std::string, ActivityPetCosinoWagerLevel> wagers;  ///< by level range
  std::vector<std::string> petDataBak;
};

class ActivityPetCosinoCfgMgr {
 public:
  static void load(const std::string& path);
  static std::unique_ptr<tagActivityPetCosinoCfg> readcfg();
  static void replacecfg(std::unique_ptr<tagActivityPetCosinoCfg> settings);

  /// Null before the load.
  static const tagActivityPetCosinoCfg* getcfg() { return _cfg.get(); }

 private:
  static inline std::unique_ptr<tagActivityPetCosinoCfg> _cfg;
  static inline std::string _fullpath;
};
