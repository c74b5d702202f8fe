#pragma once

#include <string>
#include <vector>

#include "common/Server.h"
#include "common/ThreadMessage.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class CItemButton;

/// The list of game servers, twelve to a page. The login screen is parked while it is open, and connects to the server
/// that is tapped.
class ServerSelect : public UILayer, public ThreadDelegateProtocol {
 public:
  ServerSelect();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override { return containsWorldPoint(touch.location); }
  void onTouchEnded(const engine::Touch&) override { snapToPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapToPage(); }
  void recieveThreadMessage(ThreadMessage& message) override;

  void addServerDatas(std::vector<Server> servers);
  const std::vector<Server>& getServers() const { return mServers; }

  void snapToPage();
  /// Leaves, and brings the login screen back.
  void backToLogin();

 private:
  void showLastLoginTitleName(const std::string& name);
  void initControl();
  void turnPage(int step);
  void onLastLoginButtonClicked();

  std::vector<Server> mServers;
  int mCurPage = 1;
  int mPageCount = 0;
  engine::ScrollView* mScrollView = nullptr;
};

/// The buttons of all pages: the content of the list's scroll view.
class ServerContainer : public engine::Layer {
 public:
  explicit ServerContainer(ServerSelect& owner);

 private:
  void createControl();
  void addServer(int index, const Server& server);

  void onReceiveDragInsideClicked() { mIsDragging = true; }
  void onReceiveTouchUpInsideClicked(Node* button);
  void onReceiveTouchUpOutsideClicked();
  void clickedAction();
  void chooseGoback() { mOwner.backToLogin(); }

  ServerSelect& mOwner;
  bool mIsDragging = false;
  CItemButton* mClickedButton = nullptr;
};
