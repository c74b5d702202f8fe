/*
 * Lists what the wardrobe's levels add, either summed over the levels up to a given one or for a
 * single level in a pop-up. addDatas collects the values from the config, sums them by name and
 * splits them into two parallel lists, names and amounts, which the table's cells read by index.
 * Closing the pop-up rebuilds the summed list, reached through the screen, and puts it back in
 * place.
 */
#include "features/bag/WardrobeAwardTableView.h"

#include <map>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/WardrobeCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagUI.h"
#include "features/wardrobe/Wardrobe.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

enum Tag { kTitle = 1000 };
enum TextId { kTextAttack = 66214, kTextNextLevel = 66227, kTextTopLevel = 66228 };
constexpr int kVisibleRows = 2;
// Must equal the height that cellSizeForTable returns, as the scroll limits are worked out from
// it.
constexpr float kRowHeight = 40;
constexpr float kHalfWidth = 150;
constexpr float kFontSize = 22;
constexpr Color kTitleColor{254, 236, 159};
constexpr Point kFarAway{6000, 6000};

Point popUpCentre() { return {World::getWidth() / 2, World::getHeight() * 0.826f - 350}; }

}  // namespace

// A new map entry starts at 0, so A 5, B 2, A 3 come out as A 8, B 2.
std::vector<addValueDesc> sumByName(const std::vector<addValueDesc>& values) {
  std::map<std::string, int> sums;
  for (const addValueDesc& value : values) sums[value.text] += value.value;
  std::vector<addValueDesc> summed;
  for (const auto& [name, sum] : sums) summed.push_back({name, sum});
  return summed;
}

std::vector<addValueDesc> wardrobeBonuses(int level) { return WardrobeAwardTableView::getWardrobeDesc(level); }

std::vector<addValueDesc> WardrobeAwardTableView::getWardrobeDesc(int level) {
  std::vector<addValueDesc> values;
  const WardrobeCfgDef* row = WardrobeCfg::getWardrobeCfg(level);
  if (!row) return values;
  // The order must follow the text ids, which run on from kTextAttack: the dodge amount, at index
  // 4, is named by text 66218. The last three are shown tenfold and cut to whole numbers, so 1.25
  // gives 12. An amount that comes to 0 gets no line.
  const int amounts[] = {row->getAtk(),
                         row->getDef(),
                         row->getHp(),
                         static_cast<int>(row->getHit() * 10),
                         static_cast<int>(row->getDodge() * 10),
                         static_cast<int>(row->getCri() * 10)};
  for (int index = 0; index < std::ssize(amounts); ++index) {
    if (amounts[index] > 0) values.push_back({localText(kTextAttack + index), amounts[index]});
  }
  return values;
}

WardrobeAwardTableView::WardrobeAwardTableView(BagUI* screen, bool isCurrent)
    : mScreen(*screen), mIsCurrent(isCurrent) {
  mArrow = &addSprite(*this, "DroplistUI_Arrow.png", {World::getWidth() / 2, World::getHeight() * 0.826f - 422});
  mArrow->setDepth(10);
  mArrow->setVisible(false);
  // The summed list ends here with mTitle still null, which is why addDatas checks the title
  // before using it.
  if (mIsCurrent) return;

  // The pop-up of the next level has a frame of its own.
  const Point centre = popUpCentre();
  auto* background = make<NineSlice>("DialogTalkBG.png", Size(320, 170));
  background->setAnchorPoint(anchor::kCenter);
  background->setPosition(centre);
  addChild(background, -1);
  mTitle = &addLabel(*this, "", 23, centre + Point(-138, 60), kTitleColor, {0, 0.5f});
  mTitle->setTag(kTitle);
  addSprite(*this, "Attri_CutoffLine.png", centre + Point(0, 35)).setScaleX(0.7f);
  auto* close = make<MenuItem>("CloseBtn_Normal.png", "CloseBtn_Normal.png", "CloseBtn_Normal.png");
  close->setHandler({this, &WardrobeAwardTableView::onMenuItemCloseClicked}, kNextLevelCloser);
  close->setPosition(centre + Point(135, 60));
  close->setScale(0.8f);
  auto* menu = make<Menu>(close);
  menu->setPosition({});
  addChild(menu);
}

void WardrobeAwardTableView::addDatas(int level) {
  // Past the highest level just the title can change; the lists and the table stay as they were.
  if (level > WardrobeCfg::getMaxLvl()) {
    if (mTitle) mTitle->setString(localText(kTextTopLevel));
    return;
  }
  if (!mIsCurrent && mTitle) mTitle->setString(localText(kTextNextLevel));
  std::vector<addValueDesc> values;
  // The summed list takes levels 1 to the given one, the pop-up the given one alone. At level 0
  // the summed list runs through no level and ends up without values.
  for (int each = mIsCurrent ? 1 : level; each <= level; ++each) {
    for (const addValueDesc& value : getWardrobeDesc(each)) values.push_back(value);
  }
  mNames.clear();
  mValues.clear();
  for (const addValueDesc& value : sumByName(values)) {
    mNames.push_back(value.text);
    mValues.push_back(Utils::makeStr("+%d", value.value));
  }
  const int count = static_cast<int>(mNames.size());
  // Rounded up, so that an odd last name gets a row of its own: 5 names make 3 rows.
  mRows = (count + 1) / 2;
  if (count == 0) return;
  if (!mTable) {
    mTable = make<TableView>(this, Size(320, kVisibleRows * kRowHeight));
    mTable->setDelegate(this);
    mTable->setPosition({World::getWidth() / 2 - 142, World::getHeight() * 0.826f - 411});
    addChild(mTable);
  }
  // Both lists and mRows must be set before this, as the table asks for the count and then fills
  // cells from them.
  mTable->reloadData();
  mLastOffset = (kVisibleRows - mRows) * kRowHeight;
  // The names are counted, not the rows: three names show the arrow though two rows hold them.
  mArrow->setVisible(count >= 3);
  mArrow->setRotation(180);
}

void WardrobeAwardTableView::deletAllDatas() {
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  mNames.clear();
  mValues.clear();
  mRows = 0;
}

void WardrobeAwardTableView::onMenuItemCloseClicked() {
  // The pop-up is moved out of sight and not removed, so its nodes live on.
  setPosition(kFarAway);
  WardrobeAwardTableView& current = *mScreen.getCurrentWardrobeAwardTableView();
  current.deletAllDatas();
  // Without a wardrobe the level counts as 0, which leaves the summed list empty.
  current.addDatas(WardrobeMgr::mCurrent ? WardrobeMgr::mCurrent->getWardrobeLvl() : 0);
  current.setPosition({});
}

TableViewCell* WardrobeAwardTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    // Two values a row, each its name on the left of its half and its amount on the right.
    for (int half = 0; half < 2; ++half) {
      const float left = kHalfWidth * static_cast<float>(half);
      // The left pair has tags 1001 and 1002, the right pair 1003 and 1004. Names start at 5 and
      // 155, amounts end at 140 and 290.
      addLabel(*cell, "", kFontSize, {left + 5, 20}, color::kWhite, anchor::kLeft).setTag(1001 + 2 * half);
      addLabel(*cell, "", kFontSize, {left + kHalfWidth - 10, 20}, color::kWhite, anchor::kRight)
          .setTag(1002 + 2 * half);
    }
  }
  const int first = 2 * index;
  // With 5 names, row 2 starts at name 4 and has no second. Its right half is then emptied and
  // hidden, because a reused cell may still hold another row's pair.
  const bool hasSecond = first + 1 < std::ssize(mNames);
  under(cell).label(1001).setString(mNames[first]);
  under(cell).label(1002).setString(mValues[first]);
  under(cell).label(1003).setString(hasSecond ? mNames[first + 1] : std::string());
  under(cell).label(1004).setString(hasSecond ? mValues[first + 1] : std::string());
  under(cell).node(1003).setVisible(hasSecond);
  under(cell).node(1004).setVisible(hasSecond);
  return cell;
}

void WardrobeAwardTableView::scrollViewDidScroll(ScrollView* view) {
  // Rows are about half the names, so this stops at none or one name and lets two or more through.
  // With 5 names in 3 rows the offset runs from (2 - 3) * 40 = -40 at the top to 0 at the end.
  if (view != mTable || mRows >= std::ssize(mNames)) return;
  const float y = view->getContentOffset().y;
  if (y - mLastOffset > 0) {
    if (y >= 0) mArrow->setRotation(0);
  } else if (y <= (kVisibleRows - mRows) * kRowHeight) {
    mArrow->setRotation(180);
  }
  mLastOffset = y;
}
