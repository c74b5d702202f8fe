#include "features/copy/CityAwardUI.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <fmt/core.h>

#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "features/copy/Copy.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Events.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

enum Tag {
  kResult = 1200,
  kResultValue = 1201,
  kPanel = 1300,
  kName = 1302,
  kFirstAmount = 1303,
  kThirdAmount = 1304,
  kSecondAmount = 1305,
  kNoItems = 1306,
  kMenu = 1307,
  kConfirm = 1308,
  kConfirmCaption = 1309,
  kFourthAmount = 1310,
  kFourthCaption = 1311,
  kList = 6000,
  kUpArrow = 6001,
  kDownArrow = 6002,
};
enum Text { kTextTowerThird = 68608, kTextTowerFirst = 68612, kTextTowerFloorsLeft = 68613 };

constexpr int kTicks = 20;
/// From the panel's middle to where a tip about the award rises: through the panel's foot, below the amounts and the
/// line under them. The items slide in there only once the amounts have counted up, and the tip is gone by then.
constexpr Point kTipFromPanel{0, -230};
constexpr Point kNoItemsParking{800, -90};
constexpr Size kListSize{500, 110};
constexpr float kRowHeight = 40;
constexpr int kItemsThatScroll = 7;

}  // namespace

void showScrollArrows(const ScrollView& list, Node& up, Node& down) {
  const float y = list.getContentOffset().y;
  const bool atTop = y <= list.getRestOffset().y;
  up.setVisible(!atTop);
  down.setVisible(atTop || y < 0);
}

ZORQ_SCREEN(CityAwardUI, .layout = "DungeonsToolTip.layout", .depth = 338);

void showCityAwardUI(bool backToTown) {
  uiMgr().show<CityAwardUI>([=](CityAwardUI& panel) { panel.mBackToTown = backToTown; });
}

void setCityAwards(int result, std::vector<ItemGroup> items, int first, int second, int third, int fourth,
                   bool towerMode) {
  if (CityAwardUI* panel = uiMgr().find<CityAwardUI>())
    panel->setreward(result, std::move(items), first, second, third, fourth, towerMode);
}

CityAwardUI::CityAwardUI() {
  on("onMenuItemConfirmClicked", &CityAwardUI::onMenuItemConfirmClicked);
  blockTouchesBehind();
}

void CityAwardUI::onEnter() {
  UILayer::onEnter();
  events::publish(ChatScreenWanted{.open = false});
  const MainRole& role = *World::mMainRole;
  addSprite(node(kPanel), fmt::format("Player_Head_{}.png", role.getTpltID()), {-167, 96}).setScale(0.9f);
  label(kPanel, kName).setString(role.getName());
  showFourthAmount(role.getPet() != nullptr);

  mList = make<ScrollView>(kListSize);
  mList->setDirection(ScrollDirection::Vertical);
  mList->setBounceable(false);
  mList->setTouchPriority(kModalPriority - 1);
  park(*mList);
  addChild(mList, 0, kList);
}

bool tellCityAwardMailed() {
  CityAwardUI* panel = uiMgr().find<CityAwardUI>();
  if (panel) panel->tellAwardMailed();
  return panel != nullptr;
}

void CityAwardUI::tellAwardMailed() {
  const NineSlice* frame = nullptr;
  for (const Node* child : node(kPanel).getChildren()) {
    if (!frame) frame = dynamic_cast<const NineSlice*>(child);
  }
  if (!frame) return;
  // Under the name and the figures, in the lower half, the room that the items slide into: they wait until the notice
  // has gone.
  MailNoticeBand band{.frame = frame, .ceiling = frame->getWorldBoundingBox().center().y};
  for (const int tag : std::initializer_list<int>{kName, 1, 2, 3, kFourthCaption, kFirstAmount, kSecondAmount,
                                                  kThirdAmount, kFourthAmount})
    band.above.push_back(&node(kPanel, tag));
  tellAwardMailedInside(*this, band, [this] {
    if (std::exchange(mItemsWait, false)) createItemLabel();
  });
}

Point CityAwardUI::tipPlace() const { return node(kPanel).getWorldPosition() + kTipFromPanel; }

void CityAwardUI::showFourthAmount(bool show) {
  for (const Tag tag : {kFourthAmount, kFourthCaption}) node(kPanel, tag).setVisible(show);
}

void CityAwardUI::setreward(int result, std::vector<ItemGroup> items, int first, int second, int third, int fourth,
                            bool towerMode) {
  mValues = {result, first, second, third, fourth};
  mItems = std::move(items);
  mTicks = 0;
  // The floor is a place, not an amount: it reads as it is from the start, never a floor 0 on the way up. The words
  // for no loot stay only when there is none.
  label(kResult, kResultValue).setString(std::to_string(result));
  if (!mItems.empty()) node(kPanel, kNoItems).setPosition(kNoItemsParking);
  mTowerMode = towerMode;
  if (towerMode) {
    // The floor reached is a place and the awards left a remainder, not amounts won: counted up from 0 they would read
    // as an earlier floor's figures rising. They stand as they are; the points count up as a copy's amounts do.
    label(kPanel, kFirstAmount).setString(std::to_string(first));
    label(kPanel, kSecondAmount).setString(std::to_string(second));
    showFourthAmount(false);
    label(kPanel, 1).setString(localText(kTextTowerFirst));
    label(kPanel, 2).setString(localText(kTextTowerThird));
    label(kPanel, 3).setString(localText(kTextTowerFloorsLeft));
    if (second == 0) node(kPanel, 3).setColor({255, 0, 0});
  }
  const bool isEmpty =
      mItems.empty() && std::all_of(mValues.begin() + 1, mValues.end(), [](int value) { return value == 0; });
  isEmpty ? showGotoCityImage() : schedule(&CityAwardUI::refreshData, 0.05f);
}

void CityAwardUI::refreshData() {
  ++mTicks;
  const auto counted = [this](int index) { return std::to_string(std::int64_t{mValues[index]} * mTicks / kTicks); };
  int index = 1;
  for (const Tag tag : {kFirstAmount, kSecondAmount, kThirdAmount, kFourthAmount}) {
    const bool stands = mTowerMode && (tag == kFirstAmount || tag == kSecondAmount);
    if (!stands) label(kPanel, tag).setString(counted(index));
    ++index;
  }
  if (mTicks < kTicks) return;

  unschedule(&CityAwardUI::refreshData);
  if (mItems.empty()) return showGotoCityImage();
  mailNoticeStandsOver(*this) ? void(mItemsWait = true) : createItemLabel();
}

void CityAwardUI::createItemLabel() {
  Node& content = *mList->getContainer();
  content.removeAllChildren();
  const int count = static_cast<int>(mItems.size());
  const int topRow = (count - 1) / 2;
  float lineHeight = 0;
  for (int i = 0; i < count; ++i) {
    const ItemCfgDef* item = ItemCfg::getCfg(mItems[i].itemId);
    const Point place(i % 2 == 0 ? 0 : 195, static_cast<float>(topRow - i / 2) * kRowHeight);
    const Size name =
        addLabel(content, item ? item->ReadStr("name") : "", 20, place, color::kWhite, {}).getContentSize();
    lineHeight =
        addLabel(content, fmt::format("x{} ", mItems[i].count), 20, place + Point(name.width + 10, 0), {0, 255, 0}, {})
            .getContentSize()
            .height;
  }
  mList->setContainerSize({kListSize.width, lineHeight + static_cast<float>(topRow) * kRowHeight});
  mList->scrollToStart();
  mList->setRestOffset(mList->getContentOffset());
  mList->setPosition(screenCenter() + Point(400, -150));
  mList->runAction(
      act::sequence({act::moveTo(1, screenCenter() + Point(-130, -150)), act::call([this] { runcallBack(); })}));

  if (count < kItemsThatScroll) return;
  mList->setBounceable(true);
  schedule("arrows", 0.2f, [this] { showScrollArrows(*mList, node(kPanel, kUpArrow), node(kPanel, kDownArrow)); });
}

void CityAwardUI::runcallBack() {
  mList->runAction(act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.1f, 1)}));
  showGotoCityImage();
}

void CityAwardUI::showGotoCityImage() {
  node(kPanel, kMenu, kConfirm).setVisible(true);
  node(kPanel, kConfirmCaption).setVisible(true);
}

void CityAwardUI::onMenuItemConfirmClicked() {
  close();
  if (mBackToTown) coreSide().copyBackToTown();
}
