// The totem screen: its groups, its three totems, and the panel of offerings that raises a totem a step.

#include "features/petgear/PetTotemUI.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/TotemCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/petgear/PetGear.h"
#include "features/petgear/PetGearEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// Builds the totem screen and redraws it for whichever group is chosen. Entering the screen
// subscribes to the manager's events, then creates the group list, the text tables and the touch
// buttons, and lastly selects the first group. A selection, by tap or by code, passes through
// totemArraySelEvent to createTotem, which refills the slots, the sums and the group bonus from
// the config tables and the manager's data. Nodes are found by tag, and slot n of a kind has the
// kind's tag plus n, so the tags of one kind must stay consecutive.
enum Tag {
  kGroupPanel = 1000,
  kGroupHeader = 1100,
  kGroupBonusTitle = 1101,
  kTotemArea = 1200,
  kLevelImage = 1201,
  kNumeral = 1211,
  kName = 1221,
  kPicture = 1231,
  kGuideAnchor = 1240,
  kBarPlace = 1241,
  kBar = 1251,
  kTouchButton = 1280,
  kDecoration = 1290,
  kOfferPanel = 2000,
  kMaterialAnchor = 2001,
  kLevelTitleHolder = 2100,
  kLevelTitle = 2101,
  kOfferHolder = 2300,
  kOfferItem = 2301,
  kHelpPanel = 3000,
  kBubble = 4000,
  kBubbleName = 4011,
  kBubbleFirst = 4012,
  kBubbleSecond = 4013,
  kHighlight = 2,
  // Shares its value with kGroupPanel without a clash, because it is looked up beneath a table
  // cell and not from the screen.
  kCellLabel = 1000,
};
enum TextId {
  kTextLevelTitle = 66260,
  kTextLevelTitleFull = 66245,
  kTextNoLevel = 68280,
  kTextGuide = 68220,
  kTextGivesNothing = 68731
};

constexpr Size kGroupListSize{180, 455};
// Also sets the row height: 455 / 5 gives 91 for one group button.
constexpr int kGroupsPerPage = 5;
constexpr float kStepsPerTier = 10;
constexpr Color kTouchedTint{162, 162, 162};
constexpr float kHelpAwayX = 5000;
constexpr int kGuideBubbleLeft = 3;  /// the bubble stands left of the totem, or right where the left lacks room

Size window() { return winSize(); }
Point groupListPlace() { return {window().width * 0.5f - 440, window().height * 0.884f - 487}; }

const SysTotemCfg& tables() { return SysTotemCfgMgr::sCfg; }
// The manager must exist before a group is drawn, since the pointer is dereferenced without a
// test.
PetTotemMgr& totems() { return *PetTotemMgr::mCurrent; }

// Levels 1 to 5 have art of their own, so 3 gives "totem_3_1.png"; level 0, used for a totem
// without data, and anything out of range fall back to "totem_0.png".
std::string levelImage(int level) {
  return level >= 1 && level <= 5 ? Utils::makeStr("totem_%d_1.png", level) : std::string("totem_0.png");
}

}  // namespace

ZORQ_SCREEN(PetTotemUI, .layout = "TotemUI.layout", .depth = 150, .mode = ScreenMode::Full);

void showPetTotemUI() { uiMgr().show<PetTotemUI>(); }

// createTotem passes a whole group here, since a group converts to the bonus row that it carries.
std::vector<std::string> PetTotemUI::descOf(const SysTotemBonus* row) {
  if (!row) return {};
  return PetTotemMgr::getTxtOfDesc(row->getAtk(), row->getDef(), row->getAddMaxHp(), row->getDodge(), row->getHit(),
                                   row->getCri());
}

// Splits one progress number into step and tier. The tier supplies the colour name, and the step
// chooses the text: 9 still takes the ordinary form, 10 the full one.
std::string PetTotemUI::levelTitle(int progress) {
  const int step = PetTotemMgr::getStep(progress);
  const int tier = PetTotemMgr::getRealLv(progress);
  return localText(step < kStepsPerTier ? kTextLevelTitle : kTextLevelTitleFull, PetTotemMgr::getTxtOfColor(tier),
                   step);
}

// The text tables

void TotemDesTableView::build() {
  // Runs at the first setDesc, not at construction, so a position set before then is kept in
  // mPosition and applied here.
  mTable = make<TableView>(this, mSize);
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition(mPosition);
  addChild(mTable);
}

void TotemDesTableView::setDesc(const std::vector<std::string>& lines) {
  // The lines must be replaced before the reload, because the table asks this object for its cell
  // count and texts while reloading.
  mLines = lines;
  if (!mTable) build();
  mTable->reloadData();
}

void TotemDesTableView::setTablePosition(Point position) {
  mPosition = position;
  if (mTable) mTable->setPosition(position);
}

TableViewCell* TotemDesTableView::tableCellAtIndex(TableView* table, int index) {
  // A reused cell already has its label, so the label is added to new cells only, while the text
  // is set on both kinds.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    // On the cell's foot, so that the last line of the list is not cut by the list's.
    addLabel(*cell, "", 22, {}, color::kWhite, {0, 0}).setTag(kCellLabel);
  }
  const std::string& line = mLines.at(index);
  // Drops a single closing newline, which would otherwise add an empty line to a label meant for a
  // row 30 high.
  under(cell).label(kCellLabel).setString(line.ends_with('\n') ? line.substr(0, line.size() - 1) : line);
  return cell;
}

// The group list

void TotemArrayContainer::onEnter() {
  Layer::onEnter();
  createArray();
}

void TotemArrayContainer::createArray() {
  // The content size must be set before the container enters the stage, because the rows are
  // measured down from its height.
  const Size content = getContentSize();
  int row = 0;
  for (const auto& [id, group] : tables().mTotemGroups) {
    CItemButton* button = CItemButton::create("PetTotem_Btn_normal.png", "0", kUiFont, 20, color::kWhite);
    // The group id serves as the button's tag; selFirst and totemArraySelEvent find the button by
    // it, and highlightedGroup reads it back.
    button->setTag(id);
    // Centres each button in its row, counted from the top. With ten groups the content is 910
    // high, so row 0 lies at 864.5 and row 9 at 45.5.
    button->setPosition({kGroupListSize.width * 0.5f,
                         content.height - (kGroupListSize.height / kGroupsPerPage) * (static_cast<float>(row) + 0.5f)});
    button->addHandler(ControlEvent::TouchDown, [this] { ++mTouchCount; });
    // Marks the touch as a drag of the list, so that letting go over a button does not select its
    // group.
    button->addHandler(ControlEvent::DragInside, [this] { mDragged = true; });
    button->addHandler(ControlEvent::TouchUpOutside, [this] {
      mScreen->resetGroupPageIndex();
      --mTouchCount;
      mDragged = false;
    });
    button->addHandler(ControlEvent::TouchUpInside, {this, &TotemArrayContainer::onTouchUpInside});
    addChild(button);
    // The label is a sibling of the button, not its child, so it needs the higher depth to be
    // drawn over it.
    outline(addLabel(*this, TotemMultiLanguage::getGroupString(id), 22, button->getPosition()), color::kBlack, 1)
        .setDepth(1);
    ++row;
  }
  auto* highlight = make<NineSlice>("Chatting_Text_selected.png", Size{163, 75});
  highlight->setTag(kHighlight);
  // Stays parked until totemArraySelEvent moves it to the chosen button.
  park(*highlight);
  addChild(highlight);
}

void TotemArrayContainer::onTouchUpInside(engine::Node* sender) {
  mScreen->resetGroupPageIndex();
  const int before = mTouchCount--;
  if (mDragged) {
    mDragged = false;
    return;
  }
  if (before >= 2) return;  // a second finger selects nothing
  auto* button = dynamic_cast<CItemButton*>(sender);
  if (!button) return;
  // The old button is reset before the new one is marked. When the same button is tapped twice,
  // the reverse order would leave it looking unselected.
  if (mHighlighted && mHighlighted->getBackgroundSprite()) {
    mHighlighted->getBackgroundSprite()->setImage("PetTotem_Btn_normal.png");
  }
  if (button->getBackgroundSprite()) button->getBackgroundSprite()->setImage("PetTotem_Btn_clicked.png");
  totemArraySelEvent(*this, mScreen, button->getTag());
  mHighlighted = button;
}

void TotemArrayContainer::selFirst() {
  // Needs the buttons that createArray adds, so it has to run after the container has entered the
  // stage. Without groups nothing is selected.
  if (tables().mTotemGroups.empty()) return;
  if (engine::Node* first = getChildByTag(tables().mTotemGroups.begin()->first)) onTouchUpInside(first);
}

// Zero stands for no selection.
int TotemArrayContainer::highlightedGroup() const { return mHighlighted ? mHighlighted->getTag() : 0; }

void totemArraySelEvent(TotemArrayContainer& container, PetTotemUI* screen, int groupId) {
  engine::Node* button = container.getChildByTag(groupId);
  // An id without a button changes nothing: the highlight, the totems and the remembered group all
  // stay as they were.
  if (!button) return;
  if (engine::Node* highlight = container.getChildByTag(kHighlight)) highlight->setPosition(button->getPosition());
  if (!screen) return;
  screen->createTotem(groupId);
  // Remembered so that refreshCurGroup can redraw the same group when new data arrives.
  screen->setGroupShown(groupId);
}

// The screen

PetTotemUI::PetTotemUI() {
  bind("mTotemMenu1", mTotemMenu1);
  bind("mTotemMenu2", mTotemMenu2);
  bind("mTotemMenu3", mTotemMenu3);
  bind("mCloseMenu", mCloseMenu);
  bind("mHelpMenu", mHelpMenu);
  on("onMenuItemCloseClicked", [this] {
    // While a totem is offered to, the close button closes only the offering panel.
    if (mOfferShown) return onMenuItemCloseOfferClicked();
    onMenuItemCloseClicked();
  });
  on("onMenuItemNextPageClicked", &PetTotemUI::onMenuItemNextPageClicked);
  on("onMenuItemOfferClicked", &PetTotemUI::onMenuItemOfferClicked);
  on("onMenuItemHelpClicked", &PetTotemUI::onMenuItemHelpClicked);
  on("onMenuItemHelperClosed", &PetTotemUI::onMenuItemHelperClosed);
  on("onMenuItemTotemMaterialsDescClicked", &PetTotemUI::onMenuItemTotemMaterialsDescClicked);
  // The four pet slots share one handler, which tells them apart by the sender's tag.
  for (const char* name : {"onMenuItemSelPet1Clicked", "onMenuItemSelPet2Clicked", "onMenuItemSelPet3Clicked",
                           "onMenuItemSelPet4Clicked"}) {
    on(name, [this](engine::Node* sender) { onMenuItemSelPetClicked(sender); });
  }
  takeAllTouches(1);
  closesPopUps({"onMenuItemHelperClosed"});
}

PetTotemUI::~PetTotemUI() = default;

void PetTotemUI::onLoaded() {
  // These nodes only mark where the progress bars go; createTotem copies their positions.
  for (int slot = 0; slot < kSlots; ++slot) node(kGroupPanel, kTotemArea, kBarPlace + slot).setVisible(false);
}

void PetTotemUI::onEnter() {
  UILayer::onEnter();
  mHeard.on<PetTotemsArrived>([this](const PetTotemsArrived&) { refreshCurGroup(); });
  // Any answer lifts the block on further input, whatever the answer says.
  mHeard.on<PetTotemOfferingAnswered>([this](const PetTotemOfferingAnswered&) { setIsPause(0); });
  mHeard.on<PetTotemChanged>([this](const PetTotemChanged& changed) { setTotemData(changed.totemId, changed.data); });
  // Moves the town's HUD out of the way; onExit has to put it back.
  uiMgr().moveTownHud(kParkingPlace);
  buildGroupList();

  const Size size = window();
  const auto addTable = [this](Size tableSize, Point position) {
    auto* table = make<TotemDesTableView>(tableSize);
    table->setTablePosition(position);
    addChild(table);
    return table;
  };
  mGroupTotals = addTable({260, 150}, {size.width * 0.5f + 275, size.height * 0.88f - 485});
  mGroupBonus = addTable({260, 150}, {size.width * 0.5f + 275, size.height * 0.88f - 266});
  mCurrentLevel = addTable({160, 90}, {size.width * 0.5f + 230, size.height * 0.88f - 200});
  mNextLevel = addTable({160, 90}, {size.width * 0.5f + 230, size.height * 0.88f - 410});
  // These two belong to the offering panel, so they start hidden while the group view is up.
  mCurrentLevel->setVisible(false);
  mNextLevel->setVisible(false);
  addTotemButtons();

  // Comes after the tables and touch buttons, because the selection runs createTotem, which skips
  // those that do not exist yet.
  if (mGroupContainer) mGroupContainer->selFirst();
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetTotemGuide) startPetTotemChooseGuidance();
}

void PetTotemUI::onExit() {
  // Stops listening first, so that no event redraws a screen that is leaving.
  mHeard.clear();
  // Clears the request, so the next opening shows the guide only if it is set again.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mPetTotemGuide = false;
  uiMgr().moveTownHud({});
  UILayer::onExit();
}

void PetTotemUI::buildGroupList() {
  const auto groups = static_cast<int>(tables().mTotemGroups.size());
  // Rounds up, so 11 groups make (11 + 4) / 5 = 3 pages. With no groups, the list and its
  // container stay null, which their users test for.
  mGroupPageCount = (groups + kGroupsPerPage - 1) / kGroupsPerPage;
  if (mGroupPageCount == 0) return;
  mGroupContainer = make<TotemArrayContainer>(this);
  const float height = static_cast<float>(groups) * (kGroupListSize.height / kGroupsPerPage);
  mGroupContainer->setContentSize({kGroupListSize.width, height});
  mGroupList = make<ScrollView>(kGroupListSize, mGroupContainer);
  mGroupList->setDirection(ScrollDirection::Vertical);
  // The offset is that of the content's lower edge, so this lines up the tops: ten groups give 455
  // - 910 = -455, while three give 455 - 273 = 182.
  const Point top{0, kGroupListSize.height - height};
  mGroupList->setContentOffset(top);
  mGroupList->setRestOffset(top);
  mGroupList->setPosition(groupListPlace());
  addChild(mGroupList);
}

void PetTotemUI::addTotemButtons() {
  engine::Node& area = node(kGroupPanel, kTotemArea);
  for (int slot = 0; slot < kSlots; ++slot) {
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
    // An invisible button stretched over the whole totem. The slots stand at x = -170, 0 and 170.
    button->setAnchorPoint({0.5f, 0.5f});
    button->setScaleX(2.0f);
    button->setScaleY(5.8f);
    button->setPosition({-170.0f + 170.0f * static_cast<float>(slot), 0});
    button->setTag(kTouchButton + slot);
    button->addHandler(ControlEvent::TouchDown, {this, &PetTotemUI::onTotemTouchDown});
    button->addHandler(ControlEvent::DragInside, {this, &PetTotemUI::onTotemDragInside});
    button->addHandler(ControlEvent::TouchUpOutside, {this, &PetTotemUI::onTotemTouchUpOutside});
    button->addHandler(ControlEvent::TouchUpInside, {this, &PetTotemUI::onTotemTouchUpInside});
    area.addChild(button);
  }
}

void PetTotemUI::refreshCurGroup() {
  // Zero means that no group has been shown yet, so data arriving early draws nothing.
  if (mGroupShown != 0) createTotem(mGroupShown);
}

void PetTotemUI::createTotem(int groupId) {
  const SysTotemGroup* group = tables().findGroupById(groupId);
  // An unknown group leaves the previous one on display.
  if (!group) return;
  // Rebuilt with one pair of id and progress for each filled slot. Filled slots come first, so an
  // index here equals the slot number.
  mTotemsShown.clear();
  engine::Node& area = node(kGroupPanel, kTotemArea);
  int atk = 0;
  int def = 0;
  int maxHp = 0;
  float dodge = 0;
  float hit = 0;
  float cri = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    Sprite& numeral = sprite(kGroupPanel, kTotemArea, kNumeral + slot);
    numeral.setVisible(false);
    // The bar is made anew on each draw; without this removal, refreshes would pile bars on one
    // another.
    if (engine::Node* bar = area.getChildByTag(kBar + slot)) bar->removeFromParent();
    Label& name = label(kGroupPanel, kTotemArea, kName + slot);
    Sprite& picture = sprite(kGroupPanel, kTotemArea, kPicture + slot);
    Sprite& levelArt = sprite(kGroupPanel, kTotemArea, kLevelImage + slot);
    auto* button = dynamic_cast<Control*>(area.getChildByTag(kTouchButton + slot));
    engine::Node& decoration = node(kGroupPanel, kTotemArea, kDecoration + slot);
    // The group has fewer totems than slots. The numeral and bar are already gone, so the rest is
    // blanked and the button disabled.
    if (slot >= std::ssize(group->mTotems)) {
      name.setString(" ");
      picture.setVisible(false);
      levelArt.setVisible(false);
      if (button) button->setEnabled(false);
      decoration.setVisible(false);
      continue;
    }
    const int id = group->mTotems[slot].totemID;
    const std::optional<TotemData> data = totems().getTotemDataByIdx(id);
    // A totem that the manager has no data for counts as progress 0: plain art, no numeral, no bar
    // and no share in the sums.
    const int progress = data ? data->level : 0;
    const int level = data ? PetTotemMgr::getRealLv(progress) : 0;
    const int step = data ? PetTotemMgr::getStep(progress) : 0;
    name.setString(TotemMultiLanguage::getInfoString(id));
    numeral.setDepth(2);
    if (step != 0) {
      numeral.setImage(Utils::makeStr("RomanNumeral_%d.png", step));
      numeral.setVisible(true);
    }
    levelArt.setImage(levelImage(level));
    levelArt.setVisible(true);
    if (level != 0) {
      engine::Node& place = node(kGroupPanel, kTotemArea, kBarPlace + slot);
      place.setVisible(false);
      auto* bar = make<ProgressBar>(Utils::makeStr("totem_%d_2.png", level));
      bar->setMidpoint({0, 0});
      bar->setBarChangeRate({0, 1});  // it fills upwards
      bar->setPosition(place.getPosition());
      bar->setTag(kBar + slot);
      bar->setPercentage(PetTotemMgr::getStepPercent(step) * 100);
      area.addChild(bar);
    }
    if (const MonsterCfgDef* monster = MonsterCfg::getCfg(id)) {
      picture.setVisible(true);
      picture.setImage(monster->monsterImg);
    }
    // Adds just the row at the current progress, not the rows below it, so a row has to hold the
    // totem's whole bonus up to that step.
    if (const SysTotemLvl* row = data ? tables().getInfoLvl(id, progress) : nullptr) {
      atk += row->getAtk();
      def += row->getDef();
      maxHp += row->getAddMaxHp();
      dodge += row->getDodge();
      hit += row->getHit();
      cri += row->getCri();
    }
    if (button) button->setEnabled(true);
    decoration.setVisible(true);
    mTotemsShown.emplace_back(id, progress);
  }
  if (mGroupTotals) {
    // Totems without a step give nothing, and a heading over an empty table reads as if something failed to load.
    std::vector<std::string> totals = PetTotemMgr::getTxtOfDesc(atk, def, maxHp, dodge, hit, cri);
    if (totals.empty()) totals.push_back(localText(kTextGivesNothing));
    mGroupTotals->setDesc(totals);
  }

  // The progress tied to the group's own bonus. It is split into tier and step like a totem's
  // progress, so the title and its colour follow the same rules.
  const int needed = group->mTotems.empty() ? 0 : group->getPropAddLevel();
  Label& title = label(kGroupPanel, kGroupHeader, kGroupBonusTitle);
  title.setString(levelTitle(needed));
  title.setColor(PetTotemMgr::getRGB(PetTotemMgr::getRealLv(needed)));
  if (mGroupBonus) mGroupBonus->setDesc(descOf(group));
}

// Touching the totems

void PetTotemUI::onTotemTouchDown(engine::Node* sender) {
  ++mTouchCount;
  // The last digit of the button's tag is the slot: 1282 gives 2, and so the level image 1203.
  // This holds while kTouchButton ends in 0.
  sprite(kGroupPanel, kTotemArea, kLevelImage + sender->getTag() % 10).setColor(kTouchedTint);
}

void PetTotemUI::onTotemDragInside(engine::Node* sender) {
  mDragged = true;
  sprite(kGroupPanel, kTotemArea, kLevelImage + sender->getTag() % 10).setColor(kTouchedTint);
}

void PetTotemUI::onTotemTouchUpOutside(engine::Node* sender) {
  sprite(kGroupPanel, kTotemArea, kLevelImage + sender->getTag() % 10).setColor(color::kWhite);
  mDragged = false;
  --mTouchCount;
}

void PetTotemUI::onTotemTouchUpInside(engine::Node* sender) {
  sprite(kGroupPanel, kTotemArea, kLevelImage + sender->getTag() % 10).setColor(color::kWhite);
  // The count still includes the finger being lifted, so 1 means a lone tap. With two fingers
  // down, the first to lift only lowers the count.
  if (!mDragged && mTouchCount < 2) {
    --mTouchCount;
    onMenuItemTotemClicked(sender);
    return;
  }
  mDragged = false;
  --mTouchCount;
}

// Pages, help and guidance

void PetTotemUI::onMenuItemNextPageClicked() {
  if (!mGroupList) return;
  // Stops at the last page. A touch that resets the index to 0 makes the next press go to page 1.
  mGroupPageIndex = std::min(mGroupPageIndex + 1, mGroupPageCount);
  // With ten groups there are two pages: index 1 gives -455, the top, and index 2 gives 0, the end
  // of the list.
  const Point offset{0, static_cast<float>(mGroupPageIndex - mGroupPageCount) * kGroupListSize.height};
  mGroupList->setContentOffset(offset);
  mGroupList->setRestOffset(offset);
}

void PetTotemUI::onMenuItemHelpClicked() {
  engine::Node& help = node(kHelpPanel);
  // The help panel is shown and hidden by position, not visibility: it is brought to the centre
  // here and sent to x = 5000 on closing.
  help.setPosition(screenCenter());
  help.setDepth(2);
}

void PetTotemUI::onMenuItemHelperClosed() { node(kHelpPanel).setPositionX(kHelpAwayX); }

void PetTotemUI::onMenuItemSelPetClicked(engine::Node* sender) {
  // The choice of pet is frozen while an offering awaits its answer. The check for an empty list
  // also keeps size() - 1 below from wrapping around.
  if (mOfferingPending || mTotemsShown.empty() || !sender) return;
  // Clamped, since the group now shown may have fewer totems than the selected index assumes.
  const auto& [id, progress] = mTotemsShown.at(std::min<std::size_t>(mSelectedTotemIndex, mTotemsShown.size() - 1));
  // A pet slot can be chosen only while the tables hold a next step for the totem.
  if (tables().getInfoLvl(id, progress + 1)) mPetSlotTag = sender->getTag();
}

void PetTotemUI::startPetTotemChooseGuidance() {
  // The tag appears twice because the anchor is a node inside another node with the same tag.
  const engine::Node& anchor = node(kGroupPanel, kTotemArea, kGuideAnchor, kGuideAnchor);
  const Point place = anchor.getWorldPosition() + Point{-30, 150};
  // The bubble stands beside the totem that it points at, on the side with room for it.
  addChild(UIMgr::createGuidanceTipsByTransparentIcon(
      {128, 417.6f}, [this] { onMenuItemTotemClicked(nullptr); }, place, nullptr, localText(kTextGuide),
      kGuideBubbleLeft, place, {15, 15}, 0, false));
}

void PetTotemUI::onMenuItemCloseClicked() { close(true); }
