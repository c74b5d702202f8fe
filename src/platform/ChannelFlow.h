#pragma once

// The pieces of logging in, paying and logging out that the channels share. Main thread only.

#include <string>
#include <vector>

#include "platform/AndroidPlatFormManage.h"

class Message;

namespace channel {

// How the channels' payment views name the game and what it sells.
inline constexpr const char* kGameName = "岚锋之冕";
inline constexpr const char* kProductName = "金钻";

/// The empty text for a missing key.
std::string valueOf(const ChannelResult& result, const std::string& key);

/// The number that `text` begins with, after any blanks; 0 when there is none or it does not fit.
int leadingNumber(const std::string& text);

/// `amount` without its fraction, held to the range of an int.
int wholePart(float amount);

/// Connects unless the connection is up; whether it is up then.
bool ensureConnected();

/// Fills the text fields of `request`, in wire order, with the values of `keys`, and sends it.
void sendValues(Message&& request, const ChannelResult& result, const std::vector<std::string>& keys);

/// The fields of a flat message by their names, numbers in decimal.
ChannelResult fieldsOf(Message& message);

/// Closes the connection and returns to the login screen.
void leaveGame();

enum class LoginFailure { Chinese, English, Localised };

/// Says that the login failed, in the channel's wording, and lets the player try again.
void reportLoginFailure(LoginFailure wording);

/// Asks for the account's characters.
void requestRoles();

/// How the channels end a login themselves: it reports an error, or else closes the login screen if its scene is
/// running and asks for the characters. True without an error.
bool endLogin(int errorCode, LoginFailure wording);

void requestOrder(int channelNumber, float amount);
void reportOrderTooFrequent();

enum class LogoPlace {
  Corner,  ///< the top right one
  Centre,
  Bottom,    ///< centred, a tenth of the way up
  Covering,  ///< stretched over the whole area
};

/// Places the launch logo in an area of this size, in front of the game's own.
void placeLogo(engine::Sprite& logo, LogoPlace place, float width, float height);

}  // namespace channel
