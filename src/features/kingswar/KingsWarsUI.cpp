/*
 * Shows the wars as rows of level lists, two rows to a page, and turns a press on a list into the
 * dialog for it. The screen owns the page number, the dialog and the choice, while the container
 * inside the scroll view builds the rows and follows the touches. A release snaps the scroll view
 * to a page and, unless the finger dragged, hands the button's tag to the screen, which finds the
 * list from it. The scroll view's touch flag is shared by both: the dialog and the help switch it
 * off, and the rows then ignore presses.
 */
#include "features/kingswar/KingsWarsUI.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pvp/KingsWarCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/kingswar/KingsWar.h"
#include "features/kingswar/KingsWarEvents.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Tag {
  kCards = 3,
  kCardCount = 31,
  kPages = 1200,
  kPageLabel = 1201,
  kHelp = 5000,
  kHeaderNode = 480,
  kFirstColumn = 100,
  kPressMask = 20000,
};
enum TextId {
  kTextPower = 10869,
  kTextEnterLevel = 10851,
  kTextLevelTooLow = 10807,
  kTextWarUnderWay = 68427,
};

constexpr int kDepth = 262;
constexpr int kHelpDepth = 100;
constexpr Point kHelpParked{5000, 50000};
constexpr float kListDrop = 536;  // from the window's title line to the list's lower edge
constexpr float kRowCentre = 132.5f;
constexpr Size kRowSize{830, 250};
constexpr Point kRowBackground{-25, 0};
constexpr Point kHeaderPlace{-334, -2};
constexpr std::array<Point, KingsWarsCopyContainer::kColumns> kColumnPlaces{{{-131, -9.5f}, {74, -9.5f}, {279, -9.5f}}};
constexpr Size kCardSize{207, 224};
constexpr Point kCardPlace{0, 6.7f};
constexpr Size kMaskSize{198, 215};
constexpr Point kMaskParked{30000, 30000};
constexpr Size kContainerView{845, 510};
constexpr int kMaskOpacity = 150;
constexpr int kGateOpacity = 180;
constexpr float kFontSize = 24;
constexpr float kBandScale = 0.62f;  // of each half of the name's band, 150 wide
constexpr float kNameWidth = 176;    // inside the band
constexpr float kNameMargin = 6;     // inside the war's card
constexpr float kBandY = 87.4f;      // the name's band, where it has no card to lie in
constexpr float kNameAboveBand = 3;
constexpr float kCardTextWidth = 170;
constexpr float kListNameWidth = 150;  // leaves room for the ornaments beside it
constexpr float kOrnamentGap = 14;
constexpr float kOrnamentScale = 0.6f;
constexpr Color kListNameColour{238, 216, 142};

KingsWarsMgr& manager() { return *KingsWarsMgr::mCurrent; }

void tip(int textId) { uiMgr().showPromptTips(localText(textId), false, {0, 0}, true, false); }

// Returns the label it was given, so that the call can be wrapped around the one that adds it.
Label& sized(Label& label, float width) {
  label.setMaxWidth(width);
  return label;
}

}  // namespace

ZORQ_SCREEN(KingsWarsUI, .layout = "KingsWarsUI.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showKingsWarsUI() {
  if (uiMgr().find<KingsWarsUI>()) return;
  uiMgr().show<KingsWarsUI>();
}

KingsWarsUI::KingsWarsUI() {
  on("onMenuItemCloseClicked", [this] { close(true); });
  // This screen stays open under the chain, because showKingsWarsChooseUI removes the other layers
  // only when it finds no war list.
  on("onMenuItemGotoCityClicked", [] { showKingsWarsChooseUI(); });
  on("onMenuItemDialogCloseClicked", [this] {
    HideGotoDialog();
    // Undoes the switch-off in chooseLevelList; without this the rows would stay deaf after the
    // dialog closes.
    if (mScrollView) mScrollView->setTouchEnabled(true);
    destroyAwardScroll();
  });
  on("onMenuItemPreClicked", [this] { turnPage(-1); });
  on("onMenuItemNextClicked", [this] { turnPage(1); });
  on("onMenuItemHelpClicked", &KingsWarsUI::onMenuItemHelpClicked);
  on("onMenuItemHelperClosed", &KingsWarsUI::onMenuItemHelperClosed);
  closesPopUps({"onMenuItemHelperClosed", "onMenuItemDialogCloseClicked"});
  takeAllTouches(1);
}

void KingsWarsUI::onEnter() {
  UILayer::onEnter();
  // Progress changes refresh only the king cards; the rows depend on the war tables and the hero's
  // level, not on the progress.
  mHeard.on<KingsWarProgressChanged>([this](const KingsWarProgressChanged&) { Init(); });
  uiMgr().moveTownHud(kParkingPlace);
  HideGotoDialog();
  node(kHelp).setPosition(kHelpParked);
  // The page label comes last, because initControl sets the page count that it shows.
  Init();
  initControl();
  setCurPage();
}

void KingsWarsUI::onExit() {
  mHeard.clear();
  UILayer::onExit();
  uiMgr().moveTownHud({0, 0});
}

void KingsWarsUI::Init() { label(kCards, kCardCount).setString(Utils::makeStr("%d", manager().KingCards)); }

void KingsWarsUI::initControl() {
  // Entering the screen again builds a new list, so the old one goes first.
  if (mScrollView) mScrollView->removeFromParent();
  mWarCount = static_cast<int>(KingsWarCfgMgr::getAllSortWarDef().size());
  // Half the wars, rounded up: 5 wars make 2 + 1 = 3 pages.
  mPageCount = mWarCount / 2 + mWarCount % 2;
  mCurPage = 1;
  const float height = kPageHeight * static_cast<float>(mPageCount);
  KingsWarsCopyContainer* container = KingsWarsCopyContainer::create();
  container->setContentSize({kViewWidth, height});
  mScrollView = make<ScrollView>(Size(kViewWidth, kPageHeight), container);
  mScrollView->setContainerSize({kViewWidth, height});
  mScrollView->setDirection(ScrollDirection::Vertical);
  // The rows stand at kRowX inside the container, so taking it from half the screen's width puts
  // them in the middle.
  mScrollView->setPosition(
      {World::getWidth() / 2 - KingsWarsCopyContainer::kRowX, World::getHeight() * 0.884f - kListDrop});
  // The first page has the lowest offset: with 3 pages it is minus two page heights, and the last
  // page is at 0. turnPage uses the same scale.
  const Point top{0, kPageHeight - height};
  mScrollView->setContentOffset(top);
  mScrollView->setRestOffset(top);
  // The container looks for this screen as the parent of its scroll view, so the scroll view has
  // to be a direct child.
  addChild(mScrollView, 1);
  mScrollView->setTouchEnabled(true);
}

void KingsWarsUI::setCurPage() {
  label(kPages, kPageLabel).setString(Utils::makeStr("%d/%d", mCurPage, mPageCount));
  // The arrows are given the page counted from 0, while mCurPage counts from 1.
  PageSnap::showArrows(*this, "onMenuItemPreClicked", "onMenuItemNextClicked", mCurPage - 1, mPageCount);
}

void KingsWarsUI::snapToPage() {
  if (!mScrollView) return;
  // The page is passed by address so that the snap can update it; the label and arrows are then
  // brought into line.
  PageSnap::adjustVerticalScrollView(mScrollView, mPageCount, &mCurPage);
  setCurPage();
}

// A step past either end moves nothing and only refreshes the label. With 3 pages, going from 1 to
// 2 sets the offset to minus one page height.
void KingsWarsUI::turnPage(int step) {
  const int page = mCurPage + step;
  if (mScrollView && page >= 1 && page <= mPageCount) {
    const Point offset{0, static_cast<float>(page - mPageCount) * kPageHeight};
    mScrollView->setContentOffset(offset);
    // The rest offset moves along with the content, so that both name the same page.
    mScrollView->setRestOffset(offset);
    mCurPage = page;
  }
  setCurPage();
}

void KingsWarsUI::onMenuItemHelpClicked() {
  Node& help = node(kHelp);
  help.setDepth(kHelpDepth);
  help.setPosition(screenCenter());
  // Switched off while the help lies over the rows, which makes them ignore presses as well as
  // scrolling.
  if (mScrollView) mScrollView->setTouchEnabled(false);
}

void KingsWarsUI::onMenuItemHelperClosed() {
  node(kHelp).setPosition(kHelpParked);
  if (mScrollView) mScrollView->setTouchEnabled(true);
}

// The tag holds the war and the column in one number: 32 is war 3, list 2, found at index 1. This
// holds while a war has fewer than ten lists. An unknown war, a number outside its lists or an
// empty entry ends without a tip.
void KingsWarsUI::chooseLevelList(int tag) {
  const int warId = tag / 10;
  const auto k = static_cast<std::size_t>(tag % 10);
  const KingsWarDef* war = KingsWarCfgMgr::getWarDef(warId);
  const KingsWarLevelList* list = war && k >= 1 && k <= war->war_list.size() ? war->war_list[k - 1] : nullptr;
  if (!list) return;
  KingsWarsMgr& kingsWar = manager();
  // While a war is under way its list stays fixed, so another cannot be picked, not even to look
  // at its awards.
  if (kingsWar.LastLevelIndex != 0) return tip(kTextWarUnderWay);
  if (World::mMainRole->getLvl() < list->enter_level) return tip(kTextLevelTooLow);
  if (kingsWar.WarId == 0) kingsWar.WarId = warId;
  setDialogContent(list->list_id);
  if (mScrollView) mScrollView->setTouchEnabled(false);
  setCurPage();
}

void KingsWarsUI::setDialogContent(int listId) {
  KingsWarsMgr& kingsWar = manager();
  // The chain screen reads its list from the manager, so the choice is stored there; a war under
  // way keeps the one it has.
  if (kingsWar.LastLevelIndex == 0) kingsWar.LevelListId = listId;
  const KingsWarLevelList* list = KingsWarCfgMgr::getKingsWarLevelList(listId);
  if (!list) return engine::reportFault("KingsWarLevelList.ini has no row {}", listId);
  fillDialog(list->war_name, list->material_name);
}

// The rows

KingsWarsCopyContainer* KingsWarsCopyContainer::create() { return make<KingsWarsCopyContainer>(); }

void KingsWarsCopyContainer::onEnter() {
  Layer::onEnter();
  // The container may enter the stage more than once, but its rows and mask are built at the first
  // entry only.
  if (mBuilt) return;
  mBuilt = true;
  createControl();
}

void KingsWarsCopyContainer::createControl() {
  // Both parents are looked up at entry, when the container already hangs in the tree. If either
  // is of another type, mWarsUI stays null and a release chooses nothing.
  mScrollView = dynamic_cast<ScrollView*>(getParent());
  mWarsUI = mScrollView ? dynamic_cast<KingsWarsUI*>(mScrollView->getParent()) : nullptr;
  mViewSize = kContainerView;
  createContent();
  // One mask serves all the buttons: it waits hidden and far away, and a press moves it over the
  // button concerned. It is a child of the container itself, so refreshData, which replaces the
  // content node, leaves it alone.
  NineSlice& mask = addSlice(*this, "gray_for_dieing.png", kMaskSize);
  mask.setVisible(false);
  mask.setColor(color::kBlack);
  mask.setOpacity(kMaskOpacity);
  mask.setTag(kPressMask);
  mask.setPosition(kMaskParked);
  mask.setDepth(2);
}

void KingsWarsCopyContainer::refreshData() {
  if (mContentNode) mContentNode->removeFromParent();
  mContentNode = nullptr;
  createContent();
}

void KingsWarsCopyContainer::createContent() {
  mContentNode = &addNode(*this);
  const std::vector<const KingsWarDef*> wars = KingsWarCfgMgr::getAllSortWarDef();
  const int count = static_cast<int>(wars.size());
  for (int i = 0; i < count; ++i) {
    // Rows go from the top down over an even number of places. With 5 wars they take steps 6, 5,
    // 4, 3 and 2, and the lowest step, the second half of the last page, stays empty.
    const float y = static_cast<float>(count + count % 2 - i) * kRowStep - kRowCentre;
    const KingsWarDef& war = *wars[static_cast<std::size_t>(i)];
    initBossNode(addNode(*mContentNode, {kRowX, y}, war.war_id), war);
  }
}

void KingsWarsCopyContainer::initBossNode(Node& row, const KingsWarDef& war) {
  // The level is read once for the row, so the gates show the hero's level at the time of
  // building.
  const int roleLevel = World::mMainRole->getLvl();
  addSlice(row, "TaskOptionBG.png", kRowSize, kRowBackground);

  Node& header = addNode(row, kHeaderPlace, kHeaderNode);
  float nameWidth = kNameWidth;
  std::optional<Rect> cardBox;
  if (!war.icon.empty()) {
    Sprite& card = addSprite(header, war.icon, {0, -16.2f});
    card.setScale(0.8f);
    // The name's band hangs past the card's sides as a ribbon does; the name keeps over the card.
    if (const Rect box = card.getBoundingBox(); box.size.width > 0) {
      // A card 150 wide leaves 150 - 12 = 138 for the name, less than the 176 that the band
      // allows. An image without width leaves the band's own limit in force.
      nameWidth = std::min(nameWidth, box.size.width - 2 * kNameMargin);
      cardBox = box;
    }
  }
  // The name's band keeps inside the row's gilt, in the room between its left edge and the first column, and lies
  // across the card's top inside it, not on its edge.
  Sprite& band = addSprite(header, "LevelChooseTitleBG.png", {1, kBandY});
  // With the card's top at 100 and a band 40 high, the limit is 100 - 20 - 6 = 74, so the band
  // moves down from 87.4 to 74.
  const float bandY =
      cardBox ? std::min(kBandY, cardBox->maxY() - band.getBoundingBox().size.height / 2 - kNameMargin) : kBandY;
  band.setPositionY(bandY);
  // The band is one image used twice: this half ends just right of the centre and the mirrored one
  // starts just left of it, so they overlap by 2 and leave no gap.
  band.setAnchorPoint({1, 0.5f});
  band.setScaleX(kBandScale);
  Sprite& plate = addSprite(header, "LevelChooseTitleBG.png", {-1, bandY});
  plate.setAnchorPoint({0, 0.5f});
  plate.setScaleX(kBandScale);
  plate.setFlipX(true);
  Label& name = outline(sized(addLabel(header, war.war_name, kFontSize, {0, bandY + kNameAboveBand}), nameWidth));
  name.setDepth(1);

  for (int k = 0; k < kColumns; ++k) {
    Node& column = addNode(row, kColumnPlaces[static_cast<std::size_t>(k)], kFirstColumn + k);
    const auto index = static_cast<std::size_t>(k);
    // Null both for a column past the war's lists and for an entry that the table left empty.
    const KingsWarLevelList* list = index < war.war_list.size() ? war.war_list[index] : nullptr;
    addSlice(column, "Weekcopy_buttonBG.png", kCardSize, kCardPlace);
    addSlice(column, "GuildLableBG.png", {180, 40}, {0, -16.5f});
    addSprite(column, "Attri_CutoffLine.png", {0, 60}).setScaleX(0.45f);
    if (!list) continue;  // a war of fewer lists shows the column empty
    const Label& listName =
        outline(sized(addLabel(column, list->war_name, kFontSize, {0, 86.9f}, kListNameColour), kListNameWidth));
    // An ornament on each side of the name, which is as wide as its language makes it.
    for (const float side : {-1.f, 1.f}) {
      Sprite& ornament = addSprite(column, "ArenaUI_TextFrame.png",
                                   {side * (listName.getContentSize().width / 2 + kOrnamentGap), 86.9f});
      ornament.setScale(kOrnamentScale);
      ornament.setFlipX(side > 0);
    }
    // An item without a row leaves the text empty and takes the colour of quality 0, so the column
    // is still built.
    const ItemCfgDef* showcase = ItemCfg::getCfg(list->material_name2);
    sized(addLabel(column, showcase ? showcase->ReadStr("name") : std::string(), kFontSize, {0, -16.5f},
                   UIMgr::getColorfromInI(showcase ? showcase->ReadInt("qua") : 0)),
          kCardTextWidth);
    addSlice(column, "LevelChoose_Fightpoint.png", {190, 45}, {0, -71.6f});
    sized(addLabel(column, localText(kTextPower), kFontSize, {-78, -71.6f}, color::kWhite, anchor::kLeft), 62);
    addSprite(column, "MainUI_fightpoint.png", {k == 0 ? -9.44f : -9.4f, -71.7f}).setScaleX(1.2f);
    sized(addLabel(column, Utils::makeStr("%d", list->recommend_battleforce), kFontSize, {50.1f, -71.6f}), 80);
    sized(addLabel(column, localText(kTextEnterLevel, list->enter_level), kFontSize, {0, 32.4f}), kCardTextWidth);

    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, CItemButton::kFontSize);
    button->setPosition({2, 10});
    button->setScaleX(3.125f);
    button->setScaleY(3.05f);
    // Column 1 of war 3 gets 3 * 10 + 1 + 1 = 32; chooseLevelList takes the number apart again, so
    // the two have to change together.
    button->setTag(war.war_id * 10 + k + 1);
    button->addHandler(ControlEvent::TouchDown, {this, &KingsWarsCopyContainer::onTouchDownClicked},
                       "onTouchDownClicked");
    button->addHandler(ControlEvent::DragInside, {this, &KingsWarsCopyContainer::onDragInsideClicked},
                       "onDragInsideClicked");
    button->addHandler(ControlEvent::TouchUpInside, {this, &KingsWarsCopyContainer::onTouchUpInsideClicked},
                       "onTouchUpInsideClicked");
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &KingsWarsCopyContainer::onTouchUpOutsideClicked}, "onTouchUpOutsideClicked");
    column.addChild(button);

    // The gate only darkens the card and the button keeps its handlers; the level is tested again
    // in chooseLevelList, which shows the tip.
    if (roleLevel < list->enter_level) {
      NineSlice& gate = addSlice(column, "gray_for_dieing.png", kCardSize, kCardPlace);
      gate.setColor(color::kBlack);
      gate.setOpacity(kGateOpacity);
    }
  }
}

// The screen switches the scroll view's touches off while a dialog or the help is open, so that
// flag also tells whether a press counts.
bool KingsWarsCopyContainer::takesPresses() const { return mScrollView && mScrollView->isTouchEnabled(); }

void KingsWarsCopyContainer::onTouchDownClicked(Node* button) {
  Node* mask = getChildByTag(kPressMask);
  if (!mask || !takesPresses()) return;
  mask->setVisible(true);
  // The button lies several nodes deeper than the mask, so its place goes through world
  // coordinates into the container's own.
  mask->setPosition(convertToLocal(button->getWorldPosition()));
}

void KingsWarsCopyContainer::onDragInsideClicked(Node* /*button*/) {
  // Remembered until the release, which then ends a scroll instead of choosing a list.
  mIsDragging = true;
  if (Node* mask = getChildByTag(kPressMask)) mask->setVisible(false);
}

// A release outside the button, or a cancelled touch, settles the page but chooses nothing.
void KingsWarsCopyContainer::onTouchUpOutsideClicked(Node* /*button*/) {
  if (mWarsUI) mWarsUI->snapToPage();
  mIsDragging = false;
}

void KingsWarsCopyContainer::onTouchUpInsideClicked(Node* button) {
  if (!mWarsUI || !takesPresses()) return;
  mWarsUI->snapToPage();
  if (Node* mask = getChildByTag(kPressMask)) {
    mask->setVisible(false);
    mask->setPosition(kMaskParked);
  }
  // The flag is read and cleared in one step, so this release ends the drag and the next tap can
  // choose again.
  if (std::exchange(mIsDragging, false)) return mWarsUI->setCurPage();
  mWarsUI->chooseLevelList(button->getTag());
}
