/*
 * Tests two ways of passing news on: a queue that carries messages from other threads to receivers
 * on the updating thread, and a poster that calls its listeners directly. The queue hands over one
 * message per update, whereas a poster reaches its listeners within one send. Both must cope with
 * receivers that have died.
 */
#include <gmock/gmock.h>

#include <thread>

#include "common/Poster.h"
#include "common/ThreadMessage.h"

namespace {

using testing::ElementsAre;

struct Receiver : ThreadDelegateProtocol {
  void recieveThreadMessage(ThreadMessage& message) override { values.push_back(message.value); }
  std::vector<int> values;
};

TEST(ThreadMessages, ArriveInOrderOneAFrame) {
  auto& handOff = ThreadMessageHander::instance();
  Receiver receiver;
  // The thread is joined before the first update, so both messages are already waiting and only
  // the limit of one per update separates them.
  std::thread([&] {
    for (const int value : {1, 2}) handOff.sendThreadMessage(&receiver, {.value = value});
  }).join();
  handOff.update();
  EXPECT_THAT(receiver.values, ElementsAre(1));
  handOff.update();
  // An update with an empty queue does nothing.
  handOff.update();
  EXPECT_THAT(receiver.values, ElementsAre(1, 2));
}

TEST(ThreadMessages, WithoutAReceiverAreFreedButABrokenConnectionIsReported) {
  auto& handOff = ThreadMessageHander::instance();
  int breaks = 0;
  handOff.setConnectionBrokenHandler([&] { ++breaks; });
  // The temporary dies at the end of this statement, so the id belongs to no living receiver.
  const int gone = Receiver().delegateId();
  const auto document = std::make_shared<int>();
  handOff.sendThreadMessage(gone, {.type = ThreadMessageType::SkeletonParsed, .object = document});
  handOff.sendThreadMessage({.type = ThreadMessageType::ConnectionBroken});
  handOff.update();
  // The queue has let go of its share of the document, although nobody received it.
  EXPECT_EQ(document.use_count(), 1);
  // The undeliverable message used up this update; the broken connection is reported by the next
  // one.
  EXPECT_EQ(breaks, 0);
  handOff.update();
  EXPECT_EQ(breaks, 1);
}

struct Ear : Listener {
  explicit Ear(char letter) : name(letter) {}
  using Listener::recv;
  // Writes the letter before reacting, so that a listener which removes itself is still heard.
  void recv(void* heard) override {
    *static_cast<std::string*>(heard) += name;
    reaction();
  }
  char name;
  std::function<void()> reaction = [] {};
};

std::string hearers(Poster& poster) {
  std::string heard;
  poster.send(&heard);
  return heard;
}

TEST(Poster, CallsEachListenerOnceInOrder) {
  Poster poster;
  Ear a('a'), b('b');
  // Adding b again neither calls it twice nor moves it to the end, hence "ba".
  for (Ear* ear : {&b, &a, &b}) poster.addListener(ear);
  EXPECT_EQ(hearers(poster), "ba");
  poster.setOnlySingleListener(&a);
  EXPECT_EQ(hearers(poster), "a");
  poster.setOnlySingleListener(nullptr);
  EXPECT_EQ(hearers(poster), "");
}

TEST(Poster, ListenersAndThePosterMayDieDuringASend) {
  auto poster = std::make_unique<Poster>();
  auto b = std::make_unique<Ear>('b');
  Ear a('a'), c('c'), d('d');
  for (Ear* ear : {&a, b.get(), &c}) poster->addListener(ear);
  a.reaction = [&] {
    poster->removeListener(&a);
    // Destroying a listener takes it off the poster, even in the middle of a send.
    b.reset();
    poster->addListener(&d);
  };
  // b died before its turn, and d, added during the send, has to wait for the next one.
  EXPECT_EQ(hearers(*poster), "ac");
  c.reaction = [&] { poster.reset(); };
  // d was next, but the send ends with the poster that c destroyed.
  EXPECT_EQ(hearers(*poster), "c");
}

}  // namespace
