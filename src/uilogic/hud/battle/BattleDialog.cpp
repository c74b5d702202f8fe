/*
 * Plays a conversation over a fight, one tap at a time. setConversation stores the speaker, the
 * first line and what is to follow the end, and has to come before onEnter, which looks up the
 * speaker and shows that line. Each later tap runs showDialog again, which takes turns between a
 * line of the table and the player's reply to it. When no line is left, finish acts on the stored
 * end, closes the dialog and tells the listeners.
 */
#include "uilogic/hud/battle/BattleDialog.h"

#include "common/Clock.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/NpcDialogMgr.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/LineBreaks.h"

using namespace engine;

namespace {

enum Tag { kBox = 1100, kPortrait = 1101, kText = 1102, kName = 1103 };
constexpr int kCountDown = 3;

}  // namespace

ZORQ_SCREEN(BattleDialog, .layout = "BattleDialog.layout", .depth = 133, .whenOpen = WhenOpen::Add);

void UIMgr::showBattleDialog(int speakerId, int dialogId, DialogState state) {
  show<BattleDialog>([=](BattleDialog& dialog) { dialog.setConversation(speakerId, dialogId, state); });
}

BattleDialog::BattleDialog() {
  on("onMenuItemDialogClicked", &BattleDialog::showDialog);
  answerKeys("onMenuItemDialogClicked", "");  // reads on, as a click does
  blockTouchesBehind();
}

// The layout's width is kept here, before a line is written to the label, and every later text is
// broken to it.
void BattleDialog::onLoaded() { mTextWidth = label(kBox, kText).getDimensions().width; }

void BattleDialog::setConversation(int speakerId, int dialogId, DialogState end) {
  mSpeakerId = speakerId;
  mDialogId = dialogId;
  // mDialogId moves on with each tap, so the first id is kept apart for the event that finish
  // sends.
  mFirstLine = dialogId;
  mEnd = end;
}

void BattleDialog::onEnter() {
  UILayer::onEnter();
  setContent();
}

// An id is tried as an NPC first, so one that stands in both tables speaks as the NPC. With no row
// in either, name and portrait stay empty and the text still shows.
void BattleDialog::setContent() {
  if (const NpcCfgDef* npc = NpcCfg::getCfg(mSpeakerId)) {
    mSpeakerName = npc->name;
    mSpeakerImage = npc->npcHalf;
  } else if (const MonsterCfgDef* monster = MonsterCfg::getCfg(mSpeakerId)) {
    mSpeakerName = monster->name;
    mSpeakerImage = monster->monsterHead;
  }
  showDialog();
}

void BattleDialog::showDialog() {
  if (!mReplies.empty()) {
    const MainRole& role = *World::mMainRole;
    showLine(true, role.getName(), role.mRoleTplt ? role.mRoleTplt->halfimage : "", mReplies.begin()->second);
    mDialogId = mReplies.begin()->first;
    // Cleared last, since the text and the next id are both read from the first entry.
    mReplies.clear();
    return;
  }

  // A line that the table lacks ends the conversation, and so does one without a reply at the next tap.
  const NpcDialog* line = mDialogId != 0 ? NpcDialogMgr::FindDialog(mDialogId) : nullptr;
  if (!line) return finish();
  std::string text;
  NpcDialogMgr::GetDialogData(*line, text, mReplies);
  showLine(false, mSpeakerName, mSpeakerImage, text);
  // Only a reply sets the next id. After a line without replies it stays 0, and the next tap
  // finishes.
  mDialogId = 0;
}

void BattleDialog::showLine(bool player, const std::string& name, const std::string& portrait,
                            const std::string& text) {
  setPersonPostion(player);
  label(kBox, kName).setString(name);
  showTextBrokenWell(label(kBox, kText), text, mTextWidth);
  // The former speaker's portrait goes first, or the two would lie on each other as the turns
  // change.
  node(kBox, kPortrait).removeAllChildren();
  if (!portrait.empty()) addSprite(node(kBox, kPortrait), portrait);
}

void BattleDialog::setPersonPostion(bool player) {
  node(kBox, kPortrait).setPosition(player ? -347 : 394, 144);
  node(kBox, kName).setPosition(player ? -211 : -311.6f, 127);
  node(kBox, kText).setPosition(player ? -212 : -311.6f, 62);
}

void BattleDialog::finish() {
  switch (mEnd) {
    case DialogState::StartFight:
      uiMgr().showReady(kCountDown);
      World::mUsedTime = Clock::now();
      break;
    case DialogState::PassLevel: coreSide().passLevel(); break;
    case DialogState::OperationGuide: events::publish(OperationGuideDue{}); break;
    case DialogState::Nothing: break;
    case DialogState::MysticalBoss: events::publish(MysticalBossDialogEnded{}); break;
    case DialogState::AngerTutorial:
      if (FightingUI* hud = FightingUI::current()) hud->showReleaseAnger();
      break;
    case DialogState::ResumePlay: World::chgState(GameState::Playing); break;
  }
  // Copied before close(), so that the event needs nothing of a closed dialog.
  const DialogFinished done{mSpeakerId, mFirstLine};
  close();
  events::publish(done);
}
