// The words of a speech recogniser's result, as a phone gives it in JSON.

#include <gmock/gmock.h>

#include "features/social/ChatingUI.h"

TEST(VoiceWords, AreTheWordsOfEveryChoiceInOrder) {
  EXPECT_EQ(ChatingUI::parseSpeechRecognizerResult(
                R"({"ws":[{"cw":[{"w":"Meet"}]},{"cw":[{"w":" at"},{"w":" the"}]},{"cw":[{"w":" gate"}]}]})"),
            "Meet at the gate");
  // Entries of other shapes give nothing, and what does not parse gives no words at all.
  EXPECT_EQ(ChatingUI::parseSpeechRecognizerResult(R"({"ws":[1,{"cw":"x"},{"cw":[{"w":"ok"},2]}]})"), "ok");
  EXPECT_EQ(ChatingUI::parseSpeechRecognizerResult(R"({"ws":"none"})"), "");
  EXPECT_EQ(ChatingUI::parseSpeechRecognizerResult("Meet at the gate"), "");
}
