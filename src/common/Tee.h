#pragma once

#include <ostream>
#include <streambuf>

/// Writes into two buffers, either of which may be null, and fails when one of them does.
class Teestreambuf : public std::streambuf {
 public:
  void setTargets(std::streambuf* first, std::streambuf* second);

 protected:
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  std::streambuf* mTargets[2] = {};
};

/// An output stream that writes to two others.
class Tee : public std::ostream {
 public:
  Tee() : std::ostream(nullptr) { rdbuf(&mBuffer); }

  /// Both return the tee's buffer; null when the stream has been given a buffer of another kind.
  Teestreambuf* assign(std::ostream& first, std::ostream& second) { return aim(first.rdbuf(), second.rdbuf()); }
  Teestreambuf* assign_single(std::ostream& only) { return aim(only.rdbuf(), nullptr); }

 private:
  Teestreambuf* aim(std::streambuf* first, std::streambuf* second);

  Teestreambuf mBuffer;
};
