#include "tools/conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/seq_reader.h"
#include "platform/formatting.h"

namespace tools {

const std::array<const char*, kCvrtCategories> kCategoryCaptions = {
    "Length",          "Area",        "Volume",           "Mass",          "Density",
    "Velocity",        "Force",       "Viscosity",        "Temperature",   "Pressure",
    "Flow Rate",       "Specific Volume", "Heat Load",    "Entropy",       "Enthalpy",
    "Specific Heat",   "Heat Transfer", "Thermal Conductivity", "Fouling Resistance",
    "Mass Velocity",   "Heating Value"};

namespace {

// The value of a text that is wholly one finite number: "." as the decimal
// point whatever the locale, exponent E or D.
bool WholeNumber(std::string_view text, double& out) {
  if (!platform::IsNumber(text)) return false;
  std::string t = platform::Trim(text);
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  // from_chars takes no "+".
  const std::size_t start = !t.empty() && t[0] == '+' ? 1 : 0;
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data() + start, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// A text as a quoted field; false when it cannot read back the same (it
// holds a double quote or a line end).
bool QuoteField(std::string_view text, std::string& out) {
  for (char c : text)
    if (c == '"' || c == '\r' || c == '\n') return false;
  out.append("\"").append(text).append("\"");
  return true;
}

// The category field: a number rounded to a 16-bit integer.
std::optional<Int16> ReadCategory(platform::SequentialReader& in) {
  const std::optional<double> v = in.ReadNumber();
  if (!v) return std::nullopt;
  const double r = platform::RoundHalfEven(*v);
  if (r < -32768 || r > 32767) return std::nullopt;
  return static_cast<Int16>(r);
}

}  // namespace

const CvrtTables::Unit& CvrtTables::CvrtUnit(int category, int row) const {
  static const Unit kNone{};
  if (category < 1 || category > kCvrtCategories || row < 1 || row > kCvrtUnits) return kNone;
  return units[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(row - 1)];
}

Int16 CvrtTables::CvrtCount(int category) const {
  if (category < 1 || category > kCvrtCategories) return 0;
  return count[static_cast<std::size_t>(category - 1)];
}

bool operator==(const CvrtTables::Unit& a, const CvrtTables::Unit& b) {
  return a.name == b.name && a.display == b.display && a.factor == b.factor;
}

bool CvrtTables::operator==(const CvrtTables& other) const {
  if (count != other.count) return false;
  for (std::size_t c = 0; c < units.size(); ++c)
    for (std::size_t r = 0; r < units[c].size(); ++r)
      if (!(units[c][r] == other.units[c][r])) return false;
  return true;
}

CvrtParseResult ParseCvrt(const std::string& data, CvrtTables& tables) {
  tables = CvrtTables{};
  CvrtTables staging;
  platform::SequentialReader in(data);
  // The line (from 1) that holds the byte at `pos`.
  const auto line_at = [&data](std::size_t pos) {
    const std::size_t end = std::min(pos, data.size());
    int line = 1;
    for (std::size_t i = 0; i < end; ++i) {
      if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= data.size() || data[i + 1] != '\n'))) ++line;
    }
    return line;
  };
  // The line of the value the reader takes next: blanks and line ends
  // before it are passed over, as the reader does.
  const auto next_value_line = [&](std::size_t pos) {
    while (pos < data.size() && (data[pos] == ' ' || data[pos] == '\t' || data[pos] == '\r' || data[pos] == '\n')) ++pos;
    return line_at(pos);
  };
  // The last line that holds anything: where a unit cut short by the end
  // of the file ends.
  const auto last_line = [&]() {
    std::size_t end = data.size();
    while (end > 0 && (data[end - 1] == ' ' || data[end - 1] == '\t' || data[end - 1] == '\r' ||
                       data[end - 1] == '\n' || data[end - 1] == '\x1a')) {
      --end;
    }
    return line_at(end == 0 ? 0 : end - 1);
  };
  std::array<bool, kCvrtCategories> seen{};
  int previous = 0;
  int row = 0;
  while (!in.AtEnd()) {
    CvrtTables::Unit u;
    const int record_line = next_value_line(in.Position());
    const auto fail = [](int line, std::string why) { return CvrtParseResult{false, line, std::move(why)}; };
    const std::optional<Int16> category = ReadCategory(in);
    if (!category) return fail(record_line, "the category is not a number from 1 to " + std::to_string(kCvrtCategories));
    const Int16 c = *category;
    std::optional<std::string> name = in.ReadText();
    std::optional<std::string> display = name ? in.ReadText() : std::nullopt;
    if (!display) return fail(last_line(), "the file ends inside a unit");
    u.name = std::move(*name);
    u.display = std::move(*display);
    for (double& f : u.factor) {
      const int field_line = next_value_line(in.Position());
      if (in.AtEnd()) return fail(last_line(), "the file ends inside a unit");
      const std::optional<double> v = in.ReadNumber();
      if (!v) return fail(field_line, "a coefficient is not a number");
      f = *v;
    }
    if (c < 1 || c > kCvrtCategories) {
      return fail(record_line, "the category " + std::to_string(c) + " is not a number from 1 to " +
                                   std::to_string(kCvrtCategories));
    }
    if (c == previous) {
      ++row;
    } else {
      // A category met again after another would lose its first units.
      if (seen[static_cast<std::size_t>(c - 1)]) {
        return fail(record_line, "the units of category " + std::to_string(c) + " are not together");
      }
      seen[static_cast<std::size_t>(c - 1)] = true;
      previous = c;
      row = 1;
    }
    if (row > kCvrtUnits) {
      return fail(record_line, "category " + std::to_string(c) + " has more than " + std::to_string(kCvrtUnits) +
                                   " units");
    }
    u.name = platform::Cp1252ToUtf8(u.name);
    u.display = platform::Cp1252ToUtf8(u.display);
    staging.units[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(row - 1)] = std::move(u);
    staging.count[static_cast<std::size_t>(c - 1)] = static_cast<Int16>(row);
  }
  // An empty file (or one of blanks and line ends) holds no unit at all:
  // damaged, not an empty table.
  if (previous == 0) return CvrtParseResult{false, 1, "the file holds no units"};
  tables = std::move(staging);
  return CvrtParseResult{true, 0, {}};
}

std::string CvrtDamageMessage(const std::filesystem::path& path, const CvrtParseResult& result) {
  return "The conversion data file " + path.string() + " is damaged at line " + std::to_string(result.line) +
         ": " + result.why + ".  Try re-installing Kestrova.  If the problem persists, contact Oxbrin Corporation.";
}

bool ReadCvrt(const std::filesystem::path& path, CvrtTables& tables, platform::MessageSink& sink) {
  tables = CvrtTables{};
  const auto bytes = platform::ReadBytes(path);
  if (!bytes) {
    sink.Show(kCvrtReadMessage, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  const CvrtParseResult read = ParseCvrt(std::string(bytes->begin(), bytes->end()), tables);
  if (!read) {
    sink.Show(CvrtDamageMessage(path, read), platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  return true;
}

bool WriteCvrt(const CvrtTables& tables, std::string& out) {
  out.clear();
  for (int c = 1; c <= kCvrtCategories; ++c) {
    for (int r = 1; r <= tables.CvrtCount(c); ++r) {
      const CvrtTables::Unit& u = tables.CvrtUnit(c, r);
      out += std::to_string(c) + ",";
      if (!QuoteField(platform::Utf8ToCp1252(u.name), out)) return false;
      out += ",";
      if (!QuoteField(platform::Utf8ToCp1252(u.display), out)) return false;
      for (double f : u.factor) {
        char buf[40];
        std::snprintf(buf, sizeof buf, ",%.17g", f);
        out += buf;
      }
      out += "\r\n";
    }
  }
  return true;
}

double ToBase(const CvrtTables::Unit& u, double x) {
  return std::pow(u.factor[0], u.factor[1]) * (x + u.factor[2]) + u.factor[3];
}

double FromBase(const CvrtTables::Unit& u, double base) {
  return (base - u.factor[3]) / std::pow(u.factor[0], u.factor[1]) - u.factor[2];
}

std::string CVRT(const CvrtTables& tables, int category, int from, int to, const std::string& value) {
  double x = 0;
  if (!WholeNumber(value, x)) return " ";
  const double y = FromBase(tables.CvrtUnit(category, to), ToBase(tables.CvrtUnit(category, from), x));
  if (!std::isfinite(y)) return " ";
  double spec = 20.2;
  if (y < 1000) spec = 20.4;
  if (y < 100) spec = 20.6;
  if (y < 1) spec = 20.9;
  // A result longer than the box's usual width is written whole all the
  // same (1e308 has 309 digits before the point): the box widens to it.
  return platform::Trim(platform::FormatFixed(y, spec));
}

}  // namespace tools
