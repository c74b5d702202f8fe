#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"

// The copies fought beside a partner whom the player picks among friends and guild members, and whose fighting copy
// the server supplies: the team copies, the friend dungeons and the pet dungeons. Each manager remembers whom the
// player fought with today (a partner helps once a day), asks to enter with a partner, and on the answer keeps the
// partner's record, enters the scene and closes the entry screens; the scene then places the partner from that
// record. Also the state of the ordinary dungeons. The main character makes all four, and deletes them with itself.
// Main thread only.

/// Told when the server reset the friend dungeons' runs of today: the dungeons' screen shows them anew.
struct FriendDungeonsReset {};

/// The partner of a run, as the scene builds it.
struct FriendPartner {
  int roleId = 0;  ///< 0 for none
  std::string name;
  int level = 0;
  int templateId = 0;
  int maxHp = 0;
  int attack = 0;
  int defence = 0;
  int hit = 0;
  int dodge = 0;
  int crit = 0;
  int beatCrit = 0;
  int critDamage = 0;
  int tenacity = 0;
  int holyDefence = 0;
  int holyDamage = 0;
  int clothId = 0;
  int lookItemId = 0;
  int fashionId = 0;
  int enchantId = 0;
  int enchantLvl = 0;
  int awakeLvl = 0;
  int wingsId = 0;
  int wingsDyeId = 0;
  int wingsRefineLvl = 0;
  std::vector<int> skillIds;
};

/// What every begin answer brings of the partner and its companions.
struct PartnerAnswer {
  int code = 0;
  int sceneId = 0;
  obj_roleBattleProp partner;
  obj_petBattleProp pet;
  obj_retinueBattleProp retinue;
  obj_cutepetInfo cutePet;
};

/// The companions that came with a partner.
struct PartnerCompanions {
  bool hasPet = false;
  bool hasRetinue = false;
  bool hasCutePet = false;
  obj_petBattleProp pet;
  obj_retinueBattleProp retinue;
  obj_cutepetInfo cutePet;
};

/// The team copies, each once a day, each partner once a day.
class TeamCopyMgr {
 public:
  void initMgr(const std::vector<int>& finished, const std::vector<int>& fought);
  void resetMgr();
  bool isCopyFinished(int copyId) const { return mFinishedCopies.contains(copyId); }
  bool isFighted(int roleId) const { return mFoughtPartners.contains(roleId); }
  void addFinishedCopy(int copyId) { mFinishedCopies.insert(copyId); }
  void addFriendFight(int roleId) { mFoughtPartners.insert(roleId); }
  void DelCopyIdFromFinish(int copyId) { mFinishedCopies.erase(copyId); }

  /// Refuses a finished copy or a partner of today with a tip; one request at a time.
  void readyIntoTeamCopy(int copyId, int partnerId);
  void ackBeginTeamCopy(const PartnerAnswer& answer);

  FriendPartner mPartner;
  PartnerCompanions mCompanions;
  int mRunPartnerId = 0;
  bool mPartnerDead = false;

 private:
  std::set<int> mFinishedCopies;
  std::set<int> mFoughtPartners;
};

namespace friendcopy {

/// A team copy fought today, offered once more for its price while the VIP level allows more resets today; the
/// chooser's copy is the one that the confirmation resets.
void offerTeamCopyReset();

}  // namespace friendcopy

/// The friend dungeons: their records of today, the entries left and the partners fought with.
class TeamDungeonMgr {
 public:
  static constexpr int kFinished = -1;

  void reqFightedFrineds();
  void ackTeamDungeonData(const ack_getfrienddunge_data& answer);
  void ackFightedFriends(int code, const std::vector<int>& fought, int leftTimes);
  void resetTeamDungeonData(const ack_friendDunge_reset& answer);
  void readyIntoTeamDungeon(int sceneId, int partnerId);
  void ackBeginTeamDungeon(const PartnerAnswer& answer);

  bool isFighted(int roleId) const { return mFoughtPartners.contains(roleId); }
  /// Not started today.
  bool isNewFight(int dungeonId) const { return !mRecords.contains(dungeonId); }
  /// Left half-way today.
  bool isHalfWayQuit(int dungeonId) const;
  /// 0 when there is none.
  int getRecordByIndex(int dungeonId) const;
  int getLeftTimes() const { return mLeftTimes; }
  void setLeftTimes(int times) { mLeftTimes = times; }
  /// The partner of the run left half-way.
  int getRoleUponTime() const { return mLastPartner; }
  void setRoleUponTime(int roleId) { mLastPartner = roleId; }

  FriendPartner mPartner;
  PartnerCompanions mCompanions;
  int mRunPartnerId = 0;
  bool mPartnerDead = false;

 private:
  void takeRecords(const std::vector<obj_friendDunge_record>& records);

  std::set<int> mFoughtPartners;
  std::map<int, int> mRecords;  ///< dungeon id: -1 finished, else the scene to go on at (0 its first)
  int mLeftTimes = 0;
  int mLastPartner = 0;
};

/// The pet dungeons, fought beside a partner's character and pet.
class PetDungeonMgr {
 public:
  void reqFightedFrineds();
  void ackFightedFriends(int code, const std::vector<int>& fought);
  bool isFighted(int roleId) const { return mFoughtPartners.contains(roleId); }
  /// Short of energy opens the energy dialog; a partner of today is refused with a tip.
  void readyIntoPetDungeon(int sceneId, int partnerId);
  void ackBeginPetDungeon(const ack_begin_pet_dunge& answer);

  FriendPartner mPartner;
  bool mHasPet = false;
  obj_petBattleProp mPet;
  int mRunPartnerId = 0;
  bool mPartnerDead = false;

 private:
  std::set<int> mFoughtPartners;
};

/// The ordinary dungeons' states: the level reached, the resets and the sweeping.
class DungeonMgr {
 public:
  void initDungeonStates(const std::vector<obj_dungeonstate>& states) { mStates = states; }
  /// Overwrites the first state of that dungeon, or appends the state.
  void setDungeonStateByIndex(const obj_dungeonstate& state, int dungeonId);
  int getDungeonLevelByIndex(int dungeonId) const;
  int getDungeonResetTimesByIndex(int dungeonId) const;
  void setDungeonLevelByIndex(int dungeonId, int level);
  void setDungeonResetTimesByIndex(int dungeonId, int resets);
  /// The level that a sweep reaches: the dungeon's first level - 1 + progress mod 100; 0 without a state.
  int setReallyCanSweepedLevel(int dungeonId) const;
  int getDungeonSweepedLevel(int dungeonId) const { return setReallyCanSweepedLevel(dungeonId); }
  bool DungeonCanSweepedByIndex(int dungeonId) const;
  const std::vector<obj_dungeonstate>& states() const { return mStates; }

 private:
  const obj_dungeonstate* stateOf(int dungeonId) const;

  std::vector<obj_dungeonstate> mStates;
};
