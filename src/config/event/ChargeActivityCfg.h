#pragma once

// Activities that reward charging or spending. The server sends their rows; the file forms are not used at start-up.

#include <deque>
#include <string>
#include <vector>

struct obj_accumulate_consume;
struct obj_accumulate_recharge;
struct obj_fat_award_activity;
struct obj_gift_activity;
struct obj_operate_once_recharge;
struct obj_operate_recharge;

/// One step of an activity.
struct ChargeActItemDef {
  int getRmb() const { return rmb; }

  int rmb = 0;        ///< the amount that reaches it
  std::string award;  ///< reward commands
};

struct ChargeActivityDef {
  enum AwardType { kFirstCharge, kAddOnceCharge, kOnceCharge, kAddCharge, kAddConsume, kConsumeFat, kGroupBuy };

  int getActivityId() const { return activityId; }
  int getStartTime() const { return startTime; }
  int getOverTime() const { return overTime; }
  int getAwardType() const { return awardType; }
  std::vector<const ChargeActItemDef*> getAwards() const;
  /// The award of the step of exactly this amount, else empty.
  std::string getAward(int amount) const;
  bool includeCurSr(int serverId) const;

  /// The server's time as of its last answer, by which all windows are judged.
  static inline int server_time = 0;

  int activityId = 0;
  int startTime = 0;
  int overTime = 0;
  int awardType = 0;
  std::string channel;  ///< "-1": every channel
  std::string title;
  std::string content;
  std::vector<int> serverIds;  ///< -1: every server
  std::vector<ChargeActItemDef> awards;
  int awardNum = 0;  ///< how many steps to look at for a claimable award
};

/// Main thread. A row stays valid for the whole run, also after the server has replaced it, as screens keep pointers.
class ChargeActivityCfg {
 public:
  using Rows = std::vector<const ChargeActivityDef*>;

  /// The rows that are open on that server now, both ends of their windows excluded.
  Rows getCfg(int serverId) const;
  Rows getCfgPlatform(int serverId, const std::string& platform) const;
  /// Every row, open or not.
  const Rows& allRows() const { return rows; }

 protected:
  /// How the files of the tables differ.
  struct FileForm {
    const char* companion;
    bool isFirstCharge = false;
    bool prefersOwnContent = false;
  };

  /// Appends the sections whose windows hold the device's time.
  void appendFile(const std::string& path, const FileForm& form);
  void append(ChargeActivityDef row);

  Rows rows;

 private:
  std::deque<ChargeActivityDef> mEveryRow;
};

class FirstChargeCfg : public ChargeActivityCfg {
 public:
  void load(const std::string& path);
  /// Takes only the records whose windows hold the server's time.
  void addData(const std::vector<obj_gift_activity>& records);
};

class OnceChargeActCfg : public ChargeActivityCfg {
 public:
  void load(const std::string& path);
  void addData(const std::vector<obj_operate_once_recharge>& records);
};

class AddOnceChargeActCfg : public ChargeActivityCfg {
 public:
  /// Unlike the other loaders, this keeps the rows that are there.
  void load(const std::string& path);
  void addData(const std::vector<obj_operate_recharge>& records);
};

class AddConsumeActCfg : public ChargeActivityCfg {
 public:
  void load(const std::string& path);
  void addData(const std::vector<obj_accumulate_consume>& records);
};

class AddChargeActCfg : public ChargeActivityCfg {
 public:
  void load(const std::string& path);
  void addData(const std::vector<obj_accumulate_recharge>& records);
};

class ConsumeFatAwardActCfg : public ChargeActivityCfg {
 public:
  void load(const std::string& path);
  void addData(const std::vector<obj_fat_award_activity>& records);
};

class ChargeActivityCfgMgr {
 public:
  static inline FirstChargeCfg mFirstChargeCfg;
  static inline OnceChargeActCfg mOnceChargeCfg;
  static inline AddOnceChargeActCfg mAddOnceChargeCfg;
  static inline AddConsumeActCfg mAddConsumeActCfg;
  static inline AddChargeActCfg mAddChargeActCfg;
  static inline ConsumeFatAwardActCfg mConsumeFatAwardActCfg;
};

struct itemStr {
  int isLight = 0;  ///< the effect over the item, 1 to 3; 0 for none
  std::string awardItem;
};

struct FirstChargeAwardCfgDef {
  int activityId = 0;
  std::vector<itemStr> items;
  int target = 0;
  int awardNumber = 0;
};

class FirstChargeAwardCfg {
 public:
  static void load(const std::string& path);

  static inline std::vector<FirstChargeAwardCfgDef> vec;
};
