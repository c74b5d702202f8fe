// The one place that joins the award centre and the queen's blessing to the game.

#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/RegionalCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/QueenBlessingMgr.h"
#include "features/welfare/RoleAwardMgr.h"
#include "features/welfare/Welfare.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Award.h"
#include "tcp/Tcp.h"
#include "uilogic/hud/MainUI.h"

namespace {

// Both conditions are needed: the configured function is the level reward, and the client's
// channel has a non-empty jump URL.
bool levelAwardOffered() {
  return GameFunctionCfg::functionData.msg_award == FunctionType::KrLvReward &&
         !KoreaPlatformJump::getUrl(GameCfg::clientChannel).empty();
}

void openAwards() {
  // The login award manager has to exist when the button is pressed.
  const LoginAward& award = *LoginAward::mCurrent;
  showLoginAwardUI(award.mLoginDays, award.mLoginAwardTaken, award.mVipAwardFlag, 0);
  // While the centre stays open, the answer's handler, which also calls showLoginAwardUI, leaves
  // it on its present tab.
  if (levelAwardOffered()) Tcp::send(req_KrLvAwardState());
}

/// "award" is lit while today's login award, the VIP's daily award or a role award waits.
void lightAwards() {
  MainUI* hud = MainUI::current();
  if (!hud || !LoginAward::mCurrent || !RoleAwardMgr::mCurrent) return;
  const LoginAward& award = *LoginAward::mCurrent;
  const int vip = World::mMainRole ? World::mMainRole->getVipLvl() : 0;
  // This only lights and never puts out; when nothing waits, the light stays as it is. The VIP's
  // award counts from VIP level 1 up, so a level 0 player with mVipAwardFlag set gets no light
  // from it.
  if (!award.mLoginAwardTaken || (vip > 0 && award.mVipAwardFlag) || RoleAwardMgr::mCurrent->checkRoleAwardState()) {
    hud->addLightingEffect("award");
  }
}

}  // namespace

ZORQ_FEATURE(Welfare) {
  feature.manager(LoginAward::mCurrent, ManagerRank::LoginAward);
  feature.manager(RoleAwardMgr::mCurrent, ManagerRank::RoleAward);
  feature.manager(FriendInviteCodeMgr::mCurrent, ManagerRank::FriendInviteCode);
  feature.manager(QueenBlessingMgr::mCurrent, ManagerRank::QueenBlessing);
  feature.startUp(BurstRank::QueenBlessing, [] { QueenBlessingMgr::mCurrent->reqQueenBlessingDatas(); });
  feature.startUp(BurstRank::RoleAward, [] { RoleAwardMgr::mCurrent->reqRoleAwardState(); });
  feature.button({.handler = "onMenuItemAwardClicked", .action = openAwards, .steps = kStandFirst});
  feature.button({.handler = "onMenuItemQueenBlessingClicked",
                  .action = [] { showQueenBlessingUI(); },
                  .steps = kStandFirst,
                  .arrow = "queenblessing"});
  // A newly built HUD gets its lights from what the managers already hold, without asking the
  // server again.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    lightAwards();
    if (QueenBlessingMgr::mCurrent) QueenBlessingMgr::mCurrent->relightHud();
  });
  feature.on<LevelReached>([](const LevelReached&) {
    if (QueenBlessingMgr::mCurrent) QueenBlessingMgr::mCurrent->relightHud();
    // A successful answer opens the award centre on the level tab, so reaching a level can bring
    // the centre up by itself.
    if (levelAwardOffered()) Tcp::send(req_KrLvAwardState());
  });
}
