/*
 * Forwards the chat's recording, playback and prompts to a Java helper class, and speech
 * recognition to a Java class of its own. The Java methods are found by the names in the strings,
 * so a rename must happen on both sides.
 */
#include "platform/Voice.h"

#include "platform/Java.h"

using java::kVoiceHelperClass;

namespace {

bool& recordsVoice() {
  // Starts as true, so a device counts as able to record until setRecordsVoice says otherwise.
  static bool records = true;
  return records;
}

}  // namespace

void setRecordsVoice(bool records) { recordsVoice() = records; }

bool startRecordingWriteFile(const std::string& first, const std::string& second, const std::string& /*ignored*/,
                             int third, int fourth) {
  java::call(kVoiceHelperClass, "startRecordingWriteFile", {first, second, third, fourth});
  // The Java side is asked in either case, since it is what tells the player that recording is
  // impossible. The result is the stored flag, not the outcome of the call.
  return recordsVoice();
}

void stopRecording() { java::call(kVoiceHelperClass, "stopRecording"); }

void playVoiceFile(const std::string& first, const std::string& second, int third, int fourth) {
  java::call(kVoiceHelperClass, "playVoiceFile", {first, second, third, fourth});
}

void stopPlayRecording() { java::call(kVoiceHelperClass, "stopPlayRecording"); }

void deleteVoiceFile(const std::string& path) { java::call(kVoiceHelperClass, "deleteVoiceFile", {path}); }

void speechRecognizer(const std::string& first, const std::string& second, int third, int fourth) {
  // Spelled out with invoke because this method needs a new object as its receiver.
  java::invoke({.className = "org/gxeng2dx/lib/voice/PcmDataSpeechRecognizer",
                .method = "speechRecognizerFile",
                .arguments = {first, second, third, fourth},
                .receiver = java::Call::kNewObject});
}

void showCustomAlert(const std::string& text) { java::call(kVoiceHelperClass, "showCustomAlert", {text}); }

void showReturnAlert(const std::string& text) { java::call(kVoiceHelperClass, "showReturnAlert", {text}); }

void showRecordAlert(const std::string& text) { java::call(kVoiceHelperClass, "showRecordAlert", {text}); }

void showTalkTimeShortAlert(const std::string& first, const std::string& second) {
  java::call(kVoiceHelperClass, "showTalkTimeShortAlert", {first, second});
}
