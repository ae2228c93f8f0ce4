// The user-defined vapors (UDV.DTA): the vapors a file gives, whole or
// damaged (the next save writes what a damaged file gave, and after its
// vapors every line it could not read), are written and read again to the
// same vapors and the same bytes, and every vapor is evaluated at and
// between its three points. Every vapor read has an ID of its own that finds
// it, and the ID a new vapor takes is none that a vapor has or a row of the
// file names, also after the save and the next read; the save has a line for
// every row of the file, counts the vapors it writes, and keeps nothing of a
// row that was not in the file: a save of vapors alone, none of which the
// editor refuses, reads back without a word.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../common/udv_fixture.h"
#include "fuzz_support.h"

namespace {
struct Vapors {
  int count = 0;
  platform::Array2<float, 1, properties::kUDVMax, 0, 8> data;
  platform::Vec1<std::string, properties::kUDVMax> names;
};

std::unique_ptr<Vapors> Snapshot() {
  auto v = std::make_unique<Vapors>();
  v->count = properties::UDVCount;
  for (int r = 1; r <= v->count; ++r) {
    for (int c = 0; c <= 8; ++c) v->data(r, c) = properties::UDVData(r, c);
    v->names(r) = properties::UDVName(r);
  }
  return v;
}

// Each vapor has an ID no other has, and its ID finds it; a new vapor's ID
// is free.
bool IDsHold() {
  for (int r = 1; r <= properties::UDVCount; ++r) {
    const float id = properties::UDVData(r, properties::kUDVId);
    if (!properties::IsUDVID(id) || properties::UDVRowOfID(id) != r) return false;
  }
  const int next = properties::NewUDVID();
  return next == 0 || (properties::IsUDVID(next) && properties::UDVRowOfID(next) == 0);
}

// The ID the first field of a row line names where it is written plainly
// ("-12"); 0 for any other field.
int PlainID(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '-') return 0;
  const std::size_t start = ++i;
  long v = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && i - start < 6; ++i) v = v * 10 + (line[i] - '0');
  if (i == start || i - start >= 6 || (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ','))
    return 0;
  return v >= 1 && v <= -properties::kUDVLowestID ? static_cast<int>(-v) : 0;
}

// The count a first line written by the program gives (" 12 "); -1 for any
// other line.
int PlainCount(const std::string& line) {
  if (line.size() < 3 || line.front() != ' ' || line.back() != ' ') return -1;
  int v = 0;
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9' || i > 3) return -1;
    v = v * 10 + (line[i] - '0');
  }
  return v;
}

// The lines after the first that are not blank (the rows of a file).
std::size_t RowLines(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(" \t\x1a") != std::string::npos) ++n;
  }
  return n;
}

bool Same(const Vapors& a, const Vapors& b) {
  if (a.count != b.count) return false;
  for (int r = 1; r <= a.count; ++r) {
    if (a.names(r) != b.names(r)) return false;
    for (int c = 0; c <= 8; ++c)
      if (std::memcmp(&a.data(r, c), &b.data(r, c), sizeof(float)) != 0) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No vapors and every row cleared, so that a read cannot pass off old rows
  // as its own.
  fixture::ClearUDV();
  (void)properties::ReadUDV(fuzz::ScratchFile("UDV.DTA", fuzz::Text(data, size)), platform::Sink());
  FUZZ_CHECK(properties::UDVCount >= 0 && properties::UDVCount <= properties::kUDVMax);
  FUZZ_CHECK(IDsHold());
  // Every line after the first is a row of the file: the ID it names is
  // none that a new vapor takes.
  const std::vector<std::string> lines = platform::SplitLines(fuzz::Text(data, size));
  if (const int next = properties::NewUDVID(); next != 0) {
    for (std::size_t i = 1; i < lines.size(); ++i) FUZZ_CHECK(PlainID(lines[i]) != next);
  }

  const auto first = Snapshot();
  const std::string text = properties::UDVFileText();
  const fuzz::fs::path written = fuzz::ScratchFolder() / "UDV.OUT";
  FUZZ_CHECK(properties::WriteUDV(written, platform::Sink()));
  const auto bytes = platform::ReadBytes(written);
  FUZZ_CHECK(bytes && std::string(bytes->begin(), bytes->end()) == text);

  // Nothing is lost: each row of the file is a line of the save.
  const std::vector<std::string> saved_lines = platform::SplitLines(text);
  FUZZ_CHECK(RowLines(saved_lines) >= RowLines(lines));
  // The save's first line counts its vapors.
  FUZZ_CHECK(!saved_lines.empty() && PlainCount(saved_lines[0]) == properties::UDVCount);
  bool refused = false;
  for (int r = 1; r <= properties::UDVCount; ++r) refused = refused || properties::UDVRowFault(r) != properties::UDVFault::kNone;
  const bool vapors_alone = RowLines(saved_lines) == static_cast<std::size_t>(properties::UDVCount);

  // The next run reads what was saved: the same vapors and lines, and the
  // IDs of the file's rows still out of use.
  fixture::ClearUDV();
  const bool quiet = properties::ReadUDV(written, platform::Sink());
  FUZZ_CHECK(quiet || !vapors_alone || refused);
  FUZZ_CHECK(Same(*Snapshot(), *first));
  FUZZ_CHECK(IDsHold());
  FUZZ_CHECK(properties::UDVFileText() == text);
  if (const int next = properties::NewUDVID(); next != 0) {
    for (std::size_t i = 1; i < lines.size(); ++i) FUZZ_CHECK(PlainID(lines[i]) != next);
  }

  for (platform::Int16 r = 1; r <= properties::UDVCount; ++r) {
    const float t1 = properties::UDVData(r, properties::kUDVT1);
    const float t3 = properties::UDVData(r, properties::kUDVT3);
    for (const float c : {t1, properties::UDVData(r, properties::kUDVT2), t3, t1 / 2 + t3 / 2, t3 + 10.0f}) {
      (void)properties::AntoineVP(static_cast<platform::Int16>(-r), c * 1.8f + 32.0f).Message();
    }
  }
  return 0;
}
