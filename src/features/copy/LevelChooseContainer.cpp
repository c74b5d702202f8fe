#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "hooks/Events.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Text {
  kTextFightPoint = 12101,
  kTextOpensAt = 12102,
  kTextNoEliteEntries = 12105,
  kTextNoPetEliteEntries = 66085,
  kTextResetPrintCopy = 12103,
  kTextLockedByLevel = 69535,
  kTextLockedByCopy = 69536,
};

constexpr int kPressOverlay = 20000;
constexpr int kColumns = 4;
constexpr float kRowStep = 213.2f;
constexpr float kPictureScale = 0.6f;
constexpr int kTextDepth = 10;
constexpr float kNameWidth = 148;  // inside the gilt of the cell's frame, which long names in wide letters overrun
constexpr float kNameFont = 22;
/// How far a name or a locked copy's level stands under the cell's middle, as a share of the grid's height, less a lift
/// that keeps the tails of its letters off the gilt of the cell's frame.
constexpr float kNameBelow = 0.1f;
constexpr float kNameLift = 2;
constexpr float kCaptionWidth = 140;  // on the button
constexpr float kStampTurn = -38;
// Aslant, the stamp keeps to the copy's picture, clear of the name below it.
constexpr float kStampScale = 0.55f;
constexpr Point kStampLift{0, 5};

/// Whether the copy waits for its reset, as its kind tells.
bool waitsForReset(SceneType kind, int copyId) {
  bool cleared = false;
  events::publish(ChooserCopyCleared{kind, copyId, &cleared});
  return cleared;
}

/// Whether a print copy or pet camp is cleared and waits for its reset; no other kind has the refresh button.
bool isCleared(SceneType kind, int copyId) {
  return (kind == SceneType::BlueprintCopy || kind == SceneType::PetCopy) && waitsForReset(kind, copyId);
}

/// Whether a team copy was fought today, which carries the cleared stamp until the day's reset.
bool isTeamCopyFought(SceneType kind, int copyId) { return kind == SceneType::HireCopy && waitsForReset(kind, copyId); }

}  // namespace

ZORQ_LAYOUT_CLASS(LevelChooseContainer);

LevelChooseDialog& LevelChooseContainer::chooser() const {
  return static_cast<LevelChooseDialog&>(*getParent()->getParent());
}

void LevelChooseContainer::createControl(const std::vector<int>& open, const std::vector<int>& locked, int cellCount) {
  removeAllChildren();
  mFirstCopy = itemAt(open, 0);
  // A page is as wide as the view; the grid scrolls over the pages that its cells fill, and no further.
  const float pageWidth = static_cast<ScrollView&>(*getParent()).getViewSize().width;
  mPageCount = std::clamp((cellCount + kCellsPerPage - 1) / kCellsPerPage, 1, kPages);
  setContentSize({pageWidth * static_cast<float>(mPageCount), getContentSize().height});
  const Size size = getContentSize();
  std::map<int, std::vector<Label*>> pages;  // the cells' names and locked lines, by page
  for (int cell = 0; cell < cellCount; ++cell) {
    const Point centre(
        220.0f * static_cast<float>(cell % kColumns) + 110 + static_cast<float>(cell / kCellsPerPage) * pageWidth,
        0.8f * size.height - kRowStep * static_cast<float>(cell / kColumns % 2));
    addSlice(*this, "CommonToolTip_BG.png", {180, 150}, centre);
    if (cell < std::ssize(open)) {
      pages[cell / kCellsPerPage].push_back(&addOpenCell(*SceneCfg::getCfg(open[cell]), centre));
      const auto row = static_cast<float>(cell / kColumns % 2);
      createMakeprintInfor(chooser().mCopyKind, open[cell], centre + kStampLift,
                           {centre.x, 0.8f * size.height - kRowStep * row - 100});
    } else if (Label* line = addLockedCell(SceneCfg::getCfg(itemAt(locked, cell - std::ssize(open))), centre)) {
      pages[cell / kCellsPerPage].push_back(line);
    }
  }
  for (const auto& [page, names] : pages) fitInOneType(names);  // a page's rows read as one grid

  NineSlice& overlay = addSlice(*this, "gray_for_dieing.png", {175, 145}, kParkingPlace);
  overlay.setColor(color::kBlack);
  overlay.setOpacity(150);
  overlay.setTag(kPressOverlay);
  overlay.setDepth(100);
}

Rect LevelChooseContainer::firstCopysCell(Size cell) const {
  return cellWithItsParts(getContainerFristWorldPos(), cell, getChildByTag(mFirstCopy + kFightPoint));
}

Label& LevelChooseContainer::addOpenCell(const SceneCfgDef& copy, Point centre) {
  CItemButton* picture = CItemButton::createBySprite(copy.copyIcon);
  picture->setPosition(centre);
  picture->setScale(kPictureScale);
  picture->addHandler(ControlEvent::TouchDown, {this, &LevelChooseContainer::onGoLevelItemTouchDownClicked});
  picture->addHandler(ControlEvent::DragInside, {this, &LevelChooseContainer::onGoLevelItemDragInsideClicked});
  picture->addHandler(ControlEvent::TouchUpInside, {this, &LevelChooseContainer::onGoLevelItemTouchUpInsideClicked},
                      "onGoLevelItemTouchUpInsideClicked");
  picture->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                      {this, &LevelChooseContainer::onGoLevelItemTouchUpOutsideClicked});
  addChild(picture, 0, copy.getSceneID());

  const float height = getContentSize().height;
  Label& name =
      outline(addLabel(*this, copy.name, kNameFont, centre - Point(0, kNameBelow * height - kNameLift), {255, 169, 0}));
  name.setDepth(kTextDepth);
  name.setMaxWidth(kNameWidth);

  const Point line = centre - Point(0, 0.18f * height);
  Node& force = addNode(*this, {}, copy.getSceneID() + kFightPoint);
  addSlice(force, "LevelChoose_Fightpoint.png", {178, 30}, line - Point(2, 0)).setScaleY(1.5f);
  addSprite(force, "MainUI_fightpoint.png", line - Point(8, 1));
  outline(addLabel(force, localText(kTextFightPoint, copy.fightPoint), 20, line - Point(isEnglish() ? 80 : 66, 0),
                   color::kWhite, {0, 0.5f}));
  // A team copy fought today carries the stamp of a cleared copy until the day's reset.
  if (isTeamCopyFought(chooser().mCopyKind, copy.getSceneID())) {
    Sprite& stamp = addSprite(*this, "MultiLevel_ClearLable.png", centre + kStampLift);
    stamp.setRotation(kStampTurn);
    stamp.setScale(kStampScale);
    stamp.setTag(copy.getSceneID() + kClearedStamp);
    stamp.setDepth(kTextDepth);
  }
  return name;
}

void LevelChooseContainer::createMakeprintInfor(SceneType kind, int copyId, Point stampPosition, Point buttonPosition) {
  if (!isCleared(kind, copyId)) return;
  Sprite& stamp = addSprite(*this, "MultiLevel_ClearLable.png", stampPosition);
  stamp.setRotation(kStampTurn);
  stamp.setScale(kStampScale);
  stamp.setTag(copyId + kClearedStamp);
  stamp.setDepth(kTextDepth);

  CItemButton* refresh = CItemButton::createBySprite("CommonBtn-Normal.png", 0);
  refresh->setPosition(buttonPosition);
  refresh->addHandler(ControlEvent::DragInside, {this, &LevelChooseContainer::refreshDragInsideClicked});
  refresh->addHandler(ControlEvent::TouchUpInside, {this, &LevelChooseContainer::refreshTouchUpInsideClicked},
                      "refreshTouchUpInsideClicked");
  refresh->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                      {this, &LevelChooseContainer::refreshTouchUpOutsideClicked});
  addChild(refresh, 0, copyId + kRefreshButton);
  Label& caption = outline(addLabel(*this, localText(kTextResetPrintCopy), 22, buttonPosition));
  caption.setTag(copyId + kRefreshLabel);
  caption.setDepth(kTextDepth);
  caption.setMaxWidth(kCaptionWidth);
  node(copyId + kFightPoint).setVisible(false);
}

void LevelChooseContainer::refreshTouchUpOutsideClicked() {
  chooser().snapToPage();
  mIsRefreshDragged = false;
}

void LevelChooseContainer::refreshTouchUpInsideClicked(Node* button) {
  chooser().settle();
  if (std::exchange(mIsRefreshDragged, false)) return;
  const SceneType kind = chooser().mCopyKind;
  if (kind == SceneType::BlueprintCopy || kind == SceneType::PetCopy) {
    events::publish(ChooserCopyResetWanted{kind, button->getTag() - kRefreshButton});
  }
}

Label* LevelChooseContainer::addLockedCell(const SceneCfgDef* copy, Point centre) {
  if (copy) addLockedButton(*copy, centre);
  if (!copy || chooser().mCopyKind == SceneType::NormalCopy) {
    addSprite(*this, "LevelChoose_Lock.png", centre);
    return nullptr;
  }
  Sprite& picture = addSprite(*this, copy->copyIcon, centre + Point(0, 10));
  picture.setScale(kPictureScale);
  picture.setColor({98, 98, 98});
  // Where an open copy names itself, under the picture: across it, the words ran past the picture's edges.
  Label& level = outline(addLabel(*this, localText(kTextOpensAt, copy->getMinLevel()), 22,
                                  centre - Point(0, kNameBelow * getContentSize().height - kNameLift), {147, 124, 96}));
  level.setDepth(kTextDepth);
  level.setMaxWidth(kNameWidth);
  return &level;
}

void LevelChooseContainer::addLockedButton(const SceneCfgDef& copy, Point centre) {
  // Unseen, over the cell's picture: it only says why the copy is closed.
  CItemButton* button = CItemButton::createBySprite(copy.copyIcon);
  button->setPosition(centre);
  button->setScale(kPictureScale);
  button->setOpacity(0);
  button->addHandler(ControlEvent::DragInside, {this, &LevelChooseContainer::onGoLevelItemDragInsideClicked});
  button->addHandler(ControlEvent::TouchUpInside, {this, &LevelChooseContainer::onLockedLevelItemClicked},
                     "onLockedLevelItemClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &LevelChooseContainer::onGoLevelItemTouchUpOutsideClicked});
  addChild(button, 0, copy.getSceneID());
}

void LevelChooseContainer::onLockedLevelItemClicked(Node* cell) {
  if (std::exchange(mIsDragged, false)) return chooser().snapToPage();
  const SceneCfgDef* copy = SceneCfg::getCfg(cell->getTag());
  if (!copy) return;
  if (copy->getMinLevel() > World::mMainRole->getLvl()) return failTip(kTextLockedByLevel, copy->getMinLevel());
  failTip(kTextLockedByCopy);
}

void LevelChooseContainer::onGoLevelItemTouchDownClicked(Node* cell) {
  node(kPressOverlay).setPosition(cell->getPosition());
}

void LevelChooseContainer::onGoLevelItemDragInsideClicked() {
  mIsDragged = true;
  chooser().DeleteSprite();
  park(node(kPressOverlay));
}

void LevelChooseContainer::onGoLevelItemTouchUpOutsideClicked() {
  mIsDragged = false;
  park(node(kPressOverlay));
  chooser().settle();
}

void LevelChooseContainer::onGoLevelItemTouchUpInsideClicked(Node* cell) {
  park(node(kPressOverlay));
  if (std::exchange(mIsDragged, false)) return chooser().snapToPage();
  chooseCopy(chooser().guidesToFirstCopy() ? mFirstCopy : cell->getTag());
}

void LevelChooseContainer::chooseCopy(int copyId) {
  const MainRole& role = *World::mMainRole;
  chooser().mChosenCopy = copyId;
  chooser().setEnergyValueShow(copyId);  // the cost is the chosen copy's
  if (role.getFat() < SceneCfg::getCfg(copyId)->energyConsumption) return uiMgr().showAddEnergyDialog();

  switch (chooser().mCopyKind) {
    case SceneType::EliteCopy:
      if (role.getEliteTimes() <= 0) return failTip(kTextNoEliteEntries);
      [[fallthrough]];
    case SceneType::HireCopy:
    case SceneType::BlueprintCopy:
    case SceneType::PetCopy:
      // A team copy fought today offers another run for a price.
      if (isTeamCopyFought(chooser().mCopyKind, copyId)) {
        return events::publish(ChooserCopyResetWanted{chooser().mCopyKind, copyId});
      }
      if (isCleared(chooser().mCopyKind, copyId)) return;  // its refresh button serves it
      [[fallthrough]];
    case SceneType::NormalCopy:
      chooser().setDialogContent(copyId);
      if (chooser().mCopyKind == SceneType::EliteCopy && chooser().guidesToFirstCopy()) chooser().goToCopyGuidance();
      return;
    case SceneType::PetEliteCopy:
      if (role.getPetEliteTimes() <= 0) return failTip(kTextNoPetEliteEntries);
      return chooser().showPetEliteAccess(copyId);
    default: return;
  }
}
