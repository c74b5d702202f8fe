#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

/// The dice game: the board of the character's level, the piece, the die, the free and paid rolls, the award of the
/// cell reached or the lap's end, and the rules and history panels. The server decides where a roll ends. Main thread.
class DiceGameUI : public UILayer {
 public:
  DiceGameUI();
  void onEnter() override;
  void onExit() override;

  void setFreeTimes();
  /// After a roll's answer: the die stops, and the piece walks.
  void rollDelay();
  /// After a refused roll: the die stops, and the buttons come back.
  void resetDice();

  /// The seconds of each step of a walk of `steps` cells.
  static float logBase(int steps);

  bool canRoll() const { return mCanRoll; }
  const std::vector<engine::Point>& boardPositions() const { return mBoardPositions; }

 private:
  void onRoll(bool paid);
  void setRmbNeed();
  void changeRollMenu();
  void setRollMenuPause();
  void setRollMenuRun();
  void setRollNumber();
  /// The balance in the currency of the paid roll after `rolls` rolls.
  void showBalance(int rolls);
  void initAward();
  void initChessPos();
  void playDiceAnim();
  void endDiceAnim();
  void chessMoveAct();
  void moveChessAction(int from, int to);
  void calOneMove();
  void calFunScaleAct();
  void calFunEndScale();
  void calFunMoveAct();
  void setRoundOver();
  void playAwardEffect();
  void calFunAward();
  void awardTips(int cell);
  /// The cell's award has shown: a prize that went by mail is told now.
  void awardShown();
  /// Says that the prize went by mail, inside the board, over none of its words.
  void tellPrizeMailed();
  void setHistroy();
  void hideHistroy();
  engine::Point posToPos(int id) const;

  std::vector<engine::Point> mBoardPositions;
  int mPieceIndex = 0;
  float mStepFactor = 0.8f;
  bool mCanRoll = true;
  bool mPrizeMailed = false;  ///< the roll's prize went by mail, and is told when its award has shown
  engine::Node* mAwardNode = nullptr;
  engine::ScrollView* mHistoryView = nullptr;
  events::Listening mHeard;  ///< DiceGameMgr's answers, while the board is on the stage
};
