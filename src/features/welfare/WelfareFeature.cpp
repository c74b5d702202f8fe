// The one place that joins the award centre and the queen's blessing to the game.

#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/RegionalCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/QueenBlessingMgr.h"
#include "features/welfare/RoleAwardMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Award.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

LoginAward*& loginAwardSlot() { return GameManagers::mTinySystemMgr->mLoginAward; }
RoleAwardMgr*& roleAwardSlot() { return GameManagers::mTinySystemMgr->mRoleAwardMgr; }

bool levelAwardOffered() {
  return GameFunctionCfg::functionData.msg_award == FunctionType::KrLvReward &&
         !KoreaPlatformJump::getUrl(GameCfg::clientChannel).empty();
}

void openAwards() {
  const LoginAward& award = *loginAwardSlot();
  uiMgr().showLoginAwardUI(award.mLoginDays, award.mLoginAwardTaken, award.mVipAwardFlag, 0);
  if (levelAwardOffered()) Tcp::send(req_KrLvAwardState());
}

/// "award" is lit while today's login award, the VIP's daily award or a role award waits.
void lightAwards() {
  MainUI* hud = MainUI::current();
  if (!hud || !GameManagers::mTinySystemMgr || !loginAwardSlot() || !roleAwardSlot()) return;
  const LoginAward& award = *loginAwardSlot();
  const int vip = World::mMainRole ? World::mMainRole->getVipLvl() : 0;
  if (!award.mLoginAwardTaken || (vip > 0 && award.mVipAwardFlag) || roleAwardSlot()->checkRoleAwardState()) {
    hud->addLightingEffect("award");
  }
}

}  // namespace

ZORQ_FEATURE(Welfare) {
  feature.manager(
      +[]() -> LoginAward*& { return loginAwardSlot(); }, ManagerRank::LoginAward);
  feature.manager(
      +[]() -> RoleAwardMgr*& { return roleAwardSlot(); }, ManagerRank::RoleAward);
  feature.manager(GameManagers::mFriendInviteCodeMgr, ManagerRank::FriendInviteCode);
  feature.manager(GameManagers::mQueenBlessingMgr, ManagerRank::QueenBlessing);
  feature.startUp(BurstRank::QueenBlessing, [] { GameManagers::mQueenBlessingMgr->reqQueenBlessingDatas(); });
  feature.startUp(BurstRank::RoleAward, [] { roleAwardSlot()->reqRoleAwardState(); });
  feature.button({.handler = "onMenuItemAwardClicked", .action = openAwards, .steps = kStandFirst});
  feature.button({.handler = "onMenuItemQueenBlessingClicked",
                  .action = [] { uiMgr().showQueenBlessingUI(); },
                  .steps = kStandFirst,
                  .arrow = "queenblessing"});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    lightAwards();
    if (GameManagers::mQueenBlessingMgr) GameManagers::mQueenBlessingMgr->relightHud();
  });
  feature.on<LevelReached>([](const LevelReached&) {
    if (GameManagers::mQueenBlessingMgr) GameManagers::mQueenBlessingMgr->relightHud();
    if (levelAwardOffered()) Tcp::send(req_KrLvAwardState());
  });
}
