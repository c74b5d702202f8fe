/*
 * Passes what a stream writes on to two target buffers; having no put area of its own, it receives
 * the characters one by one in overflow.
 */
#include "common/Tee.h"

void Teestreambuf::setTargets(std::streambuf* first, std::streambuf* second) {
  mTargets[0] = first;
  mTargets[1] = second;
}

Teestreambuf::int_type Teestreambuf::overflow(int_type character) {
  // Here eof means that there is no character to write, which counts as success.
  if (character == traits_type::eof()) return traits_type::not_eof(character);
  bool failed = false;
  for (std::streambuf* target : mTargets) {
    // A failure does not end the loop, so the other target still gets the character.
    if (target && target->sputc(traits_type::to_char_type(character)) == traits_type::eof()) failed = true;
  }
  return failed ? traits_type::eof() : character;
}

int Teestreambuf::sync() {
  bool failed = false;
  for (std::streambuf* target : mTargets) {
    if (target && target->pubsync() != 0) failed = true;
  }
  return failed ? -1 : 0;
}

Teestreambuf* Tee::aim(std::streambuf* first, std::streambuf* second) {
  auto* buffer = dynamic_cast<Teestreambuf*>(rdbuf());
  if (buffer) buffer->setTargets(first, second);
  return buffer;
}
