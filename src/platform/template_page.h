#pragma once
// The one page model every printed document is set with: numbered template
// lines (line n is [n], from 1), each of which may go on in lines below it
// (a typed text or a figure line longer than its field), the blocks a page
// break keeps together, the heading a following page repeats, the foot every
// page carries, and a drawing or chart that keeps its size under the lines.
// A page's builder fills its lines by their numbers in any order; Lines()
// gives them in print order, and PrintPage sets them on a device over as
// many pages as they need (platform::PrintPagedLines), never closer than
// kLeastLinePitch of their height.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/paged_lines.h"

namespace platform {

// How template lines print: their size and weight, and the blanks in front
// of each.
struct LineStyle {
  double points = 12;
  bool bold = false;
  std::string indent;
  // The lines keep their whole height whatever the document's pitch.
  bool whole_height = false;
  // Where they start, twips from the left edge of the page.
  double x = 0;
};

class TemplatePage : public PageRules {
 public:
  // `count` lines of `width` blanks.
  explicit TemplatePage(int count = 0, int width = 0);

  std::string& operator[](std::size_t n) { return line_[n]; }
  const std::string& operator[](std::size_t n) const { return line_[n]; }
  // The number of template lines.
  std::size_t Count() const { return line_.size() - 1; }
  // A line after the last, printed in `style`; returns its number.
  std::size_t Add(const std::string& text, const LineStyle& style = {});
  // Line n becomes the first of `lines`, and the others go on below it (in
  // place of what went on below it before).
  void Set(std::size_t n, const std::vector<std::string>& lines);
  // How many lines go on below the template lines, over the whole page.
  std::size_t Added() const;

  // Lines `first` to `last` are one block (a block's title and its lines):
  // each goes on from the one before it.
  void KeepTogether(std::size_t first, std::size_t last);
  // Line n belongs to the template but is never printed (Lines() gives it).
  void Unprinted(std::size_t n);
  // The blank lines among `first` to `last` give way, from the first, one
  // for each line the page's texts went on in (Added), so that the page
  // keeps its length while they last; over several such ranges, as many
  // lines give way in all as were added, the earlier ranges first.
  void GiveWay(std::size_t first, std::size_t last);

  // The lines from line 1 to line `n` in print order, each followed by those
  // below it (lines that gave way left out).
  std::vector<std::string> Lines(std::size_t n) const;
  std::vector<std::string> Lines() const { return Lines(Count()); }

  // How lines `first` to `last` (and those below them) print; every line
  // prints in the default LineStyle until given one.
  void Style(std::size_t first, std::size_t last, const LineStyle& style);
  // The heading a following page repeats: the lines above line 1 and lines
  // 1 to `last`, or where that takes more than a third of a page, lines to
  // `short_last` (the company line and the title).
  void Heading(std::size_t last, std::size_t short_last);
  // Lines `first` to the last are the foot (before the lines of `foot`).
  void Foot(std::size_t first);
  // Lines `first` to the last printed one are the figure's title: they go
  // with it to a page of its own, and the figure keeps at least the room the
  // template leaves between them and its first row.
  void FigureTitle(std::size_t first);
  // Lines `first` to `last` are the figure's room in the template: they are
  // not printed (the figure's rows take the room they leave), but the foot
  // stands under them (see PrintPage).
  void FigureRoom(std::size_t first, std::size_t last);
  // The foot stands where the template's lines put it when no text goes on
  // in lines below them (see PrintPage): at one place on every one-page
  // document of its kind, and on every page of a longer one where
  // `foot_top_every_page`. Without it, a foot without a place (foot_top 0)
  // follows the lines of a one-page document.
  void FootAtTemplatePlace() { foot_at_template_place_ = true; }
  // Line n names the job (the item line), and the first `lines` of it and
  // the lines it goes on in hold the item: a following page repeats them, at
  // most kMostJobLines, under the heading where the heading repeated does
  // not hold them.
  void Job(std::size_t n, std::size_t lines);
  // Lines `first` to `captions_last` name the columns of the table whose rows
  // run to line `last`: a following page its rows go on to repeats them.
  void Table(std::size_t first, std::size_t captions_last, std::size_t last);

  // Printed above line 1, as the heading's first lines.
  std::vector<PageLine> lead;
  // The foot's lines after any the template gives it.
  std::vector<PageLine> foot;
  // A drawing, chart or grid of drawings under the lines (its title counted
  // by FigureTitle), placed by the page planner.
  PageFigure figure;

  // The lines as platform::PrintPagedLines sets them.
  PagedLines Paged() const;

 private:
  // Whether line n stands on the page (has not given way).
  std::vector<bool> Standing() const;

  std::vector<std::string> line_;
  std::vector<std::vector<std::string>> below_;
  std::vector<bool> kept_;     // line n goes on from line n - 1
  std::vector<bool> unprinted_;
  std::vector<LineStyle> style_;
  std::vector<std::pair<std::size_t, std::size_t>> give_way_;
  std::size_t heading_ = 0, short_heading_ = 0;
  std::size_t foot_ = 0;  // the foot's first line; 0: none
  std::size_t figure_title_ = 0;
  std::vector<bool> room_;  // line n is the figure's room
  std::size_t job_ = 0;     // the job's line; 0: none
  std::size_t job_lines_ = 0;
  bool foot_at_template_place_ = false;
  struct TemplateTable {
    std::size_t first, captions_last, last;
  };
  std::vector<TemplateTable> tables_;

  friend PagedLayout PrintPage(PageDevice& device, const TemplatePage& page);
};

// The lines of the job's text a following page repeats at most.
inline constexpr std::size_t kMostJobLines = 3;

// Prints the page on a portrait page in twips, "Courier New" as its font
// (PrintPagedLines) and returns how it was set. The job is not ended. A foot
// at its template place (FootAtTemplatePlace) stands where the template's
// lines put it when no text goes on in lines below them: the blank lines that
// give way and the figure's room counted, in the device's font at the page's
// own pitch.
PagedLayout PrintPage(PageDevice& device, const TemplatePage& page);

}  // namespace platform
