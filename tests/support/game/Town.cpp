/*
 * Drives the hero through a town as a player would, by taps on the stage followed by waits on the
 * client's state. Quests are taken or handed in by tapping through the HUD and the quest log,
 * after which pickRows waits for the giver's dialog and works down its rows. The functions read
 * the client's global state, such as the main role and the object layer, so the hero has to be in
 * a town first. pastTheQuestsBefore alone touches no client: it edits a character's saved data.
 */
#include "support/game/Town.h"

#include <gtest/gtest.h>

#include "app/game/Game.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/text/Text.h"
#include "features/quest/TaskDialog.h"
#include "graph/Graph.h"
#include "graph/ObjLayer.h"
#include "practice_server/Store.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

namespace test {

namespace {

/// Where a tap finds an NPC: its body, above its feet.
constexpr engine::Point kAboveFeet{0, 40};

}  // namespace

NPC* npcOf(int templateId) {
  // Asking the scene for NPCs only is what makes the static_cast below sound.
  for (GameObject* object : Game::mMainRole->getScene()->getObjsByType(ObjType::Npc)) {
    if (object->getTpltID() == templateId) return static_cast<NPC*>(object);
  }
  return nullptr;
}

Role& standingStill(Journey& journey, const std::string& name) {
  Role* player = nullptr;
  // The search is itself the condition waited on, so a player who has yet to arrive is found once
  // he joins the layer.
  journey.waitUntil(
      [&] {
        for (engine::Node* node : Game::mObjLayer->getChildren()) {
          auto* role = dynamic_cast<Role*>(node);
          if (role && role != Game::mMainRole && role->getName() == name) player = role;
        }
        return player != nullptr;
      },
      name);
  // The AI stops first, so that it does not send him walking again after he is made to stand.
  player->RolesAIStop();
  if (player->getState() == ObjState::Walk) player->standStrongly(Graph::animateNames[kAnimStand]);
  return *player;
}

void talkTo(Journey& journey, int templateId) {
  NPC* npc = npcOf(templateId);
  ASSERT_NE(npc, nullptr) << "no NPC " << templateId << " in this town";
  // Worked out anew at each call, since the view scrolls while the hero walks.
  const auto onScreen = [npc] { return npc->getPosition() + Game::mView + kAboveFeet; };
  if (!engine::Rect({}, engine::winSize()).contains(onScreen())) {
    Game::mMainRole->walkTo(npc->getPosition() - engine::Point(150, 0), 0, "run");
    journey.waitUntil([&] { return engine::Rect({}, engine::winSize()).contains(onScreen()); }, "the NPC in view");
  }
  journey.stage().tap(onScreen());
  journey.waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the NPC's dialog");
}

void pickRows(Journey& journey, const std::vector<const char*>& rows) {
  journey.waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the NPC's dialog");
  for (const char* row : rows) {
    // The answers are awaited after each row, as the next row may exist only once they are in.
    journey.tapText(row);
    journey.waitForAnswers();
  }
}

void takeTheQuest(Journey& journey, const std::vector<const char*>& rows) {
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemUnacceptTaskClicked");
  journey.tapText("Accept");
  pickRows(journey, rows);
}

void takeTheQuest(Journey& journey, const std::string& name, const std::vector<const char*>& rows) {
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemUnacceptTaskClicked");
  // Of the quests on offer, the row whose title ends in the quest's name, and its Accept.
  engine::Node* accept = nullptr;
  for (engine::Node* node : allNodes(journey.scene())) {
    const auto* title = dynamic_cast<const engine::Text*>(node);
    if (title && isOnScreen(*node) && title->getString().ends_with(name) && node->getParent()) {
      // Searched under the title's own parent, so that the button belongs to the same row; of
      // several matching titles the last counts.
      accept = findByText(*node->getParent(), "Accept");
    }
  }
  ASSERT_NE(accept, nullptr) << "no quest " << name << " on offer";
  journey.stage().tap(*accept);
  pickRows(journey, rows);
}

// Level 20 gives 101 to 129, and a `next` of 3503 adds 3501 and 3502. The numbers are appended, so
// a second call would list them twice.
void pastTheQuestsBefore(practice::Character& character, int level, int next) {
  Json::Value& finished = character.saved["quests"]["finished"];
  // The main line's quests past the forge ask for one level each, from 126 at level 17.
  for (int quest = 101; quest <= 126 + (level - 17); ++quest) finished.append(quest);
  for (int quest = 3501; quest < next; ++quest) finished.append(quest);
  finished.append(661);  // the pet adventure's
}

void handIn(Journey& journey, const std::vector<const char*>& rows) {
  journey.tapHandler("onMenuItemPathFindingClicked");
  pickRows(journey, rows);
}

void openScheduleAtCard(Journey& journey, const std::string& title) {
  press(journey, "onMenuItemDailyScheduleClicked");
  journey.waitUntil([] { return uiMgr().isOpen("DailyScheduleUI"); }, "the daily schedule");
  journey.waitForAnswers();
  // At most six pages are turned; a title that never shows ends the loop without failing here.
  for (int page = 0; page < 6 && !journey.shows(title); ++page) {
    press(journey, "onMenuItemRightClicked");
    journey.stage().run(0.5f);
  }
}

}  // namespace test
