#pragma once
// The page devices that reach paper: the system's default printer, or a PDF
// file. Both paint through QPainter; positions arrive in twips from the
// top-left corner of the printable area and are converted to the device's
// resolution here.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/page_device.h"

class QBuffer;
class QFont;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace platform {

class QtPageDevice final : public PageDevice {
 public:
  enum class Kind { Printer, PdfFile };

  ~QtPageDevice() override;
  QtPageDevice(const QtPageDevice&) = delete;
  QtPageDevice& operator=(const QtPageDevice&) = delete;

  // The default printer. Ok() is false when no printer is installed.
  static std::unique_ptr<QtPageDevice> ForDefaultPrinter();
  // A PDF file at `path` (US Letter, quarter-inch margins). Ok() is false
  // when the file cannot be written there (Failure() says why). When the
  // device is used again after EndDoc, each further job goes to its own file
  // beside the first one ("name-2.pdf", "name-3.pdf", ...), so no job
  // overwrites another. A job's file is written whole at EndDoc: when that
  // fails (a full disk, a write-protected file) no part of it is left,
  // EndDoc returns false and Failure() names the file and the cause.
  static std::unique_ptr<QtPageDevice> ForPdfFile(const std::filesystem::path& path);

  // The job's name in the printer queue, and the PDF's title.
  void SetDocName(const std::string& name);
  bool Ok() const override { return ok_; }
  OutputFailure Failure() const override { return failure_; }
  // Printer: empty. PDF: the path of every file written or being written by
  // this device, one per line (CR LF between them); a file that could not
  // be written is not named.
  std::string OutputDescription() const override;

 protected:
  void DoText(double x, double y, const std::string& text, const FontSpec& font) override;
  void DoLine(double x1, double y1, double x2, double y2, int width) override;
  void DoCircle(double x, double y, double radius, int width) override;
  void DoNewPage() override;
  bool DoEndDoc() override;
  double PortraitWidthTwips() const override { return portrait_w_; }
  double PortraitHeightTwips() const override { return portrait_h_; }

 private:
  explicit QtPageDevice(Kind kind);
  // Starts a job on first use: the page orientation is taken from the device
  // model and the painter begins. Returns whether the painter is active.
  bool EnsureJob();
  void ApplyOrientation();
  std::filesystem::path NextPdfPath() const;
  // Ends the PDF writer of the current job and writes its file whole; false
  // (the path dropped from the list, the cause kept) when the file cannot be
  // written.
  bool WritePdfFile();
  void ReadPortraitSize();
  double Px(double twips) const;  // twips to device pixels across
  double Py(double twips) const;  // and down

  Kind kind_;
  bool ok_ = false;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QBuffer> pdf_bytes_;       // what the current job's writer has written
  std::unique_ptr<QPagedPaintDevice> pdf_;  // the QPdfWriter of the current job
  std::unique_ptr<QPainter> painter_;
  QPagedPaintDevice* device_ = nullptr;  // printer_ or pdf_
  std::vector<std::filesystem::path> pdf_files_;
  std::filesystem::path first_pdf_;  // the path the device was opened with
  int pdf_jobs_ = 0;                 // PDF jobs begun
  bool job_failed_ = false;
  OutputFailure failure_;  // why the device could not be opened or its last job failed
  std::string doc_name_;
  double portrait_w_ = 11520.0;
  double portrait_h_ = 15120.0;
};

// The font family used for a requested name: a fixed-pitch request ("Courier
// New", "Courier", or any installed fixed-pitch family) gets "Courier New"
// when it is installed, else "Liberation Mono"; other names stay as given.
std::string PrinterFontFamily(const std::string& requested);
// The font a page device prints a text of `font` in: PrinterFontFamily's
// family; a fixed-pitch request as a fixed-pitch font, the proportional
// family (IsProportionalFamily) as a sans-serif one without kerning, so
// that its widths are those the page model gives.
QFont PrinterFont(const FontSpec& font);

// A PDF file device.
std::unique_ptr<PageDevice> OpenPdfDevice(const std::filesystem::path& path);

// The default printer; when no printer is installed, a PDF file with a
// unique name built from `docName` in `fallbackPdfFolder` (created when
// missing), whose path OutputDescription() names.
std::unique_ptr<PageDevice> OpenPrinterDevice(const std::filesystem::path& fallbackPdfFolder,
                                              const std::string& docName);

}  // namespace platform
