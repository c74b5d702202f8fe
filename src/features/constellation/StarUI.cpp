/*
 * Shows the constellations as a paged list of cards and, after a tap on a card, a single
 * constellation whose next star can be lit. refreshData rebuilds the manager's states and puts a
 * StarContainer with the cards into a scroll view; a tap leads to showSigleStarInfo, the light
 * button sends the request, and recv redraws from the manager when the result arrives. mIndex,
 * mLit and mStep hold the constellation being lit, mBrowsed the one on view. The list is parked
 * while the single view is open, and recv tells the two views apart by that.
 */
#include "features/constellation/StarUI.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ConstellationCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/constellation/ConstellationMgr.h"
#include "features/guide/Guide.h"
#include "protocol/messages/Skill.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags are looked up below a given parent, so equal numbers under different parents do not clash,
// as with kRight in its menu and kBrowsedLabel directly in the controls. The six totals take 1201
// to 1206. Below kPages a constellation's page is tagged with its index, and the page's stars with
// 1 to 12.
enum Tag {
  kControls = 1100,
  kValueGroup = 1101,
  kNeeded = 1102,
  kOwned = 1103,
  kLightMenu = 1104,
  kLight = 1105,
  kNoValue = 1106,
  kLeftMenu = 1106,
  kLeft = 1107,
  kRightMenu = 1108,
  kRight = 1109,
  kBrowsedLabel = 1109,
  kRateGroup = 1150,
  kRate = 1151,
  kProperties = 1200,
  kFirstTotal = 1201,
  kNextName = 1207,
  kNextValue = 1208,
  kPageValue = 1209,
  kPageName = 1210,
  kPages = 1300,
  kNameImage = 1301,
  kIcon = 1302,
  kFrames = 1400,
  kSingleFrame = 1000,
  kListFrame = 2000,
  kListDecoration = 1500,
  kContent = 666,
  kCellBase = 8000,
  kCellButton = 1000,
  kCellHighlight = 2000,
};
// kTextHp begins a run of six ids in the order health, defence, attack, hit, dodge, critical;
// bonusOf reaches the others by adding 1 to 5.
enum TextId { kTextFailed = 12801, kTextLit = 12802, kTextHp = 12803, kTextAllLit = 68153, kTextNoValue = 66620 };

constexpr int kStars = ConstellationMgr::kStarsPerPage;
constexpr int kCellsPerPage = 6;
constexpr Size kListSize{820, 520};
constexpr float kPressedScale = 1.2f;
constexpr float kBuildDelay = 0.02f;
constexpr const char* kBuildTimer = "build";
constexpr Color kUnlitSign{110, 110, 110};

MainRole& role() { return *World::mMainRole; }
ConstellationMgr& constellations() { return *role().mConstellationMgr; }

// Counts stars from 1, unlike the table's steps: star 1 is steps[0]. Null means that the page is
// missing or has no such star, which callers use to see that there is no next star.
const ConstellStepDef* starOf(int index, int step, int number) {
  const ConstellCfgDef* page = ConstellationCfg::getCfgByIndex(index, step);
  if (!page || number < 1 || number > std::ssize(page->steps)) return nullptr;
  return &page->steps[number - 1];
}

std::string plus(int value) { return Utils::makeStr("+%d", value); }
// Hit, dodge and critical values are shown tenfold as whole numbers, so 1.5 reads 15; what is left
// behind the point is cut off.
int tenths(float value) { return static_cast<int>(value * 10); }

/// The first positive bonus, in the order that the screen names them: health, then the first of the rest.
struct Bonus {
  int textId = 0;
  int value = 0;
};
Bonus bonusOf(int hp, int def, int atk, float hit, float dodge, float cri, bool withHp) {
  Bonus bonus;
  if (withHp && hp > 0) bonus = {kTextHp, hp};
  // Any bonus found in this chain replaces the health set above, so health is named only when the
  // others are all absent: 50 health with 8 defence gives the defence text and 8. With no bonus at
  // all textId stays 0, which callers test.
  if (def >= 1) {
    bonus = {kTextHp + 1, def};
  } else if (atk >= 1) {
    bonus = {kTextHp + 2, atk};
  } else if (hit > 0) {
    bonus = {kTextHp + 3, tenths(hit)};
  } else if (dodge > 0) {
    bonus = {kTextHp + 4, tenths(dodge)};
  } else if (cri > 0) {
    bonus = {kTextHp + 5, tenths(cri)};
  }
  return bonus;
}

std::string litImage(int step) {
  return step == 0 ? "StarUI_Active_icon.png" : Utils::makeStr("StarUI_Stage_%d.png", step);
}

}  // namespace

ZORQ_SCREEN(StarUI, .layout = "StarUI.layout", .depth = 136, .mode = ScreenMode::Full, .whenOpen = WhenOpen::Replace);
ZORQ_LAYOUT_CLASS(StarContainer);

// The list

StarUI& StarContainer::screen() const { return static_cast<StarUI&>(*getParent()->getParent()); }

void StarContainer::onEnter() {
  Layer::onEnter();
  // The container may enter more than once, so the old cards go first. The cards come from the
  // manager's states, which refreshData rebuilds before it adds the container.
  removeAllChildren();
  Node& content = addNode(*this, {}, kContent);
  const std::vector<Constellation>& states = constellations().getConstellsState();
  for (int i = 0; i < std::ssize(states); ++i) {
    // Six cards fill a page in two rows of three. Card i = 4 is the second of the lower row, at x
    // 176 + 252 = 428 and y 379 - 262 = 117; i = 7 is the second card of the next page, at x 820 +
    // 176 + 252 = 1248 and y 379.
    const Point place(static_cast<float>(i / kCellsPerPage) * kListSize.width + 176 + 252 * static_cast<float>(i % 3),
                      379 - 262 * static_cast<float>((i % kCellsPerPage) / 3));
    createStarNode(addNode(content, place), states[i]);
  }
}

void StarContainer::createStarNode(Node& cell, const Constellation& state) {
  const int index = state.index;
  // Cell and button carry the same tag. The guidance finds the first card by the cell's, and a tap
  // gets the constellation's index back from the button's: 8003 - 8000 = 3.
  cell.setTag(kCellBase + index);
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
  button->setScale(3);
  button->addHandler(ControlEvent::TouchDown, {this, &StarContainer::onDescTouchDownClicked});
  button->addHandler(ControlEvent::DragInside, {this, &StarContainer::onDescDragInsideClicked});
  button->addHandler(ControlEvent::TouchUpInside, {this, &StarContainer::onDescTouchUpInsideClicked},
                     "onDescTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &StarContainer::onDescTouchUpOutsideClicked});
  cell.addChild(button, 0, kCellBase + index);
  addSprite(cell, Utils::makeStr("StarUI_StarLable_%d.png", index), {0, 100});
  // Only a card with an affordable star gets the highlight, so press has to cope with its absence.
  if (constellations().checkHasStarCanUp(index, state.starLvl, state.starStep)) {
    addSprite(cell, "StarUI_StarBtn_highlight.png").setTag(kCellHighlight);
  }
  addSprite(cell, "StarUI_StarBtn.png").setTag(kCellButton);

  const int stepMax = ConstellationCfg::star_stepMax;
  // Counts full pages. Pages start at 0, so 5 stars on page 3 mean that three pages (0 to 2) are
  // full, and 12 stars on page 3 mean four.
  const int completed = state.starLvl == kStars ? state.starStep + 1 : state.starStep;
  const std::string icon = Utils::makeStr("StarUI_StarIcon_%d.png", index);
  // The sign shows dimmed where its stars are not lit yet.
  Sprite& shade = addSprite(cell, icon);
  shade.setScale(0.9f);
  shade.setColor(kUnlitSign);
  auto* bar = make<ProgressBar>(icon);
  bar->setScale(0.9f);
  bar->setMidpoint({0.5f, 0});
  bar->setBarChangeRate({0, 1});
  // There are stepMax + 1 pages, as they count from 0: with a stepMax of 10, four full pages fill
  // 4 / 11 of the sign, about 36 percent.
  bar->setPercentage(static_cast<float>(completed) / static_cast<float>(stepMax + 1) * 100);
  cell.addChild(bar);
  // The numeral stops at stepMax although one more page can be full: with a stepMax of 10, eleven
  // full pages still show numeral 10. Before the first full page there is none.
  if (completed >= 1) addSprite(cell, Utils::makeStr("RomanNumeral_%d.png", std::min(completed, stepMax)), {0, -55});
  cell.addChild(make<NineSlice>("StarUI_LeftFrame.png", Size(80, 30)));
  cell.getChildren().back()->setPosition({0, -92});
  // A full page that is not the last counts as the empty start of the next one, so it reads 0/12
  // and not 12/12.
  const std::string count = completed == stepMax + 1
                                ? localText(kTextAllLit)
                                : Utils::makeStr("%d/%d", state.starLvl == kStars ? 0 : state.starLvl, kStars);
  addLabel(cell, count, 22, {0, -92});
}

// Scales the images beside the button rather than the button itself, which is transparent, so the
// area that takes the touch keeps its size.
void StarContainer::press(Node* button, float scale) {
  Node* cell = button->getParent();
  if (Node* frame = cell->getChildByTag(kCellButton)) frame->setScale(scale);
  if (Node* highlight = cell->getChildByTag(kCellHighlight)) highlight->setScale(scale);
}

void StarContainer::onDescTouchDownClicked(Node* button) { press(button, kPressedScale); }

void StarContainer::onDescDragInsideClicked(Node* button) {
  press(button, kPressedScale);
  // Marks the touch as a scroll of the list, so that letting go over the card does not open it.
  // Both ways of ending a touch clear the mark for the next one.
  mDragged = true;
}

void StarContainer::onDescTouchUpOutsideClicked(Node* button) {
  press(button, 1);
  screen().snapList();
  mDragged = false;
}

void StarContainer::onDescTouchUpInsideClicked(Node* button) {
  screen().snapList();
  press(button, 1);
  // Read again from the manager, not kept from when the card was built, so the single view opens
  // on the current state.
  const Constellation state = constellations().getGetConstellState(button->getTag() - kCellBase);
  if (!mDragged) {
    screen().showStartProgressMap(state);
    screen().showSigleStarInfo(state.index, state.starLvl, state.starStep);
  }
  mDragged = false;
}

// The screen

StarUI::StarUI() {
  on("onMenuItemCloseClicked", &StarUI::onMenuItemCloseClicked);
  on("onMenuItemStarClicked", &StarUI::onMenuItemStarClicked);
  on("onMenuItemLeftClicked", &StarUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &StarUI::onMenuItemRightClicked);
  on("onMenuItemNoStarClicked", &StarUI::onMenuItemTipsClicked);
  on("onMenuItemPreClicked", [this] { turnToPage(mCurrentPage - 1); });
  on("onMenuItemNextClicked", [this] { turnToPage(mCurrentPage + 1); });
  on("onMenuItemGoBackClick", &StarUI::onMenuItemGoBackClick);
  closesPopUps({"onMenuItemGoBackClick"});  // from a constellation back to the list of them
  takeAllTouches(1);
}

StarUI::~StarUI() = default;

void StarUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  node(kFrames, kListFrame).setPosition({});
  park(node(kFrames, kSingleFrame));
  initScrollView();
  // Paired with onExit, which takes the screen off the poster again. Results of lighting reach
  // recv through this registration, and the poster may already be null at exit.
  GameManagers::mUpdateUIPoster->addListener(this);
}

void StarUI::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  UILayer::onExit();
}

void StarUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  // Undoes the move made in onEnter. After removeLayer nothing of this screen is used, only the UI
  // manager.
  uiMgr().moveTownHud({});
}

void StarUI::initScrollView() {
  if (mListView) mListView->removeFromParent();
  // Until the timer has built the new list there is none, so snapList, turnToPage, recv and
  // showSigleStarInfo test this pointer for null.
  mListView = nullptr;
  scheduleOnce(kBuildTimer, kBuildDelay, [this] { refreshData(); });
}

void StarUI::refreshData() {
  unschedule(kBuildTimer);
  // Has to come before the container is added, because the page count here and the cards in its
  // onEnter are both taken from these states.
  constellations().setConstellsState();
  const int count = std::ssize(constellations().getConstellsState());
  // Rounds up, so a partly filled page counts: 12 constellations give 17 / 6 = 2 pages, 13 give 3.
  mPageCount = (count + kCellsPerPage - 1) / kCellsPerPage;
  auto* container = make<StarContainer>();
  container->setContentSize({static_cast<float>(mPageCount) * kListSize.width, kListSize.height});
  mListView = make<ScrollView>(kListSize, container);
  mListView->setDirection(ScrollDirection::Horizontal);
  mListView->setPosition({World::getWidth() / 2 - kListSize.width / 2, World::getHeight() / 2 - kListSize.height / 2});
  addChild(mListView, 1);
  // Pages count from 1 and the content moves left, so page 2 lies at (1 - 2) * 820 = -820.
  // mCurrentPage outlives a rebuild, which brings the player back from a single constellation to
  // the same page of the list.
  const Point offset(static_cast<float>(1 - mCurrentPage) * kListSize.width, 0);
  mListView->setContentOffset(offset);
  mListView->setRestOffset(offset);
  showListArrows();

  const Newguidance* step = NewguidanceCfg::getCfgByName("constellation_2");
  if (!NewGuildMgr::mCurrent->mStarUpGuide || !step) return;
  // The cards are made when the container enters, so this lookup must stay behind the addChild of
  // the scroll view.
  const Node* first = container->getChildByTag(kContent)->getChildByTag(kCellBase + 1);
  if (!first) return;
  const Point target = first->getWorldPosition();
  ForceGuidanceTips* tip =
      UIMgr::createGuidanceTipsByTransparentIcon({190, 190}, {this, &StarUI::showConstelltionGuidSecondClicked}, target,
                                                 nullptr, step->content, step->direction, target, {15, 15}, 0, false);
  addChild(tip, 20);
  // The bubble stands beside the first card, off it and inside the window's frame: the top row's names lie just under
  // the frame's top border, so a bubble above them would lie on the border and the title's ribbon.
  if (const Node* card = first->getChildByTag(kCellButton)) tip->keepBubbleClearOf(card->getWorldBoundingBox());
  for (Node* child : node(kFrames, kListFrame).getChildren()) {
    if (dynamic_cast<const NineSlice*>(child)) {
      tip->keepBubbleInside(child->getWorldBoundingBox());
      break;
    }
  }
  tip->keepBubbleOffTheWordsOf(*this);
}

void StarUI::snapList() {
  if (!mListView) return;
  int page = 0;
  // PageSnap counts pages from 0 and this screen from 1, hence the + 1 here and the - 1 in
  // showListArrows.
  PageSnap::adjustScrollView(mListView, mPageCount, &page);
  mCurrentPage = page + 1;
  showListArrows();
}

void StarUI::turnToPage(int page) {
  // The arrows' handlers pass the page before or after without checking it, so requests beyond
  // either end stop here.
  if (!mListView || page < 1 || page > mPageCount) return;
  mCurrentPage = page;
  const Point offset(static_cast<float>(1 - page) * kListSize.width, 0);
  mListView->setContentOffset(offset);
  mListView->setRestOffset(offset);
  showListArrows();
}

void StarUI::showListArrows() {
  PageSnap::showArrows(node(kFrames, kListFrame), "onMenuItemPreClicked", "onMenuItemNextClicked", mCurrentPage - 1,
                       mPageCount);
}

void StarUI::showStartProgressMap(const Constellation& state) {
  if (state.starStep < 0 || state.starStep > ConstellationCfg::star_stepMax) return;
  Node* page = node(kPages).getChildByTag(state.index);
  if (!page) return;
  const std::string lit = litImage(state.starStep);
  for (int star = 1; star <= kStars; ++star) {
    auto* sprite = dynamic_cast<Sprite*>(page->getChildByTag(star));
    if (!sprite) continue;
    // Lit stars take the current page's image. The others were lit on the page before and keep
    // that one's: on page 3 with 5 lit, stars 1 to 5 show stage 3 and stars 6 to 12 stage 2. On
    // page 0 there is no earlier image, so unlit stars are left as they are.
    if (star <= state.starLvl) {
      sprite->setImage(lit);
    } else if (state.starStep != 0) {
      sprite->setImage(litImage(state.starStep - 1));
    }
  }
}

void StarUI::showSigleStarInfo(int index, int lit, int step) {
  // Parked and not removed: recv takes a parked list as the sign that the single view is open.
  if (mListView) park(*mListView);
  park(node(kListDecoration));
  park(node(kFrames, kListFrame));
  node(kControls).setPosition({World::getWidth() / 2, 0});
  node(kProperties).setPosition({World::getWidth() / 2, World::getHeight()});
  node(kPages).setPosition({World::getWidth() / 2, World::getHeight()});
  node(kFrames, kSingleFrame).setPosition({});
  mIndex = index;
  mLit = lit;
  mStep = step;
  mBrowsed = index;
  label(kControls, kBrowsedLabel).setString(Utils::makeStr("%d/12", mBrowsed));
  // A full page moves on to the start of the next: 12 stars on page 3 become 0 on page 4. The
  // parameters change along with the members, since the calls below still use them. On the last
  // page the count stays 12, which keeps the light off and hides cost and chance.
  if (lit == kStars) {
    if (step >= ConstellationCfg::star_stepMax) {
      setStartImageIsEnable(false, false);
    } else {
      mLit = lit = 0;
      mStep = ++step;
    }
  }
  if (lit < kStars) enableByValue(index, lit, step);
  setLeftImageIsEnable(mBrowsed > 1);
  // Later constellations are shown one stage back, as browse does, so at stage 0 there is nothing
  // to show to the right.
  setRightImageEnable(mStep > 0 && mBrowsed < ConstellationCfg::indexMax);
  setAttributeValue(index, lit, step);
  setpageShow(index, step);
  showStarValue(index, lit, step);
  setSpriteMove(index, lit);
}

// Three outcomes: the next star can be paid, and the light is on; it costs too much, and the word
// about too few points takes the light's place; or the table has no next star, and the light is
// shown but disabled.
void StarUI::enableByValue(int index, int lit, int step) {
  const ConstellStepDef* next = starOf(index, step, lit + 1);
  const bool affordable = next && role().getConstellVal() >= next->getCons();
  setStartImageIsEnable(affordable, !affordable && next);
}

void StarUI::setStartImageIsEnable(bool light, bool noValue) {
  // One button in one place: the light, or the word that the points are too few.
  MenuItem& lightButton = menuItem(kControls, kLightMenu, kLight);
  lightButton.setEnabled(light);
  lightButton.setVisible(!noValue);
  MenuItem& tooFew = menuItem(kControls, kLightMenu, kNoValue);
  tooFew.setEnabled(noValue);
  tooFew.setVisible(noValue);
}

void StarUI::setLeftImageIsEnable(bool enabled) { menuItem(kControls, kLeftMenu, kLeft).setEnabled(enabled); }
void StarUI::setRightImageEnable(bool enabled) { menuItem(kControls, kRightMenu, kRight).setEnabled(enabled); }

void StarUI::setAttributeValue(int index, int lit, int step) {
  int hp = 0, def = 0, atk = 0;
  float hit = 0, dodge = 0, cri = 0;
  const auto add = [&](const ConstellStepDef* star) {
    if (!star) return;
    hp += star->getAccHp();
    def += star->getAccDef();
    atk += star->getAccAtk();
    hit += star->getAccHit();
    dodge += star->getAccDodge();
    cri += star->getAccCri();
  };
  // Acc values build up within one page only, so each earlier page adds its twelfth star and the
  // current page its last lit one: page 2 with 5 lit adds star 12 of pages 0 and 1 and star 5 of
  // page 2. The pages' own bonuses are not in these totals.
  for (int earlier = 0; earlier < step; ++earlier) add(starOf(index, earlier, kStars));
  if (lit > 0) add(starOf(index, step, lit));
  // Rounds to the nearest tenth before the cast cuts off, because a sum of floats can fall just
  // short: 2.2999 gives 23 and not 22.
  const auto total = [](float sum) { return static_cast<int>((sum + 0.05f) * 10); };
  const int values[] = {hp, def, atk, total(hit), total(dodge), total(cri)};
  for (int i = 0; i < 6; ++i) label(kProperties, kFirstTotal + i).setString(plus(values[i]));

  Label& name = label(kProperties, kNextName);
  Label& value = label(kProperties, kNextValue);
  if (lit >= kStars) {
    name.setVisible(false);
    value.setVisible(false);
    return;
  }
  name.setString("");
  if (const ConstellStepDef* next = starOf(index, step, lit + 1)) {
    // For the twelfth star health is not named; when it has no other bonus, the name stays empty.
    const Bonus bonus = bonusOf(next->getHp(), next->getDef(), next->getAtk(), next->getHit(), next->getDodge(),
                                next->getCri(), lit != kStars - 1);
    if (bonus.textId != 0) {
      name.setString(localText(bonus.textId));
      value.setString(plus(bonus.value));
    }
  }
  name.setVisible(true);
  value.setVisible(true);
}

void StarUI::showStarValue(int index, int lit, int step) {
  label(kControls, kOwned).setString(std::to_string(role().getConstellVal()));
  const ConstellStepDef* next = lit < kStars ? starOf(index, step, lit + 1) : nullptr;
  // Cost and chance belong to a next star, so they are hidden when the page is full or the table
  // lacks the star. Only the owned value is written in that case too.
  for (const int tag : {kValueGroup, kNeeded, kRateGroup, kRate}) node(kControls, tag).setVisible(next != nullptr);
  if (!next) return;
  label(kControls, kNeeded).setString(std::to_string(next->getCons()));
  bool found = false;
  const obj_constellTimes tries = constellations().getConstellTimes(index, found);
  // The chance is a fraction that grows with each failed try: a base of 0.25 and 0.125 per try
  // give 0.5 after two tries, shown as 50%. After eight tries it would be 1.25, which the cap
  // shows as 100%. Without an entry for the constellation the base stands alone.
  const float chance =
      found ? next->getConPro() + next->getConProAdd() * static_cast<float>(tries.tries) : next->getConPro();
  const int rate = std::min(static_cast<int>(chance * 100), 100);
  label(kControls, kRate).setString(Utils::makeStr("%d%s", rate, "%"));
}

void StarUI::setpageShow(int index, int step) {
  for (int page = 1; page <= ConstellationCfg::indexMax; ++page) {
    if (Node* shown = node(kPages).getChildByTag(page)) shown->setVisible(page == index);
  }
  setSpriteShow(index, step);
}

void StarUI::setSpriteShow(int index, int step) {
  sprite(kPages, kNameImage).setImage(Utils::makeStr("StarUI_StarLable_%d.png", index));
  sprite(kPages, kIcon).setImage(Utils::makeStr("StarUI_StarIcon_%d.png", index));
  const ConstellCfgDef* page = ConstellationCfg::getCfgByIndex(index, step);
  if (!page) return;
  const Bonus bonus = bonusOf(page->getPageHp(), page->getPageDef(), page->getPageAtk(), page->getPageHit(),
                              page->getPageDodge(), page->getPageCri(), true);
  if (bonus.textId == 0) return;
  label(kProperties, kPageName).setString(localText(bonus.textId));
  label(kProperties, kPageValue).setString(plus(bonus.value));
}

void StarUI::setSpriteMove(int index, int lit) {
  // The marker is a child of the constellation's page, so the old one must be taken away before a
  // new one is set, perhaps on another page. With all twelve stars lit none follows.
  if (mMarker) mMarker->removeFromParent();
  mMarker = nullptr;
  Node* page = node(kPages).getChildByTag(index);
  Node* star = page && lit < kStars ? page->getChildByTag(lit + 1) : nullptr;
  if (!star) return;
  // Raises the star above its neighbours and the blinking ring above the star.
  star->setDepth(1);
  mMarker = &addSprite(*page, "StarUI_lightcircle.png", star->getPosition());
  mMarker->setScale(star->getScaleX());
  mMarker->setAnchorPoint(star->getAnchorPoint());
  mMarker->setDepth(2);
  mMarker->runAction(act::forever(act::sequence({act::fadeOut(0.1f), act::fadeIn(0.1f)})));
}

void StarUI::showCurrentStep(const Constellation& state) {
  Node* page = node(kPages).getChildByTag(state.index);
  // Takes the state from the manager, not mLit and mStep: after a twelfth star those already stand
  // at the start of the next page, while the star to repaint is the twelfth of the old one.
  if (auto* star = page ? dynamic_cast<Sprite*>(page->getChildByTag(state.starLvl)) : nullptr) {
    star->setImage(litImage(state.starStep));
  }
}

void StarUI::showLightSuccessEffect(int index, int lit) {
  Node* page = node(kPages).getChildByTag(index);
  Node* star = page ? page->getChildByTag(lit) : nullptr;
  if (!star) return;
  if (Node* effect = addPassingEffect(*page, SeparateResIDs::sStarUp, star->getPosition(), 5)) {
    effect->setScale(star->getScaleX() * 1.5f);
  }
}

void StarUI::setLastPageIconShow(int step) {
  if (step < 0 || step > 10) return;
  // kStars serves here as an index: it picks the page of constellation 12, and only then counts
  // that page's stars. A step of -1, which stage 0 would pass, is ignored above.
  Node* page = node(kPages).getChildByTag(kStars);
  for (int star = 1; page && star <= kStars; ++star) {
    if (auto* sprite = dynamic_cast<Sprite*>(page->getChildByTag(star))) sprite->setImage(litImage(step));
  }
}

// Lighting

void StarUI::onMenuItemStarClicked() {
  const ConstellCfgDef* page = ConstellationCfg::getCfgByIndex(mIndex, mStep);
  if (!page) return;
  req_constellupg request;
  request.constellId = page->id;
  Tcp::send(request);
  // Stays off until recv has the result, so a second tap cannot send another request meanwhile.
  setStartImageIsEnable(false, false);
}

void StarUI::onMenuItemTipsClicked() { failTip(kTextNoValue); }

void StarUI::recv(int event, int argument, Point, int) {
  // Before a first constellation has been opened there is nothing that a result could refer to.
  if (event != UiMessage::ConstellationResult || mIndex == kNone) return;
  const Constellation state = constellations().getGetConstellState(mIndex);
  const bool singleShown = mListView && isParked(*mListView);
  if (argument == ConstellationMgr::kRefused) {
    // A refusal changed nothing, so the button that the request switched off is simply set again
    // from the value at hand.
    if (singleShown && mLit < kStars) enableByValue(mIndex, mLit, mStep);
    return;
  }
  if (argument == ConstellationMgr::kFailed) {
    mIndex = state.index;
    mLit = state.starLvl;
    mStep = state.starStep;
    failTip(kTextFailed);
    if (!singleShown) return;
    // Written here as well because the return for a finished constellation skips showStarValue.
    label(kControls, kOwned).setString(std::to_string(role().getConstellVal()));
    if (state.starLvl == kStars && state.starStep >= ConstellationCfg::star_stepMax) {
      return setStartImageIsEnable(false, false);
    }
    // The manager still has the full page when the first star of the next one fails, so the step
    // onward from showSigleStarInfo is repeated: 12 on page 3 becomes 0 on page 4.
    if (mLit == kStars) {
      mLit = 0;
      ++mStep;
    }
    // The handler has stored the new count of tries before posting, so the chance shown here
    // already includes this failure.
    showStarValue(mIndex, mLit, mStep);
    enableByValue(mIndex, mLit, mStep);
    return;
  }
  successTip(kTextLit);
  if (!singleShown) return;
  // Moves the view on to the next star; the two calls after it then repaint and celebrate the star
  // just lit, using the state as stored.
  showSigleStarInfo(state.index, state.starLvl, state.starStep);
  showCurrentStep(state);
  showLightSuccessEffect(state.index, state.starLvl);
}

// Browsing other constellations

void StarUI::onMenuItemLeftClicked() {
  if (mBrowsed <= 1) return;
  --mBrowsed;
  label(kControls, kBrowsedLabel).setString(Utils::makeStr("%d/12", mBrowsed));
  // Browsing moves mBrowsed alone, so back at mIndex the light can be set again from mLit and
  // mStep. On any other constellation it stays off, because a request goes out for mIndex.
  if (mBrowsed == mIndex) {
    const ConstellStepDef* next = mLit < kStars ? starOf(mIndex, mStep, mLit + 1) : nullptr;
    if (next && role().getConstellVal() >= next->getCons()) {
      menuItem(kControls, kLightMenu, kLight).setEnabled(true);
    } else {
      setStartImageIsEnable(false, false);
    }
  } else {
    setStartImageIsEnable(false, false);
  }
  setLeftImageIsEnable(mBrowsed != 1);
  setRightImageEnable(!(mBrowsed == mIndex && mStep <= 0));
  browse(mBrowsed);
}

void StarUI::onMenuItemRightClicked() {
  if (mStep == 10 && mBrowsed > 11) return setRightImageEnable(false);
  if (mBrowsed >= ConstellationCfg::indexMax) return setRightImageEnable(false);
  ++mBrowsed;
  label(kControls, kBrowsedLabel).setString(Utils::makeStr("%d/12", mBrowsed));
  if (mBrowsed == mIndex) {
    if (mLit == kStars) {
      setStartImageIsEnable(false, false);
    } else {
      enableByValue(mIndex, mLit, mStep);
      setRightImageEnable(mStep > 0);
    }
  } else {
    setStartImageIsEnable(false, false);
  }
  // kStars stands for the last constellation here, the twelfth.
  if (mBrowsed == kStars) setRightImageEnable(false);
  if (mBrowsed > 1) setLeftImageIsEnable(true);
  browse(mBrowsed);
  // Beyond the one being lit, a constellation is complete only up to the stage before, so the
  // twelfth page's stars get that stage's image.
  if (mBrowsed > mIndex && mBrowsed == kStars) setLastPageIconShow(mStep - 1);
}

// The one shown is complete at the current stage before it, and at the stage before that after it.
void StarUI::browse(int browsed) {
  // With constellation 5 at page 3 and 4 stars lit, browsing to 2 shows 12 stars on page 3, to 7
  // shows 12 on page 2, and back to 5 shows the real 4 on page 3. A count of 12 also hides cost,
  // chance and next bonus.
  const int lit = browsed == mIndex ? mLit : kStars;
  const int step = browsed <= mIndex ? mStep : mStep - 1;
  setAttributeValue(browsed, lit, step);
  showStarValue(browsed, lit, step);
  setpageShow(browsed, step);
}

void StarUI::onMenuItemGoBackClick() {
  for (const int tag : {kControls, kProperties, kPages}) park(node(tag));
  park(node(kFrames, kSingleFrame));
  node(kListDecoration).setPosition({World::getWidth() / 2, World::getHeight() / 2});
  node(kFrames, kListFrame).setPosition({});
  // Builds the cards anew, so they show the stars lit in the meantime.
  initScrollView();
}

// Guidance

void StarUI::showConstelltionGuidSecondClicked() {
  const Newguidance* step = NewguidanceCfg::getCfgByName("constellation_3");
  if (!step) return;
  const Constellation state = constellations().getGetConstellState(1);
  // Opens the first constellation just as a tap on its card does, and before the tip is made,
  // since the tip points at the light button in its place in the single view.
  showStartProgressMap(state);
  showSigleStarInfo(state.index, state.starLvl, state.starStep);
  const MenuItem& light = menuItem(kControls, kLightMenu, kLight);
  const Point target = light.getWorldPosition();
  ForceGuidanceTips* tip =
      UIMgr::createGuidanceTipsByTransparentIcon({242, 76}, {this, &StarUI::showConstelltionGuidThirdClicked}, target,
                                                 nullptr, step->content, step->direction, target, {-60, 10}, 0, false);
  // The player reads the button's word, and beside it the star's cost and the points at hand.
  if (!tip) return;
  tip->keepBubbleClearOf(light.getWorldBoundingBox());
  addChild(tip, 20);
  tip->keepBubbleOffTheWordsOf(*this);
  // A star costs points: a player who would rather keep them now leaves by the close button, as without the lesson,
  // which is over.
  tip->leaveFree(*this);
  // Cleared once the second tip is up, so a later rebuild of the list does not start the lesson
  // again.
  NewGuildMgr::mCurrent->mStarUpGuide = false;
}

void StarUI::showConstelltionGuidThirdClicked() {
  onMenuItemStarClicked();
  NewGuildMgr::mCurrent->mStarUpGuide = false;
}
