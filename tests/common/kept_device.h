#pragma once
// A recording device whose pages outlive it: the window under test prints
// through it and the test reads the pages once the job is done. With `fail`
// it reports a failed job when the printout ends. (A print context over
// recording devices is RecordedPrints, in recorded_prints.h.)
#include <vector>

#include "platform/page_device.h"

namespace test_support {

class KeptDevice : public platform::RecordingDevice {
 public:
  explicit KeptDevice(std::vector<Page>* out, bool fail = false) : out_(out) { fail_on_end = fail; }
  ~KeptDevice() override { *out_ = pages; }

 private:
  std::vector<Page>* out_;
};

}  // namespace test_support
