#include "support/game/SecondClient.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "support/game/Journey.h"

extern char** environ;

namespace test {

SecondClient::SecondClient(const std::string& test, const std::vector<std::pair<std::string, std::string>>& variables) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  std::string alsoHidden = "--gtest_also_run_disabled_tests";
  std::string filter = "--gtest_filter=" + test;
  char* arguments[] = {const_cast<char*>(program.c_str()), alsoHidden.data(), filter.data(), nullptr};
  std::vector<std::string> environment{"TMPDIR=" + mTemporary.path().string()};
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  for (char** each = environ; *each; ++each) {
    const std::string_view variable(*each);
    const bool replaced = variable.starts_with("TMPDIR=") ||
                          std::any_of(variables.begin(), variables.end(),
                                      [&](const auto& own) { return variable.starts_with(own.first + "="); });
    if (!replaced) environment.emplace_back(variable);
  }
  std::vector<char*> pointers;
  for (std::string& variable : environment) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&mPid, program.c_str(), nullptr, nullptr, arguments, pointers.data()), 0);
}

bool SecondClient::hasEnded() {
  if (mPid <= 0) return true;
  if (waitpid(mPid, nullptr, WNOHANG) != mPid) return false;
  mPid = 0;
  return true;
}

void SecondClient::kill() {
  if (mPid <= 0) return;
  ::kill(mPid, SIGKILL);
  waitpid(mPid, nullptr, 0);
  mPid = 0;
}

void SecondClient::waitUntil(Journey& journey, const std::function<bool()>& condition, const std::string& what,
                             float maxSeconds) {
  journey.waitUntil([&] { return hasEnded() || condition(); }, what, maxSeconds);
  if (!hasEnded()) return;
  ADD_FAILURE() << "The second client ended before " << what << '.';
  // Ends the test, as a wait in vain does.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, what.c_str()});
}

void Notes::write() const {
  std::ostringstream text;
  for (const auto& [key, value] : mLines) text << key << ' ' << value << '\n';
  const std::filesystem::path part = mFile.string() + ".part";
  std::ofstream(part) << text.str();
  std::filesystem::rename(part, mFile);
}

std::map<std::string, std::string> Notes::read() const {
  std::map<std::string, std::string> lines;
  std::ifstream in(mFile);
  std::string key;
  while (in >> key) {
    std::string value;
    std::getline(in, value);
    lines[key] = value.empty() ? value : value.substr(1);
  }
  return lines;
}

}  // namespace test
