#pragma once

#include <string>

// What the phone reports through the Java bridge, for the screens that live above it. The bridge tells these as
// they come, on the main thread.

/// The phone lets the player pay again, or not, while a payment is under way.
/// - ChargeUI::setBtnEnable: passes `enabled` to the charge screen, if it is open.
/// - VipUI: if the VIP screen is open, its menu items at the tags 1200, 1254, 1255 follow `enabled`.
struct PaymentButtonsEnabled {
  bool enabled = false;
  bool vipScreen = false;  ///< else the charge screen
};

/// The phone finished recording a voice line.
/// - ChatingUI::voiceRecoderOverCallback: passes the four values to the chat screen, if it is open.
struct VoiceRecorded {
  std::string file;
  std::string text;
  int first = 0;
  int second = 0;
};

/// The phone recognised the text of a voice line, which the chat has stored already.
/// - ChatingUI::speechRecognizerCallback: passes the five values to the chat screen, if it is open.
struct SpeechRecognized {
  int first = 0;
  std::string text;
  std::string voiceId;
  int kind = 0;
  int channel = 0;
};

/// The phone started or stopped playing a voice line.
/// - ChatingUI::startPlayingCallback, ChatingUI::playStopCallback: pass the three values to the chat screen, if it
///   is open.
struct VoicePlayback {
  bool playing = false;
  std::string file;
  int first = 0;
  int second = 0;
};
