#pragma once

#include <json/value.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace practice {

struct Character {
  int id = 0;
  std::string account;
  std::string name;
  int roleType = 0;
  int level = 1;
  int sceneId = 0;
  std::int64_t exp = 0;
  std::int64_t gold = 0;
  int rmb = 0;
  int energy = 0;
  /// When a pending deletion completes; 0 for none.
  std::time_t deleteAt = 0;
  /// What the features remember, each under a member of its own: `saved["mail"]`.
  Json::Value saved{Json::objectValue};
};

/// The accounts and characters, kept in one JSON file. Passwords are kept as salted hashes.
class Store {
 public:
  /// The form of the file that save writes. A file names its form; one that names none is of the first form, 1.
  /// What changed from one form to the next is the features' to mend (`Routes::onUpgrade`).
  static constexpr int kFormat = 2;

  /// Reads the file if there is one. Throws when it is damaged or names a form outside 1 to kFormat, so that it is
  /// never overwritten.
  explicit Store(const std::string& path);

  /// Replaces the file atomically, if anything has changed.
  void save();
  /// Whether each save waits until the file is on the disk, so that it outlasts a crash of the machine: so by default.
  /// A host whose file lasts no longer than the host itself, as a test's, saves without the wait, which is most of a
  /// save's time and follows every request.
  void setFlushed(bool flushed) { mFlushed = flushed; }
  /// The form of the file as it was read; kFormat when there was none.
  int readFormat() const { return mReadFormat; }

  bool hasAccount(const std::string& name) const { return mAccounts.contains(name); }
  /// `digest` is the MD5 of the password, as the client sends it. False when the name is taken.
  bool addAccount(const std::string& name, const std::string& digest);
  bool checkPassword(const std::string& name, const std::string& digest) const;

  /// Gives the character its id. The reference holds until the character is erased.
  Character& addCharacter(Character character);
  Character* findCharacter(int id);
  Character* findCharacter(const std::string& name);

  std::map<int, Character> characters;

 private:
  struct Password {
    std::string salt;
    std::string hash;
  };

  std::string mPath;
  std::string mSavedText;
  bool mFlushed = true;
  int mReadFormat = kFormat;
  std::map<std::string, Password> mAccounts;
  int mLastCharacterId = 10000;
};

/// Holds the world of one file for one running server. Each server rewrites the whole file from its memory after
/// every request, so a second server on the same file would drop what the first one wrote. The hold is a lock on a
/// file beside it, which the system lets go when the process ends, also by a crash.
class StoreHold {
 public:
  /// Throws, naming the file, when another server holds it or the lock cannot be made.
  explicit StoreHold(const std::string& path);
  ~StoreHold();
  StoreHold(const StoreHold&) = delete;
  StoreHold& operator=(const StoreHold&) = delete;

 private:
  int mFile = -1;
};

/// 32 hexadecimal digits that nobody can guess.
std::string makeToken();

}  // namespace practice
