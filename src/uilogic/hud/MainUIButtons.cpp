// What the town HUD's feature buttons do.

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/widgets/Control.h"
#include "features/quest/RoleQuestMgr.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;

namespace {

enum Step {
  kPlain = 0,
  kStand = 1,    ///< first the character stops following a path
  kHideHud = 2,  ///< afterwards the HUD is parked; the screen brings it back
};

/// In place of an action: the button stays hidden, whatever the level. Write the action, and it shows.
constexpr void (*kNotBuilt)() = nullptr;

struct Button {
  const char* handler;
  void (*action)();
  int steps = kPlain;
  const char* arrow = nullptr;  ///< the key of the guidance arrow that a press removes
  bool (*isReady)() = nullptr;  ///< while false, a press does nothing
};

bool hasBag() { return Game::mMainRole->mBackBag->getCapacity() != 0; }

bool hasSkills() { return !Game::mMainRole->mSkillList.empty(); }

void switchPetAi() {
  const int type = Game::getPetAiType();
  if (type == 0 || type == 1) Game::setPetAiType(1 - type);
  MainUI::current()->setPetAILabelShow();
}

RoleQuestMgr& questBook() { return *Game::mMainRole->mRoleQuestMgr; }

void stopAndStand() {
  if (!Game::current()->getIsFindingPath()) return;
  Game::current()->setIsFindingPath(false);
  Game::mMainRole->stand("stand");
}

constexpr Button kButtons[] = {
    {"onMenuItemSettingClicked", [] { uiMgr().showSystemSettingUI(); }},
    {"onMenuItemChnnelClicked", [] { Game::mOtherRoleMgr->reqGetLineList(); }},
    {"onMenuItemAddEnergyClicked", [] { uiMgr().showAddEnergyDialog(); }},
    {"onMenuItemChangePetAIClicked", switchPetAi},
    {"onMenuItemShopingClicked", [] {}},
    {"onMenuItemGoldClicked", [] {}},
    {"onMenuItemHPClicked", [] {}},
    {"onMenuItemAutoClicked", [] {}},
    {"onMenuItemAddressClicked", [] {}},

    {"onMenuItemMailClicked", [] { uiMgr().showMailUI(); }},
    {"onMenuItemTaskClicked", [] { uiMgr().showTaskUI(); }, kHideHud},
    {"onMenuItemPathFindingClicked", [] { questBook().findPathStart(questBook().mPathQuestId); }},
    // TODO(UIMgr::showDailyTask): call it.
    {"onMenuItemDailytaskClicked", kNotBuilt, kPlain, "daily"},

    // TODO(UIMgr::showBagUI): call it.
    {"onMenuItemPeopleClicked", kNotBuilt, kStand | kHideHud, nullptr, hasBag},
    // TODO(UIMgr::showSkillLearningUI): call it.
    {"onMenuItemSkillClicked", kNotBuilt, kPlain, "skillLearn", hasSkills},
    // TODO(UIMgr::showEquipmentUI): call it.
    {"onMenuItemTransformClicked", kNotBuilt, kHideHud, "equipment", hasBag},
    // TODO(UIMgr::showStarUI): call it.
    {"onMenuItemStarUPClicked", kNotBuilt},
    // TODO(UIMgr::showWeaponEnchantUI): call it.
    {"onMenuItemWeaponEnchantClicked", kNotBuilt, kStand},
    // TODO(UIMgr::showFashionCollectUI): call it.
    {"onMenuItemFashionCollectClicked", kNotBuilt, kStand | kHideHud},
    // TODO(UIMgr::showRetinueUI): call it; ready only while the retinue box is not empty.
    {"onMenuItemRetinueClicked", kNotBuilt, kStand | kHideHud},
    // TODO(UIMgr::showWingUI): with false.
    {"onMenuItemWingsClicked", kNotBuilt},
    // TODO(UIMgr::showMountUI): call it.
    {"onMenuItemMountsSysClicked", kNotBuilt},
    // TODO(SoulStarMgr::reqSoulstarSkillList, UIMgr::showSoulStarUI): call both.
    {"onMenuItemSoulStarSysClicked", kNotBuilt},

    // TODO(UIMgr::showPetMonsterUI): with false and tab 0, for both.
    {"onMenuItemPetClicked", kNotBuilt},
    {"onMenuItemPetHeadClicked", kNotBuilt},
    // TODO(UIMgr::showPetCollectUI): with 0 and quality 0.
    {"onMenuItemPetCollectClicked", kNotBuilt},
    // TODO(PetTotemMgr::reqTotemArrayData, UIMgr::showPetTotemUI): call both.
    {"onMenuItemPetTotemClicked", kNotBuilt, kStand},

    // TODO(GuildListMgr): send req_guild_info, whose answer opens the guild.
    {"onMenuItemGuildClicked", kNotBuilt, kStand},
    // TODO(UIMgr::showRankEntry): call it.
    {"onMenuItemSortClicked", kNotBuilt, kStand},
    // TODO(ElectionMgr::reqVoteRankList, UIMgr::showElectionUI): ask for the voters' first page, and open it.
    {"onMenuItemElectionSysClicked", kNotBuilt},
    // TODO(AllianceMgr::reqAllianceJoinActivity, UIMgr::showAllianceUI): call both.
    {"onMenuItemAllianceSysClicked", kNotBuilt},
    // TODO(CheckPlayerMgr::reqPersonAttribute): for the role that is selected in the social panel.
    {"onMenuItemCheeckRoleInforClicked", kNotBuilt},
    // TODO(SynArenaMgr::showPkMakeSureDialog): call it.
    {"onMenuItemMakeDuleTipsClicked", kNotBuilt, kStand},
    // TODO(SyncTeamCopyMgr::showInviteRespond): call it.
    {"onMenuItemSyncTeamCopyTipClicked", kNotBuilt, kStand},
    // TODO(ChatingUI): open or close the chat, as mChatButtonOpens says.
    {"onMenuItemChartClicked", kNotBuilt},
    // TODO(MainUI::onMenuItemFriendClicked): toggle the social panel. Its other buttons and the notices' come with it.
    {"onMenuItemFriendClicked", kNotBuilt},

    // TODO(hander_ack_get_act_stats): send req_get_act_stats if Utils::lockTcpMsg(RequestLock::ActStats).
    {"onMenuItemActivityClicked", kNotBuilt, kStand},
    // TODO(DailyScheduleMgr::reqDailyScheduleList): call it, clear its news flag, and remove the news mark.
    {"onMenuItemDailyScheduleClicked", kNotBuilt, kStand, "dailySchedule"},
    // TODO(UIMgr::showArenaActivityUI): send req_server_time and req_pvp_point, and call it.
    {"onMenuItemTreasureClicked", kNotBuilt, kStand, "arenaAct"},
    // TODO(UIMgr::showFunnyActUI): call it.
    {"onMenuItementertainmentClicked", kNotBuilt, kStand, "happyAct"},
    // TODO(UIMgr::showOrdinaryActivityUI): call it.
    {"OnMenuItemEquipPetclicked", kNotBuilt, kStand, "trialActivity"},
    // TODO(FamousDungeMgr::reqFamousDungeData): call it.
    {"onMenuItemFamousHallClicked", kNotBuilt, kStand, "famousHall"},
    // TODO(WakeBossMgr::reqWakeBossGetData, UIMgr::showWakeBossUI): call both.
    {"onMenuItemWakeBossSysClicked", kNotBuilt},
    // TODO(UIMgr::showQueenBlessingUI): call it.
    {"onMenuItemQueenBlessingClicked", kNotBuilt, kStand, "queenblessing"},
    // TODO(UIMgr::showHelperUI, MainUI::deleteLightingEffect): open it, and put out the light of "helper".
    {"onMenuItemHelperClicked", kNotBuilt, kStand, "helper"},

    // TODO(UIMgr::showLoginAwardUI): on its first tab; then send req_KrLvAwardState if functionData.msg_award is
    // KrLvReward and KoreaPlatformJump::getUrl(GameCfg::clientChannel) is not empty.
    {"onMenuItemAwardClicked", kNotBuilt, kStand},
    // TODO(UIMgr::showMySticMerchantUI): call it.
    {"onMenuItemMysticShopClicked", kNotBuilt, kStand, "mySticMerchant"},
    // TODO(UIMgr::showVipUI): call it, for both.
    {"onMenuItemVipClicked", kNotBuilt, kStand},
    {"onMenuItemChargeClicked", kNotBuilt, kStand},
    // TODO(UIMgr::showFirstChargeUI): call it.
    {"onMenuItemVipBagClicked", kNotBuilt, kStand},
    // TODO(UIMgr::showFirstChargeAwardUI): call it.
    {"onMenuItemFirstChargeAwardClicked", kNotBuilt, kStand},
    // TODO(monthCardMgr::reqMonthCardDatas): after setting its screen choice to 1.
    {"onMenuItemMonthCardClicked", kNotBuilt, kStand},
    // TODO(monthCardMgr::reqMonthCardDatas): after setting its screen choice to 0, and its charge-award flag.
    {"onMenuItemChargeAwardClicked", kNotBuilt, kStand},
    // TODO(chargeActivityMgr::initTypeInclude, UIMgr::showChargeActivity): send req_server_time, call the first, and
    // the second after 0.8 s.
    {"onMenuItemChargeActClicked", kNotBuilt},
    // TODO(ChargeRebateMgr::reqChargeRebateData): call it.
    {"onMenuItemChargeRebateClicked", kNotBuilt},

    // TODO(AutoTestUI::isAutoTest, UIMgr::showAutoTestUI): switch it on and the copy cycling off, and open it.
    {"onMenuItemAutoTestClicked", kNotBuilt, kStand},
};

const Button* buttonNamed(const std::string& handler) {
  for (const Button& button : kButtons) {
    if (button.handler == handler) return &button;
  }
  return nullptr;
}

}  // namespace

void MainUI::bindButtons() {
  for (const Button& button : kButtons) on(button.handler, [this, &button] { pressButton(button.handler); });
  on("onMenuItemHandClicked", &MainUI::onMenuItemHandClicked);
  on("onControlFunctionofOpenClicked", &MainUI::onControlFunctionofOpenClicked);
  // One layout serves both modes of dropping, so the tip's button needs a handler in each.
  on("onShowNewEquipTipsClicked", &MainUI::onNewEquipTipsClicked);
}

void MainUI::pressButton(const std::string& handler) {
  const Button* button = buttonNamed(handler);
  if (!button || button->action == kNotBuilt) return;

  if (button->steps & kStand) stopAndStand();
  if (button->isReady && !button->isReady()) return;
  button->action();
  if (button->steps & kHideHud) park(*this);
  if (button->arrow) uiMgr().deleteNewguidanceArrow(button->arrow);
}

bool MainUI::leadsNowhere(const MenuItem& button) {
  const Button* row = buttonNamed(button.getHandlerName());
  return row && row->action == kNotBuilt && !sShowsUnbuiltButtons;
}

void MainUI::hideUnbuiltButtons(Node& root) {
  for (Node* each : root.getChildren()) {
    const auto* button = dynamic_cast<MenuItem*>(each);
    if (button && leadsNowhere(*button)) each->setVisible(false);
    hideUnbuiltButtons(*each);
  }
}
