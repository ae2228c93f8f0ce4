#include "jetui/jet_files.h"

#include <system_error>

#include "jetui/jet_document.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/user_files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/program_paths.h"

namespace jetui {

namespace {

// Failure numbers and descriptions of the read and write messages.
JetFileError FromPlatform(const platform::FileErrorCode& e) {
  return {e.number, std::string(e.description)};
}
const JetFileError kPastEnd = FromPlatform(platform::kErrPastEnd);
const JetFileError kTypeMismatch = FromPlatform(platform::kErrTypeMismatch);
const JetFileError kInvalidValue{380, "Invalid property value"};
const JetFileError kNotDesignFile{321, "not a design file"};

using platform::NumberLine;
using platform::TextLine;

// Walks the lines of a layout in file order. The visitor receives every
// value's control; `old` selects the older layout, whose missing values the
// walk sets itself (it is used for reading only).
template <class Visitor>
void WalkLayout(JetInputRecord& r, Visitor& v, bool old) {
  v.Version();
  for (int i = 0; i <= 2; ++i) v.Text(r.txtHeadingInput(i));
  for (int i = 0; i <= 7; ++i) {
    if (old && i == 6) continue;
    v.Text(r.txtInput(i));
    v.Text(r.txtInputA(i));
  }
  if (old) {
    r.txtInput(6).clear();
    r.txtInputA(6).clear();
  }
  for (int i = 0; i <= 2; ++i) v.Text(r.txtCost(i));
  for (int i = 0; i <= 3; ++i) {
    if (old && i == 1) {
      v.ClearOption(r.OptionCondenserType, 1);
      continue;
    }
    v.Option(r.OptionCondenserType, i);
  }
  for (int i = 0; i <= 4; ++i) {
    if (old && i == 1) {
      v.ClearOption(r.OptionStages, 1);
      continue;
    }
    v.Option(r.OptionStages, i);
  }
  v.Check(r.chkboxPreCondenser);
  v.Check(r.chkboxLRVP);
  for (int row = 0; row <= 9; ++row) {
    v.Text(r.txtCID(row));
    v.Text(r.txtCpph(row));
    v.Text(r.txtCpphA(row));
  }
  // Row 0 of the condensibles is water, whatever the file holds.
  r.txtCID(0) = "WATER";
  for (int row = 0; row <= 9; ++row) {
    v.Text(r.txtNCpph(row));
    v.Text(r.txtNCpphA(row));
    v.Text(r.txtNCMW(row));
  }
  for (int i = 0; i <= 1; ++i) v.Option(r.OptionUnits, i);
  for (int i = 0; i <= 1; ++i) v.Option(r.OptionCycles, i);
  for (int i = 0; i <= 3; ++i) {
    v.Text(r.txtDesign(i));
    v.Text(r.txtDesignA(i));
  }
  const auto& lists = JetFileLists();
  const std::size_t stored = old ? 11 : lists.size();
  for (std::size_t k = 0; k < stored; ++k) v.List(r.*lists[k].position, lists[k].items.size());
  if (old) {
    r.cmboInletHead = 0;
    r.cmboReturnHead = 0;
    r.OptionOptimize = 0;
  } else {
    for (int i = 0; i <= 1; ++i) v.Option(r.OptionOptimize, i);
  }
}

class LayoutWriter {
 public:
  std::string out;

  void Version() { Line(" " + std::string(kJetFileVersion) + " "); }
  void Text(const std::string& s) { Line(TextLine(s)); }
  void Option(const Int16& group, int index) { Line(NumberLine(group == index ? -1 : 0)); }
  void ClearOption(Int16&, int) {}
  void Check(const Int16& c) { Line(NumberLine(c)); }
  void List(const Int16& pos, std::size_t) { Line(NumberLine(pos)); }

 private:
  void Line(const std::string& s) {
    out += s;
    out += "\r\n";
  }
};

class LayoutReader {
 public:
  LayoutReader(const std::vector<std::string>& lines, const JetFileError& kind_error)
      : lines_(lines), kind_error_(kind_error) {}

  std::optional<JetFileError> error;

  void Version() { Next(); }  // line 1 was judged by the caller
  void Text(std::string& s) {
    if (const std::string* line = Next()) s = platform::Cp1252ToUtf8(*line);
  }
  // An option button: any value but 0 selects it, 0 clears it.
  void Option(Int16& group, int index) {
    float v;
    if (!Number(v)) return;
    if (v != 0.0f) {
      group = static_cast<Int16>(index);
    } else {
      ClearOption(group, index);
    }
  }
  void ClearOption(Int16& group, int index) {
    if (group == index) group = -1;
  }
  void Check(Int16& c) {
    float v;
    if (!Number(v)) return;
    const Int16 state = platform::ToInt16(v);
    if (state != 0 && state != 1) return Fail(kInvalidValue);
    c = state;
  }
  void List(Int16& pos, std::size_t count) {
    float v;
    if (!Number(v)) return;
    const Int16 p = platform::ToInt16(v);
    if (p < -1 || p >= static_cast<int>(count)) return Fail(kInvalidValue);
    pos = p;
  }

 private:
  const std::string* Next() {
    if (error) return nullptr;
    if (pos_ >= lines_.size()) {
      Fail(kPastEnd);
      return nullptr;
    }
    return &lines_[pos_++];
  }
  bool Number(float& v) {
    const std::string* line = Next();
    if (!line) return false;
    const std::optional<float> value = platform::NumberLineValue(*line);
    if (!value) {
      Fail(kind_error_);
      return false;
    }
    v = *value;
    return true;
  }
  void Fail(const JetFileError& e) {
    if (!error) error = e;
  }

  const std::vector<std::string>& lines_;
  JetFileError kind_error_;
  std::size_t pos_ = 0;
};

// The file's lines without the empty lines after the last value (every
// layout ends with a number line, so they hold no value).
std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines = platform::UserFileLines(bytes);
  while (!lines.empty() && platform::Trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

using Convert = double (*)(double);

// One twin from its source after a read.
enum class TwinRule { Always, PositiveOnly, NonEmptyOnly };

void RecomputeTwin(std::string& standard, std::string& metric, bool metric_units,
                   Convert to_metric, Convert to_standard, TwinRule rule, int decimals, bool in_step) {
  // A pair in step is what the window left: kept as it stands, so that a
  // number typed into either column comes back as typed and the design reads
  // what it read before the save.
  if (in_step) return;
  const std::string& source = metric_units ? metric : standard;
  std::string& twin = metric_units ? standard : metric;
  if (rule == TwinRule::NonEmptyOnly && source.empty()) return;
  const float v = platform::F32(platform::LeadingNumber(source));
  if (rule == TwinRule::PositiveOnly && !(v > 0.0f)) {
    twin.clear();
    return;
  }
  const float c = platform::F32(metric_units ? to_standard(v) : to_metric(v));
  twin = TwinText(c, decimals);
}

void ShowReadError(const JetFileError& e, const std::filesystem::path& path, platform::MessageSink& sink) {
  sink.Show("ReadFile Routine Error: " + platform::ErrorNumberText({e.number, e.description}) + "  " +
                path.string(),
            platform::Buttons::OK, platform::kAppTitle);
}

void ShowWriteError(const JetFileError& e, const std::filesystem::path& path, platform::MessageSink& sink) {
  sink.Show("WriteFile Routine Error: " + platform::ErrorNumberText({e.number, e.description}) + "  " +
                path.string(),
            platform::Buttons::OK, platform::kAppTitle);
}

// A path the dialog returned, with the default extension when the name has
// none (for opening, only when no file of the name as given exists).
std::filesystem::path WithDefaultExtension(std::filesystem::path p, bool opening) {
  std::error_code ec;
  if (p.has_extension() || (opening && std::filesystem::is_regular_file(p, ec))) return p;
  p.replace_extension(".JET");
  return p;
}

// The file the user names in the dialog for `request`, with the default
// extension; none, after a beep, when the user cancels.
std::optional<std::filesystem::path> AskForFile(const JetFileDialog& dialog, const JetFileDialogRequest& request,
                                                bool opening, platform::MessageSink& sink) {
  const std::optional<std::filesystem::path> chosen = dialog ? dialog(request) : std::nullopt;
  if (!chosen || chosen->empty()) {
    sink.Beep();
    return std::nullopt;
  }
  return WithDefaultExtension(*chosen, opening);
}

// The case now belongs to the file `p`, as it stands there (unchanged): its
// full path, its title and the captions of both windows.
void SetFile(JetDocument& doc, const std::filesystem::path& p) {
  doc.JetFileChanged = 0;
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(p, ec);
  doc.JetFileName = (ec ? p : full).string();
  doc.JetFileTitle = p.filename().string();
  doc.JetWindowCaption = FileCaption(doc.JetFileTitle);
}

}  // namespace

std::string FileCaption(const std::string& title) {
  return "Kestrova-System Design           Current File:" + title;
}

std::string JetFileImage(const JetInputRecord& rec) {
  JetInputRecord copy = rec;
  LayoutWriter w;
  WalkLayout(copy, w, false);
  return w.out;
}

void RecomputeTwinsAfterRead(JetInputRecord& r, TwinsAfterRead twins) {
  // A group of option buttons that the file leaves without a selection
  // takes its first option, as a new case does, so the window shows what
  // the design will use; the input check names the condenser type taken.
  r.Read.CondenserTypeDefaulted = r.OptionCondenserType < 0;
  for (Int16* group : {&r.OptionCondenserType, &r.OptionStages, &r.OptionUnits, &r.OptionCycles,
                       &r.OptionOptimize}) {
    if (*group < 0) *group = 0;
  }
  const bool metric = r.OptionUnits == 1;
  const auto in_step = [&](PairKind kind, int index) {
    return twins == TwinsAfterRead::KeepPairsInStep && PairInStep(r, kind, index);
  };
  struct MainRule {
    Convert to_metric, to_standard;
    TwinRule rule;
  };
  const MainRule main_rules[8] = {{platform::MmHgToKPa, platform::KPaToMmHg, TwinRule::Always},
                                  {platform::FtoC, platform::CtoF, TwinRule::PositiveOnly},
                                  {platform::MmHgToKPa, platform::KPaToMmHg, TwinRule::Always},
                                  {platform::PsigToBarg, platform::BargToPsig, TwinRule::Always},
                                  {platform::FtoC, platform::CtoF, TwinRule::PositiveOnly},
                                  {platform::FtoC, platform::CtoF, TwinRule::PositiveOnly},
                                  {platform::FtoC, platform::CtoF, TwinRule::PositiveOnly},
                                  {platform::FoulingToMetric, platform::FoulingToStandard, TwinRule::Always}};
  for (int i = 0; i <= 7; ++i)
    RecomputeTwin(r.txtInput(i), r.txtInputA(i), metric,
                  main_rules[i].to_metric, main_rules[i].to_standard, main_rules[i].rule,
                  MainInputDecimals(i), in_step(PairKind::Main, i));
  for (int row = 0; row <= 9; ++row) {
    RecomputeTwin(r.txtCpph(row), r.txtCpphA(row), metric, platform::LbToKg, platform::KgToLb,
                  TwinRule::NonEmptyOnly, 4, in_step(PairKind::Cpph, row));
    RecomputeTwin(r.txtNCpph(row), r.txtNCpphA(row), metric, platform::LbToKg, platform::KgToLb,
                  TwinRule::NonEmptyOnly, 4, in_step(PairKind::NCpph, row));
  }
  for (int i = 0; i <= 3; ++i) {
    const bool temperature = i == 1 || i == 3;
    RecomputeTwin(r.txtDesign(i), r.txtDesignA(i), metric,
                  temperature ? Convert{platform::FtoC} : Convert{platform::PsigToBarg},
                  temperature ? Convert{platform::CtoF} : Convert{platform::BargToPsig},
                  temperature ? TwinRule::PositiveOnly : TwinRule::Always, 4, in_step(PairKind::Design, i));
  }
}

std::optional<JetFileError> ReadOldJetFile(float version, const std::vector<std::string>& lines,
                                           JetInputRecord& staging) {
  (void)version;
  // Only a file with the older layout is read as one: the right number of
  // lines and a number on every number line. Its first line names no layout,
  // so the count is what tells it from a damaged file of the newer one.
  if (static_cast<int>(lines.size()) != kOldJetFileLines) return kNotDesignFile;
  LayoutReader reader(lines, kNotDesignFile);
  WalkLayout(staging, reader, true);
  if (reader.error) return reader.error;
  // A file of the older layout comes from an earlier version of the
  // program: its other column is put in step from the chosen one, as it
  // always was.
  RecomputeTwinsAfterRead(staging, TwinsAfterRead::RecomputeEveryPair);
  return std::nullopt;
}

std::optional<JetFileError> ParseJetFile(const std::string& bytes, JetInputRecord& staging) {
  const std::vector<std::string> lines = FileLines(bytes);
  if (lines.empty()) return kPastEnd;
  const std::optional<float> version = platform::NumberLineValue(lines[0]);
  if (!version) return kNotDesignFile;
  if (*version != 2.01f) return ReadOldJetFile(*version, lines, staging);
  // Layout 2.01 says what it is on its first line: its 121 lines are read
  // and whatever follows them (a note added by hand, say) is left alone.
  LayoutReader reader(lines, kTypeMismatch);
  WalkLayout(staging, reader, false);
  if (reader.error) return reader.error;
  RecomputeTwinsAfterRead(staging, TwinsAfterRead::KeepPairsInStep);
  return std::nullopt;
}

bool WriteJetFile(const std::filesystem::path& path, const JetInputRecord& rec, platform::MessageSink& sink) {
  // A write-protected file or a folder of that name is refused by the write.
  if (const platform::FileWriteResult written = platform::WriteFileAtomic(path, JetFileImage(rec)); !written) {
    ShowWriteError(FromPlatform(written.cause), path, sink);
    return false;
  }
  return true;
}

bool WriteJetFile(JetDocument& doc, platform::MessageSink& sink) {
  if (!WriteJetFile(std::filesystem::path(doc.JetFileName), doc.JetInput, sink)) return false;
  doc.JetFileChanged = 0;
  return true;
}

bool ReadJetFile(const std::filesystem::path& path, JetInputRecord& rec, platform::MessageSink& sink) {
  const platform::UserFileRead read = platform::ReadUserFile(path);
  if (!read) {
    ShowReadError(FromPlatform(read.cause), path, sink);
    return false;
  }
  JetInputRecord staging = rec;
  if (auto error = ParseJetFile(*read.bytes, staging)) {
    ShowReadError(*error, path, sink);
    return false;
  }
  rec = staging;
  return true;
}

bool ReadJetFile(JetDocument& doc, platform::MessageSink& sink) {
  if (!ReadJetFile(std::filesystem::path(doc.JetFileName), doc.JetInput, sink)) return false;
  doc.JetFileChanged = 0;
  return true;
}

// ---------------------------------------------------------------------------
// File commands

JetFileDialogRequest OpenDialogRequest() {
  JetFileDialogRequest r;
  r.save = false;
  r.title = "Get Existing Design";
  r.folder = platform::UserFilesFolder();
  r.filter = "JET Files (*.JET)|*.JET";
  r.default_extension = "JET";
  r.flags = 4100;
  return r;
}

JetFileDialogRequest SaveAsDialogRequest() {
  JetFileDialogRequest r = OpenDialogRequest();
  r.save = true;
  r.title = "Save File As";
  r.flags = 6;
  return r;
}

bool CheckToStoreJetFile(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                         platform::MessageSink& sink) {
  if (doc.JetFileChanged != 1) return true;
  if (!doc.JetFileName.empty()) {
    const platform::Answer a = sink.Show(
        "The file \"" + doc.JetFileTitle + "\" has been changed!\r\n\r\nDo you want to save changes?",
        platform::Buttons::YesNoCancel, "Jet");
    if (a == platform::Answer::Cancel) return false;
    if (a != platform::Answer::Yes) return true;
    return WriteJetFile(doc, sink);
  }
  const platform::Answer a = sink.Show(window == JetWindow::Results ? "Save changes?" : "Save file?",
                                       platform::Buttons::YesNoCancel, platform::kAppTitle);
  if (a == platform::Answer::Cancel) return false;
  if (a != platform::Answer::Yes) return true;
  return JetFileSaveAs(doc, window, dialog, sink);
}

bool JetFileNew(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                platform::MessageSink& sink) {
  if (!CheckToStoreJetFile(doc, window, dialog, sink)) return false;
  ResetJetInput(doc);
  doc.JetFileName.clear();
  doc.JetFileTitle.clear();
  doc.JetWindowCaption = std::string(kNewDesignCaption);
  return true;
}

bool JetFileOpen(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                 platform::MessageSink& sink) {
  if (!CheckToStoreJetFile(doc, window, dialog, sink)) return false;
  const std::optional<std::filesystem::path> path = AskForFile(dialog, OpenDialogRequest(), true, sink);
  if (!path || !ReadJetFile(*path, doc.JetInput, sink)) return false;
  SetFile(doc, *path);
  return true;
}

bool JetFileSave(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                 platform::MessageSink& sink) {
  if (doc.JetFileName.empty()) return JetFileSaveAs(doc, window, dialog, sink);
  return WriteJetFile(doc, sink);
}

bool JetFileSaveAs(JetDocument& doc, JetWindow window, const JetFileDialog& dialog,
                   platform::MessageSink& sink) {
  (void)window;
  const std::optional<std::filesystem::path> path = AskForFile(dialog, SaveAsDialogRequest(), false, sink);
  if (!path || !WriteJetFile(*path, doc.JetInput, sink)) return false;
  SetFile(doc, *path);
  return true;
}

}  // namespace jetui
