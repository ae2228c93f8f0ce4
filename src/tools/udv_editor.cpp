#include "tools/udv_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/template_page.h"
#include "shell/page_frame.h"

namespace tools {

using platform::F32;
using platform::GeneralText;
using platform::GeneralTextTrim;
using platform::TrimRight;
using namespace properties;

namespace {

// The number a box holds, as a 32-bit value; false when the box does not
// hold exactly one number that a 32-bit value can carry.
bool BoxNumber(const std::string& text, float& value) {
  const std::string t = platform::Trim(text);
  if (t.empty() || !platform::IsNumber(t) || !platform::LeadingNumberIsFinite(t)) return false;
  value = F32(platform::LeadingNumber(t));
  return std::isfinite(value);
}

// Whether a box holds one number that no 32-bit value holds (beyond
// 3.402823E+38 either way).
bool BeyondFloat(const std::string& text) {
  const std::string t = platform::Trim(text);
  if (!platform::IsNumber(t)) return false;
  return !platform::LeadingNumberIsFinite(t) || !std::isfinite(F32(platform::LeadingNumber(t)));
}

// A vapor's values as a row of the data base stores them, under `id`.
properties::UDVRowValues RowValues(int id, const UDVVapor& v) {
  properties::UDVRowValues values{};
  values[kUDVId] = F32(id);
  values[kUDVT1] = v.T1;
  values[kUDVP1] = v.P1;
  values[kUDVT2] = v.T2;
  values[kUDVP2] = v.P2;
  values[kUDVT3] = v.T3;
  values[kUDVP3] = v.P3;
  values[kUDVMW] = v.MW;
  values[kUDVAlcohol] = v.alcohol;
  return values;
}

float Rounded(double v, double step) {
  float x = F32(v);
  platform::RoundToStep(x, step);
  return x;
}

// A temperature of a row in the unit in use, rounded to 0.01.
float RowTemperature(int row, int col, bool celsius) {
  const float t = UDVData(row, col);
  return Rounded(celsius ? static_cast<double>(t) : platform::CtoF(t), 0.01);
}

std::string UnitText(bool celsius) { return celsius ? "\u00B0C" : "\u00B0F"; }

std::string TypeText(int row) { return UDVData(row, kUDVAlcohol) == 1.0f ? "Alcohol" : "Non-alcohol"; }

// A temperature limit as the page of a vapor shows it: two decimals, as
// the temperatures of its data lines, with a blank before a value that is
// not negative.
std::string LimitText(float t) { return (t < 0 ? "" : " ") + platform::Trim(platform::FormatFixed(t, 0.2)); }

// The valid temperature range, "T-min= 20°C    T-max= 78°C", with each
// limit (rounded to 0.01) in the form `limit` gives.
std::string RangeText(int row, bool celsius, std::string (*limit)(float)) {
  const std::string unit = UnitText(celsius);
  return "T-min=" + limit(RowTemperature(row, kUDVT1, celsius)) + unit +
         "    T-max=" + limit(RowTemperature(row, kUDVT3, celsius)) + unit;
}

// A limit as the chart's footnote gives it: the general text of the number.
std::string FootnoteLimit(float t) { return GeneralText(t); }

// A pressure in a field of `width` characters, in one form for every
// pressure of a page: four decimals. A pressure below 0.01, which four
// decimals would show with fewer than three digits, takes the exponent
// form with three decimals ("5.000E-07"), which leaves a blank before it in
// the table's field of ten.
std::string PressureText(float p, int width) {
  if (p > 0 && p < 0.01f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*.3E", width, static_cast<double>(p));
    return buf;
  }
  return platform::FormatFixed(p, width == 10 ? 10.4 : 15.4);
}

}  // namespace

UDVBoxes UDVRowBoxes(int row, bool celsius) {
  UDVBoxes boxes;
  for (int c = kUDVId; c <= kUDVMW; ++c) boxes.text[static_cast<std::size_t>(c)] = GeneralTextTrim(UDVData(row, c));
  for (int c = kUDVT1; c <= kUDVT3; c += 2)
    boxes.text[static_cast<std::size_t>(c)] = UDVTemperatureText(UDVData(row, c), celsius);
  boxes.text[8] = platform::Trim(UDVName(row));
  boxes.alcohol = UDVData(row, kUDVAlcohol) != 0.0f;
  return boxes;
}

const char* CheckUDVInput(const UDVBoxes& boxes, bool celsius, UDVVapor& out, int shown_row) {
  const auto& t = boxes.text;
  for (std::size_t i : {1u, 3u, 5u}) {
    if (BeyondFloat(t[i])) return kUDVTemperatureRangeMessage;
  }
  float T1 = 0, T2 = 0, T3 = 0;
  if (!BoxNumber(t[1], T1) || !BoxNumber(t[3], T2) || !BoxNumber(t[5], T3) || T1 >= T2 ||
      T1 >= T3 || T2 >= T3)
    return kUDVTemperatureMessage;
  float P1 = 0, P2 = 0, P3 = 0, MW = 0;
  if (!BoxNumber(t[2], P1) || !BoxNumber(t[4], P2) || !BoxNumber(t[6], P3) || !BoxNumber(t[7], MW) ||
      !(P1 > 0) || !(P2 > 0) || !(P3 > 0) || !(MW > 0))
    return kUDVPositiveMessage;
  if (P1 == P2 || P1 == P3 || P2 == P3) return kUDVPressureMessage;
  const std::string name = platform::Trim(t[8]);
  if (name.empty()) return kUDVNameMessage;
  if (!celsius) {
    T1 = F32(platform::FtoC(T1));
    T2 = F32(platform::FtoC(T2));
    T3 = F32(platform::FtoC(T3));
  }
  UDVVapor vapor{T1, P1, T2, P2, T3, P3, MW, boxes.alcohol ? 1.0f : 0.0f, name};
  if (shown_row >= 1 && shown_row <= UDVCount) {
    // What the user left as it was shown is stored as it was read.
    const UDVBoxes shown = UDVRowBoxes(shown_row, celsius);
    float* values[] = {nullptr, &vapor.T1, &vapor.P1, &vapor.T2, &vapor.P2, &vapor.T3, &vapor.P3, &vapor.MW};
    for (std::size_t i = 1; i <= 7; ++i) {
      if (platform::Trim(t[i]) == shown.text[i]) *values[i] = UDVData(shown_row, static_cast<int>(i));
    }
    if (name == shown.text[8]) vapor.name = TrimRight(UDVName(shown_row));
    if (boxes.alcohol == shown.alcohol) vapor.alcohol = UDVData(shown_row, kUDVAlcohol);
  }
  // The vapor as it would be stored: temperatures a few hundredths of a
  // degree F apart may meet in 32 bits once converted.
  if (const char* message = UDVFaultMessage(UDVVaporFault(RowValues(0, vapor), name))) return message;
  out = vapor;
  return nullptr;
}

bool UDVBoxPasses(int index, const std::string& text) {
  if (index < 1 || index > 7) return true;
  if (platform::Trim(text).empty()) return true;
  float v = 0;
  if (!BoxNumber(text, v)) return false;
  const bool temperature = index == 1 || index == 3 || index == 5;
  return temperature ? v != 0.0f : v > 0.0f;
}

std::string UDVBoxMessage(int index) {
  if (index < 1 || index > 7) return {};
  // The label as one reads it, its double blank single.
  std::string label = kUDVBoxLabels[index];
  for (std::size_t at; (at = label.find("  ")) != std::string::npos;) label.erase(at, 1);
  const bool temperature = index == 1 || index == 3 || index == 5;
  return "ERROR: " + label +
         (temperature ? " must be a number between -3.402823E+38 and 3.402823E+38, and not 0!"
                      : " must be a number greater than 0 and at most 3.402823E+38!");
}

bool LoadUDV(platform::MessageSink& sink) {
  return properties::ReadUDV(platform::ReadableFile(kUDVFileName), sink);
}

bool SaveUDV(platform::MessageSink& sink) {
  const std::filesystem::path read_from = platform::ReadableFile(kUDVFileName);
  const std::filesystem::path target = platform::WritableFile(kUDVFileName);
  if (!properties::WriteUDV(target, sink)) return false;
  const std::string moved =
      platform::SavedElsewhereMessage("the user defined vapors were", "them", read_from, target);
  if (!moved.empty()) sink.Show(moved, platform::Buttons::OK, platform::kAppTitle);
  return true;
}

bool StoreUDV(int id, const UDVVapor& v) {
  int row = properties::UDVRowOfID(id);
  if (row == 0) {
    if (id != properties::NewUDVID()) return false;
    row = UDVCount + 1;
  }
  return properties::StoreUDVRow(row, RowValues(id, v), v.name);
}

bool DeleteUDV(int row) { return properties::DeleteUDVRow(row); }

std::string UDVTemperatureText(float celsius_value, bool celsius) {
  if (celsius) return GeneralTextTrim(celsius_value);
  return GeneralTextTrim(Rounded(platform::CtoF(celsius_value), 0.01));
}

std::string ConvertUDVTemperatureText(const std::string& text, bool to_celsius) {
  float v = 0;
  if (!BoxNumber(text, v)) return text;
  return GeneralTextTrim(Rounded(to_celsius ? platform::FtoC(v) : platform::CtoF(v), 0.01));
}

std::string UDVGraphTitle(int row) {
  return " ID# " + GeneralTextTrim(UDVData(row, kUDVId)) + ": " + TrimRight(UDVName(row)) + "   (MW:" +
         GeneralText(UDVData(row, kUDVMW)) + ")";
}

std::string UDVGraphFootnote(int row, bool celsius) { return RangeText(row, celsius, FootnoteLimit); }

UDVGraph GraphVaporPoints(int row, bool celsius) {
  UDVGraph g;
  if (row < 1 || row > UDVCount) {
    g.beep = true;
    return g;
  }
  const float T1 = UDVData(row, kUDVT1);
  const float T3 = UDVData(row, kUDVT3);
  // A row whose range is empty or reversed (only a hand-edited file holds
  // one) has no curve to plot.
  if (!(T1 < T3)) {
    g.beep = true;
    return g;
  }
  const float step = F32((static_cast<double>(T3) - T1) / 40.0);
  const float end = F32(static_cast<double>(T3) + 0.1);
  const auto R = static_cast<platform::Int16>(row);
  int n = 0;
  for (float T = T1; T <= end;) {
    const properties::VaporPressure vp = AntoineUDV(R, F32(platform::CtoF(T)));
    // Points that give no curve are told what the editor tells them on
    // Update Database: why, and what they would have to be.
    std::string note = vp.Message();
    if (vp.RangeFlag > 1) {
      const UDVFault fault = UDVRowFault(row);
      if (fault == UDVFault::kNoCurve || fault == UDVFault::kSteepens) note = UDVFaultMessage(fault);
    }
    if (!note.empty() && std::find(g.notes.begin(), g.notes.end(), note) == g.notes.end()) g.notes.push_back(note);
    if (vp.RangeFlag > 1) return g;  // the note says why
    const float P = vp.P;
    ++n;
    const float X = celsius ? T : Rounded(platform::CtoF(T), 0.001);
    fillgraph(g.chart, static_cast<platform::Int16>(n), X, P);
    // The chart's last row, or a step too small to move T in 32 bits,
    // ends the points.
    if (n >= std::numeric_limits<platform::Int16>::max()) break;
    const float next = F32(static_cast<double>(T) + step);
    if (next == T) break;
    T = next;
  }
  const std::string unit = UnitText(celsius);
  GraphSetup(g.chart, UDVGraphTitle(row), UDVGraphFootnote(row, celsius), "Temperature " + unit,
             "Vapor Pressure (mmHgA)");
  g.plotted = g.chart.RowCount() > 0;
  return g;
}

namespace {

// The table of all vapors: four lines a vapor, kept together on one page.
void DrawUDVTable(platform::PageDevice& device, const platform::PrintContext& context) {
  platform::TemplatePage page = shell::ToolPage(device, context, kUDVPrintTitle, "", std::string(5, ' '));
  for (int i = 1; i <= UDVCount; ++i) {
    const std::size_t first =
        page.Add("      Vapor Name: " + TrimRight(UDVName(i)) + "     Type: " + TypeText(i));
    page.Add("     " + std::string("  ID#") + "   MW" + "      T1\u00B0C" + "  P1 mmHgA" + "      T2\u00B0C" +
             "  P2 mmHgA" + "      T3\u00B0C" + "  P3 mmHgA");
    std::string values = "     " + platform::FormatFixed(UDVData(i, kUDVId), 5.0) + platform::FormatFixed(UDVData(i, kUDVMW), 5.0);
    for (int c = kUDVT1; c <= kUDVT3; c += 2) {
      const float p = UDVData(i, c + 1);
      values += platform::FormatFixed(UDVData(i, c), 10.2) + PressureText(p, 10);
    }
    page.Add(values + " ");
    page.Add(" ");
    page.KeepTogether(first, page.Count());
  }
  platform::PrintPage(device, page);
}

// The page of the vapor in row `row`, with `graph`, the chart of its curve,
// under its lines at the width / height `aspect`.
void DrawUDVCurrent(platform::PageDevice& device, int row, bool celsius, const UDVGraph& graph,
                    const platform::PrintContext& context, double aspect) {
  const std::string unit = UnitText(celsius);
  platform::TemplatePage page = shell::ToolPage(device, context, kUDVPrintTitle, "", std::string(5, ' '));
  page.Add("      Vapor Name: " + TrimRight(UDVName(row)));
  page.Add("             ID#: " + GeneralTextTrim(UDVData(row, kUDVId)));
  page.Add("              MW: " + GeneralTextTrim(UDVData(row, kUDVMW)));
  page.Add("            Type: " + TypeText(row));
  page.Add(" ");
  page.Add("      Valid temperature range:");
  page.Add("      " + RangeText(row, celsius, LimitText));
  page.Add(" ");
  page.Add(" ");
  page.Add("      Temperature & Vapor Pressure Data:");
  const std::string indent(23, ' ');
  page.Add(indent + "      " + "Temp(" + unit + ")" + "   " + "Vapor Press(mmHgA)");
  for (int c = kUDVT1; c <= kUDVT3; c += 2) {
    const float p = UDVData(row, c + 1);
    page.Add(indent + "   " + platform::FormatFixed(RowTemperature(row, c, celsius), 10.2) + " " + PressureText(p, 15));
  }
  if (graph.plotted) page.figure = ChartFigure(graph.chart, device, aspect);
  platform::PrintPage(device, page);
}

}  // namespace

platform::PrintoutOutcome PrintUDVTable(const platform::PrintContext& context) {
  return platform::RunPrintout(context, {kUDVPrintTitle, kUDVTablePrintError, "table of user defined vapors"},
                               [&](platform::PageDevice& d) { DrawUDVTable(d, context); });
}

platform::PrintoutOutcome PrintUDVCurrent(int row, bool celsius, double aspect, const platform::PrintContext& context) {
  // The notes of the curve are told when its page was drawn.
  std::vector<std::string> notes;
  platform::PrintoutOutcome out =
      platform::RunPrintout(context, {kUDVPrintTitle, kUDVCurrentPrintError, "user defined vapor"},
                            [&](platform::PageDevice& d) {
                              const UDVGraph graph = GraphVaporPoints(row, celsius);
                              DrawUDVCurrent(d, row, celsius, graph, context, aspect);
                              notes = graph.notes;
                            });
  for (const std::string& note : notes) out.notes = platform::JoinLines(out.notes, note);
  return out;
}

}  // namespace tools
