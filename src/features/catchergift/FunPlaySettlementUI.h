#pragma once

#include <cstdint>
#include <optional>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// Whether the settlement is open.
bool isFunPlaySettlementUIOpen();
/// Closes the settlement, if it is open.
void closeFunPlaySettlementUI();
/// The card chosen on the open settlement (from 1; 0 for none), or nothing while it is closed.
std::optional<int> selectedSettlementCard();

/// The gift catcher's settlement: first the result, with leaving for the cards, leaving without them, or (after an
/// early leave) going back into the game; then eight cards face down, the first ones free and paid for by the catch,
/// more for diamonds, and a button that turns the rest and goes to town. Main thread only.
class FunPlaySettlementUI : public UILayer {
 public:
  FunPlaySettlementUI();

  void onEnter() override;
  void onExit() override;

  void initControl();
  void showSelectCardUI();
  void showFlopAnimation(int itemId, int count, int card);
  void refreshAfterFlop();
  void setAllCardEnable();
  void setAllCardUnable();
  /// The server refused the way to town: the finish button takes a press again.
  void finishRefused() { mLeaving = false; }

  int mSelectedCard = 0;  // from 1; 0 for none

 private:
  void onGotoGetAwardClicked();
  void onGotoCityClicked();
  void onCardSelectClicked(engine::Node* sender);
  void onGotoCityAfterGetCardClicked();

  std::int64_t mLastFinish = -1;  // milliseconds of the last accepted press of the finish button
  bool mLeaving = false;
  events::Listening mHeard;
};
