#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}

class PetArenaUI;
struct PetPvpItem;

/// The content of the arena shop's paged view: six cards of a tier's goods to a page, the selection frame and the
/// press shade. Its parent is the page view, whose parent is the arena screen; it builds its cards when it enters the
/// scene. A tap on a card of the page at rest opens the purchase; a drag opens nothing.
class PetArenaContainer : public engine::Layer {
 public:
  /// The centre of the card at `index` of the tier's goods, from 0.
  static engine::Point cardPosition(int index);

  void onEnter() override;
  void showSelectEffect(engine::Point point);

 private:
  void createControl();
  void createContent();
  void createItemsNode(engine::Node& card, const PetPvpItem& item, int index);
  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void onDescAwardTouchUpInsideClicked(engine::Node* button);
  void onDescAwardTouchUpOutsideClicked();

  PetArenaUI* mScreen = nullptr;
  engine::ScrollView* mPageView = nullptr;
  bool mMoved = false;
  bool mBuilt = false;
};
