// Screens that the town's HUD stays drawn under, its buttons spread, behind the screen's backdrop or the veil of its
// dialog, and the HUD's own pop-ups of a waiting notice: a tap where the screen has no control of its own reaches none
// of the HUD's buttons and walks no hero through the street, what the screen drags still follows the finger, and
// Escape closes it.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/charge/ChargeAward.h"
#include "features/charge/FirstChargeAwardUI.h"
#include "features/charge/FirstChargeUI.h"
#include "features/charge/MonthCardUI.h"
#include "features/quest/TaskDialog.h"
#include "protocol/messages/WakeBoss.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/HudBeneath.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/ChannelSelect.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

struct HudCover {
  const char* name;
  const char* hudButton;  ///< that opens it
  std::function<engine::Node*()> open;
  /// Drags what the screen scrolls, if anything, and checks that it moved.
  std::function<void(Journey&)> drag;
  /// What the world does first for the HUD's button to be there, if anything.
  std::function<void(Journey&)> arrange;
  /// A pop-up of the HUD: a panel with a veil of its own under it.
  bool popUp = false;
};

void PrintTo(const HudCover& screen, std::ostream* out) { *out << screen.name; }

/// The HUD's pop-up of that tag, while it stands in the window.
std::function<engine::Node*()> hudPopUp(int tag) {
  return [tag]() -> engine::Node* {
    MainUI* hud = MainUI::current();
    engine::Node* panel = hud ? test::findByTags(*hud, {tag}) : nullptr;
    return panel && test::isOnScreen(*panel) ? panel : nullptr;
  };
}

/// The first place of the street's lower half, right of the window's middle, where neither `screen` nor the HUD has a
/// control; none when they leave none.
std::optional<engine::Point> clearStreet(engine::Node& screen) {
  const engine::Size window = engine::winSize();
  for (float y = 60; y < window.height / 2; y += 20) {
    for (float x = window.width / 2 + 40; x < window.width * 0.7f; x += 20) {
      if (!test::hasControlAt(screen, {x, y}) && !test::hasControlAt(*MainUI::current(), {x, y})) return {{x, y}};
    }
  }
  return std::nullopt;
}

void wakeTheBoss(Journey& journey) {
  notify_wake_boss_boss_waked notice;
  notice.waker.roleId = 9999;
  notice.waker.name = "Ysolde";
  notice.waker.serverName = "Frost Reach";
  notice.bossGroupId = 1004;
  notice.secondsToRefresh = 600;
  journey.server().push(notice);
  journey.waitForAnswers();
}

const HudCover kScreens[] = {
    {"PvpHub", "onMenuItemTreasureClicked", [] { return uiMgr().find<ArenaActivityUI>(); }, nullptr},
    {"VipGifts", "onMenuItemVipBagClicked", [] { return uiMgr().find<FirstChargeUI>(); },
     [](Journey& journey) {
       FirstChargeUI* gifts = uiMgr().find<FirstChargeUI>();
       auto* strip = dynamic_cast<engine::ScrollView*>(gifts->find(1300));
       ASSERT_NE(strip, nullptr);
       engine::Node* gift = nullptr;
       for (engine::Node* node : test::allNodes(*strip)) {
         if (dynamic_cast<engine::Control*>(node) && engine::isShownAt(*node, node->getWorldPosition())) gift = node;
       }
       ASSERT_NE(gift, nullptr) << "a gift of the page shown";
       const engine::Point empty = strip->getWorldBoundingBox().center();
       ASSERT_FALSE(test::hasControlAt(*strip, empty));
       // A finger on a gift names it while it stays.
       journey.stage().touchDown(gift->getWorldPosition());
       journey.stage().step();
       EXPECT_TRUE(test::isOnScreen(*gifts->find(1400))) << "the gift's name";
       journey.stage().touchUp(gift->getWorldPosition());
       journey.stage().step();
       EXPECT_FALSE(test::isOnScreen(*gifts->find(1400)));
       // From the strip's empty ground, and from a gift: each turns one page to the left.
       for (const engine::Point from : {empty, gift->getWorldPosition()}) {
         const int page = gifts->page();
         journey.stage().drag(from, from + engine::Point(-120, 0));
         journey.stage().run(1);
         EXPECT_EQ(gifts->page(), page + 1) << "dragged from " << from.x << "," << from.y;
       }
     }},
    {"WelcomeGift", "onMenuItemFirstChargeAwardClicked", [] { return uiMgr().find<FirstChargeAwardUI>(); }, nullptr},
    {"Lines", "onMenuItemChnnelClicked", [] { return uiMgr().find<ChannelSelect>(); }, nullptr},
    // The notices' pop-ups of the HUD itself: Brann's alliance, Sigrun's red gift and a boss woken elsewhere.
    {"AllianceRequest", "onShowAllianceTipClicked", hudPopUp(989000), nullptr, nullptr, true},
    {"RedGift", "onMenuItemAllianceRedGiftClicked", hudPopUp(990000), nullptr, nullptr, true},
    {"WokenBoss", "onMenuItemWakeBossNtyClicked", hudPopUp(988000), nullptr, wakeTheBoss, true},
    // The quest path walks the hero to the Elder, whose dialog opens over the street and the HUD.
    {"QuestDialog", "onMenuItemPathFindingClicked",
     []() -> engine::Node* {
       TaskDialog* dialog = TaskDialog::mCurrent;
       return dialog && dialog->isShowing() ? dialog : nullptr;
     },
     nullptr},
    {"Bonuses", "onMenuItemChargeAwardClicked", [] { return uiMgr().find<ChargeAward>(); }, nullptr},
    {"MonthCard", "onMenuItemMonthCardClicked", [] { return uiMgr().find<MonthCardUI>(); },
     [](Journey& journey) {
       const MonthCardTable* table = uiMgr().find<MonthCardUI>()->table();
       ASSERT_NE(table, nullptr);
       engine::TableView* days = table->tableView();
       ASSERT_NE(days, nullptr);
       engine::Node* gift = nullptr;
       for (engine::Node* node : test::allNodes(*days)) {
         if (dynamic_cast<engine::Control*>(node) && engine::isShownAt(*node, node->getWorldPosition())) gift = node;
       }
       ASSERT_NE(gift, nullptr) << "a day's gift or button in sight";
       // From the table's middle, and from a day's gift or button: the days scroll up under the finger.
       for (const engine::Point from : {days->getWorldBoundingBox().center(), gift->getWorldPosition()}) {
         const float before = days->getContentOffset().y;
         journey.stage().drag(from, from + engine::Point(0, 150));
         journey.stage().run(1);
         EXPECT_GT(days->getContentOffset().y - before, 50) << "dragged from " << from.x << "," << from.y;
       }
     }},
};

/// The veil of a pop-up dims the HUD and the town round its panel, and nothing of the panel's own face.
void expectTheVeilBehindThePanel(test::Stage& stage, engine::Node& panel) {
  engine::Node* veil = nullptr;
  const engine::Node* face = nullptr;  // the panel's frame; the blocker of touches has a clear one of its own
  for (engine::Node* piece : panel.getChildren()) {
    if (dynamic_cast<engine::ColorLayer*>(piece)) veil = piece;
    if (dynamic_cast<engine::NineSlice*>(piece) && !face) face = piece;
  }
  ASSERT_TRUE(veil && face) << "a pop-up's veil and its frame";
  const std::vector<bool> dimmed = test::paintedBy(stage, *veil);
  const engine::Rect box = face->getWorldBoundingBox();
  const int width = static_cast<int>(engine::winSize().width);
  const int height = static_cast<int>(dimmed.size()) / width;
  constexpr int kRim = 4;  // the gilt's soft outer edge lets a little of what lies behind show through
  int onTheFace = 0;
  for (int y = static_cast<int>(box.minY()) + kRim; y < static_cast<int>(box.maxY()) - kRim; ++y) {
    for (int x = static_cast<int>(box.minX()) + kRim; x < static_cast<int>(box.maxX()) - kRim; ++x) {
      // The picture's rows run from the window's top.
      onTheFace += dimmed[static_cast<std::size_t>((height - 1 - y) * width + x)] ? 1 : 0;
    }
  }
  EXPECT_EQ(onTheFace, 0) << "pixels of the panel's face under its veil";
}

class OverTheHud : public Journey, public WithParamInterface<std::tuple<HudCover, engine::Size>> {};

TEST_P(OverTheHud, ScreenKeepsItsTapsFromTheHudUnderIt) {
  const auto& [screen, window] = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds under the screen
  stage().run(0.5f);
  if (screen.arrange) screen.arrange(*this);
  press(*this, screen.hudButton);
  waitUntil([&] { return screen.open() != nullptr; }, screen.name);
  waitForAnswers();
  stage().savePng(fmt::format("over_the_hud/{}-{}.png", screen.name, static_cast<int>(window.width)));

  if (screen.popUp) expectTheVeilBehindThePanel(stage(), *screen.open());
  EXPECT_THAT(test::hudButtonsReachedThrough(*this, screen.open), IsEmpty());
  ASSERT_NE(screen.open(), nullptr);
  if (screen.drag) screen.drag(*this);

  // A place of the street right of the hero, where neither the screen nor the HUD has a control: a tap there walks
  // no hero.
  const engine::Point hero = Game::mMainRole->getPosition();
  if (const std::optional<engine::Point> street = clearStreet(*screen.open())) {
    stage().tap(*street);
    stage().run(1);
    EXPECT_EQ(Game::mMainRole->getPosition(), hero) << "the hero walked";
  }

  stage().pressEditKey(engine::EditKey::Escape);
  stage().run(0.5f);
  waitForAnswers();
  EXPECT_EQ(screen.open(), nullptr) << "Escape closes it";
  EXPECT_NE(MainUI::current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, OverTheHud,
                         Combine(ValuesIn(kScreens), Values(engine::Size{960, 640}, engine::Size{1136, 640})),
                         [](const TestParamInfo<std::tuple<HudCover, engine::Size>>& info) {
                           return test::sizeName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
