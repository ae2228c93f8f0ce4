#pragma once
// A recording device whose pages outlive it: the window under test prints
// through it and the test reads the pages once the job is done. With `fail`
// it reports a failed job when the printout ends.
//
// RecordedPrint: a print context over such devices, what a test gives a
// printout in place of a window's print seam.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/page_device.h"
#include "platform/printout.h"

namespace test_support {

class KeptDevice : public platform::RecordingDevice {
 public:
  explicit KeptDevice(std::vector<Page>* out, bool fail = false) : out_(out) { fail_on_end = fail; }
  ~KeptDevice() override { *out_ = pages; }

 private:
  std::vector<Page>* out_;
};

// A print context whose every job goes to a recording device of its own,
// dated `date`; once a job is done its pages are kept here, after those of
// the jobs before it. The flags make the jobs that follow fail: no device,
// a device that cannot be used, or one that fails as its job ends.
class RecordedPrint {
 public:
  using Page = platform::RecordingDevice::Page;

  explicit RecordedPrint(std::string date = "Dec 14, 2026") {
    context.date = std::move(date);
    context.open = [this](const std::string& job) -> std::unique_ptr<platform::PageDevice> {
      jobs.push_back(job);
      if (no_device) return nullptr;
      return std::make_unique<Job>(*this);
    };
  }
  RecordedPrint(const RecordedPrint&) = delete;
  RecordedPrint& operator=(const RecordedPrint&) = delete;

  platform::PrintContext context;
  std::vector<std::string> jobs;  // the name of every job opened, in order
  std::vector<Page> pages;        // the pages of every job done, in order
  int documents_ended = 0;        // the ends of documents on all the devices
  bool no_device = false;
  bool unusable = false;
  bool fail = false;

 private:
  class Job : public platform::RecordingDevice {
   public:
    explicit Job(RecordedPrint& print) : print_(print) { fail_on_end = print.fail; }
    ~Job() override {
      print_.pages.insert(print_.pages.end(), pages.begin(), pages.end());
      print_.documents_ended += documents_ended;
    }
    bool Ok() const override { return !print_.unusable; }

   private:
    RecordedPrint& print_;
  };
};

}  // namespace test_support
