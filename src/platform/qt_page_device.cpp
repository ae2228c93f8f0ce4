#include "platform/qt_page_device.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Thickness of a drawn line per unit of DrawWidth, in twips (a pixel of a
// 300 dpi printer).
constexpr double kTwipsPerDrawWidth = 4.8;

// The PDF page: US Letter with quarter-inch margins, which gives the
// 8 x 10.5 inch printable area the page model assumes.
QPageLayout PdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                     QPageLayout::Point);
}

bool IsFixedPitchRequest(const QString& name) {
  if (name.compare("Courier New", Qt::CaseInsensitive) == 0 ||
      name.compare("Courier", Qt::CaseInsensitive) == 0)
    return true;
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return QFontDatabase::isFixedPitch(f);
  return false;
}

// A file name made of the safe characters of `docName`.
std::string SafeFileStem(const std::string& docName) {
  std::string s;
  for (unsigned char c : docName) {
    if (std::isalnum(c) || c == '-') s += static_cast<char>(c);
    else if ((c == ' ' || c == '.' || c == '_') && (s.empty() || s.back() != '_')) s += '_';
  }
  while (!s.empty() && s.front() == '_') s.erase(s.begin());
  while (!s.empty() && s.back() == '_') s.pop_back();
  if (s.size() > 60) s.resize(60);
  return s.empty() ? std::string("Printout") : s;
}

}  // namespace

std::string PrinterFontFamily(const std::string& requested) {
  const QString name = QString::fromStdString(requested);
  if (!IsFixedPitchRequest(name)) return requested;
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare("Courier New", Qt::CaseInsensitive) == 0) return f.toStdString();
  return "Liberation Mono";
}

QtPageDevice::QtPageDevice(Kind kind) : kind_(kind) {}

QtPageDevice::~QtPageDevice() {
  // A job left open is finished, so that the printer is not left waiting
  // and a PDF file is complete.
  if (painter_ && painter_->isActive()) {
    painter_->end();
    if (kind_ == Kind::PdfFile) WritePdfFile();
  }
}

std::unique_ptr<QtPageDevice> QtPageDevice::ForDefaultPrinter() {
  std::unique_ptr<QtPageDevice> dev(new QtPageDevice(Kind::Printer));
  dev->printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  dev->device_ = dev->printer_.get();
  dev->ok_ = !QPrinterInfo::defaultPrinter().isNull() && dev->printer_->isValid();
  dev->ReadPortraitSize();
  return dev;
}

std::unique_ptr<QtPageDevice> QtPageDevice::ForPdfFile(const fs::path& path) {
  std::unique_ptr<QtPageDevice> dev(new QtPageDevice(Kind::PdfFile));
  dev->pdf_files_.push_back(path);
  dev->first_pdf_ = path;
  // The writer writes into memory; EndDoc writes the file whole.
  dev->pdf_bytes_ = std::make_unique<QBuffer>();
  dev->pdf_bytes_->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(dev->pdf_bytes_.get());
  writer->setPageLayout(PdfPageLayout());
  writer->setCreator("Kestrova");
  dev->pdf_ = std::move(writer);
  dev->device_ = dev->pdf_.get();
  // A file that could not be written is known before anything is printed.
  if (const FileWriteResult writable = CheckFileWritable(path); !writable) {
    dev->failure_ = {writable.cause, path.string()};
    dev->pdf_files_.clear();
  } else {
    dev->ok_ = true;
  }
  dev->ReadPortraitSize();
  return dev;
}

std::string QtPageDevice::OutputDescription() const {
  std::string text;
  for (const fs::path& p : pdf_files_) {
    if (!text.empty()) text += "\r\n";
    text += p.string();
  }
  return text;
}

void QtPageDevice::ReadPortraitSize() {
  QPageLayout layout = device_->pageLayout();
  layout.setOrientation(QPageLayout::Portrait);
  const QRectF r = layout.paintRect(QPageLayout::Point);
  if (r.width() > 0 && r.height() > 0) {
    portrait_w_ = r.width() * 20.0;
    portrait_h_ = r.height() * 20.0;
  }
}

void QtPageDevice::ApplyOrientation() {
  device_->setPageOrientation(Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

fs::path QtPageDevice::NextPdfPath() const {
  const fs::path& first = first_pdf_;
  const std::string stem = first.stem().string();
  const std::string ext = first.has_extension() ? first.extension().string() : std::string(".pdf");
  std::error_code ec;
  for (int k = pdf_jobs_ + 1;; ++k) {
    fs::path candidate = first.parent_path() / (stem + "-" + std::to_string(k) + ext);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

bool QtPageDevice::EnsureJob() {
  if (painter_ && painter_->isActive()) return true;
  if (!ok_ || job_failed_) return false;
  if (kind_ == Kind::PdfFile && !pdf_) {
    // A further job after EndDoc: a new file beside the first.
    pdf_files_.push_back(NextPdfPath());
    pdf_bytes_ = std::make_unique<QBuffer>();
    pdf_bytes_->open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(pdf_bytes_.get());
    writer->setPageLayout(PdfPageLayout());
    writer->setCreator("Kestrova");
    writer->setTitle(QString::fromStdString(doc_name_));
    pdf_ = std::move(writer);
    device_ = pdf_.get();
  }
  ApplyOrientation();
  failure_ = {};
  painter_ = std::make_unique<QPainter>();
  if (kind_ == Kind::PdfFile) ++pdf_jobs_;
  if (!painter_->begin(device_)) {
    job_failed_ = true;
    return false;
  }
  painter_->setRenderHint(QPainter::Antialiasing, true);
  return true;
}

void QtPageDevice::SetDocName(const std::string& name) {
  doc_name_ = name;
  if (printer_) printer_->setDocName(QString::fromStdString(name));
  if (auto* w = dynamic_cast<QPdfWriter*>(pdf_.get())) w->setTitle(QString::fromStdString(name));
}

double QtPageDevice::Px(double twips) const { return twips * device_->logicalDpiX() / kTwipsPerInch; }
double QtPageDevice::Py(double twips) const { return twips * device_->logicalDpiY() / kTwipsPerInch; }

QFont PrinterFont(const FontSpec& font) {
  QFont f(QString::fromStdString(PrinterFontFamily(font.name)));
  if (IsFixedPitchRequest(QString::fromStdString(font.name))) {
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
  } else if (IsProportionalFamily(font.name)) {
    // Where "Arial" is not installed, a sans-serif family stands in (its
    // metric twin Liberation Sans where that is installed), never a
    // fixed-pitch one; each character as wide as the page model has it,
    // without kerning, so that a centred or right-aligned text stands where
    // the page put it.
    f.setStyleHint(QFont::SansSerif);
    f.setKerning(false);
  }
  f.setPointSizeF(font.size > 0 ? font.size : 1.0);
  f.setBold(font.bold);
  return f;
}

void QtPageDevice::DoText(double x, double y, const std::string& text, const FontSpec& font) {
  if (!EnsureJob()) return;
  const QFont f = PrinterFont(font);
  painter_->setFont(f);
  painter_->setPen(QPen(Qt::black));
  // The device model puts the top of the line at the current position.
  const QFontMetricsF fm(f, device_);
  painter_->drawText(QPointF(Px(x), Py(y) + fm.ascent()), QString::fromStdString(text));
}

void QtPageDevice::DoLine(double x1, double y1, double x2, double y2, int width) {
  if (!EnsureJob()) return;
  QPen pen(Qt::black);
  pen.setWidthF(Px(std::max(1, width) * kTwipsPerDrawWidth));
  pen.setCapStyle(Qt::RoundCap);
  // Dashes of a fixed length on paper (in inches), whatever the pen width:
  // Qt measures a dash pattern in pen widths.
  const double inch_in_widths = Px(kTwipsPerInch) / std::max(pen.widthF(), 1e-9);
  auto pattern = [&](std::initializer_list<double> inches) {
    QList<qreal> p;
    for (double v : inches) p.append(v * inch_in_widths);
    pen.setDashPattern(p);
  };
  switch (DrawStyle()) {
    case 1: pattern({0.10, 0.05}); break;
    case 2: pattern({0.015, 0.04}); break;
    case 3: pattern({0.10, 0.04, 0.015, 0.04}); break;
    case 4: pattern({0.10, 0.04, 0.015, 0.04, 0.015, 0.04}); break;
    default: break;
  }
  painter_->setPen(pen);
  painter_->drawLine(QPointF(Px(x1), Py(y1)), QPointF(Px(x2), Py(y2)));
}

void QtPageDevice::DoCircle(double x, double y, double radius, int width) {
  if (!EnsureJob()) return;
  QPen pen(Qt::black);
  pen.setWidthF(Px(std::max(1, width) * kTwipsPerDrawWidth));
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  painter_->drawEllipse(QPointF(Px(x), Py(y)), Px(radius), Py(radius));
}

void QtPageDevice::DoNewPage() {
  if (!EnsureJob()) return;
  // The orientation chosen for the next page takes effect with it.
  ApplyOrientation();
  if (!device_->newPage()) job_failed_ = true;
}

bool QtPageDevice::DoEndDoc() {
  bool ok = ok_ && !job_failed_;
  const bool started = painter_ && painter_->isActive();
  if (started) ok = painter_->end() && ok;
  painter_.reset();
  if (kind_ == Kind::PdfFile && started) {
    // The document is complete: its file is written, and a further job
    // gets a new one.
    ok = WritePdfFile() && ok;
  }
  job_failed_ = false;
  return ok;
}

bool QtPageDevice::WritePdfFile() {
  pdf_.reset();
  device_ = nullptr;
  const QByteArray& bytes = pdf_bytes_->data();
  const fs::path path = pdf_files_.back();
  const FileWriteResult written =
      WriteFileAtomic(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  pdf_bytes_.reset();
  if (written) return true;
  // Nothing of the file is left (the write replaces a file only when it
  // is whole), so it is no longer named as an output.
  pdf_files_.pop_back();
  failure_ = {written.cause, path.string()};
  return false;
}

std::unique_ptr<PageDevice> OpenPdfDevice(const fs::path& path) { return QtPageDevice::ForPdfFile(path); }

std::unique_ptr<PageDevice> OpenPrinterDevice(const fs::path& fallbackPdfFolder, const std::string& docName) {
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    auto dev = QtPageDevice::ForDefaultPrinter();
    if (dev->Ok()) {
      dev->SetDocName(docName);
      return dev;
    }
  }
  // No printer: a PDF in the fallback folder, named for the document and the
  // time, never over an existing file.
  std::error_code ec;
  fs::create_directories(fallbackPdfFolder, ec);
  const std::string stem =
      SafeFileStem(docName) + "-" +
      QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  fs::path path = fallbackPdfFolder / (stem + ".pdf");
  for (int k = 2; fs::exists(path, ec); ++k) path = fallbackPdfFolder / (stem + "-" + std::to_string(k) + ".pdf");
  auto dev = QtPageDevice::ForPdfFile(path);
  dev->SetDocName(docName);
  return dev;
}

}  // namespace platform
