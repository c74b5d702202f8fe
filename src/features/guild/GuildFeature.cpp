// The one place that joins the guilds to the game.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/bag/Bag.h"
#include "features/activity/Activity.h"
#include "features/guild/GuildApplyTip.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildUI.h"
#include "hooks/Feature.h"
#include "hooks/GuildEvents.h"
#include "hooks/HudEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// The seven managers take the ranks from the guild's on, in this order.
constexpr ManagerRank guildRank(int offset) { return ManagerRank{static_cast<int>(ManagerRank::Guild) + offset}; }

/// What the hall knows of the hero's guild, for the hero's sheet in the bag.
void tellOwnGuild(const OwnGuildAsked& asked) {
  const GuildRoomMgr* hall = GameManagers::mGuildRoomMgr;
  if (!hall) return;
  if (asked.name && hall->mData.guildId == asked.guildId) *asked.name = hall->mData.name;
  if (asked.level) *asked.level = hall->guildLevel();
}

}  // namespace

ZORQ_FEATURE(Guild) {
  feature.on<GuildActivityStateChanged>([](const GuildActivityStateChanged& changed) {
    if (GuildUI* hall = uiMgr().find<GuildUI>()) hall->setRefreshActivityData(changed.activityId, changed.open);
  });
  feature.manager(GameManagers::mGuildListMgr, guildRank(0));
  feature.manager(GameManagers::mGuildMemberMgr, guildRank(1));
  feature.manager(GameManagers::mGuildApplyMgr, guildRank(2));
  feature.manager(GameManagers::mGuildNewsMgr, guildRank(3));
  feature.manager(GameManagers::mGuildRoomMgr, guildRank(4));
  feature.manager(GameManagers::mGuildPlayerMgr, guildRank(5));
  feature.manager(GameManagers::mGuildShopMgr, guildRank(6));
  feature.startUp(BurstRank::GuildMembers, [] { GameManagers::mGuildMemberMgr->reqGuildMemberList(); });
  // The hall or the directory opens when the guild's record comes back.
  feature.button({.handler = "onMenuItemGuildClicked",
                  .action =
                      [] {
                        GameManagers::mGuildRoomMgr->mOpenOnNextRecord = true;
                        GuildRoomMgr::reqGuildInfo();
                      },
                  .steps = kStandFirst});
  feature.on<GuildLevelWanted>([](const GuildLevelWanted& wanted) {
    if (wanted.level && GameManagers::mGuildRoomMgr && GameManagers::mGuildRoomMgr->mData.guildId != 0)
      *wanted.level = GameManagers::mGuildRoomMgr->guildLevel();
  });
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    MainUI* hud = MainUI::current();
    if (!hud || !GameManagers::mGuildApplyMgr) return;
    auto* tip = engine::make<GuildApplyTip>();
    hud->addChild(tip);
    GameManagers::mGuildApplyMgr->addListener(tip);
    hud->guildApplyTips();
  });
  feature.on<OwnGuildAsked>(tellOwnGuild);
}
