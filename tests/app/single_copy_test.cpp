// The real program, started as a user starts it: one copy per user, whatever happened to the last.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

class SingleCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/mireva-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    runtime_ = folder;
  }
  void TearDown() override {
    for (const pid_t pid : started_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(runtime_);
  }

  // Starts a copy with this test's own runtime folder and an offscreen screen.
  pid_t Start(bool withDisplay = true) {
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime_, "PATH=/usr/bin:/bin"};
    if (withDisplay) env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(MIREVA_PROGRAM), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (runtime_ + "/stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, MIREVA_PROGRAM, &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    started_.push_back(pid);
    return pid;
  }

  // The exit status once the copy has ended, or nothing while it still runs after `patience`.
  static std::optional<int> ExitStatus(pid_t pid, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

  // True once some copy holds the lock, as a running first copy does.
  bool LockHeld(std::chrono::milliseconds patience) const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
      const int fd = open((runtime_ + "/mireva.lock").c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) {
        const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
        close(fd);
        if (held) return true;
      }
      std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  std::string runtime_;
  std::vector<pid_t> started_;
};

TEST_F(SingleCopyTest, SecondCopyEndsAtOnceAndLeavesTheFirstRunning) {
  const pid_t first = Start();
  ASSERT_TRUE(LockHeld(10s));
  const pid_t second = Start();
  EXPECT_EQ(ExitStatus(second, 10s), 0);
  EXPECT_EQ(ExitStatus(first, 200ms), std::nullopt);
}

TEST_F(SingleCopyTest, ACopyKilledOutrightDoesNotBlockTheNext) {
  const pid_t first = Start();
  ASSERT_TRUE(LockHeld(10s));
  kill(first, SIGKILL);
  EXPECT_EQ(ExitStatus(first, 10s), 128 + SIGKILL);
  const pid_t next = Start();
  EXPECT_TRUE(LockHeld(10s));
  EXPECT_EQ(ExitStatus(next, 300ms), std::nullopt) << "the next copy opens";
}

TEST_F(SingleCopyTest, OfCopiesStartedTogetherExactlyOneStays) {
  std::vector<pid_t> copies;
  for (int i = 0; i < 6; ++i) copies.push_back(Start());
  ASSERT_TRUE(LockHeld(10s));
  int running = 0;
  for (const pid_t pid : copies) {
    const std::optional<int> status = ExitStatus(pid, 2s);
    if (status) {
      EXPECT_EQ(*status, 0);
    } else {
      ++running;
    }
  }
  EXPECT_EQ(running, 1);
}

TEST_F(SingleCopyTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  const pid_t pid = Start(/*withDisplay=*/false);
  const std::optional<int> status = ExitStatus(pid, 10s);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  std::FILE* err = std::fopen((runtime_ + "/stderr").c_str(), "r");
  ASSERT_NE(err, nullptr);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), err));
  std::fclose(err);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

}  // namespace
