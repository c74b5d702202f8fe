#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// A list of the wishing well's prizes: the character's own, newest first, or the big wins of all players in the
/// server's order. Main thread.
class TreviAwardList : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit TreviAwardList(bool bigWins);
  /// Builds the table the first time, else reloads it.
  void reload();
  void Init() { reload(); }
  /// The screen's word that the list holds nothing yet, shown while it is empty.
  void setEmptyNote(engine::Node* note);

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return mCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  bool mBigWins = false;
  engine::Size mCellSize;
  engine::TableView* mTableView = nullptr;
  engine::Node* mEmptyNote = nullptr;
};

/// The character's own wins, newest first.
class TreviAwardContainer : public TreviAwardList {
 public:
  TreviAwardContainer() : TreviAwardList(false) {}
};

/// The big wins of all players.
class CSTreviAwardContainer : public TreviAwardList {
 public:
  CSTreviAwardContainer() : TreviAwardList(true) {}
};

/// The wishing well: the prizes of the character's level, the activity's span, the pool, the free wishes left, one
/// wish or ten, the character's wins and the big wins of all, which it asks for again on a timer. Main thread.
class TreviUI : public UILayer {
 public:
  TreviUI();
  void onEnter() override;
  void onExit() override;

  TreviAwardContainer& myAwards() { return *mAwardContainer; }
  CSTreviAwardContainer& csAwards() { return *mCSAwardContainer; }

  void showTimesLotteryContent();
  void showPoolDiamondsNum();
  void showTreviButtonState();
  void setWishButtons(bool once, bool ten);
  void showEffect(const std::string& iconFile);
  void showEffectTen(const std::string&) {}
  /// Plays the ten prizes one after another.
  void startTenEffects();
  void freshTimeState();
  void reFreshTime();

 private:
  void hearTheWell();
  void NShowEffect();
  void onWish(bool ten);
  /// A wish's answer, and every prize's flight, have been shown: a prize that went by mail is told now.
  void wishShown();
  /// Says that the prize went by mail, inside the window, over none of its words.
  void tellPrizeMailed();
  void onIntroducTouchDownClicked(int itemId, engine::Point at);

  TreviAwardContainer* mAwardContainer = nullptr;
  CSTreviAwardContainer* mCSAwardContainer = nullptr;
  unsigned mEffectCount = 0;
  bool mWishing = false;      ///< from a wish until its prizes have shown
  bool mPrizeMailed = false;  ///< the wish's prizes went by mail, and are told when they have shown
  events::Listening mHeard;   ///< TreviMgr's answers, while the well is on the stage
};
