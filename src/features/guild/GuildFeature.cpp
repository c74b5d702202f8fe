// The one place that joins the guilds to the game.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/bag/Bag.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildApplyTip.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildUI.h"
#include "features/skills/Skills.h"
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
  const GuildRoomMgr* hall = GuildRoomMgr::mCurrent;
  if (!hall) return;
  // The asker may leave either pointer null for what it does not need. The name is given only if
  // the hall's record is of the guild asked about, so another guild's name is not shown.
  if (asked.name && hall->mData.guildId == asked.guildId) *asked.name = hall->mData.name;
  if (asked.level) *asked.level = hall->guildLevel();
}

}  // namespace

ZORQ_FEATURE(Guild) {
  feature.on<GuildSkillsAsked>([](const GuildSkillsAsked&) { showGuildSkill(); });
  feature.on<GuildActivityStateChanged>([](const GuildActivityStateChanged& changed) {
    // Only an open hall is told; with none open the change is dropped here.
    if (GuildUI* hall = uiMgr().find<GuildUI>()) hall->setRefreshActivityData(changed.activityId, changed.open);
  });
  // The offsets give each manager a rank of its own, from the guild's rank to six above it.
  // Another manager added here needs the next free offset, clear of the ranks that follow.
  feature.manager(GuildListMgr::mCurrent, guildRank(0));
  feature.manager(GuildMemberMgr::mCurrent, guildRank(1));
  feature.manager(GuildApplyMgr::mCurrent, guildRank(2));
  feature.manager(GuildNewsMgr::mCurrent, guildRank(3));
  feature.manager(GuildRoomMgr::mCurrent, guildRank(4));
  feature.manager(GuildPlayerMgr::mCurrent, guildRank(5));
  feature.manager(GuildShopMgr::mCurrent, guildRank(6));
  feature.startUp(BurstRank::GuildMembers, [] { GuildMemberMgr::mCurrent->reqGuildMemberList(); });
  // The hall or the directory opens when the guild's record comes back.
  feature.button({.handler = "onMenuItemGuildClicked",
                  .action =
                      [] {
                        // The flag goes up before the request, so the answer finds it set. Other
                        // callers of reqGuildInfo, such as the boss training, leave it alone and
                        // so refresh the record without asking for a screen.
                        GuildRoomMgr::mCurrent->mOpenOnNextRecord = true;
                        GuildRoomMgr::reqGuildInfo();
                      },
                  .steps = kStandFirst});
  feature.on<GuildLevelWanted>([](const GuildLevelWanted& wanted) {
    // A guild id of 0 means no guild; the asker's own value then stays as it was.
    if (wanted.level && GuildRoomMgr::mCurrent && GuildRoomMgr::mCurrent->mData.guildId != 0)
      *wanted.level = GuildRoomMgr::mCurrent->guildLevel();
  });
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    MainUI* hud = MainUI::current();
    if (!hud || !GuildApplyMgr::mCurrent) return;
    auto* tip = engine::make<GuildApplyTip>();
    // A rebuilt HUD gets a new tip. It must be a child before guildApplyTips runs, because that
    // looks it up by tag; the call shows at once an application that came before this HUD existed.
    hud->addChild(tip);
    GuildApplyMgr::mCurrent->addListener(tip);
    hud->guildApplyTips();
  });
  feature.on<OwnGuildAsked>(tellOwnGuild);
}
