#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/text/Label.h"

struct FamousCfgDef;
struct FamousDungeCfgDef;
struct ack_fameshall_fameslist;
struct ack_finish_famesHall;
struct obj_fames_info;

/// Asked as the hero goes into a wave of the hall of fame. The daily schedule, if due to come back, is held aside so
/// that it does not open over the fight, and sets `scheduleHeld`.
struct FamousHallEntered {
  bool* scheduleHeld = nullptr;
};

/// Told as the hall of fame shows again after a wave for which it held the daily schedule aside: it is due again.
struct FamousHallScheduleReleased {};

/// One famous player on one position of one wave, as the server's list names it. Copied by value.
struct FamousData {
  static FamousData from(const obj_fames_info& record, int key, int position);

  int key = 0;  ///< FamousDungeMgr's map key; also the id of the character built from it
  std::string name;
  int level = 0;
  int roleTpltId = 0;
  int weaponId = 0;  ///< the weapon's look
  int enchantId = 0;
  int enchantLvl = 0;
  int awakeLvl = 0;
  int position = 0;  ///< 0 to 3 within the wave
  int wingsId = 0;
  int wingsDyeId = 0;
  int wingsRefine = 0;
};

/// The hall of fame: a tower of waves fought one at a time, each against the famous players who reached it. The
/// server keeps the player's current, highest and first listed wave, and the version of its list of famous players,
/// which this manager holds once fetched. Main thread only.
///
/// No request is locked: a second press sends a second request. A refusal is shown as the server's error.
class FamousDungeMgr {
 public:
  /// The hall of fame of the game under way; null while there is none.
  static inline FamousDungeMgr* mCurrent = nullptr;

  static constexpr int kHallSceneId = 501224;  ///< the one copy of the hall, sent with each start and finish

  FamousDungeMgr() = default;
  virtual ~FamousDungeMgr();
  FamousDungeMgr(const FamousDungeMgr&) = delete;
  FamousDungeMgr& operator=(const FamousDungeMgr&) = delete;

  int getCurTimeLimit() const { return CurTimeLimit; }
  void setCurTimeLimit(int seconds) { CurTimeLimit = seconds; }
  int getCurWave() const { return CurWave; }
  void setCurWave(int wave) { CurWave = wave; }
  int getTopWave() const { return TopWave; }
  void setTopWave(int wave) { TopWave = wave; }
  int getStartWave() const { return StartWave; }
  void setStartWave(int wave) { StartWave = wave; }
  int getFamesVersion() const { return FamesVersion; }
  void setFamesVersion(int version) { FamesVersion = version; }
  bool getScheduleMark() const { return ScheduleMark; }
  const std::map<int, FamousData>& famousMap() const { return FamousMap; }

  // Requests

  /// The player's waves; with no famous players held, their list first, whose answer asks for the waves.
  void reqFamousDungeData();
  /// Starts `wave`, or the current wave for 0.
  void reqEnterFamousDunge(int wave);
  void famousDungeWin();
  void famousDungeFail();
  /// These two end the fight first (the game's state becomes Lost), then report it as lost.
  void famousDungeGiveUp();
  void famousDungeTimeUp();

  // Answers

  /// Stores the four positions' lists, then asks for the player's waves with version 0.
  void ackFamousList(const ack_fameshall_fameslist& answer);
  /// Brings the player back to town if need be, stores the waves and opens the hall.
  void ackFamousDungeData(int curWave, int topWave, int startWave, int result, int version);
  /// Enters the hall's copy from a town; outside a town it does nothing.
  void ackEnterFamousDunge(int result, int sceneId);
  /// Opens the result panel with the award of the last wave listed, or without one.
  void ackResult(const ack_finish_famesHall& answer);
  /// The server's list has changed: it is fetched again, at once if the hall is open.
  void clearFamousList() { FamousMap.clear(); }

  // Lookups; a wave of -1 is the current one.

  const FamousCfgDef* getFamousCfgDef(int position, int wave) const;
  const FamousDungeCfgDef* getFamousDungeCfgDef(int wave) const;
  /// Null when the list has nobody on that position of that wave.
  const FamousData* getFamousData(int position, int wave) const;

  // The run's countdown on the battle HUD.

  void createTimer();
  void showTimerLabel();
  /// Each second in the hall's copy: counts down while the fight goes on, and gives up when the time is over.
  void perSecTimer(float dt);
  void deleteTimer();
  /// What the countdown shows: "mm:ss", and "00:00" below one second.
  static std::string timeText(int seconds);

 private:
  void finish(int outcome) const;

  int CurTimeLimit = 0;
  int CurWave = 0;
  int TopWave = 0;
  int StartWave = 0;
  int FamesVersion = 0;
  engine::Weak<engine::Label> TimerLabel;  // a child of the battle HUD, which may go first
  bool ScheduleMark = false;
  std::map<int, FamousData> FamousMap;
};
