/*
 * Checks that recognized speech reaches the current receiver with its four values in order, and
 * that it is dropped, not saved for later, while none is set.
 */
#include <gmock/gmock.h>

#include "platform/GameSide.h"

namespace {

TEST(RecognizedSpeech, GoesToWhoeverTakesItInTheNativeOrderAndIsDroppedWithoutOne) {
  tellRecognizedSpeech("voice-1", "dropped", 1, 2);  // nobody takes it yet: nothing happens

  std::vector<std::string> heard;
  setRecognizedSpeech([&heard](const std::string& voiceId, const std::string& text, int channel, int kind) {
    heard.push_back(voiceId + "|" + text + "|" + std::to_string(channel) + "|" + std::to_string(kind));
  });
  tellRecognizedSpeech("voice-2", "hello", 3, 4);
  // Clearing the receiver also ends its use of the local vector, which it holds by reference.
  setRecognizedSpeech(nullptr);
  tellRecognizedSpeech("voice-3", "dropped again", 5, 6);

  EXPECT_THAT(heard, testing::ElementsAre("voice-2|hello|3|4"));
}

}  // namespace
