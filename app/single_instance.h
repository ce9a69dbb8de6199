// One copy of Mireva per user: the first holds a lock that the system releases when the process
// ends, however it ends.
#pragma once

namespace mireva {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another copy of this user's already holds the lock.
  bool AnotherCopyRunning() const { return anotherCopy_; }

 private:
#if defined(_WIN32)
  void* mutex_ = nullptr;  // a HANDLE
#elif !defined(__EMSCRIPTEN__)
  int fd_ = -1;  // a browser's copies hold no lock
#endif
  bool anotherCopy_ = false;
};

}  // namespace mireva
