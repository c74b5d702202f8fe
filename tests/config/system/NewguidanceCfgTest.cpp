/*
 * Fills the static guidance table with a few hand-made steps before each test and checks which of
 * them the queries pick and how a step finds its root. Pending marks live in the rows, so clearing
 * and reloading the table keeps one test's marks from the next. Within a test the order of calls
 * counts: getArrowsPrompt marks steps that the filtered getNewguidanceData then returns.
 */
#include "config/system/NewguidanceCfg.h"

#include <gmock/gmock.h>

#include "config/TableFiles.h"

namespace {

using testing::ElementsAre;

class Guidance : public testing::Test {
 protected:
  Guidance() {
    const test::TableFiles files;
    NewguidanceCfg::cfg.clear();  // the loader adds to what an earlier test of the process read
    NewguidanceCfg::load(
        files.write("newguidance.ini",
                    "[1]\ntype=child\nlevel=5\nprompt=2\nguidenLevel=2\nparentType=root\nactivityID=8\n"
                    "[2]\ntype=grandchild\nlevel=5\nprompt=2\nguidenLevel=3\nparentType=child\n"
                    "[3]\ntype=root\nlevel=5\nprompt=2\nguidenLevel=1\n"
                    "[4]\ntype=loop\nlevel=5\nprompt=2\nguidenLevel=2\nparentType=loop\n"
                    "[5]\ntype=person\nlevel=5\nprompt=1\nparentType=root\n"
                    "[6]\ntype=quest\nlevel=5\nprompt=1\ntaskID=9\n"
                    "[7]\ntype=forced\nlevel=5\nprompt=2\nguidenLevel=2\nisCompel=1\n"
                    "[8]\ntype=dialog\nlevel=5\nprompt=1\n"
                    "[10]\ntype=root\nlevel=6\n"));
  }

  static Newguidance* row(int key) { return NewguidanceCfg::getCfg(key); }
};

TEST_F(Guidance, QueriesPickTheirSteps) {
  // Rows 3 and 10 are both of type root, and the level of row 3 is the answer.
  EXPECT_EQ(NewguidanceCfg::getLevelByName("root"), 5);
  EXPECT_EQ(NewguidanceCfg::getLevelByName("unknown"), 0);
  EXPECT_THAT(NewguidanceCfg::getCfgByParentType("root"), ElementsAre(row(1), row(5)));
  EXPECT_THAT(NewguidanceCfg::getNewDateFromTask(), ElementsAre(row(6)));
  EXPECT_THAT(NewguidanceCfg::getSystemPrompt(5), ElementsAre(row(8)));
  EXPECT_THAT(NewguidanceCfg::getChildArrowsPrompt(5), ElementsAre(row(7)));
  // Rows 5 and 6 also have level 5, but their prompt is 1 and they name a parent or a task.
  EXPECT_THAT(NewguidanceCfg::getNewguidanceData(5), ElementsAre(row(1), row(2), row(3), row(4), row(7), row(8)));
  EXPECT_EQ(NewguidanceCfg::getAllNewguildanceData(5).size(), 7u);
}

TEST_F(Guidance, TheWalkToTheRootEndsEvenInACircle) {
  // Row 2 names child, row 1 names root, so the walk ends at row 3. A root itself has no parent to
  // return, and row 4 names its own type.
  EXPECT_EQ(NewguidanceCfg::getParentGuidance(row(2)), row(3));
  EXPECT_EQ(NewguidanceCfg::getParentGuidance(row(3)), nullptr);
  EXPECT_EQ(NewguidanceCfg::getParentGuidance(row(4)), nullptr);
}

TEST_F(Guidance, AChildsArrowGoesToItsRootAndStaysPending) {
  EXPECT_TRUE(NewguidanceCfg::getNewguidanceData(5, 2, "root").empty());
  EXPECT_THAT(NewguidanceCfg::getArrowsPrompt(5), ElementsAre(row(3), row(3)));  // for its children, and for itself
  EXPECT_THAT(NewguidanceCfg::getNewguidanceData(5, 2, "root"), ElementsAre(row(1)));
  EXPECT_EQ(NewguidanceCfg::getNewguidanceDataByTag(5, 2, "root", 8), row(1));
  EXPECT_EQ(NewguidanceCfg::getNewguidanceDataByTag(5, 2, "root", 9), nullptr);
  // Row 4 reaches no root to show an arrow for, yet it is marked all the same.
  EXPECT_TRUE(row(4)->arrowPending);
}

const test::Lookups probe([](int a, int) {
  NewguidanceCfg::getParentGuidance(NewguidanceCfg::getCfg(a));
  NewguidanceCfg::getArrowsPrompt(a);
});

}  // namespace
