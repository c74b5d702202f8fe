// The one place that joins the developer test tool to the game.

#include "core/GamePacketHandlers.h"
#include "features/autotest/AutoTest.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestTexts.h"
#include "features/autotest/AutoTestUI.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/RoleEvents.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Scene.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

// Game events reach the test tool here, and its few answers go back the same way. A server packet
// sets the tool's switch and shows the HUD button, the button raises the run flag and opens the
// tool's screen, and from then on game events either store a result or call the next step of a
// run. The state sits in static members of AutoTestUI and in the current AutoTestMgr, so the
// handlers capture nothing. Answers are written through pointers carried by the event; a handler
// that stays out leaves the asker's value as it was.
enum HudTag { kHolder = 9100, kMenu = 8004, kButton = 8005, kCaption = 8007 };

/// Shows the HUD's test button while the server has switched the tool on.
void showAutoTestBtn() {
  // Returns quietly without a HUD or with the tool switched off, so it may be called at either
  // moment; whichever of the two comes second makes the button appear.
  MainUI* hud = MainUI::current();
  if (!hud || !AutoTestUI::getIsOpenAutoTestTool()) return;
  const TagAccess tags = under(hud);
  for (engine::Node* node : {&tags.node(kHolder), &tags.node(kHolder, kCaption), &tags.node(kHolder, kMenu)}) {
    node->setVisible(true);
  }
  engine::MenuItem& button = tags.menuItem(kHolder, kMenu, kButton);
  button.setVisible(true);
  button.setEnabled(true);
}

// The switch is set before showAutoTestBtn, which asks for it. The instance is made on the first
// packet and kept, so later packets only change its switch.
void hander_ack_auto_testtool(const ack_auto_testtool& switched) {
  AutoTestUI::isAutoTestGMBack = true;
  if (!AutoTestUI::mAutoTestInstance) AutoTestUI::mAutoTestInstance = new AutoTestUI();
  AutoTestUI::mAutoTestInstance->setOpenAutoTest(switched.enabled);
  showAutoTestBtn();
}

const GamePacketHandlers<hander_ack_auto_testtool> handlers;

}  // namespace

// Stores the nine numbers by position. The famous list and mHasAward are left alone; the latter
// comes from the TestToolFamousHallResult handler.
void AutoFamousHall::AutoFamousHallResult(int r1, int r2, int r3, int r4, int r5, int r6, int r7, int r8, int r9) {
  mResult1 = r1, mResult2 = r2, mResult3 = r3, mResult4 = r4, mResult5 = r5;
  mResult6 = r6, mResult7 = r7, mResult8 = r8, mResult9 = r9;
}

namespace {

using namespace autotest;

bool open() { return AutoTestUI::getIsOpenAutoTestTool(); }
bool running() { return AutoTestUI::isRecording(); }
// Call it only while a manager is current: the pointer is dereferenced as it stands.
AutoTestMgr& holders() { return *AutoTestMgr::mCurrent; }

/// What the game's answers and result screens tell the tool, and where its runs go on from.
void hearTheGame(Feature& feature) {
  feature.on<TestToolRunWanted>([](const TestToolRunWanted& asked) { *asked.running = running(); });
  feature.on<TestToolAwardShown>([](const TestToolAwardShown& award) {
    if (!running()) return;
    // An award from the hall of fame counts only in a hall-of-fame run; awards from elsewhere pass
    // whatever mFamousDunge holds.
    if (award.from == TestToolAwardShown::From::FamousHall && AutoTestUI::mFamousDunge != AutoTestUI::kFamousRun) {
      return;
    }
    AutoTestUI::addAward(*award.items, award.exp, award.gold, award.batPoint, award.consVal, award.petExp);
  });
  feature.on<TestToolCopyLeft>([](const TestToolCopyLeft&) {
    if (running()) AutoTestUI::goNextCopy();
  });
  feature.on<TestToolOpenWanted>([](const TestToolOpenWanted& asked) { *asked.open = open(); });
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed&) { AutoTestUI::mIsOneKeyPass = true; });
  feature.on<TestToolOneKeyPassWanted>(
      [](const TestToolOneKeyPassWanted& asked) { *asked.on = open() && AutoTestUI::mIsOneKeyPass; });
  feature.on<TestToolOneKeyPassSettled>([](const TestToolOneKeyPassSettled&) {
    if (open()) AutoTestUI::mIsOneKeyPass = false;
  });
  feature.on<TestToolArenaOpponents>([](const TestToolArenaOpponents& answer) {
    if (!running()) return;
    // The opponents go in first, so the step started by goNextCopy finds the new list.
    AutoTestUI::mPvpRoles = *answer.opponents;
    AutoTestUI::goNextCopy();
  });
  feature.on<TestToolMysticalLists>([](const TestToolMysticalLists& answer) {
    if (!running()) return;
    AutoTestUI::mMysticalCopyIndex = *answer.listIds;
    AutoTestUI::goNextCopy();
  });
  feature.on<TestToolFriendDungeonData>([](const TestToolFriendDungeonData& answer) {
    // The kind is checked too, so this answer cannot push a run of another kind forward.
    if (!running() || AutoTestUI::mCopyOperateType != kFriendDungeon) return;
    AutoTestUI::mFriendLastTime = answer.lastPartner;
    AutoTestUI::goNextCopy();
  });
  feature.on<TestToolStatueEntries>([](const TestToolStatueEntries& answer) {
    // Outside an automatic test taken stays untouched, so the asker can tell that the tool left
    // the answer alone.
    if (!AutoTestUI::isAutoTest) return;
    *answer.taken = true;
    AutoTestUI::ackDefendStatue(answer.timesLeft);
  });
  feature.on<TestToolFamousHallData>([](const TestToolFamousHallData& answer) {
    if (!AutoTestUI::isAutoTest) return;
    *answer.taken = true;
    AutoTestUI::onHandleGetFamousHallId(answer.wave, answer.errorCode);
  });
  feature.on<TestToolFamousHallResult>([](const TestToolFamousHallResult& result) {
    if (AutoTestUI::isAutoTest) holders().mAutoFamousHall.mHasAward = result.hasAward;
  });
  feature.on<TestToolActivityResult>(
      [](const TestToolActivityResult& result) { *result.leave = AutoTestUI::onActivityResult(result.won); });
  feature.on<TestToolChallengeResult>([](const TestToolChallengeResult& result) {
    if (!AutoTestUI::isAutoTest) return;
    // Assigns a whole new struct, so nothing of the previous challenge survives. The designated
    // names must keep the order in which AutoDefendStatue declares them.
    holders().mAutoDefendStatue = {.mPassedWaves = result.passedWaves,
                                   .mResultValue1 = result.value1,
                                   .mResultValue2 = result.value2,
                                   .mResultText = result.extra};
  });
  feature.on<TestToolPetEliteEntered>([](const TestToolPetEliteEntered& entry) {
    // Appends, so the ids of earlier entries stay and a pet sent twice is listed twice.
    std::vector<int>& pets = holders().mAutoPetElite.mPetIds;
    pets.insert(pets.end(), entry.petIds->begin(), entry.petIds->end());
  });
  // The growth runs go on from the server's notices and answers.
  feature.on<BagChanged>([](const BagChanged&) {
    // Checks only that a run is on; dealWithComposeAckMsg itself ignores the notice unless
    // composing is the operation, as dealWithAckMsg does for inlaying.
    if (running()) AutoTestUI::dealWithComposeAckMsg();
  });
  feature.on<EquipSlotChanged>([](const EquipSlotChanged&) {
    if (running()) AutoTestUI::dealWithAckMsg();
  });
  feature.on<SkillLevelChanged>([](const SkillLevelChanged& changed) {
    AutoTestUI* tool = uiMgr().find<AutoTestUI>();
    if (changed.studied && tool) AutoTestUI::autoGetSkillStype(tool->mAutoSkillType);
  });
  feature.on<TestToolGuildSkillRaised>([](const TestToolGuildSkillRaised&) {
    if (running()) AutoTestUI::autoGuildSkill();
  });
  feature.on<TestToolConstellationRaised>([](const TestToolConstellationRaised&) {
    // The step reads the screen's position, so it goes on only while the screen shows.
    AutoTestUI* tool = uiMgr().find<AutoTestUI>();
    if (AutoTestUI::isAutoTest && tool) tool->onHandleCsonstellation();
  });
  feature.on<TestToolPetSkillAnswered>([](const TestToolPetSkillAnswered&) {
    // The operation is checked as well, so an answer that arrives during another growth run does
    // not start pet skill requests.
    if (running() && AutoTestUI::operatType == kPetSkills) AutoTestUI::upNextPetSkill();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp&) {
    if (open() && AutoTestUI::mFamousDunge != AutoTestUI::kFamousRun) AutoTestUI::isAutoTest = false;
  });
  feature.on<PortalStandingBy>([](const PortalStandingBy& portal) {
    const int kind = AutoTestUI::mCopyOperateType;
    // A portal to town is left alone, so the tool does not leave the dungeon through it. In the
    // cases not matched here enter keeps the asker's value.
    if (running() && (kind == kDailyDungeon || kind == kFriendDungeon) && portal.type != SceneType::Town) {
      *portal.enter = true;
    }
  });
}

}  // namespace

ZORQ_FEATURE(AutoTest) {
  feature.manager(AutoTestMgr::mCurrent, ManagerRank::AutoTest);
  feature.button({.handler = "onMenuItemAutoTestClicked",
                  .action =
                      [] {
                        // Both flags are set before the screen opens, so it starts with a test
                        // under way and copy cycling off.
                        AutoTestUI::isAutoTest = true;
                        AutoTestUI::mIsCopyCycle = false;
                        showAutoTestUI();
                      },
                  .steps = kStandFirst});
  // Covers a switch that came before the town HUD existed, when showAutoTestBtn had nothing to
  // show, and a HUD that is built anew.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) { showAutoTestBtn(); });
  hearTheGame(feature);
}
