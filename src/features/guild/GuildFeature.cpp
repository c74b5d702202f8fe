// The one place that joins the guilds to the game.

#include "app/game/Game.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "features/guild/GuildApplyTip.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// The seven managers take the ranks from the guild's on, in this order.
constexpr ManagerRank guildRank(int offset) { return ManagerRank{static_cast<int>(ManagerRank::Guild) + offset}; }

}  // namespace

ZORQ_FEATURE(Guild) {
  feature.manager(Game::mGuildListMgr, guildRank(0));
  feature.manager(Game::mGuildMemberMgr, guildRank(1));
  feature.manager(Game::mGuildApplyMgr, guildRank(2));
  feature.manager(Game::mGuildNewsMgr, guildRank(3));
  feature.manager(Game::mGuildRoomMgr, guildRank(4));
  feature.manager(Game::mGuildPlayerMgr, guildRank(5));
  feature.manager(Game::mGuildShopMgr, guildRank(6));
  feature.startUp(BurstRank::GuildMembers, [] { Game::mGuildMemberMgr->reqGuildMemberList(); });
  // The hall or the directory opens when the guild's record comes back.
  feature.button({.handler = "onMenuItemGuildClicked",
                  .action =
                      [] {
                        Game::mGuildRoomMgr->mOpenOnNextRecord = true;
                        GuildRoomMgr::reqGuildInfo();
                      },
                  .steps = kStandFirst});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    MainUI* hud = MainUI::current();
    if (!hud || !Game::mGuildApplyMgr) return;
    auto* tip = engine::make<GuildApplyTip>();
    hud->addChild(tip);
    Game::mGuildApplyMgr->addListener(tip);
    hud->guildApplyTips();
  });
}
