#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/private_folder_posix.h"
#include "window/application.h"

namespace mireva {
namespace {

constexpr const char* kLockName = "mireva.lock";
constexpr const char* kCallsName = "mireva.socket";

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

// The socket's address reached through the folder already opened and checked, so that the path
// is not looked up again, and however long it is.
sockaddr_un CallsAddress(int folder) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", folder,
                kCallsName);
  return address;
}

// A datagram socket that tells whose program each call comes from; -1 when none can be had.
// The holder of the lock alone binds it, so whatever is left at the name is a dead copy's.
int OpenCalls(int folder) {
  unlinkat(folder, kCallsName, 0);
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  const int on = 1;
  const sockaddr_un address = CallsAddress(folder);
  if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0 &&
      bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    return fd;
  }
  close(fd);
  return -1;
}

// Asks the copy holding the lock in `folder` to come forward. Nothing waits: a copy that is
// stopped or whose queue is full is left alone.
void CallFirstCopy(int folder) {
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  const sockaddr_un address = CallsAddress(folder);
  const char call = '!';
  sendto(fd, &call, 1, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
         sizeof address);
  close(fd);
}

// Takes every call waiting at `calls`; true when one came from a program of this user's. The
// folder keeps others out already; the sender's credentials, which the system vouches for, are
// checked all the same.
bool TakeCalls(int calls) {
  bool ours = false;
  for (;;) {
    char call = 0;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    iovec data{&call, 1};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (recvmsg(calls, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC) < 0) return ours;
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
      if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_CREDENTIALS) continue;
      ucred sender{};
      std::memcpy(&sender, CMSG_DATA(c), sizeof sender);
      if (sender.uid == getuid()) ours = true;
    }
  }
}

}  // namespace

// The lock is taken in every usable folder, in the same order by every copy, and this copy runs
// only when it holds them all: copies started in different environments (with and without a
// runtime folder, or with one made anew) still meet at a lock they share. With none usable, this
// copy runs unguarded rather than let anyone keep it from starting.
SingleInstance::SingleInstance() {
  for (const std::string& path : LockFolders()) {
    const int folder = OpenPrivateFolder(path);
    if (folder < 0) continue;
    const int lock = OpenLockFile(folder);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) {
      held_.push_back({folder, lock, -1});
      continue;
    }
    const bool taken = lock >= 0 && errno == EWOULDBLOCK;
    if (lock >= 0) close(lock);
    if (taken) {
      anotherCopy_ = true;
      CallFirstCopy(folder);
    }
    close(folder);
    if (taken) break;
  }
  if (anotherCopy_) {
    for (const HeldLock& held : held_) {
      close(held.lock);
      close(held.folder);
    }
    held_.clear();
    return;
  }
  // Made before the window, so that a call in the meantime waits for it.
  for (HeldLock& held : held_) held.calls = OpenCalls(held.folder);
}

SingleInstance::~SingleInstance() {
  for (const HeldLock& held : held_) {
    if (held.calls >= 0) {
      close(held.calls);
      unlinkat(held.folder, kCallsName, 0);
    }
    close(held.lock);
    close(held.folder);
  }
}

void SingleInstance::AnswerCalls(Application& app) const {
  for (const HeldLock& held : held_) {
    if (held.calls < 0) continue;
    app.Watch(held.calls, [calls = held.calls, &app] {
      if (TakeCalls(calls)) app.BringForward();
    });
  }
}

}  // namespace mireva
