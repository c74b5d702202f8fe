/*
 * Runs the frame of the mount screen, its mount page and the preview pop-up. Clicks become
 * requests to MountMgr and change no mount data here; the answers come back as events heard
 * through mHeard, whose handlers redraw from what MountMgr then holds. Pages and the preview stay
 * built and are moved between the screen and far-off coordinates. onEnter subscribes, collects the
 * appearance ids and draws three of the four pages, and onExit unsubscribes. The preview remembers
 * a mode, a stage and an appearance page, and turning a page must drop the old model before the
 * next one can be placed.
 */
#include "features/mount/MountUI.h"

#include <algorithm>
#include <optional>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/mount/Mount.h"
#include "features/mount/MountEvents.h"
#include "features/mount/MountMgr.h"
#include "features/mount/MountUIParts.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/Wing.h"
#include "graph/Graph.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace mountui;

namespace {

// Text ids handed to localText; those for the first rideable stage, the stage name and the hours
// and days left also take a number to fill in.
enum TextId {
  kTextRidesFrom = 68437,
  kTextStageName = 66157,
  kTextForever = 68507,
  kTextHoursLeft = 66237,
  kTextDaysLeft = 66236,
};

constexpr int kScreenDepth = 275;
constexpr int kAppearanceType = 33;
constexpr int kWeaponSlot = 5;
// The rider, the page's mount and the preview model all carry this tag under their own holder
// nodes, so removal by tag works whichever kind of model is there.
constexpr int kModelTag = 99;
constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
constexpr Point kModelPlace{170, -10};
constexpr float kModelScale = 0.8f;
constexpr float kPreviewScale = 0.7f;
constexpr int kAboveModel = 20000;
constexpr int kPreviewMenu = 500;
constexpr float kPreviewAloneShift = -80;  // from beside Ride to the middle of the model's panel, 80 to its left

// Dereferences without a check, so MountMgr::mCurrent must be set for as long as the screen is in
// use; showMountUI tests it before opening.
MountMgr& mounts() { return *MountMgr::mCurrent; }

/// The name of a mount id or an appearance item; nothing when neither row exists.
std::optional<std::string> nameOf(int id) {
  // The mount table is asked first, so an id found in both tables gets the mount's name.
  if (const MountsDef* mount = MountsCfg::getMountsInfo(id)) return mount->name;
  if (const ItemCfgDef* item = ItemCfg::getCfg(id)) return item->ReadStr("name");
  return std::nullopt;
}

}  // namespace

ZORQ_SCREEN(MountUI, .layout = "MountUI.layout", .depth = kScreenDepth, .mode = ScreenMode::Full);

void showMountUI() {
  // Opening needs a manager that has received the mount's data, and a second call while the screen
  // is open does nothing.
  if (!MountMgr::mCurrent || !MountMgr::mCurrent->isReceived() || uiMgr().find<MountUI>()) return;
  uiMgr().show<MountUI>();
}

// Opens the screen if needed and then runs the footprint button's handler, as if it had been
// clicked. False means that the mount data is not there yet and nothing was opened.
bool showMountFootPrints() {
  if (!MountMgr::mCurrent || !MountMgr::mCurrent->isReceived()) return false;
  showMountUI();
  if (MountUI* mounts = uiMgr().find<MountUI>()) mounts->onMenuItemMountFootPrintClicked();
  return true;
}

MountUI::MountUI() {
  FrameCache::get().addSheet("MountsCrySoulUI.plist");
  FrameCache::get().addSheet("MainUI.plist");
  // Handlers are bound by name. closesPopUps below refers to some of them by the same strings, so
  // a name changed here must be changed there too.
  on("onMenuItemCloseClicked", &MountUI::onMenuItemCloseClicked);
  on("onMenuItemMountsClicked", &MountUI::onMenuItemMountsClicked);
  on("onMenuItemGrowthClicked", &MountUI::onMenuItemGrowthClicked);
  on("onMenuItemStageClicked", &MountUI::onMenuItemStageClicked);
  on("onMenuItemMountFootPrintClicked", &MountUI::onMenuItemMountFootPrintClicked);
  on("onEquipClicked", &MountUI::onEquipClicked);
  on("onUnEquipClicked", &MountUI::onUnEquipClicked);
  on("onMenuItemPreviewClicked", &MountUI::onMenuItemPreviewClicked);
  on("onMenuItemPreviewCloseClicked", &MountUI::onMenuItemPreviewCloseClicked);
  on("onShowMountsClicked", &MountUI::onShowMountsClicked);
  on("onShowMountsFashionClicked", &MountUI::onShowMountsFashionClicked);
  on("onMenuItemLeftClicked", &MountUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &MountUI::onMenuItemRightClicked);
  on("onUseMountsModelClicked", &MountUI::onUseMountsModelClicked);
  // The mask and two buttons that wait for their purpose.
  on("onMenuItemMaskBtnClicked", [](MenuItem*) {});
  on("onMenuItemMountEquipSetClicked", [](MenuItem*) {});
  on("onMenuItemMountEquipDecomposeCliecked", [](MenuItem*) {});
  // Growth and stage
  on("onEatExpMatClicked", &MountUI::onEatExpMatClicked);
  on("onEatMatOnceDownClicked", &MountUI::onEatMatOnceDownClicked);
  on("onStageUpClicked", &MountUI::onStageUpClicked);
  // The introduction panel is never hidden: x 50 brings it into view and x 50000 takes it far off
  // the screen.
  on("onMenuItemOpenIntroduceClicked", [this](MenuItem*) { node(kGrowthPage, 1500).setPositionX(50); });
  on("onMenuItemCloseIntroduceClicked", [this](MenuItem*) { node(kGrowthPage, 1500).setPositionX(50000); });
  // The mount bag
  on("onMenuItemPutOnClicked", &MountUI::onMenuItemPutOnClicked);
  on("onMenuItemDecomposeClicked", &MountUI::onMenuItemDecomposeClicked);
  on("onMenuItemMountEquipDecomposeConfirmClicked", &MountUI::onMenuItemMountEquipDecomposeConfirmClicked);
  on("onMenuItemMountEquipDecomposeClosedClicked", &MountUI::closeSingleDecomposeAllMaterialTips);
  on("onMenuItemMountEquipDecomposeDescClicked", &MountUI::closeSingleDecomposeAllMaterialTips);
  on("onMenuItemMountBagDeComposeClicked", &MountUI::showDecomposeAllMaterialTips);
  on("onMenuItemCheckQuaClicked", &MountUI::onMenuItemCheckQuaClicked);
  on("onMenuItemOneKeyComposeClicked", &MountUI::onMenuItemOneKeyComposeClicked);
  on("onMenuItemCancelOneKeyClicked", &MountUI::closeDecomposeAllMaterialTips);
  on("onMenuItemCloseOneKeyClicked", &MountUI::closeDecomposeAllMaterialTips);
  on("onMenuItemMountBagUpdateClicked", &MountUI::onMenuItemMountBagUpdateClicked);
  // Crystal souls and footprints
  on("onMenuItemMountEquipPartClicked", &MountUI::onMenuItemMountEquipPartClicked);
  on("onMenuItemMountHoleClicked", &MountUI::onMenuItemMountHoleClicked);
  on("onMenuItemHoleOpenClicked", &MountUI::onMenuItemHoleOpenClicked);
  on("onMenuItemMountEquipUnloadClicked", &MountUI::onMenuItemMountEquipUnloadClicked);
  on("onMenuItemHideNodeClicked", &MountUI::onMenuItemHideNodeClicked);
  on("onMenuItemMountFootPrintRuleClicked", &MountUI::onMenuItemMountFootPrintRuleClicked);
  on("onMenuItemCloseMountEquipIntroducesClicked", &MountUI::onMenuItemCloseMountEquipIntroducesClicked);
  on("onMenuItemMountFootPrintDscClicked", &MountUI::onMenuItemMountFootPrintDscClicked);
  on("onMenuItemFootPrintUseClicked", &MountUI::onMenuItemFootPrintUseClicked);
  on("onMenuItemFootPrintCloseClicked", &MountUI::onMenuItemFootPrintCloseClicked);
  // Escape, as a phone's back key, closes the pop-up in front, and only then the screen.
  closesPopUps({"onMenuItemFootPrintCloseClicked", "onMenuItemCloseMountEquipIntroducesClicked",
                "onMenuItemPreviewCloseClicked", "onMenuItemCloseIntroduceClicked", "onMenuItemCloseOneKeyClicked",
                "onMenuItemMountEquipDecomposeClosedClicked", "onMenuItemHideNodeClicked"});
  takeAllTouches(4);
}

// Lets other code learn the selected mount and field without holding the screen; nothing is
// returned while the screen is closed.
std::optional<MountFieldChoice> mountFieldChosen() {
  const MountUI* open = uiMgr().find<MountUI>();
  if (!open) return std::nullopt;
  return MountFieldChoice{.systemId = open->selectedSystem(), .fieldId = open->selectedField()};
}

bool isMountUIOpen() { return uiMgr().find<MountUI>() != nullptr; }

// Ties MountMgr's events to the redraws. The handlers capture this, so they must not outlive the
// time on the stage: onEnter adds them and onExit clears them.
void MountUI::hearMounts() {
  mHeard.on<MountChanged>([this](const MountChanged&) { showMountsUI(); });
  // The held-feeding button is switched off when feeding begins and on again by a MountGrown event
  // whose heldFeeding is set. Growth from another source leaves the button as it is.
  mHeard.on<MountHeldFeedingBegun>([this](const MountHeldFeedingBegun&) { changeOnceDownBtnStatus(false); });
  mHeard.on<MountFeedBonus>([this](const MountFeedBonus& bonus) { createOperationEffect(bonus.resource, bonus.page); });
  mHeard.on<MountExperienceGained>([this](const MountExperienceGained&) { refreshExpMatCount(); });
  // Growing can change the level, the properties and what the stage page shows, so three pages are
  // redrawn, also those that are parked at the moment.
  mHeard.on<MountGrown>([this](const MountGrown& grown) {
    showMountsGrowthUI();
    showMountsUI();
    showMountsStageUI();
    if (grown.heldFeeding) changeOnceDownBtnStatus(true);
  });
  mHeard.on<MountStagedUp>([this](const MountStagedUp& staged) {
    createOperationEffect(staged.resource, staged.page);
    showMountsStageUI();
    showMountsGrowthUI();
    showMountsUI();
  });
  // The page is redrawn first, and then the open preview swaps its Use button for the in-use mark.
  mHeard.on<MountModelUsed>([this](const MountModelUsed&) {
    showMountsUI();
    refreshAfterUseMountsModel();
  });
  mHeard.on<DeficientCrystalsChanged>([this](const DeficientCrystalsChanged&) { showMountDeficientCrystalNum(); });
  mHeard.on<MountFieldChanged>([this](const MountFieldChanged&) { showMountFieldContent(); });
  mHeard.on<MountCrystalSoulSet>([this](const MountCrystalSoulSet&) { hideMountEquipInfor(); });
  mHeard.on<MountHoleOpened>([this](const MountHoleOpened&) { closeOpenHolePanel(); });
  mHeard.on<MountBattleForceChanged>([this](const MountBattleForceChanged&) { showMountBattlePoint(); });
  mHeard.on<MountFootprintWorn>([this](const MountFootprintWorn& worn) { showFootprintStatus(worn.worn); });
  mHeard.on<MountFootprintsChanged>([this](const MountFootprintsChanged&) { refreshFootprintInUse(); });
}

void MountUI::onEnter() {
  UILayer::onEnter();
  hearMounts();
  uiMgr().moveTownHud(kParkingPlace);
  // The list is built anew on every entry; without the clear, a second entry would list the
  // appearances twice.
  mAppearances.clear();
  for (const int id : ItemCfg::getItemsByType(kAppearanceType)) {
    const ItemCfgDef* item = ItemCfg::getCfg(id);
    // An item counts when it is its own template. If rows 501 and 502 both name template 501, the
    // list gets 501 alone, so variants of one appearance share a page.
    if (item && item->ReadInt("template") == id) mAppearances.push_back(id);
  }
  // Preview pages are positions in this list counted from 1, so page 1 is the smallest id.
  std::ranges::sort(mAppearances);
  // Places the pages before they are filled. It also runs leaveCrystalSouls, at a time when the
  // bag and the choose view may not exist yet.
  showTab(kMountTab);
  showMountsUI();
  createMountsLvlProgress();
  createUpGradeBtns();
  showMountsGrowthUI();
  showMountsStageUI();
}

void MountUI::onExit() {
  // From here on no MountMgr event reaches the screen, so a late answer cannot redraw nodes that
  // have left the stage.
  mHeard.clear();
  unschedule(&MountUI::refreshMountFootPrintModel);
  // The default point undoes the shift to kParkingPlace made in onEnter.
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void MountUI::onMenuItemCloseClicked() { uiMgr().removeLayer(this, true); }

void MountUI::onTouchEnded(const Touch&) {
  // A finished touch on the screen also closes the item panel; a cancelled one just lets the bag
  // settle on a page.
  snapBag();
  hideMountEquipInfor();
}

void MountUI::onTouchCancelled(const Touch&) { snapBag(); }

// Tabs

void MountUI::showTab(int tab) {
  // Pages are switched by position, not by visibility: the chosen one goes to the centre and the
  // others to one of two distant points. With the growth tab chosen, the mount and stage pages
  // stand at 5000 and the crystal-soul page at 6000.
  const float width = World::getWidth();
  const float height = World::getHeight();
  const Point centre{width * 0.5f, height * 0.883f};
  const Point near{5000, 5000};
  const Point far{6000, 6000};
  node(kMountPage).setPosition(tab == kMountTab ? centre : near);
  node(kGrowthPage).setPosition(tab == kGrowthTab ? centre : near);
  node(kStagePage).setPosition(tab == kStageTab ? centre : tab == kCrySoulTab ? far : near);
  node(kCrySoulPage).setPosition(tab == kCrySoulTab ? Point{width * 0.5f, height * 0.884f} : far);
  for (const int other : {kMountTab, kGrowthTab, kStageTab, kCrySoulTab}) {
    // The button of the tab in front is disabled, which marks it and keeps it from being chosen
    // twice.
    menuItem(kTabs, kTabMenu, other).setEnabled(other != tab);
  }
  // Runs on every switch to another tab, even if the crystal-soul page was not in front, so the
  // steps in leaveCrystalSouls must bear being repeated.
  if (tab != kCrySoulTab) leaveCrystalSouls();
}

void MountUI::leaveCrystalSouls() {
  // The page's pop-ups hang from the screen, not from the page: they close with it, or they would stand over the
  // other pages with live buttons.
  onMenuItemHideNodeClicked();
  closeSingleDecomposeAllMaterialTips();
  closeDecomposeAllMaterialTips();
  onMenuItemFootPrintCloseClicked();
  onMenuItemCloseMountEquipIntroducesClicked();
  // The bag is parked and kept, while the choose view is taken out and its pointer cleared. Either
  // may be null when the crystal-soul page was never opened.
  if (mBagView) mBagView->setPosition(kParkingPlace);
  hideMountEquipInfor();
  if (mChooseView) {
    mChooseView->removeFromParent();
    mChooseView = nullptr;
  }
}

void MountUI::onMenuItemMountsClicked() { showTab(kMountTab); }
void MountUI::onMenuItemGrowthClicked() { showTab(kGrowthTab); }
void MountUI::onMenuItemStageClicked() { showTab(kStageTab); }

// The mount page

void MountUI::removePageModel() {
  // The rider and the page's mount share the tag and one of them at most is in place, so one
  // removal serves both. Both pointers are cleared because the scene, not this class, holds the
  // model.
  node(kMountPage, 100).removeChildByTag(kModelTag);
  mRiderModel = nullptr;
  mPageModel = nullptr;
}

// Visibility and the enabled state are set together, so that a hidden group has no live button.
// The callers pass true for one of the two at most.
void MountUI::setRideGroups(bool ride, bool dismount) {
  node(kMountPage, 400).setVisible(ride);
  menuItem(kMountPage, 400, 10, 1).setEnabled(ride);
  node(kMountPage, 300).setVisible(dismount);
  menuItem(kMountPage, 300, 10, 1).setEnabled(dismount);
  // Preview stands beside Ride or Get off; with neither, alone in the middle of the model's panel.
  node(kMountPage, kPreviewMenu).setPositionX(ride || dismount ? 0 : kPreviewAloneShift);
}

void MountUI::showMountsUI() {
  const obj_mounts_info mount = mounts().mount();
  const MountsStageDef* stage = MountsStageCfg::getMountsStageInfo(mount.mountStage);
  Label& ridesFrom = label(kMountPage, 200, 20);
  const int firstRideable = MountsStageCfg::getBeginOfCanRideLvl();
  // Shown while the stage is below the first rideable one: if that is 3, it stands at stage 2 and
  // is gone at stage 3.
  ridesFrom.setVisible(mount.mountStage < firstRideable);
  if (mount.mountStage < firstRideable) ridesFrom.setString(localText(kTextRidesFrom, firstRideable));
  removePageModel();

  // Without a row for the stage or for its mount, the page stays without a model and keeps its old
  // name, but the numbers further down are still written.
  const MountsDef* stageMount = stage ? MountsCfg::getMountsInfo(stage->achieveMount) : nullptr;
  if (stageMount) {
    Label& name = label(kMountPage, 200, 10);
    name.setString(stageMount->name);
    Node& holder = node(kMountPage, 100);
    if (mount.rideState == 1) {
      // rideMountId holds either a mount id or an appearance's item id. The mount table decides
      // first, and the item table is consulted when it has no such row.
      const MountsDef* ridden = MountsCfg::getMountsInfo(mount.rideMountId);
      const bool appearance = !ridden && ItemCfg::getCfg(mount.rideMountId);
      if ((ridden && ridden->canRide == 1) || appearance) {
        showModel();
        if (mRiderModel) {
          // The rider is built first and then seated on the ridden mount; the mount is drawn as an
          // effect of the role's model, so mPageModel stays null here.
          mRiderModel->showRoleMountEffect(mount.rideMountId);
          mRiderModel->setPosition(kModelPlace);
          // showModel may have mirrored the model through a negative x scale. Multiplying keeps
          // that sign: -1 becomes -0.8, whereas a plain 0.8 would turn the rider round.
          mRiderModel->setScale(mRiderModel->getScaleX() * kModelScale, kModelScale);
          holder.addChild(mRiderModel, 0, kModelTag);
        }
        setRideGroups(false, true);
      } else if (ridden) {
        mPageModel = showMountModel(stageMount->resid);
        mPageModel->setPosition(kModelPlace);
        mPageModel->setScale(kModelScale);
        holder.addChild(mPageModel, 0, kModelTag);
        setRideGroups(false, false);
      }
      // Replaces the stage mount's name set above, since the ridden mount may be an earlier one or
      // an appearance.
      if (const auto riddenName = nameOf(mount.rideMountId)) name.setString(*riddenName);
    } else {
      mPageModel = showMountModel(stageMount->resid);
      mPageModel->setPosition(kModelPlace);
      mPageModel->setScale(kModelScale);
      holder.addChild(mPageModel, 0, kModelTag);
      // Not riding: the stage's own mount is shown alone, and Ride is offered if that mount can be
      // ridden.
      setRideGroups(stageMount->canRide == 1, false);
    }
  }

  label(kMountPage, 600, 601).setString(Utils::makeStr("%d", mount.mountStage));
  label(kMountPage, 600, 602).setString(Utils::makeStr("%d", mount.mountLvl));
  label(kMountPage, 600, 603).setString(Utils::makeStr("%d", mount.unused16));
  // The order must match the labels, because value k goes to tag 1001 + k, from 1001 to 1009. Crit
  // is shown times ten without decimals, so 12 reads as 120.
  const std::string values[] = {Utils::makeStr("%d", mount.maxHp),      Utils::makeStr("%d", mount.attack),
                                Utils::makeStr("%d", mount.defence),    Utils::makeStr("%.0f", mount.crit * 10.0),
                                Utils::makeStr("%d", mount.critDamage), Utils::makeStr("%d", mount.critResist),
                                Utils::makeStr("%d", mount.tenacity),   Utils::makeStr("%d", mount.holyDamage),
                                Utils::makeStr("%d", mount.holyDefence)};
  for (int k = 0; k < std::ssize(values); ++k) label(kMountPage, 700, 1000, 1001 + k).setString(values[k]);
}

// The player's character in its worn body and weapon fashions and wings.
void MountUI::showModel() {
  MainRole* role = World::mMainRole;
  // Without a wardrobe the body is 0, and an id without an item row falls back to resource 0.
  const int body = WardrobeMgr::mCurrent ? WardrobeMgr::mCurrent->getCurrentBodyFashion() : 0;
  const ItemCfgDef* item = ItemCfg::getCfg(body);
  Graph* model = Graph::create(item ? item->ReadInt("res_id") : 0, ObjType::Role);
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  // Mirrors the model when it does not face left, so that the rider looks left either way.
  // showMountsUI relies on this sign when it scales.
  if (!model->isFaceLeft()) model->setScaleX(-model->getScaleX());
  if (WardrobeMgr::mCurrent && role) {
    const int weapon = WardrobeMgr::mCurrent->getCurrentWeaponFashion();
    // The weapon is changed when one is worn and it differs from the wardrobe's entry 0 for that
    // slot; otherwise the model keeps the weapon it was made with.
    if (weapon != 0 && weapon != WardrobeMgr::mCurrent->getFashionDataByIndex(0, BodyPart::Weapon).id) {
      model->changeCloth(static_cast<BodyPart>(kWeaponSlot), weapon, role->getJob());
    }
  }
  // Wings need the main role for its job and sex; without a role or with wing resource 0 the model
  // goes without them.
  if (WingMgr::mCurrent && role && WingMgr::mCurrent->getCurrentWingsResID() != 0) {
    model->startShowWingsEffect(WingMgr::mCurrent->getCurrentWingsResID(), role->getJob(), role->getSex());
  }
  mRiderModel = model;
}

// Returns a model in its standing animation with no parent yet; the caller must place it in a
// node.
Graph* MountUI::showMountModel(int resourceId) {
  Graph* model = Graph::create(resourceId, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true, false);
  return model;
}

void MountUI::onEquipClicked() {
  // Ride asks for the mount of the current stage, not for the one ridden last. The page changes
  // when the answer's event arrives, not here.
  if (const MountsStageDef* stage = MountsStageCfg::getMountsStageInfo(mounts().mount().mountStage)) {
    mounts().reqMountsEquip(1, stage->achieveMount);
  }
}

void MountUI::onUnEquipClicked() { mounts().reqMountsEquip(0, 0); }

// The preview of stage mounts and appearances

void MountUI::onMenuItemPreviewClicked() {
  node(kMountPage, kPreview).setPositionX(0);
  // Of the pop-up's two mode buttons, 10 shows the stage mounts and 20 the appearances; the one
  // for the current mode is disabled.
  menuItem(kMountPage, kPreview, 1000, 1100, 10).setEnabled(false);
  menuItem(kMountPage, kPreview, 1000, 1100, 20).setEnabled(true);
  mPreviewMode = kPreviewStages;
  // The preview opens at the player's own stage, and the appearances start from page 1.
  mPreviewStage = mounts().mount().mountStage;
  createModelForPreviewByBtnPage(kPreviewStages, mPreviewStage);
  mPreviewIndex = 1;
}

void MountUI::onShowMountsClicked() {
  menuItem(kMountPage, kPreview, 1000, 1100, 10).setEnabled(false);
  menuItem(kMountPage, kPreview, 1000, 1100, 20).setEnabled(true);
  mPreviewMode = kPreviewStages;
  // The old model must go first: createModelForPreviewByBtnPage places none while mPreviewModel is
  // set, so the new title would stand beside the old model.
  removePreviewModel();
  createModelForPreviewByBtnPage(kPreviewStages, mPreviewStage);
}

void MountUI::onShowMountsFashionClicked() {
  menuItem(kMountPage, kPreview, 1000, 1100, 20).setEnabled(false);
  menuItem(kMountPage, kPreview, 1000, 1100, 10).setEnabled(true);
  mPreviewMode = kPreviewAppearances;
  removePreviewModel();
  createModelForPreviewByBtnPage(kPreviewAppearances, mPreviewIndex);
}

void MountUI::onMenuItemRightClicked() {
  // The page is advanced before it is drawn, and the bound is tested before that: with 10 stages,
  // stage 9 moves to 10 and stage 10 stays. With the preview closed neither branch applies.
  if (mPreviewMode == kPreviewStages && mPreviewStage < MountsStageCfg::maxStage) {
    removePreviewModel();
    createModelForPreviewByBtnPage(kPreviewStages, ++mPreviewStage);
  } else if (mPreviewMode == kPreviewAppearances && mPreviewIndex + 1 <= std::ssize(mAppearances)) {
    removePreviewModel();
    createModelForPreviewByBtnPage(kPreviewAppearances, ++mPreviewIndex);
  }
}

void MountUI::onMenuItemLeftClicked() {
  // Both kinds of page count from 1, so page 1 is where going back ends.
  if (mPreviewMode == kPreviewStages && mPreviewStage > 1) {
    removePreviewModel();
    createModelForPreviewByBtnPage(kPreviewStages, --mPreviewStage);
  } else if (mPreviewMode == kPreviewAppearances && mPreviewIndex > 1) {
    removePreviewModel();
    createModelForPreviewByBtnPage(kPreviewAppearances, --mPreviewIndex);
  }
}

// Clearing the pointer is as important as the removal, since placeModel reads it to decide whether
// a model is needed.
void MountUI::removePreviewModel() {
  node(kMountPage, kPreview, 100).removeChildByTag(kModelTag);
  mPreviewModel = nullptr;
}

// Draws one page of the preview; page counts from 1 in both modes. The arrows are set before the
// page's row is looked up, so they are right even when no row is found and the rest stays as it
// was.
void MountUI::createModelForPreviewByBtnPage(int mode, int page) {
  Node& popup = node(kMountPage, kPreview);
  popup.setPositionX(0);
  const int pages = mode == kPreviewStages ? MountsStageCfg::maxStage : static_cast<int>(mAppearances.size());
  // showArrows is given a page counted from 0, hence the minus one: page 1 of 8 is passed as 0 and
  // 8.
  PageSnap::showArrows(popup, "onMenuItemLeftClicked", "onMenuItemRightClicked", page - 1, pages);
  // Raised to the model's depth, so that the title, buttons and texts are not covered by it.
  for (const int raised : {1100, 1300, 1400, 1500, 1600}) node(kMountPage, kPreview, raised).setDepth(kAboveModel);
  Node& useGroup = node(kMountPage, kPreview, 1300);
  MenuItem& use = menuItem(kMountPage, kPreview, 1300, 1301, 1);
  Node& inUse = node(kMountPage, kPreview, 1500);
  Label& title = label(kMountPage, kPreview, 1100, 100);
  Label& bonus = label(kMountPage, kPreview, 1600);
  Node& validity = node(kMountPage, kPreview, 1400);
  const obj_mounts_info& mount = mounts().mount();
  // Keeps a model that is already there, so callers that change the page remove the old one first.
  const auto placeModel = [&](int resId, Point at) {
    if (mPreviewModel) return;
    mPreviewModel = showMountModel(resId);
    mPreviewModel->setScale(kPreviewScale);
    mPreviewModel->setPosition(at);
    node(kMountPage, kPreview, 100).addChild(mPreviewModel, kAboveModel, kModelTag);
  };

  if (mode == kPreviewStages) {
    const MountsDef* shown = MountsCfg::getMountsInfoByStage(page);
    if (!shown) return;
    placeModel(shown->resid, {150, 35});
    title.setString(localText(kTextStageName, page) + "-" + shown->name);
    bonus.setVisible(false);
    validity.setVisible(false);
    if (shown->canRide == 1) {
      // The mark needs both conditions: rideMountId alone does not say that the player is riding
      // now.
      const bool ridden = mount.rideState == 1 && mount.rideMountId == shown->mountsid;
      inUse.setVisible(ridden);
      useGroup.setVisible(!ridden);
      // Use is live from the stage that gives the mount: at stage 4, page 4 can be used, while
      // page 5 shows the button disabled.
      use.setEnabled(!ridden && mount.mountStage >= page);
    } else {
      // A mount that cannot be ridden gets neither the in-use mark nor the button.
      inUse.setVisible(false);
      useGroup.setVisible(false);
      use.setEnabled(false);
    }
    return;
  }

  // Also covers an empty list, where page 1 is already beyond the size 0.
  if (page < 1 || page > std::ssize(mAppearances)) return;
  const ItemCfgDef* item = ItemCfg::getCfg(mAppearances[page - 1]);
  if (!item) return;
  placeModel(item->ReadInt("res_id"), {150, 40});
  title.setString(item->ReadStr("name"));
  bonus.setString(join(appearanceLines(*item), ","));
  bonus.setVisible(true);
  const int id = item->ReadInt("id");
  if (const obj_mounts_fashion* owned = mounts().findMountsFashionDataById(id)) {
    std::string text;
    // A timeLeft of -1 means that the appearance does not run out.
    if (owned->timeLeft == -1) {
      text = localText(kTextForever);
    } else {
      // timeLeft is measured on the fashion timer's own count, so the count is taken off to get
      // the seconds that remain.
      const int remaining = owned->timeLeft - coreSide().getFashTimerCount();
      // Both units round up. 7201 seconds give (7201 + 3599) / 3600 = 3 hours, and 90000 give
      // (90000 + 86399) / 86400 = 2 days. Exactly 86400 reads as 1 day, and the hours never fall
      // below 1, even when the time has run out.
      text = remaining < kSecondsADay
                 ? localText(kTextHoursLeft, std::max((remaining + kSecondsAnHour - 1) / kSecondsAnHour, 1))
                 : localText(kTextDaysLeft, (remaining + kSecondsADay - 1) / kSecondsADay);
    }
    label(kMountPage, kPreview, 1400, 1401).setString(text);
    validity.setVisible(true);
  } else {
    validity.setVisible(false);
  }
  const bool ridden = mount.rideState == 1 && mount.rideMountId == id;
  inUse.setVisible(ridden);
  useGroup.setVisible(!ridden);
  // An appearance must be owned to be used; one that is not owned still shows the button, but
  // disabled.
  use.setEnabled(!ridden && mounts().findMountsFashionDataById(id));
}

// Sends a mount id or an appearance's item id through the same request, as rideMountId can hold
// either. The range test guards the index, since page 1 is element 0.
void MountUI::onUseMountsModelClicked() {
  if (mPreviewMode == kPreviewStages) {
    if (const MountsDef* shown = MountsCfg::getMountsInfoByStage(mPreviewStage)) {
      mounts().reqMountsChangeMountsid(shown->mountsid);
    }
  } else if (mPreviewMode == kPreviewAppearances && mPreviewIndex >= 1 && mPreviewIndex <= std::ssize(mAppearances)) {
    mounts().reqMountsChangeMountsid(mAppearances[mPreviewIndex - 1]);
  }
}

void MountUI::refreshAfterUseMountsModel() {
  // Patches the mark and the button in place instead of redrawing the preview, so the model on
  // show and its animation are not disturbed.
  node(kMountPage, kPreview, 1500).setVisible(true);
  node(kMountPage, kPreview, 1300).setVisible(false);
  menuItem(kMountPage, kPreview, 1300, 1301, 1).setEnabled(false);
  if (const auto name = nameOf(mounts().mount().rideMountId)) label(kMountPage, 200, 10).setString(*name);
}

void MountUI::onMenuItemPreviewCloseClicked() {
  // Closing moves the pop-up away and also resets the mode, so the arrow and Use handlers do
  // nothing until it is opened again. Escape comes through here too.
  node(kMountPage, kPreview).setPositionX(50000);
  removePreviewModel();
  mPreviewMode = kPreviewClosed;
  mPreviewStage = 0;
}

// The success effect, which removes itself when it has played.
void MountUI::createOperationEffect(int resource, int page) {
  const ResCfg* row = ResCfg::getCfg(resource);
  // Does nothing without a resource row or for a page other than 1 or 2, so the choices below can
  // treat every page but 1 as the stage.
  if (!row || (page != 1 && page != 2)) return;
  // No pointer is kept, because the effect ends its own life after its single run. It plays on its
  // page even while that page is parked.
  auto* effect = MountEffect::create(resource, ObjType::UIEffect, 0);
  effect->loadAnimate();
  effect->setPosition(page == 1 ? Point{0, -270} : Point{0, -130});
  effect->runAnimation(row->getAnimationName(), false, true);
  node(page == 1 ? kGrowthPage : kStagePage).addChild(effect, kAboveModel);
}
