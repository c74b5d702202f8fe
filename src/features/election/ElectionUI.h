#pragma once

#include <string>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class Graph;
struct ElectionOffice;

/// How many of the item the main character has in the bag; the election's tickets are counted so.
int electionTicketCount(int itemId);

/// The election's overview: the voters' and the candidates' rankings on two tabs, each with its offices and the
/// models of up to five leading roles of the chosen office; the player's own office, the time left, the canvass
/// button with its cool-down, the two election tickets in the bag, the office privileges with the day's award of
/// the office won last time, help, and a switch that keeps other players' canvassing out of the chat. From here the
/// player goes to the rank screen to vote. ElectionMgr keeps the election's state and sends every request.
class ElectionUI : public UILayer {
 public:
  ElectionUI();
  ~ElectionUI() override;

  void onEnter() override;
  void onExit() override;

  /// The own office of the shown ranking, or that the player holds none.
  void refreshMyRank();
  void canClickOfficePrivilegBtn(bool enabled);
  /// Rebuilds seat `position`, 1 to 5, of the leading roles of `office`.
  void createElectionRankOneModel(int office, int position);

  /// A standing role in a look; `spare` is not used. Without a parent.
  static Graph* showModel(int townBodyFashion, int bodyFashion, int weaponFashion, int roleTemplateId, int wingsId,
                          int wingsDyeId, int wingsRefineStage, int weapon, int spare);
  /// The election's time left, as days, hours, minutes and seconds.
  static std::string refreshCollingTimerForAct();
  /// A title's icon with its effects; an empty node for a title that the table lacks.
  static engine::Node* createTitleSpr(int titleId);

  int mRankKind = 1;  ///< 1 the voters' ranking, 2 the candidates'
  int mPrivilegeOffice = 1;
  bool mSlotCleared = false;  ///< the rank screen, which closes this one, is on its way

 private:
  void hearElection();
  void initControl();
  void refreshCollingTimer();
  void setCollingControlIsShow(bool show);
  void setElectionDisturbState();
  void createElectionRankModelOnUI();
  void showOfficePrivileg(int kind, int office);
  void removeSeat(engine::Node& container, int seat);
  void showRanking(int kind);
  const ElectionOffice* officeRow(int office) const;
  int officeCount() const;

  void onMenuItemCloseClicked();
  void onLocationClicked(engine::Node* sender);
  void onGotoElectClicked();
  void openOwnPlace(int lastElection);
  void onGotoCanvassClicked();
  void onOfficePrivilegClicked();
  void onMenuItemOfficePrivilegCloseClicked();
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void onGetRewardClicked();
  void onMenuItemHelpClicked();
  void onMenuItemHelpCloseClicked();
  void describeTicket(engine::Node* sender, int itemId, engine::Point offset);
  void onMenuItemElectItemDescEscOnClicked();
  void onElectionDisturbClicked();
  bool closePopUp() override;
  events::Listening mHeard;  ///< ElectionMgr's answers, while the overview is on the stage
};
