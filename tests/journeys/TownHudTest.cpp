// The town HUD's icons, its quest button and the guidance that plays over it.

#include <fmt/core.h>

#include <algorithm>

#include "app/AlertDialog.h"
#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/NpcCfg.h"
#include "config/world/SceneCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "features/guide/Guide.h"
#include "features/quest/TaskUI.h"
#include "graph/MapLayer.h"
#include "hooks/Feature.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Session.h"
#include "protocol/records/Pet.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogUI.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using test::Journey;

namespace {

// Looked up on each call rather than kept, so a test that enters town again reads the HUD of that
// moment. The result is dereferenced unchecked: call it only after enterTown.
MainUI& hud() { return *MainUI::current(); }

// An offset, not a window position: the tests expect negative coordinates for icons in place, and
// Point() for one still folded under the expand button.
Point placeOf(const std::string& icon) { return hud().getOpenImagesByString(icon)->getPosition(); }

// Takes the level to reach, not the number of levels to gain. The notice comes from the server as
// in play, and the wait lets the client handle it before the caller reads the HUD.
void reachLevel(Journey& journey, int level) {
  notify_lvl_up notice;
  notice.level = level;
  journey.server().push(notice);
  journey.waitForAnswers();
}

// Gathers the buttons first, then checks each against the window and against every other one, so a
// clash is reported from both sides. Works on the HUD as it stands: the caller unfolds the lists
// and lets them settle beforehand.
void expectButtonsApartAndInside() {
  std::vector<MenuItem*> buttons;
  for (Node* node : test::allNodes(hud())) {
    auto* button = dynamic_cast<MenuItem*>(node);
    // A parked container still counts as visible in the tree, so the node two levels above the
    // button is asked as well; otherwise buttons put away with it would be measured too.
    if (button && button->isVisibleInTree() && !isParked(*button->getParent()->getParent())) buttons.push_back(button);
  }
  // With few or no buttons found, the loops below would pass without checking much, so a floor is
  // set on the count.
  EXPECT_GT(buttons.size(), 35u);

  // An icon that pulses (a request that waits) swells from its place for a moment and back: the places are measured
  // at rest, where a pulse starts.
  const auto atRest = [](const MenuItem& button) {
    const Rect box = button.getWorldBoundingBox();
    // Only a button with a running action is scaled back, on the footing that its resting scale is
    // 1. One that stands still at another scale is measured as drawn.
    const float scale = button.getActionCount() > 0 ? button.getScale() : 1.f;
    const Size rest(box.size.width / scale, box.size.height / scale);
    // Shrinks the box about its centre. A button drawn 120 wide at x 100 with scale 1.2 rests at
    // 100 wide, and its left edge at 100 + (120 - 100) / 2 = 110.
    return Rect(box.origin.x + (box.size.width - rest.width) / 2, box.origin.y + (box.size.height - rest.height) / 2,
                rest.width, rest.height);
  };
  const Rect window({}, winSize());
  for (const MenuItem* button : buttons) {
    const Rect box = atRest(*button);
    // Two opposite corners are enough: a box whose lower left and upper right corners lie in the
    // window lies in it whole.
    EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()})) << button->getHandlerName();
    for (const MenuItem* other : buttons) {
      EXPECT_TRUE(other == button || !box.intersects(atRest(*other)))
          << button->getHandlerName() << " and " << other->getHandlerName();
    }
  }
}

TEST_F(Journey, TownHudFitsEveryWindow) {
  // Shows the buttons that no feature answers yet as well, so the fullest layout is the one
  // measured. It must be set before enterTown, as must the window's size in the loop.
  MainUI::sShowsUnbuiltButtons = true;
  addCharacter({.name = "Maximiliana", .level = 20});
  for (const Size size : {Size(960, 640), Size(1136, 640), Size(1024, 768), Size(1920, 1080)}) {
    const std::string name = fmt::format("town_hud_{}x{}.png", size.width, size.height);
    SCOPED_TRACE(name);
    setWindowSize(size);
    enterTown();

    // The pet is made on the client alone and handed to the hero, so that the HUD's pet box is
    // filled and takes its full room when the buttons are measured.
    obj_petinfo record;
    record.templateId = 1;
    record.level = 12;
    PetMonster* pet = PetMonster::create(record, false);
    pet->setIsBattlePet(true);
    Game::mMainRole->addPet(pet);
    hud().showBattlePetInfor();
    hud().setTaskpathfindingIcon(1, 2001, 1);
    tapHandler("onMenuItemHandClicked");
    // Gives the lists time to finish unfolding; measured sooner, the icons would still be on their
    // way and overlap.
    stage().run(0.5f);
    stage().savePng(name);
    expectButtonsApartAndInside();
    EXPECT_EQ(Game::mView.y, 0) << "the map fills the window";
    // The pet's box takes the taps on it, which would walk the hero on the street.
    Rect box = test::picturesBox(*test::findByTags(hud(), {1100, 8000}));
    // The street's area is in world coordinates and the box in the window's, so its corner is
    // converted before the two are compared; its size is carried over as it is.
    box.origin = Game::screenToWorldPos(box.origin);
    EXPECT_FALSE(box.intersects(World::mMapLayer->getCurArea())) << "the pet's box stands off the street";
  }
  // The flag is static and outlives the test, so it is put back for the tests that follow.
  MainUI::sShowsUnbuiltButtons = false;
}

// The battle pet's box names the way its pets fight, which its button turns between attacking and keeping by the hero,
// for as long as the game lasts: each game, begun at a login, starts with them attacking.
TEST_F(Journey, TownHudPetBoxTurnsThePetsWayOfFightingForTheGame) {
  addCharacter({.level = 12}, [](practice::Character& character) {
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter pet
  });
  enterTown();
  const auto shown = [] { return test::textAt(*MainUI::current(), {1100, 8000, 8007}); };
  EXPECT_EQ(shown(), "Attacking");
  tapHandler("onMenuItemChangePetAIClicked");
  EXPECT_EQ(shown(), "Guarding");
  EXPECT_EQ(World::getPetAiType(), 1) << "the pets follow the hero first";
  tapHandler("onMenuItemChangePetAIClicked");
  EXPECT_EQ(shown(), "Attacking");
  EXPECT_EQ(World::getPetAiType(), 0);
  // Leaves the pets guarding on purpose: only then does the next login have something to reset,
  // and the checks after it prove more than the starting state.
  tapHandler("onMenuItemChangePetAIClicked");

  enterTown();
  EXPECT_EQ(shown(), "Attacking") << "a new game's pets attack";
  EXPECT_EQ(World::getPetAiType(), 0);
}

// The frame's figures grow with play: a rich hero's keep the frame's type, inside it, at every window's width.
TEST_F(Journey, TownHudFrameSetsARichHerosFiguresInItsOwnType) {
  addCharacter({.level = 20}, [](practice::Character& character) {
    // Shown in thousands, cut off rather than rounded: 99'999'999 becomes "99999k", where rounding
    // would give "100000k". The diamonds and the battle force, at 9'999'999, are written out in
    // full.
    character.gold = 99'999'999;
    character.rmb = 9'999'999;
  });
  for (const Size size : {Size(960, 640), Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    notify_role_prop_info notice;
    notice.maxHp = notice.baseMaxHp = 2'000'000;
    notice.attack = 400'000;
    notice.defence = 300'000;
    notice.battleForce = 9'999'999;
    // A quiet notice floats no "+" lines over the town, so none of them gets into the picture.
    notice.quiet = 1;
    server().push(notice);
    waitForAnswers();
    stage().run(0.5f);
    stage().savePng(fmt::format("town_hud_rich_hero_{}.png", size.width));

    int figures = 0;  // the gold, and the force and diamonds
    for (Node* node : test::allNodes(hud())) {
      auto* label = dynamic_cast<Label*>(node);
      if (!label || !label->isVisibleInTree() || (label->getString() != "99999k" && label->getString() != "9999999")) {
        continue;
      }
      ++figures;
      // Equal sizes mean that the figure was not set smaller to make it fit.
      EXPECT_EQ(test::setSizeOf(*label), label->getFontSize()) << label->getString();
    }
    // One "99999k" and two "9999999". Without the count, a figure written in another form would be
    // skipped above and the test would still pass.
    EXPECT_EQ(figures, 3);
    EXPECT_THAT(test::textFitFindings(hud(), "MainUI", {}), testing::IsEmpty());
  }
}

// The hero's name heads the frame: its letters, a tail under the line too, stand clear of the frame's rim above them
// and of the diamonds' row below, at every window's width.
TEST_F(Journey, TownHudFrameKeepsTheNameOffItsRim) {
  constexpr float kClear = 4;  // a rim's width and a little more, as the figures beside it keep
  addCharacter({.name = "Fenwyn", .level = 30});
  for (const Size size : {Size(960, 640), Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    stage().savePng(fmt::format("town_hud_frame_name_{}.png", size.width));
    auto& name = *test::findByTags<Label>(hud(), {1100, 1101});
    ASSERT_EQ(name.getString(), "Fenwyn");
    // The frame's picture is taken to be the first child of the node tagged 1100, so a child put
    // before it would change what is measured.
    const Rect frame = test::findByTags(hud(), {1100})->getChildren().front()->getWorldBoundingBox();
    const auto letters = test::inkInWindow(name);
    const auto diamonds = test::inkInWindow(*test::findByTags<Label>(hud(), {1100, 1110, 1111}));
    ASSERT_TRUE(letters && diamonds);
    // Heights grow upwards, so maxY is the top edge: with the frame's top at 640, the letters may
    // reach 636. The ink is measured rather than the label's box, which need not end where the
    // letters do.
    EXPECT_LE(letters->maxY(), frame.maxY() - kClear) << "under the rim";
    EXPECT_GE(letters->minY(), diamonds->maxY()) << "over the diamonds' figure";
  }
}

// The lists' icons wait under the expand button, which has no caption of its own: theirs, longer than it is high, must
// not show under it.
TEST_F(Journey, TownExpandButtonHidesTheCaptionsFoldedUnderIt) {
  addCharacter({.level = 20});
  for (const Size size : {Size(960, 640), Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    // Counts three captions that stand for the lists: 0 when all are hidden, 3 when each shows
    // once. Any number between means that the lists are folded only in part.
    const auto captionsShown = [&] {
      int shown = 0;
      for (const std::string& text : texts()) shown += text == "Guild" || text == "Settings" || text == "Rankings";
      return shown;
    };
    EXPECT_EQ(captionsShown(), 0) << "folded";
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    EXPECT_EQ(captionsShown(), 3) << "unfolded";
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    EXPECT_EQ(captionsShown(), 0) << "folded again";
  }
}

// The layout has a button for each feature to come; until a feature answers one, a player never meets it.
TEST_F(Journey, TownHudShowsOnlyTheButtonsThatAFeatureAnswers) {
  // Searches the whole scene anew on each call, so it serves both entries into town.
  const auto onScreen = [this](const std::string& handler) { return test::findByHandler(scene(), handler) != nullptr; };
  const auto unfold = [this] {
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
  };
  addCharacter({.level = 20});
  MainUI::sShowsUnbuiltButtons = true;
  enterTown();
  unfold();
  // Holds only the buttons seen in the first pass. One that this level hides anyway would prove
  // nothing by being absent from the second.
  std::vector<std::string> undeclared;
  int declared = 0;
  for (const std::string& handler : MainUI::featureButtons()) {
    if (Feature::buttonFor(handler)) {
      declared += onScreen(handler) ? 1 : 0;
    } else if (onScreen(handler)) {
      undeclared.push_back(handler);
    }
  }
  // Turned off before the second entry, which builds the HUD that a player would meet.
  MainUI::sShowsUnbuiltButtons = false;
  EXPECT_GT(declared, 0);

  enterTown();
  unfold();
  for (const std::string& handler : undeclared) EXPECT_FALSE(onScreen(handler)) << handler;
  // Guards against a HUD that passes by showing nothing: a button with a feature behind it must
  // still be there.
  EXPECT_TRUE(onScreen("onMenuItemMailClicked"));
}

TEST_F(Journey, TownIconsOpenWithTheLevel) {
  MainUI::sShowsUnbuiltButtons = true;
  enterTown();
  EXPECT_FALSE(hud().getOpenImagesByString("pet")->isVisible());
  EXPECT_EQ(placeOf("helper"), Point(-45, -38)) << "the third of the grid";

  // Level 8, as the guilds of level 7 unfold the lists to point at their icon.
  reachLevel(*this, 8);
  // The level's dialog is closed before the HUD under it is read and tapped.
  uiMgr().closeScreen(uiMgr().find("NewConfirmDialog"));
  EXPECT_EQ(placeOf("arenaAct"), Point(135, -38));
  EXPECT_EQ(placeOf("happyAct"), Point(-225, -115));
  // A folded icon already has its index in the row, though it waits at the origin. Index 3 becomes
  // -240 across once unfolded, a step of 80 for each place.
  EXPECT_EQ(hud().getHorizontalOpenImageIndex("guild"), 3);
  EXPECT_EQ(placeOf("guild"), Point());
  EXPECT_EQ(placeOf("petCollect"), Point());
  EXPECT_TRUE(shows("The pet album")) << "announced at the expand button";
  stage().savePng("town_hud_folded.png");

  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  // Unfolded, the announcement leaves the expand button for the icon that it names, which the player taps next.
  auto* prompt = test::findByType<NewPromptUI>(hud());
  const auto* bubble = prompt ? test::findByType<NineSlice>(*prompt) : nullptr;
  ASSERT_TRUE(bubble && shows("The pet album")) << "the announcement at its icon";
  const Rect over = bubble->getWorldBoundingBox();
  const Rect album = hud().getOpenImagesByString("petCollect")->getWorldBoundingBox();
  // The bubble must span the middle of the icon across, and its lower edge must lie above the
  // icon's middle.
  EXPECT_TRUE(over.minX() < album.center().x && album.center().x < over.maxX() && over.minY() > album.center().y)
      << testing::PrintToString(over) << " over the album's icon at " << testing::PrintToString(album);
  EXPECT_FALSE(over.intersects(test::findByHandler(hud(), "onMenuItemHandClicked")->getWorldBoundingBox()));
  EXPECT_EQ(placeOf("guild"), Point(-240, 0));
  EXPECT_EQ(placeOf("rank"), Point(0, 200));

  reachLevel(*this, 13);
  EXPECT_EQ(placeOf("mountsUI"), Point(-160, 80)) << "unfolded, a new icon takes its place at once";
  MainUI::sShowsUnbuiltButtons = false;
}

TEST_F(Journey, TownHudExplainsLockedFunctionsAndPhoneAnswers) {
  enterTown();
  // The handler is called directly with a bare control, since the control's tag alone decides
  // which text it shows.
  const ControlHandler locked = hud().resolveControlHandler("onControlFunctionofOpenClicked");
  for (const auto& [tag, text] : {std::pair(9004, localText(10527, 4)), std::pair(9007, localText(10528, 2)),
                                  std::pair(9001, localText(10529, 7)), std::pair(1, localText(10530))}) {
    auto* control = make<ControlButton>();
    control->setTag(tag);
    locked(control, ControlEvent::TouchDown);
    EXPECT_TRUE(shows(text));
    // The explanation lasts only as long as the press: letting go, even outside the control, takes
    // it away.
    locked(control, ControlEvent::TouchUpOutside);
    EXPECT_FALSE(shows(text));
  }

  for (const auto& [code, text] : {std::pair(32602, localText(68518)), std::pair(40000, localText(68519, 40000))}) {
    // The doubled braces are fmt's escape, so the text sent is {"error_code":32602}. The answer
    // arrives as a thread message, so the test waits for its text instead of checking at once.
    ThreadMessageHander::instance().sendThreadMessage(
        &hud(), {.type = ThreadMessageType::PhoneBinding, .text = fmt::format(R"({{"error_code":{}}})", code)});
    waitForText(text);
  }
}

TEST_F(Journey, TownQuestButtonShowsEachKindOfStep) {
  enterTown();
  const auto caption = [] { return test::textAt(hud(), {1400, 1402}); };
  for (int state = 5; state <= 29; ++state) hud().setTaskpathfindingIcon(1, 0, state);  // a missing picture is a fault

  // The same kind of step with and without a target: id 0 falls back to a general caption, while a
  // scene's id gives that scene's name.
  hud().setTaskpathfindingIcon(1, 0, 16);
  EXPECT_EQ(caption(), localText(66654));
  hud().setTaskpathfindingIcon(1, 501101, 16);
  EXPECT_EQ(caption(), SceneCfg::getCfg(501101)->name);

  hud().setTaskpathfindingIcon(1, 2001, 3);
  EXPECT_EQ(caption(), NpcCfg::getCfg(2001)->name);
  EXPECT_EQ(hud().node(1400, 2781).getDepth(), -1);
  hud().setTaskpathfindingIcon(1, 2001, 9);
  // This step removes the extra node altogether, hence find, which may come back empty, where node
  // is used for those that must exist.
  EXPECT_FALSE(hud().find(1400, 2781));

  // With no step to show, the picture and caption are hidden but stay in the tree.
  hud().setTaskpathfindingIcon(0, 0, 0);
  EXPECT_FALSE(hud().node(1400, 1410, 1411).isVisible());
  EXPECT_FALSE(hud().node(1400, 1402).isVisible());
}

TEST_F(Journey, TownStoryAndControlsGuideRunTheirCourse) {
  enterTown();
  showNewbie(true);
  showNewbie(false);
  EXPECT_TRUE(shows(localText(20401)));
  stage().tap({10, 10});
  stage().run(1);
  EXPECT_TRUE(shows(localText(20402)));
  stage().savePng("guide_story.png");
  // No tap here: the second line gives way to the third by itself, within 2.3 seconds of the tap.
  stage().run(1.3f);
  EXPECT_TRUE(shows(localText(20403)));
  stage().tap({1100, 600});
  EXPECT_FALSE(uiMgr().isOpen("NewBie"));

  // Leaves the playing state first, so that finding it again after the guide is closed shows that
  // closing restored it.
  Game::chgState(GameState::CutScene);
  showoperateUI();
  stage().savePng("guide_controls.png");
  tapHandler("onMenuItemCloseClicked");
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_FALSE(uiMgr().isOpen("operateUI"));
}

TEST_F(Journey, TownDialogsAnswerReturnAndEscape) {
  enterTown();
  std::string heard;
  // Makes an action that notes its word in heard, which must outlive the dialogs. An AlertDialog's
  // action finds no CommonDialogUI open and only notes the word.
  const auto hear = [&heard](const char* what) {
    return [&heard, what] {
      heard += what;
      if (CommonDialogUI* dialog = uiMgr().find<CommonDialogUI>()) dialog->close();  // its actions close it
    };
  };

  Game::chgState(GameState::CutScene);
  showoperateUI();
  stage().pressEditKey(engine::EditKey::Return);
  EXPECT_FALSE(uiMgr().isOpen("operateUI")) << "Return fights";
  EXPECT_EQ(Game::getState(), GameState::Playing);

  uiMgr().showCommonDialog("Leave?", "Really?", hear("yes "), hear("no "));
  stage().pressEditKey(engine::EditKey::Escape);
  uiMgr().showCommonDialog("Leave?", "Really?", hear("yes "), hear("no "));
  stage().pressEditKey(engine::EditKey::Return);

  AlertDialog::createTwoButtonAlert("", "Sure?", hear("ok "), hear("cancel "), false);
  stage().pressEditKey(engine::EditKey::Escape);
  AlertDialog::createOneButtonAlert("", "Noted.", false, hear("noted "));
  stage().pressEditKey(engine::EditKey::Escape);
  // Escape gives the refusing answer and Return the agreeing one; on an alert with a single
  // button, Escape presses that button.
  EXPECT_EQ(heard, "no yes cancel noted ");

  tapHandler("onMenuItemTaskClicked");
  stage().pressEditKey(engine::EditKey::Escape);
  EXPECT_TRUE(isParked(*TaskUI::mCurrent)) << "Escape closes a screen by its close button";
  stage().pressEditKey(engine::EditKey::Escape);  // nothing is open: nothing happens
  // Unchanged: the Escapes since then have not set off the action of a dialog already answered.
  EXPECT_EQ(heard, "no yes cancel noted ");
}

TEST_F(Journey, TownFloatsUpThePropertiesThatRose) {
  enterTown();
  notify_role_prop_info notice;
  notice.physique = notice.capacity = notice.intelligence = notice.strength = 10;
  notice.maxHp = notice.baseMaxHp = 1000;
  notice.attack = 100;
  notice.defence = 50;
  notice.hit = notice.dodge = 0.1f;
  notice.crit = 0.2f;
  notice.battleForce = 500;
  notice.quiet = 1;
  // Looks every quarter of a second for 7.5 seconds, because the lines come and go. Each text is
  // kept once, in the order first seen, so two equal lines would count as one.
  const auto floated = [&] {
    std::vector<std::string> lines;
    for (int step = 0; step < 30; ++step) {
      stage().run(0.25f);
      for (const std::string& text : texts()) {
        if (text.find('+') != std::string::npos && std::ranges::find(lines, text) == lines.end()) lines.push_back(text);
      }
    }
    return lines;
  };
  server().push(notice);
  waitForAnswers();
  // The quiet notice still sets the hero's values: they are what the next notice is measured
  // against.
  EXPECT_THAT(floated(), testing::IsEmpty()) << "a quiet notice";

  // Hit rises by less than a tenth, attack and critical rate fall: none of them is shown.
  notice.strength = 15;
  notice.maxHp = notice.baseMaxHp = 1100;
  notice.attack = 90;
  notice.hit = 0.15f;
  notice.dodge = 0.3f;
  notice.crit = 0.1f;
  notice.holyDefence = 4;
  notice.battleForce = 550;
  notice.quiet = 0;
  server().push(notice);
  waitForAnswers();
  // Each line is the rise over the quiet notice: strength 15 - 10, HP 1100 - 1000, force 550 -
  // 500. Dodge counts in tenths, so 0.1 to 0.3 reads +2, and holy defence rises from an unset 0.
  // The order is the display's own and is checked too.
  EXPECT_THAT(floated(), testing::ElementsAre("Strength+5", "Dodge+2", "Holy defence+4", "HP+100", "Battle force+50"));
  EXPECT_EQ(Game::mMainRole->getBattleForce(), 550);

  // The same notice again, and not a quiet one: only the missing difference keeps the lines away.
  server().push(notice);
  waitForAnswers();
  EXPECT_THAT(floated(), testing::IsEmpty()) << "nothing rose";
}

}  // namespace
