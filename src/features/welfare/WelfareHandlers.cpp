// The answers of the award centre: login and VIP awards, role award pages, gift codes, the level award and the
// friends invited. The charge feature answers the VIP level award and the midas touch in its own folder.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/GameFunctionCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/LoginAwardUI.h"
#include "features/welfare/RoleAwardMgr.h"
#include "features/welfare/Welfare.h"
#include "features/welfare/WelfareEvents.h"
#include "features/welfare/WelfareTips.h"
#include "hooks/Events.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum TextId {
  kTextCodeAccepted = 40112,
  kTextCodeDetails = 40121,
  kTextLevelAwardTaken = 60028,
  kTextLevelTooLow = 20119,
  kTextBagFull = 20004,
  kTextTakenAlready = 11753,
  kTextNoLevelAward = 40320,
};

// Can be null, so the handlers check before use; the same holds for roleAwards below.
LoginAward* loginAward() { return LoginAward::mCurrent; }
RoleAwardMgr* roleAwards() { return RoleAwardMgr::mCurrent; }

// With no main role the level is 0, which counts as no VIP.
int vipLevel() { return World::mMainRole ? World::mMainRole->getVipLvl() : 0; }

/// A login or VIP award was taken, or refused: its lock goes, the HUD's light goes out until the state says again.
void afterDailyAward(int errorCode, bool vip) {
  if (errorCode != 0) {
    coreSide().showError(errorCode);
  } else {
    // Only a success is published, so a refused award doesn't fly from its slot.
    events::publish(LoginAwardTaken{vip});
  }
  // Released on success and on refusal alike; otherwise a refused claim would keep its lock.
  Utils::unLockTcpMsg(vip ? RequestLock::VipAward : RequestLock::LoginAward);
  // Put out before the request, so that its answer can light it again. If today's award was just
  // taken and a VIP's still waits, the light goes out and returns with that answer.
  if (MainUI* hud = MainUI::current()) hud->deleteLightingEffect("award");
  Tcp::send(req_loginawardstate());
}

void hander_ack_loginawardstate(const ack_loginawardstate& answer) {
  LoginAward* award = loginAward();
  if (!award) return;
  // Stored before the event goes out, so a listener that reads the manager sees the same state.
  award->ackLoginAwardState(answer.login_days, answer.login_taken, answer.vip_available, answer.award_ids);
  // The VIP award counts only for a VIP: with login_taken 1, vip_available 1 and VIP level 0,
  // nothing waits.
  const bool waits = answer.login_taken == 0 || (vipLevel() != 0 && answer.vip_available == 1);
  if (MainUI* hud = MainUI::current(); hud && waits) hud->addLightingEffect("award");
  events::publish(LoginAwardStateArrived{
      .days = answer.login_days, .loginTaken = answer.login_taken != 0, .vipAvailable = answer.vip_available != 0});
}

void hander_ack_loginaward(const ack_loginaward& answer) { afterDailyAward(answer.errorCode, false); }
void hander_ack_vipaward(const ack_vipaward& answer) { afterDailyAward(answer.errorCode, true); }

void hander_ack_activation(const ack_activation& answer) {
  struct Refusal {
    int code;
    int textId;
  };
  // Pairs the server's error code with the text to show. Success is not in the table, and a code
  // without an entry, such as 7, shows no message.
  constexpr Refusal kRefusals[] = {{1, 40113}, {2, 40114}, {3, 40116},  {4, 40117},  {5, 40115}, {6, 40119},
                                   {8, 40120}, {9, 40122}, {10, 40123}, {11, 40124}, {12, 40118}};
  // Messages are given only while the centre is open, but the lock below is released in both
  // cases, so closing the centre while the answer is under way can't leave it held.
  if (isLoginAwardUIOpen()) {
    if (answer.errorCode == 0) successTip(kTextCodeAccepted);
    for (const Refusal& refusal : kRefusals) {
      if (refusal.code != answer.errorCode) continue;
      welfareRefusal(refusal.textId);
      // Codes 8 and 9 get a second message after the refusal, with the answer's two texts joined
      // as in "A--B".
      if (refusal.code == 8 || refusal.code == 9) {
        successTip(localText(kTextCodeDetails) + Utils::makeStr("%s--%s", answer.firstText, answer.secondText));
      }
    }
  }
  Utils::unLockTcpMsg(RequestLock::Activation);
}

void hander_ack_KrLvAwardState(const ack_KrLvAwardState& answer) {
  if (answer.errorCode != 0) return;
  // This event serves a centre that is already open; the call below opens a closed one on the
  // level tab.
  events::publish(LevelAwardChanged{.shown = true});
  if (const LoginAward* award = loginAward()) {
    showLoginAwardUI(award->mLoginDays, award->mLoginAwardTaken, award->mVipAwardFlag, LoginAwardUI::kLevelTab);
  }
}

void hander_ack_KrLvAward(const ack_KrLvAward& answer) {
  switch (answer.errorCode) {
    case 0:
      events::publish(LevelAwardChanged{.shown = false});
      successTip(kTextLevelAwardTaken);
      break;
    case 1: failTip(kTextLevelTooLow); break;
    case 2: failTip(kTextBagFull); break;
    case 3: failTip(kTextTakenAlready); break;
    case 4: failTip(kTextNoLevelAward); break;
    default: tipIfError(answer.errorCode); break;
  }
}

// Takes the message and does nothing with it.
void hander_ack_shareaward_state(const ack_shareaward_state&) {}

void hander_ack_role_award_state(const ack_role_award_state& answer) {
  if (RoleAwardMgr* manager = roleAwards()) manager->ackRoleAwardState(answer);
}

void hander_ack_role_award(const ack_role_award& answer) {
  if (RoleAwardMgr* manager = roleAwards()) {
    manager->ackRoleAward(answer);
  } else {
    // No manager is there to take the answer, so the claim's lock is released here instead of
    // staying held.
    Utils::unLockTcpMsg(RequestLock::RoleAward);
  }
}

void hander_ack_invite_status(const ack_invite_status& answer) {
  if (FriendInviteCodeMgr::mCurrent) FriendInviteCodeMgr::mCurrent->ackInviteCodeState(answer);
}

void hander_ack_invite_get_award(const ack_invite_get_award& answer) {
  if (FriendInviteCodeMgr::mCurrent) FriendInviteCodeMgr::mCurrent->ackGetInviteCodeAward(answer.errorCode);
}

void hander_ack_invite_input_code(const ack_invite_input_code& answer) {
  if (FriendInviteCodeMgr::mCurrent) FriendInviteCodeMgr::mCurrent->ackSendInviteCode(answer.errorCode);
}

// The handlers above are tied to their messages by being named in this list, so a new one has to
// be added here too.
const GamePacketHandlers<hander_ack_loginawardstate, hander_ack_loginaward, hander_ack_vipaward, hander_ack_activation,
                         hander_ack_KrLvAwardState, hander_ack_KrLvAward, hander_ack_shareaward_state,
                         hander_ack_role_award_state, hander_ack_role_award, hander_ack_invite_status,
                         hander_ack_invite_get_award, hander_ack_invite_input_code>
    handlers;

}  // namespace
