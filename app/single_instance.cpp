#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace mireva {
namespace {

// A folder of this user's that no one else can write to.
bool PrivateFolder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Where the lock goes, or empty when there is no folder to trust.
std::string LockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && PrivateFolder(runtime)) {
    return runtime;
  }
  // Without a runtime folder, a private one of our own in the temporary folder; one that another
  // user made first is not ours and is not trusted.
  const std::string own = "/tmp/mireva-" + std::to_string(getuid());
  if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return PrivateFolder(own) ? own : std::string{};
}

}  // namespace

SingleInstance::SingleInstance() {
  const std::string folder = LockFolder();
  // With no folder to trust, this copy runs unguarded rather than let anyone keep it from starting.
  if (folder.empty()) return;
  fd_ = open((folder + "/mireva.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) anotherCopy_ = errno == EWOULDBLOCK;
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace mireva
