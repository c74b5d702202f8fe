// The one place that joins the quests to the game, and where the quest book hears what it counts.

#include <algorithm>

#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneType.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/quest/Quest.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/quest/TaskManager.h"
#include "features/quest/TaskUI.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "protocol/messages/Quest.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

/// In the game's scene, above the game and its HUDs.
enum PanelDepth { kLogDepth = 91, kDialogDepth = 92 };

engine::Node* parkedInSlot(UILayer& panel) {
  park(panel);
  uiMgr().fillSlot(panel);
  return &panel;
}

/// Null while there is no main character, whose book it is.
RoleQuestMgr* questBook() { return World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr; }

/// A town shows the NPCs' signs anew; a friend's copy and the pet camp are quests' goals.
void countScene(const SceneEntered& entered) {
  RoleQuestMgr* book = questBook();
  if (!book) return;
  const int scene = entered.sceneId;
  switch (static_cast<SceneType>(entered.sceneType)) {
    case SceneType::Town: return book->checkAllNpcSign();
    case SceneType::HireCopy:
      if (book->checkEnterFriendCopyQuest(scene)) book->enterFriendCopyQuest(scene);
      return;
    case SceneType::MysticalCopy:
      if (book->checkEnterPetCampQuest(scene)) book->enterPetCampQuest(scene);
      return;
    default: return;
  }
}

void countWin(const CopyWon& won) {
  RoleQuestMgr* book = questBook();
  if (!book) return;
  const int copy = won.sceneId;
  if (won.elite) {
    if (book->checkFinishEliteCopyQuest(copy)) book->finishEliteCopyQuest(copy);
    return;
  }
  if (book->checkFinishCopyQuest(copy)) book->finishCopyQuest(copy);
  if (book->checkCopyStarQuest(copy)) book->finishCopyStarQuest(copy, won.stars);
  if (book->checkCopyComboQuest(copy)) book->finishCopyComboQuest(copy, won.maxCombo);
}

void countSkill(const SkillLearned& learned) {
  RoleQuestMgr* book = questBook();
  if (!book) return;
  if (!learned.passive && book->checkStudySkillQuest(learned.skillId)) {
    book->finishStudySkillQuest(learned.skillId);
  } else if (learned.passive && book->checkStudypassiveskillQuest(learned.skillId)) {
    book->finishStudypassiveskillQuest(learned.skillId);
  }
}

void countStrengthening(const EquipStrengthened& done) {
  RoleQuestMgr* book = questBook();
  if (book && book->checkUpEquipQuest(done.itemId)) book->finishUpEquipQuest(done.itemId, done.level);
}

/// The quest that the last guidance step of baptism names, if one waits for it.
void countBaptism(const EquipBaptized&) {
  int questNumber = 0;
  for (const Newguidance* step : NewguidanceCfg::getNewDateFromTask()) {
    if (step->type == "baptizeequip") questNumber = step->taskID;
  }
  RoleQuestMgr* book = questBook();
  if (book && questNumber != 0 && book->checkFinishBaptizeQuest(questNumber)) book->finishBaptizeQuest(questNumber);
}

}  // namespace

void forgetQuestPanels() {
  TaskDialog::mCurrent = nullptr;
  TaskUI::mCurrent = nullptr;
}

ZORQ_FEATURE(Quests) {
  feature.roleManager(&MainRole::mRoleQuestMgr);
  feature.manager(TaskManager::mCurrent, ManagerRank::Quests);
  // The NPC's dialog and the quest log stay in the scene with the game, parked while they are not in use.
  feature.panel(
      []() -> engine::Node* {
        if (!(TaskDialog::mCurrent = UILayer::load<TaskDialog>())) return nullptr;
        TaskDialog::mCurrent->setTaskManager(TaskManager::mCurrent);
        return parkedInSlot(*TaskDialog::mCurrent);
      },
      kDialogDepth);
  feature.panel(
      []() -> engine::Node* {
        if (!(TaskUI::mCurrent = UILayer::load<TaskUI>())) return nullptr;
        if (RoleQuestMgr* book = questBook()) {
          book->addListener(TaskUI::mCurrent);
          // A log made again, as the window changed its shape, shows the book as it stands.
          book->uiAddDoingList();
          book->uiAddAcceptableList();
        }
        return parkedInSlot(*TaskUI::mCurrent);
      },
      kLogDepth);
  feature.startUp(BurstRank::Quests, [] { Tcp::send(req_getQuests()); });
  // Lit while a quest waits on the acceptable tab; the quest book asks again as the tab changes.
  feature.redDot("quests", [] {
    const RoleQuestMgr* book = questBook();
    return book && book->hasAcceptableMark();
  });
  feature.button({.handler = "onMenuItemTaskClicked", .action = [] { showTaskUI(); }, .steps = kHideHud});
  feature.button({.handler = "onMenuItemPathFindingClicked", .action = [] {
                    if (RoleQuestMgr* book = questBook()) book->findPathStart(book->mPathQuestId);
                  }});

  feature.on<QuestIconsDue>([](const QuestIconsDue& due) {
    if (MainUI* hud = MainUI::current()) hud->setOpenImageShowByTask(due.announce);
  });
  feature.on<QuestPathDue>([](const QuestPathDue& due) {
    MainUI* hud = MainUI::current();
    if (hud && due.arrowOnly) hud->setPathingArrowShow();
    if (hud && !due.arrowOnly) hud->checkFindPathIcon();
  });
  feature.on<NpcReached>([](const NpcReached& reached) {
    TaskDialog* dialog = TaskDialog::mCurrent;
    if (!dialog || dialog->isShowing()) return;
    dialog->setNpc(reached.npcId, reached.conversation);
    dialog->showDialog();
  });
  feature.on<SceneEntered>(countScene);
  feature.on<CopyWon>(countWin);
  feature.on<DungeonEntered>([](const DungeonEntered& entered) {
    RoleQuestMgr* book = questBook();
    if (book && book->checkEnterDungeonCopyQuest(entered.dungeonId))
      book->finshEnterDungeonCopyQuest(entered.dungeonId);
  });
  feature.on<SkillLearned>(countSkill);
  feature.on<EquipStrengthened>(countStrengthening);
  feature.on<EquipBaptized>(countBaptism);
  feature.on<LevelReached>([](const LevelReached&) {
    if (RoleQuestMgr* book = questBook()) book->onLevelUp();
  });
  // The copies' chooser marks the copy that the quest leads to, and points at the sweep that it asks for.
  feature.on<ChooserFilling>([](const ChooserFilling& filling) {
    RoleQuestMgr* book = questBook();
    if (!book) return;
    const int quest = book->mPathQuestId;
    switch (book->isQuestWorking(quest)) {
      case kQuestFinishCopy:
        *filling.questCopy = book->questFindCopy(quest);
        book->IsDoingSweepQuest(quest);
        break;
      case kQuestEliteCopy: *filling.questCopy = book->questFindCopy(quest); break;
      case kQuestFriendCopy: *filling.questCopy = std::max(book->getquestTarget(quest), 0); break;
      case kQuestCopyStar:
      case kQuestCopyCombo:
        if (book->getquestTarget(quest) != -1) *filling.questCopy = book->questFindCopy(quest);
        break;
      default: break;
    }
  });
  feature.on<ChooserSweepAsked>([](const ChooserSweepAsked& asked) {
    const RoleQuestMgr* book = questBook();
    if (!book || !book->mIsSweepTip) return;
    const int quest = book->mPathQuestId;
    const int state = book->isQuestWorking(quest);
    if ((state == kQuestFinishCopy || state == kQuestEliteCopy) && book->questFindCopy(quest) == asked.copyId)
      *asked.sweepHere = true;
  });
}
