/*
 * Plays a chest animation and lists what a failed run earned. Two paths run independently: onEnter
 * starts the shaking, whose last step calls jitterCallBack to reveal the rewards and the town
 * button, while the MysticalFailAwardGiven event fills the reward holder through setreward. The
 * award may therefore arrive before or after the chest opens. The town button closes the screen
 * and sends the player back.
 */
#include "features/mysticalcopy/FailAwardUI.h"

#include "common/Format.h"
#include "config/role/ItemCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/MenuItem.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/mysticalcopy/MysticalCopyEvents.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "features/social/Social.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/FightCues.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 1100,
  kChest = 1300,
  kBox = 1302,
  kRewards = 1304,
  kTownMenu = 1305,
  kTownButton = 1306,
  kOpened = 1307,
  kKills = 1311,
};

constexpr int kDepth = 260;
constexpr int kShakes = 20;
constexpr float kShakeSeconds = 0.05f;
constexpr float kShakeWidth = 15;
constexpr float kFirstLine = 100;
constexpr float kLineStep = 34;
constexpr float kLabelDrop = 18;
constexpr float kDividerScale = 0.6f;
constexpr float kRewardFontSize = 24;

}  // namespace

ZORQ_SCREEN(FailAwardUI, .layout = "WeekCopyFailAward.layout", .depth = kDepth, .mode = ScreenMode::Overlay);

void showFailAward() {
  if (uiMgr().find<FailAwardUI>()) return;
  uiMgr().show<FailAwardUI>();
}

FailAwardUI::FailAwardUI() {
  on("onMenuItemGoCityClicked", &FailAwardUI::onMenuItemGoCityClicked);
  answerKeys("onMenuItemGoCityClicked", "");
  blockTouchesBehind();
  mHeard.on<MysticalFailAwardGiven>(
      [this](const MysticalFailAwardGiven& award) { setreward(award.rewards, award.kills); });
}

void FailAwardUI::onEnter() {
  UILayer::onEnter();
  stopFightControls();
  closeChatingDialog();
  Node& box = node(kPanel, kChest, kBox);
  const Point start = box.getPosition();
  std::vector<TimedAction*> steps;
  // Each target is measured from the start and not from the box's current place, so the swings of
  // 15 to either side don't add up. Twenty steps of 0.05 seconds make one second before the chest
  // opens.
  for (int i = 0; i < kShakes; ++i) {
    const float side = i % 2 == 0 ? -kShakeWidth : kShakeWidth;
    steps.push_back(act::moveTo(kShakeSeconds, start + Point(side, 0)));
  }
  steps.push_back(act::call([this] { jitterCallBack(); }));
  box.runAction(act::sequence(steps));
}

void FailAwardUI::jitterCallBack() {
  sprite(kPanel, kChest, kBox).setImage("BoxAnimation-open.png");
  MenuItem& town = menuItem(kPanel, kChest, kTownMenu, kTownButton);
  town.setVisible(true);
  town.setEnabled(true);
  node(kPanel, kChest, kOpened).setVisible(true);
  node(kPanel, kChest, kRewards).setVisible(true);
}

void FailAwardUI::setreward(const std::vector<ItemGroup>& rewards, int kills) {
  // The kills are written before the early return, so they show even when there are no rewards.
  label(kPanel, kChest, kKills).setString(Utils::makeStr("x%d", kills));
  if (rewards.empty()) return;
  Node& holder = node(kPanel, kChest, kRewards);
  float y = kFirstLine;
  int shown = 0;
  for (const ItemGroup& reward : rewards) {
    // The break comes before y moves, so the closing divider lands one step below the last reward
    // drawn. With six rewards, dividers stand at 66, 32, -2 and -36, and the closing one at -70.
    if (shown++ == kShownRewards) break;
    y -= kLineStep;
    addSprite(holder, "Attri_CutoffLine.png", {0, y}).setScaleX(kDividerScale);
    const ItemCfgDef* item = ItemCfg::getCfg(reward.itemId);
    const std::string name = item ? item->ReadStr("name") : std::string();
    Label& line = addLabel(holder, Utils::makeStr("%s*%d", name, reward.count), kRewardFontSize, {0, y - kLabelDrop},
                           UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
    line.setFontName("Helvetica-Bold");
  }
  addSprite(holder, "Attri_CutoffLine.png", {0, y - kLineStep}).setScaleX(kDividerScale);
}

void FailAwardUI::onMenuItemGoCityClicked() {
  // The scene is asked for before copyBackToTown begins to leave it.
  if (World::getMainRoleSceneType() == SceneType::MysticalCopy) uiMgr().close<MysticalCopyTipsUI>();
  close();
  coreSide().copyBackToTown();
}
