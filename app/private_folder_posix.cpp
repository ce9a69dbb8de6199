#include "app/private_folder_posix.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace mireva {
namespace {

// A folder named by the environment counts only as an absolute path.
std::optional<std::string> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  return value;
}

std::optional<std::string> HomeFolder() {
  if (auto home = AbsoluteEnv("HOME")) return home;
  const passwd* user = getpwuid(getuid());
  if (!user || !user->pw_dir || user->pw_dir[0] != '/') return std::nullopt;
  return user->pw_dir;
}

std::optional<std::string> StateFolder() {
  if (auto state = AbsoluteEnv("XDG_STATE_HOME")) return state;
  if (auto home = HomeFolder()) return *home + "/.local/state";
  return std::nullopt;
}

// A trailing "/" would make the last link be followed after all.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::vector<std::string> LockFolders() {
  std::vector<std::string> folders;
  if (auto runtime = AbsoluteEnv("XDG_RUNTIME_DIR")) folders.push_back(*runtime);
  if (auto state = StateFolder()) folders.push_back(*state + "/mireva");
  return folders;
}

int OpenPrivateFolder(const std::string& path) {
  const int fd =
      open(WithoutTrailingSlashes(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_uid == getuid() &&
      (info.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
    return fd;
  }
  close(fd);
  return -1;
}

void MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1); end != std::string::npos;
       end = path.find('/', end + 1)) {
    mkdir(path.substr(0, end).c_str(), 0700);
  }
  mkdir(path.c_str(), 0700);
}

}  // namespace mireva
