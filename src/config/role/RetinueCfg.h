#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "common/ItemGroup.h"
#include "config/Property.h"

struct RetinueCommonData {
  std::map<int, std::vector<int>> commonSkills;  ///< By step, then by position; 0 in an empty place.
  std::map<int, int> starToMaxLvl;
  std::vector<int> rmbSummonCosts;
  int cooldown = 0;
  int resetCost = 0;
  int resetTimes = 0;
  int transformId = 0;
};

/// A retinue's look up to level `lvl`.
struct RetinueOutline {
  int lvl = 0;
  int resId = 0;
  std::string monsterMg;
  std::string monsterHead;
};

struct RetinueModDef {
  /// Null above the last look's level.
  const RetinueOutline* getOutlineData(int lvl) const;
  bool checkRetinueLvlupMaterial(int itemId) const;
  bool checkRetinueStarupMaterial(int itemId) const;

  int id = 0;
  std::string name;
  int steps = 0;
  int position = 0;
  int bexp = 0;
  int bstarexp = 0;
  int maxlvl = 0;
  int maxstar = 0;
  int batk = 0;
  int bdef = 0;
  int bhp = 0;
  float bhit = 0;
  float bdodge = 0;
  float bcri = 0;
  int privateskill = 0;  ///< Both skill ids are as the file writes them.
  int commonskill = 0;
  int upNeedLvl = 0;
  int upNeedStar = 0;
  std::string dropdesc;
  std::vector<ItemCell> materials;  ///< To compose it; they also raise its star.
  std::vector<int> uni_star_up_material;
  std::vector<int> specific_lvlup_material;
  std::vector<int> uni_lvlup_material;
  std::vector<RetinueOutline> outlines;
  ZORQ_PROPERTY(int, PropStrength)
};

struct RetinueSkillDef {
  /// What reaching the level takes: nothing for level 0, and the last entry beyond the list.
  ItemCell getUpgMaterial(int lvl) const;
  ItemCell getUniUpgMaterial(int lvl) const;
  std::string getSkillDescBySkillLvl(int lvl) const;

  int skillid = 0;
  std::string name;
  std::string skillicon;
  std::vector<int> skillids;  ///< The skills whose effects a cast applies.
  int max_lvl = 0;
  int power_consum = 0;
  std::vector<ItemCell> upgMaterials;
  std::vector<ItemCell> uniUpgMaterials;
  std::string commondesc;
  std::array<std::vector<std::string>, 5> canshu;  ///< The arguments of `commondesc`, each by level.
  int steps = 0;
  int position = 0;
  std::string openDesc;
  ZORQ_PROPERTY(float, CoolingTime)
};

struct RetinueSummonDef {
  int id = 0;
  int ordinary_summon = 0;
  int rmb_summon = 0;
  int openLvl = 0;
  int res_id_stand = 0;
  int res_id_run = 0;
  std::string name;
  std::vector<ItemGroup> awards;
  std::string backgoundSpr;
  int steps = 0;
};

struct SpiritSpeakDef {
  int id = 0;
  int retinue_step = 0;
  int grib_count = 0;
  std::string des;
};

/// The five files of the retinues, followers that fight beside the character. Lists come in the order of their ids.
class RetinueCfg {
 public:
  static void load(const std::string& modPath, const std::string& skillPath, const std::string& summonPath,
                   const std::string& spiritPath, const std::string& commonPath);

  static const RetinueCommonData& getRetinueCommonData() { return mRetinueCommonData; }
  static int getRetinueSummonResetCost() { return mRetinueCommonData.resetCost; }
  static int getRetinueSummonResetTimes() { return mRetinueCommonData.resetTimes; }
  /// `index` counts paid summons from 0; the last price holds for all later ones.
  static int getRetinueRmbSummonCost(int index);
  static int calRetinueMaxLvl(int star);
  static int getRetinueSkillIdByRetinueMod(int steps, int position);
  static int getRetinueCommonSkillId(int steps);

  static const RetinueModDef* getRetinueModCfg(int id);
  static std::vector<const RetinueModDef*> getAllRetinueModDefsByConfig();
  static std::vector<const RetinueModDef*> getAllRetinueModDefsByStepsAndPos(int steps, int position);

  /// Takes the long id of the skill at level 0.
  static const RetinueSkillDef* getRetinueSkillCfg(int id);
  static const RowStore<RetinueSkillDef>& getAllSkillsCfg() { return mRetinueSkills; }

  static const RetinueSummonDef* getRetinueSummonCfg(int id);
  static void getAllRetinueSummonCfg(std::vector<const RetinueSummonDef*>& list);

  static const SpiritSpeakDef* getSpiritSpeakCfg(int id);
  static void getAllSpiritSpeakCfg(std::vector<const SpiritSpeakDef*>& list);
  static int getSpiritSpeakIdByStep(int step);

 private:
  static void loadRetinueCommonData(const std::string& path);
  static void loadMod(const std::string& path);
  static void loadSkills(const std::string& path);
  static void loadSummon(const std::string& path);
  static void loadSpiritSpeak(const std::string& path);
  static void setCommonDataSkills(int steps, int position, int skillId);

  static inline RetinueCommonData mRetinueCommonData;
  static inline RowStore<RetinueModDef> mRetinueMods;
  static inline RowStore<RetinueSkillDef> mRetinueSkills;
  static inline RowStore<RetinueSummonDef> mRetinueSummon;
  static inline RowStore<SpiritSpeakDef> mSpiritSpeak;
};
