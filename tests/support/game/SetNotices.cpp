/*
 * Finds the title, the frames and each step's labels in the panel's tree and compares their world
 * boxes; the expectations are non-fatal, so one call can report several faults.
 */
#include "support/game/SetNotices.h"

#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "support/Finders.h"

namespace test {

std::vector<std::pair<engine::Node*, engine::Node*>> expectASetNoticeReads(engine::Node& panel,
                                                                           const std::string& title,
                                                                           const SetNoticeSteps& steps) {
  engine::Node* heading = findByText(panel, title);
  EXPECT_NE(heading, nullptr) << title;
  int frames = 0;
  for (engine::Node* node : allNodes(panel)) {
    auto* frame = dynamic_cast<engine::Sprite*>(node);
    if (!frame || frame->getImageName() != "ArenaUI_TextFrame.png") continue;
    ++frames;
    // A missing title has failed above already; the frames are still counted without it.
    if (heading) {
      EXPECT_FALSE(frame->getWorldBoundingBox().intersects(heading->getWorldBoundingBox())) << "a frame on the title";
    }
  }
  EXPECT_EQ(frames, 2);
  std::vector<std::pair<engine::Node*, engine::Node*>> labels;
  for (const auto& [goal, bonus] : steps) {
    engine::Node* first = findByText(panel, goal);
    engine::Node* second = findByText(panel, bonus);
    EXPECT_TRUE(first && second) << goal;
    // One missing label empties the whole result, the pairs of earlier steps included.
    if (!first || !second) return {};
    // The gap runs along x: a goal that ends at 100 needs its bonus to start at 104 or beyond.
    EXPECT_GE(second->getWorldBoundingBox().minX() - first->getWorldBoundingBox().maxX(), 4) << goal;
    labels.emplace_back(first, second);
  }
  return labels;
}

}  // namespace test
