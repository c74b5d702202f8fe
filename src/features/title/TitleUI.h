#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "features/bag/Bag.h"
#include "protocol/records/Item.h"

namespace engine {
class Control;
class ScrollView;
}  // namespace engine

/// The title list of the hero screen's title tab: the content of a scroll view there, one collapsible group per title
/// type (its header: name, got/total, a new mark), and, while a group is open, its titles, those owned first and those
/// not yet got greyed. The conditions of the titles not got are asked for when a group first opens; until they come
/// the panel takes no taps. Rows are built once as it enters and then only moved: y grows upward. The titles'
/// declaration has the bag make it. Main thread only.
class TitleUI : public TitleList {
 public:
  static constexpr int kRowHeight = 80;

  struct Adjust {
    int delta = 0;
    int type = 0;
    bool opened = false;
  };
  struct Header {
    std::string name;
    bool open = false;
  };

  void onEnter() override;
  void onExit() override;

  void setRowHeight(int height) { mRowHeight = height; }

  // For the hero screen and the honour answers

  /// Selects `titleId` once the conditions of `type` are in; ignored for a type without a header.
  void setDefaultShow(int type, int titleId) override;
  void ackUseTitle() override;
  /// A worn title counts as seen: its row loses its "New" and, when it was new, its group's count drops.
  void markSeen(int titleId);
  void ackCancleUseTitle() override;
  void refreshHeader() override;
  void addTitleNotGet(const std::vector<obj_honorCondInfo>& conditions);
  void delTitleNoGetById(int titleId) override;
  void setUseSpr();
  void setSelSpr();

  int getNewTitleOfAll() const;
  /// False while the conditions of its type are not in.
  bool canUsethisTitle(int titleId) const override;
  /// Null when the title is owned or its type's conditions are not in.
  const obj_honorCondInfo* gethonorCondInfoById(int titleId) const override;

  int selectedTitle() const { return mSelected; }
  bool acceptsTouches() const { return mCanTouch; }
  bool isOpen(int type) const;

 private:
  void createHeader(const std::string& name, int type, int position, int count);
  void createTitleRow(int titleId, int position);
  void openHeader(int type);
  void closeHeader(int type);
  void adjustScrollView();
  void endAnimDoOpen(int delta, int type);
  void endAnimDoClose(int delta, int type);
  void initTitle(int type);
  void ackTitleNotGet(int type);
  void ackDelNewSpr(int titleId);
  /// A title that the player chose or wore in the list is no news: its waiting tip goes.
  static void forgetNewsOf(int titleId);
  /// Lowers the type's new count by one and shows the new total on the hero screen's badge.
  void seenOne(int type);
  void showBadge() const;
  void moveRowsOf(int type, float dy);
  std::vector<int> sortTitleGetVec(int type) const;
  std::vector<int> notOwnedOf(int type) const;
  bool knowsConditionsOf(int type) const { return mConditions.count(type) != 0; }
  engine::Node* headerOf(int type) const;
  void startDebounce();
  void debounce(float seconds);

  void onTouchDown(engine::Control* button);
  void onTouchUpOutside(engine::Control* button);
  void onReceiveTouchUpInsideClicked(engine::Control* button);

  int mRowHeight = kRowHeight;
  std::vector<Adjust> mAdjusts;
  std::map<int, int> mNewCounts;
  std::map<int, std::vector<obj_honorCondInfo>> mConditions;
  std::map<int, Header> mHeaders;
  std::vector<int> mHeaderOrder;
  int mTouches = 0;
  float mDebounce = 0;
  engine::ScrollView* mScrollView = nullptr;
  int mSelected = -1;
  int mCurrentType = -1;
  bool mCanTouch = true;
  bool mBuilt = false;
};
