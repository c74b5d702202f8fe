#pragma once

#include <string>

#include "uilogic/UILayer.h"

/// The text of a notice, as high as the text needs.
class NoticeContainer : public engine::Layer {
 public:
  NoticeContainer();
  void setDesc(const std::string& text);

 private:
  engine::Label* mLabel;
};

/// A modal notice in a window that scrolls.
class Notice : public UILayer {
 public:
  Notice();

  /// Takes effect when the notice enters the scene.
  void setText(const std::string& text) { mText = text; }

  void onEnter() override;

 private:
  void initControl();

  std::string mText;
};
