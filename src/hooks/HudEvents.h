#pragma once

namespace engine {
class Node;
}

// What the town HUD and the game tell the features that draw on the HUD, which live above it. The HUD is
// MainUI::current() when these are told, unless an event says otherwise.

/// The town HUD has been built and has replayed what the managers learned while there was none.
/// - GuildApplyMgr: listens to GuildApplyMgr::mCurrent, and leaves it as the HUD goes; MainUI::guildApplyTips shows the
///   tip if mHasGuildApplyMessage, and on the GuildApplication notice.
/// - LoginAward, RoleAwardMgr: "award" is lit while one of their awards waits (MainUI::addLightingEffect).
/// - QueenBlessingMgr: "queenblessing" is lit while a blessing waits.
/// - DailyScheduleMgr::reqDailyScheduleList: if its screen was open, asks if its re-request flag is set; sets it.
/// - WakeBossMgr, AllianceMgr::isShowAllianceTipUI, AllianceMgr::isShowAllianceRedGiftTip: their pending notices.
/// - VipUI::showVipLevel: the VIP figure, as on VipLevelShown.
/// - chargeActivityMgr::initTypeInclude: the limited award's icon shows exactly when its list is not empty.
/// - AutoTestUI::getIsOpenAutoTestTool: if so, 9100, 9100/8007, 9100/8004 and its item 8005 show.
/// - DailyScheduleMgr: the news mark stays on the icon "dailySchedule" while its news flag is set.
struct TownHudBuilt {};

/// The character's level was announced on the town HUD, at once or as the HUD was built after it.
/// - MainUI::showFunctionOpen: with the level.
/// - DailyScheduleMgr::sortScheduleEvent: from the level of the guidance row "dailySchedule", if there is one, the
///   events are sorted and the new ones marked.
struct LevelAnnounced {
  int level = 0;
};

/// The quests' icons of the town HUD are due again; `announce` when a quest became due.
struct QuestIconsDue {
  bool announce = false;
};

/// The quests' find-path icon of the town HUD is due again; `arrowOnly` when only its arrow is.
struct QuestPathDue {
  bool arrowOnly = false;
};

/// The count of friends on the town HUD's social panel is due again.
struct FriendCountChanged {};

/// The town HUD shows or hides the friends' part of its social panel; `force` even while the player folded it.
struct FriendsPanelShown {
  bool show = false;
  bool force = false;
};

/// The main character's VIP level shows on the town HUD: a feature that draws the figure adds it to `holder`.
/// - VipUI::showVipLevel: its figure of (level, tag, &width), if any, at (width, 0).
struct VipLevelShown {
  int level = 0;
  engine::Node* holder = nullptr;
  int tag = 0;
};

/// The titles that the game collected are due on screen, as the town HUD comes or moves into view.
struct TitleTipsDue {};
