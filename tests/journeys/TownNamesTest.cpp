// The names over the town's people: a giver's name and mark with the hero a step behind her, a giver's name beside a
// button of the HUD while nobody moves, and between two of its captions with nobody near; the titled hero's label under
// the friends' search, which stands over the street.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game/Game.h"
#include "armature/GxArmature.h"
#include "core/object/NPC.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/quest/TaskDialog.h"
#include "practice_server/features/Titles.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/StreetDialog.h"

using engine::Point;
using engine::Rect;
using test::Journey;
using testing::IsEmpty;

namespace {

constexpr int kElder = 2001;
constexpr int kMira = 2002;
constexpr int kAlda = 2003;
constexpr int kWayfarer = 101;

MainRole& hero() { return *Game::mMainRole; }

/// Where the letters of the shown lines of `owner`'s label lie in the window: the name, and a title's words.
std::vector<Rect> shownLetters(const LivingObject& owner) {
  std::vector<engine::Node*> parts;
  if (engine::Node* label = owner.mNameLabel.get(); label && label->isVisibleInTree()) parts.push_back(label);
  if (engine::Node* head = owner.mHeadStuffNode.get(); head && head->isVisibleInTree()) {
    for (engine::Node* part : head->getChildren()) parts.push_back(part);
  }
  std::vector<Rect> letters;
  for (engine::Node* part : parts) {
    auto* label = dynamic_cast<engine::Label*>(part);
    if (!label || !label->isVisibleInTree()) continue;
    if (const std::optional<Rect> ink = test::inkInWindow(*label)) letters.push_back(*ink);
  }
  return letters;
}

std::string describe(const Rect& area) {
  return fmt::format("{:.0f} {:.0f} to {:.0f} {:.0f}", area.minX(), area.minY(), area.maxX(), area.maxY());
}

/// Brings the hero into town in a window of `window`'s size, wearing the Wayfarer's title, with Wren and the townsfolk
/// but Captain Mira sent off; Mira has a quest for him.
NPC& miraWithAQuestForTheTitledHero(Journey& journey, engine::Size window) {
  journey.setWindowSize(window);
  journey.enterTown();
  if (hero().getUseTitle() == 0) {
    journey.server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
    journey.waitForAnswers();
  }
  EXPECT_EQ(hero().getUseTitle(), kWayfarer);
  test::standingStill(journey, "Wren").setPosition(hero().getPosition() + Point(0, 600));
  for (const int other : {kElder, kAlda}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
  NPC& mira = *test::npcOf(kMira);
  mira.showQuestSign(kQuestToAccept);
  return mira;
}

/// Brings the hero into town in a window of `window`'s size, with Captain Mira and Alda sent off and Elder Rowan
/// showing the mark `sign` of a quest for him.
NPC& elderRowanWithAMark(Journey& journey, engine::Size window, int sign) {
  journey.setWindowSize(window);
  journey.enterTown();
  for (const int other : {kMira, kAlda}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
  NPC& elder = *test::npcOf(kElder);
  elder.showQuestSign(sign);
  return elder;
}

/// Captain Mira's name shows under her mark and over her head, off the hero's head and clear of his letters. Gives
/// where her letters lie, where her name and mark show.
std::optional<Rect> expectHerNameUnderHerMarkOffHim(const NPC& mira, const std::string& spot) {
  const std::vector<Rect> hers = shownLetters(mira);
  const engine::Node* mark = mira.getQuestSign();
  if (hers.size() != 1 || !mark || !mark->isVisibleInTree()) {
    ADD_FAILURE() << spot
                  << fmt::format(": {} lines of her name, her mark {}", hers.size(),
                                 mark && mark->isVisibleInTree() ? "shown" : "not shown");
    return std::nullopt;
  }
  const Rect name = hers.front();
  const Rect sign = mark->getWorldBoundingBox();
  EXPECT_TRUE(name.minX() < sign.center().x && sign.center().x < name.maxX() && sign.minY() >= name.minY())
      << spot << fmt::format(": her mark at {} over her name at {}", describe(sign), describe(name));
  const Rect head = mira.getHeadArea();
  EXPECT_TRUE(name.minX() < head.center().x && head.center().x < name.maxX())
      << spot << fmt::format(": her name at {} over her head at {}", describe(name), describe(head));
  if (const std::optional<Rect> his = test::drawnHeadOf(hero())) {
    EXPECT_FALSE(name.intersects(*his)) << spot
                                        << fmt::format(": her name at {} across his head at {}", describe(name),
                                                       describe(*his));
  }
  for (const Rect& his : shownLetters(hero())) {
    EXPECT_FALSE(name.intersects(his)) << spot
                                       << fmt::format(": her name at {} across his letters at {}", describe(name),
                                                      describe(his));
  }
  return name;
}

/// Where the letters of the HUD's caption `text` lie in the window.
Rect captionLetters(const std::string& text) {
  auto* caption = dynamic_cast<engine::Label*>(test::findByText(*MainUI::current(), text));
  const std::optional<Rect> ink = caption ? test::inkInWindow(*caption) : std::nullopt;
  EXPECT_TRUE(ink) << "the HUD's caption " << text;
  return ink.value_or(Rect());
}

/// Where the friends' search's box is drawn over the street: its plates, the frame round it among them.
Rect searchBox(engine::Node& scene) {
  Rect box;
  for (engine::Node* node : test::allNodes(scene)) {
    if (!dynamic_cast<StreetDialog*>(node)) continue;
    for (engine::Node* piece : test::allNodes(*node)) {
      if (!dynamic_cast<engine::NineSlice*>(piece) || !piece->isVisibleInTree()) continue;
      box = box.size.width > 0 ? box.united(piece->getWorldBoundingBox()) : piece->getWorldBoundingBox();
    }
  }
  return box;
}

/// A part of the hero's label, shown, that lies under `box`: his ribbon, badge or name.
std::optional<Rect> partUnder(const Rect& box) {
  engine::Node* label = hero().mHeadStuffNode.get();
  if (!label || !label->isVisibleInTree()) return std::nullopt;
  for (engine::Node* piece : test::allNodes(*label)) {
    if (!piece->isVisibleInTree() || piece->getContentSize().width <= 0) continue;
    if (piece->getWorldBoundingBox().intersects(box)) return piece->getWorldBoundingBox();
  }
  return std::nullopt;
}

}  // namespace

// Captain Mira, who has a quest for the titled hero, stands alone under the gap between the HUD's Fame and Dailies
// buttons, the hero still a few steps off: her name under her mark fits whole between the two captions, a small step
// off the middle of her figure, at places that the search's steps a step apart pass over. It shows there, clear of both
// captions, rather than leave her mark alone.
TEST_F(Journey, TownShowsMirasNameBetweenTheFameAndDailiesCaptionsWithNobodyNear) {
  // Her head from the end of Fame's caption across, and from its foot down.
  const Point kUnderTheGap[] = {{64, 40}, {72, 40}, {96, 40}, {112, 40}};
  constexpr float kSmallStep = 32;      // the most a name's middle stands off its owner's figure's
  constexpr float kOffACaption = 16;    // between the letters of a name and of a caption on one line, at least
  constexpr float kUnderACaption = 14;  // between the two, one over the other in shared columns, at least
  addCharacter({.name = "Fenan", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    const Rect fame = captionLetters("Fame");
    const std::vector<Rect> captions = {fame, captionLetters("Dailies")};
    for (const Point off : kUnderTheGap) {
      const Point head(fame.maxX() + off.x, fame.minY() - off.y);
      mira.setPosition(Game::screenToWorldPos(head));
      // The view follows the hero, who stands still: she is moved by what is left between her head and the spot.
      for (int again = 0; again < 2; ++again) {
        stage().run(again == 0 ? 1.0f : 0.3f);
        mira.setPosition(mira.getPosition() + (head - mira.getHeadArea().center()));
      }
      stage().run(0.3f);
      const std::string spot = fmt::format("her head {} {} off Fame's caption, at {:.0f} {:.0f}", off.x, off.y,
                                           mira.getHeadArea().center().x, mira.getHeadArea().center().y);
      const std::optional<Rect> shown = expectHerNameUnderHerMarkOffHim(mira, spot);
      if (!shown) continue;
      const Rect name = *shown;
      const Rect figure = mira.getFigureArea();
      EXPECT_LE(std::abs(name.center().x - figure.center().x), kSmallStep)
          << spot << fmt::format(": her name at {} over her figure at {}", describe(name), describe(figure));
      for (const Rect& caption : captions) {
        const float rows = std::min(name.maxY(), caption.maxY()) - std::max(name.minY(), caption.minY());
        const float across = std::max(caption.minX() - name.maxX(), name.minX() - caption.maxX());
        const float up = std::max(caption.minY() - name.maxY(), name.minY() - caption.maxY());
        EXPECT_FALSE((rows > 0 && across < kOffACaption) || (across < 0 && up < kUnderACaption))
            << spot << fmt::format(": her name at {} beside a caption at {}", describe(name), describe(caption));
      }
      // And it stays while she breathes and nobody moves.
      for (int frame = 1; frame <= 120; ++frame) {
        stage().step();
        if (shownLetters(mira).size() == 1) continue;
        ADD_FAILURE() << spot << fmt::format(": frame {}: her name gone", frame);
        break;
      }
    }
    stage().savePng(fmt::format("town-miras-name-between-fame-and-dailies-{}.png", window.width));
  }
}

// At 960 the titled hero stands a few steps left of Captain Mira, who has a quest for him, her head under the gap
// between the HUD's Fame and Dailies buttons: nobody else near, and his own label over his head, her name under her
// mark fits between the two captions a small step off the middle of her figure, and shows there.
TEST_F(Journey, TownShowsMirasNameBetweenTheFameAndDailiesCaptionsWithTheTitledHeroLeftOfHer) {
  const Point kLeftOfHer[] = {{-150, 10}, {-150, 20}};  // his feet from hers
  addCharacter({.name = "Fenan", .level = 30});
  NPC& mira = miraWithAQuestForTheTitledHero(*this, {960, 640});
  const Point spot = mira.getPosition() + Point(-200, 0);
  for (const Point left : kLeftOfHer) {
    mira.setPosition(spot);
    hero().setPosition(spot + left);
    stage().run(2);  // the view has come to him
    expectHerNameUnderHerMarkOffHim(mira, fmt::format("the hero {} {} of Mira", left.x, left.y));
  }
  stage().savePng("town-miras-name-between-fame-and-dailies-the-titled-hero-left-of-her-960.png");
}

// A titled hero stands a step behind Captain Mira, who has a quest for him, and a little more than a name's half to her
// right, off the HUD, where her name over her head would lie across his sword and shoulder, drawn under it, while her
// mark takes only the room kept about his label: her name steps aside off him, under her mark and over her head, as
// it would at its own place, rather than leave her mark alone.
TEST_F(Journey, TownShowsMirasNameUnderHerMarkWithTheTitledHeroAStepBehindHer) {
  const Point kBehindHer[] = {{110, 40}, {110, 60}, {120, 40}, {120, 60}};
  addCharacter({.name = "Fenan", .level = 30});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, window);
    const Point home = mira.getPosition();
    for (const Point behind : kBehindHer) {
      mira.setPosition(home);
      hero().setPosition(home + behind);
      stage().run(1);  // the view has come to him
      expectHerNameUnderHerMarkOffHim(mira, fmt::format("the hero {} {} of Mira", behind.x, behind.y));
    }
    stage().savePng(fmt::format("town-miras-name-with-the-titled-hero-behind-her-{}.png", window.width));
  }
}

// A titled hero stands a few steps to the right of Captain Mira, who has a quest for him, level with her or a little
// behind: her name under her mark ends short of the ribbon of his title, whose tails reach past the line of his name,
// and well off that line. Her name shows there, under her mark, rather than leave the mark alone.
TEST_F(Journey, TownShowsMirasNameBesideTheTitledHerosRibbon) {
  struct Spots {
    engine::Size window;
    std::vector<Point> hero;
  };
  const Spots kBesideHer[] = {{{1136, 640}, {{150, 0}, {150, 20}, {160, -10}}}, {{960, 640}, {{140, 10}, {140, 20}}}};
  addCharacter({.name = "Fenan", .level = 30});
  for (const Spots& spots : kBesideHer) {
    SCOPED_TRACE(test::sizeName(spots.window));
    NPC& mira = miraWithAQuestForTheTitledHero(*this, spots.window);
    const Point home = mira.getPosition();
    for (const Point beside : spots.hero) {
      mira.setPosition(home);
      hero().setPosition(home + beside);
      stage().run(1);  // the view has come to him
      expectHerNameUnderHerMarkOffHim(mira, fmt::format("the hero {} {} of Mira", beside.x, beside.y));
    }
    stage().savePng(fmt::format("town-miras-name-beside-the-titled-heros-ribbon-{}.png", spots.window.width));
  }
}

// Wren a step in front of a titled hero and aside, in the open street, her name beside his title: the tails of his
// title's ribbon, which reach past his words, are art, and her name stays over her hat beside them, where it shares a
// line with his letters three capitals off them and with the tails a capital off, rather than rise a line or more
// over her hat clear of his whole label, or give way.
TEST_F(Journey, TownKeepsWrensNameOverHerHatBesideTheTitledHerosRibbon) {
  struct Spots {
    engine::Size window;
    std::vector<Point> wren;  // from his feet
  };
  const Spots kBesideHim[] = {{{1136, 640}, {{60, -4}, {80, -4}, {-80, -4}}}, {{960, 640}, {{-80, 6}, {-80, -4}}}};
  constexpr float kMostOverHerPlace = 20;  // a name that looks for room stands no higher over its own place
  constexpr float kOffHisLetters = 42;     // three capitals: nearer, two names on one line read as one
  constexpr float kOffTheTails = 14;       // a capital
  addCharacter({.name = "Caelara", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const Spots& spots : kBesideHim) {
    SCOPED_TRACE(test::sizeName(spots.window));
    setWindowSize(spots.window);
    enterTown();
    if (hero().getUseTitle() == 0) {
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
    }
    Role& wren = test::standingStill(*this, "Wren");
    for (const int other : {kElder, kMira, kAlda})
      test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
    const Point at = Game::screenToWorldPos({spots.window.width / 2 - 40, 160});
    const auto footOverHer = [&] {
      stage().run(0.3f);
      const std::vector<Rect> letters = shownLetters(wren);
      return letters.empty() ? std::optional<float>() : letters.front().minY() - wren.getFigureArea().maxY();
    };
    for (const Point from : spots.wren) {
      const std::string spot = fmt::format("Wren {} {} of his feet", from.x, from.y);
      hero().setPosition(at + Point(0, 600));
      wren.setPosition(at + from);
      const std::optional<float> alone = footOverHer();
      ASSERT_TRUE(alone) << spot << ": her name with no one near";
      hero().setPosition(at);
      wren.setPosition(at + from);
      const std::optional<float> beside = footOverHer();
      if (!beside) {
        ADD_FAILURE() << spot << ": her name gone";
        continue;
      }
      EXPECT_LE(*beside - *alone, kMostOverHerPlace) << spot << ": her name " << *beside - *alone << " over its place";
      const Rect hers = shownLetters(wren).front();
      const auto apart = [&](const Rect& his) { return std::max(his.minX() - hers.maxX(), hers.minX() - his.maxX()); };
      const auto onItsRows = [&](const Rect& his) { return his.minY() < hers.maxY() && hers.minY() < his.maxY(); };
      for (const Rect& his : shownLetters(hero())) {
        EXPECT_FALSE(onItsRows(his) && apart(his) < kOffHisLetters)
            << spot << fmt::format(": her name at {}, his letters at {}", describe(hers), describe(his));
      }
      const engine::Node* head = hero().mHeadStuffNode.get();
      ASSERT_TRUE(head && head->isVisibleInTree()) << spot << ": his label";
      for (const engine::Node* part : head->getChildren()) {
        if (!part->isVisible() || !dynamic_cast<const engine::Sprite*>(part)) continue;
        const Rect ribbon = part->getWorldBoundingBox();
        EXPECT_FALSE(onItsRows(ribbon) && apart(ribbon) < kOffTheTails)
            << spot << fmt::format(": her name at {}, his ribbon at {}", describe(hers), describe(ribbon));
      }
    }
    stage().savePng(fmt::format("town-wrens-name-beside-the-titled-heros-ribbon-{}.png", spots.window.width));
  }
}

// Elder Rowan, with something for the hero, stands still beside the HUD's Gifts button, his name's left end a little
// off its caption, the hero standing still a few steps away: as he breathes his figure sways, and his name, which
// stands clear of the caption at one breath and would meet its margin at the next, must still neither come nor go while
// nobody moves.
TEST_F(Journey, TownHoldsElderRowansNameStillBesideTheGiftsButton) {
  const Point kOffTheCaption[] = {{84, -50}, {84, -10}, {88, -50}, {88, -10}};
  addCharacter({.level = 3});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    for (const int other : {kMira, kAlda}) test::npcOf(other)->setPosition(hero().getPosition() + Point(600, 300));
    NPC& elder = *test::npcOf(kElder);
    elder.showQuestSign(kQuestToHandIn);
    const engine::Node* gifts = test::findByText(*MainUI::current(), "Gifts");
    ASSERT_NE(gifts, nullptr) << "the Gifts button's caption";
    for (const Point off : kOffTheCaption) {
      const Rect caption = gifts->getWorldBoundingBox();
      const Point head(caption.maxX() + off.x, caption.center().y + off.y);
      // The view follows the hero, who stands still: the Elder is moved by what is left between his head and the spot.
      for (int again = 0; again < 2; ++again) {
        elder.setPosition(elder.getPosition() + (head - elder.getHeadArea().center()));
        stage().run(again == 0 ? 1.0f : 0.2f);
      }
      const std::string spot = fmt::format("his head {} {} of the caption's end", off.x, off.y);
      const bool atFirst = !shownLetters(elder).empty();
      for (int frame = 1; frame <= 120; ++frame) {
        stage().step();
        const bool now = !shownLetters(elder).empty();
        if (now == atFirst) continue;
        ADD_FAILURE() << spot
                      << fmt::format(": frame {}: his name {}, {} at first", frame, now ? "shown" : "gone",
                                     atFirst ? "shown" : "gone");
        break;
      }
    }
    stage().savePng(fmt::format("town-elder-rowans-name-beside-gifts-{}.png", window.width));
  }
}

// Wren walks across the street in front of Elder Rowan, who has something for the hero, the hero a few steps to his
// left: where her name rises over the room kept about the hero's label, a line or more over its place, it never stands
// level with the Elder's mark nearer it than two names on one line keep, where "Wren" and his "?" would read as one,
// and her as the one with the quest.
TEST_F(Journey, TownKeepsWrensNameOffElderRowansMarkAsSheWalksPastHim) {
  constexpr float kOnOneLine = 48;
  constexpr float kOneLine = 20;
  struct Walk {
    float hero;   // across from the Elder
    float front;  // how far in front of him she walks
  };
  constexpr Walk kWalks[] = {{-175, 25}, {-175, 35}, {-150, 30}};
  struct Seen {
    std::string when;
    Rect hers;
    float overHerHead;
    std::optional<Rect> mark;
  };
  addCharacter({.level = 3});
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& elder = elderRowanWithAMark(*this, window, kQuestToHandIn);
    Role& wren = test::standingStill(*this, "Wren");
    const Point home = elder.getPosition();
    std::vector<Seen> seen;
    for (const Walk walk : kWalks) {
      for (const float way : {1.0f, -1.0f}) {
        hero().setPosition(home + Point(walk.hero, 0));
        wren.setPosition(home + Point(-200 * way, -walk.front));
        stage().run(1);
        wren.walkTo(home + Point(200 * way, -walk.front), 0, "walk");
        for (int frame = 0; frame < 200; ++frame) {
          stage().step();
          const engine::Node* mark = elder.getQuestSign();
          const std::optional<Rect> sign =
              mark && mark->isVisibleInTree() ? std::optional(mark->getWorldBoundingBox()) : std::nullopt;
          for (const Rect& hers : shownLetters(wren)) {
            seen.push_back({fmt::format("the hero {} of the Elder, Wren {} in front going {}: frame {}", walk.hero,
                                        walk.front, way > 0 ? "right" : "left", frame),
                            hers, hers.minY() - wren.getHeadArea().maxY(), sign});
          }
        }
      }
    }
    // Her name's own place over her head: the lowest it stood, in the open street at either end of her walks.
    ASSERT_FALSE(seen.empty()) << "her name";
    const float ownPlace = std::min_element(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
                             return a.overHerHead < b.overHerHead;
                           })->overHerHead;
    for (const Seen& one : seen) {
      if (!one.mark || one.overHerHead - ownPlace < kOneLine) continue;
      const Rect& sign = *one.mark;
      if (one.hers.maxY() <= sign.minY() || sign.maxY() <= one.hers.minY()) continue;
      const float apart = std::max(sign.minX() - one.hers.maxX(), one.hers.minX() - sign.maxX());
      EXPECT_GE(apart, kOnOneLine) << one.when
                                   << fmt::format(": her letters at {}, risen {} px, beside his mark at {}",
                                                  describe(one.hers), one.overHerHead - ownPlace, describe(sign));
    }
  }
}

// The titled hero stands a step in front of Elder Rowan, who has something for him, or of Wren, a passer-by, their
// faces hidden behind his hat: his label stays over his head, and neither name stands over his hat in its place, where
// it would read as his.
TEST_F(Journey, TownKeepsTheTitledHerosLabelBeforeAFaceBehindHisHat) {
  struct Behind {
    const char* who;
    Point from;  // his feet to hers
  };
  constexpr Behind kBehindHim[] = {{"Elder Rowan", {-24, 35}},
                                   {"Elder Rowan", {0, 40}},
                                   {"Elder Rowan", {-40, 40}},
                                   {"Wren", {-16, 25}},
                                   {"Wren", {0, 35}}};
  addCharacter({.name = "Koria", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    if (hero().getUseTitle() == 0) {
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
    }
    Role& wren = test::standingStill(*this, "Wren");
    NPC& elder = *test::npcOf(kElder);
    elder.showQuestSign(kQuestToHandIn);
    for (const int other : {kMira, kAlda}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-600, 300));
    const Point at = Game::screenToWorldPos({window.width / 2.0f - 40, 160});
    for (const Behind& behind : kBehindHim) {
      LivingObject& her = std::string(behind.who) == "Wren" ? static_cast<LivingObject&>(wren) : elder;
      LivingObject& away = &her == &wren ? static_cast<LivingObject&>(elder) : wren;
      away.setPosition(at + Point(600, 600));
      hero().setPosition(at);
      her.setPosition(at + behind.from);
      stage().run(0.5f);
      const std::string spot = fmt::format("{} {} {} behind his feet", behind.who, behind.from.x, behind.from.y);
      const std::optional<Rect> head = test::drawnHeadOf(hero());
      ASSERT_TRUE(head) << spot << ": his head";
      const Rect face = her.getFaceArea();
      ASSERT_TRUE(head->contains(face.center()) && head->minX() <= face.minX() && face.maxX() <= head->maxX())
          << spot << fmt::format(": her face at {} behind his head at {}", describe(face), describe(*head));
      EXPECT_FALSE(shownLetters(hero()).empty()) << spot << ": his label gone";
      for (const Rect& hers : shownLetters(her)) {
        EXPECT_FALSE(hers.minX() < head->center().x && head->center().x < hers.maxX() &&
                     hers.minY() < head->maxY() + 60)
            << spot << fmt::format(": the name at {} over his hat at {}", describe(hers), describe(*head));
      }
    }
    stage().savePng(fmt::format("town-titled-heros-label-before-a-face-behind-his-hat-{}.png", window.width));
  }
}

// A new hero has just taken Captain Mira's quest, her mark gone, and stands beside her, level with her or a little in
// front, his VIP badge before his name: her name, where it rises over his label, never stands stacked on his letters,
// where it would read as his title.
TEST_F(Journey, TownKeepsMirasNameOffTheHerosLettersOnceHerQuestIsTaken) {
  const Point kBesideHer[] = {{-60, 0}, {-80, 0}, {-50, -10}, {-70, -20}, {-100, 0}};
  constexpr float kStackedWithin = 40;  // a name's foot nearer than this over his letters reads as his label's top line
  addCharacter({.name = "Galmund", .level = 2},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 900));
    for (const int other : {kElder, kAlda}) test::npcOf(other)->setPosition(hero().getPosition() + Point(-900, 300));
    NPC& mira = *test::npcOf(kMira);
    mira.showQuestSign(0);
    const Point home = mira.getPosition() + Point(-300, 0);
    for (const Point from : kBesideHer) {
      const std::string spot = fmt::format("the hero {} {} of Mira", from.x, from.y);
      mira.setPosition(home);
      hero().setPosition(home + from);
      stage().run(1.5f);
      const std::vector<Rect> his = shownLetters(hero());
      for (const Rect& hers : shownLetters(mira)) {
        for (const Rect& line : his) {
          const float shared = std::min(hers.maxX(), line.maxX()) - std::max(hers.minX(), line.minX());
          EXPECT_FALSE(hers.minY() >= line.maxY() && hers.minY() - line.maxY() < kStackedWithin &&
                       shared > line.size.width / 3)
              << spot << fmt::format(": her name at {} stacked on his letters at {}", describe(hers), describe(line));
        }
      }
    }
    stage().savePng(fmt::format("town-miras-name-off-the-heros-letters-her-quest-taken-{}.png", window.width));
  }
}

// Wren walks behind Elder Rowan, who has a quest for a new hero standing beside him, while his mark shows over his
// head without his name: her name never stands right over that mark, where "Wren" and his "!" would read as one label,
// and the mark, over her hat behind his head, as hers.
TEST_F(Journey, TownKeepsWrensNameOffElderRowansMarkAloneAsSheWalksBehindHim) {
  constexpr float kOverTheMark = 14;  // a capital: nearer over the mark, her name reads as its label
  addCharacter({.name = "Galmund", .level = 1},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    NPC& elder = elderRowanWithAMark(*this, window, kQuestToAccept);
    Role& wren = test::standingStill(*this, "Wren");
    const Point home = Game::screenToWorldPos({window.width / 2 + 60, 200});
    int alone = 0;
    for (const float heroAt : {-60.0f, -90.0f}) {
      for (const float behind : {10.0f, 20.0f, 30.0f, 40.0f}) {
        for (const float way : {1.0f, -1.0f}) {
          elder.setPosition(home);
          hero().setPosition(home + Point(heroAt, -5));
          wren.setPosition(home + Point(-150 * way, behind));
          stage().run(0.5f);
          wren.walkTo(home + Point(150 * way, behind), 0, "walk");
          for (int frame = 0; frame < 150; ++frame) {
            stage().step();
            const engine::Node* mark = elder.getQuestSign();
            if (!mark || !mark->isVisibleInTree() || !shownLetters(elder).empty()) continue;
            ++alone;
            const Rect sign = mark->getWorldBoundingBox();
            for (const Rect& hers : shownLetters(wren)) {
              const bool shared = hers.minX() < sign.maxX() && sign.minX() < hers.maxX();
              EXPECT_FALSE(shared && hers.minY() >= sign.minY() && hers.minY() - sign.maxY() < kOverTheMark)
                  << fmt::format(
                         "the hero {} of the Elder, Wren {} behind going {}: frame {}: her name at {} over "
                         "his mark at {}",
                         heroAt, behind, way > 0 ? "right" : "left", frame, describe(hers), describe(sign));
            }
          }
        }
      }
    }
    EXPECT_GT(alone, 0) << "his mark shown without his name";
    wren.setPosition(home + Point(0, 20));
    stage().run(0.5f);
    stage().savePng(fmt::format("town-wrens-name-off-elder-rowans-mark-alone-{}.png", window.width));
  }
}

// The titled hero walks down the street while "Find a player" stands over it, his label, lowered onto his hair where
// the HUD takes its place, coming to the box's lower corner: every frame his label shows whole clear of the box, or
// gives way whole, never with its ribbon under the box's rim and his name beneath it.
TEST_F(Journey, TownHidesTheTitledHerosLabelWholeAsHeWalksUnderTheFriendsSearch) {
  addCharacter({.name = "Doran", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(test::sizeName(window));
    setWindowSize(window);
    enterTown();
    if (hero().getUseTitle() == 0) {
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
    }
    const Point home = hero().getPosition();
    for (const float down : {80.0f, 110.0f, 140.0f}) {
      hero().setPosition(home);
      stage().run(1);  // the view has come to him
      press(*this, "onMenuItemFriendClicked");
      press(*this, "onMenuItemSearchFriendClicked");
      ASSERT_TRUE(shows("Find a player"));
      const Rect box = searchBox(scene());
      ASSERT_GT(box.size.width, 0) << "the search's box";
      hero().walkTo(home + Point(0, -down), 0, "walk");
      for (int frame = 0; frame < 120; ++frame) {
        stage().step();
        if (const std::optional<Rect> cut = partUnder(box)) {
          ADD_FAILURE() << fmt::format(
              "walked {} down, frame {}: his label shown with a part at {} under the box at {}", down, frame,
              describe(*cut), describe(box));
          break;
        }
      }
      press(*this, "onMenuItemCancelSearchClicked");
      stage().run(0.1f);
      stage().pressEditKey(engine::EditKey::Escape);
      waitForAnswers();
    }
    stage().savePng(fmt::format("town-titled-heros-label-under-the-friends-search-{}.png", window.width));
  }
}

// At 960 "Find a player" stands over the street, and the titled hero stands below its lower left corner, Elder Rowan,
// who has something for him, level with him a step to either side: where his label steps off its place, over the
// Elder's mark or down onto his hair, it shows whole clear of the box or gives way whole, wherever it stands now.
TEST_F(Journey, TownHidesTheTitledHerosLabelWholeWhereItStepsUnderTheFriendsSearch) {
  constexpr float kAcross[] = {-160, -140, -120};  // from his first spot
  addCharacter({.name = "Doran", .level = 30},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  NPC& elder = elderRowanWithAMark(*this, {960, 640}, kQuestToAccept);
  if (hero().getUseTitle() == 0) {
    server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
    waitForAnswers();
  }
  test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 900));
  const Point home = hero().getPosition();
  press(*this, "onMenuItemFriendClicked");
  press(*this, "onMenuItemSearchFriendClicked");
  ASSERT_TRUE(shows("Find a player"));
  const Rect box = searchBox(scene());
  ASSERT_GT(box.size.width, 0) << "the search's box";
  int shown = 0;
  for (const float across : kAcross) {
    for (float down = 72; down <= 136; down += 8) {
      for (const float side : {-80.0f, 80.0f}) {
        hero().setPosition(home + Point(across, -down));
        elder.setPosition(home + Point(across + side, -down));
        stage().run(0.2f);
        const std::optional<Rect> cut = partUnder(box);
        shown += hero().mHeadStuffNode->isVisibleInTree() ? 1 : 0;
        EXPECT_FALSE(cut) << fmt::format("the hero {} {} of his first spot, the Elder {} aside: his label shown",
                                         across, -down, side)
                          << (cut ? fmt::format(" with a part at {} under the box at {}", describe(*cut), describe(box))
                                  : "");
      }
    }
  }
  EXPECT_GT(shown, 0) << "his label shown clear of the box";
  stage().savePng("town-titled-heros-label-stepped-under-the-friends-search-960.png");
}

namespace {

/// What is amiss, a second after her dialog was shut, with the hero's label and the name of `npc`, whom he walked onto
/// to speak to: either not shown, the two across each other, one across the head of anyone near, hers off her head, or
/// his out of the window or under a caption of the HUD. Empty where all is well. With `heMayYield`, his label may give
/// way to her name where the HUD leaves no room for both.
std::vector<std::string> namesFaultsBeside(const NPC& npc, const std::vector<const LivingObject*>& heads,
                                           bool heMayYield) {
  std::vector<std::string> faults;
  const std::vector<Rect> his = shownLetters(hero());
  const std::vector<Rect> hers = shownLetters(npc);
  if (his.empty() && !heMayYield) faults.emplace_back("his label not shown");
  if (hers.empty()) faults.emplace_back("her name not shown");
  for (const Rect& mine : his) {
    for (const Rect& theirs : hers) {
      if (mine.intersects(theirs))
        faults.push_back(fmt::format("his letters at {} across hers at {}", describe(mine), describe(theirs)));
    }
    const Rect window({}, engine::winSize());
    if (!window.contains(mine.origin) || !window.contains({mine.maxX(), mine.maxY()}))
      faults.push_back(fmt::format("his letters at {} out of the window", describe(mine)));
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      auto* caption = dynamic_cast<engine::Label*>(node);
      const std::optional<Rect> ink =
          caption && caption->isVisibleInTree() ? test::inkInWindow(*caption) : std::nullopt;
      if (ink && ink->intersects(mine))
        faults.push_back(fmt::format("his letters at {} under the HUD's {}", describe(mine), caption->getString()));
    }
  }
  const GxBone* face = npc.getArmature() ? npc.getArmature()->getBone("face") : nullptr;
  const engine::Sprite* facePicture = face ? face->getDisplay() : nullptr;
  for (const Rect& theirs : hers) {
    const float head = npc.getHeadArea().center().x;
    if (!(theirs.minX() < head && head < theirs.maxX()))
      faults.push_back(fmt::format("her name at {} off her head at {:.0f}", describe(theirs), head));
    if (facePicture && facePicture->getWorldBoundingBox().intersects(theirs))
      faults.push_back(fmt::format("her name at {} across her face at {}", describe(theirs),
                                   describe(facePicture->getWorldBoundingBox())));
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      auto* caption = dynamic_cast<engine::Label*>(node);
      const std::optional<Rect> ink =
          caption && caption->isVisibleInTree() ? test::inkInWindow(*caption) : std::nullopt;
      if (ink && ink->intersects(theirs))
        faults.push_back(fmt::format("her name at {} under the HUD's {}", describe(theirs), caption->getString()));
    }
  }
  // Her name at its own place may lie on the tip of her own helmet's plume, as it does with nobody near.
  for (const LivingObject* one : heads) {
    const std::optional<Rect> head = test::drawnHeadOf(*one);
    if (!head) continue;
    for (const std::vector<Rect>* letters : {&his, &hers}) {
      if (letters == &hers && one == &npc) continue;
      for (const Rect& line : *letters) {
        if (line.intersects(*head))
          faults.push_back(fmt::format("letters at {} across the head at {}", describe(line), describe(*head)));
      }
    }
  }
  return faults;
}

}  // namespace

namespace {

/// The hero taps `givers` in turn in windows of `windows`' sizes, `titled` or not, and shuts each
/// one's dialog by its X: within a second his label and her name both show, clear of each other and of every head, hers
/// over her own head, and they stay so while he stands. With `fromTheRight` he first runs to a spot right of her, so
/// that he comes to her from her right.
void shutsEachGiversDialog(Journey& journey, bool titled, const std::vector<int>& givers = {kElder, kMira, kAlda},
                           const std::vector<engine::Size>& windows = {{1136, 640}, {960, 640}},
                           bool fromTheRight = false) {
  for (const engine::Size window : windows) {
    SCOPED_TRACE(fmt::format("{}, {}{}", titled ? "titled" : "untitled", test::sizeName(window),
                             fromTheRight ? ", from the right" : ""));
    journey.setWindowSize(window);
    journey.enterTown();
    if (titled && hero().getUseTitle() == 0) {
      journey.server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      journey.waitForAnswers();
      journey.enterTown();  // the title's screen that the grant opens is gone, and he wears it
    }
    ASSERT_EQ(hero().getUseTitle() != 0, titled);
    // By the HUD's Fame, Dailies and Festivals buttons, which stand there from level 20, his label may give way to her
    // name.
    const bool byTheHud = hero().getLvl() >= 20;
    // Wren, who strolls about the town, is kept off: she would crowd the two as she passed.
    test::standingStill(journey, "Wren").setPosition(hero().getPosition() + Point(0, 600));
    for (const int giver : givers) {
      NPC& npc = *test::npcOf(giver);
      if (fromTheRight) {
        const Point spot = npc.getPosition() + Point(150, 0);
        hero().walkTo(spot, 0, "run");
        journey.waitUntil(
            [&] {
              const Point off = hero().getPosition() - spot;
              return std::hypot(off.x, off.y) < 8 && hero().getState() != ObjState::Walk;
            },
            "the hero right of her");
      }
      test::talkTo(journey, giver);
      journey.tapHandler("onMenuItemCloseClicked");
      ASSERT_FALSE(TaskDialog::mCurrent->isShowing());
      const std::vector<const LivingObject*> heads = {&hero(), test::npcOf(kElder), test::npcOf(kMira),
                                                      test::npcOf(kAlda)};
      std::vector<std::string> faults;
      (void)journey.stage().runUntil([&] { return (faults = namesFaultsBeside(npc, heads, byTheHud)).empty(); }, 1);
      EXPECT_THAT(faults, IsEmpty()) << "giver " << giver << " a second after her dialog";
      // And they stay while he stands there and she breathes.
      for (int frame = 1; frame <= 90 && faults.empty(); ++frame) {
        journey.stage().step();
        faults = namesFaultsBeside(npc, heads, byTheHud);
        EXPECT_THAT(faults, IsEmpty()) << "giver " << giver << ", frame " << frame << " after they showed";
      }
      journey.stage().savePng(fmt::format("town-names-after-the-dialog-{}-{}-level-{}{}-{}.png", giver,
                                          titled ? "titled" : "untitled", hero().getLvl(),
                                          fromTheRight ? "-from-the-right" : "", window.width));
    }
  }
}

}  // namespace

// A new hero, untitled and then titled, taps Elder Rowan, Captain Mira and Alda in turn, and shuts each one's dialog by
// its X. He stands where he walked onto her, his feet on hers.
TEST_F(Journey, TownShowsTheHerosLabelAndTheNameOfWhomHeSpokeToOnceHerDialogIsShut) {
  for (const bool titled : {false, true}) shutsEachGiversDialog(*this, titled);
}

// The same for a titled hero at a level where the HUD's Fame, Dailies and Festivals buttons stand by the Elder's house:
// the Fame button's caption takes the Elder's name's place, so it steps aside over the hero's head, which his label
// left to it.
TEST_F(Journey, TownShowsTheTitledHerosLabelAndTheNameOfWhomHeSpokeToByTheHudsButtons) {
  addCharacter({.name = "Lyselle", .templateId = 6, .level = 20});
  shutsEachGiversDialog(*this, true, {kElder, kMira, kAlda}, {{1136, 640}});
}

// The same where he comes to each from her right, as by the HUD's portrait of her from further up the street: every
// step of his label to the right meets the Fame button's caption, so his label gives way to her name while he stands
// on her.
TEST_F(Journey, TownShowsTheTitledHerosLabelAndTheNameOfWhomHeSpokeToComingFromHerRight) {
  addCharacter({.name = "Lyselle", .templateId = 6, .level = 20});
  shutsEachGiversDialog(*this, true, {kElder, kMira, kAlda}, {{1136, 640}, {960, 640}}, true);
}

// At 960 the titled hero taps Steward Alda, who stands under the HUD's Fame button, and shuts her dialog: the button
// leaves her name no room however his label steps aside, and while the two stand so the town's names are laid out once
// a frame, not searched again each frame.
TEST_F(Journey, TownSearchesNoMoreForRoomThatNoStepOfTheHerosLabelGives) {
  constexpr int kFrames = 60;
  addCharacter({.name = "Lyselle", .templateId = 6, .level = 20});
  setWindowSize({960, 640});
  enterTown();
  server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
  waitForAnswers();
  enterTown();  // the title's screen that the grant opens is gone, and he wears it
  test::standingStill(*this, "Wren").setPosition(hero().getPosition() + Point(0, 600));
  test::talkTo(*this, kAlda);
  tapHandler("onMenuItemCloseClicked");
  stage().run(5);  // the view has all but come to him
  ASSERT_TRUE(shownLetters(*test::npcOf(kAlda)).empty()) << "her name has room beside him: nothing to search";
  const std::size_t before = townsNamesLaidOut();
  stage().step(kFrames);
  EXPECT_LT(townsNamesLaidOut() - before, 2 * kFrames) << "layouts of the town's names in " << kFrames << " frames";
}
