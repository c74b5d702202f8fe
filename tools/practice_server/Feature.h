#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "practice_server/Session.h"
#include "protocol/INetPacket.h"

struct ack_getrolesave;

namespace practice {

/// The world's name: the server list's first entry, and the player's server wherever an answer names it.
inline constexpr const char* kWorldName = "Emberfall";

/// Who may send a request; from anyone else it is logged and dropped.
enum class Sender { Anyone, LoggedIn, Playing };

/// What the server does with each request and at each turn of a character's life. All of it runs under the server's
/// one lock.
struct Routes {
  struct Route {
    Sender sender;
    std::function<void(Session&, const INetPacket&)> handle;
  };

  /// `on(listMails)` for a `void listMails(Session&, const req_get_mail_list&)`. One request has one route: a second
  /// one would silently take the first one's place, so it is refused.
  template <typename Request>
  void on(void (*handler)(Session&, const Request&), Sender sender = Sender::Playing) {
    on<Request>(std::function(handler), sender);
  }

  template <typename Request>
  void on(std::type_identity_t<std::function<void(Session&, const Request&)>> handler,
          Sender sender = Sender::Playing) {
    if (byKey.contains(Request::kKey)) {
      throw std::logic_error("request " + std::to_string(Request::kType) + "." + std::to_string(Request::kId) +
                             " has a second route");
    }
    replace<Request>(std::move(handler), sender);
  }

  /// Answers `Request` with `handler` from now on, in place of its route if it has one.
  template <typename Request>
  void replace(std::function<void(Session&, const Request&)> handler, Sender sender = Sender::Playing) {
    byKey[Request::kKey] = {sender, [handler = std::move(handler)](Session& session, const INetPacket& request) {
                              handler(session, static_cast<const Request&>(request));
                            }};
  }

  std::map<int, Route> byKey;

  using Use = bool (*)(Session&, int itemId);
  /// An item of `itemType` was used, and taken from the bag: `give` gives what it gives beyond a gift's contents, or
  /// false when it cannot be given; the bag then keeps the item. One type has one use: a second is refused.
  void onUseOf(int itemType, Use give) {
    if (!onUse.try_emplace(itemType, give).second) {
      throw std::logic_error("items of type " + std::to_string(itemType) + " have a second use");
    }
  }

  /// Filled by onUseOf.
  std::map<int, Use> onUse;
  /// A character was made: give it what it starts with.
  std::vector<void (*)(Character&)> onCreate;
  /// A character was read from a file of an older form than the present one (`fromForm`, below Store::kFormat): bring
  /// what the feature keeps of it to the present form. Once for each character, as the server starts.
  std::vector<void (*)(Character&, int fromForm)> onUpgrade;
  /// The character rose from the first level to the second, and the client has been told.
  std::vector<void (*)(Session&, int from, int to)> onLevelUp;
  /// A character was selected, and the client has been told.
  std::vector<void (*)(Session&)> onEnter;
  /// The character's saved record is about to be sent: add what the feature keeps of it.
  std::vector<void (*)(const Character&, ack_getrolesave&)> onSavedRecord;
  /// Its player logged out or lost the link.
  std::vector<void (*)(Session&)> onLeave;
  /// Many times a second, for each playing session.
  std::vector<void (*)(Session&)> onTick;
  /// A new day began while the character played, or since it last played; the client has been sent the day's
  /// purchase counts. A feature whose counts the client keeps tells it that they start again.
  std::vector<void (*)(Session&)> onNewDay;
};

/// Each file in features/ defines one of these, which adds its routes to every server.
class Feature {
 public:
  using Install = void (*)(Routes&);

  explicit Feature(Install install) { all().push_back(install); }
  static std::vector<Install>& all();
};

}  // namespace practice
