#pragma once
// The page device every printout is built on: the old platform's printer
// object's model of font, current position in twips, printed lines of text,
// lines and circles, a user scale window, new page and end of document. Three
// devices derive from it: the printer and a PDF file (Qt, in platform_qt) and
// the RecordingDevice here, which keeps each page's text lines and strokes so
// that tests can compare them with the expected lines exactly.
//
// Text metrics follow one model on every device so that a page lays out the
// same on paper, in a PDF and in a test: a fixed-pitch character is 0.6 em
// wide and a line is 1.133 em high (Courier New 12 pt: 144 twips wide, 272
// twips high; 80 columns make 8 inches). The proportional sans-serif family
// of the charts ("Arial", as the screen draws them) has each character's own
// width, those of Arial and of its metric twin Liberation Sans, which a
// printer without Arial is given.
#include <string>
#include <vector>

#include "platform/file_errors.h"

namespace platform {

constexpr double kTwipsPerInch = 1440.0;

struct FontSpec {
  std::string name = "Courier New";
  double size = 12.0;  // points
  bool bold = false;
  bool operator==(const FontSpec&) const = default;
};

// Why a device did not make its document: the error as the old platform
// numbered it (a printer's 482 Printer error, or what kept a PDF from being
// written: 61 Disk full, 70 Permission denied, ...) and, for a PDF, its path.
struct OutputFailure {
  FileErrorCode cause = kErrPrinter;
  std::string file;  // the PDF that could not be written; empty for a printer

  // "The printout could not be saved as" and the path on a line of its own
  // (CR LF between them); empty for a printer.
  std::string SavedAsLines() const;
};

// A text a drawing drew in strokes rather than in a font, in the drawing's
// own coordinates: what it was asked to draw, so that a reader of the page
// need not decode the strokes.
struct StrokeTextCall {
  double X, Y, Height;
  int Origin;
  double Angle;
  std::string Text;
};

// The proportional sans-serif family a page may ask for beside the
// fixed-pitch one: the charts' texts are set in it, as on the screen.
inline constexpr const char* kSansFontFamily = "Arial";
// Whether a family name is that proportional family ("Arial" or a name of
// its metric twins, in any case); every other name is measured as fixed
// pitch.
bool IsProportionalFamily(const std::string& name);
// The width of a text in a font, in twips: 0.6 em a character in a
// fixed-pitch family, each character's own width in the proportional one.
double TextWidthTwips(const std::string& text, const FontSpec& font);

class PageDevice {
 public:
  virtual ~PageDevice() = default;

  // Font.
  void SetFontSize(double points) { font_.size = points; }
  void SetFontBold(bool bold) { font_.bold = bold; }
  void SetFont(const std::string& name, double points, bool bold = false) {
    font_ = FontSpec{name, points, bold};
  }
  const FontSpec& Font() const { return font_; }

  // Page geometry of the printable area, in the current scale units
  // (twips unless a scale window is set). Portrait by default (1); 2 is
  // landscape.
  void SetOrientation(int orientation);
  int Orientation() const { return orientation_; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Printable page size in twips, whatever the scale.
  double PageWidthTwips() const;
  double PageHeightTwips() const;

  // User scale window: the top-left corner is (x1, y1), the bottom-right
  // (x2, y2). ScaleTwips() returns to twips with the origin at the top left.
  void SetScale(double x1, double y1, double x2, double y2);
  void ScaleTwips();
  // Width of drawn lines in device pixels of the old platform's printer
  // (1 = thinnest).
  void SetDrawWidth(int w) { draw_width_ = w; }
  int DrawWidth() const { return draw_width_; }
  // Line style of the following lines: 0 solid, 1 dash, 2 dot, 3 dash-dot,
  // 4 dash-dot-dot; other values draw solid.
  void SetDrawStyle(int style) { draw_style_ = style; }
  int DrawStyle() const { return draw_style_; }

  // Current position, in scale units.
  double CurrentX() const { return cur_x_; }
  double CurrentY() const { return cur_y_; }
  void SetCurrentX(double x) { cur_x_ = x; }
  void SetCurrentY(double y) { cur_y_ = y; }

  // Text metrics in scale units.
  double TextWidth(const std::string& text) const;
  double TextHeight() const;

  // Prints a text at the current position. With new_line (the usual
  // "Print text"), the position then moves to the left edge of the next
  // line; without it ("Print text;") it stays just after the text.
  void Print(const std::string& text, bool new_line = true);

  // Strokes in scale units.
  void Line(double x1, double y1, double x2, double y2);
  void Circle(double x, double y, double radius);

  // Ends the current page and starts the next one.
  void NewPage();
  // Ends the document: the job goes to the printer or the file is closed.
  // Returns false when the device reports a failure.
  bool EndDoc();
  // Whether something has been printed on the current page.
  bool PageHasContent() const { return page_has_content_; }
  // Whether the device could be opened and is still usable.
  virtual bool Ok() const { return true; }
  // A text that tells the user where the output went (a printer's name or a
  // PDF file's path); empty when nothing needs saying.
  virtual std::string OutputDescription() const { return {}; }
  // Why the device could not be opened, or why its last document failed
  // (what it says after anything else is meaningless). A device tells no
  // user itself: the printout names the failure in its outcome.
  virtual OutputFailure Failure() const { return {}; }
  // Told of every text a drawing draws in strokes on this device; prints
  // nothing (the strokes come as lines). The recording device keeps them.
  virtual void NoteStrokeText(const StrokeTextCall& text) { (void)text; }

 protected:
  PageDevice() = default;
  // Hooks of the concrete devices, all in twips from the top-left corner of
  // the printable area.
  virtual void DoText(double x_twips, double y_twips, const std::string& text, const FontSpec& font) = 0;
  virtual void DoLine(double x1, double y1, double x2, double y2, int width) = 0;
  virtual void DoCircle(double x, double y, double radius, int width) = 0;
  virtual void DoNewPage() = 0;
  virtual bool DoEndDoc() = 0;
  // The printable area in portrait orientation, twips. US Letter with
  // quarter-inch margins unless a device knows better.
  virtual double PortraitWidthTwips() const { return 11520.0; }
  virtual double PortraitHeightTwips() const { return 15120.0; }

 private:
  double ToTwipsX(double x) const;
  double ToTwipsY(double y) const;
  double ScaleFactorX() const;  // twips per scale unit
  double ScaleFactorY() const;

  FontSpec font_;
  int orientation_ = 1;
  int draw_width_ = 1;
  int draw_style_ = 0;
  double cur_x_ = 0.0;
  double cur_y_ = 0.0;
  bool user_scale_ = false;
  double sx1_ = 0, sy1_ = 0, sx2_ = 0, sy2_ = 0;
  bool page_has_content_ = false;
};

// Keeps every page's texts and strokes for tests.
class RecordingDevice : public PageDevice {
 public:
  struct TextItem {
    double x = 0;  // twips
    double y = 0;
    std::string text;
    FontSpec font;
  };
  struct Stroke {
    enum Kind { kLine, kCircle } kind = kLine;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips; a circle's centre and radius in x1, y1, x2
    int width = 1;
    int style = 0;  // the line style the line was drawn with
    bool operator==(const Stroke&) const = default;
  };
  struct Page {
    std::vector<TextItem> texts;
    std::vector<Stroke> strokes;
    // The texts drawings drew in strokes on the page.
    std::vector<StrokeTextCall> stroke_texts;
    // The printed texts in order: each Print call starts a new entry unless
    // it continues a line left open by Print(text, false).
    std::vector<std::string> Lines() const;
  };

  RecordingDevice() { pages.emplace_back(); }
  std::vector<Page> pages;
  int documents_ended = 0;
  bool fail_on_end = false;  // simulates a printer failure at the end of the job
  // Kept on the last page, which is the page its strokes go to.
  void NoteStrokeText(const StrokeTextCall& text) override { pages.back().stroke_texts.push_back(text); }

 private:
  // After the end of a document the next text or stroke starts a new page, so
  // that every job's pages are kept apart without leaving an empty last page.
  Page& CurrentPage();
  bool job_ended_ = false;

 protected:
  void DoText(double x, double y, const std::string& text, const FontSpec& font) override;
  void DoLine(double x1, double y1, double x2, double y2, int width) override;
  void DoCircle(double x, double y, double radius, int width) override;
  void DoNewPage() override { pages.emplace_back(); }
  bool DoEndDoc() override;
};

}  // namespace platform
