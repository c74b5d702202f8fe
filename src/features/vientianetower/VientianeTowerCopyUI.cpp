/*
 * Shows the tower's screen: a tab of difficulties and two of rankings, with the pet choice and the
 * award lists laid over them. The manager owns the data; the screen sends its requests through it
 * and redraws from it when its events arrive. Panels of the layout are closed by moving them far
 * outside the window, while the pet strip, the award list and the ranking table are built in code
 * and removed when no longer wanted. The table asks the screen which ranking is on view, reads its
 * rows from the manager and has the next page fetched when its last row is drawn.
 */
#include "features/vientianetower/VientianeTowerCopyUI.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "config/pet/CutePetCfg.h"
#include "config/pve/VientianeTowerCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/vientianetower/VientianeTower.h"
#include "features/vientianetower/VientianeTowerEvents.h"
#include "hooks/CutePetEvents.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags of the layout's nodes, looked up along a path of parents, so one value may serve under
// different parents. kServerTab and kRoleTab must stay 100 and 200 above kTabFirst, because
// showDifferTitle computes them.
enum Tag {
  kTabs = 1100,
  kTabMenu = 1,
  kTabFirst = 1300,
  kBlockName = 1,
  kBlockBonus = 2,
  kBlockPoints = 3,
  kBlockFloors = 4,
  kBlockPicture = 7,
  kBlockHint = 8,
  kBlockMenu = 50,
  kAwardsLeft = 400,
  kAwardFloors = 1,
  kTimesLeft = 2,
  kChoicePanel = 700,
  kCopyDesc = 999,
  kServerTab = 1400,
  kRoleTab = 1500,
  kAwardPanel = 200,
  kOwnRankBlock = 100,
  kOwnRank = 99,
  kTip = 1900,
  kTipName = 1501,
  kTipDesc = 1503,
  kPetHolder = 5000,
  kPetPlace = 1,
  kDescs = 9999,
  kCellBackdrop = 6001,
  kServerRankLabel = 3001,
  kRoleRankLabel = 4001,
};
enum TextId {
  kTextNoPet = 68606,
  kTextPoints = 68607,
  kTextBonus = 68605,
  kTextRange = 68609,
  kTextOneRank = 68610,
  kTextNotRanked = 68611,
  kTextOwnServer = 68169,
};

constexpr int kDepth = 150;
// showDifferTitle also uses this as the number of tabs, which happens to be three as well.
constexpr int kDifficulties = 3;
constexpr float kTitleLine = 0.884f;
// Closed panels are parked here and keep their visible flag, so visibility alone does not tell
// whether a panel is open.
constexpr Point kAway{5000, 5000};
constexpr float kBlinkSeconds = 1;
constexpr int kAwardsPerLine = 6;
constexpr int kRowsPerPage = 5;
constexpr float kAwardPage = 420;
// Five lines of 84 make up the page of 420, so kRowsPerPage, kAwardPage and this belong together.
constexpr float kAwardLine = 84;
constexpr int kCheckPlayerKind = 23;  // the game's request kind for another player's details
const Color kHintColour{255, 146, 0};
const Color kRangeColour{255, 127, 0};

// Needs a game under way. The constructor and destructor, which may run without one, test mCurrent
// first.
VientianeTowerCopyMgr& manager() { return *VientianeTowerCopyMgr::mCurrent; }
float W() { return World::getWidth(); }
float H() { return World::getHeight(); }
const VientianeTowerCfgDef* rowOf(int difficulty) {
  return VientianeTowerCfg::getVientianeTowerCfgDefBy_difficulty(difficulty);
}

/// The bonus that the difficulty's row gives a pet model at a stage: its first entry of both; 0 without one.
float bonusOf(const VientianeTowerCfgDef* row, int model, int stage) {
  if (!row) return 0;
  // The three lists run in parallel, entry by entry. Taking the shortest length keeps the index
  // within all of them when a row's lists differ in length.
  const std::size_t entries =
      std::min({row->cutepet_original_id.size(), row->cutepet_stage_lvl.size(), row->add_battleforce_value.size()});
  for (std::size_t i = 0; i < entries; ++i) {
    if (row->cutepet_original_id[i] == model && row->cutepet_stage_lvl[i] == stage) {
      return row->add_battleforce_value[i];
    }
  }
  return 0;
}

// The bonus is a fraction: 0.05 is written as 5.00%.
std::string percent(float bonus) { return strFormat("%0.2f%%", 100 * bonus); }

/// Takes the taps on a panel that lies over the difficulties, so that none reaches the buttons beneath it. The panel's
/// own buttons (menus) and the pet strip are asked first; the difficulties' menus come after.
class PanelCover final : public engine::Layer {
 public:
  // The lower number is asked first. The difficulties' menus are given 2 in
  // setChooseCutePetRecordByDifficulty, so this has to stay below that.
  static constexpr int kPriority = 1;

  explicit PanelCover(const engine::Node& panel) : mPanel(panel) {
    setTouchPriority(kPriority);
    setTouchEnabled(true);
  }

  /// The panel's backdrop is its frame, not the veil that may lie under it over the whole window.
  bool onTouchBegan(const Touch& touch) override {
    if (!mPanel.isVisible()) return false;
    const std::vector<Node*> children = mPanel.getChildren();
    // The first nine-slice child counts as the frame. A panel parked at kAway has its frame
    // outside the window, so a closed panel lets the taps through; so does one without a frame.
    const auto frame =
        std::ranges::find_if(children, [](const Node* child) { return dynamic_cast<const engine::NineSlice*>(child); });
    return frame != children.end() && (*frame)->getWorldBoundingBox().contains(touch.location);
  }

 private:
  // Held by reference: the panel has to live as long as this cover. Both belong to the same
  // screen.
  const engine::Node& mPanel;
};

}  // namespace

ZORQ_SCREEN(VientianeTowerCopyUI, .layout = "vientianeTower.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showVientianeTowerCopyUI() { uiMgr().show<VientianeTowerCopyUI>(); }

VientianeTowerCopyUI::VientianeTowerCopyUI() {
  // The three buttons share one handler, which reads the difficulty from the tag of the item
  // tapped.
  for (const char* name :
       {"onVientianeTowerCopy1Clicked", "onVientianeTowerCopy2Clicked", "onVientianeTowerCopy3Clicked"}) {
    on(name, &VientianeTowerCopyUI::onEnterClicked);
  }
  on("onMenuItemItem1Clicked", [this] { showDifferTitle(1); });
  on("onMenuItemItem2Clicked", [this] { showDifferTitle(2); });
  on("onMenuItemItem3Clicked", [this] { showDifferTitle(3); });
  on("onVientianeTowerCutePetChooseClicked", [this](MenuItem* item) { openChooseCutePetUI(item->getTag()); });
  on("onMenuItemConfrimChooseCutePetClicked", &VientianeTowerCopyUI::onConfirmChoice);
  on("onMenuItemChooseCutePetCloseClicked", [this] {
    // Moving the panel does not take the strip along, as that is a child of the screen. It has to
    // be closed separately.
    node(kTabFirst, kChoicePanel).setPosition(kAway);
    closePetStrip();
  });
  on("onMenuItemCheckAwardsClicked", [this](MenuItem* item) {
    showAwardListUI(item->getTag());
    // The ranking table is also a child of the screen and would lie in the same place as the award
    // list, so it is moved away until the list closes.
    if (mRankTable) mRankTable->setTableViewIsShow(false);
  });
  on("onMenuItemAwardCloseClicked", [this](MenuItem* item) {
    // The close button's tag tells the two panels apart, as in showAwardListUI: 1 is the players'
    // ranking, anything else the servers'.
    node(item->getTag() == 1 ? kRoleTab : kServerTab, kAwardPanel).setPosition(kAway);
    closeAwardList();
    if (mRankTable) mRankTable->setTableViewIsShow(true);
  });
  on("onMenuItemItemCopyDescClicked", [this] { node(kTabFirst, kCopyDesc).setPosition({0, -99}); });
  on("onMenuItemItemCloseCopyDescClicked", [this] { node(kTabFirst, kCopyDesc).setPosition({50000, 50000}); });
  on("onMenuItemItemServerDescClicked", [this] {
    node(kDescs, 1).setPosition({0, -99});
    // Raised on opening, so that the text is drawn above the ranking table, which is added to the
    // screen later than the layout.
    node(kDescs).setDepth(1000);
  });
  on("onMenuItemItemCloseServerDescClicked", [this] { node(kDescs, 1).setPosition({50000, 50000}); });
  on("onMenuItemItemRoleDescClicked", [this] {
    node(kDescs, 2).setPosition({0, -99});
    node(kDescs).setDepth(1000);
  });
  on("onMenuItemItemCloseRoleDescClicked", [this] { node(kDescs, 2).setPosition({50000, 50000}); });
  on("onMenuItemCloseClicked", [this] {
    close();
    uiMgr().moveTownHud({});
  });
  takeAllTouches(4);
  // The first ten rows of both rankings are fetched ahead of the tabs being opened. Until then
  // they wait in the manager, since the table does not exist yet.
  if (VientianeTowerCopyMgr::mCurrent) {
    manager().reqRoleRankData(1, VientianeTowerCopyMgr::kRankPage);
    manager().reqServerRankData(1, VientianeTowerCopyMgr::kRankPage);
  }
  mHeard.on<TowerDifficultiesChanged>([this](const TowerDifficultiesChanged&) { refreshDifficulties(); });
  mHeard.on<TowerTriesChanged>([this](const TowerTriesChanged&) { setGetAwardAndremainderTimes(); });
  // The player's own rank arrives in the same answer as the rows, so its label is renewed along
  // with them.
  mHeard.on<TowerPlayerRanksAdded>([this](const TowerPlayerRanksAdded& rows) {
    addRoleRankData(rows.from, rows.to);
    setMyRankLabelShow();
  });
  mHeard.on<TowerServerRanksAdded>(
      [this](const TowerServerRanksAdded& rows) { addServerRankData(rows.from, rows.to); });
  // These names have to match the close handlers registered above.
  closesPopUps({"onMenuItemAwardCloseClicked", "onMenuItemChooseCutePetCloseClicked",
                "onMenuItemItemCloseCopyDescClicked", "onMenuItemItemCloseRoleDescClicked",
                "onMenuItemItemCloseServerDescClicked"});
}

VientianeTowerCopyUI::~VientianeTowerCopyUI() {
  // The constructor asks for the first page each time and the manager appends what arrives, so
  // rows kept from the last visit would appear twice. The game may already be gone when the screen
  // is destroyed.
  if (VientianeTowerCopyMgr::mCurrent) manager().clearRankData();
}

void VientianeTowerCopyUI::onLoaded() {
  // The covers need the layout's nodes, which is why they are made here and not in the
  // constructor.
  for (const int panel : {kChoicePanel, kCopyDesc}) addChild(make<PanelCover>(node(kTabFirst, panel)));
}

void VientianeTowerCopyUI::onEnter() {
  UILayer::onEnter();
  // The town's HUD is moved aside while the screen is open; the close button's handler moves it
  // back.
  uiMgr().moveTownHud(kParkingPlace);
  initControl();
  setMyRankLabelShow();
}

void VientianeTowerCopyUI::initControl() {
  refreshDifficulties();
  setGetAwardAndremainderTimes();
  // Made once and kept if the screen is entered again. It has to exist before showDifferTitle,
  // which positions it.
  if (!mRankTable) {
    mRankTable = VientianeTowerTableView::create(this);
    addChild(mRankTable);
  }
  showDifferTitle(1);
}

void VientianeTowerCopyUI::refreshDifficulties() {
  for (int d = 1; d <= kDifficulties; ++d) {
    // Without a record both values are 0, which setBaseInfoByDifficulty takes as no pet.
    const std::optional<TowerPetChoice> chosen = manager().getChooseCutePetRecords(d);
    setBaseInfoByDifficulty(d, chosen ? chosen->modelId : 0, chosen ? chosen->stage : 0);
    setChooseCutePetRecordByDifficulty(d);
  }
}

void VientianeTowerCopyUI::showDifferTitle(int tab) {
  // An award list goes with the tab that opened it: it lies over the panels, not in them.
  if (mAwardScrollView) {
    closeAwardList();
    node(kServerTab, kAwardPanel).setPosition(kAway);
    node(kRoleTab, kAwardPanel).setPosition(kAway);
    hideAwardTip();
  }
  for (int i = 1; i <= kDifficulties; ++i) {
    // The open tab's own button is disabled, so a second tap does not rebuild its table.
    menuItem(kTabs, kTabMenu, i).setEnabled(i != tab);
    // The tabs' tags are 100 apart: for i = 2, 1300 - 100 + 200 gives 1400, which is kServerTab.
    // One tab stands in the window and the others are parked.
    node(kTabFirst - 100 + 100 * i).setPosition(i == tab ? Point(W() * 0.5f, H() * kTitleLine) : kAway);
  }
  if (!mRankTable) return;
  if (tab == 1) {
    mRankTable->setPosition(kAway);
    return;
  }
  // Tab 2 gives 1 and tab 3 gives 2. The table reads this for its row count and columns, so it has
  // to be set before creatContent. The first tab leaves it as it was.
  mRankMode = tab - 1;
  mRankTable->setPosition({});
  // The rankings differ in columns and label tags, so cells made for one cannot be reused for the
  // other. The whole table is dropped and built again.
  mRankTable->deletAllData();
  mRankTable->creatContent();
}

void VientianeTowerCopyUI::setBaseInfoByDifficulty(int difficulty, int model, int stage) {
  // The blocks of the difficulties carry the tags 100, 200 and 300 within the first tab.
  engine::Node* block = find<engine::Node>(kTabFirst, 100 * difficulty);
  if (!block) return;
  TagAccess cells(block);
  engine::Node& hint = cells.node(kBlockHint);
  hint.setColor(kHintColour);
  Label& name = cells.label(kBlockName);
  Label& bonus = cells.label(kBlockBonus);
  // Model 0 stands for no pet. A model without its config row still takes this branch, with an
  // empty name and the picture unchanged.
  if (model != 0) {
    const CutePetmodeCfgDef* pet = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(model);
    Sprite& picture = cells.sprite(kBlockPicture);
    picture.setVisible(true);
    if (pet && !pet->headRes.empty()) picture.setImage(pet->headRes);
    hint.setVisible(false);
    // The blinking runs forever, so it has to be stopped explicitly once a pet is chosen.
    hint.stopAllActions();
    name.setString(pet ? pet->name : std::string());
    // The bonus is looked up in the difficulty's row, not taken from the record, so a pet that the
    // row does not list shows 0.00%.
    bonus.setString(percent(bonusOf(rowOf(difficulty), model, stage)));
    name.setColor(UIMgr::getColorfromInI(stage));
    bonus.setColor(UIMgr::getColorfromInI(stage));
    return;
  }
  cells.node(kBlockPicture).setVisible(false);
  hint.setVisible(true);
  // Every refresh comes through here; without this stop a further endless blink would be added
  // each time.
  hint.stopAllActions();
  hint.runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
  name.setString(localText(kTextNoPet));
  bonus.setString(localText(kTextNoPet));
}

void VientianeTowerCopyUI::setChooseCutePetRecordByDifficulty(int difficulty) {
  engine::Node* block = find<engine::Node>(kTabFirst, 100 * difficulty);
  const VientianeTowerCfgDef* row = rowOf(difficulty);
  if (!block || !row) return;  // a difficulty without its row shows nothing
  TagAccess cells(block);
  // Only the first entry of the points is shown, and 0 when the row has none.
  cells.label(kBlockPoints).setString(localText(kTextPoints, row->achieve_points.empty() ? 0 : row->achieve_points[0]));
  cells.label(kBlockFloors)
      .setString(strFormat("%d/%d", manager().getVientianeDataByDifficulty(difficulty).floorsPassed, row->max_layer));
  // Puts these buttons after PanelCover, which has 1, so a panel that lies over them gets the tap
  // first.
  if (auto* menu = dynamic_cast<Menu*>(block->getChildByTag(kBlockMenu))) menu->setTouchPriority(2);
}

void VientianeTowerCopyUI::setGetAwardAndremainderTimes() {
  label(kTabFirst, kAwardsLeft, kAwardFloors).setString(strFormat("%d", manager().awardFloorsLeft()));
  label(kTabFirst, kAwardsLeft, kTimesLeft).setString(strFormat("%d", manager().RemainderTimes));
}

void VientianeTowerCopyUI::setMyRankLabelShow() {
  // Rank 0 and ranks above mRankMaxData read as not ranked; 1000 itself is still shown as a
  // number.
  const int rank = manager().OwnRank;
  label(kRoleTab, kOwnRankBlock, kOwnRank)
      .setString(rank != 0 && rank <= VientianeTowerCopyMgr::mRankMaxData ? strFormat("%d", rank)
                                                                          : localText(kTextNotRanked));
}

void VientianeTowerCopyUI::addRoleRankData(int from, int to) {
  // Rows of the ranking that is not on view are left alone here. They are already in the manager,
  // and the table reads them when it is built for that ranking.
  if (mRankTable && mRankMode == kRoleRanking) mRankTable->addDatas(from, to);
}

void VientianeTowerCopyUI::addServerRankData(int from, int to) {
  if (mRankTable && mRankMode == kServerRanking) mRankTable->addDatas(from, to);
}

void VientianeTowerCopyUI::onEnterClicked(MenuItem* item) {
  const int difficulty = item->getTag();
  const std::optional<TowerPetChoice> chosen = manager().getChooseCutePetRecords(difficulty);
  // A climb without a pet is asked with 0 for both model and stage. The manager decides whether
  // the request goes out.
  manager().reqEnterVientianeTowerCopy(difficulty, chosen ? chosen->modelId : 0, chosen ? chosen->stage : 0);
}

// The pet choice

void VientianeTowerCopyUI::openChooseCutePetUI(int difficulty) {
  node(kTabFirst, kChoicePanel).setPosition({5, -250});
  setChooseCutePetData(difficulty);
  createHorizontalScrollView(difficulty);
}

bool VientianeTowerCopyUI::cutePetDataIsExits(int model, int stage) const {
  // Both values are compared, because one model may be listed at several stages.
  return std::any_of(mPetChoices.begin(), mPetChoices.end(),
                     [&](const TowerPetChoice& pet) { return pet.modelId == model && pet.stage == stage; });
}

void VientianeTowerCopyUI::setChooseCutePetData(int difficulty) {
  // Remembered for the later steps: the cells' bonuses, the mark and the confirmation all refer to
  // this difficulty.
  mChoiceDifficulty = difficulty;
  // Emptied before the row is tested, so a difficulty without its row gets an empty strip and not
  // the pets of the one opened before.
  mPetChoices.clear();
  const VientianeTowerCfgDef* row = rowOf(difficulty);
  if (!row) return;
  const std::size_t entries =
      std::min({row->cutepet_original_id.size(), row->cutepet_stage_lvl.size(), row->add_battleforce_value.size()});
  // The recorded pet is entered first, already selected, so that the loop below finds it in the
  // list and does not add it again unselected.
  if (const std::optional<TowerPetChoice> chosen = manager().getChooseCutePetRecords(difficulty)) {
    for (std::size_t i = 0; i < entries; ++i) {
      if (row->cutepet_original_id[i] == chosen->modelId && row->cutepet_stage_lvl[i] == chosen->stage) {
        mPetChoices.push_back({chosen->modelId, 1, chosen->stage, row->add_battleforce_value[i]});
        break;
      }
    }
  }
  for (std::size_t i = 0; i < entries; ++i) {
    // Of entries with the same model and stage the first one stays, which is also the one whose
    // bonus bonusOf returns.
    if (cutePetDataIsExits(row->cutepet_original_id[i], row->cutepet_stage_lvl[i])) continue;
    mPetChoices.push_back({row->cutepet_original_id[i], 0, row->cutepet_stage_lvl[i], row->add_battleforce_value[i]});
  }
  // Chosen first, then owned, then the larger bonus; equal ones keep the table's order.
  std::stable_sort(mPetChoices.begin(), mPetChoices.end(), [](const TowerPetChoice& a, const TowerPetChoice& b) {
    if (a.selected != b.selected) return a.selected > b.selected;
    const bool ownsA = ownsCutePet(a.modelId, a.stage);
    const bool ownsB = ownsCutePet(b.modelId, b.stage);
    // Owning outweighs the bonus: an owned pet with 0.03 comes before one with 0.10 that the
    // player lacks.
    if (ownsA != ownsB) return ownsA;
    return a.bonus > b.bonus;
  });
}

void VientianeTowerCopyUI::createHorizontalScrollView(int difficulty) {
  setChooseCutePetData(difficulty);
  // Removes a strip that is still open, so there is one at most.
  closePetStrip();
  // The number of cells is fixed here from mPetChoices, which therefore has to be filled
  // beforehand.
  mPetScrollView = HorizontalScrollView::create(&node(kPetHolder, kPetPlace), {760, 330}, {190, 300},
                                                static_cast<int>(mPetChoices.size()), 4, 1, "Activity_Arrow.png",
                                                "Activity_Arrow.png", 0);
  mPetScrollView->setDelegate(this);
  addChild(mPetScrollView);
}

void VientianeTowerCopyUI::closePetStrip() {
  if (mPetScrollView) mPetScrollView->removeFromParent();
  // Cleared along with the removal, because the strip's callbacks compare their view with this
  // pointer.
  mPetScrollView = nullptr;
}

void VientianeTowerCopyUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  // The index comes from the strip, the data from mPetChoices; one that does not fit the list
  // leaves the cell empty.
  if (view != mPetScrollView || index < 0 || index >= std::ssize(mPetChoices)) return;
  const TowerPetChoice& pet = mPetChoices[static_cast<std::size_t>(index)];
  const CutePetmodeCfgDef* model = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(pet.modelId);
  addSprite(*cell, "MainUI_Player_Frame.png", {0, -3});
  if (!model) return;  // a model without its row shows its frame alone
  if (!model->headRes.empty()) addSprite(*cell, model->headRes, {0, -3}).setScale(1.4f);
  const Color colour = UIMgr::getColorfromInI(pet.stage);
  addLabel(*cell, model->name, 20, {0, 74}, colour);
  // The text takes percent, so a bonus of 0.05 is passed as 5.
  addLabel(*cell, localText(kTextBonus, 100 * bonusOf(rowOf(mChoiceDifficulty), pet.modelId, pet.stage)), 20, {0, -82},
           colour);
  // A pet that the player does not own is dimmed by a translucent cover. onPointAndClickCallBack
  // does not select it either.
  if (!ownsCutePet(pet.modelId, pet.stage)) {
    NineSlice& cover = addSlice(*cell, "Common_TextFrame.png", {180, 210});
    cover.setOpacity(160);
  }
}

void VientianeTowerCopyUI::createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) {
  if (view != mPetScrollView || !effect) return;
  addSlice(*effect, "StarUp_Selected.png", {180, 200});
  // With no pet recorded for the difficulty the strip opens without a mark.
  if (!manager().getChooseCutePetRecords(mChoiceDifficulty)) mPetScrollView->setSelectedCellEffectInVisible();
}

void VientianeTowerCopyUI::setSelectEffectState(int index) {
  for (int i = 0; i < std::ssize(mPetChoices); ++i) {
    TowerPetChoice& pet = mPetChoices[static_cast<std::size_t>(i)];
    // The tapped pet flips and all others drop to 0, so at most one is selected. Tapping the
    // selected one again gives 1 - 1 = 0, which is how the player goes back to no pet.
    pet.selected = i == index ? 1 - pet.selected : 0;
  }
}

void VientianeTowerCopyUI::onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) {
  if (view != mPetScrollView) return;
  if (index >= 0 && index < std::ssize(mPetChoices)) {
    const TowerPetChoice& pet = mPetChoices[static_cast<std::size_t>(index)];
    if (ownsCutePet(pet.modelId, pet.stage)) {
      setSelectEffectState(index);
      // Read again after the flip: at 1 the mark moves to the cell that holds the button, at 0 it
      // is hidden below.
      if (mPetChoices[static_cast<std::size_t>(index)].selected == 1 && button && button->getParent()) {
        mPetScrollView->setSelectEffectPos(button->getParent()->getPosition());
        return;
      }
    }
  }
  mPetScrollView->setSelectedCellEffectInVisible();
}

void VientianeTowerCopyUI::onConfirmChoice() {
  node(kTabFirst, kChoicePanel).setPosition(kAway);
  // Removes the strip only; mPetChoices keeps the selection that is read next.
  closePetStrip();
  const auto chosen =
      std::find_if(mPetChoices.begin(), mPetChoices.end(), [](const TowerPetChoice& pet) { return pet.selected == 1; });
  // Selections reach the manager here and nowhere else, so closing the panel by its other button
  // changes no record. Confirming with nothing selected deletes the record, and the climb then
  // goes without a pet.
  if (chosen != mPetChoices.end()) {
    manager().changeChooseCutePetRecords(mChoiceDifficulty, *chosen);
    setBaseInfoByDifficulty(mChoiceDifficulty, chosen->modelId, chosen->stage);
  } else {
    manager().deleteChooseCutePetRecords(mChoiceDifficulty);
    setBaseInfoByDifficulty(mChoiceDifficulty, 0, 0);
  }
}

// The awards of the rankings

void VientianeTowerCopyUI::showAwardListUI(int kind) {
  std::vector<const VientianeTowerAwardCfgDef*> rows;
  for (const VientianeTowerAwardCfgDef* row : VientianeTowerAwardCfg::getAllVientianeTowerAwardCfgDef()) {
    // Kind 1 keeps the rows whose roleRank is 1; another kind keeps all the remaining ones.
    if ((row->roleRank == 1) == (kind == 1)) rows.push_back(row);
  }
  node(kind == 1 ? kRoleTab : kServerTab, kAwardPanel).setPosition({0, -44});
  // Rounds up: 12 rows give (12 + 4) / 5 = 3 pages and a height of 1260. No rows give no pages.
  const int pages = (static_cast<int>(rows.size()) + kRowsPerPage - 1) / kRowsPerPage;
  const float height = kAwardPage * static_cast<float>(pages);
  closeAwardList();
  auto* layer = make<Layer>();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const int i = static_cast<int>(n);
    const VientianeTowerAwardCfgDef& row = *rows[n];
    for (std::size_t m = 0; m < row.awards.size(); ++m) {
      const int j = static_cast<int>(m);
      const int line = i + j / kAwardsPerLine;
      // The layer's origin is at the bottom, so lines are counted down from its height, with 2
      // more for each full page of rows. Row 5 with its first award lies at x 169 and height - 420
      // - 2 - 43; its third award lies at x 369.
      const Point at{100.0f * static_cast<float>(j % kAwardsPerLine) + 169,
                     height - kAwardLine * static_cast<float>(line) - 2.0f * static_cast<float>(i / kRowsPerPage) - 43};
      addSprite(*layer, "BagGrid.png", at);
      const DataItemDef& award = row.awards[m];
      // A kind with an icon is a currency and is drawn by that icon; without one the award is an
      // item and is drawn by its id.
      const std::string icon = moneyResCfg::getIconByName(award.kind);
      CItemButton* button = icon.empty() ? CItemButton::create(award.id, award.count, kUiFont, 20, color::kWhite)
                                         : CItemButton::createBySprite(icon, award.count, kUiFont, 20, color::kWhite);
      // The tag carries the item's id to onDescAwardTouchDownClicked; a currency has none and gets
      // 0.
      button->setTag(icon.empty() ? award.id : 0);
      button->setTouchPriority(kModalPriority);
      button->setPosition(at);
      button->addHandler(ControlEvent::TouchDown, {this, &VientianeTowerCopyUI::onDescAwardTouchDownClicked},
                         "onDescAwardTouchDownClicked");
      // The tip shows while the finger is down. All three ways in which a touch can end have to
      // hide it, or it would stay when the finger slides off the button.
      button->addHandler(
          ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
          [this](Control*, ControlEvent) { hideAwardTip(); }, "onDescAwardTouchUpInsideClicked");
      layer->addChild(button, 2);
    }
    // A row for a single rank has equal ends and gets a text with one number instead of a range.
    const std::string range =
        row.start == row.end ? localText(kTextOneRank, row.start) : localText(kTextRange, row.start, row.end);
    addLabel(*layer, range, 20,
             {10, height - kAwardLine * static_cast<float>(i) - 2.0f * static_cast<float>(i / kRowsPerPage) - 43},
             kRangeColour, anchor::kLeft);
  }
  layer->setContentSize({800, height});
  // The window onto the layer is one page high, and the layer becomes its scrolled content.
  mAwardScrollView = make<ScrollView>(Size(780, kAwardPage), layer);
  mAwardScrollView->setContainerSize({800, height});
  mAwardScrollView->setDirection(ScrollDirection::Vertical);
  mAwardScrollView->setPosition({W() * 0.5f - 388, H() * kTitleLine - 520});
  // Offsets count from the bottom, so the top of the list is a negative one: three pages give 420
  // - 1260 = -840, a single page gives 0.
  const Point top{0, kAwardPage - height};
  mAwardScrollView->setContentOffset(top);
  mAwardScrollView->setRestOffset(top);
  // Added to the screen and not to the award panel, which is why closing that panel has to remove
  // the list as well.
  addChild(mAwardScrollView, 10);
}

void VientianeTowerCopyUI::closeAwardList() {
  if (mAwardScrollView) mAwardScrollView->removeFromParent();
  mAwardScrollView = nullptr;
}

void VientianeTowerCopyUI::onDescAwardTouchDownClicked(Control* button) {
  const ItemCfgDef* item = button ? ItemCfg::getCfg(button->getTag()) : nullptr;
  if (!item) return;  // a currency shows nothing
  // The button sits in a scrolled layer, so its own position would not tell where it is in the
  // window.
  const Point at = button->getWorldPosition();
  node(kTip).setPosition({at.x + 186, at.y - 20});
  label(kTip, kTipName).setString(item->ReadStr("name"));
  label(kTip, kTipDesc).setString(item->shownDesc());
  // Lifts the tip above the award list, which was added at depth 10.
  node(kTip).setDepth(1000);
}

void VientianeTowerCopyUI::hideAwardTip() { node(kTip).setPosition(kAway); }

// The ranking table

VientianeTowerTableView* VientianeTowerTableView::create(VientianeTowerCopyUI* owner) {
  auto* view = make<VientianeTowerTableView>();
  // The owner holds this table as its child, so the plain pointer stays valid for the table's
  // life.
  view->mOwner = owner;
  return view;
}

void VientianeTowerTableView::creatContent() {
  // A table that is already built is left as it is; to change the ranking, call deletAllData
  // first.
  if (mBuilt) return;
  mTable = make<TableView>(this, Size(900, 400));
  // Set before the data is loaded, since the row count and the cells come from the delegate.
  mTable->setDelegate(this);
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setAnchorPoint({0, 0});
  mTable->setPosition({W() * 0.5f - 445, H() * kTitleLine - 468});
  addChild(mTable);
  mTable->reloadData();
  mBuilt = true;
}

void VientianeTowerTableView::reloadData() {
  if (!mBuilt) return creatContent();
  mTable->reloadData();
}

void VientianeTowerTableView::addDatas(int from, int to) {
  // A new table reads every row that the manager holds, the ones just added included, so nothing
  // is left to update.
  if (!mBuilt) return creatContent();
  // The range leaves out its end: 10 and 20 update the rows 10 to 19.
  for (int i = from; i < to; ++i) mTable->updateCellAtIndex(i);
  mTable->reloadDataInPlace();
}

void VientianeTowerTableView::deletAllData() {
  // The overlay is a child of one of the table's cells and goes with the table, so the pointer is
  // dropped first.
  mCheckNode = nullptr;
  if (mTable) mTable->removeFromParent();
  mTable = nullptr;
  mBuilt = false;
}

void VientianeTowerTableView::setTableViewIsShow(bool show) {
  // Moves the table instead of removing it, so it need not be built again when the award list
  // closes.
  if (mTable) mTable->setPosition(show ? Point(W() * 0.5f - 445, H() * kTitleLine - 468) : kAway);
}

int VientianeTowerTableView::numberOfCellsInTableView(TableView*) {
  // Without an owner the servers' ranking is counted. tableCellAtIndex makes the same choice, so
  // count and rows agree.
  return mOwner && mOwner->rankMode() == VientianeTowerCopyUI::kRoleRanking ? manager().getRoleRankDatasSize()
                                                                            : manager().getServerRankDatasSize();
}

TableViewCell* VientianeTowerTableView::tableCellAtIndex(TableView* table, int index) {
  // Cells are reused for other rows. An overlay left in one would turn up on a row that the player
  // did not touch.
  deleteCheckPlayerNode();
  const bool roles = mOwner && mOwner->rankMode() == VientianeTowerCopyUI::kRoleRanking;
  // A reused cell already has the right columns, because deletAllData drops all cells when the
  // ranking changes.
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "GuilUItextframe.png", {880, 44}, {450, 20}, kCellBackdrop);
    // Each column's centre, and the width that keeps a long name clear of its neighbours.
    const std::vector<Point> columns = roles ? std::vector<Point>{{50, 60}, {200, 220}, {453, 200}, {690, 120}}
                                             : std::vector<Point>{{50, 60}, {200, 220}, {445, 120}};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      Label& label = addLabel(*cell, "", 20, {columns[i].x, 20});
      label.setMaxWidth(columns[i].y);
      // The column's number is added to the ranking's first label tag, by which the texts are
      // filled in below: the players' columns get 4001 to 4004.
      label.setTag((roles ? kRoleRankLabel : kServerRankLabel) + static_cast<int>(i));
    }
  }
  const int ownServer = Settings::getLastServerInfo().id;
  const auto put = [cell](int tag, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(cell->getChildByTag(tag))) label->setString(text);
  };
  if (roles) {
    if (const obj_vientiane_paihangdata* row = manager().getRoleRankDataByIndex(index)) {
      // The rank shown is the row's place in the list, so index 0 reads 1. It relies on the rows
      // being kept in the order in which they arrived.
      put(kRoleRankLabel, strFormat("%d", index + 1));
      put(kRoleRankLabel + 1, row->name);
      // The player's own server is shown by a fixed text in place of its name.
      put(kRoleRankLabel + 2, row->serverId == ownServer ? localText(kTextOwnServer) : row->serverName);
      put(kRoleRankLabel + 3, strFormat("%d", row->value));
    }
  } else if (const server_vientiane_paihangdata* row = manager().getServerRankDatasByIndex(index)) {
    put(kServerRankLabel, strFormat("%d", index + 1));
    put(kServerRankLabel + 1, row->serverId == ownServer ? localText(kTextOwnServer) : row->serverName);
    put(kServerRankLabel + 2, strFormat("%d", row->value));
  }
  // Even rows have a backdrop and odd ones none. It is set each time, as a reused cell may come
  // from a row of the other sort.
  if (engine::Node* backdrop = cell->getChildByTag(kCellBackdrop)) backdrop->setVisible(index % 2 == 0);
  const int size = numberOfCellsInTableView(table);
  // With 10 rows held, drawing index 9 asks for more. The manager's page flags keep repeated
  // drawing from repeating the request.
  if (index >= size - 1) manager().askNextRankPage(roles);
  return cell;
}

void VientianeTowerTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  // Only the players' ranking answers a tap; a row of servers has no player to look up.
  if (!cell || !mOwner || mOwner->rankMode() != VientianeTowerCopyUI::kRoleRanking) return;
  // While the screen itself stands at the parking place, taps on its rows are ignored.
  if (mOwner->getPositionX() == kParkingPlace.x) return;
  showCheckPlayerNode(*cell);
}

void VientianeTowerTableView::showCheckPlayerNode(TableViewCell& cell) {
  // At most one row carries the overlay, so the one before goes first.
  deleteCheckPlayerNode();
  // Placed inside the cell, so that it scrolls with the row and onMenuCheckPlayerClicked can climb
  // from the button to the cell.
  engine::Node& overlay = addNode(cell);
  addSlice(overlay, "Chatting_Text_selected.png", {890, 40}, {450, 20});
  auto* menu = make<Menu>();
  auto* button = make<MenuItem>("RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png", "RankUI_CheckPlayer.png");
  button->setHandler({this, &VientianeTowerTableView::onMenuCheckPlayerClicked}, "onMenuCheckPlayerClicked");
  button->setPosition({875, 20});
  menu->addChild(button);
  overlay.addChild(menu);
  mCheckNode = &overlay;
}

void VientianeTowerTableView::deleteCheckPlayerNode() {
  if (mCheckNode) mCheckNode->removeFromParent();
  // Cleared even when there was nothing to remove, so calling this twice does no harm.
  mCheckNode = nullptr;
}

void VientianeTowerTableView::onMenuCheckPlayerClicked(engine::Node* sender) {
  // The button's menu is in the overlay, which is in the row's cell.
  engine::Node* overlay = sender && sender->getParent() ? sender->getParent()->getParent() : nullptr;
  // A cast that fails gives null, and the tap then ends without a request.
  auto* cell = overlay ? dynamic_cast<TableViewCell*>(overlay->getParent()) : nullptr;
  // The row is looked up by the cell's index at the moment of the tap and may be null if the
  // rankings have been cleared since.
  const obj_vientiane_paihangdata* row = cell ? manager().getRoleRankDataByIndex(cell->getIndex()) : nullptr;
  if (!row) return;
  req_get_role_data request;
  // The ranking spans several servers, so the player is named by role id and server id together.
  request.roleId = row->roleId;
  request.serverId = row->serverId;
  Tcp::send(request);
  coreSide().setMsgType(kCheckPlayerKind);
  uiMgr().showWritingNetWorkDialog();
}
