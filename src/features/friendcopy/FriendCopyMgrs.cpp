/*
 * Runs the client side of the copies and dungeons fought with a partner, and keeps the states of
 * the ordinary dungeons. A readyInto method checks what it can locally, takes a request lock and
 * sends the request; the packet handler passes the answer to the manager and then releases the
 * lock. An accepted answer fills in the partner, partly from the friend or guild list and partly
 * from the answer's figures, before the scene is entered and the entry screens close. The partner,
 * its companions and mPartnerDead stay in the manager for the scene and battle HUD to read.
 */
#include "features/friendcopy/FriendCopyMgrs.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/pve/DungeonCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/guild/Guild.h"
#include "features/social/Social.h"
#include "hooks/DungeonEvents.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Purchase.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"

namespace {

// Numbers of localized texts, shown as tips or in the reset dialog.
enum Text {
  kTextCopyDone = 20116,
  kTextPartnerFought = 20117,
  kTextNoPartner = 20118,
  kTextDungeonClosed = 20119,
  kTextNoResetsLeft = 12106,
  kTextResetPrice = 12107,
  kTextResetTitle = 12108,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextNotFought = 40815,
  kTextVipTooLow = 40816,
  kTextNoGold = 40817,
  kTextNoDiamonds = 40818,
  kTextReset = 40819,
  kTextDungeonReset = 40125,
};

// The answer code that the friend and pet dungeons turn into their own tip, kTextDungeonClosed.
constexpr int kDungeonClosed = 91;
// The divisor that setReallyCanSweepedLevel applies to a state's progress.
constexpr int kProgressLevels = 100;

// Dereferences without a test, so the main role must exist before a handler or manager here runs.
MainRole& role() { return *World::mMainRole; }

/// Name, level and template from the friend list. False, with a tip, for a role that is no friend.
bool lookUpPartner(FriendPartner& partner) {
  // The caller sets partner.roleId first; only name, level and template are filled in here. As one
  // branch is a temporary, the conditional yields a vector of its own, which the reference keeps
  // alive until the function returns, so the iterator found stays valid that long.
  const FriendsMgr* friends = role().mFriendsMgr;
  const auto& list = friends ? friends->getFriendsList() : std::vector<obj_friendRoleinfo>{};
  const auto found = std::ranges::find(list, partner.roleId, &obj_friendRoleinfo::roleId);
  if (found == list.end()) {
    // A partner who is no friend may be a guild member.
    const GuildMemberData member =
        GuildMemberMgr::mCurrent ? GuildMemberMgr::mCurrent->getMemberByRoleID(partner.roleId) : GuildMemberData{};
    // A roleId of 0 means that there is no guild or no such member.
    if (member.roleId == 0) {
      failTip(kTextNoPartner);
      return false;
    }
    partner.name = member.name;
    partner.level = member.level;
    partner.templateId = member.templateId;
    return true;
  }
  partner.name = found->name;
  partner.level = found->level;
  partner.templateId = found->templateId;
  return true;
}

/// The fighting figures and looks of the begin answer; the integers of the floats are kept.
void takeFigures(FriendPartner& partner, const obj_roleBattleProp& record) {
  partner.maxHp = record.maxHp;
  partner.attack = record.attack;
  partner.defence = record.defence;
  partner.hit = record.hit;
  partner.dodge = record.dodge;
  partner.crit = record.crit;
  partner.beatCrit = record.critResist;
  partner.critDamage = record.critDamage;
  partner.tenacity = record.tenacity;
  partner.holyDefence = record.holyDefence;
  partner.holyDamage = record.holyDamage;
  // Names change on the way: weaponId becomes clothId and bodyFashionId becomes lookItemId, as
  // critResist became beatCrit above. dataOf in FriendCopyFeature.cpp maps clothId back to a
  // weaponId.
  partner.clothId = record.weaponId;
  partner.lookItemId = record.bodyFashionId;
  partner.fashionId = record.weaponFashionId;
  partner.enchantId = record.enchantId;
  partner.enchantLvl = record.enchantLvl;
  partner.awakeLvl = record.awakeLvl;
  partner.wingsId = record.wingsId;
  partner.wingsDyeId = record.wingsDyeId;
  partner.wingsRefineLvl = record.wingsRefineLvl;
  partner.skillIds = record.skillIds;
}

// A companion that did not come along only clears its flag; the data of an earlier run stays in
// place. Read pet, retinue or cutePet only while its flag is true. The cute pet is judged by its
// stage, the other two by their ids.
void takeCompanions(PartnerCompanions& companions, const PartnerAnswer& answer) {
  companions.hasPet = answer.pet.petId != 0;
  if (companions.hasPet) companions.pet = answer.pet;
  companions.hasRetinue = answer.retinue.retinueId != 0;
  if (companions.hasRetinue) companions.retinue = answer.retinue;
  companions.hasCutePet = answer.cutePet.stage != 0;
  if (companions.hasCutePet) companions.cutePet = answer.cutePet;
}

// Places the hero at the scene's configured born point. A scene without a config row is not
// entered, and the caller is not told.
void enterAtItsEntry(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return;
  coreSide().enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

void closeEntryScreens() {
  closeCopyChooser();
  for (const char* screen : {"TeamWithFriends", "DungeonsUI"}) uiMgr().closeScreen(uiMgr().find(screen));
}

template <typename Answer>
PartnerAnswer partnerAnswerOf(const Answer& answer) {
  // The values are matched by position, so their order must follow the fields of PartnerAnswer.
  // The pet dungeon's answer carries its figures directly and does not pass through here.
  return {answer.errorCode, answer.sceneId, answer.partner, answer.pet, answer.retinue, answer.cutePet};
}

void hander_ack_getTeamCopyData(const ack_getTeamCopyData& answer) {
  if (answer.errorCode == 0) role().mTeamCopyMgr->initMgr(answer.finishedCopyIds, answer.foughtPartnerIds);
}

void hander_ack_beginTeamCopy(const ack_beginTeamCopy& answer) {
  role().mTeamCopyMgr->ackBeginTeamCopy(partnerAnswerOf(answer));
  // Released after the manager is done, whether it accepted the answer or only showed a tip;
  // otherwise readyIntoTeamCopy would stay blocked.
  Utils::unLockTcpMsg(RequestLock::BeginTeamCopy);
}

void hander_notify_sys_reset_teamcopy(const notify_sys_reset_teamcopy&) { role().mTeamCopyMgr->resetMgr(); }

void hander_ack_getfrienddunge_data(const ack_getfrienddunge_data& answer) {
  role().mTeamDungeonMgr->ackTeamDungeonData(answer);
}

void hander_ack_begin_friend_dunge(const ack_begin_friend_dunge& answer) {
  role().mTeamDungeonMgr->ackBeginTeamDungeon(partnerAnswerOf(answer));
  Utils::unLockTcpMsg(RequestLock::BeginFriendDunge);
}

void hander_ack_getpetdunge_data(const ack_getpetdunge_data& answer) {
  role().mPetDungeonMgr->ackFightedFriends(answer.errorCode, answer.foughtPartnerIds);
}

void hander_ack_begin_pet_dunge(const ack_begin_pet_dunge& answer) {
  role().mPetDungeonMgr->ackBeginPetDungeon(answer);
  Utils::unLockTcpMsg(RequestLock::BeginPetDunge);
}

/// Only a code of 0 is a reset bought; the chooser then shows the copy without its cleared stamp.
void hander_ack_teamcopy_reset(const ack_teamcopy_reset& answer) {
  if (tipIfError(answer.errorCode, {{51, kTextNotFought},
                                    {82, kTextVipTooLow},
                                    {PurchaseError::TooLittleGold, kTextNoGold},
                                    {PurchaseError::TooFewDiamonds, kTextNoDiamonds}})) {
    return;
  }
  successTip(kTextReset);
  // From here readyIntoTeamCopy lets the copy through again. The partners already fought stay
  // barred.
  role().mTeamCopyMgr->DelCopyIdFromFinish(answer.copyId);
  clearChooserStamp(answer.copyId);
}

void hander_ack_friendDunge_reset(const ack_friendDunge_reset& answer) {
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  successTip(kTextDungeonReset);
  role().mTeamDungeonMgr->resetTeamDungeonData(answer);
}

// The handlers are local to this file and named nowhere else, so a new one has to join this list.
const GamePacketHandlers<hander_ack_getTeamCopyData, hander_ack_beginTeamCopy, hander_notify_sys_reset_teamcopy,
                         hander_ack_getfrienddunge_data, hander_ack_begin_friend_dunge, hander_ack_getpetdunge_data,
                         hander_ack_begin_pet_dunge, hander_ack_teamcopy_reset, hander_ack_friendDunge_reset>
    handlers;

}  // namespace

// Team copies

void TeamCopyMgr::initMgr(const std::vector<int>& finished, const std::vector<int>& fought) {
  // Both lists are replaced, so nothing of an earlier answer remains.
  mFinishedCopies = {finished.begin(), finished.end()};
  mFoughtPartners = {fought.begin(), fought.end()};
}

// Clears the day's lists only; the partner and companions of the current run stay.
void TeamCopyMgr::resetMgr() {
  mFinishedCopies.clear();
  mFoughtPartners.clear();
}

// The lock is taken after the local checks, so a refused attempt does not leave it held. If it
// cannot be taken, the call ends without a tip.
void TeamCopyMgr::readyIntoTeamCopy(int copyId, int partnerId) {
  if (isCopyFinished(copyId)) return failTip(kTextCopyDone);
  if (isFighted(partnerId)) return failTip(kTextPartnerFought);
  if (!Utils::lockTcpMsg(RequestLock::BeginTeamCopy)) return;
  req_beginTeamCopy request;
  request.sceneId = copyId;
  request.partnerId = partnerId;
  Tcp::send(request);
}

void TeamCopyMgr::ackBeginTeamCopy(const PartnerAnswer& answer) {
  if (answer.code != 0) return failTip(kTextNoPartner);
  // Built in a local and stored only once the lookup succeeds, so a failed answer leaves the
  // partner of the last run as it was.
  FriendPartner partner;
  partner.roleId = answer.partner.roleId;
  if (!lookUpPartner(partner)) return;
  takeFigures(partner, answer.partner);
  mPartner = partner;
  takeCompanions(mCompanions, answer);
  mRunPartnerId = partner.roleId;
  enterAtItsEntry(answer.sceneId);
  addFriendFight(partner.roleId);
  addFinishedCopy(answer.sceneId);  // a run begun is the copy's run of the day
  closeEntryScreens();
  mPartnerDead = false;
}

namespace friendcopy {

void offerTeamCopyReset() {
  const MainRole& hero = role();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(hero.getVipLvl());
  const int used = hero.getTeamCopyResetTimes();
  // Without a config row for the VIP level the allowance is 0 and even the first reset is refused.
  // With an allowance of 2, a hero who has used 1 gets the offer and one who has used 2 gets the
  // tip.
  if (used >= (vip ? vip->teamcopybuytimes : 0)) return failTip(kTextNoResetsLeft);
  std::string currency;
  // Fills in currency as well as the price, so it has to run before the dialog text is put
  // together. Nothing is bought here; that is left to the dialog's callbacks.
  const int price = BuyCfg::getCost(BuyType::TeamCopyReset, used, currency);
  uiMgr().showCommonDialog(localText(kTextResetTitle), localText(kTextResetPrice, price, currency.c_str()),
                           &CommonDialogPerform::addFriendCopyTimes, &CommonDialogPerform::cancelAddFriendCopyTimes,
                           localText(kTextOk), localText(kTextCancel));
}

}  // namespace friendcopy

// Friend dungeons

void TeamDungeonMgr::reqFightedFrineds() { Tcp::send(req_getfrienddunge_data{}); }

// Replaces all records. If a dungeon comes twice, the later record wins.
void TeamDungeonMgr::takeRecords(const std::vector<obj_friendDunge_record>& records) {
  mRecords.clear();
  for (const obj_friendDunge_record& each : records) mRecords[each.dungeonId] = each.record;
}

void TeamDungeonMgr::ackTeamDungeonData(const ack_getfrienddunge_data& answer) {
  takeRecords(answer.records);
  mLastPartner = answer.lastPartnerId;
  // Comes after the records and the last partner are stored, because it publishes DungeonsWanted
  // and listeners should find the new data.
  ackFightedFriends(answer.errorCode, answer.foughtPartnerIds, answer.timesLeft);
  events::publish(TestToolFriendDungeonData{answer.lastPartnerId});
}

void TeamDungeonMgr::ackFightedFriends(int code, const std::vector<int>& fought, int leftTimes) {
  // A failed answer changes neither the list nor the times left, and opens nothing.
  if (code != 0) return;
  mFoughtPartners = {fought.begin(), fought.end()};
  mLeftTimes = leftTimes;
  events::publish(DungeonsWanted{SceneType::FriendDungeon});
}

// The answer's records replace the whole map, not just one dungeon's entry. Fought partners and
// the times left are not touched.
void TeamDungeonMgr::resetTeamDungeonData(const ack_friendDunge_reset& answer) {
  takeRecords(answer.records);
  events::publish(FriendDungeonsReset{});
}

void TeamDungeonMgr::readyIntoTeamDungeon(int sceneId, int partnerId) {
  if (isFighted(partnerId)) return failTip(kTextPartnerFought);
  // The lock is held until hander_ack_begin_friend_dunge has dealt with the answer.
  if (!Utils::lockTcpMsg(RequestLock::BeginFriendDunge)) return;
  req_begin_friend_dunge request;
  request.sceneId = sceneId;
  request.partnerId = partnerId;
  Tcp::send(request);
}

// A dungeon without a record was not begun and so does not count as quit half way; one with a
// record counts until it reads kFinished.
bool TeamDungeonMgr::isHalfWayQuit(int dungeonId) const {
  const auto found = mRecords.find(dungeonId);
  return found != mRecords.end() && found->second != kFinished;
}

// 0 is returned for a missing record as well as for a stored 0, which is why isHalfWayQuit looks
// into the map itself.
int TeamDungeonMgr::getRecordByIndex(int dungeonId) const {
  const auto found = mRecords.find(dungeonId);
  return found == mRecords.end() ? 0 : found->second;
}

void TeamDungeonMgr::ackBeginTeamDungeon(const PartnerAnswer& answer) {
  if (tipIfError(answer.code, {{kDungeonClosed, kTextDungeonClosed}})) return;
  // Starts from the last partner, unlike a team copy, because this dungeon can be entered alone.
  // With a roleId of 0 the lookup is skipped, and that 0 makes the battle HUD hide its partner
  // panel and the map place no partner.
  FriendPartner partner = mPartner;
  partner.roleId = answer.partner.roleId;
  // A run without a partner keeps the name and looks of the last.
  if (partner.roleId != 0 && !lookUpPartner(partner)) return;
  takeFigures(partner, answer.partner);
  mPartner = partner;
  // Cleared before the scene is entered, since no partner is placed on the map while the flag is
  // set.
  mPartnerDead = false;
  takeCompanions(mCompanions, answer);
  coreSide().setIsFirstInDungeon(true);
  mRunPartnerId = partner.roleId;
  enterAtItsEntry(answer.sceneId);
  closeEntryScreens();
}

// Pet dungeons

void PetDungeonMgr::reqFightedFrineds() { Tcp::send(req_getpetdunge_data{}); }

// As with friend dungeons, the list is stored before the event asks for the screen, and a failed
// answer opens nothing.
void PetDungeonMgr::ackFightedFriends(int code, const std::vector<int>& fought) {
  if (code != 0) return;
  mFoughtPartners = {fought.begin(), fought.end()};
  events::publish(DungeonsWanted{SceneType::PetDungeon});
}

void PetDungeonMgr::readyIntoPetDungeon(int sceneId, int partnerId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Having exactly the cost is enough: at a consumption of 6, a hero with 6 goes on and one with 5
  // gets the dialog. A scene without a config row skips this check.
  if (scene && role().getFat() < scene->energyConsumption) return uiMgr().showAddEnergyDialog();
  if (isFighted(partnerId)) return failTip(kTextPartnerFought);
  if (!Utils::lockTcpMsg(RequestLock::BeginPetDunge)) return;
  req_begin_pet_dunge request;
  request.sceneId = sceneId;
  request.partnerId = partnerId;
  Tcp::send(request);
}

void PetDungeonMgr::ackBeginPetDungeon(const ack_begin_pet_dunge& answer) {
  if (tipIfError(answer.errorCode, {{kDungeonClosed, kTextDungeonClosed}})) return;
  // Starts from an empty partner, so fields that this answer does not carry, such as the clothes
  // and wings, keep their defaults instead of the last partner's values. The lookup is not
  // optional here: a pet dungeon needs a partner.
  FriendPartner partner;
  partner.roleId = answer.partnerId;
  if (!lookUpPartner(partner)) return;
  partner.maxHp = answer.maxHp;
  partner.attack = answer.attack;
  partner.defence = answer.defence;
  partner.hit = answer.hit;
  partner.dodge = answer.dodge;
  partner.crit = answer.crit;
  partner.skillIds = answer.skillIds;
  mPartner = partner;
  mPartnerDead = false;
  // The same rule as in takeCompanions: mPet is only meaningful while mHasPet is true.
  mHasPet = answer.pet.petId != 0;
  if (mHasPet) mPet = answer.pet;
  coreSide().setIsFirstInDungeon(true);
  mRunPartnerId = partner.roleId;
  enterAtItsEntry(answer.sceneId);
  closeEntryScreens();
}

// Ordinary dungeons

const obj_dungeonstate* DungeonMgr::stateOf(int dungeonId) const {
  // The pointer leads into mStates and holds only until that list is refilled or grows. Null for a
  // dungeon without a state.
  const auto found = std::ranges::find(mStates, dungeonId, &obj_dungeonstate::dungeonId);
  return found == mStates.end() ? nullptr : &*found;
}

// Replaces the dungeon's state or adds it. The state is stored whole, so its own dungeonId must
// equal the argument, or later lookups will miss it.
void DungeonMgr::setDungeonStateByIndex(const obj_dungeonstate& state, int dungeonId) {
  const auto found = std::ranges::find(mStates, dungeonId, &obj_dungeonstate::dungeonId);
  if (found != mStates.end()) {
    *found = state;
  } else {
    mStates.push_back(state);
  }
}

// 0 also stands for a dungeon without a state.
int DungeonMgr::getDungeonLevelByIndex(int dungeonId) const {
  const obj_dungeonstate* state = stateOf(dungeonId);
  return state ? state->level : 0;
}

int DungeonMgr::getDungeonResetTimesByIndex(int dungeonId) const {
  const obj_dungeonstate* state = stateOf(dungeonId);
  return state ? state->resetCount : 0;
}

// Changes a state that is already there; for an unknown dungeon nothing is added. The reset count
// below follows the same rule.
void DungeonMgr::setDungeonLevelByIndex(int dungeonId, int level) {
  for (obj_dungeonstate& state : mStates) {
    if (state.dungeonId == dungeonId) state.level = level;
  }
}

void DungeonMgr::setDungeonResetTimesByIndex(int dungeonId, int resets) {
  for (obj_dungeonstate& state : mStates) {
    if (state.dungeonId == dungeonId) state.resetCount = resets;
  }
}

// Computes a level and sets nothing, despite its name. With a firstmap of 301, a progress of 205
// gives 300 + 5 = 305, and a progress of 200 gives 300, one before the first map. 0 means that the
// state or the config row is missing.
int DungeonMgr::setReallyCanSweepedLevel(int dungeonId) const {
  const obj_dungeonstate* state = stateOf(dungeonId);
  const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(dungeonId);
  if (!state || !row) return 0;
  return row->firstmap - 1 + state->progress % kProgressLevels;
}

bool DungeonMgr::DungeonCanSweepedByIndex(int dungeonId) const {
  const obj_dungeonstate* state = stateOf(dungeonId);
  if (!state) return false;
  const int sweepable = setReallyCanSweepedLevel(dungeonId);
  const int level = state->level;
  // The current level must not lie beyond the sweepable one: with 305 sweepable, level 305 passes
  // and 306 does not. A level of -1 rules out sweeping whatever the progress.
  if (sweepable < level || level == -1) return false;
  // Level 0 passes only if something is sweepable, so a dungeon without a config row, where both
  // are 0, is refused.
  return level != 0 || sweepable != 0;
}
