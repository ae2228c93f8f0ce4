/*
 * Turns a PagedLines document into printed pages. Each line and foot line is first measured in the
 * device's font at its own size, and the heights go to PlanPages with the layout rules and figure.
 * The plan is then replayed page by page: lines, then foot, then figure rows. The page count,
 * pitch and end position come back to the caller.
 */
#include "platform/paged_lines.h"

namespace platform {

namespace {

// Empty text or text of only spaces counts as blank.
bool Blank(const PageLine& line) { return line.text.find_first_not_of(' ') == std::string::npos; }

// The lines as the planner sees them: each one's natural height in the
// device's font of its size.
std::vector<PlanLine> Measured(PageDevice& device, const std::vector<PageLine>& lines) {
  // Measuring switches the font per line, so the caller's font is set back afterwards.
  const FontSpec kept = device.Font();
  std::vector<PlanLine> out;
  out.reserve(lines.size());
  for (const PageLine& line : lines) {
    device.SetFont(kept.name, line.points, line.bold);
    out.push_back({device.TextHeight(), line.joined, line.whole_height, Blank(line)});
  }
  device.SetFont(kept.name, kept.size, kept.bold);
  return out;
}

void Print(PageDevice& device, const std::string& font, const PageLine& line, double y) {
  device.SetFont(font, line.points, line.bold);
  device.SetCurrentX(line.x);
  device.SetCurrentY(y);
  device.Print(line.text);
}

}  // namespace

PagedLayout PrintPagedLines(PageDevice& device, const PagedLines& doc) {
  PlanDocument plan_doc;
  // Copies the heading, job lines, tables, pitch and foot place by slicing.
  static_cast<PageLayout&>(plan_doc) = doc;
  plan_doc.page = device.ScaleHeight();
  plan_doc.lines = Measured(device, doc.lines);
  plan_doc.foot = Measured(device, doc.foot);
  if (doc.figure.draw) plan_doc.figure = doc.figure;
  const PagePlan plan = PlanPages(plan_doc);

  // Each page: its lines, its foot, then its figure rows.
  const std::string font = device.Font().name;
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    // The first page is the device's current one; only later pages need NewPage.
    if (p > 0) device.NewPage();
    const PlannedPage& page = plan.pages[p];
    for (const PlacedLine& at : page.lines) Print(device, font, doc.lines[at.line], at.y);
    for (const PlacedLine& at : page.foot) Print(device, font, doc.foot[at.line], at.y);
    for (const PlacedRow& row : page.rows) doc.figure.draw(device, row.row, row.top);
  }
  return {static_cast<int>(plan.pages.size()), plan.pitch, plan.end_y};
}

}  // namespace platform
