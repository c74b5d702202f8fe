// The cute pets' tab: the keep panel, which feeds the chosen cute pet its experience materials, and the evolve panel,
// which raises its stage and previews the models of the stages to come.

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/CutePetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/object/Effects.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/AllianceParts.h"
#include "features/alliance/AllianceUI.h"
#include "features/cutepet/CutePet.h"
#include "graph/ObjType.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using engine::Label;
using engine::Point;
using engine::Sprite;
namespace color = engine::color;

namespace {

// clang-format off
enum Tag {
  // The indentation mirrors the tree of nodes, and callers pass the tags from the panel inward:
  // kKeep, kKeepBody, kKeepLabels, kKeepName is the path 21000, 1000, 1200, 1. Numbers repeat
  // between branches (kKeepName and kFeedOnce are both 1), so a tag has a meaning only along its
  // whole path.
  kKeep = 21000,
    kKeepBody = 1000,
      kKeepLabels = 1200,
        kKeepName = 1, kKeepLevel = 2, kKeepNextLevel = 3, kKeepGold = 10, kKeepArrow = 13,
      kKeepButtons = 1300,
        kKeepMenu = 100, kFeedOnce = 1, kFeedAll = 2,
      kKeepMaterial = 1100,
        kMaterialIcon = 2, kMaterialCount = 3, kExpText = 10, kBarImage = 20, kExpBar = 400,
  kEvolve = 22000,
    kEvolveBody = 1000,
      kEvolveLabels = 1100,
        kEvolveName = 1, kEvolveStage = 2, kEvolveCap = 3, kEvolveChance = 4,
      kCosts = 1200,
        kMaterialCost = 1201, kGoldCost = 1202,
          kCostIcon = 2, kCostCount = 3,
      kModelHolder = 1300,
        kModelPlace = 1,
      kArrows = 1400,
        kLeftArrow = 1, kRightArrow = 2,
      kConfirm = 1600,
        kConfirmMenu = 10, kConfirmButton = 1,
};
// clang-format on

enum TextId { kTextLevel = 68551, kTextTopLevel = 66677, kTextShortOfItems = 66066, kTextShortOfGold = 12207 };

constexpr int kModelTag = 1234;
constexpr float kModelScale = 1.2f;
// A closed panel is parked this many window widths to the right instead of being hidden. At a
// width of 1280 it waits at x 640000, while an open one stands at 640; reviewEvolveModel tells the
// two apart by kOnScreenBelow, so these figures must be changed together.
constexpr float kOffWidths = 500;
/// The evolve panel is on the screen while it stands left of this.
constexpr float kOnScreenBelow = 2000;
// Measured from the keep panel's origin, as the effect becomes the panel's child.
constexpr Point kKeepEffectPlace{0, -270};
constexpr int kCentreEffectDepth = 10000;
constexpr int kExpTextDepth = 10000;
const engine::Color kShort{255, 0, 0};
const engine::Color kEnough{0, 255, 0};

float W() { return World::getWidth(); }

CutePetMgr* cutePets() { return CutePetMgr::mCurrent; }

// Returns the record by value, so callers work on a snapshot. Without a manager it is a default
// record, and the panels are still filled from the table.
cute_pet_info ownedOf(int modelId) {
  return cutePets() ? cutePets()->findWakeCutePetDatasById(modelId) : cute_pet_info{};
}

// Without a manager the count is 0, so a feeding that needs a material is turned down.
int cuteBagCount(int itemId) { return cutePets() ? cutePets()->bag().GetItemNum(itemId) : 0; }

std::int64_t gold() { return World::mMainRole ? World::mMainRole->getGold() : 0; }

// Turns the bounds check into a null test, for lists that may be shorter than the stage or level
// asked for. The pointer leads into the list itself, so the list must outlive it.
template <typename T>
const T* entry(const std::vector<T>& list, int at) {
  return at >= 0 && at < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(at)] : nullptr;
}

/// The experience that level `level` needs; 0 below level 1 or past the list.
int expNeed(int level) {
  // Levels count from 1 and the list from 0: with needs {100, 250}, level 2 reads index 1 and
  // gives 250, and level 3 gives 0.
  const int* need = entry(CutePetmodeCfg::_common_needExp, level - 1);
  return need ? *need : 0;
}

void colourByStage(Label& label, int stage) {
  label.setColor(stage == 0 ? color::kWhite : UIMgr::getColorfromInI(stage));
}

void showIcon(Sprite& icon, const ItemCfgDef& item) { icon.setImage(item.ReadStr("icon") + ".png"); }

}  // namespace

// Adds the first `stage` steps of addLvl to the starting cap. With initMaxLvl 20 and addLvl {10,
// 10, 15}, stage 2 gives 40, and stage 3 or more gives 55, as the loop also stops at the list's
// end.
int alliance::levelCap(const CutePetmodeCfgDef& row, int stage) {
  int cap = row.initMaxLvl;
  for (int step = 0; step < stage && step < static_cast<int>(row.addLvl.size()); ++step) cap += row.addLvl[step];
  return cap;
}

// The chance in whole percent, its fraction dropped, and at most 100: a rate of 0.25 with a bonus
// of 0.125 makes 37.5 and shows 37. A stage without a rate shows 0 whatever the bonus.
int alliance::shownChance(const CutePetmodeCfgDef& row, int stage, float bonus) {
  const float* rate = entry(row.evolveSuccessRate, stage);
  if (!rate) return 0;
  return std::min(static_cast<int>(*rate * 100 + bonus * 100), 100);
}

// The keep panel

void AllianceUI::createExpBar() {
  // Builds the bar from the layout's own picture, puts it at the same spot under the same parent
  // and hides the picture, which would otherwise show beside the bar's filled part. setKeepUIInfo
  // moves the percentage later.
  Sprite& image = sprite(kKeep, kKeepBody, kKeepMaterial, kBarImage);
  auto* bar = engine::make<engine::ProgressBar>(image.getImageName());
  // The bar grows from its left edge along x alone, its height staying whole.
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(0);
  bar->setScaleX(1.5f);
  bar->setPosition(image.getPosition());
  image.getParent()->addChild(bar, 1, kExpBar);
  image.setVisible(false);
  mExpBar = bar;
}

void AllianceUI::onKeepClicked() {
  node(kKeep).setPositionX(W() * 0.5f);
  node(kKeep).setDepth(1);
  // Paired with the call in onKeepCloseClicked; a way of closing the panel that left that one out
  // would leave the preview's touches off.
  setPreviewTouches(false);
  setKeepUIInfo();
}

void AllianceUI::onKeepCloseClicked() {
  node(kKeep).setPositionX(W() * kOffWidths);
  setPreviewTouches(true);
}

void AllianceUI::setKeepUIInfo() {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row) return;
  const cute_pet_info owned = ownedOf(mCutePetId);
  const auto text = [this](int tag) -> Label& { return label(kKeep, kKeepBody, kKeepLabels, tag); };
  text(kKeepName).setString(row->name);
  colourByStage(text(kKeepName), owned.stage);
  text(kKeepGold).setString(strFormat("%d", row->expCost));
  text(kKeepLevel).setString(localText(kTextLevel, owned.level));

  // The measure is the cap with all stages raised, not that of the present stage. With initMaxLvl
  // 20 and addLvl {10, 10} it is 40, so a pet at level 20 in stage 0 still counts as below and
  // keeps its feeding buttons.
  const bool below = owned.level < alliance::levelCap(*row, static_cast<int>(row->addLvl.size()));
  text(kKeepNextLevel).setVisible(below);
  node(kKeep, kKeepBody, kKeepLabels, kKeepArrow).setVisible(below);
  for (const int button : {kFeedOnce, kFeedAll}) {
    menuItem(kKeep, kKeepBody, kKeepButtons, kKeepMenu, button).setEnabled(below);
  }
  Label& exp = label(kKeep, kKeepBody, kKeepMaterial, kExpText);
  if (below) {
    text(kKeepNextLevel).setString(localText(kTextLevel, owned.level + 1));
    // The need is that of the present level, not the next: 30 experience against a need of 120
    // fills 25 percent.
    const int need = expNeed(owned.level);
    // A level that needs nothing shows a full bar.
    if (mExpBar)
      mExpBar->setPercentage(need > 0 ? static_cast<float>(owned.exp) / static_cast<float>(need) * 100 : 100);
    exp.setString(strFormat("%d/%d", owned.exp, need));
  } else {
    if (mExpBar) mExpBar->setPercentage(100);
    exp.setString(localText(kTextTopLevel));
  }
  // The bar is a later child of the same parent, at depth 1; the figures are lifted so that they
  // are drawn over it.
  exp.setDepth(kExpTextDepth);

  // Feeding uses the first material of the list; with an empty list the icon and the count stay as
  // they were.
  const DataItemDef* material = entry(row->expMat, 0);
  if (!material) return;
  if (const ItemCfgDef* item = ItemCfg::getCfg(material->id)) {
    showIcon(sprite(kKeep, kKeepBody, kKeepMaterial, kMaterialIcon), *item);
  }
  label(kKeep, kKeepBody, kKeepMaterial, kMaterialCount).setString(strFormat("%d", cuteBagCount(material->id)));
}

void AllianceUI::cutePetEatExpMat(bool all) {
  // Checks what the client can know and then sends a request; level, bag and gold are not touched
  // here. Feeding all needs no more at hand than feeding once: one material and one expCost.
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row) return;
  // A row without a material passes this check, and the gold alone decides.
  if (const DataItemDef* material = entry(row->expMat, 0); material && cuteBagCount(material->id) <= 0) {
    return failTip(kTextShortOfItems);
  }
  if (gold() < row->expCost) return failTip(kTextShortOfGold);
  if (all) return CutePetMgr::reqCutepetAllLvlUp(mCutePetId);
  CutePetMgr::reqCutepetLvlUp(mCutePetId);
}

void AllianceUI::onCutePetMatClicked(engine::Node* sender) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  const DataItemDef* material = row ? entry(row->expMat, 0) : nullptr;
  if (!material || !sender) return;
  showItemDescription(ItemCfg::getCfg(material->id), sender->convertToWorld({}));
}

// The evolve panel

void AllianceUI::onEvolveClicked() {
  node(kEvolve).setPositionX(W() * 0.5f);
  node(kEvolve).setDepth(1);
  setPreviewTouches(false);
  // Comes last because it may close the panel again: a pet with no stage left is sent back through
  // onEvolveCloseClicked, which the moves above would undo if they came after.
  setEvolveUIInfo();
}

void AllianceUI::onEvolveCloseClicked() {
  node(kEvolve).setPositionX(W() * kOffWidths);
  setPreviewTouches(true);
}

void AllianceUI::showEvolveModel(int stage) {
  // Shows the look of `stage`, counted from 1: stage 1 reads evolveResid[0]. Stage 0, or a stage
  // past the list, falls back on the row's basic model. The holder is emptied first, so one model
  // stands in it at a time.
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row) return;
  engine::Node& holder = node(kEvolve, kEvolveBody, kModelHolder, kModelPlace);
  holder.removeAllChildren();
  const int* look = entry(row->evolveResid, stage - 1);
  alliance::addModel(holder, look ? *look : row->resid, {}, kModelScale).setTag(kModelTag);
}

void AllianceUI::setEvolveUIInfo() {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row) return;
  const cute_pet_info owned = ownedOf(mCutePetId);
  const int stage = owned.stage;
  const int stages = static_cast<int>(row->addLvl.size());
  // Emptied before the early return, so that the arrows find nothing to step through once the last
  // stage is reached.
  mPreviewStages.clear();
  if (stage >= stages) return onEvolveCloseClicked();

  const auto renewOutline = [](Label& text) { outline(text, color::kBlack, 1).setDepth(10); };
  // The lists of costs are indexed by the stage the pet leaves: entry 0 is the price of going from
  // stage 0 to stage 1.
  if (const DataItemDef* material = entry(row->evolveMat, stage)) {
    if (const ItemCfgDef* item = ItemCfg::getCfg(material->id)) {
      showIcon(sprite(kEvolve, kEvolveBody, kCosts, kMaterialCost, kCostIcon), *item);
      Label& count = label(kEvolve, kEvolveBody, kCosts, kMaterialCost, kCostCount);
      const int have = cuteBagCount(material->id);
      count.setString(strFormat("%d/%d", have, material->count));
      count.setColor(have < material->count ? kShort : kEnough);
      renewOutline(count);
    }
  }
  if (const int* cost = entry(row->evolveCost, stage)) {
    sprite(kEvolve, kEvolveBody, kCosts, kGoldCost, kCostIcon).setImage("VipUI_Award_Gold.png");
    Label& amount = label(kEvolve, kEvolveBody, kCosts, kGoldCost, kCostCount);
    amount.setString(UIMgr::setShowNum(*cost));
    renewOutline(amount);
  }
  showEvolveModel(stage + 1);

  mPreviewIndex = 0;
  // Each entry is the stage before a step, and the model shown is that of the entry plus one. A
  // pet at stage 1 of 4 gets {1, 2, 3}, which previews the looks of stages 2, 3 and 4.
  for (int next = stage; next < stages; ++next) mPreviewStages.push_back(next);
  menuItem(kEvolve, kEvolveBody, kArrows, kLeftArrow).setEnabled(false);
  menuItem(kEvolve, kEvolveBody, kArrows, kRightArrow).setEnabled(mPreviewStages.size() >= 2);

  const auto text = [this](int tag) -> Label& { return label(kEvolve, kEvolveBody, kEvolveLabels, tag); };
  text(kEvolveName).setString(row->name);
  colourByStage(text(kEvolveName), stage);
  text(kEvolveStage).setString(strFormat("%d/%d", stage, stages));
  const int cap = alliance::levelCap(*row, stage);
  text(kEvolveCap).setString(localText(kTextLevel, cap));
  text(kEvolveChance).setString(strFormat("%d%%", alliance::shownChance(*row, stage, owned.stageUpChance)));
  // The stage can be raised at exactly the present cap: with initMaxLvl 20 and addLvl {10, 10}, a
  // pet in stage 1 must stand at level 30.
  menuItem(kEvolve, kEvolveBody, kConfirm, kConfirmMenu, kConfirmButton).setEnabled(owned.level == cap);
}

void AllianceUI::reviewEvolveModel(bool right) {
  if (node(kEvolve).getPositionX() >= kOnScreenBelow) return;
  // An empty list must stop here: `last` would be -1, and std::clamp is undefined when its upper
  // bound lies below its lower one.
  if (!CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId) || mPreviewStages.empty()) return;
  const int last = static_cast<int>(mPreviewStages.size()) - 1;
  // A step past either end stays put: with three entries, a step right from index 2 remains at 2.
  mPreviewIndex = std::clamp(mPreviewIndex + (right ? 1 : -1), 0, last);
  showEvolveModel(mPreviewStages[static_cast<std::size_t>(mPreviewIndex)] + 1);
  menuItem(kEvolve, kEvolveBody, kArrows, kRightArrow).setEnabled(mPreviewIndex < last);
  menuItem(kEvolve, kEvolveBody, kArrows, kLeftArrow).setEnabled(mPreviewIndex > 0);
}

void AllianceUI::onSureEvolveClicked() {
  // Asks for the next stage after checking the same entries that the panel shows as costs. A cost
  // missing from the table is not checked, and the panel is not refilled here.
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row) return;
  const int stage = ownedOf(mCutePetId).stage;
  if (const DataItemDef* material = entry(row->evolveMat, stage);
      material && cuteBagCount(material->id) < material->count) {
    return failTip(kTextShortOfItems);
  }
  if (const int* cost = entry(row->evolveCost, stage); cost && gold() < *cost) return failTip(kTextShortOfGold);
  CutePetMgr::reqCutepetStageUp(mCutePetId);
}

void AllianceUI::onCutePetEvnMatClicked(engine::Node* sender) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  const DataItemDef* material = row ? entry(row->evolveMat, 0) : nullptr;
  if (!material || !sender) return;
  // The popup stands 100 to the left of the button and 100 above it.
  showItemDescription(ItemCfg::getCfg(material->id), sender->convertToWorld({}) + Point(0, 200));
}

// The answers' effects

void AllianceUI::createOperationEffect(int resourceId, int place) {
  const ResCfg* resource = ResCfg::getCfg(resourceId);
  // Place 1 is the keep panel and place 2 the middle of the screen; other values show nothing. The
  // resource is needed for its animation's name, so it is checked before an effect is made.
  if (!resource || (place != 1 && place != 2)) return;
  UIEffect* effect = UIEffect::createEffect(ObjType::UIEffect, resourceId, 0, true);
  if (!effect) return;
  if (place == 1) {
    // As a child of the panel the effect moves away with it when the panel closes.
    effect->setPosition(kKeepEffectPlace);
    node(kKeep).addChild(effect);
  } else {
    effect->setPosition(screenCenter());
    addChild(effect, kCentreEffectDepth);
  }
  if (World::mMainRole) effect->setSceneID(World::mMainRole->getSceneID());
  effect->runAnimation(resource->getAnimationName());
}
