// The HUDs' texts against what the world and the chat put beside them: every text where a player can read it.

#include <functional>
#include <set>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Saturating.h"
#include "config/role/RoleCfg.h"
#include "core/object/LivingObject.h"
#include "core/object/NPC.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "features/social/ChatTicker.h"
#include "graph/Kit.h"
#include "graph/ObjLayer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Titles.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Session.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/Huds.h"
#include "uilogic/TagAccess.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/SystemAnnouncement.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using engine::Size;
using test::Journey;

namespace {

constexpr Size kWindows[] = {{960, 640}, {1136, 640}};

/// Brings another player, Vera, into the town, and waits for her figure.
Role& veraArrives(Journey& journey) {
  journey.playerArrives(71000, "Vera", 2);
  Role* vera = nullptr;
  journey.waitUntil(
      [&] {
        for (engine::Node* node : Game::mObjLayer->getChildren()) {
          if (auto* role = dynamic_cast<Role*>(node); role && role->getName() == "Vera") vera = role;
        }
        return vera != nullptr;
      },
      "the visitor");
  return *vera;
}

/// Makes everyone in the town but the hero stand where they are put, rather than stroll about, and puts all but `kept`
/// far off the street: where chance sends Wren and a visitor depends on how many frames the town took to come.
void standStillAllBut(const Role& kept) {
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    auto* role = dynamic_cast<Role*>(node);
    if (!role || role == Game::mMainRole) continue;
    role->RolesAIStop();
    if (role != &kept) role->setPosition(Game::screenToWorldPos({-400, 100}));
  }
}

notify_worldchat worldLine(const std::string& name, const std::string& text) {
  notify_worldchat line;
  line.senderId = 424242;
  line.senderName = name;
  line.senderTemplateId = 2;
  line.senderLevel = 30;
  line.text = text;
  return line;
}

TEST_F(Journey, HudTextsChatTickerKeepsClearOfTheButtonsAndInsideTheWindow) {
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    server().push(worldLine("Bartholomew", "Who else is going to the Whispering Woods? The ogres there drop ore."));
    server().push(worldLine("Wren", "The gate is quiet today, and the wolves keep to the hills beyond the ford."));
    waitForAnswers();
    stage().step();  // the ticker lays its rows out once a frame
    ASSERT_THAT(chatTableView::of(MainUI::current())->lines(), SizeIs(2));
    stage().savePng(fmt::format("hud_texts/ticker_{}x{}.png", window.width, window.height));
    // The names over the heads in the town, under the HUD, are read with it.
    EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    // The stick lies in the game's layer beneath the HUD, and grows with the window's width.
    engine::Rect stick;
    for (engine::Node* node : test::allNodes(*Game::current()->getJoystick())) {
      if (dynamic_cast<engine::Sprite*>(node) && test::isOnScreen(*node)) {
        stick = stick.size.width > 0 ? stick.united(node->getWorldBoundingBox()) : node->getWorldBoundingBox();
      }
    }
    ASSERT_GT(stick.size.width, 0);
    for (engine::Node* node : test::allNodes(*chatTableView::of(MainUI::current()))) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (label && !label->getString().empty() && test::isOnScreen(*label)) {
        EXPECT_FALSE(label->getWorldBoundingBox().intersects(stick)) << label->getString() << " on the stick";
      }
    }
  }
}

// A function that opens while the HUD's icons are folded is announced by a bubble at the expand button, which lies
// over none of the captions beside it and stays inside the window.
TEST_F(Journey, HudTextsUnlockBubbleKeepsClearOfTheCaptions) {
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    notify_lvl_up notice;
    notice.level = 7;  // the guilds open, folded under the expand button
    server().push(notice);
    waitForAnswers();
    uiMgr().closeScreen(uiMgr().find("NewConfirmDialog"));
    stage().run(0.5f);
    stage().savePng(fmt::format("hud_texts/unlock_bubble_{}x{}.png", window.width, window.height));

    engine::Rect bubble;
    std::vector<const engine::Label*> captions;
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      const bool inBubble = [node] {
        for (const engine::Node* up = node; up; up = up->getParent()) {
          if (dynamic_cast<const NewPromptUI*>(up)) return true;
        }
        return false;
      }();
      if (!test::isOnScreen(*node)) continue;
      if (inBubble) {
        const engine::Rect box = node->getWorldBoundingBox();
        bubble = bubble.size.width > 0 ? bubble.united(box) : box;
      } else if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty()) {
        captions.push_back(label);
      }
    }
    ASSERT_GT(bubble.size.width, 0) << "the guilds are announced";
    EXPECT_TRUE(bubble.minX() >= 0 && bubble.maxX() <= window.width && bubble.minY() >= 0 &&
                bubble.maxY() <= window.height)
        << "the bubble inside the window";
    for (const engine::Label* caption : captions) {
      EXPECT_FALSE(caption->getWorldBoundingBox().intersects(bubble))
          << "the bubble over \"" << caption->getString() << '"';
    }
  }
}

/// The names of the town's people that show where one of the HUD's texts or buttons lies.
std::vector<std::string> namesUnderTheHud() {
  std::vector<HudCaption> captions;
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && !label->getString().empty() && label->isRunning() && label->isVisibleInTree())
      captions.push_back({label->getWorldBoundingBox()});
    const auto* button = dynamic_cast<engine::MenuItem*>(node);
    const auto* icon = button ? dynamic_cast<const engine::Sprite*>(button->getNormalImage()) : nullptr;
    if (icon && icon->getImageName() != "Transparent.png" && button->isRunning() && button->isVisibleInTree())
      captions.push_back({button->getWorldBoundingBox(), true});
  }
  std::vector<std::string> found;
  const auto check = [&](const engine::Node& shown, const std::string& what) {
    if (!shown.isVisibleInTree()) return;
    for (const HudCaption& caption : captions) {
      if (isUnderCaption(shown.getWorldBoundingBox(), caption)) found.push_back(what);
    }
  };
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
    const auto* npc = dynamic_cast<LivingObject*>(object);
    if (const auto* name = npc ? dynamic_cast<engine::Label*>(npc->mNameLabel.get()) : nullptr)
      check(*name, name->getString());
  }
  // The hero's name, and a title over it.
  for (const engine::Node* part : Game::mMainRole->mHeadStuffNode->getChildren()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(part)) check(*label, label->getString());
    if (dynamic_cast<const engine::Sprite*>(part)) check(*part, "the hero's title");
  }
  return found;
}

TEST_F(Journey, HudTextsNoNameOfTheTownsPeopleShowsUnderACaption) {
  constexpr int kFramesBetweenChecks = 10;
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    if (Game::mMainRole->getUseTitle() == 0) {
      constexpr int kWayfarer = 101;  // worn at once, as a first title is
      server().withSession([](practice::Session& session) { practice::grantTitle(session, kWayfarer); });
      waitForAnswers();
      ASSERT_EQ(Game::mMainRole->getUseTitle(), kWayfarer);
    }
    std::set<std::string> under;
    std::set<std::string> found;  // by the text-fit check, which reads the names with the HUD, now and then
    int namesSeen = 0;
    // Across the town and back at the top of its band, with the HUD's icons folded and then unfolded.
    stage().keyDown(engine::kKeyUp);
    stage().run(2);
    stage().keyUp(engine::kKeyUp);
    const float start = Game::mMainRole->getPositionX();
    for (int pass = 0; pass < 2; ++pass) {
      // Never past where the hero came in, on the right, where the gate would take him to the copies.
      for (const engine::Key key : {engine::kKeyLeft, engine::kKeyRight}) {
        stage().keyDown(key);
        for (int frame = 0; frame < 120 && (key == engine::kKeyLeft || Game::mMainRole->getPositionX() < start);
             ++frame) {
          stage().run(0.05f);
          for (const std::string& name : namesUnderTheHud()) under.insert(name);
          if (frame % kFramesBetweenChecks == 0) {
            for (std::string& finding : test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}))
              found.insert(std::move(finding));
          }
          for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
            const auto* npc = dynamic_cast<LivingObject*>(object);
            if (npc && npc->mNameLabel && test::isOnScreen(*npc->mNameLabel)) ++namesSeen;
          }
        }
        stage().keyUp(key);
      }
      tapHandler("onMenuItemHandClicked");
      stage().run(1);
    }
    EXPECT_THAT(under, IsEmpty());
    EXPECT_THAT(found, IsEmpty());
    EXPECT_GT(namesSeen, 0) << "the names show where nothing of the HUD lies";
  }
}

// A visitor whose name would reach a few pixels into the side of a round icon of the HUD, where its picture is painted
// to the edge, or end right at its side, has it shown a step aside, and one whose name would reach into the foot of the
// hero's frame has it shown a little lower, over her head: never with some of its letters under the picture, and never
// left out where a place beside is free.
TEST_F(Journey, HudTextsAVisitorsNameStepsAsideFromAnIconAndDownFromTheFrame) {
  constexpr float kInto = 6;  // how far the name's box reaches into the icon's, less than a caption's margins
  addCharacter({.level = 30});
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Role* vera = &veraArrives(*this);
    // She comes where chance puts her, which may be beside the HUD or another figure, where her name stands aside.
    standStillAllBut(*vera);
    for (const int npc : {2001, 2002, 2003})
      test::npcOf(npc)->setPosition(Game::mMainRole->getPosition() + engine::Point(-600, 300));
    vera->setPosition(Game::screenToWorldPos(screenCenter() + engine::Point(200, -220)));
    stage().step(2);
    const engine::Node* fame = test::findByHandler(*MainUI::current(), "onMenuItemFamousHallClicked");
    ASSERT_TRUE(fame && test::isOnScreen(*fame));
    const engine::Rect icon = fame->getWorldBoundingBox();
    engine::Node& name = *vera->mHeadStuffNode->getChildren().front();
    // Where the name's box stands from her, taken while it stands at its own place in the open: a name that the last
    // place made rise or step aside would put her that much off.
    engine::Node& layer = *vera->getParent();
    const engine::Point nameFromHer = layer.convertToLocal(name.getWorldBoundingBox().origin) - vera->getPosition();
    // Puts the name's box with its lower left corner at `corner`, as it stands before it looks for room.
    const auto nameAt = [&](engine::Point corner) {
      vera->setPosition(layer.convertToLocal(corner) - nameFromHer);
      stage().step(2);
    };
    const auto findings = [] { return test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}); };
    const float height = name.getWorldBoundingBox().size.height;
    nameAt({icon.maxX() - kInto, icon.center().y - height / 2});
    stage().savePng(fmt::format("hud_texts/name_beside_an_icon_{}x{}.png", window.width, window.height));
    EXPECT_TRUE(vera->mHeadStuffNode->isVisible()) << "the name at the icon's side shows";
    EXPECT_GE(name.getWorldBoundingBox().minX(), icon.maxX()) << "a step aside, clear of the icon";
    EXPECT_THAT(findings(), IsEmpty());
    nameAt({icon.maxX() + kInto, icon.center().y - height / 2});
    EXPECT_TRUE(vera->mHeadStuffNode->isVisible()) << "the name beside the icon shows";
    // A name that would end a point or two short of the icon's other side, where it reads as one with the button's
    // picture, keeps a space off it as off another name.
    constexpr float kSpace = 6;
    const float wide = name.getWorldBoundingBox().size.width;
    for (const float short_ : {0.f, 2.f, 4.f}) {
      nameAt({icon.minX() - wide - short_, icon.center().y - height / 2});
      stage().savePng(fmt::format("hud_texts/name_short_of_an_icon_{}_{}x{}.png", short_, window.width, window.height));
      EXPECT_TRUE(vera->mHeadStuffNode->isVisible()) << "the name " << short_ << " short of the icon shows";
      const engine::Rect box = name.getWorldBoundingBox();
      EXPECT_TRUE(box.maxX() <= icon.minX() - kSpace || box.minX() >= icon.maxX() + kSpace)
          << fmt::format("{} short of the icon, the name from {} to {}, the icon from {} to {}", short_, box.minX(),
                         box.maxX(), icon.minX(), icon.maxX());
      EXPECT_THAT(findings(), IsEmpty());
    }

    // The frame of the hero's portrait and figures is a plate over the town, as an icon is: a name whose top
    // reaches into its foot, under none of its texts, is left out too.
    const engine::Node* frame = nullptr;
    for (engine::Node* node : test::allNodes(MainUI::current()->node(1100))) {
      if (!frame && dynamic_cast<engine::NineSlice*>(node)) frame = node;
    }
    ASSERT_TRUE(frame && test::isOnScreen(*frame));
    const engine::Rect plate = frame->getWorldBoundingBox();
    const float width = name.getWorldBoundingBox().size.width;
    ASSERT_LT(width, plate.size.width / 4);
    auto* letters = dynamic_cast<engine::Label*>(&name);
    ASSERT_NE(letters, nullptr);
    // How far the tops of the letters stand below the top of the name's box.
    const float margin = name.getWorldBoundingBox().maxY() - test::inkInWindow(*letters).value().maxY();
    // Puts the tops of the name's letters `into` the frame's foot.
    // Under the frame's right end: clear of the VIP badge and level, which reach down to the frame's foot, of the
    // frame's buttons, and of the battle pet's box beside the block under the frame.
    constexpr float kOffTheRightEnd = 12;
    const float left = plate.maxX() - width - kOffTheRightEnd;
    const auto lettersInto = [&](float into) { nameAt({left, plate.minY() + into + margin - height}); };
    lettersInto(kInto);
    stage().savePng(fmt::format("hud_texts/name_under_the_frame_{}x{}.png", window.width, window.height));
    EXPECT_TRUE(vera->mHeadStuffNode->isVisible()) << "the name under the frame's foot shows";
    EXPECT_LE(test::inkInWindow(*letters).value().maxY(), plate.minY()) << "lower, its letters clear of the frame";
    EXPECT_GE(test::inkInWindow(*letters).value().minY(), vera->getFigureArea().maxY()) << "still over her head";
    EXPECT_THAT(findings(), IsEmpty());
    lettersInto(-2);
    EXPECT_TRUE(vera->mHeadStuffNode->isVisible()) << "the name whose letters the frame leaves whole shows";
  }
}

// The hero walks up to Captain Mira as a level's lesson darkens the town: the two names over their heads stand
// apart, never side by side on one line with their letters touching, and each just over its owner's head: one whose
// place the lesson's bubble takes waits until it goes, rather than climbing far over the bubble.
class HudTextsNamesUnderALesson : public Journey, public WithParamInterface<Size> {};

TEST_P(HudTextsNamesUnderALesson, StandApartBesideTheTownsPeople) {
  constexpr float kSpace = 6;  // about a space between words of the names' letters
  const Size window = GetParam();
  setWindowSize(window);
  addCharacter({.name = "Morick", .level = 3},
               [](practice::Character& character) { character.saved["vip"]["level"] = 1; });
  enterTown();
  {
    const NPC* mira = nullptr;
    for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
      if (auto* npc = dynamic_cast<const NPC*>(object); npc && npc->getName() == "Captain Mira") mira = npc;
    }
    ASSERT_NE(mira, nullptr);
    // A tap on the street a step to her left, again as the view follows the hero.
    for (int tap = 0; tap < 6 && Game::mMainRole->getPosition().distanceTo(mira->getPosition()) > 60; ++tap) {
      const engine::Point spot = mira->getWorldPosition() + engine::Point(-65, -10);
      stage().tap({std::clamp(spot.x, 40.f, window.width - 40), spot.y});
      stage().run(1.5f);
    }
    ASSERT_LT(Game::mMainRole->getPosition().distanceTo(mira->getPosition()), 60) << "the hero beside her";
    test::riseALevel(*this);
    waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, "the lesson's shade");
    stage().run(1);
    stage().savePng(fmt::format("hud_texts/names_under_a_lesson_{}x{}.png", window.width, window.height));
    // Each name that shows stands just over its owner's head; the hero's waits only where the bubble takes its place.
    constexpr float kNearAbove = 30;  // from the top of the figure to the foot of the name's letters, at most
    auto* tip = test::findByType<ForceGuidanceTips>(scene());
    ASSERT_NE(tip, nullptr);
    const engine::Rect bubble = test::bubbleOf(*tip);
    for (const LivingObject* owner : std::vector<const LivingObject*>{Game::mMainRole, mira}) {
      engine::Node* head = overheadOf(*owner);
      ASSERT_NE(head, nullptr) << owner->getName();
      const float top = owner->getFigureArea().maxY();
      std::optional<engine::Rect> place;
      for (engine::Node* part : test::allNodes(*head)) {
        const engine::Rect box = part->getWorldBoundingBox();
        if (box.size.width > 0) place = place ? place->united(box) : box;
        auto* label = dynamic_cast<engine::Label*>(part);
        const auto ink = label && label->isVisibleInTree() ? test::inkInWindow(*label) : std::nullopt;
        if (ink) {
          EXPECT_LE(ink->minY() - top, kNearAbove) << owner->getName() << "'s name far over the head";
        }
      }
      if (owner == Game::mMainRole && !head->isVisible()) {
        ASSERT_TRUE(place);
        EXPECT_TRUE(bubble.intersects(*place)) << "the hero's name waits only under the bubble";
      }
    }
    // Of the names that show, each two lie one above the other, or a space apart on one line. Hers, whose place over
    // her head the hero's figure, his name and the bubble take, waits until they part.
    const std::vector<engine::Rect> names = namesInWindow();
    for (std::size_t one = 0; one < names.size(); ++one) {
      for (std::size_t other = one + 1; other < names.size(); ++other) {
        const engine::Rect& a = names[one];
        const engine::Rect& b = names[other];
        const bool oneAbove = a.minY() >= b.maxY() || b.minY() >= a.maxY();
        const float across = std::max(a.minX() - b.maxX(), b.minX() - a.maxX());
        EXPECT_TRUE(oneAbove || across >= kSpace)
            << fmt::format("names at ({}, {}) to ({}, {}) and ({}, {}) to ({}, {})", a.minX(), a.minY(), a.maxX(),
                           a.maxY(), b.minX(), b.minY(), b.maxX(), b.maxY());
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Journey, HudTextsNamesUnderALesson, ValuesIn(kWindows), test::namedBySize);

/// The picture of the broadcasts' band, in the window; empty when no band runs.
engine::Rect broadcastBand(engine::Node& scene) {
  auto* band = dynamic_cast<SystemAnnouncement*>(scene.getChildByTag(SystemAnnouncement::kTag));
  return band ? test::picturesBox(*band) : engine::Rect();
}

// A broadcast runs through its band over the town, where it hides none of the HUD's buttons, the Help button and the
// pet's portrait among them, and none of their captions.
TEST_F(Journey, HudTextsBroadcastRunsClearOfTheButtons) {
  addCharacter({.name = "Robin", .level = 10});
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    notify_broadcast notice;
    notice.kind = 4;
    notice.text = "rolename╩╨╧Sigrun";
    notice.announceOnly = 1;
    server().push(notice);
    waitForAnswers();
    std::vector<engine::Rect> buttons;
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      if (dynamic_cast<engine::MenuItem*>(node) && test::isOnScreen(*node))
        buttons.push_back(node->getWorldBoundingBox());
    }
    // The pet's portrait shows once a pet is out: where it would stand.
    buttons.push_back(test::picturesBox(*test::findByTags(*MainUI::current(), {1100, 8000}), true));
    ASSERT_NE(test::findByHandler(*MainUI::current(), "onMenuItemHelperClicked"), nullptr);
    bool ran = false;
    for (int step = 0; step < 16; ++step) {
      stage().run(0.5f);
      const engine::Rect band = broadcastBand(scene());
      if (band.size.width <= 0) continue;
      ran = true;
      if (step == 6) stage().savePng(fmt::format("hud_texts/broadcast_{}x{}.png", window.width, window.height));
      for (const engine::Rect& button : buttons) {
        EXPECT_FALSE(band.intersects(button)) << "over the button at (" << button.minX() << ", " << button.minY()
                                              << ")-(" << button.maxX() << ", " << button.maxY() << ")";
      }
      EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {"Robin", "Sigrun"}), IsEmpty()) << step;
    }
    EXPECT_TRUE(ran) << "the band ran";
  }
}

/// Which of the tips over the window a check reads: the figures, as those that a level raised, or every tip, as the
/// words that a screen told beside its figures too.
enum class Tips { Figures, Every };

/// The figures that rise over the window, as those that a level raised; with Tips::Every, every tip that shows.
std::vector<const engine::Label*> risingFigures(engine::Node& scene, Tips which = Tips::Figures) {
  std::vector<const engine::Label*> found;
  for (engine::Node* node : test::allNodes(scene)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (label && (which == Tips::Every || label->getString().find('+') != std::string::npos) &&
        test::isOnScreen(*label) && dynamic_cast<WritingTips*>(label->getParent()))
      found.push_back(label);
  }
  return found;
}

/// Where the hero's figure is drawn, hat and raised weapon included, in the window.
engine::Rect heroBox() {
  const MainRole& hero = *Game::mMainRole;
  const engine::Point feet = hero.convertToWorld({});
  const Size size = hero.getBoundingBox().size;
  const engine::Rect body(feet.x - size.width / 2, feet.y, size.width, size.height);
  const engine::Rect figure = hero.getFigureArea();
  return figure.size.isEmpty() ? body : body.united(figure);
}

/// Where each of the town's people and companions (the hero, the other players, the NPCs and the pets), not its gate,
/// is drawn, with whom, in the window: what its bones draw, or its row's box where they draw nothing.
std::vector<std::pair<std::string, engine::Rect>> figuresOfTheTown() {
  std::vector<std::pair<std::string, engine::Rect>> figures{{"the hero", heroBox()}};
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    const auto* figure = dynamic_cast<const LivingObject*>(node);
    if (!figure || figure == Game::mMainRole || !figure->isVisible() || figure->getObjType() == ObjType::Portal)
      continue;
    engine::Rect area = figure->getFigureArea();
    if (area.size.isEmpty()) {
      const engine::Point feet = figure->convertToWorld({});
      const Size size = figure->getBoundingBox().size;
      area = engine::Rect(feet.x - size.width / 2, feet.y, size.width, size.height);
    }
    figures.emplace_back(figure->getName(), area);
  }
  return figures;
}

/// Where the face of a figure drawn in `figure` lies: in its upper half, as the town's heads are about as tall as their
/// bodies, but the outer quarters, where a weapon or a hat's brim reaches.
engine::Rect faceOf(const engine::Rect& figure) {
  return {figure.minX() + figure.size.width / 4, figure.center().y, figure.size.width / 2, figure.size.height / 2};
}

/// Which of the figures of `whom` (everyone's, for none) the figures rising over the window lie over, the plate behind
/// each figure's letters included; with `faces`, only their faces.
std::vector<std::string> whoseFiguresTheRisingFiguresCover(engine::Node& scene, const std::set<std::string>& whom,
                                                           bool faces = false, Tips which = Tips::Figures) {
  std::vector<std::string> found;
  for (const engine::Label* figure : risingFigures(scene, which)) {
    engine::Rect plate = figure->getWorldBoundingBox();
    for (engine::Node* part : figure->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    for (const auto& [who, body] : figuresOfTheTown()) {
      // A figure that stands idle swings its cape and weapon by a few pixels beyond where it stood as a line set out.
      constexpr float kSwing = 4;
      const engine::Rect shared = plate.intersection(faces ? faceOf(body) : body);
      if ((whom.empty() || whom.count(who)) && shared.size.width > kSwing && shared.size.height > kSwing)
        found.push_back('"' + figure->getString() + "\" over " + who + (faces ? "'s face" : ""));
    }
  }
  return found;
}

/// What the figures rising over the window lie over, the plate behind each figure's letters included: one another, a
/// text that shows (a name over a head, a caption of the HUD), a button of the HUD, or the hero.
std::vector<std::string> whatTheRisingFiguresCover(engine::Node& scene, Tips which = Tips::Figures) {
  std::vector<std::string> found;
  const std::vector<const engine::Label*> risen = risingFigures(scene, which);
  for (const engine::Label* figure : risen) {
    engine::Rect plate = figure->getWorldBoundingBox();
    for (engine::Node* part : figure->getChildren()) plate = plate.united(part->getWorldBoundingBox());
    const auto over = [&](const std::string& what) { found.push_back('"' + figure->getString() + "\" over " + what); };
    for (const engine::Label* other : risen) {
      if (other != figure && plate.intersects(other->getWorldBoundingBox())) over('"' + other->getString() + '"');
    }
    for (engine::Node* node : test::allNodes(scene)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label && !label->getString().empty() && test::isOnScreen(*label) &&
          !dynamic_cast<WritingTips*>(label->getParent()) && plate.intersects(label->getWorldBoundingBox())) {
        over('"' + label->getString() + '"');
      }
    }
    for (engine::Node* node : test::allNodes(*MainUI::current())) {
      const auto* button = dynamic_cast<engine::MenuItem*>(node);
      if (button && test::isOnScreen(*node) && plate.intersects(node->getWorldBoundingBox())) {
        const engine::Rect box = node->getWorldBoundingBox();
        over(fmt::format("the HUD's button {} at ({}, {}) to ({}, {})", button->getHandlerName(), box.minX(),
                         box.minY(), box.maxX(), box.maxY()));
      }
    }
    if (plate.intersects(heroBox())) over("the hero");
  }
  return found;
}

class HudTextsLevelFigures : public Journey, public WithParamInterface<Size> {
 protected:
  /// Beside each of the town's people in turn, a step to their left, has `raise` bring figures up, and checks at every
  /// step of their way that they cover nothing, nor anyone's face; `kind` names their pictures.
  void riseBesideEachOfTheTownsPeople(const std::string& kind, const std::function<void()>& raise) {
    // Wren, who strolls about every town, stands where she is: a name that moves after the figures set out, as the
    // hero's rising over hers as she passes, is no place that they could keep clear of.
    test::standingStill(*this, "Wren");
    std::vector<engine::Point> spots;
    for (GameObject* npc : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc))
      spots.push_back(npc->getPosition() - engine::Point(100, 0));
    ASSERT_THAT(spots, Not(IsEmpty()));
    int risen = 0;
    for (std::size_t spot = 0; spot < spots.size(); ++spot) {
      SCOPED_TRACE(fmt::format("beside the town's person {}", spot + 1));
      Game::mMainRole->walkTo(spots[spot], 0, "run");
      waitUntil([&] { return Game::mMainRole->getPosition().distanceTo(spots[spot]) < 4; }, "the hero at the spot");
      raise();
      std::set<std::string> covered;
      for (int step = 0; step < 40; ++step) {
        if (uiMgr().find("NewConfirmDialog")) test::putAwayAnnouncements(*this);
        stage().run(0.1f);
        if (!risingFigures(scene()).empty()) ++risen;
        if (step == 16)
          stage().savePng(fmt::format("hud_texts/{}_figures_by_{}_{}.png", kind, spot + 1, GetParam().width));
        for (std::string& finding : whatTheRisingFiguresCover(scene())) covered.insert(std::move(finding));
        for (std::string& finding : whoseFiguresTheRisingFiguresCover(scene(), {}, true))
          covered.insert(std::move(finding));
      }
      EXPECT_THAT(covered, IsEmpty());
    }
    EXPECT_GT(risen, 0) << "the figures rose";
  }
};

// Level 17 opens the pet arena's lesson, whose town tip leads into the trials while the level's figures are still to
// rise: they wait, as the trials cover the town.
TEST_P(HudTextsLevelFigures, WaitWhileTheLessonOfTheirLevelCoversTheTown) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) { test::finishTheQuestsUpTo(character, 3508); });
  enterTown();
  test::riseALevel(*this);
  waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, "the town's tip");
  test::tapWhatTheGuidanceNames(*this, scene(), "the trials");
  ASSERT_TRUE(uiMgr().isOpen("OrdinaryActivityUI")) << "the tip leads into the trials";
  const std::string picture = fmt::format("hud_texts/level_figures_under_trials_{}.png", GetParam().width);
  for (int step = 0; step < 60; ++step) {
    stage().run(0.1f);
    if (step == 10) stage().savePng(picture);
    for (const engine::Label* figure : risingFigures(scene()))
      ADD_FAILURE() << '"' << figure->getString() << "\" over the trials at step " << step;
  }
}

// The figures of a level that opens nothing, rising over the town, halt out of sight while the hero's screen is open
// over them, and go on where they stopped once it is closed.
TEST_P(HudTextsLevelFigures, HaltUnderAScreenThatOpensOverThem) {
  setWindowSize(GetParam());
  addCharacter({.level = 22});
  enterTown();
  server().withSession([](practice::Session& session) {
    practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp());
  });
  waitUntil([] { return Game::mMainRole->getLvl() == 23; }, "the next level");
  waitUntil([this] { return !risingFigures(scene()).empty(); }, "the figures over the town");
  const std::string first = risingFigures(scene()).front()->getString();
  tapHandler("onMenuItemPeopleClicked");
  waitUntil([] { return uiMgr().isOpen("BagUI"); }, "the hero's screen");
  for (int step = 0; step < 30; ++step) {
    stage().run(0.1f);
    for (const engine::Label* figure : risingFigures(scene()))
      ADD_FAILURE() << '"' << figure->getString() << "\" over the hero's screen at step " << step;
  }
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("BagUI"); }, "the town again");
  stage().step(2);
  const std::vector<const engine::Label*> shown = risingFigures(scene());
  ASSERT_THAT(shown, Not(IsEmpty())) << "the figures, back with the town";
  EXPECT_EQ(shown.front()->getString(), first) << "the line that rose when the screen opened";
  stage().savePng(fmt::format("hud_texts/level_figures_after_screen_{}.png", GetParam().width));
}

// Beside each of the town's people in turn, the figures of a level rise clear of the names over heads, of the hero and
// of the HUD's texts and buttons, at every step of their way; the town's far ends, where the hero stands off the
// middle, among them.
TEST_P(HudTextsLevelFigures, KeepClearOfTheNamesAndTheHeroBesideEachOfTheTownsPeople) {
  setWindowSize(GetParam());
  addCharacter({.level = 22});
  enterTown();
  riseBesideEachOfTheTownsPeople("level", [this] {
    const int level = Game::mMainRole->getLvl();
    server().withSession([](practice::Session& session) {
      practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp() - session.character().exp);
    });
    waitUntil([level] { return Game::mMainRole->getLvl() == level + 1; }, "the next level");
  });
}

// The figures of a level reached in the town halt out of sight as the hero goes into a copy, and rise over none of
// the copy's count-down.
TEST_P(HudTextsLevelFigures, StayInTheTownWhenTheHeroGoesIntoACopy) {
  setWindowSize(GetParam());
  addCharacter({.level = 22});
  enterTown();
  server().withSession([](practice::Session& session) {
    practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp());
  });
  waitUntil([this] { return !risingFigures(scene()).empty(); }, "the figures over the town");
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", 503001);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() != nullptr; }, "the copy");
  for (int step = 0; step < 40; ++step) {
    stage().run(0.1f);
    if (step == 5) stage().savePng(fmt::format("hud_texts/level_figures_in_a_copy_{}.png", GetParam().width));
    for (const engine::Label* figure : risingFigures(scene()))
      ADD_FAILURE() << '"' << figure->getString() << "\" over the copy at step " << step;
  }
}

// A pet put into a cheering place lends its figures, which rise over the pets' screen with the screen's words that
// the pet cheers; the player closes it at once, before they have all risen: the rest rise over the town as its own
// lines do, clear of the hero, his name, every face, the HUD and one another, at every step of their way. So do the
// words, where the street has room for them as the screen closes; in the narrower window, with the hero in its
// middle, it has none then, and they go with the screen.
TEST_P(HudTextsLevelFigures, CheeringFiguresLeftToRiseAsThePetsCloseKeepClearOfTheTown) {
  setWindowSize(GetParam());
  addCharacter({.level = 5});  // one cheering place is open
  enterTown();
  test::standingStill(*this, "Wren");
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemPetClicked");
  waitForText("Storm Owl");
  press(*this, "onMenuItemCheerPetsClicked");
  for (const char* step : {"Empty", "Storm Owl", "OK"}) {
    tapText(step);
    waitForAnswers();
  }
  waitUntil([this] { return !risingFigures(scene()).empty(); }, "the lent figures");
  press(*this, "onMenuItemCloseClicked");
  ASSERT_FALSE(uiMgr().isOpen("PetMonsterUI"));
  std::set<std::string> covered;
  std::set<std::string> seen;
  for (int step = 0; step < 60; ++step) {
    stage().run(0.1f);
    for (const engine::Label* figure : risingFigures(scene(), Tips::Every)) seen.insert(figure->getString());
    if (step == 5) stage().savePng(fmt::format("hud_texts/cheer_figures_after_pets_{}.png", GetParam().width));
    for (std::string& finding : whatTheRisingFiguresCover(scene(), Tips::Every)) covered.insert(std::move(finding));
    for (std::string& finding : whoseFiguresTheRisingFiguresCover(scene(), {}, true, Tips::Every))
      covered.insert(std::move(finding));
  }
  EXPECT_THAT(seen, Contains(StartsWith("Battle force+"))) << "the new battle force rose over the town";
  if (GetParam().width > 1000) {
    EXPECT_THAT(seen, Contains("The pet cheers you on.")) << "the screen's words rose on over the town";
  }
  EXPECT_THAT(covered, IsEmpty());
}

// What the server tells of a pet's growth in the town (a pet that levels or is fed) rises where a level's figures do,
// clear of the names over heads, of the hero and of the HUD, beside each of the town's people in turn.
TEST_P(HudTextsLevelFigures, APetsFiguresKeepClearOfTheNamesAndTheHeroBesideEachOfTheTownsPeople) {
  setWindowSize(GetParam());
  addCharacter({.level = 22}, [](practice::Character& character) {
    character.saved["pets"]["list"][0]["battle"] = true;  // the starter pet, at the hero's side
  });
  enterTown();
  const PetMonster* pet = Game::mMainRole->getActivedPet();
  ASSERT_NE(pet, nullptr);
  notify_pet_prop_info growth;
  growth.petId = pet->getServerInstID();
  growth.strength = pet->getStre();
  growth.attack = pet->getAtk();
  growth.defence = pet->getDef();
  growth.maxHp = saturatedInt(static_cast<double>(pet->getMaxHp()));
  server().push(growth);  // the first, as at a login, is taken quietly
  waitForAnswers();
  riseBesideEachOfTheTownsPeople("pet", [&] {
    growth.strength += 3;
    growth.attack += 12;
    growth.defence += 5;
    growth.maxHp += 40;
    server().push(growth);
    waitForAnswers();
  });
}

// Another player who has come to stand below the hero, where a level's figures would set out, right there or a step to
// either side, has no face covered by them, nor has the elder beside them or the hero; nor do they cover a name, the
// hero or the HUD. They rise where the street leaves room clear of every figure, which it does not always for the
// widest: then over a body. In the narrower window the street beside the elder often holds no such room: there they
// wait for it, and then cover what hides least, but still no face, and rise all the same.
TEST_P(HudTextsLevelFigures, KeepClearOfAnotherPlayerWhereTheyWouldRise) {
  const bool wide = GetParam().width > 1000;
  setWindowSize(GetParam());
  addCharacter({.level = 22});
  enterTown();
  const engine::Point street(150, 150);  // at the town's left end, beside the elder
  Game::mMainRole->walkTo(street, 0, "run");
  waitUntil([&] { return Game::mMainRole->getPosition().distanceTo(street) < 4; }, "the hero in the street");
  stage().run(1);  // the view follows him
  Role* vera = &veraArrives(*this);
  standStillAllBut(*vera);
  constexpr float kBelowTheMiddle = 180;  // her feet, a little below where the figures set out
  const std::set<std::string> faces{"Vera", "Elder Rowan", "the hero"};
  for (const float aside : {-100.f, 0.f, 100.f}) {
    SCOPED_TRACE(fmt::format("Vera {} px aside", aside));
    // The figures of the level before have all risen and gone.
    waitUntil([this] { return risingFigures(scene()).empty(); }, "the last level's figures gone");
    vera->setPosition(Game::screenToWorldPos(screenCenter() + engine::Point(aside, -kBelowTheMiddle)));
    stage().run(0.2f);
    const int level = Game::mMainRole->getLvl();
    server().withSession([](practice::Session& session) {
      practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp() - session.character().exp);
    });
    waitUntil([level] { return Game::mMainRole->getLvl() == level + 1; }, "the next level");
    std::set<std::string> covered;
    int risen = 0;
    for (int step = 0; step < 100; ++step) {  // a line waits up to 5 s for room
      if (uiMgr().find("NewConfirmDialog")) test::putAwayAnnouncements(*this);
      stage().run(0.1f);
      if (!risingFigures(scene()).empty()) ++risen;
      if (step == 10) {
        stage().savePng(fmt::format("hud_texts/level_figures_beside_a_visitor_{}_{}.png", static_cast<int>(aside),
                                    GetParam().width));
      }
      for (std::string& finding : whoseFiguresTheRisingFiguresCover(scene(), faces, true))
        covered.insert(std::move(finding));
      if (!wide) continue;
      for (std::string& finding : whatTheRisingFiguresCover(scene())) covered.insert(std::move(finding));
    }
    EXPECT_THAT(covered, IsEmpty());
    EXPECT_GT(risen, 0) << "the figures rose";
  }
}

// Another player who walks across the street below the hero as a level's figures rise, from either side, has no face
// covered by those that set out while he walks: they rise clear of where he goes, not only of where he was.
TEST_P(HudTextsLevelFigures, KeepClearOfAPlayerWhoWalksAcrossWhereTheyWouldRise) {
  setWindowSize(GetParam());
  addCharacter({.level = 22});
  enterTown();
  const engine::Point street(150, 150);  // at the town's left end, beside the elder
  Game::mMainRole->walkTo(street, 0, "run");
  waitUntil([&] { return Game::mMainRole->getPosition().distanceTo(street) < 4; }, "the hero in the street");
  stage().run(1);  // the view follows him
  Role* wren = nullptr;
  for (engine::Node* node : Game::mObjLayer->getChildren()) {
    auto* role = dynamic_cast<Role*>(node);
    if (role && role != Game::mMainRole && role->getName() == "Wren") wren = role;
  }
  ASSERT_NE(wren, nullptr) << "Wren, who walks about the town";
  wren->RolesAIStop();
  constexpr float kBelowTheMiddle = 140;  // his feet: his head where the figures set out
  constexpr float kAcross = 260;          // as far to either side of the middle as he sets out and goes
  for (const float from : {-kAcross, kAcross}) {
    SCOPED_TRACE(fmt::format("Wren from {} px aside", from));
    waitUntil([this] { return risingFigures(scene()).empty(); }, "the last level's figures gone");
    wren->setPosition(Game::screenToWorldPos(screenCenter() + engine::Point(from, -kBelowTheMiddle)));
    wren->stand("stand");
    stage().run(0.2f);
    const int level = Game::mMainRole->getLvl();
    server().withSession([](practice::Session& session) {
      practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp() - session.character().exp);
    });
    waitUntil([level] { return Game::mMainRole->getLvl() == level + 1; }, "the next level");
    // He sets out across as the first figure does, which leaves him room where he stands: the others set out as he
    // walks.
    waitUntil([this] { return !risingFigures(scene()).empty(); }, "the first figure", 8);
    const std::string first = '"' + risingFigures(scene()).front()->getString() + '"';
    wren->walkTo(Game::screenToWorldPos(screenCenter() + engine::Point(-from, -kBelowTheMiddle)), 0, "walk");
    std::set<std::string> covered;
    for (int step = 0; step < 60; ++step) {
      if (uiMgr().find("NewConfirmDialog")) test::putAwayAnnouncements(*this);
      stage().run(0.1f);
      for (std::string& finding : whoseFiguresTheRisingFiguresCover(scene(), {"Wren"}, true)) {
        if (!finding.starts_with(first)) covered.insert(std::move(finding));
      }
    }
    EXPECT_THAT(covered, IsEmpty());
  }
}

// A new mage's first level in the street raises seven lines, more than the middle of the street holds: those that go
// lower keep off the move stick, whose ring and arrows stay to be seen, as they keep off the HUD's buttons.
TEST_P(HudTextsLevelFigures, KeepOffTheMoveStick) {
  setWindowSize(GetParam());
  addCharacter({.name = "Halelle", .templateId = 5, .level = 2});
  enterTown();
  test::riseALevel(*this);
  engine::Node& stick = *MainUI::current()->GetJoyStickPointer();
  const engine::Rect ring = test::picturesBox(stick);
  ASSERT_GT(ring.size.width, 0) << "the stick's pictures";
  std::set<std::string> lines;
  std::set<std::string> over;
  constexpr std::size_t kLines = 7;  // the level's figures that grew
  for (int step = 0; step < 400 && (lines.size() < kLines || !risingFigures(scene()).empty()); ++step) {
    if (uiMgr().find("NewConfirmDialog")) test::putAwayAnnouncements(*this);
    stage().run(0.05f);
    for (const engine::Label* figure : risingFigures(scene())) {
      lines.insert(figure->getString());
      engine::Rect plate = figure->getWorldBoundingBox();
      for (engine::Node* part : figure->getChildren()) plate = plate.united(part->getWorldBoundingBox());
      const engine::Rect shared = plate.intersection(ring);
      if (shared.size.width > 1 && shared.size.height > 1) over.insert('"' + figure->getString() + '"');
    }
    if (step == 30) stage().savePng(fmt::format("hud_texts/level_figures_by_the_stick_{}.png", GetParam().width));
  }
  EXPECT_EQ(lines.size(), kLines) << "the level's lines rose";
  EXPECT_THAT(over, IsEmpty()) << "lines over the move stick at " << testing::PrintToString(ring);
}

INSTANTIATE_TEST_SUITE_P(Journey, HudTextsLevelFigures, ValuesIn(kWindows), test::namedBySize);

// The figures that a level raised rise once its cards are put away, and below the names over the heads in the town
// and the hero's new title.
TEST_F(Journey, HudTextsLevelFiguresRiseClearOfTheNamesAndTheLevelsCards) {
  addCharacter({.name = "Robin", .level = 4});
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    const int level = Game::mMainRole->getLvl();
    server().withSession(
        [level](practice::Session& session) { practice::giveExp(session, RoleCfg::getCfg(0, level)->getExp()); });
    waitForAnswers();
    const auto figures = [this] { return risingFigures(scene()); };
    ASSERT_NE(uiMgr().find("NewConfirmDialog"), nullptr) << "the level announces what it opened";
    stage().run(2);
    EXPECT_THAT(figures(), IsEmpty()) << "no figure rises over the card";
    test::putAwayAnnouncements(*this);
    int seen = 0;
    for (int step = 0; step < 80; ++step) {  // in the narrower window they wait for the title's card to go
      stage().run(0.1f);
      if (step == 12) stage().savePng(fmt::format("hud_texts/level_figures_{}x{}.png", window.width, window.height));
      seen += static_cast<int>(figures().size());
      EXPECT_THAT(whatTheRisingFiguresCover(scene()), IsEmpty()) << "at step " << step;
    }
    EXPECT_GT(seen, 0) << "the figures rose";
    server().withSession([level](practice::Session& session) { session.character().level = level; });
  }
}

// The tip that a handed-in daily quest earned activity points rises over the town clear of the HUD's buttons and
// captions and of the names over heads, in both windows; and apart from a level's figures that rise at the same time.
namespace {

void expectThePointsTipClearOfTheHud(Journey& journey, Size window, bool withALevel) {
  journey.setWindowSize(window);
  journey.addCharacter({.level = 22});
  journey.enterTown();
  journey.stage().run(1);
  if (withALevel) {
    journey.server().withSession([](practice::Session& session) {
      practice::giveExp(session, RoleCfg::getCfg(0, session.character().level)->getExp());
    });
    journey.waitUntil([&journey] { return !risingFigures(journey.stage().scene()).empty(); }, "the level's figures");
  }
  notify_daily_schedule_point points;
  points.point = 10;
  points.schedule_type = 4;  // the daily quests
  journey.server().push(points);
  const std::string tip = "\"Daily Quest\" raised your activity points to 10.";
  journey.waitForText(tip);
  for (int frames = 0; journey.shows(tip) && frames < 600; frames += 10) {
    SCOPED_TRACE(fmt::format("{} frames into its rise", frames));
    EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}, {.scene = true}), IsEmpty());
    if (frames == 30) {
      journey.stage().savePng(fmt::format("town-points-tip{}-{}.png", withALevel ? "-and-level" : "", window.width));
    }
    journey.stage().step(10);
  }
}

}  // namespace

TEST_F(Journey, HudTextsActivityPointsTipRisesClearOfTheHud) {
  expectThePointsTipClearOfTheHud(*this, {1136, 640}, false);
}

TEST_F(Journey, HudTextsActivityPointsTipRisesClearOfTheHudInANarrowWindow) {
  expectThePointsTipClearOfTheHud(*this, {960, 640}, false);
}

TEST_F(Journey, HudTextsActivityPointsTipAndALevelsFiguresRiseApart) {
  expectThePointsTipClearOfTheHud(*this, {1136, 640}, true);
}

TEST_F(Journey, HudTextsActivityPointsTipAndALevelsFiguresRiseApartInANarrowWindow) {
  expectThePointsTipClearOfTheHud(*this, {960, 640}, true);
}

TEST_F(Journey, HudTextsChatTickerOfAFightKeepsClearOfItsButtonsAndInsideTheWindow) {
  addCharacter({.level = 3});
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    Game::mMainRole->walkTo({1832, 215}, 0, "run");
    waitForText("Whispering Woods");
    tapHandler("onGoLevelItemTouchUpInsideClicked", 503001);
    tapText("Enter");
    waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
    server().push(worldLine("Bartholomew", "Who else is going to the Whispering Woods? The ogres there drop ore."));
    server().push(worldLine("Wren", "The gate is quiet today, and the wolves keep to the hills beyond the ford."));
    waitForAnswers();
    stage().step();
    BattleHud& hud = *BattleHud::current();
    auto* ticker = under(hud).find<chatTableView>(fighting_ui::kChat, fighting_ui::kChatView);
    ASSERT_NE(ticker, nullptr);
    ASSERT_THAT(ticker->lines(), SizeIs(2));
    stage().savePng(fmt::format("hud_texts/fight_ticker_{}x{}.png", window.width, window.height));
    std::vector<std::string> ours;
    for (const std::string& finding : test::textFitFindings(hud, "FightingUI", {}, {.scene = true})) {
      if (finding.find("Bartholomew") != std::string::npos || finding.find("Wren") != std::string::npos ||
          finding.find("Whispering") != std::string::npos || finding.find("wolves") != std::string::npos ||
          finding.find("the name \"") != std::string::npos)  // over a head in the copy
        ours.push_back(finding);
    }
    EXPECT_THAT(ours, IsEmpty());
    // Nor does a line lie under a button of the fight, which the text check does not see through.
    const auto inTicker = [ticker](const engine::Node& node) {
      for (const engine::Node* up = &node; up; up = up->getParent()) {
        if (up == ticker) return true;
      }
      return false;
    };
    std::vector<engine::Rect> buttons;
    for (engine::Node* node : test::allNodes(hud)) {
      if (dynamic_cast<engine::Control*>(node) && test::isOnScreen(*node) && !inTicker(*node))
        buttons.push_back(node->getWorldBoundingBox());
    }
    for (engine::Node* node : test::allNodes(*ticker)) {
      const auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || label->getString().empty() || !test::isOnScreen(*label)) continue;
      for (const engine::Rect& button : buttons) {
        EXPECT_FALSE(label->getWorldBoundingBox().intersects(button)) << label->getString() << " under a button";
      }
    }
  }
}

}  // namespace
