// The government edition of a channel names levels in its own word, from the game's texts, on every screen that
// shows one.

#include <string>
#include <vector>

#include "gmock/gmock.h"
#include "support/Finders.h"
#include "support/game/GovernmentEdition.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"

using test::Journey;

namespace {

struct LevelShown {
  const char* button;  ///< the town HUD's button that opens the screen
  const char* screen;
  const char* words;  ///< how the edition names the level there
};

TEST_F(Journey, GovernmentEditionNamesLevelsInItsOwnWord) {
  addCharacter({.level = 12});
  enterTown();
  const test::GovernmentEdition edition;
  const LevelShown screens[] = {
      {"onMenuItemPeopleClicked", "BagUI", "Level 12"},
      {"onMenuItemSkillClicked", "SkillLearningUI", "Level 1"},
      {"onMenuItemTransformClicked", "EquipTransformationUI", "Level 0"},
  };
  for (const LevelShown& shown : screens) {
    SCOPED_TRACE(shown.screen);
    tapHandler(shown.button);
    waitUntil([&] { return uiMgr().isOpen(shown.screen); }, shown.screen);
    stage().run(1);
    std::vector<std::string> levels;
    for (const std::string& text : test::visibleTexts(scene())) {
      if (text.find("Level") != std::string::npos || text.find("Lv") != std::string::npos ||
          text.find("LV") != std::string::npos)
        levels.push_back(text);
    }
    EXPECT_THAT(levels, testing::Contains(shown.words));
    engine::Node* screen = uiMgr().find(shown.screen);
    ASSERT_NE(screen, nullptr);
    for (const std::string& finding : test::textFitFindings(*screen, shown.screen, {}, {})) ADD_FAILURE() << finding;
    tapHandler("onMenuItemCloseClicked");
    waitUntil([&] { return !uiMgr().isOpen(shown.screen); }, "the town");
  }
}

}  // namespace
