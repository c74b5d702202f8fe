// The developer's log panel lists its lines newest first and never drops the oldest.

#include "features/autotest/OutputLogUI.h"

#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "support/Faults.h"
#include "support/Stage.h"

using namespace testing;

namespace {

/// The texts of the rows in view, from the top.
std::vector<std::string> rowsFromTheTop(OutputLogUI& log) {
  std::vector<std::string> rows;
  for (int index = 0; engine::TableViewCell* cell = log.tableView()->cellAtIndex(index); ++index) {
    rows.push_back(dynamic_cast<engine::Label&>(*cell->getChildByTag(1000)).getString());
  }
  return rows;
}

/// The unit tests run without the game's pictures; the background's frame is a placeholder here.
struct OutputLog : Test {
  test::Faults missingPictures;
  test::Stage stage;
};

TEST_F(OutputLog, ShowsTheNewestLineOnTopAndBuildsItsListOnce) {
  OutputLogUI* log = OutputLogUI::create();
  ASSERT_NE(log, nullptr);
  stage.scene().addChild(log);
  EXPECT_EQ(log->tableView(), nullptr) << "only the background until a line comes";
  EXPECT_THAT(log->getChildren(), SizeIs(1));

  log->addString("a");
  engine::TableView* list = log->tableView();
  ASSERT_NE(list, nullptr);
  log->addString("b");
  log->addString("c %s 测试");
  EXPECT_EQ(log->tableView(), list);
  EXPECT_THAT(rowsFromTheTop(*log), ElementsAre("c %s 测试", "b", "a"));
  EXPECT_GT(list->cellAtIndex(0)->getWorldPosition().y, list->cellAtIndex(2)->getWorldPosition().y);
}

TEST_F(OutputLog, ClearsTheNewestLinesButNeverAll) {
  OutputLogUI* log = OutputLogUI::create();
  stage.scene().addChild(log);
  log->ClearData(1);
  EXPECT_THAT(log->lines(), IsEmpty()) << "an empty list stays so";

  for (const char* line : {"a", "b", "c"}) log->addString(line);
  log->ClearData(3);
  EXPECT_THAT(log->lines(), SizeIs(3)) << "as many as it holds: nothing";
  log->ClearData(2);
  EXPECT_THAT(log->lines(), ElementsAre("a"));
  EXPECT_THAT(rowsFromTheTop(*log), ElementsAre("a"));
  log->ClearData(1);
  EXPECT_THAT(log->lines(), ElementsAre("a")) << "the last line stays";
}

}  // namespace
