#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}

/// The paged goods shop that the arena screens share: a horizontal view of cards, six to a page in two columns, each
/// with its item, name and price, a press shade and a selection frame. The screen that holds it is the host: it gives
/// the goods and what a tap on one does, and keeps the view and its pages.
class GoodsShop {
 public:
  static constexpr int kGoodsPerPage = 6;
  static constexpr float kPageWidth = 766;
  static constexpr float kPageHeight = 424;
  /// A card's tag is its goods index plus this; an index that the tag cannot hold has no card.
  static constexpr int kFirstCard = 9000;
  static constexpr std::size_t kMostGoods = 120;  // twenty pages

  struct Goods {
    int goodsId = 0;
    int itemId = 0;
    int price = 0;
  };

  /// The centre of the card at `index` of the goods, from 0, in the content's coordinates.
  static engine::Point cardPosition(int index);

  virtual std::vector<Goods> shopGoods() const = 0;
  /// The picture beside a price.
  virtual std::string currencyIcon() const = 0;
  /// The card's touch area, as a scale of the transparent button.
  virtual engine::Point buttonScale() const = 0;
  /// Empty for goods that can be bought; else what the player still needs, shown in red in place of the price.
  virtual std::string lockText(int /*goodsId*/) const { return {}; }
  /// A tap on the card of `goodsId`.
  virtual void openGoods(int goodsId) = 0;
  /// The content of a new view.
  virtual class GoodsShopContainer* makeShopContainer() = 0;

  /// Builds the view anew from the goods at `position`, as a child of `screen` at depth 1. It keeps its page, or
  /// the last page there still is.
  void createShopView(engine::Node& screen, engine::Point position);
  void removeShopView();
  void turnToShopPage(int page);
  void shopPageUp();
  void shopPageDown();
  /// Puts the view on the page nearest to where it was dragged.
  void snapShopPage();
  /// The host's page arrows, shown only where there is a page to turn to.
  void showShopPageArrows();

  engine::ScrollView* mShopScroll = nullptr;
  int mShopPageCount = 0;
  int mShopPage = 1;

 protected:
  ~GoodsShop() = default;
};

/// The content of a shop's view. Its parent is the view, whose parent is the host's screen.
class GoodsShopContainer : public engine::Layer {
 public:
  explicit GoodsShopContainer(GoodsShop& host) : mHost(host) {}

  void createShop();

 private:
  void onDescTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void onDescAwardTouchUpInsideClicked(engine::Node* button);
  void onDescAwardTouchUpOutsideClicked();

  GoodsShop& mHost;
  bool mIsDragging = false;
};
