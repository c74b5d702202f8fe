/*
 * Sets up the alliance screen and runs its cute pet page. The constructor binds handler names to
 * methods, and onEnter subscribes to the alliance events and opens the alliance tab. On the cute
 * pet page a tap in the preview row sets mCutePetId, which the activation dialog, the material
 * descriptions and the requests then work from. Dialogs are moved in and out of view instead of
 * being built and destroyed. The activation dialog and the help switch the preview row's touches
 * off while open, so each opening needs its matching close.
 */
#include "features/alliance/AllianceUI.h"
#include "features/alliance/Alliance.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/AllianceCfg.h"
#include "config/pet/CutePetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/object/Effects.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/AllianceEvents.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceParts.h"
#include "features/cutepet/CutePet.h"
#include "graph/Graph.h"
#include "graph/ObjType.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using engine::Color;
using engine::Label;
using engine::MenuItem;
using engine::NineSlice;
using engine::Point;
using engine::Sprite;
namespace color = engine::color;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting of the nodes, and lookups pass the tags from the outside
  // in, as in kCutePetPage, kPanels, kProperties, kName. Numbers repeat between branches (kName,
  // kItemName and kSlotFrame are all 1), so a tag means something only below its parent.
  kTabs = 1000,
    kTabMenu = 100, kCutePetTab = 4,
  kOathPage = 4000,
    kIntroduction = 8000,
  kOverlay = 7000,
    kFrame = 10000,
  kItemPopup = 13000,
    kItemName = 1, kItemDesc = 3,
  kCutePetPage = 14000,
    kTotal = 1000, kTotalForce = 100,
    kPanels = 5000,
      kProperties = 5001,
        kName = 1, kLevel = 2, kForce = 3, kStage = 4, kHp = 11, kAttack = 12, kDefence = 13, kHit = 14,
        kCrit = 15, kDodge = 16, kCritDamage = 17, kTenacity = 18, kAntiCrit = 19, kHolyDamage = 20, kHolyDefence = 21,
        kButtons = 100,
          kActivateCaption = 10, kTakeOnCaption = 20, kTakeOffCaption = 30, kEvolveCaption = 40, kKeepCaption = 50,
          kButtonMenu = 101, kModeButton = 1, kEvolveButton = 2, kKeepButton = 3,
      kEmpty = 5002,
  kPreviewHolder = 15000,
    kPreviewPlace = 100,
  kActivation = 16000,
    kActivationBody = 7000,
      kRequirements = 600,
      kFirstSlot = 300, kSecondSlot = 400, kThirdSlot = 500,
        kSlotFrame = 1, kSlotIcon = 2, kSlotCount = 3, kSlotMenu = 10, kSlotButton = 1,
  kHelp = 17000,
};
// clang-format on

enum TextId {
  kTextNoChat = 68860,
  kTextForce = 11052,
  kTextMoreToCome = 66904,
  kTextShortOfBonds = 68603,
  kTextShortOfItems = 66066,
  kTextShortOfDiamonds = 10856,
};

constexpr int kDepth = 307;
constexpr float kPageLine = 0.88f;
constexpr Point kAway{5000, 5000};
/// Slid-in panels wait this many widths to the right.
constexpr float kOffWidths = 500;
constexpr int kHighlightEffect = 3751;
constexpr std::int64_t kActivationGuardMillis = 1000;
const Color kShort{255, 0, 0};
const Color kEnough{0, 255, 0};

float W() { return World::getWidth(); }

// Can be null, so callers test it and fall back to an empty record or to 0.
CutePetMgr* cutePets() { return CutePetMgr::mCurrent; }

// The order of this list is also the order of the preview row: a cell's index is used directly as
// an index in here.
std::vector<const CutePetmodeCfgDef*> rows() { return CutePetmodeCfg::getAllCutePetmodeCfgDef(); }

/// The row's entry of a per-level list at `level`; 0 past its end.
template <typename T>
T atLevel(const std::vector<T>& values, int level) {
  // Levels count from 1 and the list from 0, so level 3 reads values[2]. A level of 0 or below
  // gives the zero value too.
  return level >= 1 && level <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(level - 1)] : T{};
}

// Without a main role the count is 0, so a material that needs at least one is shown as short.
int bagCount(int itemId) { return World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

}  // namespace

int alliance::lookOf(const CutePetmodeCfgDef& row, int stage) {
  // Stages count from 1: stage 2 reads evolveResid[1]. A stage beyond the list falls back to
  // resid, just as stage 0 does.
  if (stage >= 1 && stage <= static_cast<int>(row.evolveResid.size()))
    return row.evolveResid[static_cast<std::size_t>(stage - 1)];
  return row.resid;
}

Graph& alliance::addModel(engine::Node& parent, int resId, Point at, float scale) {
  Graph* model = Graph::create(resId, ObjType::UIEffect);
  model->loadAnimate();
  model->runAnimation("stand", true);
  model->setPosition(at);
  model->setScale(scale);
  parent.addChild(model);
  return *model;
}

// Handlers are bound by plain strings, so the compiler cannot notice a name that no longer matches
// the one its sender uses.
AllianceUI::AllianceUI() {
  on("onMenuItemCloseClicked", [this] {
    close(true);
    uiMgr().moveTownHud({});
  });
  on("onMenuItemCutePetClicked", &AllianceUI::onMenuItemCutePetClicked);
  on("onMenuItemAllianceClicked", &AllianceUI::onMenuItemAllianceClicked);
  on("onMenuItemOathOfAllianceClicked", &AllianceUI::onMenuItemOathOfAllianceClicked);
  on("onMenuItemAllianceRankClicked", &AllianceUI::onMenuItemAllianceRankClicked);
  on("onAllianceHelpClicked", &AllianceUI::onAllianceHelpClicked);
  on("onAllianceHelpCloseClicked", &AllianceUI::onAllianceHelpCloseClicked);
  on("onMatClicked", &AllianceUI::onMatClicked);
  on("onAlliancePageUpClicked", &AllianceUI::onAlliancePageUpClicked);
  on("onAlliancePageDownClicked", &AllianceUI::onAlliancePageDownClicked);
  on("onRankDataClicked", &AllianceUI::onRankDataClicked);
  on("onCSCastClicked", [this] { showList(1, 1); });
  on("onCSHoldClicked", [this] { showList(2, 2); });
  on("onSCastClicked", [this] { showList(3, 3); });
  on("onSHoldClicked", [this] { showList(4, 4); });
  // The two arguments are not interchangeable. The four buttons above pass the same number twice,
  // while these two pass 6 with 5 and 5 with 6.
  on("onGuildFriendshipClicked", [this] { showList(6, 5); });
  on("onGoodFriendshipClicked", [this] { showList(5, 6); });
  on("onDailyBlessingClicked", &AllianceUI::onDailyBlessingClicked);
  on("onOneKeyBlessingClicked", &AllianceUI::onOneKeyBlessingClicked);
  on("onShareRechargeClicked", &AllianceUI::onShareRechargeClicked);
  on("onSendRedFlowerClicked", [this] { sendFlower(3); });
  on("onSendPinkFlowerClicked", [this] { sendFlower(4); });
  on("onSendBlueFlowerClicked", [this] { sendFlower(5); });
  on("onChatClicked", [] { failTip(kTextNoChat); });
  on("onOathOfAllianceClicked", &AllianceUI::onOathOfAllianceClicked);
  on("onOathOfAllianceCloseClicked", &AllianceUI::onOathOfAllianceCloseClicked);
  on("onApplyForAllianceCliceked", &AllianceUI::onApplyForAllianceCliceked);
  on("onRemoveAllianceCloseClicked", &AllianceUI::onRemoveAllianceCloseClicked);
  on("onApplyForRemoveAllianceClicked", &AllianceUI::onApplyForRemoveAllianceClicked);
  on("onMenuItemSearchClicked", &AllianceUI::onMenuItemSearchClicked);
  on("onMenuItemSearchCloseClicked", &AllianceUI::onMenuItemSearchCloseClicked);
  on("onMenuItemSearchResultClicked", &AllianceUI::onMenuItemSearchResultClicked);
  on("onMessageRecordClicked", &AllianceUI::onMessageRecordClicked);
  on("onMessageRecordCloseClicked", &AllianceUI::onMessageRecordCloseClicked);
  on("onCoalitionMosaicChoosedClicked", &AllianceUI::onCoalitionMosaicChoosedClicked);
  on("onMosaicAllPropShowClicked", &AllianceUI::onMosaicAllPropShowClicked);
  on("onMosaicAllPropCloseClicked", &AllianceUI::onMosaicAllPropCloseClicked);
  // Mosaic pages count from 1, so page 1 has nothing to its left; the right arrow stops at
  // mMosaicPageCount in the same way.
  on("onCoalitionMosaicLeftClicked", [this] {
    if (mMosaicPage < 2) return;
    --mMosaicPage;
    showMosaicPage();
  });
  on("onCoalitionMosaicRightClicked", [this] {
    if (mMosaicPage >= mMosaicPageCount) return;
    ++mMosaicPage;
    showMosaicPage();
  });
  // The introduction stays in the tree and only its x changes: 50 brings it into view, 5000 puts
  // it away.
  on("onAllianceMosaicDescClicked", [this] { node(kOathPage, kIntroduction).setPosition(50, -216); });
  on("onMenuItemCloseIntroduceClicked", [this] { node(kOathPage, kIntroduction).setPosition(5000, -216); });
  on("onChangeCutePetModeClicked", &AllianceUI::onChangeCutePetModeClicked);
  on("onSureActiveCutePetClicked", &AllianceUI::onSureActiveCutePetClicked);
  on("onCloseActiveDialogClicked", &AllianceUI::onCloseActiveDialogClicked);
  on("onCutePetActiveMatDescClick", &AllianceUI::onCutePetActiveMatDescClick);
  on("onCutePetHelpClicked", &AllianceUI::onCutePetHelpClicked);
  on("onCutePetHelpCloseClicked", &AllianceUI::onCutePetHelpCloseClicked);
  on("onMatDescCloseClicked", &AllianceUI::onMatDescCloseClicked);
  // The preview arrows turn the row by themselves.
  on("onCutePetPreviewLeftClicked", [] {});
  on("onCutePetPreviewRightClicked", [] {});
  on("onKeepClicked", &AllianceUI::onKeepClicked);
  on("onKeepCloseClicked", &AllianceUI::onKeepCloseClicked);
  on("onSureKeepClicked", &AllianceUI::onSureKeepClicked);
  on("onSureKeepAllUseClicked", &AllianceUI::onSureKeepAllUseClicked);
  on("onCutePetMatClicked", &AllianceUI::onCutePetMatClicked);
  on("onEvolveClicked", &AllianceUI::onEvolveClicked);
  on("onEvolveCloseClicked", &AllianceUI::onEvolveCloseClicked);
  on("onSureEvolveClicked", &AllianceUI::onSureEvolveClicked);
  on("onCutePetEvnPreviewLeftClicked", &AllianceUI::onCutePetEvnPreviewLeftClicked);
  on("onCutePetEvnPreviewRightClicked", &AllianceUI::onCutePetEvnPreviewRightClicked);
  on("onCutePetEvnMatClicked", &AllianceUI::onCutePetEvnMatClicked);
  on("onCutePetBagClicked", &AllianceUI::onCutePetBagClicked);
  on("onCutePetBagCloseClicked", &AllianceUI::onCutePetBagCloseClicked);
  on("onCutePetBagMatSettleClicked", &AllianceUI::onCutePetBagMatSettleClicked);
  on("onCutePetBagMatSyntheticClicked", &AllianceUI::onCutePetBagMatSyntheticClicked);
  on("onCutePetMatCloseClicked", &AllianceUI::onCutePetMatCloseClicked);
  takeAllTouches(4);
  closesPopUps({"onAllianceHelpCloseClicked", "onCloseActiveDialogClicked", "onCutePetBagCloseClicked",
                "onCutePetHelpCloseClicked", "onCutePetMatCloseClicked", "onEvolveCloseClicked", "onKeepCloseClicked",
                "onMatDescCloseClicked", "onMenuItemCloseIntroduceClicked", "onMenuItemSearchCloseClicked",
                "onMessageRecordCloseClicked", "onMosaicAllPropCloseClicked", "onOathOfAllianceCloseClicked",
                "onRemoveAllianceCloseClicked", "onSelectCoalitionMosaicClosed"});
}

// Returns a copy of the list's state at this moment, which does not follow later changes; empty
// when the screen is not open.
std::optional<AllianceListShown> allianceListShown() {
  const AllianceUI* open = uiMgr().find<AllianceUI>();
  if (!open) return std::nullopt;
  return AllianceListShown{
      .kind = open->listKind(), .selectedRow = open->selectedRow(), .rowChosen = open->rowChosen()};
}

// The handlers capture this, so their subscriptions are kept in mHeard and onExit clears them.
// Without that, an event could reach a screen that has left, and entering again would subscribe
// twice.
void AllianceUI::hearAlliances() {
  mHeard.on<AlliancePageArrived>([this](const AlliancePageArrived& arrived) {
    showOnePageRankDatas(arrived.kind, arrived.rows, arrived.page, arrived.pages);
  });
  mHeard.on<AllianceAlliesEmpty>([this](const AllianceAlliesEmpty&) { setDefaultAllianceUI(); });
  mHeard.on<AllianceSearchArrived>([this](const AllianceSearchArrived&) { refreshSearchScrollview(); });
  mHeard.on<AllianceRowChosen>([this](const AllianceRowChosen& chosen) { selectRankDatas(chosen.kind, chosen.row); });
  // A restored row is first stored as the selected one and then takes the same path as a chosen
  // row.
  mHeard.on<AllianceRowRestored>([this](const AllianceRowRestored& restored) {
    setSelectedRow(restored.row);
    selectRankDatas(restored.kind, restored.row);
  });
  mHeard.on<AllianceFlowerButtonShown>(
      [this](const AllianceFlowerButtonShown& button) { isShowSendFlowerBtn(button.shown); });
  mHeard.on<AllianceGiftGiven>([this](const AllianceGiftGiven&) { setMatCount(); });
  mHeard.on<AllianceMosaicChanged>([this](const AllianceMosaicChanged&) { setCurrentCoalitionMosaicProp(); });
  mHeard.on<AllianceMosaicFiguresArrived>(
      [this](const AllianceMosaicFiguresArrived& figures) { setCoalitionMosaicCurrentProp(figures.props); });
  mHeard.on<AllianceRecordsArrived>([this](const AllianceRecordsArrived&) { createMsgRecordTableView(); });
}

void AllianceUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
}

void AllianceUI::onEnter() {
  UILayer::onEnter();
  hearAlliances();
  // The town HUD is parked while the screen is open. The close button's handler brings it back;
  // onExit does not touch it.
  uiMgr().moveTownHud(kParkingPlace);
  setMatCount();
  auto& frame = addSlice(node(kOverlay), "StarUp_Selected.png", {492, 48}, kParkingPlace, kFrame);
  frame.setDepth(1);
  // Needed before the cute pet tab can be opened, because refreshCutePetScrollview builds the
  // preview row with this count.
  mPreviewCellCount = previewCellCount(static_cast<int>(rows().size()));
  onMenuItemAllianceClicked();
  const int slots = static_cast<int>(AllianceMosaicCfg::getAllAllianceMosaicCfgDef().size());
  // Rounds up. With 8 slots to a page, for example, 16 slots give 15 / 8 + 1 = 2 pages and 17 give
  // 3. With no slots, -1 / 8 is cut to 0 and one page remains.
  mMosaicPageCount = (slots - 1) / mMosaicSlotsPerPage + 1;
  showMosaicPage();
  setCoalitionMosaicListIsShow(false);
  // Shows the figures the manager already holds; newer ones come in through
  // AllianceMosaicFiguresArrived.
  if (AllianceMgr::mCurrent) setCoalitionMosaicCurrentProp(AllianceMgr::mCurrent->mosaicProps());
  createExpBar();
}

// The tab

void AllianceUI::onMenuItemCutePetClicked() {
  // The page has to be in place first, because refreshCutePetScrollview does nothing while the
  // page stands at x 1000 or beyond. The new row then gets its selection and its mark.
  showPage(kCutePetPage, kPageLine, kCutePetTab);
  showSelectEffect({5000, 5000});
  refreshCutePetScrollview();
  selectCutePet(0);
  if (mPreviewView) reSetCutePetScrollviewPos(0);
  setBatOfCutePetSystem();
}

void AllianceUI::refreshCutePetScrollview() {
  if (node(kCutePetPage).getPositionX() >= 1000) return;
  // The row is rebuilt, not updated: the old view leaves and a new one asks for its cells again.
  // Page and mark are lost with it, so a caller that wants them back uses
  // reSetCutePetScrollviewPos.
  if (mPreviewView) mPreviewView->removeFromParent();
  mPreviewView = HorizontalScrollView::create(&node(kPreviewHolder, kPreviewPlace), {840, 250}, {210, 250},
                                              mPreviewCellCount, 4, 1, "Activity_Arrow.png", "Activity_Arrow.png", 8);
  // mPreviewView is assigned before the delegate is attached, because the callbacks recognise the
  // view by comparing it with this pointer.
  mPreviewView->setDelegate(this);
  addChild(mPreviewView);
}

void AllianceUI::reSetCutePetScrollviewPos(int index) {
  if (!mPreviewView) return;
  // The view is 840 wide and a cell 210, so a page holds four cells, and pages count from 1: index
  // 3 is on page 1, index 4 on page 4 / 4 + 1 = 2.
  mPreviewView->setCurrentPage(index / 4 + 1);
  if (engine::Node* cell = mPreviewView->getContainerRootNodeByIndex(index))
    mPreviewView->setSelectEffectPos(cell->getPosition());
}

void AllianceUI::setPreviewTouches(bool enabled) {
  if (mPreviewView) mPreviewView->setScrollViewTouchEnableSwitch(enabled);
}

// The preview row

void AllianceUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (!cell) return;
  // One delegate serves the search list, the mosaic list and the preview row, told apart by
  // pointer. A view that is none of these is left alone.
  if (view == mSearchView) return fillSearchCell(*cell, index);
  if (view == mMosaicListView) return fillMosaicCell(*cell, index);
  if (view != mPreviewView) return;
  addSprite(*cell, "AllianceUI_base2.png", {0, -80});
  const auto all = rows();
  // The row can have more cells than there are pets. The surplus ones get a placeholder with a
  // caption and no model.
  if (index < 0 || index >= static_cast<int>(all.size())) {
    addSlice(*cell, "AllianceUI_noRetinue.png", {200, 230}, {-5, -20}).setScale(0.7f);
    addLabel(*cell, localText(kTextMoreToCome), 23, {0, -40}, kShort);
    return;
  }
  const CutePetmodeCfgDef& row = *all[static_cast<std::size_t>(index)];
  const cute_pet_info owned = cutePets() ? cutePets()->findWakeCutePetDatasById(row.modid) : cute_pet_info{};
  alliance::addModel(*cell, alliance::lookOf(row, owned.stage), {0, -80}, 1.2f);
  // An active pet is finished here. Others get a dark cover and a lock on top of the model, and
  // without a manager that applies to each pet.
  if (cutePets() && cutePets()->isActiveCutePet(row.modid)) return;
  NineSlice& cover = addSlice(*cell, "gray_for_dieing.png", {200, 230});
  cover.setColor(color::kBlack);
  cover.setOpacity(90);
  Sprite& lock = addSprite(*cell, "AllianceUI_lock.png", {0, -60});
  lock.setAnchorPoint({0.5f, 1});
  lock.setScale(0.3f);
}

void AllianceUI::createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) {
  if (!effect) return;
  if (view == mMosaicListView) {
    addSlice(*effect, "StarUp_Selected.png", {136, 170});
    addSprite(*effect, "PetUI_PetSelected.png", {-10, -10});
    return;
  }
  if (view != mPreviewView) return;
  // The mark loops the animation that its resource names.
  UIEffect* mark = UIEffect::createEffect(ObjType::UIEffect, kHighlightEffect, 0, true);
  const ResCfg* resource = ResCfg::getCfg(kHighlightEffect);
  // If the effect or its resource row cannot be found, the chosen cell simply has no mark.
  if (!mark || !resource) return;
  mark->runAnimation(resource->getAnimationName(), true);
  mark->setPosition({0, -110});
  effect->addChild(mark);
}

void AllianceUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* /*button*/) {
  if (view == mSearchView) return pickSearchResult(index);
  if (view == mMosaicListView) return chooseMosaicItem(index);
  if (view != mPreviewView) return;
  // selectCutePet has to run first: it sets mCutePetId, and the last call fills the activation
  // dialog from that id.
  selectCutePet(index);
  reSetCutePetScrollviewPos(index);
  setActiveCutePetUIInfo(mCutePetId);
}

// The properties

void AllianceUI::selectCutePet(int index) {
  const auto all = rows();
  const bool none = index < 0 || index >= static_cast<int>(all.size());
  // Exactly one of the two panels is visible: the properties for a pet, the empty one for a
  // placeholder cell.
  node(kCutePetPage, kPanels, kProperties).setVisible(!none);
  node(kCutePetPage, kPanels, kEmpty).setVisible(none);
  if (none) {
    // 0 stands for no pet. It replaces the former choice, so later clicks do not act on a pet that
    // is no longer shown.
    mCutePetId = 0;
    return;
  }
  const CutePetmodeCfgDef& row = *all[static_cast<std::size_t>(index)];
  mCutePetId = row.modid;
  const cute_pet_info owned = cutePets() ? cutePets()->findWakeCutePetDatasById(row.modid) : cute_pet_info{};
  // A modelId of 0 is read as not owned, and such a pet is shown with its figures for level 1.
  showCutePetProperty(row.modid, owned.modelId != 0 ? owned.level : 1);
}

void AllianceUI::showCutePetProperty(int modelId, int level) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modelId);
  // An unknown id leaves the panel with its former contents.
  if (!row) return;
  const cute_pet_info owned = cutePets() ? cutePets()->findWakeCutePetDatasById(modelId) : cute_pet_info{};
  const auto panel = [this](int tag) -> Label& { return label(kCutePetPage, kPanels, kProperties, tag); };
  panel(kName).setString(row->name);
  panel(kName).setColor(owned.stage == 0 ? color::kWhite : UIMgr::getColorfromInI(owned.stage));
  panel(kLevel).setString(strFormat("Lv%d", level));
  panel(kForce).setString(localText(kTextForce, CutePetMgr::calCutePetPro(modelId, level)));
  // addLvl has one entry for each stage, so its size is the highest stage: with three entries, a
  // pet at stage 1 shows (1/3).
  panel(kStage).setString(strFormat("(%d/%d)", owned.stage, static_cast<int>(row->addLvl.size())));
  panel(kHp).setString(strFormat("%d", atLevel(row->hp, level)));
  panel(kAttack).setString(strFormat("%d", atLevel(row->atk, level)));
  panel(kDefence).setString(strFormat("%d", atLevel(row->def, level)));
  // Hit, crit and dodge are shown at ten times their configured value, rounded to a whole number:
  // 1.26 becomes 12.6 and is printed as 13. The other figures are printed as they are.
  panel(kHit).setString(strFormat("%.0f", static_cast<double>(atLevel(row->hit, level)) * 10));
  panel(kCrit).setString(strFormat("%.0f", static_cast<double>(atLevel(row->cri, level)) * 10));
  panel(kDodge).setString(strFormat("%.0f", static_cast<double>(atLevel(row->dodge, level)) * 10));
  panel(kCritDamage).setString(strFormat("%d", atLevel(row->criHurt, level)));
  panel(kTenacity).setString(strFormat("%d", atLevel(row->tenacity, level)));
  panel(kAntiCrit).setString(strFormat("%d", atLevel(row->beatCri, level)));
  panel(kHolyDamage).setString(strFormat("%d", atLevel(row->holyHurt, level)));
  panel(kHolyDefence).setString(strFormat("%d", atLevel(row->holyDef, level)));

  const bool isOwned = owned.modelId != 0;
  // -1 means not taken on, so index 0 counts as taken on.
  const bool takenOn = owned.takeOnIndex != -1;
  const auto buttons = [this](int tag) -> engine::Node& {
    return node(kCutePetPage, kPanels, kProperties, kButtons, tag);
  };
  // Exactly one of the first three captions is visible. They share a place with the one button
  // whose action onChangeCutePetModeClicked picks from the same state, so the conditions in both
  // have to agree.
  buttons(kActivateCaption).setVisible(!isOwned);
  buttons(kTakeOnCaption).setVisible(isOwned && !takenOn);
  buttons(kTakeOffCaption).setVisible(isOwned && takenOn);
  buttons(kEvolveCaption).setVisible(isOwned);
  buttons(kKeepCaption).setVisible(isOwned);
  const int stages = static_cast<int>(row->addLvl.size());
  MenuItem& evolve = menuItem(kCutePetPage, kPanels, kProperties, kButtons, kButtonMenu, kEvolveButton);
  evolve.setVisible(isOwned);
  // Evolving ends with the last stage: with three entries in addLvl the button works at stages 0
  // to 2 and is disabled at 3.
  evolve.setEnabled(isOwned && stages > 0 && owned.stage < stages);
  MenuItem& keep = menuItem(kCutePetPage, kPanels, kProperties, kButtons, kButtonMenu, kKeepButton);
  keep.setVisible(isOwned);
  keep.setEnabled(isOwned);
}

void AllianceUI::setBatOfCutePetSystem() {
  label(kCutePetPage, kTotal, kTotalForce).setString(strFormat("%d", cutePets() ? cutePets()->calAllCutePetPro() : 0));
}

// Activating, taking on and off

void AllianceUI::onChangeCutePetModeClicked() {
  if (!cutePets()) return;
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  // The button has three actions: a pet that is not active opens the activation dialog, an active
  // one is taken on when its takeOnIndex is -1, and otherwise it is taken off. The last two only
  // send a request and leave the panel as it is.
  if (cutePets()->isActiveCutePet(mCutePetId)) {
    if (!row) return;
    const cute_pet_info owned = cutePets()->findWakeCutePetDatasById(mCutePetId);
    if (owned.takeOnIndex == -1) return CutePetMgr::reqTakeonCutpet(mCutePetId, row->index);
    return CutePetMgr::reqTakeoffCutpet(row->index);
  }
  // The dialog is filled before it is moved into view, so it does not appear with another pet's
  // requirements.
  setActiveCutePetUIInfo(mCutePetId);
  node(kActivation).setPosition(W() * 0.5f, node(kActivation).getPositionY());
  node(kActivation).setDepth(1);
  // Stays off until onCloseActiveDialogClicked, so that drags and taps on the dialog do not move
  // the row or change the pet.
  setPreviewTouches(false);
}

void AllianceUI::setActiveCutePetUIInfo(int modelId) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modelId);
  if (!row || !cutePets()) return;
  // Reaching the need exactly is enough: 30 of 50 is written (30/50) in red, 50 of 50 in green.
  const auto requirement = [this](int tag, int value, int need) {
    Label& text = label(kActivation, kActivationBody, kRequirements, tag);
    text.setString(strFormat("(%d/%d)", value, need));
    text.setColor(value < need ? kShort : kEnough);
  };
  requirement(1, cutePets()->getFriendship(), row->friendshipVal);
  requirement(2, cutePets()->getAllianceCount(), row->alianceCounts);

  const auto slot = [this](int tag) -> engine::Node& { return node(kActivation, kActivationBody, tag); };
  const auto show = [&](int tag, bool shown) {
    // The layout has to provide frame, icon and count in each of the three slots, since they are
    // used directly.
    for (const int part : {kSlotFrame, kSlotIcon, kSlotCount}) slot(tag).getChildByTag(part)->setVisible(shown);
    MenuItem& button = menuItem(kActivation, kActivationBody, tag, kSlotMenu, kSlotButton);
    button.setVisible(shown);
    button.setEnabled(shown);
  };
  // The third slot is used for diamonds alone. It is hidden first because the pet shown before may
  // have filled it.
  show(kThirdSlot, false);
  for (const int tag : {kFirstSlot, kSecondSlot}) {
    const std::size_t at = tag == kFirstSlot ? 0 : 1;
    const ItemCfgDef* item = at < row->itmes.size() ? ItemCfg::getCfg(row->itmes[at].id) : nullptr;
    // A slot appears only when the pet has a material at this place and that item is configured;
    // otherwise its button is hidden and disabled along with it.
    show(tag, item != nullptr);
    if (!item) continue;
    child<Sprite>(kActivation, kActivationBody, tag, kSlotIcon).setImage(item->ReadStr("icon") + ".png");
    Label& count = label(kActivation, kActivationBody, tag, kSlotCount);
    const int have = bagCount(item->id);
    count.setString(strFormat("%d/%d", have, row->itmes[at].count));
    count.setColor(have < row->itmes[at].count ? kShort : kEnough);
  }
  if (row->rmb <= 0) return;
  const std::size_t materials = row->itmes.size();
  if (materials > 2) return;  // no place left for the diamonds
  // The diamonds take the first slot after the materials: with one material the price goes into
  // the second slot, with two into the third.
  const int tag = materials == 0 ? kFirstSlot : materials == 1 ? kSecondSlot : kThirdSlot;
  show(tag, true);
  child<Sprite>(kActivation, kActivationBody, tag, kSlotIcon).setImage("VipUI_Award_Diamond.png");
  Label& cost = label(kActivation, kActivationBody, tag, kSlotCount);
  cost.setString(strFormat("%d", row->rmb));
  // Without a main role the price is shown in green, whereas the materials above then count as 0
  // in the bag.
  cost.setColor(World::mMainRole && World::mMainRole->getRmb() < row->rmb ? kShort : kEnough);
}

void AllianceUI::onSureActiveCutePetClicked() {
  const std::int64_t now = Clock::nowMillis();
  // Swallows repeated presses. After a press at 5000 ms one at 5600 is dropped and one at 6000
  // goes through. 0 means that nothing has been pressed yet. A clock that has gone back also falls
  // within the guard, while a press in the very same millisecond passes.
  if (mLastActivation != 0 && now - mLastActivation < kActivationGuardMillis && now != mLastActivation) return;
  // Stamped before the requirements are checked, so a refused attempt starts the guard as well; a
  // dropped press does not extend it.
  mLastActivation = now;
  if (const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId); row && cutePets()) {
    // The order decides which tip is shown when several things are short: bonds first, then
    // materials, then diamonds. Each refusal returns early and leaves the dialog open.
    if (cutePets()->getAllianceCount() < row->alianceCounts || cutePets()->getFriendship() < row->friendshipVal)
      return failTip(kTextShortOfBonds);
    for (const DataItemDef& material : row->itmes) {
      if (bagCount(material.id) < material.count) return failTip(kTextShortOfItems);
    }
    if (World::mMainRole && World::mMainRole->getRmb() < row->rmb) return failTip(kTextShortOfDiamonds);
  }
  CutePetMgr::reqActivateCutpet(mCutePetId);
  // Closes as soon as the request is sent, without waiting for its outcome.
  onCloseActiveDialogClicked();
}

void AllianceUI::onCloseActiveDialogClicked() {
  // Only x changes. The dialog keeps its height, which onChangeCutePetModeClicked reads back when
  // it opens it again.
  node(kActivation).setPositionX(W() * kOffWidths);
  setPreviewTouches(true);
}

void AllianceUI::onCutePetActiveMatDescClick(engine::Node* sender) {
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(mCutePetId);
  if (!row || !sender || !sender->getParent() || !sender->getParent()->getParent()) return;
  // The button sits in a menu and the menu in the slot, so the slot's tag is found two parents up.
  const int slot = sender->getParent()->getParent()->getTag();
  const std::size_t at = slot == kFirstSlot ? 0 : slot == kSecondSlot ? 1 : 2;
  // A slot that holds the diamonds lies just past the materials, so a click there ends here: with
  // one material, the second slot gives index 1, which is not below 1.
  if (at >= row->itmes.size()) return;
  showItemDescription(ItemCfg::getCfg(row->itmes[at].id), sender->convertToWorld({}));
}

// The help and the item's description

void AllianceUI::onCutePetHelpClicked() {
  node(kHelp).setPositionX(W() * 0.5f);
  node(kHelp).setDepth(5);
  // Paired with onCutePetHelpCloseClicked, which switches the touches on again.
  setPreviewTouches(false);
}

void AllianceUI::onCutePetHelpCloseClicked() {
  node(kHelp).setPositionX(W() * kOffWidths * 10);
  setPreviewTouches(true);
}

void AllianceUI::showItemDescription(const ItemCfgDef* item, Point at) {
  if (item) {
    label(kItemPopup, kItemName).setString(item->ReadStr("name"));
    label(kItemPopup, kItemDesc).setString(item->shownDesc());
  }
  // The popup is placed 100 less than the given point on both axes: for (600, 300) it goes to
  // (500, 200).
  node(kItemPopup).setPosition(at - Point(100, 100));
  node(kItemPopup).setDepth(2);
}

// The popup is moved away and not hidden, so showItemDescription only has to place it again.
void AllianceUI::onMatDescCloseClicked() { node(kItemPopup).setPosition(kAway); }

ZORQ_SCREEN(AllianceUI, .layout = "AllianceUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showAllianceUI() { uiMgr().show<AllianceUI>(); }
