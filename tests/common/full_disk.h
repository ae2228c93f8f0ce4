#pragma once
// A full disk for the tests of the writers: while a FullDisk lives, every
// write that would make a file of this process longer than `room` bytes
// fails, as it does when the disk is full (the system reports a file grown
// past its limit, which the writers treat as a full disk).
#include <sys/resource.h>

#include <csignal>

namespace fixture {

class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = room;
    // The signal the system sends on such a write would end the process.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace fixture
