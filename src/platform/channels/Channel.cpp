/*
 * Turns a Row of data into a working channel. Constructing a Channel registers a factory for its
 * tag and a handler for each of its answers; the factory makes a RowAdapter, which runs the row's
 * matching steps for each platform event. Server answers take another path: handleAnswer finds the
 * row by message key and runs that answer's steps directly. Adapter and routes refer to the
 * Channel's own row instead of copying it.
 */
#include "platform/channels/Channel.h"

#include <map>

#include "platform/AndroidPlatFormInterface.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/PlatformConfig.h"
#include "protocol/Message.h"

namespace channel {
namespace {

// For a chosen 6.5, AsChosen gives 6.5, Times10 gives 65 and Times100 gives 650. The two Whole
// cases pass the amount through wholePart before any multiplication.
float amountToOrder(Order order, float chosen) {
  const auto whole = static_cast<float>(wholePart(chosen));
  switch (order) {
    case Order::AsChosen: return chosen;
    case Order::Times10: return chosen * 10;
    case Order::Times100: return chosen * 100;
    case Order::Whole: return whole;
    case Order::WholeTimes100: return whole * 100;
    case Order::Zero: break;
  }
  return 0;
}

class RowAdapter : public AndroidPlatFormInterface {
  using Base = AndroidPlatFormInterface;

 public:
  // Keeps a reference, so the Channel that owns the row must outlive every adapter made from it.
  explicit RowAdapter(const Row& row) : mRow(row) {}

  void unZipData() override { run(mRow.unzipData, {mRow}); }
  std::string getPlatformLogoName() override { return mRow.logo; }
  void setPlatformLogo(engine::Sprite& logo, float width, float height) override {
    if (mRow.logoPlace) placeLogo(logo, *mRow.logoPlace, width, height);
  }
  void platformInitLogin() override { run(mRow.loginScreenOpens, {mRow}); }
  void finishMainUI() override { run(mRow.loginScreenReady, {mRow}); }

  void platformLogin(const std::string& /*account*/, const std::string& /*password*/) override {
    // A channel with the account service logs in through platformLoginDovAnu instead. The two
    // methods test opposite conditions, so just one of them acts for a given row.
    if (!usesAccountService()) run(mRow.login, {mRow});
  }
  void platformAccountLogin() override { run(mRow.accountLogin, {mRow}); }
  void platformLoginSuccessCallback(const ChannelResult& result) override { run(mRow.loginResult, {mRow, result}); }
  void loginSuccessRequestGetRole(int errorCode, const ChannelResult& result) override {
    // A row without loggedIn steps leaves the whole verdict to the base class. Otherwise endLogin
    // judges the error code first, and the steps run only if it returns true.
    if (mRow.loggedIn.empty()) return Base::loginSuccessRequestGetRole(errorCode, result);
    if (endLogin(errorCode, LoginFailure::Chinese)) run(mRow.loggedIn, {mRow, result});
  }

  void platformLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                           const std::string& password) override {
    if (!usesAccountService()) return;
    AndroidPlatformMgr::loginDovAnu(screen, account, password);
    // Runs as soon as the request has been made; the service's reply comes later, through
    // loginDovAnuSuccessCallback.
    run(mRow.serviceAsked, {mRow});
  }
  void reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                         const std::string& password) override {
    if (usesAccountService()) AndroidPlatformMgr::reqRegisterDovAnu(screen, account, password);
  }
  void registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                     const std::string& password) override {
    if (usesAccountService()) AndroidPlatformMgr::registerSuccessReqLoginDovAnu(screen, account, password);
  }
  void loginDovAnuSuccessCallback(const std::string& reply) override {
    // The reply travels as a single field named "reply", which is where the serviceReply steps can
    // find it.
    run(mRow.serviceReply, {mRow, {{"reply", reply}}});
  }

  bool platformIsFixed() override { return mRow.fixedAmounts; }
  void platformPay(float chosen) override {
    run(mRow.beforeOrder, {mRow});
    // A row tagged "xm" orders under 11, the number of its tag, unless orderChannel names another.
    requestOrder(mRow.orderChannel.value_or(PlatformConfig::getPlatformTag(mRow.tag)),
                 amountToOrder(mRow.order, chosen));
  }
  void reqGameServerOrderCallback(int errorCode, const std::string& id, float granted) override {
    // The payment uses the amount the server granted, not the one the player chose.
    if (errorCode == 0) return run(mRow.pay, {.row = mRow, .orderId = id, .amount = granted});
    if (mRow.refusal == Refusal::TooFrequentBox) reportOrderTooFrequent();
  }

  void platformLogout() override { run(mRow.logout, {mRow}); }
  void gameServerDisConnectionCallback() override { run(mRow.disconnected, {mRow}); }
  void platformUserCenter() override { run(mRow.userCenter, {mRow}); }
  void platformBBS() override {
    if (mRow.forum.empty()) return Base::platformBBS();
    run(mRow.forum, {mRow});
  }

  void gameServerAckVerifyServerInfoCallback() override { run(mRow.serverVerified, {mRow}); }
  void gameAckCreateRoleCallback() override { run(mRow.roleCreated, {mRow}); }
  void gameAckSelectRoleCallback() override { run(mRow.roleSelected, {mRow}); }
  void gameAckNotifyLevelUpCallback(int level) override { run(mRow.levelUp, {.row = mRow, .level = level}); }

 private:
  bool usesAccountService() const { return !mRow.serviceReply.empty(); }

  const Row& mRow;
};

// Both references point into a Channel's row, so they hold only while that Channel stays where it
// is.
struct Route {
  const Row& row;
  const Steps& steps;
};

/// By the key of the message.
std::map<int, Route>& routes() {
  static std::map<int, Route> byKey;
  return byKey;
}

void handleAnswer(INetPacket* packet, int /*unused*/) {
  // at() throws for an unknown key. The Channel constructor prevents that by adding the route
  // before it registers this handler for the same key.
  const Route& route = routes().at(packet->key());
  const ChannelResult fields = fieldsOf(static_cast<Message&>(*packet));
  run(route.steps, {route.row, fields, leadingNumber(valueOf(fields, "errorCode"))});
}

}  // namespace

// The factory captures this and the routes refer into mRow, so a Channel must keep its address and
// its row. A copy would register nothing, and the registered parts would still use the original.
Channel::Channel(Row row) : mRow(std::move(row)) {
  // The local object may die at once: its constructor has already put the factory into the
  // registry.
  const ChannelAdapter registration(mRow.tag, [this] { return std::make_unique<RowAdapter>(mRow); });
  // Taken by reference from mRow, because Route keeps a reference to the steps; a copied Answer
  // would leave it dangling. The parameter row has been moved from by now.
  for (const Answer& answer : mRow.answers) {
    routes().emplace(answer.key, Route{mRow, answer.steps});
    regit_create(answer.key, answer.create);
    regit_msg(answer.key, handleAnswer);
  }
}

Channel::~Channel() = default;

}  // namespace channel
