#include "tools/vapor_pressure.h"

#include <cmath>

#include "platform/run_reporter.h"
#include "properties/vapor_database.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/numbers.h"
#include "platform/printout.h"
#include "platform/template_page.h"
#include "shell/page_frame.h"

namespace tools {

using platform::F32;
using platform::GeneralText;
using platform::TrimRight;

namespace {

// The table's first lines: the vapor's ID, its name, formula and molecular
// weight, its valid range, and the column captions.
constexpr std::size_t kTableCaptionLines = 4;

}  // namespace

VaporPressureTable CalculateVaporPressures(const VaporPressureInput& in, platform::MessageSink& sink) {
  using namespace properties;
  platform::RunReporter messages(sink);
  VaporPressureTable out;
  const Int16 index = platform::ToInt16(platform::LeadingNumber(in.id));
  if (index < 1 || index > PsatCount) {
    out.failed = true;
    ++out.beeps;
    return out;
  }
  const std::string unit = in.celsius ? "\u00B0C" : "\u00B0F";
  float tmin = PsatData(index, kPsatTmin);
  float tmax = PsatData(index, kPsatTmax);
  if (!in.celsius) {
    tmin = F32(platform::CtoF(tmin));
    tmax = F32(platform::CtoF(tmax));
  }
  const std::string name = TrimRight(PsatName(index));
  const std::string formula = TrimRight(PsatFormula(index));
  const float mw = PsatData(index, kPsatMW);
  out.lines.push_back("     Vapor ID#" + GeneralText(index));
  out.lines.push_back("     " + name + "    " + formula + "    MW:" + GeneralText(mw));
  out.lines.push_back("     T-min=" + GeneralText(tmin) + unit + "        T-max=" + GeneralText(tmax) + unit);
  out.lines.push_back("     " + std::string("            Temp") + unit + "      Vapor Pressure (mmHgA)");

  // Temperatures beyond the range whose rows fit the table, and steps wider
  // than that range, are refused before any row.
  const TableTemperatureRange& range = TableRange(in.celsius);
  std::string refused;
  const auto within = [&](int box, const std::string& text, double low, double high) {
    const double v = platform::LeadingNumber(text);
    if (platform::LeadingNumberIsFinite(text) && v >= low && v <= high) return;
    refused = platform::JoinLines(refused, std::string(kVaporPressureBoxLabels[box]) + " " + platform::Trim(text) +
                                               ": range " + platform::GeneralTextTrim(low) + " to " +
                                               platform::GeneralTextTrim(high) + " " + unit);
  };
  within(1, in.start, range.low, range.high);
  within(2, in.end, range.low, range.high);
  within(3, in.step, -range.StepLimit(), range.StepLimit());
  if (!refused.empty()) {
    messages.Show(platform::JoinLines(kBeyondTheTable, refused));
    out.failed = true;
    return out;
  }

  const float start = F32(platform::LeadingNumber(in.start));
  float end = F32(platform::LeadingNumber(in.end));
  const float step = F32(platform::LeadingNumber(in.step));
  if (step == 0) {
    out.failed = true;
    ++out.beeps;
    return out;
  }
  // The steps the range asks for, counted on the whole degrees of the span
  // (rounded down): 0 to 3.95 by 0.1 counts 30 steps and is not cut, though
  // its table has 40 rows. A longer range is cut to 30 steps, which with the
  // start make 31 rows whatever the rounding of the 32-bit sum.
  const double n = std::floor(static_cast<double>(end) - start) / step;
  int max_rows = 0;  // 0: the temperature alone ends the loop
  if (n > kMaxTableSteps) {
    end = F32(start + static_cast<double>(kMaxTableSteps) * step);
    max_rows = kMaxTableSteps + 1;
    ++out.beeps;
  }

  bool out_of_range = false;
  float T = start;
  while (step > 0 ? T <= end : T >= end) {
    if (out.rows >= kMaxTableRows) {
      // The row count is a 16-bit number: a table that would pass it stops
      // with a beep, its rows so far standing.
      out.failed = true;
      ++out.beeps;
      break;
    }
    const int row = out.rows + 1;
    const float tempF = in.celsius ? F32(platform::CtoF(T)) : T;
    const properties::VaporPressure vp = AntoineVP(index, tempF);
    if (vp.Note != properties::VaporNote::kNone) messages.ShowOnce(vp.Message());
    // At and below the pole of the vapor's equation (C + t at or below 0)
    // the look-up gives 0: the equation means nothing there, and its limit
    // as C + t falls to 0 is 0. The row shows that 0 with the mark of a
    // temperature outside the vapor's range, and the table goes on. The
    // equation itself would divide by zero at the pole and overflow just
    // below it, which would stop the table there with a beep, the rows
    // below left out.
    const float P = vp.P;
    if (!std::isfinite(P)) {
      // A pressure the equation cannot give stops the table here.
      out.failed = true;
      ++out.beeps;
      return out;
    }
    out.rows = row;
    std::string mark;
    // A pressure of 0 is none the vapor has (below its pole): marked too,
    // wherever the vapor's valid range lies.
    if (T < tmin || T > tmax || P == 0.0f) {
      mark = " (*)";
      out_of_range = true;
    }
    double spec = 20.4;
    if (P < 1.0f) spec = 20.6;
    if (P < 1e-6f) spec = 20.8;
    out.lines.push_back(std::string(10, ' ') + platform::FormatFixed(T, 12.1) + platform::FormatFixed(P, spec) + mark);
    fillgraph(out.chart, static_cast<Int16>(row), T, P);

    if (max_rows > 0 && row >= max_rows) break;
    const float next = F32(static_cast<double>(T) + step);
    // A step too small to change the 32-bit temperature would never end.
    if (next == T || !std::isfinite(next)) break;
    T = next;
  }
  if (out.failed) return out;
  if (out_of_range) out.lines.push_back(kNoteLine);

  // The chart's texts: the vapor, and its valid range rounded to a tenth of
  // a degree (the table's heading gives it unrounded).
  const std::string title = " ID#" + GeneralText(index) + ": " + name + " (" + formula + ") (MW:" + GeneralText(mw) + ")";
  float chart_tmin = tmin, chart_tmax = tmax;
  platform::RoundToStep(chart_tmin, 0.1);
  platform::RoundToStep(chart_tmax, 0.1);
  const std::string footnote = "T-min=" + GeneralText(chart_tmin) + unit + "    T-max=" + GeneralText(chart_tmax) + unit;
  GraphSetup(out.chart, title, footnote, "Temperature " + unit, "Vapor Pressure (mmHgA)");
  return out;
}

namespace {

void DrawVaporPressurePage(platform::PageDevice& device, const std::vector<std::string>& lines,
                           const ChartRecord& chart, const platform::PrintContext& context, double aspect) {
  platform::TemplatePage page = shell::ToolPage(device, context, kVaporPressurePrintTitle, "", "");
  std::size_t first = 0;
  for (const std::string& line : lines) {
    const std::size_t n = page.Add(TrimRight(line));
    if (first == 0) first = n;
  }
  // The vapor's lines and the column captions name the table a following
  // page continues.
  if (lines.size() > kTableCaptionLines)
    page.Table(first, first + kTableCaptionLines - 1, page.Count());
  if (chart.RowCount() > 0) page.figure = ChartFigure(chart, device, aspect);
  platform::PrintPage(device, page);
}

}  // namespace

platform::PrintoutOutcome PrintVaporPressureTable(const std::vector<std::string>& lines, const ChartRecord& chart,
                                                  double aspect, const platform::PrintContext& context) {
  return platform::RunPrintout(context, {kVaporPressurePrintTitle, kVaporPressurePrintError, "vapor pressure table"},
                               [&](platform::PageDevice& d) {
                                 DrawVaporPressurePage(d, lines, chart, context, aspect);
                               });
}

std::string TableText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace tools
