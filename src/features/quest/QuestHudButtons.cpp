// What the town HUD shows of the quests: the button that leads to the next step of a quest, and the icons that a
// quest opens.

#include <algorithm>
#include <cmath>

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/quest/RoleQuestMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace townhud;

namespace {

enum PathTag { kDecoration = 1401, kTarget = 1402, kMark = 1403, kGlow = 2781 };

/// The path states that the button treats specially.
enum PathState { kNothingToDo = 0, kAcceptable = 1, kFinished = 3, kLevelTooLow = 9 };

constexpr int kTextNeedsLevel = 10509;
constexpr int kLastLevelWithArrow = 4;
constexpr int kArrowGuidance = 1;
constexpr float kNpcScale = 0.6f;
constexpr float kLarge = 1.2f;

enum class Caption { Text, Scene, Quest };

/// How a step looks that does not lead to an NPC.
struct Look {
  int state;
  Caption caption;
  int textId;  ///< for a scene: what stands in while there is none
  const char* image;
  float scale = 1;
};

constexpr Look kLooks[] = {
    {5, Caption::Scene, 0, "Pathfinding_Copy_Clicked.png"},
    {6, Caption::Text, 10505, "Pathfinding_BoxIcon.png"},
    {7, Caption::Text, 10508, "Pathfinding_Equiptrans.png"},
    {8, Caption::Text, 10506, "Pathfinding_skilltrain.png"},
    {10, Caption::Text, 10507, "MainUI_Arena_btn.png"},
    {11, Caption::Quest, 0, "Pathfinding_Copy_Clicked.png"},
    {12, Caption::Quest, 0, "Pathfinding_Copy_Clicked.png"},
    {13, Caption::Scene, 0, "Task_superlevel_icon.png"},
    {14, Caption::Text, 60051, "Pathfinding_Constellupg.png"},
    {15, Caption::Quest, 0, "Pathfinding_skilltrain.png"},
    {16, Caption::Scene, 66654, "Activity_Friendcopy.png", kLarge},
    {17, Caption::Scene, 66655, "Activity_PetCenter.png", kLarge},
    {18, Caption::Scene, 66907, "Activity_petAdventure.png", kLarge},
    {19, Caption::Text, 66912, "MainUI_FamousHall.png", kLarge},
    {20, Caption::Text, 68053, "MainUI_FashionCollect.png", kLarge},
    {21, Caption::Text, 68054, "Activity_GuildBattle.png", kLarge},
    {22, Caption::Text, 68281, "DailySchedule_csPvp.png"},
    {23, Caption::Text, 68282, "DailySchedule_retinue.png", kLarge},
    {24, Caption::Text, 68283, "Pathfinding_Equiptrans.png", kLarge},
    {25, Caption::Text, 68284, "Activity_PetRace.png", kLarge},
    {26, Caption::Text, 68285, "Activity_PetRace.png", kLarge},
    {27, Caption::Text, 68255, "MainUI_FashionCollect.png", kLarge},
    {28, Caption::Text, 68268, "Activity_DungeonIcon.png", kLarge},
    {29, Caption::Text, 68269, "Activity_Friendcopy.png", kLarge},
};

const Look* lookOf(int state) {
  const Look* found =
      std::find_if(std::begin(kLooks), std::end(kLooks), [=](auto& look) { return look.state == state; });
  return found == std::end(kLooks) ? nullptr : found;
}

struct QuestSummary {
  std::string name;
  int minLevel = 0;
  int done = 0;  // equal to `needed` for a quest without a count
  int needed = 0;
};

QuestSummary summaryOf(int questId) {
  const RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
  QuestSummary summary;
  if (const Quest* quest = QuestMgr::FindQuest(questId)) summary.name = quest->name;
  summary.minLevel = book.getAQuestMinLv(questId);
  book.getDoingQuestProgress(questId, summary.done, summary.needed);
  return summary;
}

/// What the button shows for a quest in `state`: an NPC, a scene, or nothing in particular.
int targetOf(const RoleQuestMgr& book, int questId, int state) {
  switch (state) {
    case kQuestAcceptable:
    case kQuestSubmittable:
    case kQuestDialog:
    case kQuestNextLevel: return book.questFindNpc(questId, state);
    case kQuestFinishCopy:
    case kQuestCopyStar:
    case kQuestCopyCombo:
    case kQuestEliteCopy: return book.questFindCopy(questId);
    default: break;
  }
  if (state < kQuestFriendCopy || state > kQuestAddFriends) return 0;
  const int target = book.getquestTarget(questId);
  return target == -1 ? 0 : target;
}

std::string captionOf(const Look& look, int target, const QuestSummary& quest) {
  if (look.caption == Caption::Quest) return quest.name;
  const SceneCfgDef* scene = look.caption == Caption::Scene ? SceneCfg::getCfg(target) : nullptr;
  if (scene) return scene->name;
  return look.textId != 0 ? localText(look.textId) : std::string();
}

/// The caption hangs under the button over the street, where a townsperson's head may stand: its plate, under its
/// letters and going with them, keeps it read as the button's words, not as a name over that head.
void placeCaptionPlate(Label& caption) {
  constexpr int kPlateTag = 1;
  constexpr Size kPadding{14, 6};
  caption.removeChildByTag(kPlateTag);
  const Size words = caption.getContentSize();
  if (words.width <= 0) return;
  addSlice(caption, "ui_tooltip.png", {words.width + kPadding.width, words.height + kPadding.height}, words.center(),
           kPlateTag)
      .setDepth(-2);
}

void dress(MenuItem& button, const std::string& image, float scale) {
  button.setNormalImage(image);
  button.setSelectedImage(image);
  button.setScale(scale);
}

}  // namespace

void MainUI::checkFindPathIcon() {
  RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
  if (book.mPathQuestId == 0 || book.isQuestWorking(book.mPathQuestId) == kQuestNothing || book.hidesAMainLineHandIn())
    book.findPathQuest();
  const int questId = book.mPathQuestId;
  const int state = questId != 0 ? book.isQuestWorking(questId) : kQuestNothing;
  if (state == kQuestNothing) return setTaskpathfindingIcon(0, 0, kNothingToDo);
  setTaskpathfindingIcon(questId, targetOf(book, questId, state), state);
}

void MainUI::setTaskpathfindingIcon(int questId, int target, int state) {
  setPathingArrowShow();
  deletePahFindingLightingEffect();

  MenuItem& button = menuItem(kPathPanel, kPathMenu, kPathButton);
  if (const bool shown = questId != 0; button.isVisible() != shown) {
    button.setVisible(shown);
    button.setEnabled(shown);
    for (int companion : {kDecoration, kTarget, kMark}) node(kPathPanel, companion).setVisible(shown);
  }

  const QuestSummary quest = summaryOf(questId);
  Label& caption = label(kPathPanel, kTarget);
  const Look* look = lookOf(state);
  const NpcCfgDef* npc = look ? nullptr : NpcCfg::getCfg(target);
  if (look) {
    caption.setString(captionOf(*look, target, quest));
    dress(button, look->image, look->scale);
  } else if (npc) {
    caption.setString(npc->name + (state == kLevelTooLow ? localText(kTextNeedsLevel, quest.minLevel) : ""));
    dress(button, npc->npcHalf, kNpcScale);
  }
  placeCaptionPlate(caption);
  // On the picture that the button has now.
  showPathProgress(quest.done, quest.needed);
  if (!look && !npc) return;

  node(kPathPanel, kMark).setVisible(false);
  if (state != kNothingToDo && state != kLevelTooLow) addPahFindingLightingEffect(button, state);
}

void MainUI::showPathProgress(int done, int needed) {
  constexpr int kDepth = 10;
  // A badge in the upper right of the ring round the button, above the portrait's face, which fills the ring's middle
  // and lower half, and clear of the caption under it: as far out as its letters stay inside the ring's metal rim, so
  // that they read as the button's own and not as a word on the rim's edge. Where the ring stands does not depend on
  // the picture, which is larger than the ring for an NPC's portrait and smaller for a feature's icon.
  constexpr float kInsideTheRim = 0.84f;  // of the ring's radius: the rim and its dark edge take the rest
  constexpr float kFontSize = 20;
  constexpr Size kPadding{10, 4};
  if (mPathProgressLabel) mPathProgressLabel->removeFromParent();
  if (done == needed) return;
  const Node& ring = node(kPathPanel, kDecoration);
  Node& badge = addNode(node(kPathPanel), ring.getPosition());
  badge.setDepth(kDepth);
  Label& count = outline(addLabel(badge, Utils::makeStr("%d/%d", done, needed), kFontSize));
  const Size words = count.getContentSize();
  addSlice(badge, "ui_band.png", {words.width + kPadding.width, words.height + kPadding.height}).setDepth(-1);
  // The badge's middle at (d, d) from the ring's, its letters' far corner on the inside of the rim:
  // (d + w/2)^2 + (d + h/2)^2 = r^2. The letters fill their box less the room above and below them.
  const float radius = ring.getContentSize().width * ring.getScaleX() / 2 * kInsideTheRim;
  const float halfWidth = words.width / 2;
  const float halfHeight = words.height / 4;
  const float sum = halfWidth + halfHeight;
  const float discriminant = sum * sum - 2 * (halfWidth * halfWidth + halfHeight * halfHeight - radius * radius);
  const float along = discriminant > 0 ? std::max((std::sqrt(discriminant) - sum) / 2, 0.f) : 0.f;
  badge.setPosition(ring.getPosition() + Point(along, along));
  mPathProgressLabel = &badge;
}

void MainUI::addPahFindingLightingEffect(const Node& button, int state) {
  Node& holder = addNode(node(kPathPanel), button.getParent()->getPosition(), kGlow);
  int effect = state == kAcceptable ? SeparateResIDs::sQuestAcceptable : SeparateResIDs::sQuestDoing;
  if (state == kFinished) {
    effect = SeparateResIDs::sQuestFinished;
    holder.setScale(0.8f);
    holder.setDepth(-1);
  }
  addLoopingEffect(holder, effect, button.getPosition());
}

void MainUI::deletePahFindingLightingEffect() { node(kPathPanel).removeChildByTag(kGlow); }

void MainUI::removePathArrow() {
  if (!mPathArrowPrompt) return;
  mPathArrowPrompt->removeFromParent();
  mPathArrowRemoved = true;
}

void MainUI::setPathingArrowShow() {
  if (std::exchange(mSkipPathArrowOnce, false) || mPathArrowRemoved) return;
  const Newguidance* row = NewguidanceCfg::getCfg(kArrowGuidance);
  const MenuItem& button = menuItem(kPathPanel, kPathMenu, kPathButton);
  if (!row || mPathArrowPrompt || World::mMainRole->getLvl() > kLastLevelWithArrow || leadsNowhere(button)) return;

  NewPromptUI* arrow = NewPromptUI::create();
  arrow->setContent(row->content, row->direction, node(kPathPanel).getPosition(), button.getPosition() - Point(30, 0));
  mPathArrowPrompt = arrow;
}

void MainUI::setOpenImageShowByTask(bool announce) {
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    const RoleQuestMgr& book = *World::mMainRole->mRoleQuestMgr;
    const bool reached = book.checkQuestInFinishedList(row->taskID) || book.checkQuestInDoingList(row->taskID);
    if (reached) openIcon(*row, announce, true);
  }
  setLimitAwardPos();
}
