#pragma once
// A print context over recording devices: every job a printout opens through
// it is a recording device, kept here whole once the printout lets it go
// (its job's name, its pages, the documents it ended and the state the
// printout left it in), so that a test prints through a printout's one entry
// and reads the pages afterwards. The flags make the jobs opened after they
// are set fail: no device, a device that cannot be used, or one that fails
// as its job ends. With `pdf` set the devices stand for the PDF file written
// where no printer is installed: a job made names the file, and a failure
// names the file that could not be written and `pdf_cause`. With `paper`
// set the devices' pages have that printable size (A4: kA4Paper) in place of
// the recording device's letter page.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_errors.h"
#include "platform/page_device.h"
#include "platform/printout.h"

namespace test_support {

// A printable page, portrait, in twips.
struct Paper {
  double width = 0;
  double height = 0;
};
// An A4 sheet (210 x 297 mm) printed to its edges.
inline constexpr Paper kA4Paper{11906, 16838};
// The papers a printout that goes over pages is tried on, by name.
struct NamedPaper {
  const char* what;
  Paper paper;
};
inline constexpr NamedPaper kLetterAndA4[] = {{"letter", {11520, 15120}}, {"A4", kA4Paper}};

class RecordedPrints {
 public:
  using Page = platform::RecordingDevice::Page;
  struct Job {
    std::string name;
    platform::RecordingDevice device;
  };

  RecordedPrints() = default;
  RecordedPrints(const RecordedPrints&) = delete;
  RecordedPrints& operator=(const RecordedPrints&) = delete;

  // The context whose opener hands out the recording devices, its pages
  // dated `date`; this object must outlive every printout given it.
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
  // The opener hands out no device: no printer can be opened.
  bool no_device = false;
  // The devices cannot be used (Ok() is false).
  bool unusable = false;
  // The devices report a failed job at its end.
  bool fail_on_end = false;
  // The PDF file the devices stand for; empty: printers.
  std::string pdf;
  platform::FileErrorCode pdf_cause = platform::kErrDiskFull;
  // The devices' page; none: the recording device's own.
  Paper paper;

  // The names of the jobs, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Job& job : jobs) names.push_back(job.name);
    return names;
  }
  // The pages of every job, one job's after another's.
  std::vector<Page> Pages() const {
    std::vector<Page> pages;
    for (const Job& job : jobs) pages.insert(pages.end(), job.device.pages.begin(), job.device.pages.end());
    return pages;
  }
  // The documents ended on all the devices.
  int DocumentsEnded() const {
    int ended = 0;
    for (const Job& job : jobs) ended += job.device.documents_ended;
    return ended;
  }

 private:
  class Kept : public platform::RecordingDevice {
   public:
    Kept(RecordedPrints& owner, std::string name)
        : owner_(owner), name_(std::move(name)), unusable_(owner.unusable), pdf_(owner.pdf),
          pdf_cause_(owner.pdf_cause), paper_(owner.paper) {
      fail_on_end = owner.fail_on_end;
    }
    ~Kept() override { owner_.jobs.push_back({name_, *this}); }
    bool Ok() const override { return !unusable_; }
    std::string OutputDescription() const override { return pdf_; }
    platform::OutputFailure Failure() const override {
      if (pdf_.empty()) return {};
      return {pdf_cause_, pdf_};
    }

   protected:
    double PortraitWidthTwips() const override {
      return paper_.width > 0 ? paper_.width : RecordingDevice::PortraitWidthTwips();
    }
    double PortraitHeightTwips() const override {
      return paper_.height > 0 ? paper_.height : RecordingDevice::PortraitHeightTwips();
    }

   private:
    RecordedPrints& owner_;
    std::string name_;
    bool unusable_;
    std::string pdf_;
    platform::FileErrorCode pdf_cause_;
    Paper paper_;
  };
};

}  // namespace test_support
