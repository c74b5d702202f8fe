#pragma once

#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"

/// A picture that reports touches, with a count in its lower right corner: an item, a reward, a grid's cell.
///
/// The label shows nothing but the count, and that only above 1; a title given at creation never stays.
class CItemButton : public engine::Control {
 public:
  using Color = engine::Color;

  static constexpr const char* kFont = engine::Label::kDefaultFont;
  static constexpr float kFontSize = 20;

  /// An empty cell of the bag.
  static CItemButton* create();
  static CItemButton* create(int itemId, int count, const std::string& fontName = kFont, float fontSize = kFontSize,
                             Color color = engine::color::kWhite);
  /// `image` is a frame or a file, in these three alike.
  static CItemButton* create(const std::string& image, const std::string& title = {},
                             const std::string& fontName = kFont, float fontSize = kFontSize,
                             Color color = engine::color::kWhite);
  static CItemButton* createBySprite(const std::string& image, const std::string& title = {},
                                     const std::string& fontName = kFont, float fontSize = kFontSize,
                                     Color color = engine::color::kWhite);
  static CItemButton* createBySprite(const std::string& image, int count, const std::string& fontName = kFont,
                                     float fontSize = kFontSize, Color color = engine::color::kWhite);

  /// The image file of an item; a wrapped gift for an id that the table lacks.
  static std::string iconOf(int itemId);
  /// Writes `count`, when above 1, in the lower right corner of a grid cell of size `slot` centred on `cell`'s origin,
  /// as in the bag, over the award's picture. A picture smaller than the cell, as the gold's coin, would have its own
  /// count across its middle.
  static void addCellCount(engine::Node& cell, engine::Size slot, int count);

  CItemButton();

  bool initWithLabelAndBackgroundSprite(engine::Sprite* sprite, const std::string& title, const std::string& fontName,
                                        float fontSize, Color color);

  void SetItemModAndNum(int itemId, int count);
  int getItemId() const { return mItemId; }
  int getItemNum() const { return mItemNum; }

  engine::Label* getTitleLabel() const { return mTitleLabel; }
  engine::Sprite* getBackgroundSprite() const { return mBackgroundSprite; }
  /// These two only hold the node: the caller adds it.
  void setTitleLabel(engine::Label* label) { mTitleLabel = label; }
  void setBackgroundSprite(engine::Sprite* sprite) { mBackgroundSprite = sprite; }

  void setLabelAnchorPoint(engine::Point anchor);
  engine::Point getLabelAnchorPoint() const { return mLabelAnchorPoint; }

  /// Unlike a plain control's zoom, this one changes the scale: to 1.2 while pressed, and to 1 afterwards.
  void setZoomOnTouchDown(bool zoom) { mZooms = zoom; }
  bool getZoomOnTouchDown() const { return mZooms; }

  /// Whether a finger that scrolls the view around the button ends its press with no tap, as a plain control's does.
  /// Off by default: most owners tell a scroll from a tap by the drag events. A button that takes or spends something
  /// on a tap inside a view that scrolls from it turns it on.
  void setYieldsToScrolling(bool yields) { mYields = yields; }

  void setHighlighted(bool highlighted) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void needsLayout() override;

 private:
  bool yieldsToScrolling() const override { return mYields; }

  engine::Handle<engine::Label> mTitleLabel;
  engine::Handle<engine::Sprite> mBackgroundSprite;
  engine::Point mLabelAnchorPoint;
  int mItemId = 0;
  int mItemNum = 0;
  bool mZooms = false;
  bool mYields = false;
};
