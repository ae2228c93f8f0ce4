#pragma once
// A print context over recording devices: every job a printout opens through
// it is a recording device, kept here whole once the printout lets it go
// (its job's name, its pages, the documents it ended and the state the
// printout left it in), so that a test prints through a printout's one entry
// and reads the pages afterwards.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/page_device.h"
#include "platform/printout.h"

namespace test_support {

class RecordedPrints {
 public:
  struct Job {
    std::string name;
    platform::RecordingDevice device;
  };

  // The context whose opener hands out the recording devices; this object
  // must outlive every printout given it.
  platform::PrintContext Context(std::string date = {}, std::filesystem::path user_folder = {}) {
    platform::PrintContext context;
    context.open = [this](const std::string& job) -> std::unique_ptr<platform::PageDevice> {
      ++opened;
      if (no_device) return nullptr;
      return std::make_unique<Kept>(*this, job);
    };
    context.date = std::move(date);
    context.user_folder = std::move(user_folder);
    return context;
  }

  // The jobs in the order the printouts let them go.
  std::deque<Job> jobs;
  // How many devices the printouts asked for.
  int opened = 0;
  // The devices report a failed job at its end.
  bool fail_on_end = false;
  // The opener hands out no device: no printer can be opened.
  bool no_device = false;

  // The pages of the last job (none: no job).
  std::vector<platform::RecordingDevice::Page> Pages() const {
    return jobs.empty() ? std::vector<platform::RecordingDevice::Page>{} : jobs.back().device.pages;
  }

 private:
  class Kept : public platform::RecordingDevice {
   public:
    Kept(RecordedPrints& owner, std::string name) : owner_(owner), name_(std::move(name)) {
      fail_on_end = owner.fail_on_end;
    }
    ~Kept() override { owner_.jobs.push_back({name_, *this}); }

   private:
    RecordedPrints& owner_;
    std::string name_;
  };
};

}  // namespace test_support
