// The retinue answers and notices, each handed to RetinueMgr::mCurrent.

#include "core/GamePacketHandlers.h"
#include "features/retinue/RetinueMgr.h"
#include "protocol/messages/Retinue.h"
#include "uilogic/Tips.h"

namespace {

// Text id for a failed sort, used by the last handler below.
constexpr int kTextNotSorted = 68929;

// The reference is made straight from the pointer, so a manager must be in place before any of
// these messages is dispatched.
RetinueMgr& manager() { return *RetinueMgr::mCurrent; }

// The order matters: the roster is filled first, checkHasCanFeed then recomputes the feed flag
// from it, and refreshMarks comes last so that the dots are redrawn from the new flag.
void hander_ack_get_retinues_info(const ack_get_retinues_info& answer) {
  manager().ackRetinueBiologyList(answer);
  manager().checkHasCanFeed();
  manager().refreshMarks();
}
void hander_ack_get_retinue_skills(const ack_get_retinue_skills& answer) {
  manager().ackOwnSkills(answer);
  manager().refreshMarks();
}
// No refresh follows here because ackComposeRetinue recomputes the feed flag and the marks itself,
// and does so only when the composition succeeded.
void hander_ack_compose_retinue(const ack_compose_retinue& answer) { manager().ackComposeRetinue(answer); }
void hander_ack_get_retinue_equiped_skills(const ack_get_retinue_equiped_skills& answer) {
  manager().ackEquipedSkills(answer);
  manager().refreshMarks();
}
void hander_ack_study_retinue_skill(const ack_study_retinue_skill& answer) {
  manager().ackLearnSkill(answer);
  manager().refreshMarks();
}
void hander_ack_equip_retinue_skill(const ack_equip_retinue_skill& answer) { manager().ackEquipSkill(answer); }
void hander_ack_get_spiritspeak_info(const ack_get_spiritspeak_info& answer) {
  manager().ackGetSpiritspeakInfo(answer);
  manager().refreshMarks();
}
void hander_ack_do_spiritspeak(const ack_do_spiritspeak& answer) {
  manager().ackDoSpiritSpeak(answer);
  manager().refreshMarks();
}
void hander_ack_retinue_summon(const ack_retinue_summon& answer) { manager().ackRetinueSummon(answer); }
// The feed flag depends on how many materials the bag holds, so it is computed again after the bag
// is filled and before the marks are redrawn.
void hander_ack_get_retinue_bag(const ack_get_retinue_bag& answer) {
  manager().ackGetRetinueBag(answer);
  manager().checkHasCanFeed();
  manager().refreshMarks();
}
// A changed grid can complete or break a model's material list, hence the same sequence as for the
// whole bag.
void hander_notify_retinue_bag(const notify_retinue_bag& notice) {
  manager().notifyRetinueBag(notice);
  manager().checkHasCanFeed();
  manager().refreshMarks();
}
void hander_notify_retinue_summon_info(const notify_retinue_summon_info& notice) { manager().notifySummonInfo(notice); }
void hander_notify_retinue_info(const notify_retinue_info& notice) { manager().notifyFreshRetinueBiologyInfor(notice); }
// Only the error code is passed on; the manager uses it for the tip and releases the request lock.
void hander_ack_retinue_lvlup(const ack_retinue_lvlup& answer) { manager().ackRetinueLevelup(answer.errorCode); }
void hander_ack_remove_retinue_summon_cooldown(const ack_remove_retinue_summon_cooldown& answer) {
  manager().ackRetinueCoolDown(answer.errorCode);
}
void hander_ack_use_retinue(const ack_use_retinue& answer) { manager().ackUseRetinue(answer); }
void hander_ack_retinue_starup(const ack_retinue_starup& answer) { manager().ackRetinueStarup(answer.errorCode); }
void hander_ack_convert_materials(const ack_convert_materials& answer) {
  manager().ackTransformMaterial(answer.errorCode);
}
// The tip is given here because ackSortRetinueBag takes no result. It is called for a failure too,
// since it releases the lock that would otherwise block the next sort.
void hander_ack_sort_retinuebag(const ack_sort_retinuebag& answer) {
  tipIfError(answer.errorCode, {}, kTextNotSorted);
  manager().ackSortRetinueBag();
}

// Each handler is registered by being named in this list. The functions are local to the file, so
// a new one that is left out of the list is never called.
const GamePacketHandlers<hander_ack_get_retinues_info, hander_ack_get_retinue_skills, hander_ack_compose_retinue,
                         hander_ack_get_retinue_equiped_skills, hander_ack_study_retinue_skill,
                         hander_ack_equip_retinue_skill, hander_ack_get_spiritspeak_info, hander_ack_do_spiritspeak,
                         hander_ack_retinue_summon, hander_ack_get_retinue_bag, hander_notify_retinue_bag,
                         hander_notify_retinue_summon_info, hander_notify_retinue_info, hander_ack_retinue_lvlup,
                         hander_ack_remove_retinue_summon_cooldown, hander_ack_use_retinue, hander_ack_retinue_starup,
                         hander_ack_convert_materials, hander_ack_sort_retinuebag>
    handlers;

}  // namespace
