#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class ElectionRankUI;
class Graph;
struct ElectionRankData;

/// The roles that a search of the rank screen found: name, server and votes held, one a row; a touched row is shown
/// on the screen.
class ElectionRankContainer : public engine::Node,
                              public engine::TableViewDelegate,
                              public engine::TableViewDataSource {
 public:
  static constexpr engine::Size kCellSize{450, 44};

  static ElectionRankContainer* create(ElectionRankUI* owner);
  ~ElectionRankContainer() override;

  void Init();
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void showModel(const ElectionRankData& row);

  engine::TableView* mTable = nullptr;
  ElectionRankUI* mOwner = nullptr;
  bool mCreated = false;
};

/// The election's ranking, seven rows a page: per office the candidates by the votes they hold or the voters by the
/// votes they cast, of the running election or the last one. It shows one role with its model, votes for a
/// candidate with 1 or 10 tickets, finds a role by name, and shows the player's own row and office and the two
/// tickets in the bag. ElectionMgr keeps the lists and fills this screen as its answers come.
class ElectionRankUI : public UILayer, public engine::EditBoxDelegate {
 public:
  ElectionRankUI();
  ~ElectionRankUI() override;

  void onEnter() override;
  void onExit() override;

  void showRankContent();
  void showRankType();
  void showPostionName();
  void showPageContent();
  void showSearchResult();
  void showElectionTicket();
  void showMyElectionType();
  void showMySelfContent(bool other);
  /// The shown role in a look.
  void showModel(int townBody, int body, int weaponFashion, int templateId, int wings, int wingsDye, int wingsRefine,
                 int weapon);
  void deleteSearchEdit();
  /// The search list leaves; the screen forgets it.
  void forgetSearchList() { mSearchList = nullptr; }

  void editBoxTextChanged(engine::EditBox*, const std::string& text) override { mSearchText = text; }

  std::string mSearchText;
  engine::EditBox* mSearchEdit = nullptr;
  ElectionRankContainer* mSearchList = nullptr;
  Graph* mModel = nullptr;
  bool mSearchOpened = false;
  int mCurPage = 1;
  int mPageCount = 0;
  int mStartPage = 1;

 private:
  void hearElection();
  void InitContent();
  void addSelectImage();
  void showSelectEffect(engine::Point world);
  void showLastRankContent();
  void showCurrentRankContent();
  void fillRows(const std::vector<ElectionRankData>& list, int chosen);
  void showElectRoleData();
  void showRoleModel();
  void showMySelfModel();
  void deleteModel();
  void createSearchEdit();
  void setSearchImageState();
  void refreshCollingTimer();
  void getElectionRankType();
  void showVacancies();
  const std::vector<ElectionRankData>& termList() const;

  void onMenuItemCloseClicked();
  void chooseKind(int kind);
  void chooseOffice(int office);
  void turnPage(int by);
  void onMenuItemVoteDataClicked(engine::Node* sender);
  void onMenuItemGoElectionClicked();
  void onMenuItemSearchClicked();
  void onMenuItemSearchCloseClicked();
  void onMenuItemSearchResultClicked();
  void describeTicket(engine::Node* sender, int itemId, engine::Point offset);
  void onMenuItemElectItemDescEscOnClicked();
  bool closePopUp() override;
  events::Listening mHeard;  ///< ElectionMgr's answers, while the screen is on the stage
};
