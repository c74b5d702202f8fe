#pragma once

/// The one T of the process, made on first use and never destroyed. A T with a private constructor befriends this.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    static T& instance = *new T;
    return instance;
  }
};
