/*
 * Builds the list of mystical copies, a row for each list with a boss header and up to three
 * difficulty cards, and handles touches on the cards. createContent takes the rows and the tab
 * from the owning MysticalCopyUI and has initBossNode fill each row; refreshData drops that
 * content and builds it anew. Tags link building to later use: a row carries its list id and a
 * column its index, from which upEveryFreshTime finds the countdowns and onTouchUpInside the
 * chosen scene. The container must already hang in the screen's tree when onEnter runs.
 */
#include <array>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

enum Tag { kHeaderNode = 480, kCountdown = 500, kFirstColumn = 100, kHighlight = 20000 };
enum TextId {
  kTextEnergy = 10862,
  kTextFirstDifficulty = 10866,
  kTextChangingForce = 10869,
  kTextNotOpen = 10872,
  kTextTooWeak = 10873,
  kTextFixedForce = 10874,
  kTextOpensAtLevel = 11659,
  kTextCloses = 68110,
  kTextOpens = 68111,
};

constexpr int kColumns = 3;
constexpr float kRowCentre = 132.5f;
constexpr Size kRowSize{830, 250};
constexpr Point kRowBackground{-25, 0};
constexpr Point kHeaderPlace{-334, -2};
constexpr std::array<Point, kColumns> kColumnPlaces{{{-131, -9.5f}, {74, -9.5f}, {279, -9.5f}}};
constexpr Size kCardSize{207, 224};
constexpr Point kCardPlace{0, 6.7f};
constexpr Size kHighlightSize{198, 215};
constexpr Point kParked{30000, 30000};
constexpr int kHighlightOpacity = 150;
constexpr int kDimOpacity = 110;
constexpr int kGateOpacity = 180;
constexpr int kCountdownOpacity = 120;
constexpr float kFontSize = 24;
constexpr float kCardTextWidth = 180;
constexpr float kDifficultyWidth = 150;  // leaves room for the ornaments beside it
constexpr float kOrnamentGap = 14;
constexpr float kOrnamentScale = 0.6f;
constexpr float kBandScale = 0.62f;  // of each half of the name's band, 150 wide
constexpr float kNameWidth = 176;    // inside the band
constexpr Point kPortraitPlace{0, -6};
constexpr float kPortraitScale = 0.7f;
constexpr Point kCountdownPlace{0, -92};
constexpr float kCountdownWidth = 168;  // inside its 180-wide frame
constexpr Color kDifficultyColour{238, 216, 142};
constexpr Color kOpenColour{0, 255, 0};
constexpr Color kClosedColour{255, 0, 0};
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The configured mode decides the rows' layout, the header's countdown frame and whether battle
// force bars entry.
FunctionType listMode() { return GameFunctionCfg::functionData.MysticalCopy; }
MysticalCopyMgr& manager() { return *MysticalCopyMgr::mCurrent; }

Label& place(Label& label, float width) {
  label.setMaxWidth(width);
  label.setFontName("Helvetica-Bold");
  return label;
}

/// "dd:hh:mm:ss".
std::string cycleTime(int seconds) {
  // Each unit is what the larger ones leave over: 93784 seconds give "01:02:03:04".
  return Utils::makeStr("%02d:%02d:%02d:%02d", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                        seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

// The screen is the parent of the view that holds this container. The result is null while either
// link is missing, so callers test it before use.
MysticalCopyUI* MysticalCopyContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<MysticalCopyUI*>(view->getParent()) : nullptr;
}

void MysticalCopyContainer::onEnter() {
  Layer::onEnter();
  // onEnter can run more than once for the same node; without the flag each entry would add
  // another highlight and start the schedule again.
  if (mBuilt) return;
  mBuilt = true;
  createControl();
  schedule("cycle", 1, [this] { upEveryFreshTime(); });
}

void MysticalCopyContainer::createControl() {
  createContent();
  NineSlice& highlight = addSlice(*this, "gray_for_dieing.png", kHighlightSize);
  // The highlight is a child of the container and not of mContent, so refreshData leaves it alone.
  // One highlight serves all cards and waits hidden at the parking place between touches.
  highlight.setVisible(false);
  highlight.setColor(color::kBlack);
  highlight.setOpacity(kHighlightOpacity);
  highlight.setTag(kHighlight);
  highlight.setPosition(kParked);
  highlight.setDepth(2);
}

void MysticalCopyContainer::refreshData() {
  if (mContent) mContent->removeFromParent();
  // Cleared before rebuilding because createContent returns early without a screen. mContent then
  // stays null, which upEveryFreshTime tests for.
  mContent = nullptr;
  createContent();
}

void MysticalCopyContainer::createContent() {
  MysticalCopyUI* owner = screen();
  if (!owner) return;
  mContent = &addNode(*this);
  const std::vector<MysticalCopyUI::Row> rows = owner->rows();
  const int count = static_cast<int>(rows.size());
  const bool changing = listMode() == FunctionType::ChangeMysticalCopy && owner->tab() == MysticalCopyUI::kNormalTab;
  std::vector<Label*> names;
  for (int i = 0; i < count; ++i) {
    // Rows are placed from the top down, and outside the changing layout each page has two slots.
    // With two pages there are four slots, so row 0 stands at four steps less the centre and row 3
    // at one; three rows leave the lowest slot empty.
    const float slots = changing ? static_cast<float>(count) : 2.0f * static_cast<float>(owner->pageCount());
    const float y = (slots - static_cast<float>(i)) * kRowStep - kRowCentre;
    Node& row = addNode(*mContent, {kRowX, y}, rows[static_cast<std::size_t>(i)].listId);
    if (const MysticalCopyListCfgDef* list = MysticalCopyListCfg::getCfg(rows[static_cast<std::size_t>(i)].listId)) {
      names.push_back(&initBossNode(row, *list, rows[static_cast<std::size_t>(i)].open));
    } else {
      // A list without a config row is reported and leaves a gap, as the places of the other rows
      // depend only on their index.
      engine::reportFault("mysticalcopylist.ini has no row {}", rows[static_cast<std::size_t>(i)].listId);
    }
  }
  fitInOneType(names);  // the bosses' names read as one column, a long one setting its type
}

// Called from createContent once the screen is known, which is why it may dereference it; the main
// role has to exist too. The name label is returned so that the caller can fit all names to one
// type size.
Label& MysticalCopyContainer::initBossNode(Node& row, const MysticalCopyListCfgDef& list, bool open) {
  MysticalCopyUI& owner = *screen();
  const bool cycle = owner.tab() == MysticalCopyUI::kCycleTab;
  const FunctionType mode = listMode();
  const bool changing = mode == FunctionType::ChangeMysticalCopy;
  MainRole& role = *World::mMainRole;

  addSlice(row, "TaskOptionBG.png", kRowSize, kRowBackground);

  // The header stands between the row's left edge and the first column: the name's band is as wide as that room
  // leaves inside the row's gilt, and the portrait as tall as the band above and the countdown below leave it.
  Node& header = addNode(row, kHeaderPlace, kHeaderNode);
  if (!list.icon.empty()) addSprite(header, list.icon, kPortraitPlace).setScale(kPortraitScale);
  // Two mirrored halves, each anchored at its inner edge, at x 1 and -1, so they overlap by two
  // units in the middle. The anchors make the sprite called right extend to the left of the
  // centre, and the other to the right.
  Sprite& right = addSprite(header, "LevelChooseTitleBG.png", {1, 87.4f});
  right.setAnchorPoint({1, 0.5f});
  right.setScaleX(kBandScale);
  Sprite& left = addSprite(header, "LevelChooseTitleBG.png", {-1, 87.4f});
  left.setAnchorPoint({0, 0.5f});
  left.setScaleX(kBandScale);
  left.setFlipX(true);
  Label& name = place(addLabel(header, list.listname, kFontSize, {0, 90.4f}), kNameWidth);
  outline(name);
  if (changing || cycle) {
    addSlice(header, "BattleAcounts_DialogFrame.png", {180, 40}, kCountdownPlace).setOpacity(kCountdownOpacity);
    Label& countdown = place(addLabel(header, " ", kFontSize, kCountdownPlace, kOpenColour), kCountdownWidth);
    // The tag is how upEveryFreshTime finds this label. On the cycle tab the text stays blank
    // until the first tick, while on the normal tab it is set here, and only for a closed row.
    countdown.setTag(kCountdown);
    if (!open) {
      countdown.setColor(kClosedColour);
      if (changing && !cycle) countdown.setString(localText(kTextNotOpen));
    }
  }

  const std::vector<int> scenes = MysticalCopyListCfg::getCopyID(row.getTag());
  // A list with fewer than three scenes gets fewer cards, and further scenes are ignored.
  for (int k = 0; k < kColumns && k < static_cast<int>(scenes.size()); ++k) {
    Node& column = addNode(row, kColumnPlaces[static_cast<std::size_t>(k)], kFirstColumn + k);
    const int sceneId = scenes[static_cast<std::size_t>(k)];
    const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
    if (!scene) {
      engine::reportFault("scene.ini has no row {}, a mystical copy of list {}", sceneId, row.getTag());
      // The empty column keeps its index, so the cards after it still lead to their own scene.
      continue;
    }
    addSlice(column, "Weekcopy_buttonBG.png", kCardSize, kCardPlace);
    addSlice(column, "GuildLableBG.png", {180, 40}, {0, -16.5f});
    addSprite(column, "Attri_CutoffLine.png", {0, 60}).setScaleX(0.45f);
    const Label& difficulty =
        outline(place(addLabel(column, localText(kTextFirstDifficulty + k), kFontSize, {0, 86.9f}, kDifficultyColour),
                      kDifficultyWidth));
    // An ornament on each side of the word, which is as wide as its language makes it.
    for (const float side : {-1.f, 1.f}) {
      Sprite& ornament = addSprite(column, "ArenaUI_TextFrame.png",
                                   {side * (difficulty.getContentSize().width / 2 + kOrnamentGap), 86.9f});
      ornament.setScale(kOrnamentScale);
      ornament.setFlipX(side > 0);
    }

    // atoi stops at the first character that isn't part of the number, so "1203,1204" gives 1203;
    // text without a leading number gives 0. If no item has that id, the name stays empty.
    const int firstDrop = std::atoi(scene->fallItem.c_str());
    const ItemCfgDef* item = ItemCfg::getCfg(firstDrop);
    place(addLabel(column, item ? item->ReadStr("name") : std::string(), kFontSize, {0, -16.5f},
                   UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0)),
          kCardTextWidth - 10);

    addSlice(column, "LevelChoose_Fightpoint.png", {190, 45}, {0, -71.6f});
    const bool fixed = mode == FunctionType::NoChangeMysticalCopy;
    Label& caption = place(addLabel(column, changing ? localText(kTextChangingForce) : localText(kTextFixedForce),
                                    kFontSize, {-78, -71.6f}, color::kWhite, anchor::kLeft),
                           70);
    static_cast<void>(caption);
    addSprite(column, "MainUI_fightpoint.png", {k == 0 ? -9.44f : -9.4f, -71.7f}).setScaleX(1.2f);
    Label& force = place(addLabel(column, Utils::makeStr("%d", scene->fightPoint), kFontSize, {50.1f, -71.6f}), 80);
    // The same comparison makes onTouchUpInside refuse entry, so the red figure and the refusal
    // must change together.
    if (fixed && role.getBattleForce() < scene->fightPoint) force.setColor(kClosedColour);
    place(addLabel(column, localText(kTextEnergy, scene->energyConsumption), kFontSize, {0, 32.4f}), kCardTextWidth);

    // One button for each card takes its touches. It must stay a direct child of the column,
    // because onTouchUpInside reads the column and the row from its parents.
    CItemButton* button = CItemButton::create("Transparent.png", "0", "Helvetica-Bold", CItemButton::kFontSize);
    button->setPosition({2, 10});
    button->setScaleX(3.125f);
    button->setScaleY(3.05f);
    button->setEnabled(open);
    button->setTag(sceneId);  // names the copy to tests and tools
    button->addHandler(ControlEvent::TouchDown, {this, &MysticalCopyContainer::onTouchDown}, "onTouchDown");
    button->addHandler(ControlEvent::DragInside, {this, &MysticalCopyContainer::onDragInside}, "onDragInside");
    button->addHandler(ControlEvent::TouchUpInside, {this, &MysticalCopyContainer::onTouchUpInside}, "onTouchUpInside");
    // A cancelled touch is handled like a release outside, so mDragged is reset in that case too.
    button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                       {this, &MysticalCopyContainer::onTouchUpOutside}, "onTouchUpOutside");
    column.addChild(button);

    if (!cycle) continue;
    const MysticalCopyDef* copy = MysticalCopyCfg::getcfg(sceneId);
    // A scene without a copy row counts as open from level 1.
    const int opensAt = copy ? copy->minLv : 1;
    // The level is tested before the opening: below it the card is covered and names the level
    // needed, whether the list is open or not.
    if (role.getLvl() < opensAt) {
      button->setEnabled(false);
      NineSlice& cover = addSlice(column, "gray_for_dieing.png", kCardSize, kCardPlace);
      cover.setColor(color::kBlack);
      cover.setOpacity(kGateOpacity);
      place(addLabel(column, localText(kTextOpensAtLevel, opensAt), kFontSize, {0, 16}, kClosedColour), kCardTextWidth);
    } else {
      button->setEnabled(true);
      if (!open) {
        NineSlice& cover = addSlice(column, "gray_for_dieing.png", kCardSize, kCardPlace);
        cover.setColor(color::kBlack);
        cover.setOpacity(kGateOpacity);
      }
    }
  }

  if (!cycle) {
    // Outside the cycle tab one cover dims the whole row, where the cycle tab covers single cards.
    NineSlice& dim = addSlice(row, "gray_for_dieing.png", kRowSize, kRowBackground);
    dim.setColor(color::kBlack);
    dim.setOpacity(kDimOpacity);
    dim.setVisible(!open);
  }
  return name;
}

void MysticalCopyContainer::upEveryFreshTime() {
  MysticalCopyUI* owner = screen();
  if (!owner || owner->tab() != MysticalCopyUI::kCycleTab || !mContent) return;
  // The seconds are counted down in the manager's own entries, so content rebuilt in between goes
  // on from the current value. An entry without a row on screen is counted too.
  for (obj_mysticalcopy& copy : manager().mCycleCopyList) {
    Node* row = mContent->getChildByTag(copy.listId);
    Node* header = row ? row->getChildByTag(kHeaderNode) : nullptr;
    auto* label = header ? dynamic_cast<Label*>(header->getChildByTag(kCountdown)) : nullptr;
    --copy.secondsUntilClose;
    --copy.secondsUntilOpen;
    const bool open = copy.isOpen != 0;
    // Both counters fall and stop at 0, but only the one that ends the present state sends a
    // request. An open copy with 1 second left shows zero on this tick and asks for the list on
    // the next, then again each second until its entry changes.
    if (copy.secondsUntilClose < 0) {
      copy.secondsUntilClose = 0;
      if (label) label->setString(" ");
      if (open) manager().reqGetCopyIndex();
    }
    if (copy.secondsUntilOpen < 0) {
      copy.secondsUntilOpen = 0;
      if (label) label->setString(" ");
      if (!open) manager().reqGetCopyIndex();
    }
    if (label) {
      label->setString(cycleTime(open ? copy.secondsUntilClose : copy.secondsUntilOpen) +
                       localText(open ? kTextCloses : kTextOpens));
    }
  }
}

// The columns' buttons

void MysticalCopyContainer::onTouchDown(Node* button) {
  Node* highlight = getChildByTag(kHighlight);
  if (!highlight) return;
  highlight->setVisible(true);
  // The button lies deep inside a row while the highlight belongs to the container, so the place
  // is converted through world coordinates.
  highlight->setPosition(convertToLocal(button->getWorldPosition()));
}

void MysticalCopyContainer::onDragInside(Node* /*button*/) {
  // Marks the touch as a scroll, so that releasing it over a card doesn't open that card.
  mDragged = true;
  if (Node* highlight = getChildByTag(kHighlight)) highlight->setVisible(false);
}

void MysticalCopyContainer::onTouchUpOutside(Node* /*button*/) {
  // A drag can end between two pages; snapping settles the list before the flag is cleared for the
  // next touch.
  if (MysticalCopyUI* owner = screen()) owner->snapToPage();
  mDragged = false;
}

void MysticalCopyContainer::onTouchUpInside(Node* button) {
  MysticalCopyUI* owner = screen();
  if (!owner) return;
  // Done for taps and drags alike, before it is decided whether the touch chose a card.
  owner->snapToPage();
  if (Node* highlight = getChildByTag(kHighlight)) {
    highlight->setVisible(false);
    highlight->setPosition(kParked);
  }
  if (!mDragged) {
    Node* column = button->getParent();
    Node* row = column->getParent();
    const int listId = row->getTag();
    const std::vector<int> scenes = MysticalCopyListCfg::getCopyID(listId);
    // Column tag 102 gives index 2, the third scene. A tag below kFirstColumn would wrap to a huge
    // unsigned number and fail the size test below, leaving no scene.
    const auto k = static_cast<std::size_t>(column->getTag() - kFirstColumn);
    const SceneCfgDef* scene = k < scenes.size() ? SceneCfg::getCfg(scenes[k]) : nullptr;
    if (!scene) return;
    MainRole& role = *World::mMainRole;
    // Energy is tested first, so a player short of both energy and force sees the energy dialog.
    // The early returns in this branch need not reset mDragged, as it is already false here.
    if (role.getFat() < scene->energyConsumption) return uiMgr().showAddEnergyDialog();
    if (listMode() == FunctionType::NoChangeMysticalCopy && role.getBattleForce() < scene->fightPoint) {
      return uiMgr().showPromptTips(localText(kTextTooWeak), false, {0, 0}, true, false);
    }
    owner->openEntryDialog(listId, scenes[k]);
  }
  mDragged = false;
  owner->refreshPageLabel();
}
