#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"

/// Tells the story before and after the opening fight, a line at a time on a dark screen. A tap skips a line.
class NewBie : public UILayer {
 public:
  bool init() override;

  void showBeginDialog();
  void showEndDialog();

 private:
  void Init();
  void showLines(int firstTextId);
  /// Goes on to the next line, or closes after the last.
  void setShow();
  void onMenuClicked() { setShow(); }

  engine::Label* mLabel = nullptr;
  std::vector<std::string> mLines;
  std::size_t mStarted = 0;
};
