/*
 * Shows how a lost fight, a death in the treasure fight or a duel ended, and carries out the
 * player's choice to revive, leave or play again. The free show functions are the way in: they
 * open the screen through openPanel, give up if one is open already, and then fill it with the
 * setter for their case. The button handlers report the loss where the mode calls for it and hand
 * over to the core side, the synchronised fight manager or BattleSuccessUI, whose come-again rules
 * this screen shares.
 */
#include "features/copy/BattleFaileUI.h"

#include <fmt/core.h>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/StringTokenizer.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/Copy.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Events.h"
#include "hooks/KingsWarEvents.h"
#include "protocol/messages/Copy.h"
#include "tcp/Tcp.h"
#include "uilogic/ColorText.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/FightCues.h"

using namespace engine;

namespace {

// Tags are given as a path from the parent down, as in node(kPanel, kButtons, kGoCity), so the
// values have to match the layout.
enum Tag {
  kPanel = 1200,
  kDefeatText = 1201,
  kCount = 1202,
  kTitle = 1203,
  kTips = 1204,
  kCaption = 1205,
  kWonDecoration = 1206,
  kButtons = 1250,
  kGoCity = 1251,
  kComeAgain = 1252,
  kGoCityCaption = 1253,
  kComeAgainCaption = 1254,
  kRevive = 1260,
};

enum Text {
  kTextDuelWon = 66174,
  kTextKilledBy = 66345,
  kTextAfterKiller = 66346,
  kTextPetsBeaten = 66350,
  kTextPetsTips = 66351,
};

constexpr int kNoticeDepth = 130;
constexpr int kCopyLost = 1;

/// Null while one is open already.
BattleFaileUI* openPanel() {
  if (uiMgr().find<BattleFaileUI>()) return nullptr;
  if (World::getAutoBatIsOPen()) uiMgr().showFightState(false);
  return uiMgr().show<BattleFaileUI>();
}

/// The modes that report a loss with a request of their own do so; every other copy sends the plain report.
void reportLost(SceneType type) {
  bool reported = false;
  // The flag lives in this stack frame and is read right after, so a mode that sends a request of
  // its own has to set it while the event is being published.
  events::publish(CopyLostLeft{type, World::mMainRole->getSceneID(), &reported});
  if (reported) return;
  req_finishcopy request;
  request.sceneId = World::mMainRole->getSceneID();
  request.monstersKilled = World::mMainRole->getMonsterDeadNum();
  request.outcome = kCopyLost;
  Tcp::send(request);
}

// A range test: it holds only while the kings' war modes stand together in SceneType, from
// KingsWarSiege to KingsWarFourth.
bool isKingsWar(SceneType type) { return type >= SceneType::KingsWarSiege && type <= SceneType::KingsWarFourth; }

}  // namespace

ZORQ_SCREEN(BattleFaileUI, .layout = "BattleFaile.layout", .depth = 132);

void showFail(const std::string& text, int count) {
  BattleFaileUI* panel = openPanel();
  if (!panel) return;
  // The pet elite copy has texts of its own, so the caller's text and count are dropped there.
  World::getMainRoleSceneType() == SceneType::PetEliteCopy ? panel->setPetEliteCopyFailTips()
                                                           : panel->setValue(text, count);
}

void closeFail() { uiMgr().close<BattleFaileUI>(); }

void showTreasureFightDeadDetailUI(const std::string& killer) {
  BattleFaileUI* panel = openPanel();
  if (!panel) return;
  panel->setDepth(kNoticeDepth);
  panel->setTreasureFightDetail(killer);
}

void showSynPvpResult(bool won) {
  BattleFaileUI* panel = openPanel();
  if (!panel) return;
  panel->setDepth(kNoticeDepth);
  panel->setValueForSynPvp(won);
}

BattleFaileUI::BattleFaileUI() {
  on("onMenuItemsGoLifeClicked", &BattleFaileUI::onMenuItemsGoLifeClicked);
  on("onMenuItemGoCityClicked", &BattleFaileUI::onMenuItemGoCityClicked);
  on("onMenuItemComeAgainClicked", &BattleFaileUI::onMenuItemComeAgainClicked);
  blockTouchesBehind();
}

void BattleFaileUI::onEnter() {
  UILayer::onEnter();
  events::publish(ChatScreenWanted{.open = false});
  setcomeAgainImageIsShow(BattleSuccessUI::comeAgainImageIsShow());
}

void BattleFaileUI::setcomeAgainImageIsShow(bool show) {
  // Alone, the town button stands at 0; with the second button shown it moves to 90 to make room,
  // and its caption follows.
  const float x = show ? 90 : 0;
  node(kPanel, kButtons, kGoCity).setPosition(x, 0);
  node(kPanel, kButtons, kGoCityCaption).setPosition(x, -52);
  node(kPanel, kButtons, kComeAgain).setVisible(show);
  node(kPanel, kButtons, kComeAgainCaption).setVisible(show);
}

void BattleFaileUI::setValue(const std::string& text, int count) {
  if (!text.empty()) label(kPanel, kDefeatText).setString(text);
  label(kPanel, kCount).setString(fmt::format("x{}", count));
  // A kings' war level is lost on the server as the panel opens: there is nothing to revive for.
  const SceneType type = World::getMainRoleSceneType();
  node(kPanel, kRevive).setVisible(!isSynchronised(type) && !isKingsWar(type));
}

void BattleFaileUI::setPetEliteCopyFailTips() {
  label(kPanel, kDefeatText).setString(localText(kTextPetsBeaten));
  label(kPanel, kTips).setString(localText(kTextPetsTips));
}

void BattleFaileUI::setValueForSynPvp(bool won) {
  stopFightControls();
  // The screen tells of a defeat unless it is changed, so a lost duel only needs the fight
  // controls stopped.
  if (!won) return;
  sprite(kPanel, kTitle).setImage("BattleAcounts_Win.png");
  node(kPanel, kDefeatText).setVisible(false);
  node(kPanel, kWonDecoration).setVisible(true);
  label(kPanel, kTips).setString(localText(kTextDuelWon));
}

void BattleFaileUI::setTreasureFightDetail(const std::string& killer) {
  for (const Tag tag : {kWonDecoration, kTips, kDefeatText, kCaption}) node(kPanel, tag).setVisible(false);
  // The first separator parts the pieces and the second puts a colour after its piece. Written as
  // | and #, the result is "killed by|Name#255,127,0|after", so only the killer's name turns
  // orange.
  const std::string text = fmt::format("{0}{1}{2}{3}255,127,0{1}{4}", localText(kTextKilledBy), Utils::sLabelSplitStr,
                                       playertext::asText(killer, playertext::kMostNameCharacters),
                                       Utils::sContentColorSplitStr, localText(kTextAfterKiller));
  Node* notice = UIMgr::createSomeColorWrapLabel(text, 22, 300, color::kWhite);
  notice->setPosition(-150, 50);
  node(kPanel).addChild(notice);
}

void BattleFaileUI::onMenuItemsGoLifeClicked() {
  MainRole& role = *World::mMainRole;
  role.reborn();
  World::setState(GameState::Playing);
  // There may be no fight display at this moment, hence the test.
  if (FightingUI* hud = FightingUI::current()) hud->setPlayHP();
  role.rallyAfterRevival();
  close();
  coreSide().nextArea();  // its pet or a lasting skill may have felled the last enemy meanwhile
}

void BattleFaileUI::onMenuItemGoCityClicked() {
  close();
  // From here on only World and the managers are used, nothing of the screen that has just been
  // closed.
  const SceneType type = World::getMainRoleSceneType();
  if (type != SceneType::GuildTreasureFight && !isKingsWar(type)) reportLost(type);
  events::publish(CopyResultLeft{});
  // A synchronised scene is left by asking its manager, so the local return to town below is
  // skipped.
  if (isSynchronised(type)) return World::mSyncFightingMgr->reqLeaveSyncScene();
  if (isKingsWar(type)) events::publish(KingsWarPanelLeft{false});
  coreSide().copyBackToTown();
}

void BattleFaileUI::onMenuItemComeAgainClicked() {
  // The loss is reported before the checks for a new run, which may refuse and leave this screen
  // open.
  reportLost(World::getMainRoleSceneType());
  node(kPanel, kRevive).setVisible(false);  // the run is over, even if the next one is refused
  BattleSuccessUI::comeAgainStateControl();
}
