#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class MySticMerchantUI;
struct MysteriousInfo;
namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// The content of the merchant's goods view: the goods of the current page, six to a page in two columns, each cell a
/// button that opens the screen's buy or exchange dialog. Its parent is the view, whose parent is the screen.
class MySticMerchantContainer : public engine::Layer {
 public:
  static MySticMerchantContainer* create();

  void onEnter() override;

  void createControl();
  void createContent();
  /// Each gives the cell's name.
  engine::Label& createMySticMerchantNode(engine::Node& cell, const MysteriousInfo& info);
  engine::Label& createPropsExchangeNode(engine::Node& cell, const MysteriousInfo& info);
  void showSelectEffect(engine::Point point);

  /// The centre of the cell at `index`, from 0, in the content's coordinates.
  static engine::Point cellPosition(int index);
  /// What a discount's corner reads: in the one language that counts tenths of the price, the percentage off.
  static std::string discountCaption(const std::string& discount, int languageType);

 private:
  /// The goods' button, the background, the icon and the name: what both kinds of cell share.
  /// Fills what every cell shows and gives back the goods' name.
  engine::Label& fillCommon(engine::Node& cell, const MysteriousInfo& info);
  /// The discount's corner, which the name then keeps clear of.
  void addDiscountCorner(engine::Node& cell, const MysteriousInfo& info, engine::Label& name);
  void addSoldOut(engine::Node& cell, const MysteriousInfo& info, int depth);
  void onTouchDown(engine::Node* button);
  void onDragInside(engine::Node* button);
  void onTouchUpInside(engine::Node* button);
  void onTouchUpOutside();
  void snapPage();

  MySticMerchantUI* mMerchantUI = nullptr;
  engine::ScrollView* mScrollView = nullptr;
  engine::Node* mCellsNode = nullptr;
  bool mDragged = false;
};

/// The tickets of the shop that the bag may hold, with how many it holds, in the panel of what the player owns.
class MysticalShopPropsContainer : public engine::Node,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
 public:
  static MysticalShopPropsContainer* create();

  void addDatas();

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return mCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void buildTable();

  engine::Size mCellSize{600, 40};
  engine::TableView* mTableView = nullptr;
  bool mTableReady = false;
};
