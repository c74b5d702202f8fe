// The HUDs' texts against what the world and the chat put beside them: every text where a player can read it.

#include <set>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/social/ChatTicker.h"
#include "protocol/messages/Chat.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using engine::Size;
using test::Journey;

namespace {

constexpr Size kWindows[] = {{960, 640}, {1136, 640}};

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
    EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}), IsEmpty());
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

/// The names of the town's people that show where one of the HUD's texts lies.
std::vector<std::string> namesUnderTheHud() {
  std::vector<engine::Rect> captions;
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (label && !label->getString().empty() && label->isRunning() && label->isVisibleInTree())
      captions.push_back(label->getWorldBoundingBox());
  }
  std::vector<std::string> found;
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
    const auto* npc = dynamic_cast<LivingObject*>(object);
    const auto* name = npc ? dynamic_cast<engine::Label*>(npc->mNameLabel.get()) : nullptr;
    if (!name || !name->isVisibleInTree()) continue;
    for (const engine::Rect& caption : captions) {
      if (caption.intersects(name->getWorldBoundingBox())) found.push_back(name->getString());
    }
  }
  return found;
}

TEST_F(Journey, HudTextsNoNameOfTheTownsPeopleShowsUnderACaption) {
  for (const Size window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    std::set<std::string> under;
    int namesSeen = 0;
    // Across the town and back, with the HUD's icons folded and then unfolded.
    for (int pass = 0; pass < 2; ++pass) {
      for (const engine::Key key : {engine::kKeyLeft, engine::kKeyRight, engine::kKeyLeft}) {
        stage().keyDown(key);
        for (int frame = 0; frame < 120; ++frame) {
          stage().run(0.05f);
          for (const std::string& name : namesUnderTheHud()) under.insert(name);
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
    EXPECT_GT(namesSeen, 0) << "the names show where nothing of the HUD lies";
  }
}

}  // namespace
