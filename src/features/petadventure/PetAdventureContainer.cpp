/*
 * Lays the pet adventure's copies out on pages of cells and turns a tap on one into a request to
 * open it. On first entering the scene a grid collects its configuration rows, splits them into
 * admitted and locked copies, sets mCopyCount and has createCells draw them in that order. Parts
 * of a cell are children of the grid itself, and the buttons are found again by tag. The touch
 * handlers share one press shade and mIsDragging, which tells a swipe from a tap. A tap records
 * the copy with the screen and the manager before power and energy are checked.
 */
#include "features/petadventure/PetAdventureContainer.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureUI.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

enum Text {
  kTextRecommended = 10869,
  kTextFromLevel = 12102,
  kTextTimeLeft = 66687,
  kTextDaysLeft = 76111,
  kTextTooWeak = 66727,
};

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr float kCellStep = 220;
constexpr float kRowStep = 1.3f * 164;
constexpr Size kCellBack{180, 150};
/// What a text leaves free of the cell's width, and how far below the cell's middle a locked copy names its level.
constexpr float kTextMargin = 12;
/// A copy's name stands on the card's top gilt, which is 11 px deep at each side: it keeps a little inside it.
constexpr float kNameWidth = 144;
constexpr float kLockedLevelBelow = 52;
/// An event's time left stands at the top of its cell, inside the gilt: no wider than this, and this far above the
/// recommended power's row.
constexpr float kTimeLeftWidth = 150;
constexpr float kTimeLeftAbove = 143;
/// The recommended power lies on a strip of ink whose band is 22 px high and 4 px below the picture's middle (of 30):
/// the strip stands that much higher, less the pixel by which the gold stands below the texts, so that the band's
/// middle meets the gold's; the gold, 24 px high, is pressed to 20 so as to lie on the band.
constexpr float kForceInkBelow = 4;
constexpr float kForceGoldHeight = 0.85f;
constexpr float kIconScale = 0.6f;
constexpr float kTitleSize = 22;
constexpr float kSmallSize = 20;
constexpr Color kTitleColour{255, 169, 0};
constexpr Color kLockedTint{98, 98, 98};
constexpr Color kLockedText{147, 124, 96};
constexpr Color kTooStrong{255, 0, 0};
constexpr int kLabelDepth = 10;
// A copy's button is tagged with its scene id and its power strip with the id plus this: copy 1200
// has its strip under 6200. Scene ids must be such that neither number meets another copy's tags
// or kShadeTag.
constexpr int kForceTagStep = 5000;
constexpr int kShadeTag = 20000;
constexpr Size kShadeSize{175, 145};
constexpr int kShadeOpacity = 150;
constexpr int kShadeDepth = 100;
// Where the shade waits between presses, far outside the pages.
constexpr Point kShadeParking{30000, 30000};

PetAdventureMgr* adventure() { return PetAdventureMgr::mCurrent; }

bool isGuided() { return NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetAdventureGuide; }

/// The y of a row's labels, `share` of the page's height up, on row `r`.
float rowY(float share, int r) { return share * PetAdventureUI::kPageHeight - kRowStep * static_cast<float>(r); }

Label& addOutlined(Node& parent, const std::string& text, float size, Point place, Color colour = color::kWhite) {
  Label& label = outline(addLabel(parent, text, size, place, colour));
  label.setDepth(kLabelDepth);
  return label;
}

/// "Ends in 3h 20m"; past a day, in days and hours, as an event that lasts a year would read ill in hours.
std::string timeLeftText(int seconds) {
  // For example, 90000 seconds give 1 day and 1 hour, and 86399 give 23 hours and 59 minutes. What
  // remains below the smaller unit is cut off, not rounded.
  if (seconds >= kSecondsPerDay)
    return localText(kTextDaysLeft, seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
  return localText(kTextTimeLeft, seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
}

}  // namespace

// Cells run along a row, then down, then on to the next page. Cell 13 has c = 1, r = 3 % 2 = 1 and
// p = 1: its x is 440 - 110 = 330 plus one page width, and its y is one row step below the first
// row.
Point PetAdventureGrid::cellPosition(int n) {
  const int c = n % kColumns;
  const int r = n / kColumns % kRows;
  const int p = n / (kColumns * kRows);
  return {kCellStep * static_cast<float>(c + 1) - kCellStep / 2 + PetAdventureUI::kPageWidth * static_cast<float>(p),
          0.8f * PetAdventureUI::kPageHeight - kRowStep * static_cast<float>(r)};
}

// Goes up from the grid through the scroll view to the screen. It is null while the grid is not
// attached that way, so callers test it.
PetAdventureUI* PetAdventureGrid::screen() const {
  const Node* view = getParent();
  return view ? dynamic_cast<PetAdventureUI*>(view->getParent()) : nullptr;
}

// Both level limits are inclusive. A scene without a row is not admitted, and without a main role
// the level counts as 0.
bool PetAdventureGrid::admits(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
  return scene && scene->getMinLevel() <= level && level <= scene->getMaxLevel();
}

int PetAdventureGrid::pageCount() const {
  constexpr int kCellsPerPage = kColumns * kRows;
  // Rounds up: 8 copies give 15 / 8 = 1 page and 9 give 16 / 8 = 2. No copies give 0, which the
  // clamp raises to 1.
  return std::clamp((mCopyCount + kCellsPerPage - 1) / kCellsPerPage, 1, PetAdventureUI::kPages);
}

void PetAdventureGrid::onEnter() {
  Layer::onEnter();
  // A node can enter the scene more than once, and a second build would double the cells. The
  // levels, powers and times shown therefore stay those of the first entry.
  if (mBuilt) return;
  mBuilt = true;
  collect();
}

// Expects mCopyCount to be set already. With 3 admitted and 2 locked copies, cells 0 to 2 take the
// admitted ones and cells 3 and 4 the locked ones at n - 3. A copy without a scene row leaves its
// cell empty, and the others do not move up.
void PetAdventureGrid::createCells(const std::vector<int>& admitted, const std::vector<int>& locked) {
  if (mCopyCount < 1) return;
  const int open = static_cast<int>(admitted.size());
  std::vector<Label*> names;
  for (int n = 0; n < mCopyCount; ++n) {
    if (n < open) {
      if (Label* name = addAdmittedCell(admitted[static_cast<size_t>(n)], n)) names.push_back(name);
    } else if (n - open < std::ssize(locked)) {
      addLockedCell(locked[static_cast<size_t>(n - open)], n);
    }
  }
  // A long name is set smaller to fit its card, and the names beside it with it, so that none reads larger.
  fitInOneType(names);
  addPressShade();
}

Label* PetAdventureGrid::addAdmittedCell(int sceneId, int n) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return nullptr;
  const Point place = cellPosition(n);
  const int r = n / kColumns % kRows;
  addSlice(*this, "CommonToolTip_BG.png", kCellBack, place);

  CItemButton* button = CItemButton::createBySprite(scene->copyIcon, "0", kUiFont, kSmallSize);
  button->addHandler(ControlEvent::TouchDown, {this, &PetAdventureGrid::onDescAwardTouchDownClicked},
                     "onDescAwardTouchDownClicked");
  button->addHandler(ControlEvent::DragInside, {this, &PetAdventureGrid::onDescAwardDragInsideClicked},
                     "onDescAwardDragInsideClicked");
  button->addHandler(ControlEvent::TouchUpInside, {this, &PetAdventureGrid::onDescAwardTouchUpInsideClicked},
                     "onDescAwardTouchUpInsideClicked");
  // A release outside the button and a cancelled touch end alike, so one handler serves both.
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &PetAdventureGrid::onDescAwardTouchUpOutsideClicked}, "onDescAwardTouchUpOutsideClicked");
  button->setPosition(place);
  button->setScale(kIconScale);
  // The touch handler reads the scene id back from this tag, and the guidance finds the first copy
  // by it.
  button->setTag(sceneId);
  addChild(button);

  Label& name =
      addOutlined(*this, Utils::makeStr("%s", scene->name), kTitleSize, {place.x, rowY(0.7f, r)}, kTitleColour);
  name.setMaxWidth(kNameWidth);

  const float forceY = rowY(0.62f, r);
  if (mActivities) {
    const PetAdventureCfgDef* row = PetAdventureCfg::getPetAdventureCfgDef(sceneId);
    const PetAdventureMgr* manager = adventure();
    // A row with -1 for both times has no window and shows no time left. The time is worked out
    // once, here, and does not count down by itself.
    if (row && manager && (row->beginTime != -1 || row->endTime != -1)) {
      addOutlined(*this, timeLeftText(row->endTime - manager->mServerTime), kTitleSize,
                  {place.x, forceY + kTimeLeftAbove})
          .setMaxWidth(kTimeLeftWidth);
    }
  }

  // The node stands at the origin, so its children use the grid's own coordinates. It gathers the
  // strip, the gold and the two texts under one tag, by which firstCopysCell finds them.
  Node& force = addNode(*this, {}, sceneId + kForceTagStep);
  addSlice(force, "LevelChoose_Fightpoint.png", {178, 30}, {place.x - 2, forceY + kForceInkBelow - 1}).setScaleX(1.5f);
  addSprite(force, "MainUI_fightpoint.png", {place.x - 8, forceY - 1}).setScaleY(kForceGoldHeight);
  Label& caption = addOutlined(force, localText(kTextRecommended), kSmallSize, {place.x - 66, forceY});
  caption.setAnchorPoint(anchor::kLeft);
  // A power equal to the recommended one is enough and stays white. For the normal copies mayOpen
  // makes the same comparison and refuses the tap; for the activity copies red is only a hint.
  const bool tooStrong = World::mMainRole && World::mMainRole->getBattleForce() < scene->fightPoint;
  Label& figure = addOutlined(force, Utils::makeStr("%d", scene->fightPoint), kSmallSize, {place.x + 10, forceY},
                              tooStrong ? kTooStrong : color::kWhite);
  figure.setAnchorPoint(anchor::kLeft);
  return &name;
}

// The picture is a plain sprite without handlers or a tag, so a locked copy does not answer a tap.
void PetAdventureGrid::addLockedCell(int sceneId, int n) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return;
  const Point place = cellPosition(n);
  addSlice(*this, "CommonToolTip_BG.png", kCellBack, place);
  Sprite& picture = addSprite(*this, scene->copyIcon, {place.x, place.y + 10});
  picture.setScale(kIconScale);
  picture.setColor(kLockedTint);
  // Under the picture and its lock, in the cell.
  Label& level = outline(addLabel(*this, localText(kTextFromLevel, scene->getMinLevel()), kTitleSize,
                                  {place.x, place.y - kLockedLevelBelow}, kLockedText));
  level.setMaxWidth(kCellBack.width - kTextMargin);
  level.setDepth(kLabelDepth);
  addSprite(*this, "LevelChoose_Lock.png", place);
}

// One shade serves all the cells: pressing moves it over the button. Its depth of 100 puts it
// above the labels, which are at 10.
void PetAdventureGrid::addPressShade() {
  NineSlice& shade = addSlice(*this, "gray_for_dieing.png", kShadeSize, kShadeParking, kShadeTag);
  shade.setVisible(false);
  shade.setColor(color::kBlack);
  shade.setOpacity(kShadeOpacity);
  shade.setDepth(kShadeDepth);
}

// Brings the scroll view to rest on a page and passes that page's number to the screen.
void PetAdventureGrid::snap() {
  int page = 0;
  auto* view = dynamic_cast<ScrollView*>(getParent());
  PageSnap::adjustScrollView(view, pageCount(), &page);
  if (PetAdventureUI* owner = screen()) owner->setSpirtePostion(page);
}

// Pressing a copy

void PetAdventureGrid::onDescAwardTouchDownClicked(Node* button) {
  if (Node* shade = getChildByTag(kShadeTag)) {
    shade->setVisible(true);
    shade->setPosition(button->getPosition());
  }
}

// From here on the touch counts as a swipe: the shade goes, and the release will snap to a page
// instead of opening a copy.
void PetAdventureGrid::onDescAwardDragInsideClicked(Node* button) {
  mIsDragging = true;
  if (Node* shade = getChildByTag(kShadeTag)) {
    shade->setVisible(false);
    shade->setPosition(button->getPosition());
  }
}

// The touch has ended without a tap, so the flag is cleared for the next one.
void PetAdventureGrid::onDescAwardTouchUpOutsideClicked() {
  if (PetAdventureUI* owner = screen()) owner->HideGotoCopyDialog();
  snap();
  mIsDragging = false;
}

void PetAdventureGrid::onDescAwardTouchUpInsideClicked(Node* button) {
  if (Node* shade = getChildByTag(kShadeTag)) {
    shade->setVisible(false);
    shade->setPosition(kShadeParking);
  }
  // The release that ends a swipe can still fall inside the button. It must not open the copy, so
  // it settles the page and stops here.
  if (mIsDragging) {
    snap();
    mIsDragging = false;
    return;
  }
  PetAdventureUI* owner = screen();
  PetAdventureMgr* manager = adventure();
  if (!owner || !manager || !World::mMainRole) return;
  // During the guidance the normal grid may put its first admitted copy in place of the one
  // touched, so the id from here on is the answer and not the button's tag.
  const int sceneId = tappedScene(button->getTag());
  // Both are told before the checks, so the choice stands even when the copy is then refused for
  // power or energy.
  owner->setCurrentScene(sceneId);
  manager->mAdventureSceneId = sceneId;
  if (!mayOpen(sceneId)) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  // Energy equal to the cost is enough; below it the dialog for more energy takes the place of the
  // copy's.
  if (scene && World::mMainRole->getFat() < scene->energyConsumption) return uiMgr().showAddEnergyDialog();
  owner->showPetAdventureAccess(sceneId);
  mIsDragging = false;
}

// The normal copies

PetAdventureContainer* PetAdventureContainer::create() { return make<PetAdventureContainer>(); }

// Every normal row is counted, admitted or not, and both lists keep the order of the
// configuration.
void PetAdventureContainer::getCommonCopyData() {
  const std::vector<const PetAdventureCfgDef*> rows = PetAdventureCfg::getNormalCopy();
  mCopyCount = static_cast<int>(rows.size());
  std::vector<int> admitted;
  std::vector<int> locked;
  for (const PetAdventureCfgDef* row : rows)
    (admits(row->getSceneid()) ? admitted : locked).push_back(row->getSceneid());
  createContent(admitted, locked);
}

void PetAdventureContainer::createContent(const std::vector<int>& admitted, const std::vector<int>& locked) {
  // The first admitted copy in configuration order is the one the guidance points at. If none is
  // admitted the id stays -1, which the methods below read as no copy.
  if (!admitted.empty()) mFirstOpenSceneId = admitted.front();
  createCells(admitted, locked);
}

Point PetAdventureContainer::getContainerFristWorldPos() const {
  const Node* first = mFirstOpenSceneId == -1 ? nullptr : getChildByTag(mFirstOpenSceneId);
  return first ? first->getWorldPosition() : Point();
}

// The power strip is looked up by the copy's id plus kForceTagStep, and is null when no copy is
// admitted.
Rect PetAdventureContainer::firstCopysCell(Size cell) const {
  const Node* force = mFirstOpenSceneId == -1 ? nullptr : getChildByTag(mFirstOpenSceneId + kForceTagStep);
  return cellWithItsParts(getContainerFristWorldPos(), cell, force);
}

void PetAdventureContainer::chooseFirstCopy() {
  if (Node* first = mFirstOpenSceneId == -1 ? nullptr : getChildByTag(mFirstOpenSceneId)) {
    // A flag left by a swipe would make the tap handler snap to a page instead of opening the
    // copy.
    mIsDragging = false;
    onDescAwardTouchUpInsideClicked(first);
  }
}

int PetAdventureContainer::tappedScene(int sceneId) const {
  return isGuided() && mFirstOpenSceneId != -1 ? mFirstOpenSceneId : sceneId;
}

// A recommended power of 5000 refuses 4999 with a tip and lets 5000 through. It relies on a main
// role, which the tap handler has tested before.
bool PetAdventureContainer::mayOpen(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (scene && World::mMainRole->getBattleForce() < scene->fightPoint) {
    failTip(kTextTooWeak);
    return false;
  }
  return true;
}

// The activity copies

PetAdventureActContainer* PetAdventureActContainer::create() { return make<PetAdventureActContainer>(); }

void PetAdventureActContainer::getActCopyData() {
  const std::vector<const PetAdventureCfgDef*> rows = PetAdventureCfg::getActivityCopy();
  // Counted as rows are accepted, so that a closed event leaves no gap among the cells and
  // mCopyCount equals the two lists together.
  mCopyCount = 0;
  const PetAdventureMgr* manager = adventure();
  // Read once, while the grid is being built, so the server's time has to be there before the grid
  // enters the scene. Without a manager it is 0, and every copy with a window is left out.
  const int now = manager ? manager->mServerTime : 0;
  std::vector<int> admitted;
  std::vector<int> locked;
  for (const PetAdventureCfgDef* row : rows) {
    // Needs both times above 0; otherwise the copy is shown at all times. The limits are
    // inclusive: a window from 100 to 200 shows the copy at 100 and at 200, but not at 201.
    const bool windowed = row->beginTime > 0 && row->endTime > 0;
    if (windowed && (now < row->beginTime || now > row->endTime)) continue;
    (admits(row->getSceneid()) ? admitted : locked).push_back(row->getSceneid());
    ++mCopyCount;
  }
  createActContent(admitted, locked);
}

// Keeps no first copy, since the guidance's redirected tap belongs to the normal grid alone.
void PetAdventureActContainer::createActContent(const std::vector<int>& admitted, const std::vector<int>& locked) {
  createCells(admitted, locked);
}
