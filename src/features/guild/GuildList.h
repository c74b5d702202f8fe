#pragma once

#include <string>

#include "engine/widgets/EditBox.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class GuildTableView;

/// Whether the directory is open.
bool isGuildListOpen();

/// The directory of guilds: browse, search, apply, and found a guild. A player in a guild reaches it from the hall to
/// look at the others and at the own guild's rank. The rows and requests are GuildListMgr's.
class GuildList : public UILayer, public engine::EditBoxDelegate {
 public:
  GuildList();
  void onEnter() override;
  void onExit() override;

  GuildTableView& table() const { return *mTable; }
  void setRankNum(int rank);
  /// Empties the directory and the table.
  void deleteData();
  void setSearchState(bool searching);
  void updateListDateByIndex(int guildId);
  void setApplyListImageState(int guildId, bool applied);
  void showEditBox();
  void hideEditBox();

  void editBoxTextChanged(engine::EditBox*, const std::string& text) override { mSearchText = text; }
  void editBoxReturn(engine::EditBox*) override;

  bool mIsSearchResult = false;
  UILayer* mCreateLayer = nullptr;  ///< the founding panel while it is open

 private:
  void onLoaded() override;
  void initList();
  void setListViewShow();
  void initEditBox();
  void setGobackAndCloseImageShowStata();
  void isShowCreate();
  void showRank();

  void onMenuItemCloseClick();
  void onMenuItemGobackClick();
  void onMenuItemCreateClick();
  void onMenuItemSearchClick();

  GuildTableView* mTable = nullptr;
  engine::EditBox* mSearchEditBox = nullptr;
  std::string mSearchText;
  events::Listening mHeard;
};

/// The panel that founds a guild, inside the directory.
class GuildCreate : public UILayer, public engine::EditBoxDelegate {
 public:
  /// The name's length in bytes, without a forbidden word: 4 to 18. Says why when it is not.
  static bool checkGuildNameIsAvailable(const std::string& name);

  GuildCreate();
  void onEnter() override;

  void editBoxTextChanged(engine::EditBox*, const std::string& text) override { mName = text; }
  void editBoxEditingDidEnd(engine::EditBox*) override { checkGuildNameIsAvailable(mName); }

 private:
  void initEditBox();
  void initLvlAndMoney();
  void onMenuItemCreateClick();
  void onMenuItemCloseClick();

  engine::EditBox* mNameEditBox = nullptr;
  std::string mName;
};
