/*
 * Copies the table of event resources into the static fields of SeparateResIDs. Plain ids are
 * driven by `kIds`, which pairs a column with the address of the field it fills; texts and
 * numbered columns are read one by one in load. Adding a plain id therefore takes a field in the
 * class and a line in `kIds`, with no change to load.
 */
#include "config/world/SeparateResIDs.h"

#include <utility>

#include "config/Table.h"

namespace {

// Columns "qua_animation_1" to "qua_animation_5" are read; a higher quality has no entry in
// `sQualityEffect`.
constexpr int kQualities = 5;
// Columns "counts_1" to "counts_10" are read, which gives `sWaveCounts` ten entries for a section.
constexpr int kWaves = 10;

// Column names must match the data exactly and often differ from the field: "EndStar" fills
// sSettlement and "makeup_item" fills sSynthetic. A column may appear twice, as "waiting_circle"
// does, to fill two fields with one value. The table itself is constant, but the pointers lead to
// plain ints, so load can write through them. That works because static members have fixed
// addresses, known before the program runs.
constexpr std::pair<const char*, int*> kIds[] = {
    {"battle_number", &SeparateResIDs::sBattleNumber},
    {"bruise_effect", &SeparateResIDs::sBruiseEffect},
    {"battle_ko", &SeparateResIDs::sBattleKO},
    {"monster_dead", &SeparateResIDs::sMonsterDead},
    {"role_dead", &SeparateResIDs::sRoleDead},
    {"role_level_up", &SeparateResIDs::sRoleLevelUp},
    {"GodHit", &SeparateResIDs::sGodHit},
    {"ObstructionsEffect", &SeparateResIDs::sObstructionsEffect},
    {"escape_effect", &SeparateResIDs::sEscapeEffect},
    {"Battle_end_item", &SeparateResIDs::sBattleEnd},
    {"EndStar", &SeparateResIDs::sSettlement},
    {"get_quest", &SeparateResIDs::sGetQuest},
    {"submit_quest", &SeparateResIDs::sSubmitQuest},
    {"QuestAcceptable", &SeparateResIDs::sQuestAcceptable},
    {"QuestFinished", &SeparateResIDs::sQuestFinished},
    {"QuestDoing", &SeparateResIDs::sQuestDoing},
    {"MainUI_circle", &SeparateResIDs::sMainUIcircle},
    {"skill_levelup", &SeparateResIDs::sStarAndSkillUpAnimation},
    {"new_function", &SeparateResIDs::sNewFunction},
    {"helper_notice", &SeparateResIDs::sHelperNotice},
    {"Helper_Going", &SeparateResIDs::sHelperGoing},
    {"new_title", &SeparateResIDs::sTitleGet},
    {"waiting_circle", &SeparateResIDs::sWritingNetWork},
    {"waiting_circle", &SeparateResIDs::sVoiceReqLoading},
    {"chatting_myVoice", &SeparateResIDs::sVoicePlayMyselfAction},
    {"chatting_othersVoice", &SeparateResIDs::sVoicePlayOtherAction},
    {"open_box", &SeparateResIDs::sOpenBox},
    {"open_gift", &SeparateResIDs::sOpenGift},
    {"use_item", &SeparateResIDs::sUseItem},
    {"open_strengthen", &SeparateResIDs::sOpenStrengthen},
    {"open_mention", &SeparateResIDs::sOpenMention},
    {"open_mosaic", &SeparateResIDs::sOpenMosaic},
    {"makeup_item", &SeparateResIDs::sSynthetic},
    {"QualityBleat", &SeparateResIDs::sQualityBleat},
    {"equip_starlvlup", &SeparateResIDs::sEquip_starlvlup},
    {"Enchant_LvlUp", &SeparateResIDs::sEnchantLvlUp},
    {"star_light", &SeparateResIDs::sStarUp},
    {"autoLearnSkillEffectID", &SeparateResIDs::sAutoLearnSkillEffectID},
    {"QuenchingAndUpgrading", &SeparateResIDs::sWingPartUpSuccessEffect},
    {"QuenchingDegree", &SeparateResIDs::sWingStageUpSuccessEffect},
    {"MountsPartUpSuccessEffectOne", &SeparateResIDs::sMountsPartUpSuccessEffectOne},
    {"MountsPartUpSuccessEffectTwo", &SeparateResIDs::sMountsPartUpSuccessEffectTwo},
    {"MountsStageUpSuccessEffect", &SeparateResIDs::sMountsStageUpSuccessEffect},
    {"PetCollect_tip", &SeparateResIDs::sPetCollectTip},
    {"PetCollect_award", &SeparateResIDs::sPetCollectAward},
    {"reset_growvalue", &SeparateResIDs::sResetGrowvalue},
    {"pet_stageup", &SeparateResIDs::sPet_stageup},
    {"pet_stageup_everytime", &SeparateResIDs::sPet_stageup_everytime},
    {"pet_eating_everytime", &SeparateResIDs::sPet_eating_everytime},
    {"enable_Evolve", &SeparateResIDs::sEnableEvolveID},
    {"CutePetUpLvlSuccessEffect", &SeparateResIDs::sCutePetUpLvlSuccessEffect},
    {"CutePetEatExpCommonCriEffect", &SeparateResIDs::sCutePetEatExpCommonCriEffect},
    {"CutePetEatExpSuperCriEffect", &SeparateResIDs::sCutePetEatExpSuperCriEffect},
    {"CutePetUpStageSuccessEffect", &SeparateResIDs::sCutePetUpStageSuccessEffect},
    {"CutePetUpStageFailEffectOne", &SeparateResIDs::sCutePetUpStageFailEffectOne},
    {"activity_open", &SeparateResIDs::sActivity},
    {"firstcharge_animation", &SeparateResIDs::sFirstChargePetAnimation},
    {"dailySchedule_boxlight", &SeparateResIDs::sDailySchedule},
    {"dailySchedule_effect", &SeparateResIDs::sDailyScheduleEffect},
    {"Die_dice", &SeparateResIDs::sDiceRollAnim},
    {"Dice_Award", &SeparateResIDs::sDiceAwardAnim},
    {"Queen_Blessing_before", &SeparateResIDs::sQueenBlessingBefore},
    {"Queen_Blessing_back", &SeparateResIDs::sQueenBlessingBack},
    {"funnytoy", &SeparateResIDs::sCapsuleToy},
    {"funnyActEffectID", &SeparateResIDs::sFunnyActEffectID},
    {"funnytoy_activityBtn", &SeparateResIDs::sFunnytoy_activityBtn},
    {"FirstChargeAwardOne", &SeparateResIDs::sFirstChargeAwardOne},
    {"FirstChargeAwardTwo", &SeparateResIDs::sFirstChargeAwardTwo},
    {"FirstChargeAwardThree", &SeparateResIDs::sFirstChargeAwardThree},
    {"FirstChargeAwardfour", &SeparateResIDs::sFirstChargeAwardFour},
    {"freshLottery", &SeparateResIDs::sFreshLottery},
};

}  // namespace

// Meant for a table with one section. With more, the ids and texts keep the values of the last,
// while the two lists gain 5 and 10 entries for each, so positions match qualities and waves only
// within the first section's entries. A table without sections empties the lists and leaves the
// other fields as they were.
void SeparateResIDs::load(const std::string& path) {
  // The lists are filled by appending. Without clearing them, a second load would put its values
  // behind the old ones, and a lookup by position would still find the old ones.
  sQualityEffect.clear();
  sWaveCounts.clear();
  for (const Section& row : Table(path)) {
    // `id` is a constant pointer to a changeable int, so the assignment reaches the field itself.
    // Each field is written on every pass, which means a repeated load leaves no old id behind.
    for (const auto& [key, id] : kIds) *id = row.integer(key);
    // The three texts are stored unsplit; taking them apart is left to their readers. Two columns
    // have names unlike their fields: "vip_award_pet" fills sFirstChargeAnims and
    // "vip_award_skill" fills sFirstChargePetSkills.
    sFirstcharge_skillname = row.text("firstcharge_skillname");
    sFirstChargeAnims = row.text("vip_award_pet");
    sFirstChargePetSkills = row.text("vip_award_skill");
    for (int quality = 1; quality <= kQualities; ++quality) {
      // The quality itself is the fallback, so without "qua_animation_3" the third entry is 3, not
      // 0.
      sQualityEffect.push_back(row.integer(numbered("qua_animation_", quality), quality));
    }
    // An entry is added for every wave, whether or not its column exists, so that a gap does not
    // shift the later ones: "counts_4" lands at index 3 even if "counts_2" is missing.
    for (int wave = 1; wave <= kWaves; ++wave) sWaveCounts.push_back(row.integer(numbered("counts_", wave)));
  }
}
