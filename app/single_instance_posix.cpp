#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/private_folder_posix.h"

namespace mireva {
namespace {

constexpr const char* kLockName = "mireva.lock";

// The lock file in `folder`, or -1 when no regular file can be had there. Nothing blocks: not a
// FIFO at the name, and no link at the name is followed.
int OpenLockFile(int folder) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = openat(folder, kLockName, O_RDWR | O_CREAT | kFlags, 0600);
  // flock works on a read-only descriptor too: a read-only lock file or file system still guards.
  if (fd < 0) fd = openat(folder, kLockName, O_RDONLY | kFlags);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  close(fd);
  return -1;
}

}  // namespace

// The first folder where a lock can be had decides; every copy of this user's goes through the
// same folders in the same order, so they all meet at the same lock. With none, this copy runs
// unguarded rather than let anyone keep it from starting.
SingleInstance::SingleInstance() {
  for (const std::string& folder : LockFolders()) {
    MakeFolders(folder);
    const int dir = OpenPrivateFolder(folder);
    if (dir < 0) continue;
    fd_ = OpenLockFile(dir);
    close(dir);
    if (fd_ < 0) continue;
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
      anotherCopy_ = true;
      return;
    }
    close(fd_);
    fd_ = -1;
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace mireva
