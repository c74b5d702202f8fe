// Life in the town: walking, other players, the server's notices, the settings and the ways out.

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "armature/GxArmature.h"
#include "armature/GxArmatureDisplay.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "config/role/RoleCfg.h"
#include "core/AudioManager.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/object/Effects.h"
#include "core/object/NPC.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/guide/Guide.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/quest/TaskUI.h"
#include "features/social/SocialPanel.h"
#include "graph/Kit.h"
#include "graph/MapLayer.h"
#include "graph/ObjLayer.h"
#include "practice_server/features/Characters.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Titles.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Scene.h"
#include "support/Await.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/OverheadNames.h"

using engine::Point;
using test::Journey;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int kTown = 501101;
constexpr Point kStickCenter{140 * 1.275, 120};

// What the journeys of the names and marks over the town's people measure by.
/// The outline of a name's letters, by which they may graze what they keep off.
constexpr float kLetterGraze = 2;
/// From the top of a figure to the foot of the letters of the name just over its head, at most.
constexpr float kMostGap = 16;
/// From the top of a figure to the foot of its name's letters, at most, where the name stands near its head.
constexpr float kNearAbove = 30;
/// From the middle of a figure to the middle of its name's letters, at most.
constexpr float kNearAcross = 32;
/// Over the name of one a step behind, whose figure is taller: the most that a name rises, with a graze.
constexpr float kOneLine = 82;
/// Between a quest mark's picture and what the HUD draws, where the mark surely shows.
constexpr float kMarkMargin = 4;
/// Between a quest mark and a name, as a space between words.
constexpr float kNameSpace = 6;
/// The faint glow round a quest mark's sign, which may lie over what is beside it.
constexpr float kMarkGlow = 10;
/// Between a quest mark's sign and the letters of a name on its line, about their height: nearer, the two read as one.
constexpr float kOffTheLine = 20;

MainRole& hero() { return *Game::mMainRole; }

/// Whether a quest mark's sign in `sign` stands on the line of the label in `label`, on it or nearer its end than about
/// the height of its letters, where the two read as one ("V1 Fenmund !"). Measured from the boxes of the label, it may
/// come out a hair more than the placer's.
bool onTheLineOf(const engine::Rect& sign, const engine::Rect& label) {
  constexpr float kAHair = 0.5f;
  const float rows = std::min(sign.maxY(), label.maxY()) - std::max(sign.minY(), label.minY());
  const float apart = std::max(sign.minX() - label.maxX(), label.minX() - sign.maxX());
  return rows > sign.size.height / 2 - kAHair && apart < kOffTheLine + kAHair;
}

/// Where a quest mark's sign, without its glow, stands at `home`, its place over its owner's head in the mark's parent.
engine::Rect signAtHome(const engine::Node& mark, Point home) {
  const engine::Rect box = mark.getWorldBoundingBox();
  const auto inWindow = [&mark](Point place) {
    return mark.getParent() ? mark.getParent()->convertToWorld(place) : place;
  };
  return {box.origin + (inWindow(home) - inWindow(mark.getPosition())) + Point(kMarkGlow, kMarkGlow),
          {box.size.width - 2 * kMarkGlow, box.size.height - 2 * kMarkGlow}};
}

/// Has the hero in town wear the Wayfarer's title, which he takes on at once as a first title.
void wearTheWayfarer(Journey& journey) {
  constexpr int kWayfarer = 101;
  if (hero().getUseTitle() == 0) {
    journey.server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
    journey.waitForAnswers();
  }
  ASSERT_EQ(hero().getUseTitle(), kWayfarer);
}

/// Whether the whole of `box` lies in a window of `window`'s size.
bool wholeInWindow(engine::Size window, const engine::Rect& box) {
  return engine::Rect({}, window).contains(box.origin) && engine::Rect({}, window).contains({box.maxX(), box.maxY()});
}

std::string frameText(int tag) { return test::textAt(*MainUI::current(), {1100, 1110, tag}); }

/// How far the hero gets in the next half second.
Point stride(Journey& journey) {
  const Point start = hero().getPosition();
  journey.stage().run(0.5f);
  return hero().getPosition() - start;
}

/// Sends Wren up the street and the townsfolk `away` off to the hero's left, out of the scene that a
/// journey sets around him.
void sendTheOthersAway(Journey& journey, std::initializer_list<int> away) {
  test::standingStill(journey, "Wren").setPosition(hero().getPosition() + Point(0, 600));
  for (const int other : away) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
}

/// Brings the hero into town in a window of `window`'s size, wearing the Wayfarer's title, with Wren and the townsfolk
/// `away` sent off.
void enterTownTitled(Journey& journey, engine::Size window, std::initializer_list<int> away) {
  journey.setWindowSize(window);
  journey.enterTown();
  wearTheWayfarer(journey);
  sendTheOthersAway(journey, away);
}

void openSettings(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.2f);
  journey.tapHandler("onMenuItemSettingClicked");
}

/// Another account in the town, on a link of its own that is dropped with it.
class Visitor {
 public:
  Visitor(practice::PracticeServer& server, const std::string& name, int line) : mServer(server) {
    mOthers = sessionCount();
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(server.gamePort())), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(test::eventually([this] { return sessionCount() > mOthers; }));

    const auto held = server.lock();
    practice::Session& session = *server.sessions().back();
    session.enter(addNewCharacter(server, name, name, 5));
    joinTown(session, kTown, line);
  }

  ~Visitor() {
    close(mSocket);
    EXPECT_TRUE(test::eventually([this] { return sessionCount() <= mOthers; }));
  }

 private:
  std::size_t sessionCount() {
    const auto held = mServer.lock();
    return mServer.sessions().size();
  }

  practice::PracticeServer& mServer;
  std::size_t mOthers = 0;
  int mSocket = socket(AF_INET, SOCK_STREAM, 0);
};

/// Wherever in the town it stands.
bool hasFigure(const std::string& name) {
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (const auto* role = dynamic_cast<Role*>(node); role && role->getName() == name) return true;
  }
  return false;
}

TEST_F(Journey, TownIsWalkedByStickKeysAndTap) {
  enterTown();
  stage().savePng("town.png");

  stage().touchDown(kStickCenter + Point(50, 0));
  EXPECT_GT(stride(*this).x, 50);
  stage().touchUp(kStickCenter + Point(50, 0));
  EXPECT_EQ(stride(*this), Point()) << "letting go of the stick is no order to walk there";

  stage().touchDown(kStickCenter + Point(50, 0));
  stage().director().getTouchDispatcher().cancelAll();
  EXPECT_EQ(stride(*this), Point()) << "a cancelled touch lets go";

  stage().keyDown(engine::kKeyLeft);
  EXPECT_LT(stride(*this).x, -50);
  stage().keyUp(engine::kKeyLeft);
  EXPECT_EQ(stride(*this), Point());

  stage().moveStick({0, -1});
  EXPECT_GT(stride(*this).y, 20);
  stage().moveStick({});
  EXPECT_EQ(stride(*this), Point());

  const Point goal = Game::screenToWorldPos({600, 150});
  stage().tap({600, 150});
  waitUntil([&] { return hero().getPosition().distanceTo(goal) < 3; }, "the hero at the tapped place");
}

// The walking keys play the town as its taps do. Behind a screen over it, the quests' here, they walk nothing: a walk
// held as the screen opens stops there, a key pressed behind it does not walk, and one still held as the screen closes
// walks only once it is pressed again. So for both ways that keys reach the town: a direction key, and the analog stick
// that the desktop's keys are.
TEST_F(Journey, TownKeysWalkNothingBehindAScreen) {
  enterTown();
  const struct {
    const char* name;
    std::function<void()> hold;
    std::function<void()> letGo;
  } ways[] = {
      {"key", [&] { stage().keyDown(engine::kKeyRight); }, [&] { stage().keyUp(engine::kKeyRight); }},
      {"analog stick",
       [&] {
         stage().moveStick({1, 0});
       },
       [&] { stage().moveStick({}); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    way.hold();
    EXPECT_GT(stride(*this).x, 50) << "held in town";
    tapHandler("onMenuItemTaskClicked");
    waitUntil([] { return TaskUI::mCurrent && !isParked(*TaskUI::mCurrent); }, "the quests' screen");
    stage().run(0.1f);
    EXPECT_EQ(stride(*this), Point()) << "held as the screen opened";
    way.letGo();
    way.hold();
    EXPECT_EQ(stride(*this), Point()) << "pressed behind the screen";
    stage().pressEditKey(engine::EditKey::Escape);
    ASSERT_TRUE(isParked(*TaskUI::mCurrent)) << "Escape closes the screen";
    EXPECT_EQ(stride(*this), Point()) << "still held as the screen closed";
    way.letGo();
    way.hold();
    EXPECT_GT(stride(*this).x, 50) << "pressed again in town";
    way.letGo();
    stage().keyDown(engine::kKeyLeft);  // back, for the next way
    stage().run(1.5f);
    stage().keyUp(engine::kKeyLeft);
  }
}

// Walked to either end of the town, the hero and its name stay whole in the window.
TEST_F(Journey, TownKeepsTheHeroWholeInTheWindowAtItsEnds) {
  constexpr float kHalfBody = 40;
  enterTown();
  const engine::Rect area = Game::mMapLayer->getCurArea();
  for (const engine::Key key : {engine::kKeyRight, engine::kKeyLeft}) {
    SCOPED_TRACE(key == engine::kKeyRight ? "right" : "left");
    stage().keyDown(key);
    waitUntil(
        [&] {
          const float x = hero().getPositionX();
          return key == engine::kKeyRight ? x >= area.maxX() - 2 : x <= area.minX() + 2;
        },
        "the hero at the town's end", 30);
    stage().run(2);  // the view glides after it
    stage().keyUp(key);
    const float middle = hero().convertToWorld({}).x;
    EXPECT_GE(middle - kHalfBody, 0);
    EXPECT_LE(middle + kHalfBody, engine::winSize().width);
    const engine::Rect name = hero().mHeadStuffNode->getChildren().front()->getWorldBoundingBox();
    EXPECT_GE(name.minX(), 0);
    EXPECT_LE(name.maxX(), engine::winSize().width);
  }
  stage().savePng("town-end.png");
}

namespace {

Role* figure(const std::string& name) {
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (auto* role = dynamic_cast<Role*>(node); role && role->getName() == name) return role;
  }
  return nullptr;
}

/// Captain Mira in the town just entered, with Wren put out of the way.
NPC& miraWithWrenAway(Journey& journey) {
  constexpr int kMira = 2002;
  journey.enterTown();
  test::standingStill(journey, "Wren").setPosition({200, 100});
  return *test::npcOf(kMira);
}

/// Where the names over the heads of the town's people and companions lie, with whose they are.
std::vector<std::pair<std::string, engine::Rect>> shownNames() {
  std::vector<std::pair<std::string, engine::Rect>> names;
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    const auto* owner = dynamic_cast<LivingObject*>(node);
    if (!owner || !owner->isVisible()) continue;
    if (engine::Node* label = owner->mNameLabel.get(); label && label->isVisible()) {
      names.emplace_back(owner->getName(), label->getWorldBoundingBox());
      for (engine::Node* line : label->getChildren()) names.emplace_back(owner->getName(), line->getWorldBoundingBox());
    }
    if (engine::Node* head = owner->mHeadStuffNode.get(); head && head->isVisible()) {
      for (engine::Node* part : head->getChildren()) {
        if (part->isVisible()) names.emplace_back(owner->getName(), part->getWorldBoundingBox());
      }
    }
  }
  return names;
}

}  // namespace

std::vector<engine::Rect> shownLettersOf(const LivingObject& owner);

/// How far the foot of the name of `owner` stands over its figure, where it shows.
std::optional<float> footOver(const LivingObject& owner) {
  const std::vector<engine::Rect> letters = shownLettersOf(owner);
  if (letters.empty()) return std::nullopt;
  float foot = letters.front().minY();
  for (const engine::Rect& line : letters) foot = std::min(foot, line.minY());
  return foot - owner.getFigureArea().maxY();
}

// Players and pets who crowd one place keep their names apart: each rises clear of the names in front of it by a line
// at most, and waits behind them where it would have to rise higher, over a stack of names far over its owner's head.
TEST_F(Journey, TownKeepsTheNamesOfACrowdApart) {
  enterTown();
  const int templates[] = {5, 2, 3};
  const char* names[] = {"Vera", "Ulla", "Ines"};
  ack_scene_displayed_pets pets;
  for (int i = 0; i < 3; ++i) {
    playerArrives(71000 + i, names[i], templates[i]);
    pets.pets.push_back({.petId = 72000 + i, .petTpltId = 1 + i, .masterId = 71000 + i});
  }
  waitUntil([] { return figure("Vera") && figure("Ulla") && figure("Ines"); }, "the three players");
  server().push(pets);
  waitUntil([] { return figure("Ines")->getPet() != nullptr; }, "their pets");
  std::vector<LivingObject*> crowd{&hero()};
  for (const char* name : names) {
    crowd.push_back(figure(name));
    crowd.push_back(figure(name)->getPet());
  }
  // Apart, each name stands at its own place.
  const Point spot = hero().getPosition();
  const auto spread = [&] {
    for (int i = 0; i < 3; ++i) {
      Role& player = *figure(names[i]);
      player.setPosition(spot + Point(200.0f * static_cast<float>(i - 1), -120));
      if (LivingObject* pet = player.getPet()) pet->setPosition(player.getPosition() + Point(0, -90));
    }
    stage().run(0.1f);
  };
  const auto ownPlaces = [&] {
    std::vector<float> places;
    for (Role* owner : std::vector<Role*>{&hero(), figure("Vera"), figure("Ulla"), figure("Ines")}) {
      places.push_back(owner->mHeadStuffNode->getPositionY());
      if (LivingObject* pet = owner->getPet()) places.push_back(pet->mNameLabel->getPositionY());
    }
    return places;
  };
  spread();
  const std::vector<float> apart = ownPlaces();
  // The node that holds the name of each, and where it stands over its owner's head, alone.
  const auto nameOf = [](const LivingObject& one) {
    return dynamic_cast<const Role*>(&one) ? one.mHeadStuffNode.get() : one.mNameLabel.get();
  };
  std::vector<float> alone;
  for (const LivingObject* one : crowd) alone.push_back(nameOf(*one)->getPositionY());
  // How far it stands over that place now, in the window.
  const auto riseOf = [&](std::size_t i) {
    const engine::Node& name = *nameOf(*crowd[i]);
    const engine::Node& owner = *name.getParent();
    return owner.convertToWorld({0, name.getPositionY()}).y - owner.convertToWorld({0, alone[i]}).y;
  };
  const engine::Point feet = hero().convertToWorld({});
  const engine::Size size = hero().getBoundingBox().size;
  const engine::Rect body(feet.x - size.width / 2, feet.y, size.width, size.height);
  // Every name that shows stands apart from the others, off the hero's body, and no more than a line over where it
  // stands alone; one that waits stands behind someone whose name shows.
  const auto judge = [&](const std::string& scene) {
    SCOPED_TRACE(scene);
    stage().run(0.1f);
    stage().savePng(fmt::format("town-crowd-{}.png", scene));
    ASSERT_THAT(shownLettersOf(hero()), Not(IsEmpty())) << "the hero's name";
    int risen = 0;
    for (std::size_t i = 1; i < crowd.size(); ++i) {
      const LivingObject& one = *crowd[i];
      if (!shownLettersOf(one).empty()) {
        EXPECT_LE(riseOf(i), kOneLine) << one.getName() << "'s name over its own place";
        risen += riseOf(i) > 1 ? 1 : 0;
        continue;
      }
      EXPECT_TRUE(std::any_of(crowd.begin(), crowd.end(),
                              [&](const LivingObject* front) {
                                return front != &one && !shownLettersOf(*front).empty() &&
                                       front->getPositionY() < one.getPositionY();
                              }))
          << one.getName() << "'s name waits with no name shown in front";
    }
    EXPECT_GT(risen, 0) << "a name rose over another in front";
    const auto shown = shownNames();
    for (const auto& [who, box] : shown) {
      if (who == hero().getName()) continue;
      EXPECT_FALSE(box.intersects(body)) << who << " behind the hero";
    }
    for (std::size_t a = 0; a < shown.size(); ++a) {
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        if (shown[a].first == shown[b].first) continue;
        EXPECT_FALSE(shown[a].second.intersects(shown[b].second)) << shown[a].first << " and " << shown[b].first;
      }
    }
  };
  // All of them on the hero's spot, each a step further back, their pets at their feet.
  for (int i = 0; i < 3; ++i) {
    Role& player = *figure(names[i]);
    player.setPosition(spot + Point(0, 2.0f * static_cast<float>(i + 1)));
    if (LivingObject* pet = player.getPet()) pet->setPosition(spot + Point(10, 1.0f + static_cast<float>(i)));
  }
  judge("on-one-spot");
  EXPECT_NE(ownPlaces(), apart) << "names that rose";
  // In a row up the street behind the hero, each a little aside of the one before, the pets a step in front of them.
  for (int i = 0; i < 3; ++i) {
    Role& player = *figure(names[i]);
    player.setPosition(spot + Point(30.0f * static_cast<float>(i - 1), 10.0f * static_cast<float>(i + 1)));
    if (LivingObject* pet = player.getPet()) pet->setPosition(player.getPosition() + Point(25, -4));
  }
  judge("in-a-row");

  // One more joins the crowd, which then parts: every name goes back to its own place.
  playerArrives(71003, "Odda", 1);
  waitUntil([] { return figure("Odda"); }, "the fourth player");
  figure("Odda")->setPosition(spot + Point(0, 1));
  stage().run(0.1f);
  figure("Odda")->setPosition(spot + Point(450, -120));  // well aside of the others
  spread();
  EXPECT_EQ(ownPlaces(), apart);
}

// While the hero's screen hides the town, the names are left as they stand; in the frame in which it closes they are
// placed for what the town shows then: a player who came to stand behind the hero has his name raised over the hero,
// one whose name came under the HUD has it left out or moved clear of it, and each stays so. The screen closes by its
// button, before the names' turn in the frame, and by a timer of its own, after it.
TEST_F(Journey, TownPlacesTheNamesInTheFrameThatAFullScreenCloses) {
  enterTown();
  for (const auto& [id, name] : {std::pair{71000, "Vera"}, std::pair{71001, "Ulla"}}) {
    playerArrives(id, name, 1);  // as tall as the hero, whose name hers then meets
  }
  Role& vera = test::standingStill(*this, "Vera");
  Role& ulla = test::standingStill(*this, "Ulla");
  test::standingStill(*this, "Wren").setPosition({1700, 100});  // out of the way: her name would meet theirs
  const Point spot = hero().getPosition();
  const auto places = [&] {
    std::vector<std::pair<bool, float>> heads;
    for (const Role* owner : {static_cast<Role*>(&hero()), &vera, &ulla})
      heads.emplace_back(owner->mHeadStuffNode->isVisible(), owner->mHeadStuffNode->getPositionY());
    return heads;
  };
  const std::pair<const char*, std::function<void()>> closers[] = {
      {"its button", [this] { tapHandler("onMenuItemCloseClicked"); }},
      {"its own timer", [this] {
         engine::Node* screen = uiMgr().find("BagUI");
         screen->schedule("close", 0, [screen](float) { uiMgr().closeScreen(screen); });
         stage().step();
       }}};
  for (const auto& [how, close] : closers) {
    SCOPED_TRACE(how);
    vera.setPosition(spot + Point(-250, -100));
    ulla.setPosition(spot + Point(250, -100));
    stage().run(0.1f);
    const auto apart = places();
    ASSERT_TRUE(apart[1].first && apart[2].first) << "both names show";
    // The frame's caption with the hero's name, where the HUD stands.
    const engine::Node* caption = test::findByTags(*MainUI::current(), {1100, 1101});
    ASSERT_TRUE(caption && test::isOnScreen(*caption));
    const Point captionAt = caption->getWorldBoundingBox().center();

    tapHandler("onMenuItemPeopleClicked");
    waitUntil([] { return uiMgr().find("BagUI") != nullptr; }, "the hero's screen");
    // The screen may take a frame after it opens to cover the whole window, as its picture comes.
    waitUntil([this] { return uiMgr().hides(hero()); }, "the hero's screen hiding the town");
    vera.setPosition(spot + Point(0, 2));
    engine::Node& layer = *ulla.getParent();
    const Point headAt = ulla.mHeadStuffNode->getChildren().front()->getWorldBoundingBox().center();
    ulla.setPosition(ulla.getPosition() + layer.convertToLocal(captionAt) - layer.convertToLocal(headAt));
    stage().run(0.5f);
    EXPECT_EQ(places(), apart) << "the names are left as they stood";

    close();
    ASSERT_EQ(uiMgr().find("BagUI"), nullptr);
    const auto first = places();
    EXPECT_GT(first[1].second, apart[1].second) << "Vera's name rose over the hero";
    EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty())
        << "Ulla's name, which came under the caption, left out or moved clear of it";
    stage().run(0.5f);
    EXPECT_EQ(first, places()) << "the names of the first frame are those that they keep";
  }
}

// A name that rises over the hero in front of it takes its quest mark along: the mark keeps its place above the name,
// clear of the hero's name, and both go back to their places when the hero walks on.
TEST_F(Journey, TownLiftsAQuestMarkWithItsName) {
  constexpr int kElder = 2001;
  enterTown();
  NPC* elder = nullptr;
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (auto* npc = dynamic_cast<NPC*>(node); npc && npc->getTpltID() == kElder) elder = npc;
  }
  ASSERT_NE(elder, nullptr);
  engine::Node* mark = elder->getQuestSign();
  ASSERT_TRUE(mark && mark->isVisible()) << "the elder offers the first quest";
  engine::Node& name = *elder->mNameLabel;
  const auto places = [&] { return std::pair{name.getPositionY(), mark->getPositionY()}; };
  const auto apart = places();

  // The hero a step in front of him and aside, the two labels sharing a few columns: right behind the hero the
  // elder's name would wait under the hero's label instead.
  hero().setPosition(elder->getPosition() + Point(80, -4));
  stage().run(0.1f);
  stage().savePng("town-quest-mark.png");
  ASSERT_TRUE(name.isVisible());
  EXPECT_GT(name.getPositionY(), apart.first) << "the elder's name rose over the hero";
  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->getPositionY() - name.getPositionY(), apart.second - apart.first) << "the mark's place over the name";
  const engine::Rect markBox = mark->getWorldBoundingBox();
  for (engine::Node* part : hero().mHeadStuffNode->getChildren()) {
    EXPECT_FALSE(markBox.intersects(part->getWorldBoundingBox())) << "the mark covers the hero's name";
  }

  hero().setPosition(elder->getPosition() + Point(0, -200));
  stage().run(0.1f);
  EXPECT_EQ(places(), apart);
}

// The hero's name stands just over his head, as the names of the town's people stand over theirs, whatever his
// calling's figure; beside Elder Rowan, walked to by a tap, the two names keep apart and clear of the HUD.
TEST_F(Journey, TownShowsTheHerosNameJustOverHisHeadBesideTheElder) {
  constexpr int kElder = 2001;
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    for (const int calling : {1, 2, 3}) {  // the warrior, the mage with his tall hat, the assassin
      SCOPED_TRACE(fmt::format("{}x{}, template {}", window.width, window.height, calling));
      setWindowSize(window);
      addCharacter({.templateId = calling});
      enterTown();
      // Wren, who stands where chance puts her, out of the way: behind the hero, his name would rise over her head.
      test::standingStill(*this, "Wren").setPosition({1700, 100});
      NPC* elder = nullptr;
      for (engine::Node* node : Game::mObjLayer->getChildren()) {
        if (auto* npc = dynamic_cast<NPC*>(node); npc && npc->getTpltID() == kElder) elder = npc;
      }
      ASSERT_NE(elder, nullptr);
      const Point beside = elder->convertToWorld({}) + Point(-60, -10);
      const Point goal = Game::screenToWorldPos(beside);
      stage().tap(beside);
      waitUntil([&] { return hero().getPosition().distanceTo(goal) < 3; }, "the hero beside the elder");
      stage().run(0.5f);
      stage().savePng(fmt::format("town-name-beside-the-elder-{}-{}.png", calling, window.width));

      engine::Label* name = nullptr;
      for (engine::Node* part : hero().mHeadStuffNode->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(part); label && label->getString() == "Robin") name = label;
      }
      ASSERT_TRUE(name && test::isOnScreen(*name)) << "the hero's name shows";
      const engine::Rect letters = test::inkInWindow(*name).value_or(engine::Rect());
      const engine::Rect figure = hero().getFigureArea();
      ASSERT_FALSE(figure.size.isEmpty());
      EXPECT_GE(letters.minY(), figure.maxY()) << "the name over the hero's head, not on it";
      EXPECT_LE(letters.minY() - figure.maxY(), kMostGap) << "the name just over the hero's head";
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    }
  }
}

// A pet's name, as a player's, stands just over the pet's own head, not at a height that suits a figure twice as tall.
TEST_F(Journey, TownShowsAPetsNameJustOverItsOwnHead) {
  constexpr float kInkStep = 1;  // the letters' ink is found to the whole pixel
  addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter fox, at the hero's side
  });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    LivingObject* pet = hero().getPet();
    ASSERT_NE(pet, nullptr);
    // Alone, well in front of the hero and clear of the HUD, its name has no cause to rise.
    pet->setPosition(hero().getPosition() + Point(120, -80));
    stage().run(0.1f);
    stage().savePng(fmt::format("town-pet-name-{}.png", window.width));

    auto* name = dynamic_cast<engine::Label*>(pet->mNameLabel.get());
    ASSERT_TRUE(name && test::isOnScreen(*name)) << "the pet's name shows";
    const engine::Rect letters = test::inkInWindow(*name).value_or(engine::Rect());
    const engine::Rect body = pet->getFigureArea();
    ASSERT_FALSE(body.size.isEmpty());
    EXPECT_GE(letters.minY() + kInkStep, body.maxY()) << "the name over the pet's head, not on it";
    EXPECT_LE(letters.minY() - body.maxY(), kMostGap) << "the name just over the pet's head";
  }
}

TEST_F(Journey, TownHudStatusPanelKeepsItsTouchesFromTheGround) {
  enterTown();
  MainUI& hud = *MainUI::current();
  const Point portrait = hud.node(1100, 1102).getWorldPosition();
  const Point energy = hud.node(1100, 1110, 1113).getWorldPosition();
  for (const Point at : {portrait, energy, energy + Point(-60, 0), portrait + Point(120, 10)}) {
    stage().tap(at);
    EXPECT_EQ(stride(*this), Point()) << "a tap at " << at.x << "," << at.y;
  }
}

TEST_F(Journey, TownShowsThePlayersOfItsLine) {
  enterTown();
  const Visitor elsewhere(server().server(), "Edda", 2);
  {
    const Visitor visitor(server().server(), "Vera", 1);
    waitUntil([] { return hasFigure("Vera"); }, "Vera");
    EXPECT_FALSE(hasFigure("Edda"));
  }
  waitUntil([] { return !hasFigure("Vera"); }, "Vera's leaving");

  tapHandler("onMenuItemChnnelClicked");
  waitForText("10" + localText(66233));
  stage().savePng("town_lines.png");
  tapText("2" + localText(66233));
  waitUntil([] { return hasFigure("Edda"); }, "Edda");
  EXPECT_EQ(test::textAt(*MainUI::current(), {11000, 11020}), "2" + localText(66233));

  openSettings(*this);
  tapHandler("onMenuItemHideRoleClicked");
  waitUntil([] { return !hasFigure("Edda"); }, "Edda hidden");
  tapHandler("onMenuItemHideRoleClicked");
  waitUntil([] { return hasFigure("Edda"); }, "Edda again");
}

TEST_F(Journey, TownLeavesOutAPlayerOfAnUnknownTemplate) {
  enterTown();
  for (const auto& [name, templateId] : {std::pair{"Ghost", 9999}, {"Vera", 5}}) {
    notify_enter_city arrival;
    arrival.role.roleId = 70000 + templateId;
    arrival.role.roleName = name;
    arrival.role.tpltId = templateId;
    server().push(arrival);
  }
  waitUntil([] { return hasFigure("Vera"); }, "Vera");
  EXPECT_FALSE(hasFigure("Ghost"));
}

TEST_F(Journey, TownLinesScrollAndMarkTheBusyOnes) {
  enterTown();
  ack_get_scene_threads lines;
  lines.playerCounts = {1, 20, 19, 0, 0, 0, 0, 0, 0, 0, 0};
  server().push(lines);
  waitForText("2" + localText(66233) + localText(66234));
  EXPECT_FALSE(shows("3" + localText(66233) + localText(66234)));
  EXPECT_FALSE(shows("11" + localText(66233)));

  const Point ninth = test::findByText(scene(), "9" + localText(66233))->getWorldPosition();
  stage().drag(ninth, ninth + Point(0, 200));
  stage().run(2);
  EXPECT_THAT(server().received<req_enter_city>(), SizeIs(1)) << "scrolling chooses nothing";
  tapText("11" + localText(66233));
  waitForText(localText(66243));  // the server has no such line
  EXPECT_EQ(server().received<req_enter_city>().at(1).line, 11);
  EXPECT_EQ(Game::mOtherRoleMgr->getCurLine(), 1);
}

TEST_F(Journey, TownHudFollowsTheNotices) {
  enterTown();
  EXPECT_EQ(frameText(1111), "100");
  EXPECT_EQ(frameText(1112), "500");
  EXPECT_GT(hero().getMaxHp(), 0);
  EXPECT_EQ(hero().mPlayerEquip->getItem(PlayerEquip::kWeaponSlot).itemId, 1001);
  const int force = std::stoi(frameText(1114));

  const std::int64_t exp = RoleCfg::getCfg(0, 1)->getExp() + RoleCfg::getCfg(0, 2)->getExp() / 2;
  server().withSession([&](practice::Session& session) {
    giveReward(session, "gold 250*1;rmb 7*1;item 101*3;item 1011*1;exp " + std::to_string(exp) + "*1");
    giveEnergy(session, -60);
  });
  waitForAnswers();
  EXPECT_EQ(frameText(1111), "107");
  EXPECT_EQ(frameText(1112), "750");
  EXPECT_EQ(frameText(1113), "40/" + std::to_string(hero().getMaxFat()));
  EXPECT_GT(std::stoi(frameText(1114)), force);
  EXPECT_EQ(test::textAt(*MainUI::current(), {1100, 1103}), "2");
  EXPECT_NEAR(MainUI::current()->node(1300, 1310).getPositionX(), -5, 3) << "half of the bar";
  EXPECT_EQ(hero().mBackBag->getItem(0).count, 3);
  stage().run(1.6f);  // level 2 opens the pets, and the card takes a tap after its pause
  tapText("Tap to continue");
  stage().run(0.6f);
  test::leaveThePetsLesson(*this);

  tapHandler("onMenuItemAddEnergyClicked");
  EXPECT_THAT(texts(), Not(testing::Contains(testing::HasSubstr("Not enough energy")))) << "asked for, not refused for";
  tapText(localText(10002));
  waitUntil([] { return hero().getFatBuyTimes() == 1; }, "the purchase");
  EXPECT_GT(std::stoi(frameText(1113)), 40);

  notify_playerbag outside;
  for (const int grid : {-1, 60, 1 << 30}) {
    obj_addordelItem& change = outside.changes.emplace_back();
    change.gridIndex = grid;
    change.itemId = change.count = 101;
  }
  server().push(outside);
  waitForAnswers();
  EXPECT_EQ(hero().mBackBag->EmptyGridAmount(), 58);

  const std::vector<ItemGroup> worn = hero().mPlayerEquip->getGrids();
  ack_PlayerEquip allSlots;
  notify_PlayerEquip changedSlots;
  for (const int slot : {-1, PlayerEquip::kSlotCount, 1 << 30}) {
    allSlots.equips.emplace_back().equipIndex = slot;
    changedSlots.changes.emplace_back().equipIndex = slot;
  }
  server().push(allSlots);
  server().push(changedSlots);
  waitForAnswers();
  EXPECT_EQ(hero().mPlayerEquip->getGrids(), worn);

  enterTown();
  EXPECT_EQ(hero().getLvl(), 2);
  EXPECT_EQ(hero().mBackBag->getItem(1).itemId, 1011);
}

TEST_F(Journey, TownSettingsLastAndSwitchTheCharacter) {
  addCharacter({.name = "Anna"}, [](practice::Character& character) { character.gold = 77; });
  addCharacter({.name = "Bert", .templateId = 2});
  enterTown();
  openSettings(*this);
  stage().savePng("town_settings.png");
  EXPECT_FALSE(shows("Forum")) << "the sample game has no forum to go to";
  stage().tap({1000, 150});
  EXPECT_EQ(stride(*this), Point()) << "the town is out of reach";

  tapHandler("onMenuItemMusicClicked");
  EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());
  EXPECT_FALSE(Settings::getIsPlayBackgroundMusic());
  tapHandler("onMenuItemSwitchRolesClicked");
  waitForText("Choose your hero");
  tapText("Anna");
  startGame();
  EXPECT_EQ(test::textAt(*MainUI::current(), {1100, 1101}), "Anna");
  EXPECT_EQ(frameText(1112), "77");

  openSettings(*this);
  const TagAccess settings = under(uiMgr().find("SystemSettingUI"));
  EXPECT_FALSE(settings.node(1100, 1101).isVisible());
  EXPECT_TRUE(settings.node(1100, 1103).isVisible());
  tapHandler("onMenuItemLogBackInClicked");
  waitUntil([] { return !Game::current() && GameMgr::mIsConnent; }, "the login screen");
  logIn();
  startGame();
}

TEST_F(Journey, TownShowsAVisitorsNameAsTextAndNoLongerThanANameIs) {
  enterTown();
  const std::string name = "╟╬╡Vera╩╨╧0,255,0╟╬╡" + std::string(2000, 'x');
  const Visitor visitor(server().server(), name, 1);
  const std::string shown = "Vera" + std::string(28, 'x');  // a name's 32 characters, without the marks
  // Wherever in the town the visitor stands, in view or not.
  const auto nameOver = [&]() -> const engine::Label* {
    const Role* visitorFigure = figure(name);
    if (!visitorFigure || !visitorFigure->mHeadStuffNode) return nullptr;
    for (engine::Node* part : visitorFigure->mHeadStuffNode->getChildren()) {
      if (const auto* text = dynamic_cast<const engine::Label*>(part); text && text->getString() == shown) return text;
    }
    return nullptr;
  };
  waitUntil([&] { return nameOver() != nullptr; }, "the name over its head");
  const engine::Label* label = nameOver();
  ASSERT_NE(label, nullptr);
  EXPECT_LT(label->getContentSize().width, 600) << "not the 2,000 characters' width";
  EXPECT_NE(label->getColor(), engine::Color(0, 255, 0)) << "the name's marks colour nothing";
}

TEST_F(Journey, TownIsCleanAfterALostLink) {
  enterTown();
  const engine::Weak<engine::Node> oldNodes[] = {MainUI::current(), Game::mMainRole, Game::current()};
  {
    const Visitor visitor(server().server(), "Vera", 1);
    waitUntil([] { return hasFigure("Vera"); }, "Vera");
    NewGuildMgr::mCurrent->mGuildGuide = true;
    openSettings(*this);
    stage().keyDown(engine::kKeyRight);
    server().withSession([](practice::Session& session) { session.disconnect(); });
    EXPECT_EQ(answerAlert(), localText(10201));
  }
  waitUntil([] { return GameMgr::mIsConnent; }, "the login screen");
  logIn();
  startGame();

  for (const auto& node : oldNodes) EXPECT_FALSE(node);
  EXPECT_FALSE(uiMgr().isOpen("SystemSettingUI"));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mGuildGuide);
  // Only those whom the server lists now: the bot who stands in every town.
  EXPECT_THAT(Game::mOtherRoleMgr->getSceneRoleList(), ElementsAre(testing::Field(&obj_roleinfo::roleName, "Wren")));
  EXPECT_EQ(stride(*this), Point());
}

}  // namespace

namespace {

/// The letters of the names that show over the heads of `owner`, in the window.
std::vector<engine::Rect> shownLettersOf(const LivingObject& owner) {
  std::vector<engine::Rect> letters;
  std::vector<engine::Node*> parts;
  if (engine::Node* label = owner.mNameLabel.get(); label && label->isVisibleInTree()) parts.push_back(label);
  if (engine::Node* head = owner.mHeadStuffNode.get(); head && head->isVisibleInTree()) {
    for (engine::Node* part : head->getChildren()) parts.push_back(part);
  }
  for (engine::Node* part : parts) {
    auto* label = dynamic_cast<engine::Label*>(part);
    if (label && label->isVisibleInTree()) {
      if (const auto ink = test::inkInWindow(*label)) letters.push_back(*ink);
    }
  }
  return letters;
}

/// The names that show where the figure of someone drawn after their owner, in front of them, lies: drawn over that
/// figure, such a name would read as its.
std::vector<std::string> namesUnderAFigureInFront() {
  constexpr float kGraze = 4;  // the bones' box is a little larger than what they paint
  std::vector<std::string> found;
  std::vector<const LivingObject*> drawn;  // from the back to the front
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    if (const auto* figure = dynamic_cast<const LivingObject*>(node); figure && figure->isVisible())
      drawn.push_back(figure);
  }
  for (std::size_t back = 0; back < drawn.size(); ++back) {
    for (const engine::Rect& letters : shownLettersOf(*drawn[back])) {
      for (std::size_t front = back + 1; front < drawn.size(); ++front) {
        const engine::Rect shared = letters.intersection(drawn[front]->getFigureArea());
        if (shared.size.width > kGraze && shared.size.height > kGraze)
          found.push_back(drawn[back]->getName() + "'s name under " + drawn[front]->getName());
      }
    }
  }
  return found;
}

}  // namespace

namespace {

/// Where the letters of the HUD's texts lie in the window.
std::vector<std::pair<std::string, engine::Rect>> hudCaptionLetters() {
  std::vector<std::pair<std::string, engine::Rect>> captions;
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label->getString().empty() || !test::isOnScreen(*label)) continue;
    if (const auto ink = test::inkInWindow(*label)) captions.emplace_back(label->getString(), *ink);
  }
  return captions;
}

/// What is wrong with where the name of `owner` shows: away from the middle of its figure across, lifted far over it,
/// or on the line of one of `captions` so near it that the two read as one line; nothing where it does not show.
/// `nearAbove` is how far over the figure its name may stand, as over the names of those in front.
std::vector<std::string> misplacedName(const LivingObject& owner,
                                       const std::vector<std::pair<std::string, engine::Rect>>& captions,
                                       float nearAbove = kNearAbove) {
  constexpr float kOffALine = 16;  // between the letters of a name and of a caption on one line, at least
  std::vector<std::string> found;
  const engine::Rect figure = owner.getFigureArea();
  for (const engine::Rect& letters : shownLettersOf(owner)) {
    const auto where = fmt::format("{}'s letters from {} {} to {} {}, the figure from {} {} to {} {}", owner.getName(),
                                   letters.minX(), letters.minY(), letters.maxX(), letters.maxY(), figure.minX(),
                                   figure.minY(), figure.maxX(), figure.maxY());
    if (std::abs(letters.center().x - figure.center().x) > kNearAcross) found.push_back(where + ": aside");
    if (letters.minY() - figure.maxY() > nearAbove) found.push_back(where + ": lifted");
    for (const auto& [text, caption] : captions) {
      const float rows = std::min(letters.maxY(), caption.maxY()) - std::max(letters.minY(), caption.minY());
      const float apart = std::max(caption.minX() - letters.maxX(), letters.minX() - caption.maxX());
      if (rows > letters.size.height / 2 && apart < kOffALine) found.push_back(where + ": on the line of " + text);
    }
  }
  return found;
}

}  // namespace

// Another player who comes to stand beside Elder Rowan, as high on the street, a step in front of him or behind: the
// names keep apart, and none shows under the figure drawn over it; the one drawn in front keeps its name where it is.
TEST_F(Journey, TownKeepsTheNamesBesideTheElderApartAndClearOfTheFigureInFront) {
  constexpr int kElder = 2001;
  struct Spot {
    float aside;
    float back;  // up the street, behind the elder
  };
  // Her figure is wider than her name: a step in front and well aside, it covers the end of his name, which meets
  // nothing of hers.
  constexpr Spot kSpots[] = {{-60, 0},   {-30, 0},  {0, 0},     {30, 0},    {60, 0},
                             {-40, -12}, {-40, 12}, {100, -12}, {-100, -12}};
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    NPC* elder = nullptr;
    for (engine::Node* node : Game::mObjLayer->getChildren()) {
      if (auto* npc = dynamic_cast<NPC*>(node); npc && npc->getTpltID() == kElder) elder = npc;
    }
    ASSERT_NE(elder, nullptr);
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));  // out of sight
    playerArrives(71000, "Vera", 2);  // the mage, whose hat is the tallest
    Role& vera = test::standingStill(*this, "Vera");
    hero().setPosition(elder->getPosition() + Point(-320, -160));
    for (const Spot& spot : kSpots) {
      SCOPED_TRACE(fmt::format("Vera {} aside, {} back", spot.aside, spot.back));
      vera.setPosition(elder->getPosition() + Point(spot.aside, spot.back));
      stage().run(0.3f);
      stage().savePng(fmt::format("town-beside-the-elder-{}-{}-{}.png", static_cast<int>(spot.aside),
                                  static_cast<int>(spot.back), window.width));
      EXPECT_THAT(namesUnderAFigureInFront(), IsEmpty());
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
      const bool veraInFront =
          spot.back < 0 || (spot.back == 0 && vera.getDepth() > elder->getDepth()) ||
          (spot.back == 0 && vera.getDepth() == elder->getDepth() && vera.getArrival() > elder->getArrival());
      const LivingObject& front = veraInFront ? static_cast<LivingObject&>(vera) : *elder;
      EXPECT_THAT(shownLettersOf(front), Not(IsEmpty())) << front.getName() << ", in front, shows the name";
    }
  }
}

// A hero of the level at which the Fame and Dailies buttons show, in front of Elder Rowan with Wren beside him: the
// Elder's name, which rises clear of the names in front, comes under those buttons and is then looked for a place
// near his head, where it shows clear of the HUD and of every other name, or is left out.
TEST_F(Journey, TownKeepsTheEldersNameOverHisHeadOrOutUnderTheHudsButtons) {
  constexpr int kElder = 2001;
  struct Spot {
    Point hero;  // from the elder's feet, a step in front
    Point wren;
  };
  constexpr Spot kSpots[] = {{{0, -6}, {-300, -150}},   {{-20, -6}, {-300, -150}}, {{20, -6}, {-300, -150}},
                             {{-300, -150}, {-40, -6}}, {{-300, -150}, {40, -6}},  {{0, -6}, {50, -3}},
                             {{-30, -10}, {30, -4}}};
  addCharacter({.level = 20});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");  // who stands in every town
    NPC& elder = *test::npcOf(kElder);
    for (const char* button : {"onMenuItemFamousHallClicked", "onMenuItemDailytaskClicked"}) {
      const engine::Node* shown = test::findByHandler(*MainUI::current(), button);
      ASSERT_TRUE(shown && test::isOnScreen(*shown)) << button;
    }
    for (const Spot& spot : kSpots) {
      SCOPED_TRACE(fmt::format("hero at {} {}, Wren at {} {}", spot.hero.x, spot.hero.y, spot.wren.x, spot.wren.y));
      hero().setPosition(elder.getPosition() + spot.hero);
      wren.setPosition(elder.getPosition() + spot.wren);
      stage().run(0.3f);
      stage().savePng(fmt::format("town-elder-under-the-buttons-{}-{}-{}-{}.png", static_cast<int>(spot.hero.x),
                                  static_cast<int>(spot.wren.x), static_cast<int>(spot.wren.y), window.width));
      constexpr float kOverTheHero = 80;  // the hero's figure and name stand in front, over the Elder's head
      EXPECT_THAT(misplacedName(elder, hudCaptionLetters(), kOverTheHero), IsEmpty());
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    }
  }
}

// Wren, who walks about the town, under the column of the HUD's buttons at the window's left, where the Gifts button
// and its red dot stand over her head: her name, which rises over them, comes to no place under the dot nor onto the
// VIP row's crown above, and is rather left out there.
TEST_F(Journey, TownKeepsWrensNameOffTheHudsDotsAndTheVipRowUnderTheLeftButtons) {
  constexpr Point kFeet[] = {{205, 235}, {190, 240}, {220, 230}, {240, 235}};  // in the window
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    for (const Point feet : kFeet) {
      SCOPED_TRACE(fmt::format("Wren at {} {}", feet.x, feet.y));
      wren.setPosition(Game::screenToWorldPos(feet));
      stage().run(0.3f);
      stage().savePng(fmt::format("town-wren-under-the-left-buttons-{}-{}-{}.png", static_cast<int>(feet.x),
                                  static_cast<int>(feet.y), window.width));
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    }
  }
}

// Wren walking under a caption of the HUD's buttons with none below it, "Fame" and "Dailies": her name shows as far
// below its letters as two names keep apart, or moves or goes, but never nearer, where it reads as the caption's
// second line.
TEST_F(Journey, TownKeepsWrensNameOffAHudCaptionAboveAsFarAsFromAnotherName) {
  constexpr float kApart = 21;  // between the letters of the two: at 20 her name read as the caption's second line
  addCharacter({.level = 20});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    for (const char* text : {"Fame", "Dailies"}) {
      SCOPED_TRACE(fmt::format("{}x{} under {}", window.width, window.height, text));
      setWindowSize(window);
      enterTown();
      Role& wren = test::standingStill(*this, "Wren");
      auto* label = dynamic_cast<engine::Label*>(test::findByText(*MainUI::current(), text));
      ASSERT_NE(label, nullptr);
      const std::optional<engine::Rect> caption = test::inkInWindow(*label);
      ASSERT_TRUE(caption);
      // Her feet from far below the caption up to where her name would lie on it.
      int under = 0;
      for (float drop = 240; drop >= 40; drop -= 4) {
        wren.setPosition(Game::screenToWorldPos({caption->center().x, caption->minY() - drop}));
        stage().run(0.2f);
        for (const engine::Rect& letters : shownLettersOf(wren)) {
          if (letters.maxX() <= caption->minX() || letters.minX() >= caption->maxX()) continue;
          if (letters.minY() >= caption->maxY()) continue;  // above it
          ++under;
          EXPECT_LE(letters.maxY(), caption->minY() - kApart) << "her feet " << drop << " below the caption";
        }
      }
      EXPECT_GT(under, 0) << "her name came under the caption";
      stage().savePng(fmt::format("town-wren-under-{}-{}.png", text, window.width));
    }
  }
}

// Wren walking down the column of the HUD's buttons at the window's left, at the level at which it is full: her name
// shows just over her head or not at all, never lifted far above her onto the HUD, where it reads as one of its
// captions while she stands behind its buttons.
TEST_F(Journey, TownKeepsWrensNameOverHerHeadAlongTheHudsLeftColumn) {
  addCharacter({.level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    int shown = 0;
    for (float x = 20; x <= 260; x += 12) {
      for (float y = 100; y <= 460; y += 12) {
        wren.setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        const float top = wren.getFigureArea().maxY();
        for (const engine::Rect& letters : shownLettersOf(wren)) {
          ++shown;
          EXPECT_LE(letters.minY(), top + kNearAbove)
              << fmt::format("her feet at {} {}: her name's letters from {} {} to {} {}, the top of her figure at {}",
                             x, y, letters.minX(), letters.minY(), letters.maxX(), letters.maxY(), top);
        }
      }
    }
    EXPECT_GT(shown, 0) << "her name shows where the HUD leaves it room";
    wren.setPosition(Game::screenToWorldPos({44, 260}));  // behind the Skills and Gear buttons
    stage().run(0.05f);
    stage().savePng(fmt::format("town-wren-behind-the-left-column-{}.png", window.width));
  }
}

// The hero a step behind Captain Mira, aside or right behind her: her name, drawn over him, stands clear of his head,
// and his own rises clear of hers. Farther behind, where hers would have to climb over his name and head, far over her
// own head, it waits, or stands no more than a line over it.
TEST_F(Journey, TownKeepsCaptainMirasNameOffTheHeadOfTheHeroBehindHer) {
  struct Spot {
    Point behind;
    bool shows;
  };
  constexpr Spot kSpots[] = {{{0, 6}, true},  {{-30, 6}, true},   {{30, 6}, true},
                             {{0, 20}, true}, {{-40, 30}, false}, {{40, 40}, false}};
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    NPC& mira = miraWithWrenAway(*this);
    mira.setPosition(hero().getPosition() + Point(120, 0));  // in the open street, away from the HUD's buttons
    stage().run(0.1f);
    const float alone = mira.mNameLabel->getPositionY();
    for (const auto& [behind, shows] : kSpots) {
      SCOPED_TRACE(fmt::format("the hero {} aside, {} behind", behind.x, behind.y));
      hero().setPosition(mira.getPosition() + behind);
      stage().run(0.3f);
      stage().savePng(fmt::format("town-behind-mira-{}-{}-{}.png", static_cast<int>(behind.x),
                                  static_cast<int>(behind.y), window.width));
      if (shows) {
        EXPECT_TRUE(mira.mNameLabel->isVisible()) << "her name shows";
      }
      if (mira.mNameLabel->isVisible()) {
        EXPECT_LE(mira.convertToWorld({0, mira.mNameLabel->getPositionY()}).y - mira.convertToWorld({0, alone}).y,
                  kOneLine)
            << "her name over her head";
      }
      // His hair and face: the top quarter of his figure, but its sides, where a raised weapon or a cape may reach.
      const engine::Rect figure = hero().getFigureArea();
      const engine::Rect head(figure.minX() + figure.size.width / 4, figure.maxY() - figure.size.height / 4,
                              figure.size.width / 2, figure.size.height / 4);
      for (const engine::Rect& letters : shownLettersOf(mira)) {
        EXPECT_FALSE(letters.intersects(head)) << "her name across his head";
      }
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    }
  }
}

// Wren walking along the left side of the social panel that the HUD opens at the window's right: her name, which
// would lie half under the panel there and be cut, steps aside from it or goes, and shows where she stands clear.
TEST_F(Journey, TownKeepsWrensNameOffTheOpenSocialPanel) {
  addCharacter({.level = 5});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    tapHandler("onMenuItemFriendClicked");
    stage().run(1);  // the panel slides in
    ASSERT_NE(SocialPanel::current(), nullptr);
    std::optional<engine::Rect> panel;
    for (engine::Node* node : test::allNodes(*SocialPanel::current())) {
      const auto* plate = dynamic_cast<const engine::NineSlice*>(node);
      if (!plate || !test::isOnScreen(*plate)) continue;
      const engine::Rect box = plate->getWorldBoundingBox();
      if (!panel || box.size.height > panel->size.height) panel = box;
    }
    ASSERT_TRUE(panel && panel->minX() < window.width * 0.9f) << "the panel is out";
    int shown = 0;
    for (float x = panel->minX() - 80; x <= panel->minX() + 40; x += 6) {
      for (const float y : {180.f, 300.f, 420.f}) {
        wren.setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        for (const engine::Rect& letters : shownLettersOf(wren)) {
          ++shown;
          const engine::Rect under = letters.intersection(*panel);
          EXPECT_FALSE(under.size.width > kLetterGraze && under.size.height > kLetterGraze)
              << fmt::format("her feet at {} {}: her name's letters from {} to {}, the panel from {}", x, y,
                             letters.minX(), letters.maxX(), panel->minX());
        }
      }
    }
    EXPECT_GT(shown, 0) << "her name shows beside the panel";
    wren.setPosition(Game::screenToWorldPos({panel->minX() + 10, 300}));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-wren-at-the-social-panel-{}.png", window.width));
    EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
  }
}

namespace {

/// What shows of the head of `owner`: the letters of its texts, and the pictures beside them, such as a VIP badge's.
std::vector<engine::Rect> shownHeadOf(const LivingObject& owner) {
  std::vector<engine::Rect> parts = shownLettersOf(owner);
  const engine::Node* head = owner.mHeadStuffNode.get();
  if (!head || !head->isVisibleInTree()) return parts;
  const std::function<void(const engine::Node&)> pictures = [&](const engine::Node& node) {
    for (const engine::Node* part : node.getChildren()) {
      if (!part->isVisible()) continue;
      if (dynamic_cast<const engine::Sprite*>(part)) parts.push_back(part->getWorldBoundingBox());
      pictures(*part);
    }
  };
  pictures(*head);
  return parts;
}

}  // namespace

// A VIP hero of level 30 a step in front of Captain Mira and aside, his head about at the height of hers: his name and
// its badge keep off her name on a line that they share, far enough that the two do not read as one line, and neither
// meets the other at a corner.
TEST_F(Journey, TownKeepsAVipHerosBadgeASpaceOffTheNameBesideIt) {
  // Between two names on one line, three capitals of their type: the floor, nearer than which they read as one line
  // (the names keep a space more, for their boxes are not quite their letters).
  constexpr float kSpace = 42;
  constexpr float kBeside = 80;  // nearer than that across, the two stand side by side
  constexpr int kElder = 2001;
  addCharacter({.level = 30}, [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    NPC& mira = miraWithWrenAway(*this);
    // The hero in the open street, where the view stays, with Wren and the Elder out of the way, and Mira walking
    // about him: where the Elder stood beside him, her name beside his would have lain across the Elder's hair and
    // waits instead.
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    test::npcOf(kElder)->setPosition(hero().getPosition() + Point(0, 600));
    int sideBySide = 0;
    for (const float at : {80.f, -160.f}) {
      hero().setPosition(Game::screenToWorldPos({window.width / 2 + at, 140}));
      for (float aside = -250; aside <= 250; aside += aside == -90 ? 180 : 6) {
        for (float front = -20; front >= -80; front -= 10) {
          mira.setPosition(hero().getPosition() - Point(aside, front));
          stage().run(0.05f);
          const std::vector<engine::Rect> his = shownHeadOf(hero());
          for (const engine::Rect& hers : shownLettersOf(mira)) {
            for (const engine::Rect& part : his) {
              const float rows = std::min(hers.maxY(), part.maxY()) - std::max(hers.minY(), part.minY());
              const float apart = std::max(part.minX() - hers.maxX(), hers.minX() - part.maxX());
              if (rows <= 0 || apart >= kBeside) continue;
              ++sideBySide;
              EXPECT_GE(apart, kSpace) << fmt::format(
                  "the hero {} aside, {} in front: her name's letters from {} {} to {} {}, his from {} {} to {} {}",
                  aside, front, hers.minX(), hers.minY(), hers.maxX(), hers.maxY(), part.minX(), part.minY(),
                  part.maxX(), part.maxY());
            }
          }
        }
      }
    }
    EXPECT_GT(sideBySide, 0) << "his head came beside her name";
    mira.setPosition(hero().getPosition() + Point(140, 50));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-vip-hero-beside-mira-{}.png", window.width));
  }
}

namespace {

/// Where the HUD draws in the window: the pictures of its buttons and its own pictures as large as a name's letters,
/// and the letters of its texts; no plate across half the window.
std::vector<engine::Rect> hudBoxes() {
  constexpr float kSmallest = 16;
  const engine::Size window = engine::winSize();
  std::vector<engine::Rect> boxes;
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    if (!test::isOnScreen(*node) || node->getOpacity() == 0) continue;
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
      if (const auto ink = label->getString().empty() ? std::nullopt : test::inkInWindow(*label)) boxes.push_back(*ink);
      continue;
    }
    const engine::Rect box = node->getWorldBoundingBox();
    const bool picture = dynamic_cast<engine::Sprite*>(node) || dynamic_cast<engine::NineSlice*>(node);
    if (picture && box.size.width >= kSmallest && box.size.height >= kSmallest && box.size.width < window.width / 2)
      boxes.push_back(box);
  }
  return boxes;
}

bool meetsAny(const engine::Rect& area, const std::vector<engine::Rect>& boxes, float margin = 0) {
  const engine::Rect room(area.minX() - margin, area.minY() - margin, area.size.width + 2 * margin,
                          area.size.height + 2 * margin);
  return std::ranges::any_of(boxes, [&](const engine::Rect& box) { return box.intersects(room); });
}

std::string describe(const engine::Rect& area) {
  return fmt::format("{} {} to {} {}", area.minX(), area.minY(), area.maxX(), area.maxY());
}

}  // namespace

// Elder Rowan and Captain Mira, who offer quests, behind the columns of the HUD's buttons at the window's sides: where
// a name is left out, its quest mark goes with it unless it has room of its own over the head, and no lone "?" or "!"
// is left on the HUD's buttons or the window's edge; where the name shows, even moved aside, the mark stands over it
// as before.
TEST_F(Journey, TownLeavesOutAQuestMarkWithItsName) {
  constexpr int kElder = 2001;
  constexpr int kMira = 2002;
  addCharacter({.level = 4});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));  // out of sight
    int leftOut = 0;
    int shown = 0;
    for (const int kind : {kElder, kMira}) {
      NPC& npc = *test::npcOf(kind);
      SCOPED_TRACE(npc.getName());
      // The Elder offers the first quest; Mira's mark, which a fresh hero meets later, is set as her quest sets it.
      if (!npc.getQuestSign()) npc.showQuestSign(kQuestToHandIn);
      engine::Node* mark = npc.getQuestSign();
      ASSERT_NE(mark, nullptr);
      engine::Node& name = *npc.mNameLabel;
      npc.setPosition(hero().getPosition() + Point(-600, 300));  // out of the way of the hero and Wren
      stage().run(0.05f);
      const Point over = mark->getPosition() - name.getPosition();
      const std::vector<engine::Rect> hud = hudBoxes();
      for (const float x : {12.f, 28.f, 44.f, 60.f, 90.f, window.width - 90, window.width - 60, window.width - 44,
                            window.width - 28, window.width - 12}) {
        for (float y = 120; y <= 480; y += 20) {
          npc.setPosition(Game::screenToWorldPos({x, y}));
          stage().run(0.05f);
          if (mark->isVisible() && !name.isVisible()) {
            const engine::Rect alone = mark->getWorldBoundingBox();
            EXPECT_TRUE(engine::Rect({}, window).contains(alone.origin) &&
                        engine::Rect({}, window).contains({alone.maxX(), alone.maxY()}) && !meetsAny(alone, hud))
                << fmt::format("feet at {} {}: the mark alone at {}", x, y, describe(alone));
          }
          if (name.isVisible()) {
            ++shown;
            const Point nowOver = mark->getPosition() - name.getPosition();
            EXPECT_NEAR(nowOver.x, over.x, 0.01f) << fmt::format("feet at {} {}", x, y);
            EXPECT_NEAR(nowOver.y, over.y, 0.01f) << fmt::format("feet at {} {}", x, y);
          } else {
            ++leftOut;
          }
        }
      }
      npc.setPosition(Game::screenToWorldPos({window.width / 2 + (kind == kElder ? -130.f : 130.f), 240}));
      stage().run(0.05f);
      EXPECT_TRUE(name.isVisible() && mark->isVisible()) << "both come back in the open";
    }
    EXPECT_GT(leftOut, 0) << "a name was left out behind the HUD";
    EXPECT_GT(shown, 0);
    test::npcOf(kElder)->setPosition(Game::screenToWorldPos({14, 250}));  // behind Skills, at the left edge
    stage().run(0.05f);
    stage().savePng(fmt::format("town-quest-mark-behind-the-left-column-{}.png", window.width));
  }
}

// Elder Rowan and Captain Mira, who offer quests, walking under the HUD's columns and the Dailies and Card buttons:
// wherever a name shows, it stands over its owner's head, a small step aside at most, and never on the line of one of
// the HUD's captions beside it, where the two read as one line ("Captain Mira Dailies"); where no such place is
// free, the name is left out with its mark.
TEST_F(Journey, TownKeepsEachNameOverItsOwnersHeadBesideTheHudsButtons) {
  constexpr int kElder = 2001;
  constexpr int kMira = 2002;
  addCharacter({.level = 4});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));  // out of sight up the street
    const auto captions = hudCaptionLetters();
    int shown = 0;
    int leftOut = 0;
    for (const int kind : {kElder, kMira}) {
      NPC& npc = *test::npcOf(kind);
      if (!npc.getQuestSign()) npc.showQuestSign(kQuestToHandIn);  // her mark, which a fresh hero meets later
      for (float x = 12; x <= 300; x += 24) {
        for (const float side : {x, window.width - x}) {
          for (float y = 120; y <= 480; y += 24) {
            npc.setPosition(Game::screenToWorldPos({side, y}));
            stage().run(0.05f);
            const std::vector<engine::Rect> letters = shownLettersOf(npc);
            (letters.empty() ? leftOut : shown) += 1;
            EXPECT_THAT(misplacedName(npc, captions), IsEmpty()) << fmt::format("feet at {} {}", side, y);
          }
        }
      }
      npc.setPosition(hero().getPosition() + Point(-600, 300));
    }
    EXPECT_GT(shown, 0) << "the names show where the HUD leaves room over their heads";
    EXPECT_GT(leftOut, 0) << "and are left out where it does not";
    NPC& mira = *test::npcOf(kMira);
    const engine::Node* dailies = test::findByHandler(*MainUI::current(), "onMenuItemDailytaskClicked");
    ASSERT_NE(dailies, nullptr);
    mira.setPosition(Game::screenToWorldPos(dailies->getWorldBoundingBox().center() - Point(0, 60)));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-under-dailies-{}.png", window.width));
  }
}

// The hero standing still while Captain Mira and Elder Rowan come beside him, a step in front or behind, and then at
// the town's end under the way-finding button: his name stays just over his head, above none of theirs, and where
// the HUD would cut it, it is left out or steps aside as theirs do.
TEST_F(Journey, TownKeepsTheHerosNameOverHisHeadBesideTheTownsPeople) {
  constexpr int kElder = 2001;
  constexpr int kMira = 2002;
  const Point kBeside[] = {{-90, -10}, {-60, 10}, {-30, 12}, {30, 12}, {60, 10}, {90, -10}, {0, -12}, {40, -30}};
  addCharacter({.level = 3}, [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    const Point spot = hero().getPosition();
    for (const int kind : {kElder, kMira}) {
      NPC& npc = *test::npcOf(kind);
      if (!npc.getQuestSign()) npc.showQuestSign(kQuestToHandIn);
      for (const Point beside : kBeside) {
        SCOPED_TRACE(fmt::format("{} at {} {} from the hero", npc.getName(), beside.x, beside.y));
        npc.setPosition(spot + beside);
        stage().run(0.1f);
        const std::vector<engine::Rect> his = shownLettersOf(hero());
        ASSERT_FALSE(his.empty()) << "the hero's name shows";
        const float top = hero().getFigureArea().maxY();
        // Or just over the sign of the quest mark over the head of one a step in front of him, under his name.
        const engine::Rect mark = npc.getQuestSign()->getWorldBoundingBox();
        for (const engine::Rect& letters : his) {
          EXPECT_GE(letters.minY() + kLetterGraze, top) << "over his head, not on it";
          const bool overTheMark = npc.getQuestSign()->isVisible() && mark.maxX() > letters.minX() &&
                                   letters.maxX() > mark.minX() && mark.maxY() - kMarkGlow <= letters.minY();
          EXPECT_LE(letters.minY() - (overTheMark ? std::max(top, mark.maxY() - kMarkGlow) : top), kMostGap)
              << "just over his head";
        }
      }
      npc.setPosition(spot + Point(-600, 300));
    }
    stage().run(0.1f);
    // At the town's end under the way-finding button at the right, which a hero with a quest to follow sees.
    const engine::Node* finder = test::findByHandler(*MainUI::current(), "onMenuItemPathFindingClicked");
    ASSERT_TRUE(finder && test::isOnScreen(*finder));
    const engine::Rect area = Game::mMapLayer->getCurArea();
    hero().setPosition({area.maxX() - 40, hero().getPositionY()});
    stage().run(3);  // the view glides after him
    std::vector<engine::Rect> pictures;
    for (engine::Node* node : test::allNodes(*finder->getParent()->getParent())) {
      if (dynamic_cast<engine::Sprite*>(node) && test::isOnScreen(*node))
        pictures.push_back(node->getWorldBoundingBox());
    }
    // Clear of the gate's portal, which would take him to the copies.
    constexpr float kPortalReach = 60;
    std::vector<engine::Rect> portals;
    for (GameObject* portal : hero().getScene()->getObjsByType(ObjType::Portal)) {
      const engine::Rect box = static_cast<LivingObject*>(portal)->getBoundingBox();
      portals.emplace_back(box.minX() - kPortalReach, box.minY() - kPortalReach, box.size.width + 2 * kPortalReach,
                           box.size.height + 2 * kPortalReach);
    }
    int shown = 0;
    for (float x = 0; x <= 200; x += 8) {
      for (float y = -40; y <= 200; y += 8) {
        const Point at(area.maxX() - 20 - x, spot.y + y);
        if (std::ranges::any_of(portals, [&](const engine::Rect& portal) { return portal.contains(at); })) continue;
        hero().setPosition(at);
        stage().run(0.05f);
        ASSERT_FALSE(uiMgr().hides(hero())) << fmt::format("a screen opened over the town, the hero {} {}", x, y);
        for (const engine::Rect& letters : shownLettersOf(hero())) {
          ++shown;
          for (const engine::Rect& picture : pictures) {
            const engine::Rect under = letters.intersection(picture);
            EXPECT_FALSE(under.size.width > kLetterGraze && under.size.height > kLetterGraze) << fmt::format(
                "the hero {} {} from the end: his letters from {} {} to {} {} under the way-finding button", x, y,
                letters.minX(), letters.minY(), letters.maxX(), letters.maxY());
          }
        }
      }
    }
    EXPECT_GT(shown, 0);
    hero().setPosition({area.maxX() - 60, spot.y + 80});
    stage().run(0.05f);
    stage().savePng(fmt::format("town-hero-under-the-way-finding-button-{}.png", window.width));
  }
}

// Wren walking in front of Elder Rowan, a step before him and aside: no name lies across the head of someone else,
// and no two names stand stacked over one head, where they read as two names of one figure; the one in front keeps
// its name, and the one behind rises clear of it or waits until they part.
TEST_F(Journey, TownKeepsEachNameOffTheHeadOfAnotherInFrontOrBehind) {
  constexpr int kElder = 2001;
  addCharacter({.level = 1});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    NPC& elder = *test::npcOf(kElder);
    elder.setPosition(hero().getPosition() + Point(160, 40));  // in the open street
    hero().setPosition(hero().getPosition() + Point(-200, -60));
    for (float aside = -60; aside <= 60; aside += 10) {
      for (const float front : {-4.f, -12.f, -24.f}) {
        wren.setPosition(elder.getPosition() + Point(aside, front));
        stage().run(0.1f);
        for (const LivingObject* one : std::vector<const LivingObject*>{&wren, &elder}) {
          const LivingObject& other = one == &wren ? static_cast<const LivingObject&>(elder) : wren;
          const engine::Rect figure = other.getFigureArea();
          const engine::Rect head(figure.minX() + figure.size.width / 4, figure.maxY() - figure.size.height / 4,
                                  figure.size.width / 2, figure.size.height / 4);
          for (const engine::Rect& letters : shownLettersOf(*one)) {
            EXPECT_FALSE(letters.intersects(head))
                << fmt::format("Wren {} aside, {} in front: {}'s name across {}'s head", aside, front, one->getName(),
                               other.getName());
            const bool overTheirHead = letters.minX() <= head.center().x && head.center().x <= letters.maxX();
            EXPECT_FALSE(overTheirHead && !shownLettersOf(other).empty())
                << fmt::format("Wren {} aside, {} in front: {}'s name stacked with {}'s over {}'s head", aside, front,
                               one->getName(), other.getName(), other.getName());
          }
        }
        EXPECT_THAT(shownLettersOf(wren), Not(IsEmpty())) << "Wren, in front, shows her name";
      }
    }
    wren.setPosition(elder.getPosition() + Point(10, -12));
    stage().run(0.1f);
    stage().savePng(fmt::format("town-wren-in-front-of-the-elder-{}.png", window.width));
  }
}

// Wren walking into the town from beyond the window's right side, as she does right after the opening: her name never
// shows cut by the window's side, as "Wr" over a hat half out of sight; it comes in whole, over her head, once there
// is room for it there.
TEST_F(Journey, TownShowsWrensNameWholeAsSheWalksInAtTheWindowsSide) {
  constexpr float kFeetUp = 95;  // over the window's foot, as she walks in
  addCharacter({.level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    bool came = false;
    for (float beyond = 30; beyond >= -120; beyond -= 3) {
      wren.setPosition(Game::screenToWorldPos({window.width + beyond, kFeetUp}));
      stage().run(0.1f);
      for (const engine::Rect& letters : shownLettersOf(wren)) {
        EXPECT_TRUE(letters.minX() >= 0 && letters.maxX() <= window.width) << fmt::format(
            "her feet {} beyond the side: her letters from {} to {}", beyond, letters.minX(), letters.maxX());
        came = true;
      }
      EXPECT_THAT(misplacedName(wren, {}), IsEmpty()) << "her feet " << beyond << " beyond the side";
      if (beyond == -9) stage().savePng(fmt::format("town-wren-at-the-windows-side-{}.png", window.width));
    }
    EXPECT_TRUE(came) << "her name came in";
  }
}

// Captain Mira, who has a quest for the hero, walking about the street beside the full HUD of a level-30 hero:
// wherever her quest mark has room over her head, clear of the HUD's buttons, pictures and captions, it shows there,
// also where her wide name finds none and is left out, as where her name's place touches the ring of the round quest
// button; a mark, alone or over its name, never shows on the HUD, where it would read as a part of it or show a
// sliver of itself under an icon; a floating text keeps clear of a mark alone as of a name.
TEST_F(Journey, TownKeepsAQuestMarkOverItsGiversHeadWhereOnlyHerNameIsLeftOut) {
  constexpr int kMira = 2002;
  constexpr float kGlow = 6;  // the glow round the mark's sign, which may pass under the HUD
  addCharacter({.level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2003});
    hero().setPosition(hero().getPosition() + Point(-window.width, 0));
    NPC& mira = *test::npcOf(kMira);
    if (!mira.getQuestSign()) mira.showQuestSign(kQuestToHandIn);
    engine::Node& mark = *mira.getQuestSign();
    // In the open, left of the middle: at the middle of a 960 window her name stands under "Fame" and steps aside.
    mira.setPosition(Game::screenToWorldPos({window.width / 2 - 100, 200}));
    stage().run(0.05f);
    ASSERT_TRUE(mira.mNameLabel->isVisible() && mark.isVisible()) << "both show in the open";
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    int alone = 0;
    std::optional<Point> aloneNearestTheRing;
    const engine::Node* finder = test::findByHandler(*MainUI::current(), "onMenuItemPathFindingClicked");
    ASSERT_TRUE(finder && test::isOnScreen(*finder));
    const Point ring = finder->getWorldBoundingBox().center();
    for (float x = 100; x <= window.width - 100; x += 20) {
      for (float y = 100; y <= 420; y += 20) {
        mira.setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        const auto where = fmt::format("her feet at {} {}", x, y);
        // Where the mark stands over her head, not moved with her name.
        const Point offset = home - mark.getPosition();
        const engine::Rect own(mark.getWorldBoundingBox().origin + offset, mark.getWorldBoundingBox().size);
        const bool room = wholeInWindow(window, own) && !meetsAny(own, hud, kMarkMargin);
        // Over her name where it shows at its place, or alone; one that rises with her name may rise onto the HUD.
        if (room && (mark.getPosition() == home || !mira.mNameLabel->isVisible())) {
          EXPECT_TRUE(mark.isVisible()) << where << ": the mark, with room over her head at " << describe(own);
        }
        if (mark.isVisible()) {
          EXPECT_FALSE(meetsAny(mark.getWorldBoundingBox(), hud, -kGlow))
              << where << ": the mark at " << describe(mark.getWorldBoundingBox()) << " on the HUD";
        }
        if (!mark.isVisible() || mira.mNameLabel->isVisible()) continue;
        ++alone;
        if (!aloneNearestTheRing || ring.distanceTo({x, y}) < ring.distanceTo(*aloneNearestTheRing))
          aloneNearestTheRing = Point(x, y);
        // Over her head where it has room there, else beside it (checked off the HUD above).
        if (room) {
          EXPECT_EQ(mark.getPosition(), home) << where << ": the mark alone stands over her head";
        }
        EXPECT_FALSE(meetsAny(mark.getWorldBoundingBox(), hud)) << where << ": the mark alone on the HUD";
        // A town line or a level figure that floats over the street keeps clear of it, as of a name.
        const std::vector<engine::Rect> kept = overheadsInWindow();
        EXPECT_TRUE(
            std::any_of(kept.begin(), kept.end(),
                        [&](const engine::Rect& area) { return area.united(mark.getWorldBoundingBox()) == area; }))
            << where << ": the mark alone is not among what floating texts keep clear of";
      }
    }
    ASSERT_GT(alone, 0) << "her mark showed where her name could not";
    // As a player meets her beside the round quest button, whose ring her name's place touches.
    mira.setPosition(Game::screenToWorldPos(*aloneNearestTheRing));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-mark-beside-the-round-quest-button-{}.png", window.width));
  }
}

// A VIP hero a step in front of Steward Alda and aside, as he walks past her: his name, placed first, finds a place
// just over his own head off her face, rather than lying across her forehead; her own waits while his stands over her
// head. Where no such place clears her hat as well, his name gives way to her face, and hers shows.
TEST_F(Journey, TownKeepsTheHerosNameOffTheHeadOfSomeoneBehindHim) {
  constexpr int kAlda = 2003;
  // From her feet to his: aside, and down the street in front of her.
  constexpr Point kInFront[] = {{50, -55}, {-50, -55}, {-70, -50}, {-40, -30},
                                {60, -20}, {-60, -20}, {20, -12},  {-10, -6}};
  addCharacter({.name = "Elwmund", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2002});
    NPC& alda = *test::npcOf(kAlda);
    alda.setPosition(Game::screenToWorldPos({window.width / 2 - 60, 150}));  // in the open street
    int shown = 0;
    for (const Point inFront : kInFront) {
      SCOPED_TRACE(fmt::format("the hero {} aside, {} in front of her", inFront.x, inFront.y));
      hero().setPosition(alda.getPosition() + inFront);
      stage().run(0.1f);
      const engine::Rect figure = alda.getFigureArea();
      const engine::Rect head(figure.minX() + figure.size.width / 4, figure.maxY() - figure.size.height / 4,
                              figure.size.width / 2, figure.size.height / 4);
      const engine::Rect his = hero().getFigureArea();
      const std::vector<engine::Rect> letters = shownLettersOf(hero());
      if (letters.empty()) {
        EXPECT_THAT(shownLettersOf(alda), Not(IsEmpty())) << "her name, his given way";
        continue;
      }
      ++shown;
      for (const engine::Rect& name : letters) {
        EXPECT_FALSE(name.intersects(head))
            << fmt::format("his letters at {} across her head at {}", describe(name), describe(head));
        EXPECT_TRUE(name.minY() + kLetterGraze >= his.maxY() && name.minY() - his.maxY() <= kNearAbove)
            << fmt::format("his letters at {}, his figure at {}", describe(name), describe(his));
      }
      // His name stands over him: the middle of its letters over his figure, the middle of his figure under his name
      // and badge.
      const std::vector<engine::Rect> parts = shownHeadOf(hero());
      const auto united = [](const std::vector<engine::Rect>& boxes) {
        return std::accumulate(boxes.begin(), boxes.end(), boxes.front(),
                               [](const engine::Rect& a, const engine::Rect& b) { return a.united(b); });
      };
      const engine::Rect whole = united(parts);
      const float lettersMiddle = united(letters).center().x;
      EXPECT_TRUE(his.minX() <= lettersMiddle && lettersMiddle <= his.maxX() && whole.minX() <= his.center().x &&
                  his.center().x <= whole.maxX())
          << fmt::format("his name at {}, his figure at {}", describe(whole), describe(his));
    }
    EXPECT_GT(shown, 0) << "his name beside her";
    hero().setPosition(alda.getPosition() + kInFront[0]);
    stage().run(0.1f);
    stage().savePng(fmt::format("town-hero-in-front-of-alda-{}.png", window.width));
  }
}

// The hero in the open street beside the round quest button, where his name's place lies under the button's caption:
// his name still shows just over him, aside from the caption, rather than leaving the player without it.
TEST_F(Journey, TownKeepsTheHerosNameBesideTheRoundQuestButtonsCaption) {
  constexpr float kGraze = 2;  // the letters' outline, or a corner of the round button's box
  addCharacter({.name = "Elwmund", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2002, 2003});
    const engine::Node* finder = test::findByHandler(*MainUI::current(), "onMenuItemPathFindingClicked");
    ASSERT_TRUE(finder && test::isOnScreen(*finder));
    const engine::Rect button = finder->getWorldBoundingBox();
    // The button's picture is round in its box: its corners are clear.
    std::vector<engine::Rect> hud = hudBoxes();
    std::erase(hud, button);
    const auto onTheButton = [&](const engine::Rect& letters) {
      const Point middle = button.center();
      const Point nearest(std::clamp(middle.x, letters.minX(), letters.maxX()),
                          std::clamp(middle.y, letters.minY(), letters.maxY()));
      return nearest.distanceTo(middle) < button.size.width / 2 - kGraze;
    };
    int under = 0;
    Point nearest;
    for (float x = button.minX() - 40; x <= button.minX() + 10; x += 5) {
      for (float y = button.minY() - 200; y <= button.minY() - 140; y += 4) {
        hero().setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        const engine::Rect his = hero().getFigureArea();
        // In the open: his head below the button, his middle beside it; his name's place over his head under it.
        const bool open = his.maxY() <= button.minY() && his.center().x <= button.minX();
        if (!open || his.maxY() + kNearAbove < button.minY()) continue;
        ++under;
        nearest = Point(x, y);  // the nearest the button yet
        const auto where = fmt::format("his figure at {}", describe(his));
        const std::vector<engine::Rect> letters = shownLettersOf(hero());
        EXPECT_FALSE(letters.empty()) << where << ": his name shows";
        for (const engine::Rect& name : letters) {
          EXPECT_FALSE(meetsAny(name, hud, -kGraze) || onTheButton(name))
              << where << ": his letters at " << describe(name) << " on the HUD";
          EXPECT_TRUE(name.minY() >= his.maxY() && name.minY() - his.maxY() <= kNearAbove &&
                      his.minX() <= name.center().x && name.center().x <= his.maxX())
              << where << ": his letters at " << describe(name);
          const std::vector<engine::Rect> parts = shownHeadOf(hero());
          const engine::Rect whole =
              std::accumulate(parts.begin(), parts.end(), parts.front(),
                              [](const engine::Rect& a, const engine::Rect& b) { return a.united(b); });
          EXPECT_TRUE(whole.minX() <= his.center().x && his.center().x <= whole.maxX())
              << where << ": his name at " << describe(whole) << " beside his head";
        }
      }
    }
    ASSERT_GT(under, 0) << "his name's place came under the caption";
    hero().setPosition(Game::screenToWorldPos(nearest));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-hero-beside-the-round-quest-button-{}.png", window.width));
  }
}

// Wren walking among the HUD's buttons at the right, where the rows of their pictures and captions stand close: her
// name never stands in a row of them, right under one button's picture and over another's, where it reads as the
// caption of one more button; it shows in the street beside them, or waits.
TEST_F(Journey, TownKeepsWrensNameOutOfTheRowsOfTheHudsButtons) {
  constexpr float kNear = 20;  // between the letters and a button's picture, nearer than which they read as one
  constexpr float kAcross = 4;
  addCharacter({.level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    for (const int other : {2001, 2002, 2003}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 200, 100}));
    stage().run(0.1f);
    std::vector<engine::Rect> buttons;
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      if (dynamic_cast<engine::MenuItem*>(node) && test::isOnScreen(*node))
        buttons.push_back(node->getWorldBoundingBox());
    }
    const auto near = [&](const engine::Rect& name, bool above) {
      return std::ranges::any_of(buttons, [&](const engine::Rect& button) {
        const float shared = std::min(name.maxX(), button.maxX()) - std::max(name.minX(), button.minX());
        const float gap = above ? button.minY() - name.maxY() : name.minY() - button.maxY();
        return shared > kAcross && gap > -kNear && gap < kNear;
      });
    };
    int shown = 0;
    for (float x = window.width - 320; x <= window.width - 20; x += 15) {
      for (float y = 150; y <= 400; y += 10) {
        wren.setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        for (const engine::Rect& name : shownLettersOf(wren)) {
          ++shown;
          EXPECT_FALSE(near(name, true) && near(name, false))
              << fmt::format("her feet at {} {}: her letters at {} between two buttons", x, y, describe(name));
        }
      }
    }
    EXPECT_GT(shown, 0) << "her name shows beside the buttons";
    wren.setPosition(Game::screenToWorldPos({window.width - 181, 240}));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-wren-among-the-right-buttons-{}.png", window.width));
  }
}

// Wren beside the HUD's right column, where her name is left out, and Captain Mira a step behind her and aside:
// Mira's name stands over her own head or is left out, never lifted over the place where Wren's would be, where it
// floats over nothing.
TEST_F(Journey, TownKeepsANameOverItsOwnersHeadBehindOneWhoseNameIsLeftOut) {
  constexpr int kMira = 2002;
  const Point kBehind[] = {{-37, 5}, {-20, 8}, {-50, 4}, {-30, 14}};
  addCharacter({.level = 4});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    for (const int other : {2001, 2003}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 200, 100}));
    NPC& mira = *test::npcOf(kMira);
    if (!mira.getQuestSign()) mira.showQuestSign(kQuestToHandIn);
    int judged = 0;
    std::optional<std::pair<Point, Point>> firstJudged;  // Wren's feet in the window, and where Mira stands from her
    for (float x = window.width - 80; x <= window.width - 20; x += 10) {
      for (float y = 160; y <= 360; y += 20) {
        for (const Point behind : kBehind) {
          wren.setPosition(Game::screenToWorldPos({x, y}));
          mira.setPosition(wren.getPosition() + behind);
          stage().run(0.05f);
          if (!shownLettersOf(wren).empty()) continue;
          ++judged;
          if (!firstJudged) firstJudged = {{x, y}, behind};
          EXPECT_THAT(misplacedName(mira, {}), IsEmpty())
              << fmt::format("Wren's feet at {} {}, Mira {} aside and {} behind", x, y, behind.x, behind.y);
        }
      }
    }
    ASSERT_GT(judged, 0) << "Wren's name was left out beside the HUD";
    wren.setPosition(Game::screenToWorldPos(firstJudged->first));
    mira.setPosition(wren.getPosition() + firstJudged->second);
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-behind-wren-beside-the-hud-{}.png", window.width));
  }
}

namespace {

/// What shows of the head of `owner` as one box: its letters and the pictures beside them; empty where nothing shows.
std::optional<engine::Rect> shownHeadBoxOf(const LivingObject& owner) {
  const std::vector<engine::Rect> parts = shownHeadOf(owner);
  if (parts.empty()) return std::nullopt;
  return std::accumulate(parts.begin(), parts.end(), parts.front(),
                         [](const engine::Rect& a, const engine::Rect& b) { return a.united(b); });
}

/// What shows of the head of `owner` as one box but a title's ribbon, the picture that stands on the head itself: the
/// letters and the badge beside them. Empty where nothing of them shows.
std::optional<engine::Rect> shownWordsBoxOf(const LivingObject& owner) {
  std::vector<engine::Rect> parts = shownLettersOf(owner);
  if (const engine::Node* head = owner.mHeadStuffNode.get(); head && head->isVisibleInTree()) {
    for (const engine::Node* part : head->getChildren()) {
      if (!part->isVisible() || dynamic_cast<const engine::Sprite*>(part)) continue;
      for (const engine::Node* picture : part->getChildren()) {
        if (picture->isVisible() && dynamic_cast<const engine::Sprite*>(picture))
          parts.push_back(picture->getWorldBoundingBox());
      }
    }
  }
  if (parts.empty()) return std::nullopt;
  return std::accumulate(parts.begin(), parts.end(), parts.front(),
                         [](const engine::Rect& a, const engine::Rect& b) { return a.united(b); });
}

}  // namespace

// Captain Mira, Steward Alda and Wren, each walking about the hero a step in front of him or behind and aside, in the
// open street: where both names show, they stand apart as two labels, one a letter's height or more over the other,
// or three letters' height apart across, never 4-6 px over each other as two lines of one label ("Captain Mira" over
// "V1 Caelara") nor 15-40 px apart as one line ("V1 Aldia Wren"); each stays over its own head. Once he wears a title,
// whose ribbon stands over his name, none of theirs stands less than two capitals over the two in his columns, where
// it reads as the top line of his label ("Wren" over "Wayfarer" over "V1 Caelara"); the ribbon's tails, which reach
// past his words, are art, and a name on their line may come nearer them than to his letters, a capital off.
TEST_F(Journey, TownKeepsTwoNamesNearEachOtherApartAsTwoLabels) {
  constexpr float kLetter = 14;              // the height of a capital of the names' type, between two names' lines
  constexpr float kOnOneLine = 3 * kLetter;  // between two names whose lines meet: the floor of one line
  constexpr float kOffTheTails = kLetter;    // between a name and the tails of his title's ribbon on its line
  constexpr int kWayfarer = 101;             // a title, worn at once as a first title is
  constexpr float kAside[] = {-80, -60, -45, -30, -15, 0, 15, 30, 45, 60, 80, 100};
  constexpr float kFront[] = {-50, -35, -20, -10, -4, 6, 20, 40, 55};  // up the street, behind the hero
  constexpr float kStepBehind = 16;      // from here up the street a face behind him is one that his label gives way to
  constexpr float kAcrossHisLabel = 60;  // and no further aside than his titled label reaches across it
  addCharacter({.name = "Caelara", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    const Point away = hero().getPosition() + Point(-600, 300);
    for (const int npc : {2001, 2002, 2003}) test::npcOf(npc)->setPosition(away);
    wren.setPosition(away + Point(0, 40));
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 40, 160}));
    const std::pair<LivingObject*, const char*> people[] = {
        {test::npcOf(2002), "Mira"}, {test::npcOf(2003), "Alda"}, {&wren, "Wren"}};
    int both = 0;
    for (const bool titled : {false, true}) {
      SCOPED_TRACE(titled ? "titled" : "untitled");
      if (titled) {
        server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
        waitForAnswers();
      }
      ASSERT_EQ(hero().getUseTitle(), titled ? kWayfarer : 0);
      for (const auto& [other, who] : people) {
        // Where her name stands over her head, alone in the street beside him, a step before him: level with him,
        // at 1136 it would stand right under "Fame" and be left out. Near him it rises a line over it at most, not
        // over his three lines.
        other->setPosition(hero().getPosition() + Point(220, -40));
        stage().run(0.05f);
        const std::optional<float> alone = footOver(*other);
        ASSERT_TRUE(alone) << who << "'s name alone";
        for (const float front : kFront) {
          for (const float aside : kAside) {
            other->setPosition(hero().getPosition() + Point(aside, front));
            stage().run(0.05f);
            const auto where = fmt::format("{} {} aside, {} in front of the hero", who, aside, front);
            const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
            // Straight in front of one of the townsfolk, or of Wren alone in the street behind him, his label gives
            // way to her face, which no name then covers. Beside a player, or level with her, his name shows.
            if (!his) {
              EXPECT_TRUE(other != &wren || (front >= kStepBehind && std::abs(aside) <= kAcrossHisLabel))
                  << where << ": his name gave way to a player not straight behind him";
              const std::optional<engine::Rect> face = test::drawnHeadOf(*other);
              for (const auto& [owner, letters] : shownNames()) {
                EXPECT_FALSE(face && owner != other->getName() && letters.intersects(*face))
                    << where << ": " << owner << "'s name at " << describe(letters)
                    << " across her face, his given way";
              }
              continue;
            }
            ASSERT_TRUE(his) << where << ": his name shows";
            // His name may step farther aside off her head, as long as its letters' middle stays over his figure.
            for (const LivingObject* owner : std::initializer_list<const LivingObject*>{&hero(), other}) {
              const engine::Rect figure = owner->getFigureArea();
              const float reach = owner == &hero() ? figure.size.width / 2 : kNearAcross;
              for (const engine::Rect& letters : shownLettersOf(*owner)) {
                EXPECT_LE(std::abs(letters.center().x - figure.center().x), reach)
                    << where << ": " << owner->getName() << "'s letters at " << describe(letters) << " aside of "
                    << describe(figure);
              }
            }
            const std::optional<engine::Rect> hers = shownHeadBoxOf(*other);
            if (!hers) continue;
            ++both;
            EXPECT_LE(*footOver(*other) - *alone, kOneLine) << where << ": her name over her head";
            const float up = std::max(hers->minY() - his->maxY(), his->minY() - hers->maxY());
            const float across = std::max(hers->minX() - his->maxX(), his->minX() - hers->maxX());
            const engine::Rect words = shownWordsBoxOf(hero()).value_or(*his);
            const float offHisWords = std::max(hers->minX() - words.maxX(), words.minX() - hers->maxX());
            EXPECT_TRUE(up >= kLetter || (offHisWords >= kOnOneLine && across >= kOffTheTails))
                << where << ": her name at " << describe(*hers) << ", his at " << describe(*his) << ", his words at "
                << describe(words) << ", " << up << " apart up, " << across << " across and " << offHisWords
                << " off his words";
            const float shared = std::min(hers->maxX(), his->maxX()) - std::max(hers->minX(), his->minX());
            const bool twoLines = his->size.height > 3 * kLetter;  // his title shows over his name
            EXPECT_FALSE(twoLines && shared > kLetterGraze && hers->minY() > his->maxY() - kLetterGraze &&
                         hers->minY() - his->maxY() < 2 * kLetter - kLetterGraze)
                << where << ": her name at " << describe(*hers) << " right over his title and name at "
                << describe(*his);
          }
        }
        other->setPosition(away);
      }
    }
    EXPECT_GT(both, 0) << "both names showed";
    // As players meet them: Mira and Alda a step before him and aside, Wren beside him and a step before him;
    // and Alda right behind him.
    const std::tuple<LivingObject*, const char*, Point> shots[] = {{people[0].first, "mira", {-60, -10}},
                                                                   {people[1].first, "alda", {-60, -10}},
                                                                   {&wren, "wren", {100, -50}},
                                                                   {&wren, "wren-before", {-30, -10}},
                                                                   {people[1].first, "alda-behind", {-15, 40}}};
    for (const auto& [other, who, from] : shots) {
      other->setPosition(hero().getPosition() + from);
      stage().run(0.05f);
      stage().savePng(fmt::format("town-{}-near-the-titled-hero-{}.png", who, window.width));
      other->setPosition(away);
    }
    server().withSession([](practice::Session& session) {
      session.character().saved.removeMember("wornTitle");
      session.character().saved.removeMember("titles");
    });
  }
}

// Captain Mira, who has a quest for the hero, a step behind him and to his right in the open street, where her wide
// name would stand over his head beside his own and waits: her quest mark, which stands over her own head clear of
// his name, still shows there, so that the street tells the player who has a quest for him.
TEST_F(Journey, TownKeepsAQuestMarkOverItsGiversHeadWhereHerNameWouldStandOverTheHeros) {
  constexpr int kMira = 2002;
  // From his feet to hers: aside to his right, and up the street behind him.
  constexpr Point kBehind[] = {{60, 10}, {70, 15}, {80, 10}, {70, 25}};
  addCharacter({.name = "Aldmund", .level = 4},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2003});
    NPC& mira = *test::npcOf(kMira);
    if (!mira.getQuestSign()) mira.showQuestSign(kQuestToHandIn);
    engine::Node& mark = *mira.getQuestSign();
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 100, 160}));
    for (const Point behind : kBehind) {
      SCOPED_TRACE(fmt::format("Mira {} aside, {} behind the hero", behind.x, behind.y));
      mira.setPosition(hero().getPosition() + behind);
      stage().run(0.1f);
      stage().savePng(fmt::format("town-mira-behind-the-hero-{}-{}-{}.png", static_cast<int>(behind.x),
                                  static_cast<int>(behind.y), window.width));
      EXPECT_TRUE(mira.mNameLabel->isVisible() || mark.isVisible()) << "her name or her mark shows";
      const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
      ASSERT_TRUE(his) << "his name shows";
      if (mark.isVisible()) {
        EXPECT_FALSE(mark.getWorldBoundingBox().intersects(*his)) << "her mark on his name";
      }
    }
  }
}

// The hero walked up under the round quest button until her head stands just under the caption on its plate, which
// names the quest's giver: her name, whose place over her head the plate takes, still shows, off the HUD and over her.
TEST_F(Journey, TownKeepsTheHerosNameWithHerHeadUnderTheRoundQuestButtonsCaption) {
  constexpr float kHair = 14;       // the top of her figure, over her face
  constexpr float kRoomUnder = 16;  // between the top of her figure and the plate, the least that leaves room
  addCharacter({.name = "Isenelle", .level = 15},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2002, 2003});
    const engine::Node* finder = test::findByHandler(*MainUI::current(), "onMenuItemPathFindingClicked");
    ASSERT_TRUE(finder && test::isOnScreen(*finder));
    const engine::Rect button = finder->getWorldBoundingBox();
    // The caption's plate, right under the button's picture.
    const engine::Rect below(button.minX(), button.minY() - 30, button.size.width, 30);
    std::optional<engine::Rect> plate;
    for (const engine::Rect& box : hudBoxes()) {
      if (box != button && box.intersects(below)) plate = plate ? plate->united(box) : box;
    }
    ASSERT_TRUE(plate) << "the caption's plate";
    int under = 0;
    std::optional<Point> shot;  // the first spot where her name was lost, or the first judged
    bool lost = false;
    for (float x = plate->minX() - 20; x <= plate->maxX() + 20; x += 8) {
      for (float y = plate->minY() - 260; y <= plate->minY() - 100; y += 6) {
        hero().setPosition(Game::screenToWorldPos({x, y}));
        stage().run(0.05f);
        const engine::Rect his = hero().getFigureArea();
        // Her head just under the plate, her middle under it. Nearer, with her head against the plate, her name has
        // room neither over her head nor beside the plate (her head stays under it), nor above her face.
        if (his.maxY() + kRoomUnder > plate->minY() || his.maxY() + 24 < plate->minY() ||
            his.center().x < plate->minX() || his.center().x > plate->maxX())
          continue;
        ++under;
        const std::vector<engine::Rect> letters = shownLettersOf(hero());
        if (!shot || (letters.empty() && !lost)) shot = Point(x, y);
        lost = lost || letters.empty();
        EXPECT_FALSE(letters.empty()) << "her figure at " << describe(his) << ", the plate at " << describe(*plate)
                                      << ": her name shows";
        for (const engine::Rect& name : letters) {
          EXPECT_FALSE(name.intersects(engine::Rect(plate->minX() + kLetterGraze, plate->minY() + kLetterGraze,
                                                    plate->size.width - 2 * kLetterGraze,
                                                    plate->size.height - 2 * kLetterGraze)))
              << "her letters at " << describe(name) << " on the plate";
          EXPECT_TRUE(his.minX() <= name.center().x && name.center().x <= his.maxX())
              << "her letters at " << describe(name) << " beside her figure at " << describe(his);
          EXPECT_GE(name.minY(), his.maxY() - kHair) << "her letters at " << describe(name) << " on her face";
        }
      }
    }
    ASSERT_GT(under, 0) << "her head came under the plate";
    hero().setPosition(Game::screenToWorldPos(*shot));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-hero-under-the-round-quest-buttons-caption-{}.png", window.width));
  }
}

// Captain Mira and Elder Rowan, with a quest to give or one to take back, a step behind the hero at spots all about
// him, with their dialog shut and open, as a player walks up to them: wherever no name of theirs shows, the quest mark
// shows over the giver's own head as long as that place is clear of the HUD, of his name and of his figure, drawn over
// it; a player sees who has something for him.
TEST_F(Journey, TownKeepsAGiversQuestMarkOverHerHeadWhereNoNameOfHersShows) {
  constexpr float kAside[] = {-80, -70, -60, -40, -20, 0, 20, 40, 60, 70, 80};
  constexpr float kBehind[] = {4, 10, 20, 30, 40};  // up the street from his feet
  addCharacter({.name = "Elwan", .level = 2},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    const Point away = hero().getPosition() + Point(-600, 300);
    for (const int npc : {2001, 2002, 2003}) test::npcOf(npc)->setPosition(away);
    int alone = 0;
    for (const auto& [giver, who] : {std::pair{2002, "Mira"}, std::pair{2001, "the Elder"}}) {
      NPC& npc = *test::npcOf(giver);
      for (const bool dialog : {false, true}) {
        if (dialog) {
          npc.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 200}));
          test::talkTo(*this, giver);
        }
        for (const int sign : {kQuestToAccept, kQuestToHandIn}) {
          npc.showQuestSign(sign);
          engine::Node& mark = *npc.getQuestSign();
          hero().setPosition(Game::screenToWorldPos({window.width / 2 - 100, 160}));
          npc.setPosition(hero().getPosition() + Point(220, 0));
          stage().run(0.05f);
          ASSERT_TRUE(npc.mNameLabel->isVisible() && mark.isVisible()) << who << ": both show in the open";
          const Point home = mark.getPosition();
          const std::vector<engine::Rect> hud = hudBoxes();
          // Right over his name, her mark would read as his.
          const auto over = [](const engine::Rect& name, float x) { return name.minX() <= x && x <= name.maxX(); };
          for (const float behind : kBehind) {
            for (const float aside : kAside) {
              npc.setPosition(hero().getPosition() + Point(aside, behind));
              stage().run(0.05f);
              const auto where = fmt::format("{} {} aside, {} behind the hero, mark {}, dialog {}", who, aside, behind,
                                             sign, dialog ? "open" : "shut");
              if (npc.mNameLabel->isVisible()) continue;
              // Where the mark stands over her head, not moved with her name.
              const engine::Rect own = signAtHome(mark, home);
              const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
              const bool clear = wholeInWindow(window, own) && !meetsAny(own, hud, kMarkMargin) &&
                                 !(his && (meetsAny(own, {*his}, kNameSpace) || onTheLineOf(own, *his))) &&
                                 !own.intersects(hero().getFigureArea()) && !(his && over(*his, own.center().x));
              if (!clear) continue;
              ++alone;
              EXPECT_TRUE(mark.isVisible()) << where << ": no name of hers and no mark, with room at " << describe(own);
              if (mark.isVisible()) {
                EXPECT_EQ(mark.getPosition(), home) << where << ": the mark over her head";
              }
            }
          }
        }
        // As a player meets her: right behind him and a little to his right, her mark beside the end of his name.
        npc.setPosition(hero().getPosition() + Point(70, 4));
        stage().run(0.05f);
        stage().savePng(
            fmt::format("town-{}-behind-the-hero-dialog-{}-{}.png", giver, dialog ? "open" : "shut", window.width));
        if (dialog) {
          tapHandler("onMenuItemCloseClicked");
          ASSERT_FALSE(TaskDialog::mCurrent->isShowing());
        }
        npc.setPosition(away);
      }
    }
    EXPECT_GT(alone, 0) << "a name of theirs waited with room for its mark";
  }
}

namespace {

/// Talks to Captain Mira with the hero a step before her in the middle of the window, and gives where her quest
/// dialog's plate lies, its picture, its close button and all; nothing where the dialog did not open.
std::optional<engine::Rect> openMirasDialogBeforeTheHero(Journey& journey, engine::Size window) {
  test::npcOf(2002)->setPosition(Game::screenToWorldPos({window.width / 2 + 160, 360}));
  hero().setPosition(Game::screenToWorldPos({window.width / 2, 340}));
  journey.stage().run(0.05f);
  test::talkTo(journey, 2002);
  const engine::Node* plate = TaskDialog::mCurrent->isShowing() ? TaskDialog::mCurrent->getChildByTag(1010) : nullptr;
  if (!plate) return std::nullopt;
  engine::Rect rim = plate->getWorldBoundingBox();
  for (const engine::Node* part : plate->getChildren()) rim = rim.united(part->getWorldBoundingBox());
  return rim;
}

}  // namespace

// The hero stands a little over Captain Mira's quest dialog as he talks to her, his label reaching its top rim: the
// dialog is drawn over the street, so a name that meets its plate would show cut by the rim. His label stands clear
// above the plate or waits while the dialog is open, and shows again once it is shut.
TEST_F(Journey, TownKeepsTheHerosLabelOffTheQuestDialogsRim) {
  constexpr float kUnderTheRim[] = {200, 180, 160, 150, 140, 130, 120, 110, 100, 80};  // his feet from its top
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    const std::optional<engine::Rect> plate = openMirasDialogBeforeTheHero(*this, window);
    ASSERT_TRUE(plate.has_value());
    const engine::Rect rim = *plate;
    int reached = 0;
    int shown = 0;
    for (const float x : {window.width / 2 - 200.0f, window.width / 2.0f, window.width / 2 + 120.0f}) {
      for (const float under : kUnderTheRim) {
        hero().setPosition(Game::screenToWorldPos({x, rim.maxY() - under}));
        stage().run(0.05f);
        // His label stands over his head: it comes down to the rim as his head does.
        const engine::Rect figure = hero().getFigureArea();
        if (figure.maxY() < rim.maxY() - 40 || figure.maxY() > rim.maxY() + 10) continue;
        ++reached;
        const std::vector<engine::Rect> letters = shownLettersOf(hero());
        if (!letters.empty()) ++shown;
        for (const engine::Rect& line : letters) {
          EXPECT_FALSE(line.intersects(rim)) << "his feet " << under << " under the rim at x " << x << ": letters at "
                                             << describe(line) << " cut by the dialog at " << describe(rim);
        }
      }
    }
    EXPECT_GT(reached, 0) << "his label came down to the rim";
    // Where there is room above the plate his label stands there: a label that only waits would pass the loop too.
    EXPECT_GT(shown, 0) << "his label stood clear of the rim at none of " << reached << " spots near it";
    hero().setPosition(Game::screenToWorldPos({window.width / 2, rim.maxY() - 170}));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-hero-over-the-quest-dialog-{}.png", window.width));
    hero().setPosition(Game::screenToWorldPos({window.width / 2, 440}));
    tapHandler("onMenuItemCloseClicked");
    stage().run(0.05f);
    EXPECT_FALSE(shownLettersOf(hero()).empty()) << "his label back with the dialog shut";
  }
}

// With Captain Mira's dialog open, Wren, who stands wholly under its plate, is hidden by it, and so is her name: it
// does not stand alone on the dialog's top rim. Her name shows again once the dialog is shut.
TEST_F(Journey, TownHidesTheNameOfOneWhomADialogHides) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    const std::optional<engine::Rect> plate = openMirasDialogBeforeTheHero(*this, window);
    ASSERT_TRUE(plate.has_value());
    const engine::Rect rim = *plate;
    // Her figure's top from 5 to 45 px under the rim: where her name's own place would be cut by the rim, and it
    // would rise to stand on the rim with no one under it.
    wren.setPosition(Game::screenToWorldPos({rim.center().x, rim.maxY() - 240}));
    stage().run(0.05f);
    const float tall = wren.getFigureArea().maxY() - wren.getWorldPosition().y;  // from her feet to her top
    for (const float x : {rim.minX() + 120, rim.center().x, rim.maxX() - 120}) {
      for (const float under : {5.0f, 15.0f, 30.0f, 45.0f}) {
        wren.setPosition(Game::screenToWorldPos({x, rim.maxY() - under - tall}));
        stage().run(0.05f);
        const engine::Rect figure = wren.getFigureArea();
        ASSERT_TRUE(rim.contains(figure.origin) && rim.contains({figure.maxX(), figure.maxY()}))
            << "Wren at " << describe(figure) << " wholly under the dialog at " << describe(rim);
        EXPECT_THAT(shownLettersOf(wren), IsEmpty())
            << "her name over the dialog, her top " << under << " under its rim";
      }
    }
    stage().savePng(fmt::format("town-name-under-the-quest-dialog-{}.png", window.width));
    tapHandler("onMenuItemCloseClicked");
    stage().run(0.05f);
    EXPECT_THAT(shownLettersOf(wren), Not(IsEmpty())) << "her name back with the dialog shut";
  }
}

// Captain Mira, who has a quest for the hero, a step behind him and aside as he walks under the Helper's button: where
// her name rises over his and would take its quest mark under the button, the mark, which tells the player that she
// has something for him, is not the one that goes. It shows with her name off the HUD, or over her own head where it
// has room and her name gives way to it, rather than "Help", "Captain Mira" and his name in one column with no mark.
TEST_F(Journey, TownKeepsAGiversQuestMarkWhereHerRisenNameWouldTakeItUnderTheHud) {
  constexpr int kMira = 2002;
  constexpr Point kBehind[] = {{70, 4}, {80, 12}, {-70, 4}, {-80, 12}};  // from his feet to hers, up the street
  addCharacter({.name = "Halara", .level = 5},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2003});
    NPC& mira = *test::npcOf(kMira);
    if (!mira.getQuestSign()) mira.showQuestSign(kQuestToHandIn);
    engine::Node& mark = *mira.getQuestSign();
    mira.setPosition(hero().getPosition() + Point(-600, 300));
    stage().run(0.05f);
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    const engine::Node* helper = test::findByHandler(*MainUI::current(), "onMenuItemHelperClicked");
    ASSERT_TRUE(helper && test::isOnScreen(*helper));
    const float under = helper->getWorldBoundingBox().center().x;
    const auto over = [](const engine::Rect& name, float x) { return name.minX() <= x && x <= name.maxX(); };
    int risenWithIt = 0;
    for (float x = under - 60; x <= std::min(under + 60, window.width - 60); x += 20) {
      for (float y = 250; y <= 300; y += 10) {
        for (const Point behind : kBehind) {
          hero().setPosition(Game::screenToWorldPos({x, y}));
          mira.setPosition(hero().getPosition() + behind);
          stage().run(0.05f);
          const auto where = fmt::format("his feet at {} {}, Mira {} aside and {} behind", x, y, behind.x, behind.y);
          ASSERT_FALSE(uiMgr().hides(hero())) << where << ": the town out of sight";
          if (mira.mNameLabel->isVisible() && mark.isVisible()) {
            if (mark.getPosition() != home) ++risenWithIt;
            EXPECT_FALSE(meetsAny(mark.getWorldBoundingBox(), hud, -kMarkGlow)) << where << ": her mark on the HUD";
            continue;
          }
          if (!mira.mNameLabel->isVisible() || mark.isVisible()) continue;
          // Her name shows and her mark does not: where the mark would stand over her own head, its glow as well off
          // the HUD, which is drawn over it.
          const engine::Rect box = mark.getWorldBoundingBox();
          const engine::Rect whole(box.origin + (home - mark.getPosition()), box.size);
          const engine::Rect own(whole.origin + Point(kMarkGlow, kMarkGlow),
                                 {box.size.width - 2 * kMarkGlow, box.size.height - 2 * kMarkGlow});
          const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
          const bool clear = engine::Rect({}, window).contains(whole.origin) &&
                             engine::Rect({}, window).contains({whole.maxX(), whole.maxY()}) &&
                             !meetsAny(whole, hud, kMarkMargin) && !(his && meetsAny(own, {*his}, kNameSpace)) &&
                             !own.intersects(hero().getFigureArea()) && !(his && over(*his, own.center().x));
          EXPECT_FALSE(clear) << where << ": her name shows without her mark, which has room over her head at "
                              << describe(own);
        }
      }
    }
    EXPECT_GT(risenWithIt, 0) << "her name rose over his with its mark";
    // As a player meets her at 960: his feet 50 right of the button's middle, she a step behind to his right.
    hero().setPosition(Game::screenToWorldPos({under + 50, 280}));
    mira.setPosition(hero().getPosition() + Point(80, 8));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-behind-the-hero-under-the-helper-{}.png", window.width));
  }
}

// Elder Rowan, who has a quest for the hero, right behind Wren and aside in the open street, as a new hero meets the
// two in his first frames in town: where his name waits behind hers and the sign of his mark has room over his own
// head, off her name, her figure and the HUD, the mark shows, so that the player sees that he has something for him;
// its faint glow may lie over the top of her figure's box, as it may beside a name.
namespace {

/// Elder Rowan with a quest to give, and Wren standing still, in the town just entered, the other townsfolk away and
/// the hero at `heroAt` in the window.
struct ElderAndWren {
  Role& wren;
  NPC& elder;
  engine::Node& mark;
};

ElderAndWren elderWithAQuestAndWrenStill(Journey& journey, Point heroAt) {
  journey.enterTown();
  Role& wren = test::standingStill(journey, "Wren");
  for (const int npc : {2002, 2003}) test::npcOf(npc)->setPosition(hero().getPosition() + Point(-600, 300));
  NPC& elder = *test::npcOf(2001);
  if (!elder.getQuestSign()) elder.showQuestSign(kQuestToAccept);
  hero().setPosition(Game::screenToWorldPos(heroAt));
  return {wren, elder, *elder.getQuestSign()};
}

}  // namespace

TEST_F(Journey, TownKeepsAGiversQuestMarkOverHisHeadRightBehindWren) {
  constexpr engine::Size kGraze{2, 4};  // how far the sign may lie over the box of her figure, which is wider
  constexpr float kAside[] = {-80, -70, -60, -40, -20, 0, 20, 40, 60, 70, 80};
  constexpr float kBehind[] = {4, 10, 20, 30, 40};  // up the street from her feet
  addCharacter({.name = "Caelwyn", .level = 1});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    auto [wren, elder, mark] = elderWithAQuestAndWrenStill(*this, {window.width / 2 - 250, 160});
    wren.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 220}));
    elder.setPosition(wren.getPosition() + Point(0, 300));
    stage().run(0.05f);
    ASSERT_TRUE(elder.mNameLabel->isVisible() && mark.isVisible()) << "both show in the open";
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    int alone = 0;
    for (const float behind : kBehind) {
      for (const float aside : kAside) {
        elder.setPosition(wren.getPosition() + Point(aside, behind));
        stage().run(0.05f);
        const auto where = fmt::format("the Elder {} aside, {} behind Wren", aside, behind);
        if (elder.mNameLabel->isVisible()) continue;
        const engine::Rect sign = signAtHome(mark, home);
        const std::optional<engine::Rect> hers = shownHeadBoxOf(wren);
        const engine::Rect onHer = sign.intersection(wren.getFigureArea());
        const bool clear = wholeInWindow(window, sign) && !meetsAny(sign, hud, kMarkMargin) &&
                           !(hers && meetsAny(sign, {*hers}, kNameSpace)) &&
                           !(onHer.size.width > kGraze.width && onHer.size.height > kGraze.height);
        if (!clear) continue;
        ++alone;
        EXPECT_TRUE(mark.isVisible()) << where << ": no name of his and no mark, with room at " << describe(sign);
      }
    }
    EXPECT_GT(alone, 0) << "his name waited with room for his mark";
    // As a new hero meets them: the Elder a step behind Wren and to her right, his head level with her name's end.
    elder.setPosition(wren.getPosition() + Point(60, 20));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-elder-right-behind-wren-{}.png", window.width));
  }
}

// Elder Rowan, who has a quest for a level-30 hero, a step in front of Wren as she walks behind him, in the open street
// and at the market under the HUD's Fame button, where a player met the two: his name and his quest mark, which tell
// the player that he has something for him, show over his head as they do with her away, taller though she stands
// behind him; her name waits or stands aside, never over his head, where it would read as his.
TEST_F(Journey, TownKeepsAGiversNameAndQuestMarkBeforeAPasserByBehindHim) {
  constexpr float kAside[] = {-80, -60, -40, -20, 0, 20, 40, 60, 80};
  constexpr float kBehind[] = {4, 10, 20, 30, 40};  // up the street from his feet
  addCharacter({.name = "Dorric", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    auto [wren, elder, mark] = elderWithAQuestAndWrenStill(*this, {window.width / 2 - 300, 100});
    int places = 0;  // where his name or mark shows with her away
    struct Place {
      const char* where;
      const char* picture;
      Point feet;  // in the window
    };
    for (const Place& place : {Place{"the open street", "street", {window.width / 2 + 100, 150}},
                               Place{"the market", "market", {window.width / 2 + 170, 220}}}) {
      const auto& [where, picture, feet] = place;
      elder.setPosition(Game::screenToWorldPos(feet));
      wren.setPosition(elder.getPosition() + Point(0, 600));
      stage().run(0.05f);
      // What shows of him with her away, as she comes.
      const bool name = elder.mNameLabel->isVisible();
      const bool sign = mark.isVisible();
      if (!name && !sign) continue;  // under the HUD at this size
      ++places;
      for (const float behind : kBehind) {
        for (const float aside : kAside) {
          wren.setPosition(elder.getPosition() + Point(aside, behind));
          stage().run(0.05f);
          const auto spot = fmt::format("{}: Wren {} aside, {} behind the Elder", where, aside, behind);
          EXPECT_EQ(elder.mNameLabel->isVisible(), name) << spot << ": his name";
          EXPECT_EQ(mark.isVisible(), sign) << spot << ": his quest mark";
          const float head = elder.getFigureArea().center().x;
          for (const engine::Rect& letters : shownLettersOf(wren)) {
            EXPECT_FALSE(letters.minX() <= head && head <= letters.maxX())
                << spot << ": her letters at " << describe(letters) << " over his head";
          }
        }
      }
      // As a player met them: she a step behind him and to his right.
      wren.setPosition(elder.getPosition() + Point(20, 20));
      stage().run(0.05f);
      stage().savePng(fmt::format("town-elder-before-wren-in-the-{}-{}.png", picture, window.width));
    }
    EXPECT_GT(places, 0) << "his name or mark showed with her away";
  }
}

// Wren walking down the street in front of Elder Rowan, who has a quest for the hero, from a step before him to where
// her name's place lies across his beard: her name, drawn over him, never lies across his face or his beard, which
// reach lower than the top of his figure's box, whose staff stands over his head; it waits, or stands where it clears
// them.
TEST_F(Journey, TownKeepsWrensNameOffTheEldersBeardAsSheWalksInFrontOfHim) {
  constexpr float kMostOverHerPlace = 20;  // a name that looks for room stands no higher over its own place
  addCharacter({.level = 16});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    auto [wren, elder, mark] = elderWithAQuestAndWrenStill(*this, {window.width / 2 - 300, 100});
    elder.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 150}));  // in the open street
    // How far the foot of her name stands over her figure with no one near.
    wren.setPosition(elder.getPosition() + Point(0, -400));
    stage().run(0.1f);
    const std::optional<float> alone = footOver(wren);
    ASSERT_TRUE(alone) << "her name with no one near";
    int shown = 0;
    for (const float aside : {-20.f, 0.f, 20.f}) {
      for (float front = 20; front <= 160; front += 20) {
        wren.setPosition(elder.getPosition() + Point(aside, -front));
        stage().run(0.1f);
        const std::optional<engine::Rect> head = test::drawnHeadOf(elder);
        ASSERT_TRUE(head) << "the Elder's head is drawn";
        for (const engine::Rect& letters : shownLettersOf(wren)) {
          ++shown;
          // Risen onto his head, far over her own, it would stand where his name goes and read as his.
          const float middle = elder.getFigureArea().center().x;
          const float rise = letters.minY() - wren.getFigureArea().maxY() - *alone;
          EXPECT_FALSE(rise > kMostOverHerPlace && letters.minX() <= middle && middle <= letters.maxX())
              << fmt::format("Wren {} aside, {} in front: her letters at {}, {} over their place, over his head at {}",
                             aside, front, describe(letters), rise, describe(*head));
          EXPECT_FALSE(letters.intersects(*head)) << fmt::format(
              "Wren {} aside, {} in front: her letters at {} across "
              "his head at {}",
              aside, front, describe(letters), describe(*head));
        }
      }
    }
    EXPECT_GT(shown, 0) << "her name showed";
    wren.setPosition(elder.getPosition() + Point(0, -150));
    stage().run(0.1f);
    stage().savePng(fmt::format("town-wren-before-the-elders-beard-{}.png", window.width));
  }
}

namespace {

/// A level-30 hero at VIP 1, "Morick", as a player of the town met Captain Mira with him.
void addMorick(Journey& journey) {
  journey.addCharacter({.name = "Morick", .level = 30},
                       [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
}

/// Captain Mira at her own place in the town just entered at `window`, with a quest for the hero, who wears the
/// Wayfarer's title; Wren and the other townsfolk sent off.
NPC& miraWithAQuestForTheTitledHero(Journey& journey, engine::Size window) {
  enterTownTitled(journey, window, {2001, 2003});
  NPC& mira = *test::npcOf(2002);
  mira.showQuestSign(kQuestToAccept);
  return mira;
}

}  // namespace

// Wren runs down the street past Captain Mira, who has a quest for the titled hero, a step or a few before her, while
// he stands a step in front of Mira and to her right, where Wren's name rises over his label or looks for room
// beside it: at no frame does her name stand far over her own place, over the middle of Mira's head, where Mira's
// name goes and would read as hers.
TEST_F(Journey, TownKeepsWrensNameOffMirasHelmetAsSheRunsPastHer) {
  constexpr float kMostOverHerPlace = 20;  // a name that looks for room stands no higher over its own place
  constexpr float kRunning = 6;            // how much higher her name stands over her figure as she runs
  addMorick(*this);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    Role& wren = test::standingStill(*this, "Wren");
    wren.setPosition(mira.getPosition() + Point(-150, -100));
    hero().setPosition(mira.getPosition() + Point(250, -100));
    stage().run(0.1f);
    const std::optional<float> alone = footOver(wren);
    ASSERT_TRUE(alone) << "her name with no one near";
    int shown = 0;
    for (const float heroAside : {20.0f, 40.0f, 60.0f, 80.0f}) {
      for (const float heroFront : {10.0f, 30.0f}) {
        for (const float front : {20.0f, 40.0f, 60.0f}) {
          for (const float way : {1.0f, -1.0f}) {
            hero().setPosition(mira.getPosition() + Point(heroAside, -heroFront));
            wren.setPosition(mira.getPosition() + Point(-100 * way, -front));
            stage().run(0.05f);
            wren.walkTo(mira.getPosition() + Point(100 * way, -front), 0, "run");
            for (int frame = 0; frame < 80; ++frame) {
              stage().step();
              const float middle = mira.getFigureArea().center().x;
              for (const engine::Rect& letters : shownLettersOf(wren)) {
                ++shown;
                const float rise = letters.minY() - wren.getFigureArea().maxY() - *alone;
                EXPECT_FALSE(rise > kMostOverHerPlace + kRunning && letters.minX() <= middle &&
                             middle <= letters.maxX())
                    << fmt::format(
                           "the hero {} aside, {} in front; Wren {} in front, {} aside of Mira: her letters at {}, {} "
                           "over their place, over Mira's head",
                           heroAside, heroFront, front, wren.getPositionX() - mira.getPositionX(), describe(letters),
                           rise);
              }
            }
          }
        }
      }
    }
    EXPECT_GT(shown, 0) << "her name showed";
    hero().setPosition(mira.getPosition() + Point(80, -30));
    wren.setPosition(mira.getPosition() + Point(-100, -60));
    stage().run(0.05f);
    wren.walkTo(mira.getPosition() + Point(100, -60), 0, "run");
    stage().run(0.25f);
    stage().savePng(fmt::format("town-wren-running-past-mira-{}.png", window.width));
  }
}

namespace {

/// Captain Mira in the open street of the town just entered at `window`, right of the window's middle, with Wren and
/// the Elder out of the way; the hero with the Wayfarer's title where `titled`.
NPC& miraInTheOpenStreet(Journey& journey, engine::Size window, bool titled) {
  journey.setWindowSize(window);
  NPC& mira = miraWithWrenAway(journey);
  if (titled) wearTheWayfarer(journey);
  test::npcOf(2001)->setPosition(hero().getPosition() + Point(0, 600));
  mira.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 150}));
  return mira;
}

/// What of the head of `her` the hero's letters keep off: her head as drawn, or, where her face stands behind his head
/// (the middle of her eyes, brows and mouth under his head as drawn, their sides within his), that face alone. The
/// player sees his head there; a hat's peak or a crown over it is no face to look at.
std::optional<engine::Rect> headHisLettersKeepOff(const LivingObject& her) {
  const std::optional<engine::Rect> head = test::drawnHeadOf(her);
  const std::optional<engine::Rect> his = test::drawnHeadOf(hero());
  const engine::Rect face = her.getFaceArea();
  if (!head || !his || face.size.isEmpty()) return head;
  const bool behind = his->contains(face.center()) && his->minX() <= face.minX() && face.maxX() <= his->maxX();
  return behind ? face : *head;
}

}  // namespace

// The hero, with no title and with one, walks up the street towards Captain Mira, whose flag and spear stand over her
// head, from two steps before her to under her chin, straight in front of her and as far aside as his letters still
// reach her face: his label never lies across her face, which his player looks at as he comes to her for a quest.
// Where a place within his reach over his own head clears it, as on his hair under her chin, his label stands there;
// in front of her, where none does, it gives way while he stands so, and her name shows over her head.
TEST_F(Journey, TownKeepsTheHerosLabelOffMirasFaceAsHeWalksUpToHer) {
  constexpr float kUnderHerChin = 100;  // how far in front of her his label's place lies across her chin
  addCharacter({.level = 16});
  for (const bool titled : {false, true}) {
    for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", window.width, window.height, titled ? ", titled" : ""));
      NPC& mira = miraInTheOpenStreet(*this, window, titled);
      int gaveWay = 0;
      for (const float aside : {-45.f, -35.f, -27.f, -15.f, 0.f, 15.f, 27.f, 35.f, 45.f}) {
        for (float front = 20; front <= kUnderHerChin; front += 10) {
          hero().setPosition(mira.getPosition() + Point(aside, -front));
          stage().run(0.1f);
          const auto spot = fmt::format("the hero {} aside, {} in front", aside, front);
          const std::vector<engine::Rect> letters = shownLettersOf(hero());
          const std::optional<engine::Rect> head = headHisLettersKeepOff(mira);
          ASSERT_TRUE(head) << "her head is drawn";
          for (const engine::Rect& line : letters) {
            EXPECT_FALSE(line.intersects(*head))
                << spot << fmt::format(": his letters at {} across her head at {}", describe(line), describe(*head));
          }
          if (front == kUnderHerChin) {
            EXPECT_FALSE(letters.empty()) << spot << ": his label, under her chin";
          }
          if (!letters.empty()) continue;
          ++gaveWay;
          EXPECT_THAT(shownLettersOf(mira), Not(IsEmpty())) << spot << ": her name, his label given way";
        }
      }
      EXPECT_GT(gaveWay, 0) << "his label gave way straight in front of her";
      hero().setPosition(mira.getPosition() + Point(0, -kUnderHerChin));
      stage().run(0.1f);
      if (!titled) stage().savePng(fmt::format("town-hero-under-miras-chin-{}.png", window.width));
      hero().setPosition(mira.getPosition() + Point(0, -60));
      stage().run(0.1f);
      stage().savePng(fmt::format("town-hero-before-miras-face-{}{}.png", window.width, titled ? "-titled" : ""));
    }
  }
}

// With the Elder's dialog open, Wren walks towards the HUD's tracker, her name on the line of its caption: her name
// never stands on that line a space or two before it, where the two would read as one caption.
TEST_F(Journey, TownKeepsWrensNameOffTheTrackersCaptionsLineUnderADialog) {
  constexpr float kApartOnALine = 20;  // two words on a line nearer than this read as one caption
  addCharacter({.level = 1});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    test::talkTo(*this, 2001);
    engine::Node* caption = test::findByText(*MainUI::current(), "Elder Rowan");
    ASSERT_NE(caption, nullptr) << "the tracker's caption";
    const engine::Rect line = caption->getWorldBoundingBox();
    int judged = 0;
    for (float up = -40; up <= 40; up += 10) {
      wren.setPosition(Game::screenToWorldPos({line.minX() - 200, line.minY() - 120}));
      stage().run(0.05f);
      const std::vector<engine::Rect> alone = shownLettersOf(wren);
      ASSERT_FALSE(alone.empty()) << "her name, away from the HUD";
      const Point to = wren.getPosition() + Point(0, line.center().y - alone.back().center().y + up);
      wren.setPosition(to);
      stage().run(0.05f);
      wren.walkTo(to + Point(200, 0), 0, "walk");
      for (int frame = 0; frame < 150; ++frame) {
        stage().step();
        for (const engine::Rect& letters : shownLettersOf(wren)) {
          const float rows = std::min(letters.maxY(), line.maxY()) - std::max(letters.minY(), line.minY());
          if (rows <= letters.size.height / 2) continue;
          ++judged;
          EXPECT_GE(std::max(line.minX() - letters.maxX(), letters.minX() - line.maxX()), kApartOnALine)
              << fmt::format("her letters at {} beside the caption at {}", describe(letters), describe(line));
        }
      }
    }
    EXPECT_GT(judged, 0) << "her name on the caption's line";
  }
}

// Wren walks across the street a few steps behind the hero, with no title and with one, where he stands in the open
// and where he talks to the Elder beside him: his label never lies across her face, as it never does across a giver's.
// Where no place within his reach keeps it off, his label gives way while she passes. (At 960 the Elder's dialog leaves
// room for the hero only where her name's place behind him lies under the HUD's captions, where his label stays.)
TEST_F(Journey, TownKeepsTheHerosLabelOffWrensFaceAsSheWalksBehindHim) {
  constexpr int kElder = 2001;
  addCharacter({.level = 10});
  for (const bool talking : {false, true}) {
    for (const bool titled : {false, true}) {
      for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
        if (talking && window.width != 1136) continue;
        SCOPED_TRACE(fmt::format("{}{}{}", test::sizeName(window), titled ? ", titled" : "",
                                 talking ? ", the Elder's dialog open" : ""));
        setWindowSize(window);
        NPC& mira = miraWithWrenAway(*this);
        if (titled) wearTheWayfarer(*this);
        Role& wren = test::standingStill(*this, "Wren");
        if (talking) {
          // He stands where the tap on the Elder left him, the Elder at his side.
          test::talkTo(*this, kElder);
          test::npcOf(2003)->setPosition(hero().getPosition() + Point(-600, 300));
        } else {
          hero().setPosition(Game::screenToWorldPos({window.width / 2 - 100, 200}));
          for (const int npc : {kElder, 2003}) test::npcOf(npc)->setPosition(hero().getPosition() + Point(-600, 300));
        }
        mira.setPosition(hero().getPosition() + Point(600, 300));
        stage().run(0.05f);
        int gaveWay = 0;
        for (const float behind : {20.0f, 35.0f, 50.0f, 70.0f, 90.0f}) {
          for (const float way : {1.0f, -1.0f}) {
            wren.setPosition(hero().getPosition() + Point(-120 * way, behind));
            stage().run(0.05f);
            wren.walkTo(hero().getPosition() + Point(120 * way, behind), 0, "walk");
            for (int frame = 0; frame < 120; ++frame) {
              stage().step();
              const std::optional<engine::Rect> face = headHisLettersKeepOff(wren);
              ASSERT_TRUE(face) << "her head is drawn";
              const std::vector<engine::Rect> letters = shownLettersOf(hero());
              if (letters.empty()) ++gaveWay;
              for (const engine::Rect& line : letters) {
                EXPECT_FALSE(line.intersects(*face))
                    << fmt::format("Wren {} behind, {} aside: his letters at {} across her head at {}", behind,
                                   wren.getPositionX() - hero().getPositionX(), describe(line), describe(*face));
              }
            }
          }
        }
        EXPECT_GT(gaveWay, 0) << "his label gave way while she passed straight behind him";
        wren.setPosition(hero().getPosition() + Point(0, 50));
        stage().run(0.1f);
        stage().savePng(fmt::format("town-wren-behind-the-hero-{}{}{}.png", window.width, titled ? "-titled" : "",
                                    talking ? "-talking" : ""));
        if (talking) tapHandler("onMenuItemCloseClicked");
      }
    }
  }
}

// The hero at Captain Mira's feet, level with her or less than a step in front, on her near side, as he comes to take
// her quest: her "!" shows, and his label or her name shows with it. Where his label would give way to her mark
// whole, her name waiting under it, neither would.
TEST_F(Journey, TownShowsTheHerosLabelOrMirasNameWithHimAtHerFeet) {
  addCharacter({.level = 16});
  for (const bool titled : {false, true}) {
    for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", window.width, window.height, titled ? ", titled" : ""));
      NPC& mira = miraInTheOpenStreet(*this, window, titled);
      mira.showQuestSign(kQuestToAccept);
      for (float aside = -60; aside <= 0; aside += 10) {
        for (float front = 0; front <= 15; front += 5) {
          hero().setPosition(mira.getPosition() + Point(aside, -front));
          stage().run(0.1f);
          const auto spot = fmt::format("the hero {} aside, {} in front", aside, front);
          EXPECT_TRUE(mira.getQuestSign()->isVisibleInTree()) << spot << ": her mark";
          EXPECT_FALSE(shownLettersOf(hero()).empty() && shownLettersOf(mira).empty())
              << spot << ": neither his label nor her name";
        }
      }
      hero().setPosition(mira.getPosition() + Point(-30, -10));
      stage().run(0.1f);
      stage().savePng(fmt::format("town-hero-at-miras-feet-{}{}.png", window.width, titled ? "-titled" : ""));
    }
  }
}

// A titled hero walks up the street to Captain Mira where she stands in town, the place of her name under the HUD's
// Fame button at 960, and stops a step or two in front of her, straight before her and to either side, coming from
// down the street to her left or to her right: her "!" shows, and his label or her name shows with it, never neither.
TEST_F(Journey, TownShowsTheTitledHerosLabelOrMirasNameAsHeWalksUpToHerByFame) {
  // Where he stands first and where he walks to, one after the other, from her feet.
  std::vector<std::vector<Point>> walks;
  for (const float aside : {-50.0f, -40.0f, -30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f}) {
    for (const float front : {16.0f, 24.0f, 30.0f}) walks.push_back({{aside - 60, -front - 40}, {aside, -front}});
  }
  // From her right, a step in front, where he came from down the street to her left, to straight before her and past.
  for (const float aside : {-20.0f, -10.0f, 0.0f, 10.0f}) {
    for (const float front : {16.0f, 24.0f}) walks.push_back({{-30, -70}, {30, -30}, {aside, -front}});
  }
  addMorick(*this);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    for (const std::vector<Point>& walk : walks) {
      // He walks there, and faces the way he went.
      hero().setPosition(mira.getPosition() + walk.front());
      stage().run(0.05f);
      std::string spot = "the hero";
      for (const Point& to : walk) {
        if (&to != &walk.front()) {
          hero().walkTo(mira.getPosition() + to, 0, "run");
          stage().run(1.0f);
        }
        spot += fmt::format(" {} {}", to.x, -to.y);
      }
      spot += " (aside, in front)";
      EXPECT_TRUE(mira.getQuestSign()->isVisibleInTree()) << spot << ": her mark";
      EXPECT_FALSE(shownLettersOf(hero()).empty() && shownLettersOf(mira).empty())
          << spot << ": neither his label nor her name";
    }
    hero().setPosition(mira.getPosition() + Point(-80, -56));
    stage().run(0.05f);
    hero().walkTo(mira.getPosition() + Point(-20, -16), 0, "run");
    stage().run(1.0f);
    stage().savePng(fmt::format("town-titled-hero-before-mira-by-fame-{}.png", window.width));
  }
}

namespace {

/// Steps `frames` frames (a second and a half) with no one moving, while the figures breathe, and tells each time that
/// the name of `owner` shows, hides or moves by more than `jump` (a few pixels) from one frame to the next; and each
/// frame where it lies across the drawn head of `keptOff`, where one is given.
std::vector<std::string> stirsOfAStillName(Journey& journey, const LivingObject& owner, const LivingObject* keptOff,
                                           int frames = 60, float jump = 3) {
  std::vector<std::string> stirs;
  std::optional<std::optional<float>> last;
  for (int frame = 0; frame < frames; ++frame) {
    journey.stage().step();
    const std::vector<engine::Rect> letters = shownLettersOf(owner);
    const std::optional<float> foot =
        letters.empty() ? std::nullopt : std::optional<float>(letters.front().minY() - owner.getPositionY());
    const auto said = [](const std::optional<float>& at) { return at ? fmt::format("{:.1f}", *at) : "hidden"; };
    if (last && (last->has_value() != foot.has_value() || (foot && std::abs(*foot - **last) > jump)))
      stirs.push_back(fmt::format("frame {}: {} -> {}", frame, said(*last), said(foot)));
    last = foot;
    const std::optional<engine::Rect> head = keptOff ? test::drawnHeadOf(*keptOff) : std::nullopt;
    for (const engine::Rect& line : letters) {
      if (head && line.intersects(*head))
        stirs.push_back(fmt::format("frame {}: {} across the head at {}", frame, describe(line), describe(*head)));
    }
  }
  return stirs;
}

}  // namespace

// Wren stands still in front of Elder Rowan, and the hero in front of Captain Mira, at the places of the two walks
// above, while everyone breathes: a name that keeps off a face neither blinks nor bobs as the head under it rises and
// falls with each breath, and it stays off that face at every frame.
TEST_F(Journey, TownNamesStandStillBeforeABreathingFace) {
  addCharacter({.level = 16});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    auto [wren, elder, mark] = elderWithAQuestAndWrenStill(*this, {window.width / 2 - 300, 100});
    elder.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 150}));
    for (const float aside : {-20.f, 0.f, 20.f}) {
      for (float front = 20; front <= 160; front += 20) {
        wren.setPosition(elder.getPosition() + Point(aside, -front));
        stage().run(0.1f);
        EXPECT_THAT(stirsOfAStillName(*this, wren, &elder), IsEmpty())
            << fmt::format("Wren {} aside, {} in front of the Elder", aside, front);
      }
    }
    NPC& mira = *test::npcOf(2002);
    wren.setPosition({200, 100});
    elder.setPosition(hero().getPosition() + Point(0, 600));
    mira.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 150}));
    // From under her chin on, where his label finds room off her face; nearer, it gives way to her face.
    for (const float aside : {-30.f, -15.f, 0.f, 15.f, 30.f}) {
      for (const float front : {100.f, 110.f, 120.f}) {
        hero().setPosition(mira.getPosition() + Point(aside, -front));
        stage().run(0.1f);
        EXPECT_THAT(stirsOfAStillName(*this, hero(), &mira), IsEmpty())
            << fmt::format("the hero {} aside, {} in front of Mira", aside, front);
      }
    }
    // Level with her and a step in front of her, long enough for her idle flourish, which comes every 3 to 7 seconds
    // and lifts her spear: his label stands still through it, as she does but for her spear.
    constexpr int kThroughAFlourish = 8 * 40;
    constexpr float kStill = 0.5f;
    for (const float aside : {-60.f, -30.f, 0.f, 30.f, 60.f}) {
      for (const float front : {0.f, 60.f}) {
        hero().setPosition(mira.getPosition() + Point(aside, -front));
        stage().run(0.1f);
        EXPECT_THAT(stirsOfAStillName(*this, hero(), &mira, kThroughAFlourish, kStill), IsEmpty())
            << fmt::format("the hero {} aside, {} in front of Mira", aside, front);
      }
    }
  }
}

// The Elder, who has a quest for a titled hero, walks a step in front of him: the hero's label of two lines stands over
// both, and the Elder's name, over his own head, would lie across the hero's figure. His quest mark, which tells the
// player that he has something for him, still shows over his head wherever it shows with the hero a step aside, and
// neither of the two labels lies over the other's letters.
TEST_F(Journey, TownKeepsAGiversQuestMarkOverHisHeadAStepInFrontOfTheTitledHero) {
  constexpr float kAside[] = {-60, -40, -20, 0, 20, 40, 60};
  constexpr float kInFront[] = {4, 10, 20, 30, 40};  // down the street from the hero's feet
  addCharacter({.name = "Fenmund", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterTownTitled(*this, window, {2002, 2003});
    NPC& elder = *test::npcOf(2001);
    if (!elder.getQuestSign()) elder.showQuestSign(kQuestToAccept);
    engine::Node& mark = *elder.getQuestSign();
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 40, 250}));
    elder.setPosition(hero().getPosition() + Point(0, -180));  // alone in the street
    stage().run(0.05f);
    ASSERT_TRUE(mark.isVisible()) << "his mark in the open";
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    int marks = 0;
    for (const float front : kInFront) {
      for (const float aside : kAside) {
        elder.setPosition(hero().getPosition() + Point(aside, -front));
        stage().run(0.05f);
        const auto spot = fmt::format("the Elder {} aside, {} in front of the hero", aside, front);
        const std::vector<engine::Rect> his = shownLettersOf(hero());
        ASSERT_THAT(his, Not(IsEmpty())) << spot << ": the hero's name";
        // Where his mark's sign stands over his head, in the window and clear of the HUD.
        const engine::Rect sign = signAtHome(mark, home);
        const bool clear = wholeInWindow(window, sign) && !meetsAny(sign, hud, kMarkMargin);
        if (clear) {
          ++marks;
          EXPECT_TRUE(mark.isVisible()) << spot << ": no mark, with room at " << describe(sign) << " but the hero's";
        }
        // Where it shows: over his head, or beside it where its place there is cut.
        const engine::Rect box = mark.getWorldBoundingBox();
        const engine::Rect shown(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                                 box.size.height - 2 * kMarkGlow);
        for (const engine::Rect& letters : his) {
          EXPECT_FALSE(mark.isVisible() && meetsAny(shown, {letters}, kNameSpace))
              << spot << ": the hero's letters at " << describe(letters) << " by the Elder's mark at "
              << describe(shown);
          for (const engine::Rect& elders : shownLettersOf(elder)) {
            EXPECT_FALSE(letters.intersects(elders)) << spot << ": the hero's letters at " << describe(letters)
                                                     << " over the Elder's at " << describe(elders);
          }
        }
      }
    }
    EXPECT_GT(marks, 0) << "his quest mark showed";
    // As a player met them: the Elder a step in front of the hero and to his left.
    elder.setPosition(hero().getPosition() + Point(-50, -40));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-elder-in-front-of-the-titled-hero-{}.png", window.width));
  }
}

// Captain Mira, with a quest for a fresh hero of level 1, on a grid round him, a step in front or behind: her quest
// mark, or her name with it, shows over her head wherever the mark has room there in the window, off the HUD and a
// space off his label, so that the street tells the player whom to see next. Spots where her mark's own place lies
// over his label's columns are not judged here: there it would read as his title, and it stands beside his label
// instead where it has room (TownShowsCaptainMirasQuestMarkBesideAFreshHeroLevelWithHimAfterTheFirstHandIn).
TEST_F(Journey, TownShowsAGiversQuestMarkNearAFreshHeroWhereItHasRoomOffHisLabel) {
  constexpr float kAside[] = {-80, -60, -40, -20, 0, 20, 40, 60, 80};
  constexpr float kAlong[] = {-40, -20, -10, -4, 0, 4, 10, 20, 40};  // up the street from his feet, or down it
  addCharacter({.name = "Korara", .level = 1},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2003});
    NPC& mira = *test::npcOf(2002);
    mira.showQuestSign(kQuestToAccept);
    engine::Node& mark = *mira.getQuestSign();
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 100, 160}));
    mira.setPosition(hero().getPosition() + Point(220, 0));
    stage().run(0.05f);
    ASSERT_TRUE(mira.mNameLabel->isVisible() && mark.isVisible()) << "both show in the open";
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    int judged = 0;
    std::optional<Point> lost;
    for (const float along : kAlong) {
      for (const float aside : kAside) {
        mira.setPosition(hero().getPosition() + Point(aside, along));
        stage().run(0.05f);
        const auto spot =
            fmt::format("Mira {} aside, {} {} the hero", aside, std::abs(along), along < 0 ? "in front of" : "behind");
        const engine::Rect sign = signAtHome(mark, home);
        // His label, badge and all; right over it, her mark would read as his. Behind him, he is drawn over it.
        const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
        const bool clear = wholeInWindow(window, sign) && !meetsAny(sign, hud, kMarkMargin) &&
                           !(his && meetsAny(sign, {*his}, kNameSpace)) &&
                           !(his && his->minX() <= sign.center().x && sign.center().x <= his->maxX()) &&
                           !(along > 0 && sign.intersects(hero().getFigureArea()));
        if (!clear) continue;
        ++judged;
        if (!mark.isVisible() && !lost) lost = Point(aside, along);
        EXPECT_TRUE(mark.isVisible()) << spot << ": no mark of hers, with room at " << describe(sign)
                                      << (mira.mNameLabel->isVisible() ? "" : " and no name");
      }
    }
    EXPECT_GT(judged, 0) << "her mark had room";
    // As a player met them: she right beside him, or where her mark was first lost.
    const Point shot = lost.value_or(Point(40, 0));
    mira.setPosition(hero().getPosition() + shot);
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-beside-the-fresh-hero-{}.png", window.width));
  }
}

// Wren, wearing a title, a step behind the Elder, alone or with Captain Mira a step in front of him, over whose name
// his rises: her label of two lines, placed after his name, stands a capital clear over it or waits, and his name
// stands no nearer than two capitals over her label, where it would read as its top line ("Elder Rowan" over
// "Wayfarer" over "Wren"); with his quest mark or without.
TEST_F(Journey, TownKeepsATitledPlayersLabelApartFromTheNameOfOneInFront) {
  constexpr int kWayfarer = 101;
  constexpr float kLetter = 14;  // the height of a capital of the names' type
  constexpr float kAside[] = {-150, -120, -100, -80, -60, -40, -20, 0, 20, 40, 60, 80, 100, 120, 150};
  constexpr float kBehind[] = {4, 10, 20, 30, 40, 60, 80};  // up the street from his feet
  // Where Mira stands from his feet, down the street in front of him; none where she is away.
  const std::optional<Point> kMira[] = {std::nullopt, Point(-40, -12), Point(0, -12), Point(40, -12), Point(0, -30)};
  addCharacter({.name = "Dorric", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role& wren = test::standingStill(*this, "Wren");
    wren.setUseTitle(kWayfarer);
    wren.reSetHeadStuff();
    const Point away = hero().getPosition() + Point(-600, 300);
    NPC& mira = *test::npcOf(2002);
    for (const int npc : {2002, 2003}) test::npcOf(npc)->setPosition(away);
    NPC& elder = *test::npcOf(2001);
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 300, 100}));
    elder.setPosition(Game::screenToWorldPos({window.width / 2 + 100, 150}));
    wren.setPosition(elder.getPosition() + Point(-250, 0));
    stage().run(0.05f);
    const std::optional<engine::Rect> alone = shownHeadBoxOf(wren);
    ASSERT_TRUE(alone) << "her label alone";
    ASSERT_GT(alone->size.height, 3 * kLetter) << "her title over her name, alone, at " << describe(*alone);
    int both = 0;
    for (const int sign : std::initializer_list<int>{0, kQuestToAccept}) {
      elder.showQuestSign(sign);
      for (const std::optional<Point>& before : kMira) {
        mira.setPosition(before ? elder.getPosition() + *before : away);
        for (const float behind : kBehind) {
          for (const float aside : kAside) {
            wren.setPosition(elder.getPosition() + Point(aside, behind));
            stage().run(0.05f);
            const auto spot =
                fmt::format("{}, Mira {}: Wren {} aside, {} behind the Elder", sign ? "his mark" : "no mark",
                            before ? fmt::format("at {} {}", before->x, before->y) : "away", aside, behind);
            const std::vector<engine::Rect> his = shownLettersOf(elder);
            const std::optional<engine::Rect> hers = shownHeadBoxOf(wren);
            if (his.empty() || !hers) continue;
            ++both;
            for (const engine::Rect& name : his) {
              const float shared = std::min(hers->maxX(), name.maxX()) - std::max(hers->minX(), name.minX());
              if (shared <= kLetterGraze) continue;
              EXPECT_TRUE(hers->minY() - name.maxY() >= kLetter - kLetterGraze ||
                          name.minY() - hers->maxY() >= 2 * kLetter - kLetterGraze)
                  << spot << ": her label at " << describe(*hers) << ", his name at " << describe(name);
            }
          }
        }
      }
    }
    EXPECT_GT(both, 0) << "both showed";
    mira.setPosition(away);
    wren.setPosition(elder.getPosition() + Point(20, 10));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-titled-wren-behind-the-elder-{}.png", window.width));
    wren.setUseTitle(0);
    wren.reSetHeadStuff();
  }
}

// Captain Mira standing alone in the street a step left of the Dailies button, where her name over her head would
// touch the button's rim or stand on its caption's line: a step or two to the left the street is open, and her name
// stands there, over her head, wherever such a step finds room.
TEST_F(Journey, TownMovesANameASmallStepAsideOffTheHudsButtonBesideIt) {
  constexpr float kOffALine = 20;             // between the letters of a name and of a caption on one line
  constexpr float kSteps[] = {0, 8, 16, 24};  // to the left
  addCharacter({.name = "Halric", .level = 4});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2001, 2003});
    hero().setPosition(Game::screenToWorldPos({window.width / 2 - 300, 100}));
    NPC& mira = *test::npcOf(2002);
    mira.setPosition(Game::screenToWorldPos({window.width / 2 - 60, 205}));
    stage().run(0.05f);
    const std::vector<engine::Rect> alone = shownLettersOf(mira);
    ASSERT_THAT(alone, SizeIs(1)) << "her name alone in the street";
    const Point over = alone.front().origin - mira.getFigureArea().origin;
    const engine::Node* dailies = test::findByHandler(*MainUI::current(), "onMenuItemDailytaskClicked");
    ASSERT_TRUE(dailies && test::isOnScreen(*dailies));
    const std::vector<engine::Rect> hud = hudBoxes();
    const auto captions = hudCaptionLetters();
    const auto open = [&](const engine::Rect& letters) {
      const engine::Rect inside({}, window);
      return inside.contains(letters.origin) && inside.contains({letters.maxX(), letters.maxY()}) &&
             !meetsAny(letters, hud, kNameSpace) && std::ranges::none_of(captions, [&](const auto& caption) {
               const engine::Rect& box = caption.second;
               const bool rows = std::min(letters.maxY(), box.maxY()) > std::max(letters.minY(), box.minY());
               return rows && std::max(box.minX() - letters.maxX(), letters.minX() - box.maxX()) < kOffALine;
             });
    };
    int stepped = 0;
    for (float x = dailies->getWorldBoundingBox().minX() - 120; x <= dailies->getWorldBoundingBox().minX() - 20;
         x += 5) {
      mira.setPosition(Game::screenToWorldPos({x, 205}));
      stage().run(0.05f);
      const auto spot = fmt::format("her feet {} left of the button", dailies->getWorldBoundingBox().minX() - x);
      const engine::Rect place(mira.getFigureArea().origin + over, alone.front().size);
      if (std::ranges::none_of(
              kSteps, [&](float step) { return open(engine::Rect(place.origin - Point(step, 0), place.size)); }))
        continue;
      stepped += open(place) ? 0 : 1;
      EXPECT_THAT(shownLettersOf(mira), SizeIs(1))
          << spot << ": her name, with room at " << describe(place) << " a step to the left";
      EXPECT_THAT(misplacedName(mira, captions), IsEmpty()) << spot;
    }
    EXPECT_GT(stepped, 0) << "her name had to step aside";
    mira.setPosition(Game::screenToWorldPos({dailies->getWorldBoundingBox().minX() - 60, 205}));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-beside-dailies-{}.png", window.width));
  }
}

// A fresh hero hands Captain Mira the first quest by taps, his name over his head while the hand-in sparkles, and
// stands beside her, level with her, where the walk to her left him, and then a few steps aside: she has the next quest
// for him, and her quest mark shows wherever she stands apart from him, nearer her head than his, off his label and off
// the line of its letters, not over its letters, and no higher over her head than a name rises, so that it reads as
// hers and not as his.
TEST_F(Journey, TownShowsCaptainMirasQuestMarkBesideAFreshHeroLevelWithHimAfterTheFirstHandIn) {
  constexpr float kAside[] = {-90, -70, -50, -40, -30, 30, 40, 50, 70, 90};  // from his feet to hers, level with him
  constexpr float kApart = 24;     // between the middles of two heads, nearer than which no mark reads as one's own
  constexpr float kMostRise = 82;  // over her head, with a graze: as high as a name rises in town
  addCharacter({.name = "Korara", .level = 1},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    test::handIn(*this, {"[Main] Embers of Hope (New)", "I will find her.", "I will."});
    test::handIn(*this, {"[Main] Embers of Hope (Talk)", "Try me.", "Ready when you are."});
    ASSERT_TRUE(hero().mRoleQuestMgr->checkQuestInFinishedList(101)) << "the first quest handed in";
    NPC& mira = *test::npcOf(2002);
    engine::Node* mark = mira.getQuestSign();
    ASSERT_TRUE(mark) << "she has the next quest";
    // The hand-in's sparkle plays over the middle of the window, where he stands, and passes: his name stays on.
    int sparkling = 0;
    int nameless = 0;
    waitUntil(
        [&] {
          if (!test::findByType<UIEffect>(*MainUI::current())) return true;
          ++sparkling;
          if (!shownHeadBoxOf(hero())) ++nameless;
          return false;
        },
        "the hand-in's sparkle to end");
    EXPECT_GT(sparkling, 0) << "the hand-in sparkled";
    EXPECT_EQ(nameless, 0) << "of " << sparkling << " frames of the sparkle, his name was left out in";
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-after-the-first-hand-in-{}.png", window.width));
    const Point home = mark->getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    // Where the hand-in left them, and then she a few steps aside, level with him.
    std::vector<Point> spots{mira.getPosition() - hero().getPosition()};
    for (const float aside : kAside) spots.emplace_back(aside, 0);
    int judged = 0;
    for (const Point at : spots) {
      mira.setPosition(hero().getPosition() + at);
      stage().run(0.05f);
      const auto spot = fmt::format("Mira {} aside, {} behind the hero", at.x, at.y);
      const engine::Rect hers = mira.getFigureArea();
      const engine::Rect his = hero().getFigureArea();
      if (std::abs(hers.center().x - his.center().x) < kApart) continue;
      // Where it has room over her head, in the window and off the HUD.
      if (!wholeInWindow(window, signAtHome(*mark, home)) || meetsAny(signAtHome(*mark, home), hud, kMarkMargin))
        continue;
      ++judged;
      const std::optional<engine::Rect> label = shownHeadBoxOf(hero());
      if (!mark->isVisible() || !label) {
        ADD_FAILURE() << spot << (mark->isVisible() ? "" : ": no mark of hers") << (label ? "" : ": no label of his");
        continue;
      }
      const engine::Rect box = mark->getWorldBoundingBox();
      const engine::Rect sign(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                              box.size.height - 2 * kMarkGlow);
      const auto where = fmt::format("{}: her mark at {}, his label at {}", spot, describe(sign), describe(*label));
      const auto fromTheTopOf = [&](const engine::Rect& figure) {
        return (Point(sign.center().x, sign.minY()) - Point(figure.center().x, figure.maxY())).length();
      };
      EXPECT_LT(fromTheTopOf(hers), fromTheTopOf(his)) << where << ": nearer his head than hers";
      EXPECT_LE(sign.minY() - hers.maxY(), kMostRise) << where << ": far over her head";
      EXPECT_FALSE(meetsAny(sign, {*label}, kNameSpace)) << where << ": on his label";
      // On the line of his letters beside them, "V1 Korara !", or over them as a title, it reads as his. Under them,
      // where his label rose clear of it, it stands over her head.
      EXPECT_TRUE(sign.minY() >= label->maxY() || sign.maxY() <= label->minY()) << where << ": on his label's line";
      EXPECT_FALSE(sign.minY() >= label->maxY() && label->minX() <= sign.center().x && sign.center().x <= label->maxX())
          << where << ": over his label";
    }
    EXPECT_GT(judged, 0) << "her mark had room";
    mira.setPosition(hero().getPosition() + Point(40, 0));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-mira-level-with-the-fresh-hero-{}.png", window.width));
    // The next size starts again from the first quest, as a fresh hero.
    server().withSession([](practice::Session& session) {
      session.character().saved["quests"] = Json::Value();
      session.character().exp = 0;
    });
  }
}

namespace {

/// Expects the Elder's quest mark, whose own place is `home`, to show where that place, glow and all, stands whole in
/// `window`, off the HUD's `hud` and off the hero's shown head; gives whether it had that room.
bool expectTheMarkWhereItHasRoom(const engine::Size& window, const NPC& elder, const engine::Node& mark, Point home,
                                 const std::vector<engine::Rect>& hud, const std::string& spot) {
  const engine::Rect sign = signAtHome(mark, home);
  const engine::Rect glow(sign.minX() - kMarkGlow, sign.minY() - kMarkGlow, sign.size.width + 2 * kMarkGlow,
                          sign.size.height + 2 * kMarkGlow);
  // A space or less off his label, or on its line near its end, the mark reads as his ("V1 Fenmund !"): measured from
  // the boxes of his labels, it may come out a hair more than the placer's.
  constexpr float kAHair = 0.5f;
  const std::optional<engine::Rect> his = shownHeadBoxOf(hero());
  if (!wholeInWindow(window, glow) || meetsAny(glow, hud, kMarkMargin) ||
      (his && (meetsAny(sign, {*his}, kNameSpace + kAHair) || onTheLineOf(sign, *his))))
    return false;
  EXPECT_TRUE(mark.isVisible()) << spot << ": no mark, with room at " << describe(sign)
                                << (elder.mNameLabel->isVisible() ? "" : " and no name");
  return true;
}

}  // namespace

// Elder Rowan, who has a quest for a titled hero of level 30, in the open street a few steps before him and to his
// left, with the HUD unfolded, its buttons all about: wherever his mark's place over his head is clear of the HUD and
// of the hero's label, his mark shows.
TEST_F(Journey, TownShowsTheEldersQuestMarkInTheOpenStreetWithTheHudUnfolded) {
  constexpr int kWayfarer = 101;
  addCharacter({.name = "Koran", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    if (hero().getUseTitle() == 0) {
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
    }
    sendTheOthersAway(*this, {2002, 2003});
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    NPC& elder = *test::npcOf(2001);
    if (!elder.getQuestSign()) elder.showQuestSign(kQuestToAccept);
    engine::Node& mark = *elder.getQuestSign();
    // Where a player saw it fail: the hero right of the middle, the Elder 150 px to his left and a little before him.
    hero().setPosition(Game::screenToWorldPos({window.width / 2 + 5, 255}));
    elder.setPosition(hero().getPosition() + Point(0, -300));
    stage().run(0.05f);
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    int clear = 0;
    for (float aside = -220; aside <= -100; aside += 20) {
      for (float front = 0; front <= 60; front += 10) {
        elder.setPosition(hero().getPosition() + Point(aside, -front));
        stage().run(0.05f);
        const auto spot = fmt::format("the Elder {} aside, {} in front of the hero", aside, front);
        if (expectTheMarkWhereItHasRoom(window, elder, mark, home, hud, spot)) ++clear;
      }
    }
    EXPECT_GT(clear, 0) << "his mark had room";
    elder.setPosition(hero().getPosition() + Point(-160, -40));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-elder-in-the-open-street-unfolded-{}.png", window.width));
    tapHandler("onMenuItemHandClicked");
  }
}

// The hero at the town's ends, where the window's sides and the HUD's top row come near, with Elder Rowan a step in
// front of him: his name stands just over his head, or just over the Elder's quest mark where it shows under his name,
// and rises over no place where the mark does not show.
TEST_F(Journey, TownKeepsTheHerosNameOverHisHeadBesideAGiverAtTheTownsEnds) {
  const Point kBeside[] = {{-40, -12}, {-20, -12}, {20, -12}, {40, -12}};
  addCharacter({.level = 3}, [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2002, 2003});
    NPC& elder = *test::npcOf(2001);
    if (!elder.getQuestSign()) elder.showQuestSign(kQuestToHandIn);
    const engine::Rect area = Game::mMapLayer->getCurArea();
    int judged = 0;
    const Point street = hero().getPosition();
    for (const float end : {area.minX() + 30, area.maxX() - 30}) {
      for (float x = 0; x <= 80; x += 40) {
        for (float y = -40; y <= 200; y += 40) {
          const Point at(end + (end < area.center().x ? x : -x), street.y + y);
          hero().setPosition(at);
          stage().run(1.5f);  // the view glides after him
          for (const Point beside : kBeside) {
            elder.setPosition(at + beside);
            stage().run(0.05f);
            const auto spot =
                fmt::format("the hero at {} {}, the Elder {} {} from him", at.x, at.y, beside.x, beside.y);
            const float top = hero().getFigureArea().maxY();
            const engine::Rect mark = elder.getQuestSign()->getWorldBoundingBox();
            for (const engine::Rect& letters : shownLettersOf(hero())) {
              ++judged;
              const bool overTheMark = elder.getQuestSign()->isVisible() && mark.maxX() > letters.minX() &&
                                       letters.maxX() > mark.minX() && mark.maxY() - kMarkGlow <= letters.minY();
              EXPECT_LE(letters.minY() - (overTheMark ? std::max(top, mark.maxY() - kMarkGlow) : top), kMostGap)
                  << spot << ": his letters at " << describe(letters)
                  << (elder.getQuestSign()->isVisible() ? "" : ", the mark not shown");
            }
          }
        }
      }
    }
    EXPECT_GT(judged, 0);
  }
}

// Elder Rowan, who has a quest to give or one to take back, a step behind the hero, right behind him or behind a
// shoulder, where a hand-in leaves the giver of the next: the hero's label stands over both heads, fresh or under a
// title's ribbon with the HUD unfolded, and the Elder's name waits under it. His quest mark still shows, nearer his
// head than the hero's or straight over it, off the hero's label and no higher over his head than a name rises or a
// capital over the hero's label, so that the street tells the player that the Elder has something for him.
TEST_F(Journey, TownShowsAGiversQuestMarkRightBehindTheHero) {
  constexpr int kWayfarer = 101;
  constexpr float kAside[] = {-60, -50, -40, -30, -20, 0, 20, 30, 40, 50, 60};
  constexpr float kBehind[] = {4, 10, 20, 30};  // up the street from his feet
  constexpr float kMostRise = 82;               // over the Elder's head, with a graze: as high as a name rises in town
  constexpr float kMarkOverALabel = 16;         // a capital, with a graze
  addCharacter({.name = "Korick", .level = 3},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const bool titled : {false, true}) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", window.width, window.height, titled ? ", titled, the HUD unfolded" : ""));
      setWindowSize(window);
      enterTown();
      if (titled && hero().getUseTitle() == 0) {
        server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
        waitForAnswers();
      }
      ASSERT_EQ(hero().getUseTitle() != 0, titled);
      if (titled) {
        tapHandler("onMenuItemHandClicked");
        stage().run(0.5f);
      }
      sendTheOthersAway(*this, {2002, 2003});
      NPC& elder = *test::npcOf(2001);
      elder.showQuestSign(titled ? kQuestToHandIn : kQuestToAccept);
      // In the street under the HUD's rows, clear of its buttons two labels' height over his head, and where a hand-in
      // left a player, under the top row.
      for (const float feet : {80.0f, 200.0f}) {
        hero().setPosition(Game::screenToWorldPos({window.width / 2 + (feet < 100 ? -100 : 10), feet}));
        for (const float behind : kBehind) {
          for (const float aside : kAside) {
            elder.setPosition(hero().getPosition() + Point(aside, behind));
            stage().run(0.05f);
            const auto spot =
                fmt::format("the hero's feet {} up, the Elder {} aside, {} behind him", feet, aside, behind);
            ASSERT_TRUE(elder.getQuestSign()) << spot << ": his quest";
            const engine::Node& mark = *elder.getQuestSign();
            const std::optional<engine::Rect> label = shownHeadBoxOf(hero());
            ASSERT_TRUE(label) << spot << ": the hero's label";
            if (!mark.isVisible()) {
              ADD_FAILURE() << spot << ": no mark of his" << (elder.mNameLabel->isVisible() ? "" : " and no name")
                            << ", the hero's label at " << describe(*label);
              continue;
            }
            const engine::Rect box = mark.getWorldBoundingBox();
            const engine::Rect sign(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                                    box.size.height - 2 * kMarkGlow);
            const engine::Rect his = elder.getFigureArea();
            const auto where =
                fmt::format("{}: his mark at {}, the hero's label at {}", spot, describe(sign), describe(*label));
            const auto fromTheTopOf = [&](const engine::Rect& figure) {
              return (Point(sign.center().x, sign.minY()) - Point(figure.center().x, figure.maxY())).length();
            };
            // Nearer his head than the hero's, or over the hero's label straight over the middle of his figure.
            const bool straightOver =
                sign.minY() >= label->maxY() && std::abs(sign.center().x - his.center().x) <= his.size.width / 4;
            EXPECT_TRUE(straightOver || fromTheTopOf(his) <= fromTheTopOf(hero().getFigureArea()))
                << where << ": nearer the hero's head";
            // Over the hero's label where it lies over the Elder's head, a title's ribbon and all, a capital clear of
            // it.
            const float highest = std::max(his.maxY() + kMostRise, label->maxY() + kMarkOverALabel);
            EXPECT_LE(sign.minY(), highest) << where << ": far over his head";
            EXPECT_FALSE(meetsAny(sign, {*label}, kNameSpace)) << where << ": on the hero's label";
          }
        }
      }
      // As a player met them: the Elder a step behind the hero's left shoulder.
      elder.setPosition(hero().getPosition() + Point(-20, 10));
      stage().run(0.05f);
      stage().savePng(fmt::format("town-elder-right-behind-the-{}hero-{}.png", titled ? "titled-" : "", window.width));
      if (titled) tapHandler("onMenuItemHandClicked");
    }
  }
}

// Elder Rowan, who has the first quest for a fresh hero, a step or two in front of him and well to his left, beside the
// HUD's left column of buttons, folded: wherever his mark's place over his head, glow and all, is clear of the HUD and
// of the hero's label, his mark shows.
TEST_F(Journey, TownShowsTheEldersQuestMarkBesideTheHudsLeftColumnBeforeAFreshHero) {
  addCharacter({.name = "Korick", .level = 1},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2002, 2003});
    NPC& elder = *test::npcOf(2001);
    if (!elder.getQuestSign()) elder.showQuestSign(kQuestToAccept);
    const std::vector<engine::Rect> hud = hudBoxes();
    int clear = 0;
    for (const float feet : {200.0f, 230.0f, 260.0f}) {
      hero().setPosition(Game::screenToWorldPos({430, feet}));
      elder.setPosition(hero().getPosition() + Point(0, -300));
      stage().run(0.05f);
      ASSERT_TRUE(elder.getQuestSign()) << "his quest";
      const Point home = elder.getQuestSign()->getPosition();
      for (float aside = -200; aside <= -100; aside += 10) {
        for (float front = 0; front <= 60; front += 10) {
          elder.setPosition(hero().getPosition() + Point(aside, -front));
          stage().run(0.05f);
          ASSERT_TRUE(elder.getQuestSign()) << "his quest";
          const engine::Node& mark = *elder.getQuestSign();
          const auto spot =
              fmt::format("the hero's feet {} up, the Elder {} aside, {} in front of him", feet, aside, front);
          if (expectTheMarkWhereItHasRoom(window, elder, mark, home, hud, spot)) ++clear;
        }
      }
    }
    EXPECT_GT(clear, 0) << "his mark had room";
    elder.setPosition(hero().getPosition() + Point(-130, -20));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-elder-beside-the-huds-left-column-{}.png", window.width));
  }
}

// Elder Rowan beside a titled hero of level 30 who stands under the unfolded HUD's Fame button, where the two lines of
// his label, the title's ribbon over his name, find no room near his head (960): the line of his name still shows
// over his head and off the HUD, the title hidden, and the Elder's quest mark wherever its place has room. The title
// comes back as the town's HUD goes, as it does when he enters a mode's scene.
TEST_F(Journey, TownShowsATitledHerosNameAndTheEldersMarkBesideHimUnderTheHudsFameButton) {
  constexpr float kAside[] = {-100, -80, 80, 100};  // beside him, clear of his figure
  addCharacter({.name = "Fenmund", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterTownTitled(*this, window, {2002, 2003});
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    const engine::Rect fame =
        test::findByHandler(*MainUI::current(), "onMenuItemFamousHallClicked")->getWorldBoundingBox();
    NPC& elder = *test::npcOf(2001);
    if (!elder.getQuestSign()) elder.showQuestSign(kQuestToAccept);
    engine::Node& mark = *elder.getQuestSign();
    // The hero walks in under Fame, as a player walks him.
    waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone", 10);
    const Point under(fame.center().x, 240);
    stage().tap(under);
    stage().run(0.2f);
    waitUntil([&] { return hero().getState() != ObjState::Walk; }, "the hero under Fame", 10);
    elder.setPosition(hero().getPosition() + Point(0, -300));
    stage().run(0.05f);
    const Point home = mark.getPosition();
    const std::vector<engine::Rect> hud = hudBoxes();
    const auto underTheHud = [&](const engine::Rect& letters) {
      // A button's picture is round in its box, and a text's ink fills its own.
      return std::ranges::any_of(
                 hud,
                 [&](const engine::Rect& box) {
                   const Point middle = box.center();
                   const float across =
                       (std::clamp(middle.x, letters.minX(), letters.maxX()) - middle.x) / (box.size.width / 2);
                   const float up =
                       (std::clamp(middle.y, letters.minY(), letters.maxY()) - middle.y) / (box.size.height / 2);
                   return across * across + up * up < 1;
                 }) ||
             std::ranges::any_of(hudCaptionLetters(),
                                 [&](const auto& caption) { return caption.second.intersects(letters); });
    };
    const auto titleShows = [] {
      return std::ranges::any_of(hero().mHeadStuffNode->getChildren(), [](const engine::Node* part) {
        return dynamic_cast<const engine::Sprite*>(part) && !dynamic_cast<const engine::Label*>(part) &&
               part->isVisible();
      });
    };
    int judged = 0;
    std::optional<Point> lineAlone;  // where his name's line showed without the title
    for (float across = -30; across <= 30; across += 10) {
      // Up to where his name's line, come down onto his hair, still has room under Fame.
      for (float feet = 0; feet <= 60; feet += 10) {
        hero().setPosition(Game::screenToWorldPos({fame.center().x + across, 130 + feet}));
        for (const float aside : kAside) {
          elder.setPosition(hero().getPosition() + Point(aside, -10));
          stage().run(0.05f);
          const auto spot = fmt::format("the hero {} across Fame's middle, his feet {} up, the Elder {} aside", across,
                                        130 + feet, aside);
          const std::vector<engine::Rect> his = shownLettersOf(hero());
          ++judged;
          // His name gives way only to the Elder's mark, which then stands at its own place over the Elder's head.
          if (his.empty()) {
            EXPECT_TRUE(mark.isVisible() && mark.getPosition() == home) << spot << ": the hero's name";
          }
          if (!his.empty() && !titleShows()) lineAlone = hero().getPosition();
          for (const engine::Rect& letters : his)
            EXPECT_FALSE(underTheHud(letters)) << spot << ": his letters at " << describe(letters) << " under the HUD";
          expectTheMarkWhereItHasRoom(window, elder, mark, home, hud, spot);
        }
      }
    }
    EXPECT_GT(judged, 0);
    ASSERT_TRUE(lineAlone) << "his name's line shown alone under Fame";
    hero().setPosition(*lineAlone);
    elder.setPosition(hero().getPosition() + Point(-80, -10));
    stage().run(0.05f);
    stage().savePng(fmt::format("town-titled-hero-under-fame-{}.png", window.width));
    ASSERT_FALSE(titleShows());
    // As he leaves the town for a mode's scene, whose own HUD takes over, his title comes back with him.
    uiMgr().battleMode();
    stage().run(0.05f);
    EXPECT_TRUE(titleShows()) << "his title, the town's HUD gone";
    uiMgr().townMode();
    stage().run(0.05f);
  }
}

// Captain Mira, who has a quest for a titled hero of level 30, a step beside him where he stands by the HUD's buttons,
// unfolded by a tap: by its left columns, under Fame and beside Dailies. His label takes the place over her head, and
// the place beside it meets the HUD; her mark is how the player finds his next quest, so it shows wherever its own
// place over her head, glow and all, lies in the window off the HUD: his label gives way before it is lost. It never
// stands on the HUD nor on his letters.
TEST_F(Journey, TownShowsCaptainMirasMarkBesideATitledHeroByTheHudsButtons) {
  constexpr float kAside[] = {-80, -60, 60, 80};  // beside him, clear of his figure
  constexpr float kAlong[] = {-10, 10};           // a step in front of him, or behind
  // A step behind him, a little aside: his label by her face, her head under a button.
  constexpr Point kBehind[] = {{-30, 20}, {30, 20}};
  constexpr int kRefuse = 68863;
  addCharacter({.name = "Elwan", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterTownTitled(*this, window, {2001, 2003});
    // Brann's request for an alliance, which a hero of his level meets soon after he comes into town, would stand
    // over the street: he says no as it comes.
    const auto refuseBrann = [&] {
      if (!test::findByText(stage().scene(), localText(kRefuse))) return;
      tapText(localText(kRefuse));
      waitForAnswers();
    };
    waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone", 10);
    const auto buttonAt = [](const char* handler) {
      return test::findByHandler(*MainUI::current(), handler)->getWorldBoundingBox();
    };
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    refuseBrann();
    const std::vector<engine::Rect> hud = hudBoxes();
    const engine::Rect gear = buttonAt("onMenuItemTransformClicked");
    const engine::Rect fame = buttonAt("onMenuItemFamousHallClicked");
    const engine::Rect dailies = buttonAt("onMenuItemDailytaskClicked");
    // Where his feet stand in the window: beside the left column, under Fame, beside Dailies.
    std::vector<Point> spots;
    for (const float across : {120.0f, 160.0f, 200.0f, 240.0f}) {
      for (const float feet : {-220.0f, -190.0f, -160.0f}) spots.emplace_back(gear.maxX() + across, gear.minY() + feet);
    }
    for (const float across : {-30.0f, 0.0f, 30.0f}) {
      for (const float feet : {130.0f, 160.0f, 190.0f}) spots.emplace_back(fame.center().x + across, feet);
    }
    for (const float across : {-90.0f, 90.0f}) {
      for (const float feet : {-200.0f, -170.0f})
        spots.emplace_back(dailies.center().x + across, dailies.minY() + feet);
    }
    std::vector<Point> beside(std::begin(kBehind), std::end(kBehind));
    for (const float along : kAlong) {
      for (const float aside : kAside) beside.emplace_back(aside, along);
    }
    int judged = 0;
    // Where the picture is taken: where her mark was first lost, or else where his label last gave way to it.
    std::optional<std::pair<Point, Point>> lost;
    std::optional<std::pair<Point, Point>> gaveWay;
    NPC& mira = *test::npcOf(2002);
    NPC& elder = *test::npcOf(2001);
    for (NPC* giver : {&mira, &elder}) {
      NPC& other = giver == &mira ? elder : mira;
      giver->showQuestSign(kQuestToAccept);
      engine::Node& mark = *giver->getQuestSign();
      giver->setPosition(hero().getPosition() + Point(0, -300));
      stage().run(0.05f);
      const Point home = mark.getPosition();
      for (const Point feet : spots) {
        hero().setPosition(Game::screenToWorldPos(feet));
        other.setPosition(hero().getPosition() + Point(-600, 300));
        for (const Point by : beside) {
          const auto [aside, along] = std::pair(by.x, by.y);
          giver->setPosition(hero().getPosition() + by);
          stage().run(0.05f);
          refuseBrann();
          ASSERT_EQ(giver->getQuestSign(), &mark) << "her quest";
          const auto spot =
              fmt::format("his feet at {} {}, {} {} aside, {} along", feet.x, feet.y, giver->getName(), aside, along);
          const engine::Rect sign = signAtHome(mark, home);
          const engine::Rect glow(sign.minX() - kMarkGlow, sign.minY() - kMarkGlow, sign.size.width + 2 * kMarkGlow,
                                  sign.size.height + 2 * kMarkGlow);
          if (!wholeInWindow(window, glow) || meetsAny(glow, hud, kMarkMargin)) continue;
          ++judged;
          const std::vector<engine::Rect> his = shownLettersOf(hero());
          if (!mark.isVisible()) {
            if (!lost && giver == &mira) lost = {feet, by};
            ADD_FAILURE() << spot << ", he at " << describe(hero().getFigureArea())
                          << ": no mark of hers, with room at " << describe(sign)
                          << (giver->mNameLabel->isVisible() ? "" : " and no name") << ", his "
                          << (his.size() > 1 ? "two lines"
                              : his.empty()  ? "label gone"
                                             : "name's line");
            continue;
          }
          if (his.empty() && giver == &mira) gaveWay = {feet, by};
          const engine::Rect box = mark.getWorldBoundingBox();
          const engine::Rect shown(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                                   box.size.height - 2 * kMarkGlow);
          EXPECT_FALSE(meetsAny(shown, hud)) << spot << ": her mark at " << describe(shown) << " on the HUD";
          for (const engine::Rect& letters : his)
            EXPECT_FALSE(shown.intersects(letters))
                << spot << ": her mark at " << describe(shown) << " on his letters at " << describe(letters);
        }
      }
      giver->setPosition(hero().getPosition() + Point(-600, 300));
    }
    EXPECT_GT(judged, 0) << "her mark had room";
    if (const auto shot = lost ? lost : gaveWay) {
      hero().setPosition(Game::screenToWorldPos(shot->first));
      elder.setPosition(hero().getPosition() + Point(-600, 300));
      mira.setPosition(hero().getPosition() + shot->second);
      stage().run(0.05f);
    }
    stage().savePng(fmt::format("town-mira-beside-the-titled-hero-by-the-hud-{}.png", window.width));
  }
}

// Each of the four heroes, fresh, hands Captain Mira the first quest by taps and stands where the walk to her left
// him, a step from her: before the hand-in her "?" stands off the line of his name, and after it she has the next
// quest for him, and her mark shows, the mage's tall hat and all. Her name, which gives way to his label there, is
// back over her head as soon as he walks on past her.
class MirasMarkAfterTheFirstHandIn : public Journey, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MirasMarkAfterTheFirstHandIn, ShowsBesideEachFreshHero) {
  const auto [width, figure] = GetParam();
  addCharacter({.name = "Aldan", .templateId = figure, .level = 1},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  setWindowSize({static_cast<float>(width), 640});
  enterTown();
  test::handIn(*this, {"[Main] Embers of Hope (New)", "I will find her.", "I will."});
  NPC& mira = *test::npcOf(2002);
  // The walk to her, her dialog open: her "?" stands off the line of his letters, where "V1 Aldan ?" reads as one.
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "her dialog");
  stage().run(0.05f);
  ASSERT_TRUE(mira.getQuestSign()) << "she waits for his report";
  stage().savePng(fmt::format("town-mira-before-the-first-hand-in-hero{}-{}.png", figure, width));
  EXPECT_TRUE(mira.getQuestSign()->isVisibleInTree()) << "her mark before the hand-in";
  const engine::Rect box = mira.getQuestSign()->getWorldBoundingBox();
  const engine::Rect sign(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                          box.size.height - 2 * kMarkGlow);
  for (const engine::Rect& letters : shownLettersOf(hero())) {
    const float rows = std::min(sign.maxY(), letters.maxY()) - std::max(sign.minY(), letters.minY());
    const float apart = std::max(sign.minX() - letters.maxX(), letters.minX() - sign.maxX());
    EXPECT_FALSE(rows > letters.size.height / 2 && apart < kOffTheLine)
        << "her mark at " << describe(sign) << " on the line of his letters at " << describe(letters);
  }
  test::pickRows(*this, {"[Main] Embers of Hope (Talk)", "Try me.", "Ready when you are."});
  ASSERT_TRUE(mira.getQuestSign()) << "she has the next quest";
  stage().run(2);
  stage().savePng(fmt::format("town-mira-after-the-first-hand-in-hero{}-{}.png", figure, width));
  EXPECT_TRUE(mira.getQuestSign()->isVisibleInTree())
      << "her mark, the hero at " << describe(hero().getFigureArea()) << ", she at " << describe(mira.getFigureArea())
      << (mira.mNameLabel->isVisible() ? "" : ", and no name");
  const engine::Rect markBox = mira.getQuestSign()->getWorldBoundingBox();
  for (engine::Node* part : hero().mHeadStuffNode->getChildren()) {
    EXPECT_FALSE(markBox.intersects(part->getWorldBoundingBox())) << "her mark over the hero's label";
  }
  // Two steps past her, by a tap on the street to her right (the window's left half is the stick's): her name, which
  // gave way to his label, is back over her head.
  constexpr float kTwoSteps = 120;
  const engine::Rect hers = mira.getFigureArea();
  const Point goal = Game::screenToWorldPos({hers.center().x + kTwoSteps, hers.minY() - 20});
  stage().tap({hers.center().x + kTwoSteps, hers.minY() - 20});
  waitUntil([&] { return hero().getPosition().distanceTo(goal) < 3; }, "the hero two steps past her", 10);
  stage().run(0.05f);
  EXPECT_THAT(shownLettersOf(mira), Not(IsEmpty()))
      << "her name, the hero at " << describe(hero().getFigureArea()) << ", she at " << describe(mira.getFigureArea());
  EXPECT_THAT(misplacedName(mira, {}, kOneLine), IsEmpty()) << "clear of his label, a line at most";
}

namespace {

/// "Mage_960x640": the hero's figure (the role templates 1 to 4) and the window, 640 high.
std::string heroAndWidth(const testing::TestParamInfo<std::tuple<int, int>>& info) {
  constexpr std::array<const char*, 5> kFigures{"", "Warrior", "Mage", "Assassin", "FemaleWarrior"};
  const auto [width, figure] = info.param;
  return test::sizeName(kFigures.at(static_cast<size_t>(figure)), {width, 640});
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Heroes, MirasMarkAfterTheFirstHandIn,
                         testing::Combine(testing::Values(960, 1136), testing::Values(1, 2, 3, 4)), heroAndWidth);

// Captain Mira, who has quests for the hero, where her walk about the street leaves her, with the HUD folded: her head
// right under "Dailies", her spear's tip on its caption, with no one near her (and the Elder so under "Gifts" and
// "Card", his "?" too); in the open street under Fame and Dailies, with Wren a step to her left; and under Fame a
// step behind the hero, who stands a little aside, his label by her face, the HUD folded and unfolded (and the Elder
// so). Wherever her head is in the open, her mark shows, whole in the window, off the HUD and off every name, and
// beside her head where its place over it is cut: it is how a player finds her quests. A hero without a title and a
// titled one, at both sizes.
TEST_F(Journey, TownKeepsAGiversMarkWhereverHerHeadIsInTheOpen) {
  constexpr int kElder = 2001;
  constexpr int kMira = 2002;
  constexpr float kNear = 40;  // how far beside her head's side her mark may stand and still read as hers
  struct Giver {
    int npc;
    const char* under;  // the HUD's button over her head
    Point wren;         // where Wren stands from her feet; none: away
    Point hero;         // where the hero stands from her feet
    int sign = kQuestToAccept;
    bool unfolded = false;  // the HUD's buttons unfolded by a tap
  };
  constexpr Giver kGivers[] = {
      {kMira, "onMenuItemDailytaskClicked", {}, {-250, -60}},
      {kElder, "onMenuItemVipBagClicked", {}, {250, -60}},
      {kElder, "onMenuItemMonthCardClicked", {}, {250, -60}},
      // The Elder waiting for the report of his quest, as a fresh hero meets him.
      {kElder, "onMenuItemVipBagClicked", {}, {250, -60}, kQuestToHandIn},
      // A step behind the hero, a little aside, his label by her face.
      {kMira, "onMenuItemFamousHallClicked", {}, {-30, -20}},
      {kMira, "onMenuItemFamousHallClicked", {}, {30, -20}},
      {kElder, "onMenuItemFamousHallClicked", {}, {-30, -20}},
      {kMira, "onMenuItemFamousHallClicked", {}, {-30, -20}, kQuestToAccept, true},
      {kMira, "onMenuItemFamousHallClicked", {}, {30, -20}, kQuestToAccept, true},
      {kElder, "onMenuItemFamousHallClicked", {}, {-30, -20}, kQuestToAccept, true},
      // Wren a step to her left, in front of her or behind, and the hero further off on her side or on Mira's other.
      {kMira, "onMenuItemFamousHallClicked", {-60, -10}, {-190, -60}},
      {kMira, nullptr, {-60, -10}, {-190, -60}},  // between Fame and Dailies
      {kMira, nullptr, {-60, 10}, {-190, -60}},
      {kMira, "onMenuItemFamousHallClicked", {-60, -10}, {190, -60}},
      {kMira, nullptr, {-60, -10}, {190, -60}},
      {kMira, nullptr, {-60, 10}, {190, -60}},
  };
  addCharacter({.name = "Aldick", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const bool titled : {false, true}) {
    for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
      SCOPED_TRACE(fmt::format("{}x{}{}", window.width, window.height, titled ? ", titled" : ""));
      setWindowSize(window);
      enterTown();
      if (titled) wearTheWayfarer(*this);
      sendTheOthersAway(*this, {kElder, kMira, 2003});
      waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone",
                10);
      std::vector<engine::Rect> hud = hudBoxes();
      bool unfolded = false;
      int judged = 0;
      const std::string picture =
          fmt::format("town-givers-mark-in-the-open-{}{}.png", window.width, titled ? "-titled" : "");
      bool lost = false;  // the picture is taken where a mark was first lost, or else at the last place
      for (const Giver& giver : kGivers) {
        if (giver.unfolded != unfolded) {
          tapHandler("onMenuItemHandClicked");
          stage().run(0.5f);
          unfolded = giver.unfolded;
          hud = hudBoxes();
        }
        NPC& npc = *test::npcOf(giver.npc);
        npc.showQuestSign(giver.sign);
        engine::Node& mark = *npc.getQuestSign();
        const auto buttonAt = [](const char* handler) {
          return test::findByHandler(*MainUI::current(), handler)->getWorldBoundingBox();
        };
        const engine::Rect button =
            giver.under ? buttonAt(giver.under)
                        : buttonAt("onMenuItemFamousHallClicked").united(buttonAt("onMenuItemDailytaskClicked"));
        Role& wren = test::standingStill(*this, "Wren");
        // Her head's top from on the button's caption to a line and more under it; in the open street, under the
        // button with room between.
        const bool open = giver.wren != Point();
        const float from = open ? -40.0f : 10.0f;
        const float to = open ? -70.0f : -50.0f;
        for (float top = from; top >= to; top -= 10) {
          for (const float across : {-30.0f, 0.0f, 30.0f}) {
            const auto stand = [&] {
              const engine::Rect figure = npc.getFigureArea();
              const Point by(button.center().x + across - figure.center().x, button.minY() + top - figure.maxY());
              npc.setPosition(npc.getPosition() + by);
              hero().setPosition(npc.getPosition() + giver.hero);
              wren.setPosition(open ? npc.getPosition() + giver.wren : hero().getPosition() + Point(0, 600));
              stage().run(0.05f);
            };
            stand();
            stand();  // the view may have glided after the hero
            // Her head: the middle half of her figure, in its top third.
            const engine::Rect figure = npc.getFigureArea();
            const engine::Rect head(figure.minX() + figure.size.width / 4, figure.maxY() - figure.size.height / 3,
                                    figure.size.width / 2, figure.size.height / 3);
            if (!wholeInWindow(window, head) || meetsAny(head, hud)) continue;
            ++judged;
            const auto spot =
                fmt::format("{} with her head at {}, its top {} under {}'s picture{}, the hero at {} {}", npc.getName(),
                            describe(head), -top, giver.under ? giver.under : "Fame and Dailies",
                            unfolded ? ", unfolded" : "", giver.hero.x, giver.hero.y);
            if (!mark.isVisibleInTree()) {
              if (!lost) stage().savePng(picture);
              lost = true;
              ADD_FAILURE() << spot << ": no mark" << (npc.mNameLabel->isVisible() ? "" : " and no name");
              continue;
            }
            const engine::Rect box = mark.getWorldBoundingBox();
            const engine::Rect sign(box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
                                    box.size.height - 2 * kMarkGlow);
            EXPECT_TRUE(wholeInWindow(window, sign) && !meetsAny(sign, hud))
                << spot << ": her mark at " << describe(sign) << " on the HUD or out of the window";
            EXPECT_LE(std::abs(sign.center().x - head.center().x), head.size.width / 2 + sign.size.width / 2 + kNear)
                << spot << ": her mark at " << describe(sign) << " far from her head";
            for (const auto& [owner, letters] : shownNames()) {
              EXPECT_FALSE(owner != npc.getName() && sign.intersects(letters))
                  << spot << ": her mark at " << describe(sign) << " on " << owner << "'s name at "
                  << describe(letters);
            }
          }
        }
        if (!lost && &giver == &kGivers[std::size(kGivers) - 1]) stage().savePng(picture);
        npc.setPosition(hero().getPosition() + Point(-600, 300));
      }
      EXPECT_GT(judged, 0) << "a head in the open";
    }
  }
}

namespace {

/// The sign of a quest mark, without the glow round it.
engine::Rect signOf(const engine::Node& mark) {
  const engine::Rect box = mark.getWorldBoundingBox();
  return {box.minX() + kMarkGlow, box.minY() + kMarkGlow, box.size.width - 2 * kMarkGlow,
          box.size.height - 2 * kMarkGlow};
}

/// Brings the hero into town in a window of `window`'s size with everyone sent off, and gives Captain Mira a quest
/// for him: she is the one to place.
NPC& miraWithAQuestAlone(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  sendTheOthersAway(journey, {2001, 2002, 2003});
  NPC& mira = *test::npcOf(2002);
  mira.showQuestSign(kQuestToAccept);
  return mira;
}

/// Where the face of `who` is drawn, in the window: the eyes, the brows and the mouth, under the helmet's brim.
engine::Rect drawnFaceOf(const LivingObject& who) {
  const GxArmature& bones = *who.getArmature();
  return bones.getDisplay()->getTransformToWorld().apply(bones.getBranchArea("face"));
}

/// Whether the head of `mira` counts as in the open, the middle of her face under her helmet's brim clear of the HUD;
/// if so, her quest mark shows, off the HUD and near her head, at `spot`.
bool markShownWhileHerFaceIsInTheOpen(const NPC& mira, const std::string& spot) {
  constexpr float kNear = 40;  // how far beside her head's side her mark may stand and still read as hers
  const engine::Rect face = drawnFaceOf(mira);
  const std::vector<engine::Rect> hud = hudBoxes();
  if (meetsAny(engine::Rect(face.center().x - 1, face.center().y - 1, 2, 2), hud)) return false;
  const engine::Node& mark = *mira.getQuestSign();
  const engine::Rect head = mira.getHeadArea();
  if (!mark.isVisibleInTree()) {
    ADD_FAILURE() << spot << ": no mark over Mira, her eyes at " << describe(face) << ", her head at "
                  << describe(head);
    return true;
  }
  const engine::Rect sign = signOf(mark);
  EXPECT_FALSE(meetsAny(sign, hud)) << spot << ": her mark at " << describe(sign) << " on the HUD";
  const float aside = std::max({0.0f, head.minX() - sign.maxX(), sign.minX() - head.maxX()});
  EXPECT_LE(aside, kNear) << spot << ": her mark at " << describe(sign) << " far aside of her head";
  return true;
}

/// From the middle of the sign's foot to the middle of the top of `owner`'s head, as its figure's box places it.
float fromHeadTop(const engine::Rect& sign, const LivingObject& owner) {
  const engine::Rect figure = owner.getFigureArea();
  const Point top(figure.center().x, figure.maxY());
  return (Point(sign.center().x, sign.minY()) - top).length();
}

}  // namespace

// Captain Mira, who has a quest for the hero, at a few places across the street, Wren a step to her side in front of
// her or behind, the hero further off or a step in front of her and a little aside, whose label may push her mark
// off its place: wherever her mark shows, its sign stands nearer her head than Wren's or the hero's, or it would read
// as theirs. The heads are measured from the figures, apart from the names placer.
TEST_F(Journey, TownKeepsAGiversMarkNearerHerHeadThanAnyOthers) {
  addCharacter({.name = "Aldick", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestAlone(*this, window);
    engine::Node& mark = *mira.getQuestSign();
    Role& wren = test::standingStill(*this, "Wren");
    int judged = 0;
    for (const float across : {0.3f, 0.5f, 0.7f}) {
      for (const float up : {150.0f, 250.0f, 350.0f}) {
        for (const Point wrenAt :
             {Point(-60, -10), Point(-60, 10), Point(-45, -10), Point(-45, 10), Point(60, -10), Point(45, 10)}) {
          for (const Point heroAt : {Point(-190, -60), Point(190, -60), Point(-30, -20), Point(30, -20)}) {
            // Twice, as the view follows the hero.
            for (int twice = 0; twice < 2; ++twice) {
              mira.setPosition(Game::screenToWorldPos({window.width * across, up}));
              hero().setPosition(mira.getPosition() + heroAt);
              wren.setPosition(mira.getPosition() + wrenAt);
              stage().run(0.05f);
            }
            if (!mark.isVisibleInTree()) continue;
            ++judged;
            const engine::Rect sign = signOf(mark);
            const float hers = fromHeadTop(sign, mira);
            for (const auto& [who, other] : {std::pair<const char*, const LivingObject*>{"Wren", &wren},
                                             std::pair<const char*, const LivingObject*>{"the hero", &hero()}}) {
              const float theirs = fromHeadTop(sign, *other);
              EXPECT_GE(theirs, hers) << fmt::format(
                  "Mira at {} {} of the window, Wren at {} {}, the hero at {} {}: her mark at {} "
                  "is {} from {}'s head, {} from hers",
                  across, up, wrenAt.x, wrenAt.y, heroAt.x, heroAt.y, describe(sign), theirs, who, hers);
            }
          }
        }
      }
    }
    EXPECT_GT(judged, 0) << "her mark showed";
    mira.setPosition(Game::screenToWorldPos({window.width * 0.3f, 250}));
    hero().setPosition(mira.getPosition() + Point(30, -20));
    wren.setPosition(mira.getPosition() + Point(-60, -10));
    stage().run(0.1f);
    stage().savePng(fmt::format("town-givers-mark-nearer-her-head-{}.png", window.width));
  }
}

// A titled hero walks left past Captain Mira a few steps in front of her, where her name's place lies under Fame at
// 960, and stops there, further aside and nearer: her "!", wherever it shows, stands nearer her head than his.
TEST_F(Journey, TownKeepsMirasMarkOverHerOwnHeadAsTheTitledHeroWalksPastHerByFame) {
  addCharacter({.name = "Isenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    engine::Node& mark = *mira.getQuestSign();
    int judged = 0;
    for (float aside = -40.0f; aside >= -100.0f; aside -= 5) {
      for (float front = 35.0f; front <= 75.0f; front += 5) {
        hero().setPosition(mira.getPosition() + Point(40, -front));
        stage().run(0.05f);
        hero().walkTo(mira.getPosition() + Point(aside, -front), 0, "run");
        stage().run(1.0f);
        const auto spot = fmt::format("the hero {} aside, {} in front", aside, front);
        if (!mark.isVisibleInTree()) continue;
        ++judged;
        const engine::Rect sign = signOf(mark);
        EXPECT_LE(fromHeadTop(sign, mira), fromHeadTop(sign, hero()))
            << spot
            << fmt::format(": her mark at {} is {} from her head, {} from his", describe(sign), fromHeadTop(sign, mira),
                           fromHeadTop(sign, hero()));
      }
    }
    EXPECT_GT(judged, 0) << "her mark showed";
    hero().setPosition(mira.getPosition() + Point(40, -55));
    stage().run(0.05f);
    hero().walkTo(mira.getPosition() + Point(-75, -55), 0, "run");
    stage().run(1.0f);
    stage().savePng(fmt::format("town-titled-hero-past-mira-by-fame-{}.png", window.width));
  }
}

// A titled hero walks from Captain Mira's feet a step in front of her to her right, her head just under Fame, which
// cuts his own label's place: his letters, moved aside, never stand over her head where they do not stand over his,
// where her name goes and they read as hers.
TEST_F(Journey, TownKeepsTheHerosLabelOutOfMirasNamesPlaceUnderFame) {
  addCharacter({.name = "Caelick", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 2; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    wearTheWayfarer(*this);
    sendTheOthersAway(*this, {2001, 2002, 2003});
    waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone", 10);
    NPC& mira = *test::npcOf(2002);
    mira.showQuestSign(kQuestToAccept);
    const engine::Rect fame =
        test::findByHandler(*MainUI::current(), "onMenuItemFamousHallClicked")->getWorldBoundingBox();
    for (const float top : {0.0f, -10.0f}) {       // her head's top under Fame's picture
      for (const float left : {150.0f, 125.0f}) {  // her head left of Fame's middle
        for (const float aside : {40.0f, 55.0f, 70.0f}) {
          const engine::Rect figure = mira.getFigureArea();
          mira.setPosition(mira.getPosition() +
                           Point(fame.center().x - left - figure.center().x, fame.minY() + top - figure.maxY()));
          // He walks there, and faces the way he went.
          hero().setPosition(mira.getPosition() + Point(0, -10));
          stage().run(0.05f);
          hero().walkTo(mira.getPosition() + Point(aside, -10), 0, "run");
          stage().run(1.0f);
          const engine::Rect her = mira.getFigureArea();
          const engine::Rect his = hero().getFigureArea();
          for (const engine::Rect& line : shownLettersOf(hero())) {
            const bool overHers = line.minX() <= her.center().x && her.center().x <= line.maxX();
            const bool overHis = line.minX() <= his.center().x && his.center().x <= line.maxX();
            EXPECT_FALSE(overHers && !overHis) << fmt::format(
                "her head {} under Fame, {} left of it, the hero {} aside: his letters at {} over her head, not his",
                -top, left, aside, describe(line));
          }
        }
      }
    }
    stage().savePng(fmt::format("town-hero-beside-mira-under-fame-{}.png", window.width));
  }
}

namespace {

/// Unfolds the HUD's buttons, Fame among them, once the notice of the title just worn has gone.
void unfoldTheHudOnceTheTitlesNoticeIsGone(Journey& journey) {
  journey.waitUntil([&] { return !test::findByText(journey.stage().scene(), localText(13102)); },
                    "the new title's notice gone", 10);
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
}

}  // namespace

// With the HUD unfolded, Captain Mira stands where a player met her, her head under and left of Fame, which takes her
// name's place at 960, and a titled hero walks up to her from down the street on her left and stops a step in front
// of her and 35-50 px to her right, as the player did: however she breathes, his letters never lie across her face as
// drawn, her eyes, brows and mouth under her helmet's brim.
TEST_F(Journey, TownKeepsTheTitledHerosLettersOffMirasFaceWhereFameTakesHerName) {
  const Point kBesideFame(-89, -87);  // from the middle of Fame's picture to the middle of her head, where she stood
  const Point kStops[] = {{35, -40}, {40, -35}, {40, -40}, {45, -35}, {45, -40}, {50, -35}, {50, -40}};
  constexpr int kBreath = 60;  // frames, a breath and more
  addCharacter({.name = "Fenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    unfoldTheHudOnceTheTitlesNoticeIsGone(*this);
    const engine::Rect fame =
        test::findByHandler(*MainUI::current(), "onMenuItemFamousHallClicked")->getWorldBoundingBox();
    for (const float right : {10.0f, 20.0f}) {
      for (const Point stop : kStops) {
        hero().setPosition(mira.getPosition() + stop - Point(60, 0));
        stage().run(0.05f);
        hero().walkTo(mira.getPosition() + stop, 0, "run");
        stage().run(1.0f);
        // Her head where the player saw it, and he where he stopped, as the view follows him.
        for (int times = 0; times < 3; ++times) {
          const engine::Rect head = *test::drawnHeadOf(mira);
          mira.setPosition(mira.getPosition() + (fame.center() + kBesideFame + Point(right, 0) - head.center()));
          hero().setPosition(mira.getPosition() + stop);
          stage().run(0.05f);
        }
        std::optional<std::string> across;
        for (int frame = 0; frame < kBreath && !across; ++frame) {
          stage().step();
          const engine::Rect face = drawnFaceOf(mira);
          for (const engine::Rect& letters : shownLettersOf(hero())) {
            const engine::Rect shared = letters.intersection(face);
            if (shared.size.width > kLetterGraze && shared.size.height > kLetterGraze)
              across = fmt::format("his letters at {} across her face at {}", describe(letters), describe(face));
          }
        }
        EXPECT_FALSE(across) << fmt::format("Mira {} right of the player's spot, the hero at {} {} of her: {}", right,
                                            stop.x, stop.y, across.value_or(""));
      }
    }
    stage().savePng(fmt::format("town-titled-hero-off-miras-face-by-fame-{}.png", window.width));
    tapHandler("onMenuItemHandClicked");
  }
}

// With the HUD unfolded, a titled hero stands still a step in front of Captain Mira and to her right, her head under
// and left of Fame, where his label finds more than one place off her head and her face: as she and he breathe, his
// label keeps the place where it stood, and neither hops aside and back nor comes and goes; so too where he has walked
// up to her and stopped.
TEST_F(Journey, TownHoldsTheTitledHerosLabelStillBesideMiraByFame) {
  const Point kBesideFame(-89, -87);  // from the middle of Fame's picture to the middle of her head, where she stood
  struct Spot {
    float width;           // of the window
    Point mira;            // from where she stood
    Point hero;            // from her feet
    bool walksUp = false;  // from a few steps to the left, rather than put there
  };
  // Where his label hopped aside and back, or came and went, as they breathed, whether he was put there or walked up
  // and stopped.
  const Spot kSpots[] = {
      {960, {-20, -20}, {55, -15}},      {960, {0, 10}, {60, -20}},        {960, {10, 10}, {45, -40}},
      {960, {20, 0}, {45, -25}},         {960, {0, -20}, {55, -40}},       {960, {20, -20}, {55, -40}, true},
      {960, {0, -20}, {55, -30}, true},  {1136, {20, 10}, {45, -40}},      {1136, {-20, -20}, {55, -40}},
      {1136, {0, -20}, {55, -40}, true}, {1136, {0, -20}, {55, -30}, true}};
  constexpr float kWalkUp = 40;  // px
  constexpr int kFrames = 120;   // three breaths and more
  constexpr float kStill = 2;    // px
  addCharacter({.name = "Fenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    unfoldTheHudOnceTheTitlesNoticeIsGone(*this);
    hero().walkTo(hero().getPosition() + Point(40, 0), 0, "run");  // he faces her side of the street
    stage().run(0.6f);
    const engine::Rect fame =
        test::findByHandler(*MainUI::current(), "onMenuItemFamousHallClicked")->getWorldBoundingBox();
    for (const Spot& spot : kSpots) {
      if (spot.width != window.width) continue;
      for (int times = 0; times < 3; ++times) {
        const engine::Rect head = *test::drawnHeadOf(mira);
        mira.setPosition(mira.getPosition() + (fame.center() + kBesideFame + spot.mira - head.center()));
        hero().setPosition(mira.getPosition() + spot.hero - Point(spot.walksUp ? kWalkUp : 0, 0));
        stage().run(0.05f);
      }
      if (spot.walksUp) {
        hero().walkTo(mira.getPosition() + spot.hero, 0, "run");
        waitUntil([&] { return hero().getState() != ObjState::Walk; }, "the hero at his spot", 10);
      }
      stage().run(2.0f);  // the view glides after him
      const auto where = fmt::format("Mira {} {} of where she stood, the hero {} {} of her{}", spot.mira.x, spot.mira.y,
                                     spot.hero.x, spot.hero.y, spot.walksUp ? ", walked up" : "");
      // Measured from his feet on the screen: the view may still glide after him by a pixel or two.
      const Point feetAtFirst = hero().convertToWorld({});
      const std::vector<engine::Rect> first = shownLettersOf(hero());
      std::optional<std::string> stir;
      for (int frame = 0; frame < kFrames && !stir; ++frame) {
        stage().step();
        const std::vector<engine::Rect> now = shownLettersOf(hero());
        const Point glided = hero().convertToWorld({}) - feetAtFirst;
        if (now.size() != first.size()) {
          stir = fmt::format("frame {}: {} lines of his label, {} at first", frame, now.size(), first.size());
        } else if (!now.empty() && (std::abs(now[0].minX() - glided.x - first[0].minX()) > kStill ||
                                    std::abs(now[0].minY() - glided.y - first[0].minY()) > kStill)) {
          stir =
              fmt::format("frame {}: his letters at {}, at {} at first", frame, describe(now[0]), describe(first[0]));
        }
      }
      EXPECT_FALSE(stir) << where << ": " << stir.value_or("");
    }
    tapHandler("onMenuItemHandClicked");
  }
}

// Wren a step or two aside of a titled hero, her name beside the end of his two lines, by Welcome and Fame with the
// HUD unfolded: it stands a step aside on its line, apart from his, rather than rise over the room kept about his
// label, far over her hat, where it no longer reads as hers.
TEST_F(Journey, TownKeepsWrensNameOverHerHatBesideTheHerosLabel) {
  constexpr float kMostOverHerPlace = 20;  // a name that looks for room stands no higher over its own place
  addCharacter({.name = "Brenan", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    enterTownTitled(*this, window, {2001, 2002, 2003});
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    Role& wren = test::standingStill(*this, "Wren");
    const auto herNameOverHerFigure = [&] {
      stage().run(0.05f);
      stage().run(0.05f);  // the view may have glided after the hero
      const std::vector<engine::Rect> letters = shownLettersOf(wren);
      return letters.empty() ? std::optional<float>() : letters.front().minY() - wren.getFigureArea().maxY();
    };
    // In the street right of the HUD's left columns, whose captions would stand beside her name a step to its left.
    for (const float feet : {0.0f, 30.0f}) {
      const Point at = Game::screenToWorldPos({window.width / 2 + feet, 170});
      // Her letters in the room kept beside the end of his by less than a name steps aside; nearer, hers rises over his
      // label as over the label of anyone a step behind her.
      for (const float aside : {-155.0f, -140.0f}) {
        for (const float along : {-20.0f, -10.0f, 0.0f}) {
          const auto spot = fmt::format("his feet at {}, Wren {} aside, {} along", feet, aside, along);
          hero().setPosition(at + Point(0, 600));
          wren.setPosition(at + Point(aside, along));
          const std::optional<float> alone = herNameOverHerFigure();
          ASSERT_TRUE(alone) << spot << ": her name with no one near";
          hero().setPosition(at);
          wren.setPosition(at + Point(aside, along));
          const std::optional<float> beside = herNameOverHerFigure();
          if (!beside) continue;  // left out is not this test's
          EXPECT_LE(*beside - *alone, kMostOverHerPlace)
              << spot << ": her name " << *beside - *alone << " over its place";
          for (const engine::Rect& his : shownLettersOf(hero()))
            EXPECT_FALSE(his.intersects(shownLettersOf(wren).front())) << spot << ": on his letters";
        }
      }
    }
    stage().savePng(fmt::format("town-wrens-name-beside-the-titled-hero-{}.png", window.width));
  }
}

// A fresh mage, whose tall hat lifts her label high, walks up to Elder Rowan to hand in his quest, his dialog opening
// as she stops a step in front of him and aside: his name never stands far over his head and over her label, where it
// reads as her label's first line; it stays near his head, or gives way while his "?" shows.
TEST_F(Journey, TownKeepsTheEldersNameOffTheTopOfAFreshMagesLabelBeforeHim) {
  constexpr float kMostOverHisPlace = 20;    // a name that looks for room stands no higher over its own place
  constexpr float kFewOfHerColumns = 0.25f;  // over a few columns at the end of her name, his reads as his own
  // Where she sets off from, from his feet: she stops where the walk to him ends.
  constexpr Point kFrom[] = {{-150, -40}, {150, -40}, {80, -120}, {-60, -120}, {200, 10}, {120, -20}};
  addCharacter({.name = "Fenelle", .templateId = 5, .level = 2},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    sendTheOthersAway(*this, {2002, 2003});
    NPC& elder = *test::npcOf(2001);
    elder.showQuestSign(kQuestToHandIn);
    engine::Node& mark = *elder.getQuestSign();
    for (const float feet : {150.0f, 250.0f}) {  // in the open street, and by the dialog's rim
      for (const Point from : kFrom) {
        elder.setPosition(Game::screenToWorldPos({window.width / 2 + 60, feet}));
        hero().setPosition(elder.getPosition() + Point(0, -400));
        stage().run(0.1f);
        const std::optional<float> alone = footOver(elder);
        ASSERT_TRUE(alone) << "his name with no one near";
        hero().setPosition(elder.getPosition() + from);
        stage().run(0.1f);
        test::talkTo(*this, 2001);
        stage().run(1.0f);
        const Point at = hero().getPosition() - elder.getPosition();
        const auto spot =
            fmt::format("his feet {} up the window, she from {} {} stopped at {} {}", feet, from.x, from.y, at.x, at.y);
        EXPECT_TRUE(mark.isVisibleInTree()) << spot << ": his mark";
        const std::optional<float> his = footOver(elder);
        if (his && *his - *alone > kMostOverHisPlace) {
          for (const engine::Rect& letters : shownLettersOf(elder)) {
            for (const engine::Rect& line : shownLettersOf(hero())) {
              const float across = std::min(letters.maxX(), line.maxX()) - std::max(letters.minX(), line.minX());
              EXPECT_LE(across, line.size.width * kFewOfHerColumns)
                  << spot
                  << fmt::format(": his letters at {}, {} over their place, over hers at {}", describe(letters),
                                 *his - *alone, describe(line));
            }
          }
        }
        if (feet == 250 && from.x == 150) {
          stage().savePng(fmt::format("town-fresh-mage-before-the-elder-{}.png", window.width));
        }
        tapHandler("onMenuItemCloseClicked");
        stage().run(0.2f);
      }
    }
  }
}

// Back from a copy at 960 with the HUD folded, the titled hero stands in the street, Elder Rowan a little behind him to
// his left, where the end of his name comes near the room kept about the hero's label but clear of his letters, and
// Captain Mira at the window's right with her helmet's crest under the tracker's portrait and caption, her face in the
// open: the Elder's name shows over his head, and Mira's "!" beside her head, off the HUD.
TEST_F(Journey, TownShowsTheEldersNameBesideTheHerosLabelAndMirasMarkUnderTheTracker) {
  addCharacter({.name = "Fenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  const engine::Size window{960, 640};
  enterTownTitled(*this, window, {2003});
  waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone", 10);
  NPC& mira = *test::npcOf(2002);
  NPC& elder = *test::npcOf(2001);
  mira.showQuestSign(kQuestToAccept);
  elder.showQuestSign(kQuestToAccept);
  int judged = 0;
  for (float dx = -20; dx <= 20; dx += 10) {
    for (float dy = -20; dy <= 20; dy += 10) {
      // Three times, as the view follows the hero.
      for (int times = 0; times < 3; ++times) {
        hero().setPosition(Game::screenToWorldPos({487 + dx, 260 + dy}));
        elder.setPosition(Game::screenToWorldPos({357 + dx, 215 + dy}));
        mira.setPosition(Game::screenToWorldPos({897 + dx, 205 + dy}));
        stage().run(0.05f);
      }
      const auto spot = fmt::format("the hero at {} {} of his place", dx, dy);
      EXPECT_TRUE(elder.mNameLabel->isVisible()) << spot << ": the Elder's name";
      if (markShownWhileHerFaceIsInTheOpen(mira, spot)) ++judged;
    }
  }
  EXPECT_GT(judged, 0) << "her face in the open";
  hero().setPosition(Game::screenToWorldPos({487, 260}));
  stage().run(0.05f);
  stage().savePng("town-elders-name-and-miras-mark-under-the-tracker-960.png");
}

// The titled hero in the street with the HUD folded, and Captain Mira, who has a quest for him, walking up at the
// window's right under the tracker's portrait and caption, her helmet and its crest under them and her eyes clear:
// while the middle of the face that she shows, under her helmet's brim, is clear of the HUD, her "!" shows beside her
// head, off the HUD and near her face, and nearer her head than the hero's.
TEST_F(Journey, TownShowsMirasMarkWhileHerFaceIsClearOfTheTrackersPortrait) {
  addCharacter({.name = "Fenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    enterTownTitled(*this, window, {2001, 2003});
    waitUntil([&] { return !test::findByText(stage().scene(), localText(13102)); }, "the new title's notice gone", 10);
    NPC& mira = *test::npcOf(2002);
    mira.showQuestSign(kQuestToAccept);
    const engine::Node& mark = *mira.getQuestSign();
    int judged = 0;
    for (float across = -20; across <= 20; across += 10) {
      // Up from where her helmet's crest lies under the caption to where her eyes do too, a few pixels a step.
      for (float up = 0; up <= 32; up += 4) {
        // Three times, as the view follows the hero.
        for (int times = 0; times < 3; ++times) {
          hero().setPosition(Game::screenToWorldPos({window.width / 2 + 7, 260}));
          mira.setPosition(Game::screenToWorldPos({window.width - 63 + across, 205 + up}));
          stage().run(0.05f);
        }
        const auto spot = fmt::format("Mira {} across, {} up", across, up);
        if (!markShownWhileHerFaceIsInTheOpen(mira, spot)) continue;
        ++judged;
        if (!mark.isVisibleInTree()) continue;
        const engine::Rect sign = signOf(mark);
        EXPECT_LT(fromHeadTop(sign, mira), fromHeadTop(sign, hero())) << spot << ": her mark at " << describe(sign);
      }
    }
    EXPECT_GT(judged, 0) << "her face in the open";
    // Her eyes just clear of the caption, as the view follows the hero.
    for (int times = 0; times < 3; ++times) {
      hero().setPosition(Game::screenToWorldPos({window.width / 2 + 7, 260}));
      mira.setPosition(Game::screenToWorldPos({window.width - 63, 209}));
      stage().run(0.05f);
    }
    stage().savePng(fmt::format("town-miras-mark-under-the-trackers-portrait-{}.png", window.width));
  }
}

// Captain Mira, who has a quest for the hero, with Wren a step behind her and to her side, the hero a step in front and
// his fox behind him, whose name takes room near her head: wherever her mark stands beside her head, it lies over no
// one else's face, where it would read as theirs.
TEST_F(Journey, TownSetsAGiversMarkOverNoOneElsesFaceBesideTheHerosFox) {
  addCharacter({.name = "Aldick", .level = 30}, [](practice::Character& character) {
    character.saved["vip"]["level"] = 1;
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter fox, at the hero's side
  });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestAlone(*this, window);
    const engine::Node& mark = *mira.getQuestSign();
    Role& wren = test::standingStill(*this, "Wren");
    LivingObject* fox = hero().getPet();
    ASSERT_NE(fox, nullptr);
    int judged = 0;
    for (const float across : {0.3f, 0.5f, 0.7f}) {
      for (const float up : {150.0f, 250.0f}) {
        for (const Point wrenAt : {Point(-60, 10), Point(-45, 10), Point(60, 10), Point(45, 10)}) {
          for (const Point heroAt : {Point(-30, -20), Point(30, -20)}) {
            // Twice, as the view follows the hero.
            for (int twice = 0; twice < 2; ++twice) {
              mira.setPosition(Game::screenToWorldPos({window.width * across, up}));
              hero().setPosition(mira.getPosition() + heroAt);
              wren.setPosition(mira.getPosition() + wrenAt);
              fox->setPosition(hero().getPosition() + Point(-25, -30));
              stage().run(0.05f);
            }
            if (!mark.isVisibleInTree()) continue;
            ++judged;
            const engine::Rect sign = signOf(mark);
            // Straight over her own head it is hers, whoever's hat behind her it lies across.
            const engine::Rect hers = mira.getHeadArea();
            const bool beside = sign.center().x < hers.minX() || sign.center().x > hers.maxX();
            const auto spot =
                fmt::format("Mira at {} {} of the window, Wren at {} {}, the hero at {} {}: her mark at {}", across, up,
                            wrenAt.x, wrenAt.y, heroAt.x, heroAt.y, describe(sign));
            for (const auto& [who, other] : {std::pair<const char*, const LivingObject*>{"Wren", &wren},
                                             std::pair<const char*, const LivingObject*>{"the hero", &hero()},
                                             std::pair<const char*, const LivingObject*>{"the fox", fox}}) {
              EXPECT_FALSE(beside && sign.intersects(other->getHeadArea()))
                  << spot << " over " << who << "'s face at " << describe(other->getHeadArea());
            }
          }
        }
      }
    }
    EXPECT_GT(judged, 0) << "her mark showed";
  }
}

// Captain Mira, who has a quest for the titled hero, in the open street with him a step to her left, where his label
// takes her mark's place over her head, at both sizes, each a few steps about the spot where a player met them: her
// mark shows at every spot, and wherever it stands lower than its place, it stands level with the face that she shows,
// its middle between her brow and her chin or a glow's height over or under them; beside her helmet's crest it would
// stand in the gap beside her, not as hers.
TEST_F(Journey, TownSetsMirasMarkLevelWithHerFaceWhereItLeavesItsPlace) {
  struct Look {
    engine::Size window;
    Point mira;  // her feet in the window
    Point hero;
    bool alone = false;  // nobody near her head: at its own height, her mark stands over it, not by her crest
  };
  constexpr Look kLooks[] = {
      {{1136, 640}, {630, 203}, {565, 200}},
      {{960, 640}, {542, 203}, {477, 200}},
      // The hero well off to her left, the Dailies button and the tracker's portrait over and right of her helmet.
      {{1136, 640}, {890, 205}, {565, 215}, true},
  };
  constexpr float kAHair = 0.5f;
  addCharacter({.name = "Dorric", .level = 15},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const Look& look : kLooks) {
    SCOPED_TRACE(test::sizeName(look.window));
    enterTownTitled(*this, look.window, {2001, 2003});
    NPC& mira = *test::npcOf(2002);
    mira.showQuestSign(kQuestToAccept);
    const engine::Node& mark = *mira.getQuestSign();
    const Point home = mark.getPosition();
    int shown = 0;
    for (float dx = -20; dx <= 20; dx += 10) {
      for (float dy = -20; dy <= 20; dy += 10) {
        // Three times, as the view follows the hero.
        for (int times = 0; times < 3; ++times) {
          hero().setPosition(Game::screenToWorldPos(look.hero + Point(dx, dy)));
          mira.setPosition(Game::screenToWorldPos(look.mira + Point(dx, dy)));
          stage().run(0.05f);
        }
        if (!mark.isVisibleInTree()) continue;
        ++shown;
        const engine::Rect sign = signOf(mark);
        const engine::Rect face = drawnFaceOf(mira);
        if (sign.minY() >= signAtHome(mark, home).minY() - kAHair) {
          // At its own height: over her head, or its foot over the top of it; beside her head lower, it stands by
          // her helmet's crest, over the gap beside her.
          const engine::Rect head = mira.getHeadArea();
          const bool beside = sign.maxX() <= head.minX() || sign.minX() >= head.maxX();
          EXPECT_FALSE(look.alone && beside && sign.minY() < head.maxY() - kAHair)
              << fmt::format("Mira {} {} of the spot: her mark at {} by her crest, her head at {}, her eyes at {}", dx,
                             dy, describe(sign), describe(head), describe(face));
          continue;
        }
        EXPECT_TRUE(sign.center().y >= face.minY() - kMarkGlow && sign.center().y <= face.maxY() + kMarkGlow)
            << fmt::format("Mira {} {} of the spot: her mark at {}, her eyes at {}", dx, dy, describe(sign),
                           describe(face));
      }
    }
    EXPECT_EQ(shown, 25) << "spots with her mark";
    hero().setPosition(Game::screenToWorldPos(look.hero));
    mira.setPosition(Game::screenToWorldPos(look.mira));
    stage().run(0.05f);
    stage().savePng(
        fmt::format("town-miras-mark-level-with-her-face{}-{}.png", look.alone ? "-alone" : "", look.window.width));
  }
}

// The titled hero in the street and Captain Mira, who has a quest for him, standing still at the window's right under
// the tracker's portrait and caption, at heights where her mark stands beside her head or waits: as she breathes, her
// mark neither comes and goes nor moves.
TEST_F(Journey, TownHoldsAStillGiversMarkAsSheBreathesUnderTheTracker) {
  constexpr int kFrames = 240;
  constexpr float kStill = 1;   // how far the mark may move, in the window's pixels, while she stands still
  constexpr float kBreath = 2;  // seconds, a breath and more
  addCharacter({.name = "Fenric", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    enterTownTitled(*this, window, {2001, 2003});
    NPC& mira = *test::npcOf(2002);
    mira.showQuestSign(kQuestToAccept);
    const engine::Node& mark = *mira.getQuestSign();
    stage().run(2 * kBreath);  // her first breaths and flourish in town
    for (float up = 0; up <= 12; up += 0.5f) {
      // Three times, as the view follows the hero.
      for (int times = 0; times < 3; ++times) {
        hero().setPosition(Game::screenToWorldPos({window.width / 2 + 7, 260}));
        mira.setPosition(Game::screenToWorldPos({window.width - 73, 205 + up}));
        stage().run(0.05f);
      }
      stage().run(kBreath);  // she stands still a breath
      const bool shown = mark.isVisibleInTree();
      const Point at = mark.getWorldBoundingBox().origin;
      bool was = shown;
      int changes = 0;
      float moved = 0;
      for (int frame = 0; frame < kFrames; ++frame) {
        stage().step();
        const bool now = mark.isVisibleInTree();
        if (now != was) ++changes;
        if (now && shown) moved = std::max(moved, (mark.getWorldBoundingBox().origin - at).length());
        was = now;
      }
      EXPECT_EQ(changes, 0) << fmt::format("Mira {} up: her mark {} and came and went", up, shown ? "shown" : "out");
      EXPECT_LE(moved, kStill) << fmt::format("Mira {} up: her mark moved", up);
    }
  }
}
