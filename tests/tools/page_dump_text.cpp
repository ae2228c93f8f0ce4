/*
 * Turns one case file into the text of its printed documents. DumpCasePages picks the
 * thermo-compressor or design path by extension; each path loads the program's data files, reads
 * and designs the case, then prints. Every document is printed through Record, which gives it a
 * fresh DocumentRecorder and a scoped recording sink. Record then turns the recorded pages,
 * messages and noted failures into the page-text lines. Request text copies land in the scratch
 * folder and are read back by TakeCopy, and pricing documents share one per-process cache of
 * sample prices.
 */
#include "page_dump_text.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "../common/recorded_prints.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "design/program_data.h"
#include "drawing/drawing_model.h"
#include "drawing/pfd.h"
#include "drawing/pfd_print.h"
#include "drawing/render.h"
#include "drawing/stroke_font.h"
#include "drawing/text_engine.h"
#include "jetui/design_command.h"
#include "jetui/jet_document.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "platform/program_paths.h"
#include "reports/agent_data.h"
#include "reports/price_data.h"
#include "reports/quotation_request.h"
#include "reports/report_print.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_document.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"
#include "thermocompressor/tc_print.h"

namespace fs = std::filesystem;

namespace page_dump {

namespace {

// Backslash-escapes quotes and backslashes, writes control bytes and DEL as \xHH with uppercase
// hex (a tab gives \x09), and passes bytes from 0x80 up unchanged, so Windows-1252 text keeps its
// bytes.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Whole twips; never "-0".
std::string Twips(double v) {
  // llround rounds halves away from zero (2.5 gives "3", -2.5 gives "-3"); a value like -0.3
  // becomes the integer 0, which prints as "0".
  const long long n = std::llround(v);
  return std::to_string(n);
}

// Drawing units with four decimals; never "-0.0000".
std::string Units(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  // snprintf writes a small negative such as -0.00004 as "-0.0000"; only that exact string is
  // rewritten.
  if (s == "-0.0000") s = "0.0000";
  return s;
}

// Font sizes in points with two decimals: 10 gives "10.00", 8.25 gives "8.25".
std::string Size(double points) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", points);
  return buf;
}

// Records the pages of one document: every print job of its printout, on a
// recording device of its own (pages end to end), with the texts drawings
// drew in strokes on them. The printout is given the dumped pages' date,
// the sender, and `user_folder` as the user's folder.
class DocumentRecorder {
 public:
  // sender_ is held by reference, so the fields passed in must outlive the recorder; in Record
  // they are the caller's argument.
  explicit DocumentRecorder(const platform::UserInfoFields& sender) : sender_(sender) {}
  DocumentRecorder(const DocumentRecorder&) = delete;
  DocumentRecorder& operator=(const DocumentRecorder&) = delete;

  // Every document passes no folder except the requests, which pass the scratch folder so their
  // text copy is written there; the sender replaces whatever user information prints_ put in the
  // context.
  platform::PrintContext Context(const fs::path& user_folder = {}) {
    platform::PrintContext context = prints_.Context(kFixedPrintDate, user_folder);
    context.user_info = sender_;
    return context;
  }
  // Keeps what the printout's outcome says failed (nothing when empty).
  void Note(const std::string& failure) {
    if (!failure.empty()) failures_.push_back(failure);
  }

  // First lists every job's pages, with null for a job's untouched starting page, then numbers
  // only the real pages from 1. Example: jobs holding [blank] and [p1, p2] give null, p1, p2,
  // printed as "page 1" and "page 2".
  std::string Text(const platform::RecordingSink& sink) const {
    // A job's device starts with an empty page: a job that printed nothing
    // leaves it, and it is no page of the document.
    std::vector<const platform::RecordingDevice::Page*> pages;
    for (const auto& job : prints_.jobs) {
      const auto& job_pages = job.device.pages;
      const bool blank = job_pages.size() == 1 && job_pages[0].texts.empty() && job_pages[0].strokes.empty();
      for (const auto& p : job_pages) pages.push_back(blank ? nullptr : &p);
    }
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (!pages[i]) continue;
      const auto& page = *pages[i];
      out += "page " + std::to_string(++shown) + "\n";
      // Reset on every page, so the first text of a page always emits a font line; later texts
      // emit one only when their FontSpec compares unequal.
      const platform::FontSpec* font = nullptr;
      for (const auto& t : page.texts) {
        if (!font || !(*font == t.font)) {
          font = &t.font;
          out += "font " + Quoted(t.font.name) + " " + Size(t.font.size) + (t.font.bold ? " bold" : "") + "\n";
        }
        out += "text " + Twips(t.x) + " " + Twips(t.y) + " " + Quoted(t.text) + "\n";
      }
      for (const auto& c : page.stroke_texts) {
        out += "label " + Units(c.X) + " " + Units(c.Y) + " " + Units(c.Height) + " " + std::to_string(c.Origin) +
               " " + Units(c.Angle) + " " + Quoted(c.Text) + "\n";
      }
      // The -1 starting values, reset per page, make the first stroke of each page emit a pen
      // line.
      int width = -1, style = -1;
      for (const auto& s : page.strokes) {
        if (s.width != width || s.style != style) {
          width = s.width;
          style = s.style;
          out += "pen " + std::to_string(width) + " " + std::to_string(style) + "\n";
        }
        // For a circle, x1 and y1 are written as the centre and x2 as the radius.
        if (s.kind == platform::RecordingDevice::Stroke::kCircle)
          out += "circle " + Twips(s.x1) + " " + Twips(s.y1) + " " + Twips(s.x2) + "\n";
        else
          out += "line " + Twips(s.x1) + " " + Twips(s.y1) + " " + Twips(s.x2) + " " + Twips(s.y2) + "\n";
      }
    }
    // Messages follow all pages: first those raised on the sink while printing, then the failures
    // noted from printout outcomes.
    for (const auto& m : sink.messages) out += "message " + Quoted(m.text) + "\n";
    for (const std::string& f : failures_) out += "message " + Quoted(f) + "\n";
    return out;
  }

 private:
  const platform::UserInfoFields& sender_;
  // Holds the print jobs opened through contexts from Context, each with the recording device
  // whose pages Text reads.
  test_support::RecordedPrints prints_;
  std::vector<std::string> failures_;
};

// Binary mode keeps CR LF as written; a file that cannot be opened yields an empty string, with no
// error reported.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Messages(const platform::RecordingSink& sink) {
  std::string text;
  // Joins message texts with "; ": "a" and "b" give "a; b".
  for (const auto& m : sink.messages) text += (text.empty() ? "" : "; ") + m.text;
  return text;
}

// The state every case starts from, whatever ran before it in the process.
bool StartCase(const fs::path& pgmfiles) {
  // The drawing templates are read from the program's folder.
  platform::SetProgramFolders(pgmfiles.parent_path(), {});
  // Its result is the stroke font load; messages go to the current sink, which every caller here
  // has scoped to its own recording sink.
  return drawing::InitDrawing(platform::FindNoCase(pgmfiles, "DRAWTEXT.DTA"), platform::Sink());
}

// Runs one document's printing with its own recorder and messages.
template <typename Print>
Document Record(const std::string& name, Print print, const platform::UserInfoFields& sender = kSender) {
  // While scope lives, platform messages raised by print land in this sink and end up as message
  // lines of this document.
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  DocumentRecorder recorder(sender);
  try {
    print(recorder);
  } catch (const std::exception& e) {
    // An exception becomes a message line instead of propagating, so the pages already recorded
    // are kept and later documents still print.
    sink.messages.push_back({std::string("exception: ") + e.what(), platform::Buttons{}, {}});
  }
  return {name, recorder.Text(sink)};
}

// Reads and removes the text copy a request wrote.
std::string TakeCopy(const fs::path& copy) {
  // A missing copy yields empty bytes; removal failures are held in ec, so nothing throws.
  std::string bytes = ReadBytes(copy);
  std::error_code ec;
  fs::remove(copy, ec);
  return bytes;
}

}  // namespace

// Order matters: the state reset comes first, then the vapors file is chosen (the udv given, else
// UDV.DTA beside the case if it exists, else the one in pgmfiles), then program data, then
// flow-diagram symbols. The first failure stops the rest.
std::string StartDesignPrinting(const fs::path& jet, const fs::path& pgmfiles, const fs::path& udv) {
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  // Appends any collected messages to the reason, e.g. "the program data could not be read: a; b".
  auto fail = [&](const std::string& why) { return why + (sink.messages.empty() ? "" : ": " + Messages(sink)); };
  if (!StartCase(pgmfiles)) return fail("the stroke font could not be read");
  fs::path vapors = udv;
  if (vapors.empty()) {
    vapors = platform::FindNoCase(jet.parent_path(), "UDV.DTA");
    if (!fs::exists(vapors)) vapors = platform::FindNoCase(pgmfiles, "UDV.DTA");
  }
  if (!design::LoadProgramData(pgmfiles, vapors)) return fail("the program data could not be read");
  if (!drawing::ReadPFDData(platform::FindNoCase(pgmfiles, "PFD.DTA")))
    return fail("the flow diagram's symbols could not be read");
  return {};
}

std::string ReadDesignCase(jetui::JetDocument& doc, const fs::path& jet) {
  platform::RecordingSink sink;
  jetui::JetInputRecord rec;
  // On failure the document is left unchanged. The file name and title both take only the
  // file-name part, so no folder is printed.
  if (!jetui::ReadJetFile(jet, rec, sink))
    return "the case could not be read" + (sink.messages.empty() ? "" : ": " + Messages(sink));
  doc.JetInput = rec;
  doc.JetFileName = jet.filename().string();
  doc.JetFileTitle = jet.filename().string();
  return {};
}

std::string DesignCase(jetui::JetDocument& doc) {
  platform::RecordingSink sink;
  auto fail = [&](const std::string& why) { return why + (sink.messages.empty() ? "" : ": " + Messages(sink)); };
  // Clears the model names of stages 1–5 and condensers 1–3, so nothing left from an earlier
  // design of this document carries into this one.
  for (int s = 1; s <= 5; ++s) doc.StageModel(s).clear();
  for (int n = 1; n <= 3; ++n) doc.CondenserModel(n).clear();
  const jetui::DesignCaseOutcome outcome = jetui::DesignCase(doc, sink);
  // Refusal is checked first, so a refused input check is not reported as an incomplete design.
  if (outcome.Refused) return fail("the input check failed");
  if (!outcome.Completed()) return fail("the design did not complete");
  return {};
}

// The design run's messages belong to the design's own output; each
// document records those of its printing.
std::vector<Document> PrintDesignCase(jetui::JetDocument& doc, const fs::path& scratch,
                                      const platform::UserInfoFields& sender) {
  std::vector<Document> out;
  out.push_back(Record("sheet", [&doc](DocumentRecorder& r) {
    r.Note(reports::PrintDataSheet(doc, r.Context()).failure);
  }));
  // The request's text copy goes beside the design's file, named in the
  // scratch folder.
  doc.JetFileName = (scratch / fs::path(doc.JetFileTitle).filename()).string();
  const fs::path copy = reports::QuotationCopyPath(doc.JetFileName, scratch);
  out.push_back(Record("request", [&](DocumentRecorder& r) {
    r.Note(reports::PrintQuotationRequest(doc, r.Context(scratch)).failure);
  }, sender));
  // Holds the copy's raw bytes, not page text.
  out.push_back({"request_copy", TakeCopy(copy)});
  out.push_back(Record("drawings", [&doc](DocumentRecorder& r) {
    r.Note(drawing::PrintDrawings(doc, r.Context()).failure);
  }));
  out.push_back(Record("pfd", [&doc](DocumentRecorder& r) {
    r.Note(drawing::PrintProcessFlowDiagram(doc, r.Context()).failure);
  }));
  return out;
}

namespace {

// The sample prices of `pgmfiles`, read once: the price configuration that
// names them is written into `scratch`.
const reports::PriceData& SamplePrices(const fs::path& pgmfiles, const fs::path& scratch) {
  // Cached for the process, keyed only by pgmfiles: a different pgmfiles reads again, and on a hit
  // scratch is not used.
  static std::optional<std::pair<fs::path, reports::PriceData>> read;
  if (!read || read->first != pgmfiles) {
    const fs::path dir = scratch / "sample_prices";
    fs::create_directories(dir);
    // Writes a one-line configuration naming the pgmfiles/prices folder with a trailing "/", ended
    // by CR LF.
    std::ofstream(dir / "RARorore.DTA", std::ios::binary)
        << "2,\"" << (pgmfiles / "prices").string() << "/\"\r\n";
    reports::PriceData data;
    const reports::PriceLoadResult loaded = reports::ReadPriceFiles(dir, data);
    // Called inside a Record lambda, so this throw becomes an "exception:" message line in that
    // pricing document.
    if (!loaded.loaded) throw std::runtime_error("the sample prices could not be read: " + loaded.failure);
    read.emplace(pgmfiles, std::move(data));
  }
  return read->second;
}

}  // namespace

std::vector<Document> PrintPricing(const jetui::JetDocument& doc, const fs::path& pgmfiles,
                                   const reports::PricingInputs& inputs, const fs::path& scratch) {
  // Read outside any Record, so a failure here reaches the caller instead of a document.
  const reports::AgentData agents =
      reports::ParseAgentFile(ReadBytes(platform::FindNoCase(pgmfiles / "prices", "AGENTS.DTA")), "AGENTS.DTA");
  const std::string agent =
      agents.AgentTable[static_cast<std::size_t>(reports::AgentRowForEG(agents, inputs.EGNumber))].Name;
  // Each document by its place among the documents of its level: the
  // run's other documents are printed on a device nobody keeps.
  struct Printed {
    const char* name;
    platform::Int16 level;
    std::size_t nth;
  };
  // Each entry runs the whole pricing at its level once more. Example: for "fax" (level 2, nth 2)
  // the first two devices opened are throwaway recorders and the third is the kept one.
  static constexpr Printed kPrinted[] = {
      {"pricing_summary", 2, 0}, {"quote2", 2, 1}, {"fax", 2, 2}, {"quote1", 1, 0}};
  std::vector<Document> out;
  for (const Printed& p : kPrinted) {
    out.push_back(Record(p.name, [&](DocumentRecorder& r) {
      const reports::PriceData& prices = SamplePrices(pgmfiles, scratch);
      platform::PrintContext context = r.Context();
      std::size_t opened = 0;
      // keep captures the recorder's opener before it is replaced; opens are counted, and only
      // open number nth reaches it.
      context.open = [&opened, &p, keep = context.open](const std::string& job) -> std::unique_ptr<platform::PageDevice> {
        return opened++ == p.nth ? keep(job) : std::make_unique<platform::RecordingDevice>();
      };
      const reports::PricingRunOutcome run =
          reports::RunPricing(p.level, reports::PricingCaseFromDesign(doc, context), inputs, agent, context, prices);
      // Skipped when the run produced fewer documents; the document's notes are kept before its
      // failure.
      if (p.nth < run.Documents.size()) {
        r.Note(run.Documents[p.nth].notes);
        r.Note(run.Documents[p.nth].failure);
      }
    }));
  }
  return out;
}

namespace {

// Each step runs only while no error has been set; ok is set only after every document has
// printed.
CasePages DumpDesign(const fs::path& jet, const fs::path& pgmfiles, const fs::path& udv, const fs::path& scratch,
                     const DumpOptions& options) {
  CasePages out;
  auto doc = std::make_unique<jetui::JetDocument>();
  out.error = StartDesignPrinting(jet, pgmfiles, udv);
  if (out.error.empty()) out.error = ReadDesignCase(*doc, jet);
  if (out.error.empty()) out.error = DesignCase(*doc);
  if (!out.error.empty()) return out;
  if (options.heading)
    for (int i = 0; i < 3; ++i) doc->JetInput.txtHeadingInput(i) = (*options.heading)[static_cast<std::size_t>(i)];
  out.documents = PrintDesignCase(*doc, scratch, options.sender);
  if (options.pricing) {
    std::vector<Document> pricing = PrintPricing(*doc, pgmfiles, *options.pricing, scratch);
    out.documents.insert(out.documents.end(), pricing.begin(), pricing.end());
  }
  out.ok = true;
  return out;
}

}  // namespace

// Unlike the design path, one scoped sink collects messages from every step, including the stroke
// font load. The input record starts from ResetTCInput's values before ReadTCFile fills it.
std::string DesignTCCase(const fs::path& qtc, const fs::path& pgmfiles, thermocompressor::TCDocument& doc) {
  namespace tc = thermocompressor;
  platform::RecordingSink sink;
  platform::ScopedSink scope(&sink);
  auto fail = [&](const std::string& why) { return why + (sink.messages.empty() ? "" : ": " + Messages(sink)); };
  if (!StartCase(pgmfiles)) return fail("the stroke font could not be read");
  if (!design::LoadProgramData(pgmfiles)) return fail("the program data could not be read");
  tc::TCInputRecord rec;
  tc::ResetTCInput(rec);
  if (!tc::ReadTCFile(qtc, rec, sink)) return fail("the case could not be read");
  doc.TCInput = rec;
  const tc::TCDesignCaseOutcome outcome = tc::DesignCase(doc, sink);
  if (outcome.Refused) return fail("the input check failed");
  if (!outcome.Completed()) return fail("the design failed");
  // File name and title are set only once the design has succeeded.
  doc.TCData.TCFileName = qtc.filename().string();
  doc.TCData.TCFileTitle = qtc.filename().string();
  return {};
}

CasePages TCDocumentPages(const thermocompressor::TCDocument& doc, const fs::path& scratch,
                          const platform::UserInfoFields& sender) {
  namespace tc = thermocompressor;
  CasePages out;
  // The request's text copy goes beside the case's file, named in the
  // scratch folder.
  tc::TCDocument printed = doc;
  printed.TCData.TCFileName = (scratch / fs::path(doc.TCData.TCFileTitle).filename()).string();
  const fs::path copy = tc::TCQuotationCopyPath(printed.TCData.TCFileName, scratch);
  out.documents.push_back(Record("sheet", [&](DocumentRecorder& r) {
    r.Note(tc::PrintTCSpecSheet(printed, r.Context()).failure);
  }));
  out.documents.push_back(Record("request", [&](DocumentRecorder& r) {
    r.Note(tc::PrintTCQuotationRequest(printed, r.Context(scratch)).failure);
  }, sender));
  out.documents.push_back({"request_copy", TakeCopy(copy)});
  out.ok = true;
  return out;
}

namespace {

CasePages DumpThermoCompressor(const fs::path& qtc, const fs::path& pgmfiles, const fs::path& scratch,
                               const DumpOptions& options) {
  thermocompressor::TCDocument doc;
  // On failure ok stays false and no documents are made.
  if (std::string error = DesignTCCase(qtc, pgmfiles, doc); !error.empty()) {
    CasePages out;
    out.error = std::move(error);
    return out;
  }
  if (options.heading)
    for (int i = 0; i < 3; ++i) doc.TCInput.txtHeadingInput(i) = (*options.heading)[static_cast<std::size_t>(i)];
  return TCDocumentPages(doc, scratch, options.sender);
}

}  // namespace

CasePages DumpCasePages(const fs::path& case_file, const fs::path& pgmfiles, const fs::path& udv,
                        const fs::path& scratch, const DumpOptions& options) {
  // Uppercased so ".qtc" or ".Qtc" choose the thermo-compressor path; any other extension, or
  // none, goes to the design path.
  std::string ext = case_file.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (ext == ".QTC") return DumpThermoCompressor(case_file, pgmfiles, scratch, options);
  return DumpDesign(case_file, pgmfiles, udv, scratch, options);
}

}  // namespace page_dump
