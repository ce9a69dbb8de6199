#include "app/private_folder_posix.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// A part of a path that only root or this user can change. A folder that others may write to,
// such as /tmp, passes when root owns it and its sticky bit keeps others from renaming or
// removing what is not theirs.
bool Trusted(const struct stat& info) {
  if (!S_ISDIR(info.st_mode) || (info.st_uid != 0 && info.st_uid != getuid())) return false;
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
  return info.st_uid == 0 && (info.st_mode & S_ISVTX) != 0;
}

// The folder `name` in `parent`, made first where it is missing and the parent is this user's.
int OpenPart(int parent, const struct stat& parentInfo, const std::string& name) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = openat(parent, name.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT && parentInfo.st_uid == getuid()) {
    // Another copy may make it at the same moment; either way it is opened and checked below.
    mkdirat(parent, name.c_str(), 0700);
    fd = openat(parent, name.c_str(), kFlags);
  }
  return fd;
}

}  // namespace

std::vector<std::string> LockFolders() {
  std::vector<std::string> folders;
  if (auto runtime = AbsoluteEnv("XDG_RUNTIME_DIR")) folders.push_back(*runtime);
  if (auto state = StateFolder()) folders.push_back(*state + "/mireva");
  return folders;
}

int OpenPrivateFolder(const std::string& path) {
  if (path.empty() || path[0] != '/') return -1;
  int folder = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat info {};
  if (folder < 0 || fstat(folder, &info) != 0 || !Trusted(info)) {
    if (folder >= 0) close(folder);
    return -1;
  }
  std::size_t begin = 0;
  while (begin < path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(begin, end - begin);
    begin = end + 1;
    if (part.empty() || part == ".") continue;
    const int next = OpenPart(folder, info, part);
    close(folder);
    if (next < 0) return -1;
    folder = next;
    if (fstat(folder, &info) != 0 || !Trusted(info)) {
      close(folder);
      return -1;
    }
  }
  if (info.st_uid == getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0) return folder;
  close(folder);
  return -1;
}

}  // namespace mireva
