#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// One boss page of the mystical copies.
struct MysticalCopyListCfgDef {
  /// The positive numbers of `day`.
  std::vector<int> getOpenDays() const;

  std::string copylist;  ///< scene ids, separated by ';'
  std::string icon;
  std::string listname;
  std::string day;
  int openLvl = 0;
  int copyType = 0;
};

/// The lists in which mystical copies are offered, numbered from 1.
class MysticalCopyListCfg {
 public:
  static void load(const std::string& path);

  static const MysticalCopyListCfgDef* getCfg(int index) { return m_copylist.find(index); }
  static std::vector<int> getCopyID(int index);
  /// The last list that holds the copy; 0 when none does.
  static int getIndexFromCopyId(int copyId);

  /// Works out the closed lists from those that the server reports `open`. They follow the first open list and wrap
  /// round, which is the order in which they will open. Main thread.
  static void findNoOpenList(const std::vector<int>& open);
  static std::vector<int> getNoOpenList() { return m_noOpenCopyList; }
  static int getNoOpenListSize() { return static_cast<int>(m_noOpenCopyList.size()); }

  static inline int listcount = 0;
  static inline int replacePeriod = 0;
  static inline int activeGroup = 0;
  static inline int copyCountPerGroup = 0;
  static inline int existTime = 0;

 private:
  static void setmCopyId2Index(int index, const std::string& copylist);

  static inline RowStore<MysticalCopyListCfgDef> m_copylist;
  static inline RowStore<int> mCopyId2Index;
  static inline std::vector<int> m_noOpenCopyList;
};

struct MysticalMonsterDef {
  int monsterId = 0;  ///< 0 for a monster that does not appear
  int existTime = 0;
  int param1 = 0;
  int param2 = 0;
  int dialogId = 0;  ///< the boss only
  int param3 = 0;    ///< all but the boss
};

struct MysticalCopyDef {
  /// What the chances are multiplied by for a player who has entered `entries` times.
  float getDiscount(int entries) const;

  /// Appends every monster to `out` and stores the boss.
  void getMysticalMonsters(std::vector<MysticalMonsterDef>& out, MysticalMonsterDef& bossOut) const;
  /// Draws for each: a monster that stays away is appended as zeros, and a boss that does only loses its `monsterId`.
  void getMysticalMonsters(int entries, std::vector<MysticalMonsterDef>& out, MysticalMonsterDef& bossOut) const;

  std::vector<MysticalMonsterDef> monsters;
  std::vector<int> appearProps;  ///< each monster's chance, in percent
  std::vector<std::string> awards;
  std::vector<int> awardProps;
  int bossAppearProp = 0;
  int minLv = 1;
  MysticalMonsterDef boss;
  std::string bossAward;
  std::vector<float> monster_discount;
  std::vector<float> boss_discount;
};

/// The mystical copies by scene id. For an unknown copy the selections change nothing.
class MysticalCopyCfg {
 public:
  static void load(const std::string& path);

  static const MysticalCopyDef* getcfg(int copyId) { return m_MysticalCopyData.find(copyId); }

  static void getMysticalMonsters(int copyId, std::vector<MysticalMonsterDef>& out, MysticalMonsterDef& boss);
  static void getMysticalMonsters(int copyId, int entries, std::vector<MysticalMonsterDef>& out,
                                  MysticalMonsterDef& boss);
  /// Appends the ids of `all` monsters, or of a draw.
  static void getMysticalMonsterIds(int copyId, int entries, bool all, std::vector<int>& ids, MysticalMonsterDef& boss);

 private:
  static inline RowStore<MysticalCopyDef> m_MysticalCopyData;
};
