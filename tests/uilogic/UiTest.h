/*
 * Lets a widget test touch a scene, read the texts that it shows, and compare what the callbacks
 * wrote to `heard` with what was expected.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "config/TableFiles.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/Stage.h"
#include "uilogic/UIMgr.h"

/// An empty scene, with the sample content's layouts, art and texts.
class UiTest : public testing::Test {
 protected:
  UiTest() {
    engine::FileUtils::addSearchPath(files.path());
    engine::LayoutReader::setTextSource([](int id) { return localText(id); });
  }
  // Runs before the members are destroyed, so the UI data goes while the scene and the files still
  // exist.
  ~UiTest() override { uiMgr().clearAllData(); }

  std::vector<std::string> texts() { return test::visibleTexts(stage.scene()); }
  bool shows(const std::string& text) { return test::findByText(stage.scene(), text) != nullptr; }
  void tap(const std::string& text) { test::tapText(stage, text); }

  /// A callback that appends `word` to `heard`.
  DialogCallback hear(const std::string& word) {
    // Holds the fixture by pointer, so it must not be called once the test has ended.
    return [this, word] { heard += word; };
  }

  test::SampleTables sample;
  test::TempDir files;
  test::Stage stage;
  std::string heard;
};
