#include <algorithm>
#include <chrono>
#include <regex>
#include <set>
#include <thread>
#include <utility>

#include "app/game/Game.h"
#include "config/system/NewguidanceCfg.h"
#include "engine/render/Texture.h"
#include "graph/Kit.h"
#include "support/Finders.h"
#include "uilogic/Huds.h"
#include "uilogic/UiTest.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/hud/MainUI.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

template <ScreenMode>
struct Plain : UILayer {};
using Full = Plain<ScreenMode::Full>;
using PanelsKept = Plain<ScreenMode::FullPanelsKept>;
using Stacked = Plain<ScreenMode::Stacked>;
using Overlay = Plain<ScreenMode::Overlay>;

struct Sheet : UILayer {
  Sheet() {
    on("onClose", [this] { close(); });
    bind("title", title);
  }
  Label* title = nullptr;
};

struct FakeTown : TownHud {
  FakeTown() {
    icon->setEnabled(false);
    icon->setPosition(300, 200);
    addChild(make<Menu>(icon));
  }
  Joystick* GetJoyStickPointer() override { return nullptr; }
  void setFriendsNodeShow(bool, bool) override {}
  void setChatButtonToggle(bool) override {}
  Icons getOpenImageList() override { return {{"pets", icon}}; }
  Icons getNoSortOpenImageMap() override { return getOpenImageList(); }
  std::vector<MenuItem*> getSortUiIcon() override { return {icon}; }
  void insertMapValue(const std::string&, MenuItem*) override {}
  void sortOpenImagePos() override {}
  void skipNextPathArrow() override {}
  void setLimitAwardPos() override {}
  void showDailyScheduleEffect() override {}

  MenuItem* icon = make<MenuItem>("ui_round.png");
};

struct FakeBattle : BattleHud {
  Joystick* GetJoyStickPointer() override { return nullptr; }
  bool isShowingWatchTip() const override { return false; }
};

template <typename T>
void declare(const char* name, Screen screen = {}) {
  Screen::declare(typeid(T), name, ScreenLoader<T>::loader(), std::move(screen));
}

class Screens : public UiTest {
 protected:
  Screens() {
    declare<Full>("Full", {.depth = 120, .mode = ScreenMode::Full});
    declare<PanelsKept>("PanelsKept", {.mode = ScreenMode::FullPanelsKept});
    declare<Stacked>("Stacked", {.mode = ScreenMode::Stacked});
    declare<Overlay>("Overlay");
    declare<Sheet>("Sheet", {.layout = "Sheet.layout"});
    declare<FakeTown>(TownHud::kScreenName);
    declare<FakeBattle>(BattleHud::kScreenName);
  }
  UIMgr& ui = uiMgr();
};

TEST_F(UiTest, EveryDeclaredScreenIsBuiltFromItsLayoutWithoutAFault) {
  test::loadSampleTables();
  ASSERT_NE(Screen::named("CommonDialogUI"), nullptr);
  for (const Screen* screen : Screen::all()) EXPECT_NE(screen->build(), nullptr) << screen->name;
}

// A button that closes something over the screen (a dialog, a rule, a panel) belongs to a pop-up: it is held hidden or
// parked off the window by the layout, or it is in the window there and shares no node with the screen's own close,
// since the screen parks it as it enters. With the pop-up out, Escape closes it and leaves the screen, as the pop-up's
// own close would.
TEST_F(UiTest, EscapeOnAPopUpOfAnyScreenClosesThePopUpAlone) {
  test::loadSampleTables();
  // A closer says so by its name, or wears the close button's picture; a tip that a tap on it puts away is named for
  // the key that does the same ("...DescEsc...").
  const std::regex closerName("close|cancel|hide", std::regex::icase);
  const std::regex closerWord("Esc|Back");
  const auto isCloser = [&](const MenuItem& item) {
    const auto* picture = dynamic_cast<const Sprite*>(item.getNormalImage());
    return std::regex_search(item.getHandlerName(), closerName) ||
           std::regex_search(item.getHandlerName(), closerWord) ||
           (picture && picture->getImageName() == "ui_close.png");
  };
  // What the name takes for a closer of a pop-up, and is not one.
  const std::set<std::pair<std::string, std::string>> noPopUpClosers = {
      {"ActivityUI", "onMenuItemClosedActivityClicked"},  // says why a closed activity cannot be entered
      {"BagUI", "onMenuItemCancelUseTitleClicked"},       // takes the title off
      {"SystemSettingUI", "onMenuItemHideRoleClicked"},   // a setting: other players unseen
      {"SystemSettingUI", "onMenuItemLogBackInClicked"},  // leaves the game for the login
      {"WakeBossRankUI", "onMenuItemBackToCityClicked"},  // leaves the copy for the town
      // The store's own close, which closes its lobby too; Escape goes back to the lobby instead.
      {"ZodiacStoreUI", "onMenuItemCloseClicked"},
  };
  const Rect window({}, winSize());
  const auto onScreen = [&](const MenuItem& item, const Node& screen) {
    for (const Node* node = &item; node != &screen; node = node->getParent()) {
      if (!node || !node->isVisible()) return false;
    }
    return item.getWorldBoundingBox().intersects(window);
  };
  // Shows what holds the button hidden, and brings the node that parks it (the farthest out) into the window, as
  // the screen does when a tap opens the pop-up. Gives the pop-up: the outermost node that was hidden or parked.
  const auto bringOut = [&](MenuItem& item, Node& screen) {
    Node* parked = nullptr;
    Node* popUp = &item;
    for (Node* node = &item; node != &screen; node = node->getParent()) {
      if (!node->isVisible()) popUp = node;
      node->setVisible(true);
      const Point at = node->getPosition();
      if (!parked || std::max(std::abs(at.x), std::abs(at.y)) >
                         std::max(std::abs(parked->getPositionX()), std::abs(parked->getPositionY()))) {
        parked = node;
      }
    }
    if (!item.getWorldBoundingBox().intersects(window)) {
      const Point shift = window.center() - item.getWorldBoundingBox().center();
      parked->setPosition(parked->getParent()->convertToLocal(parked->getWorldPosition() + shift));
      for (Node* node = popUp; node != &screen; node = node->getParent()) {
        if (node == parked) popUp = parked;
      }
    }
    return popUp;
  };
  const auto inside = [](const Node* node, const Node& root) {
    for (; node; node = node->getParent()) {
      if (node == &root) return true;
    }
    return false;
  };
  // Every button only tells that it was pressed, so that what Escape presses needs no game behind the screen.
  const MenuItem* pressed = nullptr;
  const auto pressEscape = [&pressed](UILayer& layer) {
    for (Node* node : test::allNodes(layer)) {
      if (auto* item = dynamic_cast<MenuItem*>(node)) {
        item->setHandler([&pressed](MenuItem* sender) { pressed = sender; }, item->getHandlerName());
      }
    }
    pressed = nullptr;
    return layer.onDialogKey(EditKey::Escape);
  };
  for (const Screen* screen : Screen::all()) {
    auto* first = dynamic_cast<UILayer*>(screen->build());
    if (!first) continue;
    pressEscape(*first);
    const std::string screensCloser = pressed ? pressed->getHandlerName() : "";
    // Each closer in a screen of its own, so that what one closed leaves no trace for the next.
    for (size_t index = 0;; ++index) {
      auto* layer = dynamic_cast<UILayer*>(screen->build());
      std::vector<MenuItem*> closers;
      const MenuItem* screens = nullptr;
      for (Node* node : test::allNodes(*layer)) {
        auto* item = dynamic_cast<MenuItem*>(node);
        if (!item || !dynamic_cast<const Menu*>(item->getParent())) continue;
        if (!screens && item->getHandlerName() == screensCloser && onScreen(*item, *layer)) screens = item;
        if (isCloser(*item) && item->getHandlerName() != screensCloser &&
            !noPopUpClosers.contains({screen->name, item->getHandlerName()})) {
          closers.push_back(item);
        }
      }
      if (index >= closers.size()) break;
      MenuItem& closer = *closers[index];
      const Node* popUp = nullptr;
      if (!onScreen(closer, *layer)) {
        popUp = bringOut(closer, *layer);
      } else if (screens) {
        // Open as the layout has it, and parked by the screen as it enters: what holds it and not the screen's close.
        for (Node* node = &closer; node != layer && !inside(screens, *node); node = node->getParent()) popUp = node;
      }
      if (!popUp || !onScreen(closer, *layer)) continue;  // not in the window even so: inside a list that scrolls
      for (Node* node : test::allNodes(*layer)) {
        if (dynamic_cast<MenuItem*>(node) && !inside(node, *popUp)) node->setVisible(false);
      }
      const bool answered = pressEscape(*layer);
      EXPECT_TRUE(pressed ? inside(pressed, *popUp) : answered)
          << screen->name << ": Escape passes the pop-up of " << closer.getHandlerName() << " by, to the screen";
    }
  }
}

TEST_F(Screens, ModesDecideWhatElseStays) {
  Node* panel = stage.add<Node>();
  ui.showLayer(panel);
  ui.show<Overlay>();
  ui.show<PanelsKept>();
  EXPECT_FALSE(isParked(*panel));

  const Full* full = ui.show<Full>();
  EXPECT_EQ(full->getDepth(), 120);
  EXPECT_TRUE(isParked(*panel));
  EXPECT_FALSE(ui.find<PanelsKept>());
  EXPECT_FALSE(ui.show<Full>());

  ui.show<Stacked>();
  EXPECT_EQ(ui.find<Full>(), full);
  ui.removeLayer(ui.find<Overlay>(), false);
  ui.removeAllLayer();
  EXPECT_FALSE(ui.isOpen("Full") || ui.isOpen("Stacked"));
  EXPECT_TRUE(ui.isOpen("Overlay"));
}

TEST_F(Screens, ASlotEmptiesHoweverItsScreenGoes) {
  ui.show<Full>([&](Full& screen) { EXPECT_EQ(ui.find<Full>(), &screen); })->removeFromParent();
  EXPECT_FALSE(ui.find<Full>());
  stage.step();
  ASSERT_TRUE(ui.show<Full>());

  ui.mIsSwitchingRole = MainUI::mHasNewDropEquip = true;
  ui.clearAllData();
  EXPECT_TRUE(ui.show<Full>());
  EXPECT_TRUE(ui.mIsSwitchingRole);
  EXPECT_FALSE(MainUI::mHasNewDropEquip);
}

TEST_F(Screens, MistakesAreNamedAndSurvived) {
  test::Faults faults;
  EXPECT_FALSE(ui.show<Sheet>());
  EXPECT_THAT(faults.take(), HasSubstr("Sheet.layout"));

  files.write("Sheet.layout", R"(<layer class="Sheet">
    <node tag="1" member="title"><item menu="2" style="primary" text="Close" on="onClose"/></node></layer>)");
  Sheet* sheet = ui.show<Sheet>();
  ASSERT_TRUE(sheet);
  EXPECT_THAT(faults.take(), HasSubstr("\"title\""));
  stage.step();
  sheet->title->setString("lost");

  sheet->label(1, 2).setString("lost");
  EXPECT_THAT(faults.take(), AllOf(HasSubstr("Sheet/1/2"), HasSubstr("found engine::Menu")));
  EXPECT_FALSE(sheet->find(7, 8));
  tap("Close");
  EXPECT_FALSE(ui.find<Sheet>());
  EXPECT_EQ(faults.take(), "");
}

TEST_F(Screens, OneHudAtATimeAndTheCountdownStartsPlay) {
  ui.townMode();
  ui.townMode();
  ui.show<Full>();
  ui.battleMode();
  ui.battleMode();
  EXPECT_EQ(stage.scene().getChildCount(), 1);

  Game::chgState(GameState::Starting);
  ui.showReady(3);
  stage.run(3.5f);
  EXPECT_THAT(test::visibleImages(stage.scene()), testing::Contains("battle_go.png"));
  EXPECT_EQ(Game::getState(), GameState::Starting);
  stage.run(0.6f);
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_EQ(BattleHud::current()->getChildCount(), 0);

  ui.townMode();
  EXPECT_TRUE(TownHud::current() && !BattleHud::current());
}

TEST_F(Screens, LinesOfTipsRiseInTurnButOnlyInATown) {
  const std::vector<std::string> lines{"one", "two"};
  ui.showPromptTips(lines, 0.f);
  stage.run(0.2f);
  EXPECT_FALSE(shows("one"));

  ui.townMode();
  ui.showPromptTips(std::vector<std::string>{"earlier"}, 0.f);
  ui.showPromptTips(lines, 0.f);
  stage.run(0.2f);
  EXPECT_THAT(texts(), testing::ElementsAre("one"));
  stage.run(1.2f);
  EXPECT_THAT(texts(), testing::ElementsAre("two"));
}

// A rising tip keeps off the icons of the screen that it rises over, also one under a card's invisible button: the
// button's transparent slice only takes touches and hides nothing.
TEST_F(Screens, ARisingTipKeepsOffAnIconUnderATransparentSlice) {
  Overlay& screen = *ui.show<Overlay>();
  const Point onTheWayUp = screenCenter() + Point(0, 80);  // the tip rises from the middle
  const Rect icon = addSprite(screen, "ui_round.png", onTheWayUp).getWorldBoundingBox();
  addSlice(screen, "Transparent.png", {300, 112}, onTheWayUp);
  ui.showPromptTips("Well done", true);
  int frames = 0;
  for (; const Node* tip = test::findByText(stage.scene(), "Well done"); frames += 10) {
    Rect plate = tip->getWorldBoundingBox();
    for (const Node* part : tip->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    EXPECT_FALSE(plate.intersects(icon)) << frames << " frames into its rise";
    stage.step(10);
  }
  EXPECT_GT(frames, 0) << "the tip rose";
}

// A screen whose opaque picture paints the window hides the screens beneath it as soon as it shows, also while a
// thread still makes that picture's pixels: what a tip keeps clear of does not hang on how soon the thread is done.
TEST_F(Screens, AScreenPaintingTheWindowHidesWhatIsBeneathWhileItsPictureIsMade) {
  Overlay& beneath = *ui.show<Overlay>();
  Full& over = *ui.show<Full>();
  const Size window = winSize();
  auto* texture = make<Texture>(
      window,
      [window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Image image = Image::blank(static_cast<int>(window.width), static_cast<int>(window.height));
        std::ranges::fill(image.rgba, 255);
        return image;
      },
      Texture::Maker::AnyThread);
  auto* picture = make<Sprite>(texture);
  picture->setPosition(screenCenter());
  over.addChild(picture);
  texture->makePixelsAhead();
  EXPECT_TRUE(ui.hides(beneath)) << "while its pixels are made";
  EXPECT_TRUE(texture->isOpaque()) << "known since";
}

TEST_F(Screens, AnArrowFollowsItsIconUntilItIsDeleted) {
  NewguidanceCfg::cfg[1] = {.type = "pets", .content = "Look here", .direction = Newguidance::kRight, .taskID = 5};
  ui.townMode();
  MenuItem* icon = ui.find<FakeTown>()->icon;
  ui.showNewguidanceByStep(1);
  ui.showNewguidanceByStep(1);
  EXPECT_TRUE(icon->isEnabled());
  const Point before = test::findByText(stage.scene(), "Look here")->getWorldPosition();
  EXPECT_GT(before.x, 300);

  icon->setPositionY(400);
  ui.resetArrowsPromptUI();
  EXPECT_EQ(test::findByText(stage.scene(), "Look here")->getWorldPosition(), before + Point(0, 200));
  ui.deleteNewguidanceArrow("pets");
  EXPECT_FALSE(shows("Look here"));
}

TEST_F(Screens, TheNewFunctionCardTakesATapOnlyAfterItsPause) {
  ui.townMode();
  for (const char* kind : {"pets", "gift"}) {  // the gift has nowhere to fly to
    ui.showNewConfirmDialog(kind, 0, "Pets", "A companion fights at your side");
    stage.tap({20, 20});
    stage.run(1.6f);
    ASSERT_TRUE(shows("Pets"));
    stage.savePng("ui/new-function.png");
    stage.tap({20, 20});
    stage.run(0.6f);
    EXPECT_FALSE(ui.find<NewConfirmDialog>()) << kind;
  }
}

}  // namespace
