#pragma once

// The chat's voice messages, which the Java side records, plays and transcribes. It hands the two texts and the two
// numbers of a request back with its outcome (see Natives.h). Main thread only.

#include <string>

/// False on a device that cannot record, which has told the player so; nothing is recorded then.
bool startRecordingWriteFile(const std::string& first, const std::string& second, const std::string& ignored, int third,
                             int fourth);
/// Whether the device records voice: a phone does, a desktop does not. Set once, as the bridge starts.
void setRecordsVoice(bool records);
void stopRecording();
void playVoiceFile(const std::string& first, const std::string& second, int third, int fourth);
void stopPlayRecording();
void deleteVoiceFile(const std::string& path);
void speechRecognizer(const std::string& first, const std::string& second, int third, int fourth);

// The prompts around a recording.

void showCustomAlert(const std::string& text);
void showReturnAlert(const std::string& text);
void showRecordAlert(const std::string& text);
void showTalkTimeShortAlert(const std::string& first, const std::string& second);
