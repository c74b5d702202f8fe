/*
 * Runs the full-screen fashion collection: three tabs of collections, a panel with the chosen
 * collection's materials, properties and role preview, a dialog for putting materials on, and a
 * bag for recycling them. Button handlers send requests through FashionCollectMgr, and the events
 * subscribed to in the constructor bring the results back and redraw. The list view holds the
 * chosen kind and collection id, which nearly every panel method reads, so both must be set before
 * the panel is drawn. The put-on dialog keeps its own counts, filled when it opens and cleared
 * when it closes. While it is open, a mask, disabled menus and swapped tab pictures keep the rest
 * of the screen still.
 */
#include "features/fashioncollect/FashionCollectUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/GameManagers.h"
#include "features/fashioncollect/FashionCollectEvents.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionListView.h"
#include "features/fashioncollect/MaterialBagContainer.h"
#include "features/guide/Guide.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "hooks/RedDots.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/HoldRepeat.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Some values occur twice, such as 1210 for kTabMenu and kPanelGroup. This works because a node is
// reached by a path of tags from its parent, so a tag has to be unique only among its siblings.
// The tabs of kinds 1 to 3 are kTabMenu plus the kind, and their dots kTabDots plus the kind.
enum Tag {
  kTabs = 1000,
  kTabMenu = 1210,
  kMaterialTab = 1214,
  kTabDots = 1220,
  kPanel = 1200,
  kPanelGroup = 1210,
  kStage = 1211,
  kProps = 1212,
  kSlots = 1213,
  kModelGroup = 1220,
  kFashionName = 1222,
  kFashionDesc = 1223,
  kMaxStage = 1240,
  kNothingToCollect = 1250,
  kRecyclePanel = 1300,
  kDialog = 1400,
  kDialogName = 1401,
  kDialogProp = 1402,
  kDialogDrop = 1403,
  kDialogCounts = 1404,
  kDialogBag = 1405,
  kDialogPutOn = 1406,
  kDialogMenu = 1410,
  kDialogConfirm = 1411,
  kMinus = 50000,
  kPlus = 60000,
  kOtherMenu = 1700,
  kOtherItem = 1701,
  kMask = 100000,
};
enum TextId {
  kTextHp = 12803,
  kTextDef = 12804,
  kTextAtk = 12805,
  kTextHit = 12806,
  kTextDodge = 12807,
  kTextCri = 12808,
  kTextGuide = 68279,
  kTextCollected = 66706,
  kTextAttribute = 66718,
};

// Also the number of property labels that showPropsData fills, so its list of values must have
// this many entries.
constexpr int kSlotCount = 6;
constexpr int kButtonBase = 100;
constexpr int kCountBase = 200;
// Under kSlots the slots themselves have tags 1 to 6, their property texts 11 to 16 and their dots
// 21 to 26. More than nine slots would make these ranges overlap.
constexpr int kAttributeBase = 10;
constexpr int kDotBase = 20;
constexpr float kFirstRepeat = 0.2f;
constexpr float kFastestRepeat = 0.05f;
constexpr float kPressedScale = 1.2f;
constexpr Point kModelPlace{0, -38};
constexpr Point kMaskAway{30000, 30000};
constexpr Color kWhite{255, 255, 255};
constexpr Color kGreen{0, 255, 0};
constexpr int kWeapon = 5;
constexpr int kBody = 8;
constexpr int kOtherBody = 9;

// Dereferences mCurrent unchecked, so it may be called only while a game is under way.
FashionCollectMgr& collections() { return *FashionCollectMgr::mCurrent; }
MaterialBoxForFashion& materialBox() { return *World::mMainRole->mMaterialBox; }

Point frameCentre() { return {World::getWidth() / 2, World::getHeight() / 2}; }

}  // namespace

ZORQ_SCREEN(FashionCollectUI, .layout = "FashionCollectUI.layout", .depth = 200, .mode = ScreenMode::Full);

FashionCollectUI::FashionCollectUI() {
  bind("mBagScrollView", mBagScrollView);
  bind("mPage1Sprite", mPage1Sprite);
  bind("mPage2Sprite", mPage2Sprite);
  bind("mShowSprite", mShowSprite);
  on("onMenuItemCloseClicked", &FashionCollectUI::onMenuItemCloseClicked);
  on("onMenuItemBaseClicked", [this] { switchToType(1); });
  on("onMenuItemWeaponClicked", [this] { switchToType(2); });
  on("onMenuItemClothesClicked", [this] { switchToType(3); });
  on("onMenuItemMaterialClicked", &FashionCollectUI::onMenuItemMaterialClicked);
  on("onMenuItemPutOnClicked", &FashionCollectUI::onMenuItemPutOnClicked);
  on("onMenuItemPutOnCancelClicked", &FashionCollectUI::onMenuItemPutOnCancelClicked);
  on("onMenuItemMaterialSelectClicked", &FashionCollectUI::onMenuItemMaterialSelectClicked);
  on("onMenuItemSelectOkClicked", &FashionCollectUI::onMenuItemSelectOkClicked);
  on("onMenuItemCancelSelectClicked", &FashionCollectUI::onMenuItemCancelSelectClicked);
  on("onMenuItemAllSelectClicked", &FashionCollectUI::onMenuItemAllSelectClicked);
  on("onMenuItemMinClicked", &FashionCollectUI::onMenuItemMinClicked);
  on("onMenuItemMaxClicked", &FashionCollectUI::onMenuItemMaxClicked);
  on("onMenuItemSingleMinRecyClicked", [this] { onSingleRecycleChange(1); });
  on("onMenuItemSingleMaxRecyClicked", [this] { onSingleRecycleChange(INT_MAX); });
  on("onMenuItemSingleLeftClicked", [this] { onSingleRecycleChange(mSingleRecycleNum - 1); });
  on("onMenuItemSingleRightClicked", [this] { onSingleRecycleChange(mSingleRecycleNum + 1); });
  on("onMenuItemSingleRecycleOkClicked", [this] {
    if (MaterialBagContainer* container = bag()) {
      collections().reqSingleRecycleMaterial(container->mSelectedGridIndex, mSingleRecycleNum);
    }
  });
  on("onMenuItemSingleRecycleCancelClicked", [this] { showSingleRecycleUI(false); });
  on("onMenuSingleRecycleClicked", [this] { showSingleRecycleUI(true); });  // in the bag's pop-up
  mRecycleMaterialIdVec.clear();
  takeAllTouches(1);
  // The chosen id moves on before the effect starts, because the refresh that ends the effect
  // redraws a collection only if it is the one shown.
  mHeard.on<FashionCollected>([this](const FashionCollected& collected) {
    list().setClickedFashionId(collected.shown);
    calBackFun(*collected.items, collected.shown);
  });
  mHeard.on<FashionMaterialsCleared>([this](const FashionMaterialsCleared&) { clearMaterialBag(); });
  // The recycled grids leave nothing chosen: no frame on the emptied grid, and Recycle waits for another choice.
  mHeard.on<FashionMaterialsRecycled>([this](const FashionMaterialsRecycled&) {
    resetRecycleMaterialIdVec();
    changeAllSelectBtnSpr(false);
    setMatrialDescHide();
    setSelectOkEnable(false);
  });
  mHeard.on<FashionMaterialRecycled>([this](const FashionMaterialRecycled&) { showSingleRecycleUI(false); });
  mHeard.on<FashionRecyclingChanged>([this](const FashionRecyclingChanged& recycling) {
    showRecycleProgress(recycling.level, recycling.exp);
    showRecycleProp();
  });
  // Only a change to the chosen collection redraws the list and the dots of all three kinds; a
  // change to another one returns at once.
  mHeard.on<FashionCollectionChanged>([this](const FashionCollectionChanged& changed) {
    if (list().getClickedFashionId() != changed.id) return;
    list().refreshData(changed.id);
    for (const int kind : FashionCollectMgr::kKinds) showPutonRedSprTips(kind);
    list().reloadData();
  });
  closesPopUps(
      {"onMenuItemCancelSelectClicked", "onMenuItemPutOnCancelClicked", "onMenuItemSingleRecycleCancelClicked"});
}

void FashionCollectUI::onLoaded() {
  mFashionListView = make<FashionListView>();
  // The mask is created once, far off the screen, and stays a child from then on; blockScreen only
  // moves it over the screen and away again.
  MaskingButton::createMaskingButton(this, {50000, 50000}, kMask, kModalPriority);
}

// Can run again for the same screen, so the steps that create slot buttons, count labels and the
// plus and minus buttons skip what already exists. The buttons and labels must be there before
// resetMaterialUiData, which finds them by tag.
void FashionCollectUI::onEnter() {
  UILayer::onEnter();
  GameManagers::mUpdateUIPoster->addListener(this);
  uiMgr().moveTownHud(kParkingPlace);
  createProgress();
  collections().reqRecycleProp();
  initMaterialButton();
  initMaterialLabel();
  setListViewPos();
  mFashionListView->setPosition({});
  // With no collection recorded as drawn, showRoleFashion builds a model for the first one chosen,
  // even if it was also the last one shown before the screen was left.
  mFashionListView->setLastRes_id(0);
  mFashionListView->setBodyPart(0);
  if (!mFashionListView->getParent()) addChild(mFashionListView, 2);
  resetMaterialUiData();
  showNothingToCollect(1);
  if (collections().getFashionCollectVecsSize(1) != 0) mFashionListView->addDatas();
  initContinuousBuyButton();
  initBagScrollview();
  initShowRuleButton();
  for (const int kind : FashionCollectMgr::kKinds) showPutonRedSprTips(kind);
  // Comes last because the guide may switch the tab and lays its tip over the first slot, which
  // must already be set up.
  if (NewGuildMgr::mCurrent->mFashionCollectGuide) justFashionCollect();
}

void FashionCollectUI::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  // Stops the repeat timers of a plus or minus button still held down, whose callbacks use this
  // screen.
  unscheduleAll();
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void FashionCollectUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
  RedDots::refresh("fashionCollect");
}

bool FashionCollectUI::onTouchBegan(const Touch&) {
  setMatrialDescHide();
  return true;
}

void FashionCollectUI::onTouchEnded(const Touch&) {
  if (!mBagScrollView) return;
  int page = 0;
  PageSnap::adjustScrollView(mBagScrollView, MaterialBagContainer::kPages, &page);
  setscrollSpritePosition(page);
}

// The tabs

void FashionCollectUI::setMenuItemEnableByType(int type) {
  // Type 0 stands for the material tab. The disabled tab is the one that looks chosen: type 2
  // disables tag 1212 and enables 1214, 1211 and 1213. A type outside 0 to 3 leaves the tabs as
  // they are.
  if (type < 0 || type > 3) return;
  for (int tab = 0; tab <= 3; ++tab) {
    const int tag = tab == 0 ? kMaterialTab : kTabMenu + tab;
    menuItem(kTabs, kTabMenu, tag).setEnabled(tab != type);
  }
}

// Brings the collection panel into view and puts the recycling panel away; the two share the
// screen.
void FashionCollectUI::setListViewPos() {
  node(kPanel).setPosition({World::getWidth() / 2, World::getHeight() * 0.884f});
  park(node(kRecyclePanel));
}

// Disables the tab of the current kind again after setAllMenuEnable has enabled all three. A kind
// below 1 has no tab here and changes nothing.
void FashionCollectUI::findTypeMenu() {
  if (mFashionListView->mType >= 1) menuItem(kTabs, kTabMenu, kTabMenu + mFashionListView->mType).setEnabled(false);
}

void FashionCollectUI::showPutonRedSprTips(int type) {
  if (type < 1 || type > 3) return;
  node(kTabs, kTabDots, kTabDots + type).setVisible(collections().checkFashionMaterialCanPutonByType(type));
}

// The kind is stored first, since showFashionData and showRoleFashion look products up by it. The
// old list and panel are then cleared, so a kind without collections ends with an empty list and
// the note from showNothingToCollect, and returns before anything is added.
void FashionCollectUI::switchToType(int type) {
  setListViewPos();
  mFashionListView->mType = type;
  setMenuItemEnableByType(type);
  mFashionListView->deletAllDatas();
  resetMaterialUiData();
  mBagScrollView->setPosition({6000, 6000});
  showNothingToCollect(type);
  if (collections().getFashionCollectVecsSize(type) == 0) return;
  mFashionListView->addDatas();
  mFashionListView->arrowHolder().setVisible(true);
}

void FashionCollectUI::showNothingToCollect(int type) {
  // Without a collection for the hero's job and sex, the panel's headings would stand over empty values; a line says
  // why instead. Choosing a collection shows the headings again, or the top-stage note.
  const bool nothing = collections().getJobFashionVec(type).empty();
  node(kPanel, kPanelGroup).setVisible(!nothing);
  node(kPanel, kModelGroup).setVisible(!nothing);
  node(kPanel, kMaxStage).setVisible(false);
  node(kPanel, kNothingToCollect).setVisible(nothing);
}

// Collecting

void FashionCollectUI::calBackFun(const std::vector<ItemGroup>& rewards, int nextId) {
  showCollectEffect();
  // The award text appears after two seconds and the next stage one second later. The rewards are
  // copied into the action because the parameter only refers to the caller's list, which need not
  // live that long.
  runAction(act::sequence({act::delay(2), act::call([this, rewards] { fashionCollectSucTips(rewards); }), act::delay(1),
                           act::call([nextId] { FashionCollectMgr::mCurrent->refreshUiData(nextId); })}));
}

void FashionCollectUI::showCollectEffect() {
  if (Node* effect = addPassingEffect(*this, SeparateResIDs::sPet_eating_everytime, frameCentre(), 50)) {
    effect->setAnchorPoint(anchor::kCenter);
  }
}

void FashionCollectUI::fashionCollectSucTips(const std::vector<ItemGroup>& rewards) {
  // The entries stand apart, as every award list reads: "Collected! You receive: Festival Garb*1, Gold Pouch*1".
  std::string text = localText(kTextCollected);
  // Changes to a comma only after an item has been written, so an item that the table lacks is
  // skipped without leaving a stray comma behind.
  const char* separator = " ";
  for (const ItemGroup& reward : rewards) {
    if (const ItemCfgDef* item = ItemCfg::getCfg(reward.itemId)) {
      text += separator + Utils::makeStr("%s*%d", item->ReadStr("name"), reward.count);
      separator = ", ";
    }
  }
  uiMgr().showPromptTips(text, true, {}, true, false);
}

// The tip passes its touch to touchDownMaterialBtn, which takes the first material while the guide
// flag is set, whatever node was touched. The tab must be switched before the tip is placed, so
// that it points at the collection on show.
void FashionCollectUI::justFashionCollect() {
  if (World::mMainRole->getJob() == ObjJob::Eragon) switchToType(3);
  ForceGuidanceTips* tip = ForceGuidanceTips::over(
      node(kPanel, kPanelGroup, kSlots, 1), {this, &FashionCollectUI::touchDownMaterialBtn}, localText(kTextGuide), 2);
  // The material's property stands under it, and the next material beside it: the bubble stands under the property,
  // which is the material's too.
  tip->keepBubbleClearOfAllOf(node(kPanel, kPanelGroup, kSlots, kAttributeBase + 1));
  addChild(tip, 300);
}

// The collection panel

void FashionCollectUI::initMaterialButton() {
  // Each button gets the tag 100 plus its slot number, from which touchDownMaterialBtn works out
  // the material's index. A slot that has its button already is left alone, so entering again does
  // not stack a second one.
  for (int i = 1; i <= kSlotCount; ++i) {
    Node& slot = node(kPanel, kPanelGroup, kSlots, i);
    if (slot.getChildByTag(kButtonBase + i)) continue;
    CItemButton* button = CItemButton::create("BagGrid.png", "0", kUiFont, 20, color::kWhite);
    button->setPosition({slot.getContentSize().width / 2, slot.getContentSize().height / 2});
    button->addHandler(ControlEvent::TouchDown, {this, &FashionCollectUI::touchDownMaterialBtn},
                       "touchDownMaterialBtn");
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside, [] {});
    button->setEnabled(false);
    button->setVisible(false);
    slot.addChild(button, 0, kButtonBase + i);
    slot.setVisible(false);
  }
}

void FashionCollectUI::initMaterialLabel() {
  for (int i = 1; i <= kSlotCount; ++i) {
    Node& slot = node(kPanel, kPanelGroup, kSlots, i);
    if (!slot.getChildByTag(kCountBase + i)) {
      // It lies on the material's icon, as a count on an item's icon does, and is outlined as those are to read on it.
      Label& count = outline(addLabel(slot, "0/0", 18, {slot.getContentSize().width - 10, 8}, color::kWhite, {1, 0}));
      count.setTag(kCountBase + i);
      count.setDepth(300);
      count.setVisible(false);
    }
    // Stands outside the check above so that the dots are hidden on every entry, not only when the
    // labels are first made.
    node(kPanel, kPanelGroup, kSlots, kDotBase + i).setVisible(false);
  }
}

// Clears the icon, dot and property text of one slot. The flag decides whether the empty frame
// stays: resetMaterialUiData keeps all six frames, while showMaterialData hides them and shows
// again only those it fills. The count label is not touched here; showMaterialNum and
// resetMaterialUiData see to it.
void FashionCollectUI::emptySlot(int i, bool shown) {
  Node& slot = node(kPanel, kPanelGroup, kSlots, i);
  if (auto* button = dynamic_cast<CItemButton*>(slot.getChildByTag(kButtonBase + i))) {
    if (Sprite* back = button->getBackgroundSprite()) back->setImage("BagGrid.png");
    button->setEnabled(false);
    button->setVisible(false);
  }
  slot.setVisible(shown);
  node(kPanel, kPanelGroup, kSlots, kDotBase + i).setVisible(false);
  label(kPanel, kPanelGroup, kSlots, kAttributeBase + i).setString(" ");
}

void FashionCollectUI::resetMaterialUiData() {
  for (int i = 1; i <= kSlotCount; ++i) {
    Node& slot = node(kPanel, kPanelGroup, kSlots, i);
    emptySlot(i, true);
    label(kPanel, kPanelGroup, kProps, i).setString(" ");
    if (auto* count = dynamic_cast<Label*>(slot.getChildByTag(kCountBase + i))) {
      count->setVisible(false);
      count->setString(" ");
    }
  }
  label(kPanel, kModelGroup, kFashionName).setString(" ");
  label(kPanel, kModelGroup, kFashionDesc).setString(" ");
  // The model is detached while the pointer is still held. The null afterwards tells
  // showRoleFashion to build a new one and changeRoleWeapon to do nothing.
  if (mRoleGraph) mRoleGraph->removeFromParent();
  mRoleGraph = nullptr;
}

void FashionCollectUI::showPropsData(int id) {
  const BattleProp props = collections().getFashionCollectProps(id);
  // The order must match the labels tagged 1 to 6. Hit, dodge and crit are multiplied by ten and
  // cut to a whole number, so a hit of 2.5 reads +25.
  const int values[] = {static_cast<int>(props.getMaxHp()),
                        props.getAtk(),
                        props.getDef(),
                        static_cast<int>(props.getHit() * 10),
                        static_cast<int>(props.getDodge() * 10),
                        static_cast<int>(props.getCri() * 10)};
  for (int i = 0; i < kSlotCount; ++i)
    label(kPanel, kPanelGroup, kProps, i + 1).setString(Utils::makeStr("+%d", values[i]));
}

void FashionCollectUI::showFashionStage(int id) {
  // An id without a collection leaves the previous stage number standing.
  if (const FashionCollectInfo* entry = collections().getFashionCollectInfoData(id)) {
    label(kPanel, kPanelGroup, kStage).setString(std::to_string(entry->stage));
  }
}

void FashionCollectUI::showMaterialData(int id) {
  // All slots are emptied first; otherwise a collection of three materials would still show slots
  // 4 to 6 of the one before it.
  for (int i = 1; i <= kSlotCount; ++i) emptySlot(i, false);
  const std::vector<MaterialInfo> materials = collections().getMaterialsData(id);
  // Materials beyond the sixth have no slot and are not drawn. The index k counts from 0 and the
  // tags from 1, hence k + 1 below.
  for (int k = 0; k < std::min<int>(std::ssize(materials), kSlotCount); ++k) {
    const MaterialInfo& material = materials[k];
    Node& slot = node(kPanel, kPanelGroup, kSlots, k + 1);
    slot.setVisible(true);
    if (auto* button = dynamic_cast<CItemButton*>(slot.getChildByTag(kButtonBase + k + 1))) {
      const ItemCfgDef* item = ItemCfg::getCfg(material.getMaterialId());
      // An item missing from the table keeps the blank grid picture that emptySlot has set.
      if (Sprite* back = button->getBackgroundSprite(); back && item) back->setImage(item->ReadStr("icon") + ".png");
      button->setEnabled(true);
      button->setVisible(true);
    }
    // The dot means that something can be put on now: it is lit at 3 of 5 with one in the box, and
    // dark at 5 of 5 or with an empty box.
    node(kPanel, kPanelGroup, kSlots, kDotBase + k + 1)
        .setVisible(materialBox().GetItemNum(material.getMaterialId()) != 0 &&
                    material.getHasNum() < material.getNeedNum());
    // Shows what the materials already put on add up to, so with none put on the text ends in +0.
    label(kPanel, kPanelGroup, kSlots, kAttributeBase + k + 1)
        .setString(materialPropDesc(material.getMaterialId(), material.getHasNum()));
  }
}

void FashionCollectUI::showMaterialNum(int id) {
  const std::vector<MaterialInfo> materials = collections().getMaterialsData(id);
  for (int i = 1; i <= kSlotCount; ++i) {
    auto* count = dynamic_cast<Label*>(node(kPanel, kPanelGroup, kSlots, i).getChildByTag(kCountBase + i));
    if (!count) continue;
    count->setVisible(false);
    count->setString(" ");
    // Slots past the collection's materials keep the hidden, blank label set just above.
    if (i > std::ssize(materials)) continue;
    const MaterialInfo& material = materials[i - 1];
    count->setString(Utils::makeStr("%d/%d", material.getHasNum(), material.getNeedNum()));
    count->setColor(material.getHasNum() < material.getNeedNum() ? kWhite : kGreen);
    count->setVisible(true);
  }
}

// Gives the text of one property multiplied by the count, or an empty text for an unknown item or
// one without these properties. Each value found replaces the text, so the last non-zero one in
// the order of the calls below is shown: with hp 10, def 4 and a count of 2, the text ends in +8,
// for def.
std::string FashionCollectUI::materialPropDesc(int itemId, int count) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  if (!item) return "";
  std::string text;
  const auto integer = [&](const char* key, int textId) {
    if (const int value = item->ReadInt(key)) text = Utils::makeStr("%s+%d", localText(textId), count * value);
  };
  const auto real = [&](const char* key, int textId) {
    if (const float value = item->ReadFloat(key); value != 0) {
      // Scaled by ten to match showPropsData: three materials of 0.5 each read +15. The cut to a
      // whole number comes after the multiplication, so fractions add up over the count first.
      text = Utils::makeStr("%s+%d", localText(textId), static_cast<int>(static_cast<float>(count) * value * 10));
    }
  };
  integer("hp", kTextHp);
  integer("atk", kTextAtk);
  real("hit", kTextHit);
  real("dodge", kTextDodge);
  real("cri", kTextCri);
  integer("def", kTextDef);
  return text;
}

// The dialog's variant, for a single piece. It falls back to a general text, so the line in the
// dialog does not stay empty.
std::string FashionCollectUI::materialPropDesc(int itemId) {
  const std::string single = materialPropDesc(itemId, 1);
  return single.empty() ? localText(kTextAttribute) : single;
}

void FashionCollectUI::showMaxStageTips(bool on) {
  node(kPanel, kPanelGroup).setVisible(!on);
  node(kPanel, kModelGroup).setVisible(!on);
  node(kPanel, kMaxStage).setVisible(on);
}

void FashionCollectUI::showFashionData(int id) {
  // Of several products for the hero, the last one gives the name, the text and the model. Without
  // a product the panel keeps what it showed.
  const std::vector<ItemCell> products = collections().getFashionProductByJob(mFashionListView->mType, id);
  if (products.empty()) return;
  const ItemCfgDef* item = ItemCfg::getCfg(products.back().itemId);
  if (!item) return;
  label(kPanel, kModelGroup, kFashionName).setString(item->ReadStr("name"));
  label(kPanel, kModelGroup, kFashionDesc).setString(item->shownDesc());
  const std::string part = item->ReadStr("body_part");
  int kind = kOtherBody;
  if (part == "whole_body") {
    showRoleFashion(item->ReadInt("res_id"), id);
    kind = kBody;
  } else if (part == "weapon") {
    // A weapon has no body of its own, so the hero's standard model is drawn and then given the
    // weapon. changeRoleWeapon must come second, as it needs a model to work on.
    const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(World::mMainRole->getTpltID());
    showRoleFashion(tplt ? tplt->res_id : 0, id);
    changeRoleWeapon(item->id);
    kind = kWeapon;
  } else {
    showRoleFashion(item->ReadInt("res_id"), id);
  }
  // Takes the collection's id, not a res_id, since showRoleFashion compares it with the id it is
  // given. Set any earlier, it would make showRoleFashion return before drawing the new model.
  mFashionListView->setLastRes_id(id);
  mFashionListView->setBodyPart(kind);
}

void FashionCollectUI::showRoleFashion(int resId, int id) {
  int shownKind = 0;
  // Looks the product up by the clicked id, so that must be set before the call; the id parameter
  // serves only for the comparison with the last one drawn.
  const std::vector<ItemCell> products =
      collections().getFashionProductByJob(mFashionListView->mType, mFashionListView->getClickedFashionId());
  if (const ItemCfgDef* item = products.empty() ? nullptr : ItemCfg::getCfg(products.back().itemId)) {
    const std::string part = item->ReadStr("body_part");
    if (part == "whole_body" || part == "city_body") {
      mFashionListView->setBodyPart(kBody);
      shownKind = kBody;
    } else if (part == "weapon") {
      mFashionListView->setBodyPart(kWeapon);
      shownKind = kWeapon;
    }
  }
  // The same collection again keeps its model, which spares a rebuild on every refresh.
  if (id == mFashionListView->getLastRes_id()) return;
  // Takes the old model off before building the new one. When no preview can be made, mRoleGraph
  // stays null and the place stays empty.
  const auto replace = [&] {
    if (mRoleGraph) mRoleGraph->removeFromParent();
    mRoleGraph = makeRolePreview(resId);
    if (!mRoleGraph) return;
    mRoleGraph->setPosition(kModelPlace);
    node(kPanel, kModelGroup).addChild(mRoleGraph, 1);
    node(kPanel, kModelGroup, kFashionName).setDepth(100);
  };
  if (mFashionListView->getBodyPart() == kBody) return replace();
  if (mFashionListView->getBodyPart() != kWeapon) return;
  if (shownKind == kWeapon) {
    // A model that already stands is kept for a weapon, since changeRoleWeapon only swaps what it
    // holds.
    if (mRoleGraph) return mRoleGraph->setPosition(kModelPlace);
    return replace();
  }
  if (shownKind == kBody) replace();
}

void FashionCollectUI::changeRoleWeapon(int itemId) {
  if (mRoleGraph) mRoleGraph->changeCloth(BodyPart::Weapon, itemId, World::mMainRole->getJob());
}

// The put-on dialog

void FashionCollectUI::touchDownMaterialBtn(Node* sender) {
  // A button's tag becomes an index from 0: slot 3 has tag 103, and 103 - 101 gives 2. With the
  // guide on or no sender it is the first material. An index outside the list opens nothing.
  const int slot = NewGuildMgr::mCurrent->mFashionCollectGuide || !sender ? 0 : sender->getTag() - (kButtonBase + 1);
  const std::vector<MaterialInfo> materials = collections().getMaterialsData(mFashionListView->getClickedFashionId());
  if (slot < 0 || slot >= std::ssize(materials)) return;
  const MaterialInfo& material = materials[slot];
  showMaterailDesc(material.getMaterialId(), material.getHasNum(), material.getNeedNum());
  mPutonMaterialPosition = slot;
  mPutonMaterialId = material.getMaterialId();
  // Must precede setAllMenuEnable(false), because keepTabLooks swaps pictures only on tabs that
  // are still enabled. That is how the chosen tab, already disabled, keeps its chosen look.
  keepTabLooks(true);
  setAllMenuEnable(false);
  menuItem(kTabs, kTabMenu, kMaterialTab).setEnabled(false);
}

void FashionCollectUI::blockScreen(bool blocked) {
  if (Node* mask = getChildByTag(kMask)) mask->setPosition(blocked ? frameCentre() : kMaskAway);
}

void FashionCollectUI::showMaterailDesc(int itemId, int has, int need) {
  blockScreen(true);
  Node& dialog = node(kDialog);
  dialog.setDepth(100);
  dialog.setPosition(frameCentre());
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  Label& name = label(kDialog, kDialogName);
  name.setString(item ? item->ReadStr("name") : "");
  name.setColor(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  label(kDialog, kDialogProp).setString(materialPropDesc(itemId));
  label(kDialog, kDialogDrop).setString(item ? item->ReadStr("drop_desc") : "");
  // Keeps the list behind the dialog from moving, which would change what the dialog refers to;
  // hideMaterailDesc turns it on again.
  if (TableView* table = mFashionListView->table()) table->setTouchEnabled(false);
  // These numbers are the limits that isEnoughToPutOnItems and the Max button check for as long as
  // the dialog is open. They are taken once here, so a change in the box meanwhile does not alter
  // them.
  mNeedCount = need;
  mHasCount = has;
  mPutOnNum = 1;
  mBagCount = materialBox().GetItemNum(itemId);
  label(kDialog, kDialogBag).setString(std::to_string(mBagCount));
  label(kDialog, kDialogCounts).setString(Utils::makeStr("%d/%d", has, need));
  setPutOnNumLabel(1);
  // Can be confirmed only if the box holds the material and the collection still lacks some.
  menuItem(kDialog, kDialogMenu, kDialogConfirm).setEnabled(mBagCount != 0 && has != need);
}

void FashionCollectUI::hideMaterailDesc() {
  blockScreen(false);
  node(kDialog).setPosition({5000, 5000});
  if (TableView* table = mFashionListView->table()) table->setTouchEnabled(true);
  // Zero limits make isEnoughToPutOnItems refuse every count, so a repeat timer still pending when
  // the dialog closes ends at its next step.
  mNeedCount = mHasCount = mBagCount = 0;
  mPutOnNum = 1;
  mPutonMaterialPosition = 0;
  // The order matters: all tabs are enabled, findTypeMenu disables the current one again, and only
  // then do the pictures go back to what they were.
  setAllMenuEnable(true);
  menuItem(kTabs, kTabMenu, kMaterialTab).setEnabled(true);
  findTypeMenu();
  keepTabLooks(false);
}

// A disabled tab shows its chosen picture, so disabling all of them for the dialog would make each
// look chosen. While it is open, the enabled ones get their normal picture as the disabled one,
// and the real one waits in mTabChosenLooks. The check for an empty entry keeps a second opening
// from saving the normal picture over it.
void FashionCollectUI::keepTabLooks(bool dialogOpen) {
  for (std::size_t i = 0; i < mTabChosenLooks.size(); ++i) {
    MenuItem& tab = menuItem(kTabs, kTabMenu, kTabMenu + 1 + static_cast<int>(i));
    engine::Handle<engine::Node>& chosen = mTabChosenLooks[i];
    if (dialogOpen && !chosen && tab.isEnabled() && tab.getDisabledImage()) {
      chosen = tab.getDisabledImage();
      tab.setDisabledImage(tab.getNormalImage());
    } else if (!dialogOpen && chosen) {
      tab.setDisabledImage(chosen.get());
      chosen = nullptr;
    }
  }
}

// With 4 of 10 put on and 8 in the box, counts 1 to 6 pass and 7 exceeds what is lacking; with 3
// in the box, 4 is refused.
bool FashionCollectUI::isEnoughToPutOnItems(int count) const {
  return count > 0 && count <= mNeedCount && count <= mBagCount && count <= mNeedCount - mHasCount;
}

void FashionCollectUI::setPutOnNumLabel(int count) { label(kDialog, kDialogPutOn).setString(std::to_string(count)); }

void FashionCollectUI::onMenuItemMinClicked() {
  mPutOnNum = 1;
  setPutOnNumLabel(mPutOnNum);
}

void FashionCollectUI::onMenuItemMaxClicked() {
  // With 4 of 10 put on, a box of 8 gives 6, a box of 3 gives 3, and an empty box gives 1. The
  // count never drops below 1, even when nothing can be put on; the disabled confirm button covers
  // that case.
  if (mHasCount == mNeedCount) {
    mPutOnNum = 1;
  } else if (mHasCount + mBagCount >= mNeedCount) {
    mPutOnNum = mNeedCount - mHasCount;
  } else {
    mPutOnNum = mBagCount != 0 ? mBagCount : 1;
  }
  setPutOnNumLabel(mPutOnNum);
}

void FashionCollectUI::initContinuousBuyButton() {
  Node& dialog = node(kDialog);
  for (const auto& [tag, rotation, place] :
       {std::tuple{kMinus, 270.0f, Point(-100, 40)}, std::tuple{kPlus, 90.0f, Point(100, 40)}}) {
    if (dialog.getChildByTag(tag)) continue;
    CItemButton* button = CItemButton::create("MainUIOpenUp_Normal.png.png", "0", kUiFont, 20, color::kWhite);
    // The same priority as the mask, which would otherwise take these touches while the dialog is
    // open.
    button->setTouchPriority(kModalPriority);
    button->setRotation(rotation);
    button->setPosition(place);
    button->addHandler(ControlEvent::TouchDown, {this, &FashionCollectUI::onContinuousBuyTouchDownClicked},
                       "onContinuousBuyTouchDownClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &FashionCollectUI::onContinuousBuyTouchUpInsideClicked},
                       "onContinuousBuyTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &FashionCollectUI::onContinuousBuyTouchUpOutsideClicked});
    button->addHandler(ControlEvent::DragInside, {this, &FashionCollectUI::onContinuousBuyDragInsideClicked});
    dialog.addChild(button, 5, tag);
  }
}

// One step of a held button, which schedules the next one itself. The repeat ends when a count is
// refused, as no timer is then set. The flag is raised before that check, so letting go after a
// refused step does not try a further one.
void FashionCollectUI::continuousStep(bool plus) {
  bool& repeated = plus ? mPlusRepeated : mMinusRepeated;
  int& count = plus ? mPlusRepeatCount : mMinusRepeatCount;
  repeated = true;
  ++count;
  const char* timer = plus ? "plus" : "minus";
  unschedule(timer);
  const int next = mPutOnNum + (plus ? 1 : -1);
  if (!isEnoughToPutOnItems(next)) return;
  mPutOnNum = next;
  setPutOnNumLabel(mPutOnNum);
  scheduleOnce(timer, HoldRepeat::delayAfter(count, kFastestRepeat), [this, plus] { continuousStep(plus); });
}

void FashionCollectUI::onContinuousBuyTouchDownClicked(Node* button) {
  button->setScale(kPressedScale);
  const bool plus = button->getTag() == kPlus;
  (plus ? mPlusRepeatCount : mMinusRepeatCount) = 0;
  // A press shorter than this first wait never reaches continuousStep and is counted as a single
  // step on release. The step count starts again at 0, so an earlier hold does not speed this one
  // up.
  scheduleOnce(plus ? "plus" : "minus", kFirstRepeat, [this, plus] { continuousStep(plus); });
}

void FashionCollectUI::onContinuousBuyTouchUpInsideClicked(Node* button) {
  button->setScale(1);
  const bool plus = button->getTag() == kPlus;
  unschedule(plus ? "plus" : "minus");
  bool& repeated = plus ? mPlusRepeated : mMinusRepeated;
  // Only a press without repeats steps here. After a hold the timer has already changed the count,
  // and one more step would overshoot what the player saw.
  if (!repeated) {
    const int next = mPutOnNum + (plus ? 1 : -1);
    if (isEnoughToPutOnItems(next)) {
      mPutOnNum = next;
      setPutOnNumLabel(mPutOnNum);
    }
  }
  repeated = false;
}

// Letting go outside the button, or a cancelled touch, stops the repeat without the single step,
// and clears the flag for the next press.
void FashionCollectUI::onContinuousBuyTouchUpOutsideClicked(Node* button) {
  button->setScale(1);
  const bool plus = button->getTag() == kPlus;
  unschedule(plus ? "plus" : "minus");
  (plus ? mPlusRepeated : mMinusRepeated) = false;
}

// A finger that moves on the button counts as having repeated, so its release adds no single step.
// The timer runs on, and the release clears the flag.
void FashionCollectUI::onContinuousBuyDragInsideClicked(Node* button) {
  (button->getTag() == kPlus ? mPlusRepeated : mMinusRepeated) = true;
}

void FashionCollectUI::onMenuItemPutOnClicked() {
  // Must be sent before the dialog is hidden, since hideMaterailDesc sets the number back to 1 and
  // the position to 0.
  collections().reqPutonMaterial(
      {mFashionListView->getClickedFashionId(), mPutonMaterialId, mPutOnNum, mPutonMaterialPosition});
  hideMaterailDesc();
  NewGuildMgr::mCurrent->mFashionCollectGuide = false;
}

void FashionCollectUI::onMenuItemPutOnCancelClicked() {
  hideMaterailDesc();
  // Cancelling ends the guide just as confirming does; from then on touchDownMaterialBtn goes by
  // the button touched.
  NewGuildMgr::mCurrent->mFashionCollectGuide = false;
}

void FashionCollectUI::setAllMenuEnable(bool on) {
  menuItem(kOtherMenu, kOtherItem).setEnabled(on);
  // The tabs of the three kinds. The material tab is not among them, so the callers that open and
  // close the dialog switch it themselves.
  for (const int tab : {1211, 1212, 1213}) menuItem(kTabs, kTabMenu, tab).setEnabled(on);
  menuItem(kRecyclePanel, 1320, 100, 10, 1).setEnabled(on);
  if (MaterialBagContainer* container = bag()) container->setSingleRecycleEnabled(on);
}
