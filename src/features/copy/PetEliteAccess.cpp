// The copy chooser's panel for the pet elite copy: the chosen copy with its awards, the three places of the chosen
// pets, and the way in. Part of LevelChooseDialog; the pet elite copy tells its chosen pets, lists the pets to choose
// and takes the player in (Copy.h).

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kPanel = 2000,
    kCopyName = 2100, kCopyPicture = 1702, kFirstIcon = 2300, kEnterMenu = 19998, kEnter = 19999,
    kFirstSlotMenu = 2310,
      kFirstSlot = 2310,
    kTipText = 50010, kWarningOutline = 50020, kWarningText = 50030,
  kGuidance = 18600,
};
// clang-format on

enum Text {
  kTextFromLevel = 66285,
  kTextChoosePet = 66338,
  kTextTapPet = 68236,
  kTextChooseFirst = 68237,
  kTextConfirm = 68238,
  kTextGoIn = 68239
};

enum GuidanceArrow { kArrowUp = 1, kArrowLeft = 3 };

constexpr int kPlaces = 3;
constexpr Point kAside{5000, 0};

}  // namespace

void refreshChooserPets() {
  if (LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>()) chooser->setPetFightIcon();
}

void guideChooserToConfirmPets(engine::Node* over, Point confirm, DialogCallback onConfirm) {
  if (auto* chooser = dynamic_cast<LevelChooseDialog*>(over))
    chooser->goToConfirmChoosePetGuidance(confirm, std::move(onConfirm));
}

void guideChooserToPetEliteEntry(engine::Node* over) {
  if (auto* chooser = dynamic_cast<LevelChooseDialog*>(over)) chooser->goToEnterCopyGuidance();
}

void LevelChooseDialog::showPetEliteAccess(int copyId) {
  Node* panel = find(kPanel);
  if (!panel) return;
  panel->setPosition(screenCenter());
  panel->setDepth(1);
  setPetEliteCotent(copyId);
  if (petEliteGuided()) goToOpenAwardGuidance();
}

void LevelChooseDialog::setPetEliteCotent(int copyId) {
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  if (!copy || !find(kPanel)) return;
  label(kPanel, kCopyName).setString(copy->name);
  sprite(kPanel, kCopyPicture).setImage(copy->copyIcon);
  createAwardScroll(*copy);
  setPetFightIcon();
}

void LevelChooseDialog::setPetFightIcon() {
  if (!find(kPanel)) return;
  std::vector<std::string> heads;
  events::publish(ChooserPetHeadsAsked{&heads});
  heads.resize(kPlaces);
  for (int i = 0; i < kPlaces; ++i) {
    auto* icon = find<Sprite>(kPanel, kFirstIcon + i);
    if (!icon) continue;
    const std::string& head = heads[static_cast<size_t>(i)];
    if (!head.empty()) icon->setImage(head);
    icon->setVisible(!head.empty());
    setPetIconLabelTip(i, icon->getPosition(), head.empty());
  }
}

void LevelChooseDialog::setPetIconLabelTip(int index, Point position, bool empty) {
  Node* panel = find(kPanel);
  if (!panel) return;
  for (const int tag : {kTipText, kWarningOutline, kWarningText}) panel->removeChildByTag(tag + index);
  if (!empty) return;
  const auto& limits = SeparateValues::sPetEliteLimitLv;
  const int level = World::mMainRole->getLvl();
  if (index > 0 && level < limits[static_cast<size_t>(index - 1)]) {
    Label& warning =
        addLabel(*panel, localText(kTextFromLevel, limits[static_cast<size_t>(index - 1)]), 22, position, {255, 0, 0});
    outline(warning, color::kBlack, 1);
    warning.setTag(kWarningText + index);
    return;
  }
  Label& tip = addLabel(*panel, localText(kTextChoosePet), 20, position, {0, 255, 0});
  tip.setTag(kTipText + index);
  tip.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

void LevelChooseDialog::hidePetEliteAccess() {
  if (Node* panel = find(kPanel)) panel->setPosition(kAside);
  destroyAwardScroll();
}

void LevelChooseDialog::onMenuPetEliteSelClicked() {
  Rect firstCard;
  DialogCallback chooseFirst;
  events::publish(ChooserPetsWanted{mChosenCopy, this, &firstCard, &chooseFirst});
  if (guidesToFirstCopy()) goToRemindPetTipsGuidance(firstCard, std::move(chooseFirst));
}

void LevelChooseDialog::onMenuPetEliteEntryClicked() { events::publish(ChooserPetEliteEntered{mChosenCopy}); }

// Guidance

void LevelChooseDialog::goToOpenAwardGuidance() {
  // The tip takes the first slot's own box, as drawn: a smaller one would refuse a tap on the slot's rim.
  const Node* slot = find(kPanel, kFirstSlotMenu, kFirstSlot);
  if (!slot) return;
  const Rect box = slot->getWorldBoundingBox();
  addGuidance(box.size, {this, &LevelChooseDialog::onMenuPetEliteSelClicked}, box.center(), kTextTapPet, kArrowUp,
              {20, 0});
}

void LevelChooseDialog::goToRemindPetTipsGuidance(Rect card, DialogCallback choose) {
  if (card.size.isEmpty()) return;  // no pet's card stands there yet: the step has nothing to point at
  addGuidance(card.size, std::move(choose), card.center(), kTextChooseFirst, kArrowUp, {20, 5});
}

void LevelChooseDialog::goToConfirmChoosePetGuidance(Point confirm, DialogCallback onConfirm) {
  addGuidance({144, 62}, std::move(onConfirm), confirm, kTextConfirm, kArrowLeft, {-30, 5});
}

void LevelChooseDialog::goToEnterCopyGuidance() {
  const Node* enter = find(kPanel, kEnterMenu, kEnter);
  if (!enter) return;
  ForceGuidanceTips* tip = addGuidance({96, 96}, {this, &LevelChooseDialog::onMenuPetEliteEntryClicked},
                                       enter->getWorldPosition(), kTextGoIn, kArrowLeft, {-30, 5});
  // The bubble keeps clear of the button itself, not of the whole area round it that takes the tap: under the button
  // the dialog then holds it, swing and all.
  if (tip) {
    tip->keepBubbleClearOf(enter->getWorldBoundingBox());
    // A player who would rather not go in now leaves by the entry's close, as without the lesson, which is over.
    if (Node* panel = find(kPanel)) tip->leaveFree(*panel, "onMenuClosePetEliteEntryClicked");
  }
  endPetEliteGuide();
}
