/*
 * Keeps the ids as static fields that the whole program shares, with load as the one method that
 * fills them. Being `inline`, each field is a single variable however many sources include the
 * header. The source file stores the addresses of the int fields in a table, so they have to stay
 * static and of type int.
 */
#pragma once

#include <string>
#include <vector>

/// "separate_res_ids.ini": the resources (see ResCfg) that the game plays at fixed events. 0 where there is none.
class SeparateResIDs {
 public:
  // Has to run before the fields are of use: until then the ids are 0 and the texts and lists are
  // empty. It may run again, which rebuilds both lists.
  static void load(const std::string& path);

  // Fights.
  static inline int sBattleNumber = 0;
  static inline int sBruiseEffect = 0;
  static inline int sBattleKO = 0;
  static inline int sMonsterDead = 0;
  static inline int sRoleDead = 0;
  static inline int sRoleLevelUp = 0;
  static inline int sGodHit = 0;
  static inline int sObstructionsEffect = 0;
  static inline int sEscapeEffect = 0;
  // Comes from the column "Battle_end_item".
  static inline int sBattleEnd = 0;
  // Comes from the column "EndStar", not from one named after the field.
  static inline int sSettlement = 0;

  // Quests.
  static inline int sGetQuest = 0;
  static inline int sSubmitQuest = 0;
  static inline int sQuestAcceptable = 0;
  static inline int sQuestFinished = 0;
  static inline int sQuestDoing = 0;

  // The town's screen and chat.
  static inline int sMainUIcircle = 0;
  // Comes from the column "skill_levelup", which is the only one behind this field.
  static inline int sStarAndSkillUpAnimation = 0;
  static inline int sNewFunction = 0;
  static inline int sHelperNotice = 0;
  static inline int sHelperGoing = 0;
  static inline int sTitleGet = 0;
  // Reads the same column as sVoiceReqLoading, "waiting_circle", so after a load the two are
  // equal. Giving them different effects takes a column of its own for one of them.
  static inline int sWritingNetWork = 0;
  static inline int sVoiceReqLoading = 0;
  static inline int sVoicePlayMyselfAction = 0;
  static inline int sVoicePlayOtherAction = 0;

  // Items and growth.
  static inline int sOpenBox = 0;
  static inline int sOpenGift = 0;
  static inline int sUseItem = 0;
  static inline int sOpenStrengthen = 0;
  static inline int sOpenMention = 0;
  static inline int sOpenMosaic = 0;
  // Comes from the column "makeup_item".
  static inline int sSynthetic = 0;
  static inline int sQualityBleat = 0;
  static inline int sEquip_starlvlup = 0;
  static inline int sEnchantLvlUp = 0;
  // Comes from the column "star_light".
  static inline int sStarUp = 0;
  static inline int sAutoLearnSkillEffectID = 0;
  // Comes from "QuenchingAndUpgrading"; the stage effect below comes from "QuenchingDegree".
  static inline int sWingPartUpSuccessEffect = 0;
  static inline int sWingStageUpSuccessEffect = 0;
  static inline int sMountsPartUpSuccessEffectOne = 0;
  static inline int sMountsPartUpSuccessEffectTwo = 0;
  static inline int sMountsStageUpSuccessEffect = 0;

  // Pets.
  static inline int sPetCollectTip = 0;
  static inline int sPetCollectAward = 0;
  static inline int sResetGrowvalue = 0;
  static inline int sPet_stageup = 0;
  static inline int sPet_stageup_everytime = 0;
  static inline int sPet_eating_everytime = 0;
  static inline int sEnableEvolveID = 0;
  static inline int sCutePetUpLvlSuccessEffect = 0;
  static inline int sCutePetEatExpCommonCriEffect = 0;
  static inline int sCutePetEatExpSuperCriEffect = 0;
  static inline int sCutePetUpStageSuccessEffect = 0;
  static inline int sCutePetUpStageFailEffectOne = 0;

  // Activities.
  static inline int sActivity = 0;
  static inline int sFirstChargePetAnimation = 0;
  static inline int sDailySchedule = 0;
  static inline int sDailyScheduleEffect = 0;
  static inline int sDiceRollAnim = 0;
  static inline int sDiceAwardAnim = 0;
  static inline int sQueenBlessingBefore = 0;
  static inline int sQueenBlessingBack = 0;
  // Comes from the column "funnytoy"; "funnytoy_activityBtn" is a separate one with its own field
  // below.
  static inline int sCapsuleToy = 0;
  static inline int sFunnyActEffectID = 0;
  static inline int sFunnytoy_activityBtn = 0;
  static inline int sFirstChargeAwardOne = 0;
  static inline int sFirstChargeAwardTwo = 0;
  static inline int sFirstChargeAwardThree = 0;
  static inline int sFirstChargeAwardFour = 0;
  static inline int sFreshLottery = 0;
  // A text, unlike the ids above, so it is read outside the table of plain ids.
  static inline std::string sFirstcharge_skillname;
  static inline std::string sFirstChargeAnims;      ///< a pet's resource for each award level, separated by ';'
  static inline std::string sFirstChargePetSkills;  ///< a group for each award level; ':' separates its entries

  // Quality q stands at index q - 1, so quality 1 is the first entry. Check the size before
  // indexing, as the list is empty until a load has found a section.
  static inline std::vector<int> sQualityEffect;  ///< by quality, from 1
  // Wave w stands at index w - 1: wave 10 is at index 9, and a later wave has no entry of its own.
  static inline std::vector<int> sWaveCounts;     ///< the announcement of each wave, from 1
};
