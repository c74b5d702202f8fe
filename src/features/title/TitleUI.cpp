/*
 * Builds a foldable list of titles grouped by type in a scroll view, and keeps its marks, counts
 * and badge in step with the main role. Headers and rows are direct children of the panel, found
 * by type or title id as tag; folded rows are parked at kAway. A tap on a group with unknown
 * conditions sends a request and locks taps until addTitleNotGet stores the answer, sets the rows'
 * marks and unfolds the group. Folding first moves what lies below the group, then shifts the
 * whole list and resizes the container.
 */
#include "features/title/TitleUI.h"

#include <algorithm>
#include <cmath>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/HonorCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/Bag.h"
#include "features/title/TitleTipMgr.h"
#include "protocol/messages/Honor.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Tags are looked up under one parent, so kCount and kRowNew can share 2000: one hangs under a
// header, the other under a row. kInUse and kHighlight hang on the panel itself beside nodes
// tagged by type and title id, so no type or title may have the number 5000 or 6000.
enum Tag {
  kSign = 1000,
  kCount = 2000,
  kHeaderNew = 3000,
  kRowNew = 2000,
  kMask = 9000,
  kInUse = 5000,
  kHighlight = 6000
};
// Rows take 10 times their group's place, counted from 1, so they stay under the headers for up to
// 29 groups (29 * 10 = 290, below 300).
enum Depth { kHeaderDepth = 300, kHighlightDepth = 350, kRowDepthStep = 10 };
enum TextId { kTextNew = 13101 };

// Longer than both scroll times below, so a second header tap cannot land while the list still
// glides.
constexpr float kDebounceSeconds = 0.23f;
constexpr float kOpenScrollSeconds = 0.13f;
constexpr float kCloseScrollSeconds = 0.07f;
constexpr int kRowsThatFill = 7;
constexpr int kRowsScrolledAtMost = 4;
constexpr float kRowWidth = 400;
constexpr float kHeaderWidth = 410;
constexpr Point kAway{6000, 6000};
// A row's "New" and the worn one's mark, a little smaller, stand side by side right of the centred name, within the
// row.
constexpr float kRowNewX = 100;
constexpr Point kInUseOffset{158, 0};
constexpr float kInUseScale = 0.85f;
constexpr Color kNewColor{255, 0, 0};

HonorCfg::Rows rowsOf(int type) {
  HonorCfg::Rows rows;
  HonorCfgMgr::sTitleCfg.getCfg(static_cast<eHonorType>(type), rows);
  return rows;
}

// The id must be in the title config, as the entry is read without a test for null.
int typeOf(int titleId) { return HonorCfgMgr::sTitleCfg.getCfg(titleId)->type; }

// Gives a copy that the callers may sort; needs the main role to exist.
std::vector<obj_honorInfo> ownedOf(int type) {
  std::vector<obj_honorInfo> owned;
  World::mMainRole->getTitlesByType(type, owned);
  return owned;
}

// The tag is put on the button too, as the touch handler gets only the button and reads the type
// or title id from it.
ControlButton& makeButton(Node& parent, int tag, const std::string& title, Size size) {
  auto* button = make<ControlButton>(make<Label>(title, kUiFont, 22), make<NineSlice>("TitleBoard.png"));
  button->setPreferredSize(size);
  button->setZoomOnTouchDown(false);
  parent.addChild(button, 0, tag);
  return *button;
}

}  // namespace

ZORQ_LAYOUT_CLASS(TitleUI);

// Builds the nodes on the first entry only; a later entry keeps them, with the groups as they were
// folded. A header has to be made before its "New" mark can be hidden, as headerOf knows only
// types that createHeader has entered.
void TitleUI::onEnter() {
  Node::onEnter();
  if (mBuilt) return;
  mBuilt = true;
  mScrollView = ScrollView::around(*this);
  mNewCounts.clear();
  std::vector<std::string> names;
  HonorCfgMgr::sTitleCfg.getTypeCfg(names);
  const int count = static_cast<int>(names.size());
  for (int position = 0; position < count; ++position) {
    const int type = HonorCfgMgr::getTypeIdByName(names[position]);
    createHeader(names[position], type, position, count);
    int news = 0;
    for (const HonorDef* row : rowsOf(type)) {
      createTitleRow(row->id, position);
      if (World::mMainRole->isNewTitle(row->id)) ++news;
    }
    mNewCounts[type] = news;
    if (news == 0) headerOf(type)->getChildByTag(kHeaderNew)->setVisible(false);
  }
  auto* highlight = make<NineSlice>("Chatting_Text_selected.png", Size(kRowWidth, static_cast<float>(mRowHeight)));
  highlight->setPosition(kAway);
  addChild(highlight, kHighlightDepth, kHighlight);
  FrameCache::get().addSheet("MainUI_part3.plist");
  Sprite& inUse = addSprite(*this, "TitleUsing.png", kAway);
  inUse.setTag(kInUse);
  inUse.setScale(kInUseScale);
  inUse.setDepth(kHighlightDepth + 1);
  if (mScrollView) {
    // Folded, the list is one row high per group; opening and closing a group later add and take
    // away the height of its rows.
    mScrollView->setContainerSize({mScrollView->getViewSize().width, static_cast<float>(mRowHeight * count)});
    mScrollView->scrollToStart();
  }
  setUseSpr();
  showBadge();
}

void TitleUI::onExit() {
  unschedule("debounce");
  Node::onExit();
}

// Heights count from the bottom, so the first group gets the highest place: with 3 groups and a
// row height of 50 the centres lie at 125, 75 and 25.
void TitleUI::createHeader(const std::string& name, int type, int position, int count) {
  const float width = mScrollView ? mScrollView->getViewSize().width : kHeaderWidth;
  Node& group =
      addNode(*this, {width / 2, static_cast<float>(mRowHeight * (count - 1 - position)) + mRowHeight / 2.0f}, type);
  group.setDepth(kHeaderDepth);
  ControlButton& button = makeButton(group, type, " ", {kHeaderWidth, static_cast<float>(mRowHeight - 10)});
  button.addHandler(ControlEvent::TouchDown, {this, &TitleUI::onTouchDown}, "onTouchDown");
  button.addHandler(ControlEvent::TouchUpInside, {this, &TitleUI::onReceiveTouchUpInsideClicked},
                    "onReceiveTouchUpInsideClicked");
  button.addHandler(ControlEvent::TouchUpOutside, {this, &TitleUI::onTouchUpOutside}, "onTouchUpOutside");
  addSprite(group, "SignAdd.png", {-181, 0}).setTag(kSign);
  addLabel(group, name, 22, {-128, 0});
  const int owned = World::mMainRole->getTitleCountGet(type);
  addLabel(group, Utils::makeStr("%d/%d", owned, static_cast<int>(rowsOf(type).size())), 22, {-60, 0}).setTag(kCount);
  addLabel(group, localText(kTextNew), 22, {100, 0}, kNewColor).setTag(kHeaderNew);
  mHeaders[type] = {name, false};
  // Filled from top to bottom; openHeader and closeHeader walk it backwards to reach just the
  // groups below the one tapped.
  mHeaderOrder.push_back(type);
}

// The row starts parked, with its "New" and its mask both showing. initTitle sets them right, and
// so has to run before the group is first opened.
void TitleUI::createTitleRow(int titleId, int position) {
  Node& row = addNode(*this, kAway, titleId);
  row.setDepth(kRowDepthStep * (position + 1));
  ControlButton& button = makeButton(row, titleId, HonorCfgMgr::sTitleCfg.getCfg(titleId)->name,
                                     {kRowWidth, static_cast<float>(mRowHeight - 10)});
  button.addHandler(ControlEvent::TouchDown, {this, &TitleUI::onTouchDown}, "onTouchDown");
  button.addHandler(ControlEvent::TouchUpInside, {this, &TitleUI::onReceiveTouchUpInsideClicked},
                    "onReceiveTouchUpInsideClicked");
  button.addHandler(ControlEvent::TouchUpOutside, {this, &TitleUI::onTouchUpOutside}, "onTouchUpOutside");
  addLabel(row, localText(kTextNew), 22, {kRowNewX, 0}, kNewColor).setTag(kRowNew);
  auto* mask = make<NineSlice>("gray_for_dieing.png", Size(kRowWidth, static_cast<float>(mRowHeight)));
  mask->setColor(color::kBlack);
  mask->setOpacity(150);
  row.addChild(mask, 1, kMask);
}

// The test of mHeaders keeps a number that is no type from finding a title's row or one of the
// marks, which are children of the same panel.
Node* TitleUI::headerOf(int type) const { return mHeaders.count(type) ? getChildByTag(type) : nullptr; }

bool TitleUI::isOpen(int type) const {
  const auto header = mHeaders.find(type);
  return header != mHeaders.end() && header->second.open;
}

// Touches

void TitleUI::onTouchDown(Control*) { ++mTouches; }

void TitleUI::onTouchUpOutside(Control*) { --mTouches; }

void TitleUI::onReceiveTouchUpInsideClicked(Control* button) {
  // Counted down before any return, or the count would stay too high and block later taps. With
  // several fingers down, only the last one lifted acts. A mDebounce of 0 means that no wait is
  // running.
  --mTouches;
  if (mTouches > 0 || !mCanTouch || (mDebounce > 0 && mDebounce < kDebounceSeconds)) return;
  const int tag = button->getTag();
  // A title id may equal a type's number, so the tag alone does not decide: the button must also
  // sit in that header's node.
  if (mHeaders.count(tag) != 0 && button->getParent() == headerOf(tag)) {
    mCurrentType = tag;
    Header& header = mHeaders[tag];
    if (header.open) {
      closeHeader(tag);
      header.open = false;
    } else if (knowsConditionsOf(tag)) {
      openHeader(tag);
      header.open = true;
    } else {
      ackTitleNotGet(tag);
    }
    // Only header taps start the wait; rows can be picked one after another without it.
    startDebounce();
    return;
  }
  mSelected = tag;
  setSelSpr();
  selectBagTitle(tag);
  if (World::mMainRole->isNewTitle(tag)) ackDelNewSpr(tag);
  forgetNewsOf(tag);
}

void TitleUI::forgetNewsOf(int titleId) {
  if (TitleTipMgr::mCurrent) TitleTipMgr::mCurrent->dropGot(titleId);
}

void TitleUI::startDebounce() {
  mDebounce = 0;
  schedule("debounce", 0, [this](float seconds) { debounce(seconds); });
}

void TitleUI::debounce(float seconds) {
  mDebounce += seconds;
  if (mDebounce < kDebounceSeconds) return;
  mDebounce = 0;
  unschedule("debounce");
}

// Taps stay locked from here until addTitleNotGet brings the answer. This also keeps a tap from
// changing mCurrentType, under which the answer will be stored.
void TitleUI::ackTitleNotGet(int type) {
  req_honor_cond_info request;
  request.titleType = type;
  Tcp::send(request);
  mCanTouch = false;
}

// Does not wait for an answer: the row's mark, the role's record and the counts change at once.
// Call it only for a title that is still new, as seenOne lowers the count each time.
void TitleUI::ackDelNewSpr(int titleId) {
  req_honor_readed request;
  request.titleId = titleId;
  Tcp::send(request);
  if (Node* row = getChildByTag(titleId)) {
    if (auto* mark = dynamic_cast<Label*>(row->getChildByTag(kRowNew))) mark->setString(" ");
  }
  World::mMainRole->setTitleNew(titleId);
  seenOne(typeOf(titleId));
}

// Takes one off the type's count, never below 0, and hides the header's "New" when none is left:
// from 2 to 1 it stays, from 1 to 0 it goes.
void TitleUI::seenOne(int type) {
  int& count = mNewCounts[type];
  --count;
  if (count < 1) {
    count = 0;
    if (Node* header = headerOf(type)) header->getChildByTag(kHeaderNew)->setVisible(false);
  }
  showBadge();
}

void TitleUI::showBadge() const {
  const int total = getNewTitleOfAll();
  showBagTitleBadge(total > 0, Utils::makeStr("%d", std::max(total, 0)));
}

// Opening and closing

std::vector<int> TitleUI::sortTitleGetVec(int type) const {
  std::vector<obj_honorInfo> owned = ownedOf(type);
  const auto order = [](const obj_honorInfo& title) { return HonorCfgMgr::sTitleCfg.getCfg(title.titleId)->order; };
  std::stable_sort(owned.begin(), owned.end(), [&](const obj_honorInfo& a, const obj_honorInfo& b) {
    const bool aExpired = a.expired == 1;
    const bool bExpired = b.expired == 1;
    if (aExpired != bExpired) return !aExpired;
    return order(a) < order(b);
  });
  std::vector<int> ids;
  for (const obj_honorInfo& title : owned) ids.push_back(title.titleId);
  return ids;
}

// Empty while the type's conditions have not come, so the answer has to be stored before
// openHeader can place these rows.
std::vector<int> TitleUI::notOwnedOf(int type) const {
  std::vector<int> ids;
  const auto known = mConditions.find(type);
  if (known == mConditions.end()) return ids;
  for (const obj_honorCondInfo& condition : known->second) ids.push_back(condition.titleId);
  std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
    return HonorCfgMgr::sTitleCfg.getCfg(a)->order < HonorCfgMgr::sTitleCfg.getCfg(b)->order;
  });
  return ids;
}

// Folded rows are moved as well, but only in height, so they stay far off to the side; openHeader
// later gives them new places whatever their height has become.
void TitleUI::moveRowsOf(int type, float dy) {
  for (const HonorDef* row : rowsOf(type)) {
    if (Node* node = getChildByTag(row->id)) node->setPositionY(node->getPositionY() + dy);
  }
}

// Makes room below the header, lays the owned rows and then the others in it, and leaves the rest
// to adjustScrollView. With a row height of 50 and headers at 125, 75 and 25, opening the middle
// one with 2 rows sends the last to -75 and puts the rows at 25 and -25. endAnimDoOpen then lifts
// all by 100, so the last is back at 25.
void TitleUI::openHeader(int type) {
  // Counts the type's configured rows, not the owned ones, so closeHeader takes back the same
  // height even if a title was got meanwhile.
  const int delta = mRowHeight * static_cast<int>(rowsOf(type).size());
  for (auto it = mHeaderOrder.rbegin(); it != mHeaderOrder.rend(); ++it) {
    Node* header = headerOf(*it);
    if (*it != type) {
      // A group with unknown conditions cannot be open, so its rows are still parked and need no
      // move.
      if (knowsConditionsOf(*it)) moveRowsOf(*it, static_cast<float>(-delta));
      header->setPositionY(header->getPositionY() - static_cast<float>(delta));
      continue;
    }
    const Point base = header->getPosition();
    const std::vector<int> owned = sortTitleGetVec(type);
    int place = 0;
    for (const int id : owned) {
      if (Node* row = getChildByTag(id)) row->setPosition(base + Point(0, -static_cast<float>((++place) * mRowHeight)));
    }
    for (const int id : notOwnedOf(type)) {
      if (Node* row = getChildByTag(id)) row->setPosition(base + Point(0, -static_cast<float>((++place) * mRowHeight)));
    }
    // Headers above the opened one keep their places in this step.
    break;
  }
  mAdjusts.push_back({delta, type, true});
  adjustScrollView();
  if (auto* sign = dynamic_cast<Sprite*>(headerOf(type)->getChildByTag(kSign))) sign->setImage("SignMinus.png");
}

// The reverse of openHeader: parks the rows, raises what lies below into the gap, and lets
// endAnimDoClose lower the whole list so that its foot is at the bottom again.
void TitleUI::closeHeader(int type) {
  const int delta = mRowHeight * static_cast<int>(rowsOf(type).size());
  for (const HonorDef* row : rowsOf(type)) {
    if (Node* node = getChildByTag(row->id)) node->setPosition(kAway);
  }
  for (auto it = mHeaderOrder.rbegin(); it != mHeaderOrder.rend() && *it != type; ++it) {
    if (knowsConditionsOf(*it)) moveRowsOf(*it, static_cast<float>(delta));
    Node* header = headerOf(*it);
    header->setPositionY(header->getPositionY() + static_cast<float>(delta));
  }
  mAdjusts.push_back({delta, type, false});
  adjustScrollView();
  if (auto* sign = dynamic_cast<Sprite*>(headerOf(type)->getChildByTag(kSign))) sign->setImage("SignAdd.png");
}

void TitleUI::adjustScrollView() {
  // The queue is emptied before the loop, so no entry is carried out twice.
  for (const Adjust& adjust : std::exchange(mAdjusts, {})) {
    if (adjust.opened) {
      endAnimDoOpen(adjust.delta, adjust.type);
    } else {
      endAnimDoClose(adjust.delta, adjust.type);
    }
  }
  mCanTouch = true;
}

void TitleUI::endAnimDoOpen(int delta, int type) {
  if (!headerOf(type)) return;
  const auto shift = static_cast<float>(delta);
  for (const int each : mHeaderOrder) {
    Node* header = headerOf(each);
    header->setPositionY(header->getPositionY() + shift);
    if (knowsConditionsOf(each % 100)) moveRowsOf(each, shift);
  }
  // Placed again after the rows have moved, as both marks are children of the panel and do not
  // follow a row by themselves.
  setUseSpr();
  setSelSpr();
  if (!mScrollView) return;
  const Point offset = mScrollView->getContentOffset();
  const Size size = mScrollView->getContainerSize();
  mScrollView->setContainerSize({size.width, size.height + shift});
  // The nodes rose by the shift within the container, so the container goes down by as much and
  // the headers above stand still on screen.
  mScrollView->setContentOffset({offset.x, offset.y - shift});
  const int h = static_cast<int>(headerOf(type)->getPositionY());
  const int o = std::abs(static_cast<int>(getPositionY()));
  // Scrolls when the opened rows do not fit between the header and the foot of the view. With a
  // row height of 50, 6 rows (300), the header at 325 and the panel at -225, the header stands 100
  // above the foot. The rise is 200 - 100 + 25 = 125, which brings it to 225: room for 4 whole
  // rows under it.
  if (h - o < delta) {
    const float rise =
        static_cast<float>(std::min(delta, kRowsScrolledAtMost * mRowHeight) - h + o) + mRowHeight / 2.0f;
    // Never past the ends of the list: a short list would otherwise scroll its headers out of the view.
    mScrollView->setContentOffsetInDuration(mScrollView->clampOffset({getPositionX(), getPositionY() + rise}),
                                            kOpenScrollSeconds);
  }
}

void TitleUI::endAnimDoClose(int delta, int type) {
  if (!headerOf(type)) return;
  const auto shift = static_cast<float>(delta);
  for (const int each : mHeaderOrder) {
    Node* header = headerOf(each);
    header->setPositionY(header->getPositionY() - shift);
    if (knowsConditionsOf(each % 100)) moveRowsOf(each, -shift);
  }
  setUseSpr();
  setSelSpr();
  if (!mScrollView) return;
  const Point offset = mScrollView->getContentOffset();
  const Size size = mScrollView->getContainerSize();
  mScrollView->setContainerSize({size.width, size.height - shift});
  mScrollView->setContentOffset({offset.x, offset.y + shift});
  // Raising the offset can lift the list's foot off the bottom of the view: -50 becomes 50 after a
  // shift of 100. A list still at least 7 rows high then glides back to 0.
  if (getPositionY() >= 0 && mScrollView->getContainerSize().height >= static_cast<float>(kRowsThatFill * mRowHeight)) {
    mScrollView->setContentOffsetInDuration({0, 0}, kCloseScrollSeconds);
  }
}

// Marks and answers

void TitleUI::initTitle(int type) {
  for (const obj_honorInfo& title : ownedOf(type)) {
    Node* row = getChildByTag(title.titleId);
    if (!row) continue;
    if (title.seen != 0) {
      if (auto* mark = dynamic_cast<Label*>(row->getChildByTag(kRowNew))) mark->setString(" ");
    }
    row->getChildByTag(kMask)->setVisible(title.expired == 1);
  }
  for (const int id : notOwnedOf(type)) {
    Node* row = getChildByTag(id);
    if (!row) continue;
    if (auto* mark = dynamic_cast<Label*>(row->getChildByTag(kRowNew))) mark->setString(" ");
    row->getChildByTag(kMask)->setVisible(true);
  }
}

void TitleUI::addTitleNotGet(const std::vector<obj_honorCondInfo>& conditions) {
  // Stored under the type last asked for, as the list itself is not asked for its type. A list
  // already there is kept. An empty one is stored too, and marks the type as known with nothing
  // missing.
  mConditions.try_emplace(mCurrentType, conditions);
  initTitle(mCurrentType);
  if (const auto header = mHeaders.find(mCurrentType); header != mHeaders.end() && !header->second.open) {
    openHeader(mCurrentType);
    header->second.open = true;
  }
  // The answer lets the panel take taps again also when the group stood open already and nothing moved.
  mCanTouch = true;
  // Told again, as the title may have been picked before its conditions were there, as
  // setDefaultShow does.
  if (mSelected > 0) selectBagTitle(mSelected);
}

// Takes a title off the missing ones, after which canUsethisTitle allows it. The type stays known
// even when its list becomes empty.
void TitleUI::delTitleNoGetById(int titleId) {
  const auto known = mConditions.find(typeOf(titleId));
  if (known == mConditions.end()) return;
  std::erase_if(known->second, [&](const obj_honorCondInfo& condition) { return condition.titleId == titleId; });
}

void TitleUI::refreshHeader() {
  for (const int type : mHeaderOrder) {
    Node* header = headerOf(type);
    const std::vector<obj_honorInfo> owned = ownedOf(type);
    if (auto* count = dynamic_cast<Label*>(header->getChildByTag(kCount))) {
      count->setString(Utils::makeStr("%d/%d", static_cast<int>(owned.size()), static_cast<int>(rowsOf(type).size())));
    }
    const int news = static_cast<int>(
        std::count_if(owned.begin(), owned.end(), [](const obj_honorInfo& title) { return title.seen == 0; }));
    if (news > 0) header->getChildByTag(kHeaderNew)->setVisible(true);
    // Counted afresh from the role's titles, which replaces the running count that seenOne lowers.
    mNewCounts[type] = news;
    if (mHeaders[type].open) initTitle(type);
  }
  // The headers and counts above are brought up to date in any case; only what goes to the bag
  // needs it open.
  if (!isBagOpen()) return;
  if (getNewTitleOfAll() > 0) showBadge();
  if (mSelected > 0) selectBagTitle(mSelected);
  showBagWornTitle();
}

// Picks the title at once, while its group opens only when the answer to the request comes. The
// request is sent even for a type already known, and taps are locked until then.
void TitleUI::setDefaultShow(int type, int titleId) {
  if (mHeaders.count(type) == 0) return;
  mCurrentType = type;
  ackTitleNotGet(type);
  mSelected = titleId;
  selectBagTitle(titleId);
  showBagWornTitle();
}

// Marks the title as seen without waiting for the answer, and without the separate request that
// ackDelNewSpr sends.
void TitleUI::ackUseTitle() {
  if (mSelected <= 0) return;
  req_honor_use request;
  request.titleId = mSelected;
  Tcp::send(request);
  markSeen(mSelected);
  forgetNewsOf(mSelected);
}

void TitleUI::markSeen(int titleId) {
  // Asked before the role's record is changed below, so that the count goes down only for a title
  // that was new.
  const bool wasNew = World::mMainRole->isNewTitle(titleId);
  if (Node* row = getChildByTag(titleId)) {
    if (auto* mark = dynamic_cast<Label*>(row->getChildByTag(kRowNew))) mark->setString(" ");
  }
  World::mMainRole->setTitleNew(titleId);
  if (wasNew) seenOne(typeOf(titleId));
}

void TitleUI::ackCancleUseTitle() {
  req_honor_cancel request;
  Tcp::send(request);
}

void TitleUI::setUseSpr() {
  Node* mark = getChildByTag(kInUse);
  if (!mark) return;
  const int worn = World::mMainRole->getUseTitle();
  // With no title worn the mark is parked. A worn title in a folded group takes the mark off
  // screen with its row.
  if (worn == 0) return mark->setPosition(kAway);
  if (Node* row = getChildByTag(worn)) mark->setPosition(row->getPosition() + kInUseOffset);
}

void TitleUI::setSelSpr() {
  Node* highlight = getChildByTag(kHighlight);
  if (!highlight || mSelected <= 0) return;
  if (Node* row = getChildByTag(mSelected)) highlight->setPosition(row->getPosition());
}

int TitleUI::getNewTitleOfAll() const {
  int total = 0;
  for (const auto& [type, count] : mNewCounts) total += count;
  return total;
}

// False until the type's conditions are known, then true for each title not listed as missing.
// Expiry is not looked at here.
bool TitleUI::canUsethisTitle(int titleId) const {
  const auto known = mConditions.find(typeOf(titleId));
  if (known == mConditions.end()) return false;
  return std::none_of(known->second.begin(), known->second.end(),
                      [&](const obj_honorCondInfo& condition) { return condition.titleId == titleId; });
}

// The pointer leads into the stored list: use it at once, as delTitleNoGetById may shift or remove
// the entry. Null means either that the title is not missing or that its type's conditions have
// not come.
const obj_honorCondInfo* TitleUI::gethonorCondInfoById(int titleId) const {
  const auto known = mConditions.find(typeOf(titleId));
  if (known == mConditions.end()) return nullptr;
  for (const obj_honorCondInfo& condition : known->second) {
    if (condition.titleId == titleId) return &condition;
  }
  return nullptr;
}
