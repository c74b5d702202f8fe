/*
 * Runs the real-time arena: matchmaking, its medal shop and ranking, and duels by invitation. Most
 * requests share the single lock RealPvp, so one that is still waiting blocks the others, whatever
 * their kind; answers and several server notices release it. A fight's result is held back until
 * both the server's notice and the call to showPvpResult have come, in either order. Invitations
 * received wait in mApplies with the newest at the back, and the main HUD's icon is refreshed
 * whenever that list changes. The handlers at the end pass each packet to the object behind
 * mCurrent.
 */
#include "features/arena/SynArenaMgr.h"

#include <algorithm>
#include <climits>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/pvp/SyncPvpModelCfg.h"
#include "config/role/ItemCfg.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaEvents.h"
#include "features/copy/Copy.h"
#include "hooks/ArenaTipEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/RealPvp.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

enum Text {
  // Ids of localized texts, kept apart from the server's codes below; the tables given to
  // tipIfError join the two.
  kTextExchangeFullBag = 66196,
  kTextExchangeTooFewMedals = 40336,
  kTextExchangeBagFull = 40009,
  kTextExchangeLocked = 66244,
  kTextExchanged = 66108,
  kTextBuyFailed = 20706,
  kTextBought = 20307,
  kTextInviteLevelTooLow = 66194,
  kTextInviteeBusy = 66173,
  kTextInviteeOffline = 66172,
  kTextInvitationGone = 66170,
  kTextInviteeLevelTooLow = 66171,
  kTextInviteeInFight = 69402,
  kTextWaiting = 66165,
  kTextCancel = 10003,
  kTextAccepted = 66166,
  kTextDeclined = 66167,
  kTextDuelTitle = 66187,
  kTextInvited = 66168,
  kTextYouAccepted = 66169,
  kTextAccept = 66184,
  kTextDecline = 66185,
};

// The server's refusals of a medal exchange, an invitation and an answer.
enum Code {
  kCodeTooFewMedals = 17,
  kCodeInviterLevel = 18,
  kCodeExchangeFullBag = 171,
  kCodeExchangeMedals = 172,
  kCodeInviteeBusy = 173,
  kCodeInviteeOffline = 174,
  kCodeInvitationGone = 175,
  kCodeInviteeLevel = 176,
  kCodeInviteeInFight = 177,
  kCodeExchangeLocked = 178,
};

// Marks an item open to all jobs, and kAnySex one open to both sexes. They also replace the
// player's own values when there is no main role, so that just unrestricted offers remain.
constexpr int kAnyJob = 6;
constexpr int kAnySex = 2;
// The values of the accepted field, both in the reply sent to an inviter and in the notices and
// answers read back.
constexpr int kAccept = 1;
constexpr int kDecline = 0;
constexpr engine::Color kInviteColour{255, 255, 255};
constexpr float kInviteFontSize = 22;

// Tested before a result is drawn, because the player may have left the arena's scene by the time
// the result is shown.
bool inSyncArena() { return World::getMainRoleSceneType() == SceneType::SyncArena; }

}  // namespace

SynArenaMgr::SynArenaMgr() = default;

// Requests

void SynArenaMgr::reqMainRolePanelData() {
  // Goes out without the shared lock, so the panel can be refreshed while another request waits.
  Tcp::send(req_get_realpvp_data());
  if (World::mSyncFightingMgr) World::mSyncFightingMgr->setIsBackToArena(false);
}

// The lock is held until the server confirms the search, not until an opponent is found;
// ackMatchResult frees it, which is what lets reqCancelMatch through during the search.
void SynArenaMgr::reqStartMatch() {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  Tcp::send(req_bereadyto_realpvp_matching());
}

// Dropped while the start request is unanswered. If an opponent is found before the cancellation
// is answered, notifyMatchResult frees the lock.
void SynArenaMgr::reqCancelMatch() {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  Tcp::send(req_cancel_realpvp_matching());
}

void SynArenaMgr::reqExchangeShopData() {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  Tcp::send(req_realpvp_exchange_itemlist());
}

// Sends the choice as it is; balance and bag are judged by the server, whose codes
// ackMedalExchangeResult turns into tips.
void SynArenaMgr::reqSureMedalExchange(int goodsId, int count) {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  req_realpvp_medal_exchange request;
  request.goodsId = goodsId;
  request.count = count;
  Tcp::send(request);
}

// ackBeInvitePk releases the lock once the server has taken or refused the invitation, so
// reqLastCancel can be sent while the other player is still deciding.
void SynArenaMgr::reqInvitePk(int roleId) {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  req_duel_invite request;
  request.roleId = roleId;
  Tcp::send(request);
}

void SynArenaMgr::reqLastCancel() {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  Tcp::send(req_duel_invite_cancel());
}

void SynArenaMgr::answerNewest(bool accept) {
  if (!Utils::lockTcpMsg(RequestLock::RealPvp)) return;
  if (mApplies.empty()) {
    uiMgr().closeCommonDialog();
    // Nothing is sent on this path, so no answer would release the lock taken above; it has to be
    // given back by hand.
    Utils::unLockTcpMsg(RequestLock::RealPvp);
    // A decline of an invitation that is already gone needs no message, since it changes nothing
    // for the player.
    if (accept) failTip(kTextInvitationGone);
    return;
  }
  const _DuleApplyData& newest = mApplies.back();
  // Copied, because the entry may be erased by the inviter's cancellation before the answer comes,
  // and ackInviteResult still needs the name.
  mShown = newest;
  req_duel_invite_respond request;
  request.inviterId = newest.inviterId;
  // Goes along with the inviter's id: the same inviter may have invited again, and the number says
  // which invitation is meant.
  request.invitationNumber = newest.invitationNumber;
  request.accepted = accept ? kAccept : kDecline;
  Tcp::send(request);
}

// The panel and matching

void SynArenaMgr::ackMainRolePanelData(const ack_get_realpvp_data& answer) {
  if (World::getMainRoleSceneType() != SceneType::Town) coreSide().copyBackToTown();
  mPanel.panelValue = answer.panelValue;
  // Without a main role the name, level and battle force keep their earlier values; the figures
  // from the answer are stored in any case.
  if (MainRole* self = World::mMainRole) {
    mPanel.name = self->getName();
    mPanel.level = self->getLvl();
    mPanel.battleForce = self->getBattleForce();
  }
  mPanel.rewardTimesLeft = answer.rewardTimesLeft;
  mOwnRecord = answer.info;
  MilitaryCfg::setPreMilitaryIter(mOwnRecord.honour);
  mRank = mOwnRecord.rank;
  // getProgressAwardInfo compares this count with the rounds each progress award asks for.
  mRounds = mOwnRecord.rounds;
  mRewardTimesLeft = answer.rewardTimesLeft;
  mBoughtTimes = answer.boughtTimes;
  // An open screen learns of the change by this event, while a closed one reads the members as it
  // opens, so everything above must be stored first.
  events::publish(SynArenaPanelChanged{});
  showSynArenaUI();  // draws the panel as it opens, and does nothing while the screen is open
}

// Confirms that the search has begun; the opponent arrives later, in notifyMatchResult.
void SynArenaMgr::ackMatchResult() {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  events::publish(SynArenaMatching{});
}

void SynArenaMgr::ackCancelMatch() {
  events::publish(SynArenaMatchCancelled{});
  Utils::unLockTcpMsg(RequestLock::RealPvp);
}

// Stores both sides of the match: the first model is the player's, the second the opponent's. The
// player fights as the template of the first model, so the role type and the selected skills are
// taken from it and not from the main role.
void SynArenaMgr::notifyMatchResult(const notify_realpvp_matching_info& notice) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  mMatchValue = notice.matchValue;
  mOpponent = notice.opponent;
  mOwnModel = notice.firstModel;
  mOpponentModel = notice.secondModel;
  mRoleType = mOwnModel.templateId;
  mSelectedSkills = mOwnModel.skillIds;
  // The role's looks: drawn from its model, or else (0) the template's own.
  const SyncPVPMatchingModelCfgDef* model = SyncPVPMatchingModelCfg::getCfgDef(mRoleType);
  mBodyFashion = model ? model->getBodyFashionPairByWeight().first : 0;
  mWeaponFashion = model ? model->getWeaponFashionPairByWeight().first : 0;
  mCityBodyFashion = 0;
  events::publish(SynArenaOpponentFound{});
  mIsDuelResult = false;
  mIsDuelDisplay = false;
  // Together with mShowRequested this starts the new fight clean. A result or a request left from
  // the last one would make the next call show the wrong outcome or show it too early.
  mResultKept = false;
  mShowRequested = false;
}

// Results

void SynArenaMgr::keepResult(bool won, int first, int second, bool duel) {
  // Stores the outcome, then shows it at once if showPvpResult has already been called. Otherwise
  // it waits: the server's notice can come before the fight's end has been played out on the
  // client.
  mIsDuelResult = duel;
  mWon = won;
  mFirst = first;
  mSecond = second;
  mResultKept = true;
  if (mShowRequested) showPvpResult();
}

void SynArenaMgr::keepPvpResultData(const notify_realpvp_fighting_result& notice) {
  keepResult(notice.won != 0, notice.firstFigure, notice.secondFigure, false);
}

// A duel has no two figures to report, so zeros are stored; the duel branch of showPvpResult does
// not read them.
void SynArenaMgr::keepDuelResultData(const notify_duel_result& notice) { keepResult(notice.won != 0, 0, 0, true); }

void SynArenaMgr::showPvpResult() {
  // Called before the notice, this just leaves a mark. keepResult then finds mShowRequested set
  // and calls back here with mResultKept true, so the result appears once whichever side came
  // first.
  if (!mResultKept) {
    mShowRequested = true;
    return;
  }
  // Both marks are cleared before anything is shown, so a second call waits for a new result and
  // does not repeat this one.
  mResultKept = false;
  mShowRequested = false;
  if (mIsDuelResult) {
    notifyMakeduelResult(mWon);
  } else {
    ackMakeDealResult(mWon, mFirst, mSecond);
  }
  if (FightingUI* hud = FightingUI::current()) hud->closeShowPvpTimer();
}

namespace {

// Sound and world state follow the outcome even when the player is no longer in the arena's scene;
// both callers make only the display depend on the scene.
void playOutcome(bool won) {
  AudioManager::playAudio(won ? AudioManager::sWinAudioID : AudioManager::sLoseAudioID);
  World::setState(won ? GameState::Won : GameState::Lost);
}

}  // namespace

// A duel opens its result screen directly, with the outcome alone.
void SynArenaMgr::notifyMakeduelResult(bool won) {
  playOutcome(won);
  uiMgr().closeCommonDialog();
  if (inSyncArena()) showSynPvpResult(won);
}

// A matched fight publishes its outcome with the two figures and leaves the drawing to whoever
// listens.
void SynArenaMgr::ackMakeDealResult(bool won, int first, int second) {
  playOutcome(won);
  if (inSyncArena()) events::publish(SyncArenaFightSettled{won, first, second});
}

// The medal shop, the award times and the ranking

void SynArenaMgr::ackExchangeShopData(const ack_realpvp_exchange_itemlist& answer) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  mShop.clear();
  const int job = World::mMainRole ? static_cast<int>(World::mMainRole->getJob()) : kAnyJob;
  const int sex = World::mMainRole ? static_cast<int>(World::mMainRole->getSex()) : kAnySex;
  for (const obj_realpvp_item& offer : answer.goods) {
    const ItemCfgDef* item = ItemCfg::getCfg(offer.itemId);
    const int itemJob = item ? item->ReadInt("job", kAnyJob) : kAnyJob;
    const int itemSex = item ? item->ReadInt("sex", kAnySex) : kAnySex;
    // Job and sex must each be unrestricted or the player's own. For a player of job 1, an item of
    // job 6 passes and one of job 4 does not; an item without a configuration row is kept as
    // unrestricted.
    if ((itemJob == kAnyJob || itemJob == job) && (itemSex == kAnySex || itemSex == sex)) {
      mShop.push_back({offer.goodsId, offer.itemId, offer.price});
    }
  }
  events::publish(SynArenaShopArrived{});
}

void SynArenaMgr::ackMedalExchangeResult(const ack_realpvp_medal_exchange& answer) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  const int code = answer.errorCode;
  // These four refusals end here without asking for the panel. Any other code goes on to the
  // request below, as a success does.
  if (code == kCodeExchangeFullBag || code == kCodeExchangeMedals || code == kCodeTooFewMedals ||
      code == kCodeExchangeLocked) {
    tipIfError(code, {{kCodeExchangeFullBag, kTextExchangeFullBag},
                      {kCodeExchangeMedals, kTextExchangeTooFewMedals},
                      {kCodeTooFewMedals, kTextExchangeBagFull},
                      {kCodeExchangeLocked, kTextExchangeLocked}});
    return;
  }
  // Only 0 is a success; another refusal is told as one, and the panel is asked for again all the same.
  if (!tipIfError(code)) successTip(kTextExchanged);
  reqMainRolePanelData();
}

void SynArenaMgr::ackRealpvpBuyAwardTimes(const ack_realpvp_buyAwardTimes& answer) {
  if (answer.errorCode != 0) return failTip(kTextBuyFailed);
  // The number is held twice, here and in mPanel; both have to change together, or the panel and
  // the rest of the screen would disagree.
  mRewardTimesLeft = answer.rewardTimesLeft;
  mPanel.rewardTimesLeft = answer.rewardTimesLeft;
  mBoughtTimes = answer.boughtTimes;
  successTip(kTextBought);
  events::publish(SynArenaAwardTimesChanged{mRewardTimesLeft});
}

void SynArenaMgr::ackRealPvpGetRankingData(const ack_realpvp_getRanking& answer) {
  if (answer.errorCode != 0) return;
  for (const obj_realpvp_ranking& row : answer.rows) {
    // Pages are appended, so the ranking grows answer by answer and listeners can draw the rows
    // that are there already.
    mRanking.push_back({row.rank, row.roleId, row.name, row.templateId, row.score});
  }
  const int pageSize = SynPvpFuntionCfg::mCfgDef.numPerPage;
  // A full page means that more may follow. With 10 rows a page, 10 rows on page 1 ask for page 2,
  // and 7 rows there end the chain; a last page that is exactly full costs one more request,
  // answered with no rows. A page size of 0 must not pass, since an empty page would then count as
  // full and the requests would not end. The INT_MAX test keeps page + 1 from overflowing.
  if (pageSize > 0 && std::ssize(answer.rows) == pageSize && answer.page > 0 && answer.page < INT_MAX) {
    req_realpvp_getRanking next;
    next.page = answer.page + 1;
    Tcp::send(next);
  }
  events::publish(SynArenaRankRowsArrived{});
}

const std::vector<_ProgressAward>& SynArenaMgr::getProgressAwardInfo() {
  // Rebuilt on each call because mRounds may have changed. The reference returned is to this
  // member, so its contents last until the next call.
  mProgressAwards.clear();
  for (const auto& [rounds, row] : SyncPVPAccuAwardsCfg::getSyncPvpAccuAwardsInfo()) {
    mProgressAwards.push_back({row.id, row.rounds, row.awardName, row.awardImage, mRounds >= row.rounds});
  }
  // Awards still to be reached come first, each group by rising rounds. With 10 rounds played and
  // awards at 5, 10 and 20, the order is 20, 5, 10, as 10 counts as reached. Equal rows keep the
  // table's order.
  std::stable_sort(mProgressAwards.begin(), mProgressAwards.end(),
                   [](const _ProgressAward& a, const _ProgressAward& b) {
                     if (a.reached != b.reached) return !a.reached;
                     return a.rounds < b.rounds;
                   });
  return mProgressAwards;
}

std::optional<SynArenaShopData> SynArenaMgr::getSynArenaGoodsData(int goodsId) const {
  // Looks among the offers that passed the job and sex filter; an id left out there gives nullopt,
  // the same as an unknown one.
  const auto offer =
      std::find_if(mShop.begin(), mShop.end(), [&](const SynArenaShopData& data) { return data.goodsId == goodsId; });
  if (offer == mShop.end()) return std::nullopt;
  return *offer;
}

// Duels: the inviter's side

void SynArenaMgr::ackBeInvitePk(const ack_duel_invite& answer) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  // Only 0 opens the wait: after another refusal no answer will come to end it.
  if (answer.errorCode == kCodeInviterLevel) return failTip(kTextInviteLevelTooLow, SynPvpFuntionCfg::mCfgDef.duel_lvl);
  if (tipIfError(answer.errorCode, {{kCodeInviteeBusy, kTextInviteeBusy},
                                    {kCodeInviteeOffline, kTextInviteeOffline},
                                    {kCodeInvitationGone, kTextInvitationGone},
                                    {kCodeInviteeLevel, kTextInviteeLevelTooLow},
                                    {kCodeInviteeInFight, kTextInviteeInFight}})) {
    return;
  }
  showPkWaitDialog();
}

void SynArenaMgr::showPkWaitDialog() {
  // Dialog and layers are cleared before the wait dialog goes up; closing them afterwards would
  // take it away too.
  uiMgr().closeCommonDialog();
  uiMgr().removeAllLayer();
  uiMgr().moveTownHud({});
  // The button's callback holds this, so the manager has to outlive the dialog.
  uiMgr().showOneBtnCommonDialogForSynPvp(
      "", localText(kTextWaiting), [this] { onMenuItemCancelWait(); }, localText(kTextCancel));
  // Acts on the common dialog now showing, so it has to follow the call that opens it.
  setCommonDialogWaiting();
}

// The wait dialog is closed on the server's confirmation, after which a new invitation can be
// sent.
void SynArenaMgr::ackLastCancel() {
  uiMgr().closeCommonDialog();
  Utils::unLockTcpMsg(RequestLock::RealPvp);
}

void SynArenaMgr::notifyInviteResult(const notify_duel_invite_respond& notice) {
  uiMgr().closeCommonDialog();
  // Accepting and declining each have a tip; another value closes the wait and releases the lock
  // without one.
  if (notice.accepted == kAccept) {
    successTip(kTextAccepted);
  } else if (notice.accepted == kDecline) {
    successTip(kTextDeclined);
  }
  Utils::unLockTcpMsg(RequestLock::RealPvp);
}

// Duels: the invited player's side

void SynArenaMgr::notifyBeInvitedPk(const notify_duel_invite_notice& notice) {
  // The name comes from another player, so it is turned into plain text with a length limit before
  // it is stored and later put into a dialog.
  const std::string name = playertext::asText(notice.inviterName, playertext::kMostNameCharacters);
  const auto same = std::find_if(mApplies.begin(), mApplies.end(),
                                 [&](const _DuleApplyData& apply) { return apply.inviterId == notice.inviterId; });
  // One entry is kept for each inviter. A repeated invitation renews the name and number in place,
  // so a reply carries the current number; the list does not grow and the entry keeps its
  // position.
  if (same != mApplies.end()) {
    same->inviterName = name;
    same->invitationNumber = notice.invitationNumber;
  } else {
    mApplies.push_back({notice.invitationNumber, name, notice.inviterId});
  }
  refreshInvitedIcon();
  Utils::unLockTcpMsg(RequestLock::RealPvp);
}

void SynArenaMgr::notifyCancelPK(const notify_duel_invite_cancel& notice) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  // Matched by the inviter's id alone, which is enough because an inviter has one entry at most.
  // Nothing happens if it was already answered.
  std::erase_if(mApplies, [&](const _DuleApplyData& apply) { return apply.inviterId == notice.inviterId; });
  refreshInvitedIcon();
}

std::optional<_DuleApplyData> SynArenaMgr::getFirstDuleApply() {
  if (mApplies.empty()) return std::nullopt;
  // Takes the back of the list, the invitation that came last, and remembers it as the one on
  // show. With no invitation mShown is left alone.
  mShown = mApplies.back();
  return mShown;
}

void SynArenaMgr::showPkMakeSureDialog() {
  uiMgr().closeCommonDialog();
  const std::optional<_DuleApplyData> newest = getFirstDuleApply();
  // All invitations may have been withdrawn since the icon was drawn; any older dialog is then
  // closed and no new one opened.
  if (!newest) return;
  uiMgr().showCommonDialogForSyncCopy(
      localText(kTextDuelTitle), localText(kTextInvited, newest->inviterName), [this] { onMenuItemSurePk(); },
      [this] { onMenuItemCancelPk(); }, localText(kTextAccept), localText(kTextDecline), kInviteColour,
      kInviteFontSize);
}

void SynArenaMgr::ackInviteResult(const ack_duel_invite_respond& answer) {
  Utils::unLockTcpMsg(RequestLock::RealPvp);
  uiMgr().closeCommonDialog();
  const bool refused = tipIfError(answer.errorCode, {{kCodeInvitationGone, kTextInvitationGone},
                                                     {kCodeInviteeLevel, kTextInviteeLevelTooLow},
                                                     {kCodeInviteeOffline, kTextInviteeOffline},
                                                     {kCodeInviteeBusy, kTextInviteeBusy}});
  // mShown is tested since clearAllApply may have emptied it while the answer was on its way. A
  // decline that went through gets no tip.
  if (!refused && answer.accepted == kAccept && mShown) successTip(kTextYouAccepted, mShown->inviterName);
  // Done on a refusal too: an invitation that is gone or cannot be met would otherwise stay at the
  // back and be offered again.
  removeNewest();
}

void SynArenaMgr::removeNewest() {
  // The list can be empty here if the inviter cancelled before the answer came.
  if (!mApplies.empty()) mApplies.pop_back();
  refreshInvitedIcon();
}

void SynArenaMgr::clearAllApply() {
  // The remembered invitation goes with the list, so a late answer finds no name to show.
  mApplies.clear();
  mShown.reset();
  refreshInvitedIcon();
}

// Does for a duel what notifyMatchResult does for a match: closes the waiting dialog and drops a
// result or request left from the last fight. The duel flags are set here and cleared there, so
// each start overrides the other's.
void SynArenaMgr::notifyAllRdy() {
  uiMgr().closeCommonDialog();
  mIsDuelDisplay = true;
  mIsDuelResult = true;
  mResultKept = false;
  mShowRequested = false;
  Utils::unLockTcpMsg(RequestLock::RealPvp);
}

void SynArenaMgr::refreshInvitedIcon() {
  // There is no HUD to update outside the main screen; the list itself is kept and can be read
  // when one appears.
  if (MainUI* hud = MainUI::current()) hud->showBeInvitedIcon();
}

// Handlers

namespace {

// Dereferenced unchecked, so packets for these handlers must arrive while a manager exists.
SynArenaMgr& arena() { return *SynArenaMgr::mCurrent; }

void hander_ack_get_realpvp_data(const ack_get_realpvp_data& answer) { arena().ackMainRolePanelData(answer); }
void hander_ack_bereadyto_realpvp_matching(const ack_bereadyto_realpvp_matching&) { arena().ackMatchResult(); }
void hander_ack_cancel_realpvp_matching(const ack_cancel_realpvp_matching&) { arena().ackCancelMatch(); }
void hander_notify_realpvp_matching_info(const notify_realpvp_matching_info& notice) {
  arena().notifyMatchResult(notice);
}
// This notice and the duel's result are stored, not necessarily shown: the display also waits for
// showPvpResult.
void hander_notify_realpvp_fighting_result(const notify_realpvp_fighting_result& notice) {
  arena().keepPvpResultData(notice);
}
void hander_ack_realpvp_medal_exchange(const ack_realpvp_medal_exchange& answer) {
  arena().ackMedalExchangeResult(answer);
}
void hander_ack_realpvp_exchange_itemlist(const ack_realpvp_exchange_itemlist& answer) {
  arena().ackExchangeShopData(answer);
}
void hander_ack_realpvp_buyAwardTimes(const ack_realpvp_buyAwardTimes& answer) {
  arena().ackRealpvpBuyAwardTimes(answer);
}
void hander_ack_realpvp_getRanking(const ack_realpvp_getRanking& answer) { arena().ackRealPvpGetRankingData(answer); }
void hander_ack_duel_invite(const ack_duel_invite& answer) { arena().ackBeInvitePk(answer); }
void hander_notify_duel_invite_notice(const notify_duel_invite_notice& notice) { arena().notifyBeInvitedPk(notice); }
void hander_ack_duel_invite_respond(const ack_duel_invite_respond& answer) { arena().ackInviteResult(answer); }
void hander_notify_duel_invite_respond(const notify_duel_invite_respond& notice) { arena().notifyInviteResult(notice); }
void hander_notify_duel_be_ready(const notify_duel_be_ready&) { arena().notifyAllRdy(); }
void hander_ack_duel_invite_cancel(const ack_duel_invite_cancel&) { arena().ackLastCancel(); }
void hander_notify_duel_result(const notify_duel_result& notice) { arena().keepDuelResultData(notice); }
void hander_notify_duel_invite_cancel(const notify_duel_invite_cancel& notice) { arena().notifyCancelPK(notice); }

// Joins the functions above to their packets; one that is not named here would not be called.
const GamePacketHandlers<hander_ack_get_realpvp_data, hander_ack_bereadyto_realpvp_matching,
                         hander_ack_cancel_realpvp_matching, hander_notify_realpvp_matching_info,
                         hander_notify_realpvp_fighting_result, hander_ack_realpvp_medal_exchange,
                         hander_ack_realpvp_exchange_itemlist, hander_ack_realpvp_buyAwardTimes,
                         hander_ack_realpvp_getRanking, hander_ack_duel_invite, hander_notify_duel_invite_notice,
                         hander_ack_duel_invite_respond, hander_notify_duel_invite_respond, hander_notify_duel_be_ready,
                         hander_ack_duel_invite_cancel, hander_notify_duel_result, hander_notify_duel_invite_cancel>
    handlers;

}  // namespace
