// page_dump: a developer tool, not part of the program. Designs each case
// without windows, prints its documents on the recording page device and
// writes them as page text (see page_dump_text.h), one file per document:
// <CASE>.sheet.txt, .request.txt, .request_copy.txt and, for a design,
// .drawings.txt and .pfd.txt, in DIR (default: beside the case).
//
//   page_dump [--pgmfiles DIR] [--udv FILE] [--out DIR] [--texts SEED | --longest] [--pricing]
//             CASE.JET|CASE.QTC...
//
// --texts SEED gives each case heading texts such as a user types, drawn
// from SEED and the case's file name (the same in every build): an item of
// 5-30 characters, a description of 60-200 and an engineer of 20-40, and,
// with --pricing, ordinary texts in the pricing window. --longest gives every
// heading box, every sender field and every pricing text the longest text
// its box takes. --pricing also writes a design's pricing documents with the
// sample prices of pgmfiles/prices: .pricing_summary.txt, .quote2.txt and
// .fax.txt (level 2) and .quote1.txt (level 1). Without these options the
// cases print as they are, as the pages checked in beside the reference
// cases hold them.
//
// Exit status: 0 every case was written, 1 a case could not be designed or
// printed (its files are left as they were).
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../common/scratch_folder.h"
#include "../reports/longest_texts.h"
#include "page_dump_text.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: page_dump [--pgmfiles DIR] [--udv FILE] [--out DIR] [--texts SEED | --longest] [--pricing]"
               " CASE.JET|CASE.QTC...\n";
  return 1;
}

bool WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

using Words = std::vector<std::string>;

// Texts such as a user types in the heading boxes and the pricing window,
// drawn from a seed and a case's name. Only the generator's raw numbers are
// used (never a library distribution), one draw a statement, so a seed gives
// the same texts in every build.
class OrdinaryTexts {
 public:
  OrdinaryTexts(std::uint64_t seed, const std::string& name) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a of the name
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    rng_.seed(h ^ (seed * 0x9E3779B97F4A7C15ull));
  }

  std::array<std::string, 3> Heading() {
    std::string item = Compose(Tags(), kItemWords, {" ", " ", ", "}, 5, 30);
    std::string description = Compose(kDescriptionStarts, kDescriptionWords, {" ", " ", " ", ", ", ". "}, 60, 200);
    std::string engineer = Compose({Person()}, kTitles, {", "}, 20, 40);
    return {item, description, engineer};
  }

  reports::PricingInputs Pricing() {
    static const Words kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const Words kShipment = {"6-8 weeks AAD.", "8-10 weeks AAD.", "10-12 weeks AAD.", "12-14 weeks AAD."};
    static const Words kDrawings = {"1-2 weeks ARO.", "2-3 weeks ARO.", "3-4 weeks ARO.", "4-5 weeks ARO."};
    // Codes of the sample agents and some no agent has.
    static const Words kCodes = {"NWP", "BLR", "CSE", "GLT", "EG", "Q"};
    reports::PricingInputs in;
    in.CompanyName = Compose(kCompanies, kSites, {", "}, 10, 60);
    in.UserName = Person();
    in.EGNumber = Pick(kCodes) + "-";
    in.EGNumber += std::to_string(Between(1000, 9999)) + "-";
    in.EGNumber += std::to_string(Between(10, 99));
    in.InquiryDate = Pick(kMonths);
    const int day = Between(1, 28);
    in.InquiryDate += (day < 10 ? " 0" : " ") + std::to_string(day) + ", ";
    in.InquiryDate += std::to_string(Between(2025, 2027));
    in.Shipment = Pick(kShipment);
    in.Drawings = Pick(kDrawings);
    return in;
  }

 private:
  int Between(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1)); }
  const std::string& Pick(const Words& words) { return words[rng_() % words.size()]; }

  Words Tags() {
    static const Words kPrefixes = {"J", "EJ", "B", "V", "VS", "X", "U"};
    std::string tag = Pick(kPrefixes) + "-";
    tag += std::to_string(Between(100, 9999));
    if (Between(0, 2) == 0) tag += "A";
    return {tag};
  }

  // "J. Q. Abernathy", "Priya Natarajan", "Tomas K. Brandt".
  std::string Person() {
    static const Words kFirst = {"Margaret", "Jonathan", "Priya", "Tomas", "Eleanor", "Rafael", "Ingrid", "Samuel",
                                 "Chiamaka", "Dmitri", "Harriet", "Kenji", "Lucia", "Oskar"};
    static const Words kLast = {"Abernathy", "Lindqvist", "Okafor",   "Delgado", "Whitcombe", "Nakamura",
                                "Brandt",    "Castellanos", "Fairweather", "Ostrowski", "McAllister", "Haugen",
                                "Petrakis",  "Villanueva", "Thorsen",  "Natarajan"};
    const std::string last = Pick(kLast);
    const int form = Between(0, 2);
    std::string name = form == 0 ? Initial() : Pick(kFirst);
    if (form != 1) name += " " + Initial();
    return name + " " + last;
  }
  std::string Initial() { return std::string(1, static_cast<char>('A' + Between(0, 25))) + "."; }

  // A start, then phrases joined by the separators (a phrase after a
  // period capitalised; none twice), up to a length drawn between lo and hi,
  // ended after a whole phrase.
  std::string Compose(const Words& starts, const Words& phrases, const Words& separators, int lo, int hi) {
    for (;;) {
      const auto length = static_cast<std::size_t>(Between(lo, hi));
      std::string text = Pick(starts);
      for (int draws = 0; draws < 100; ++draws) {
        const std::string separator = Pick(separators);
        std::string phrase = Pick(phrases);
        if (text.find(phrase.substr(1)) != std::string::npos) continue;
        if (separator == ". ") phrase[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(phrase[0])));
        if (text.size() + separator.size() + phrase.size() > length) break;
        text += separator + phrase;
      }
      if (text.size() >= static_cast<std::size_t>(lo) && text.size() <= static_cast<std::size_t>(hi)) return text;
    }
  }

  inline static const Words kItemWords = {"tower overhead", "vacuum set", "ejector package", "spare", "rev C",
                                          "train 2", "phase 1", "north", "deaerator", "unit 7", "B-101", "budget"};
  inline static const Words kDescriptionStarts = {
      "Evaporator vapour recompression", "Crude tower overhead vacuum", "Deodoriser vacuum system",
      "Steam surface condenser venting", "Vacuum distillation, heavy ends", "Two stage ejector set",
      "Replacement of the existing ejectors", "Dryer vacuum"};
  inline static const Words kDescriptionWords = {
      "unit B-101", "with intercondenser", "replaces units of 1992", "quote spares", "cooling water 85 F",
      "steam at 150 psig", "stainless wetted parts", "for a budget estimate", "phase 2", "tag EJ-7101",
      "existing condenser reused", "see process sheet rev. B", "site erection supervision", "freight to site",
      "barometric leg", "noise limit 85 dBA", "outdoor installation", "Gulfport refinery", "north plant",
      "two trains", "startup in spring", "hogging ejector included"};
  inline static const Words kTitles = {"P.E.", "P.Eng.", "process engineer", "senior engineer", "utilities group",
                                       "project lead", "Plant 3", "heat transfer", "Houston office", "ext. 4471"};
  inline static const Words kCompanies = {"Riverbend Chemical Co.", "Harbor Point Refining", "Northgate Foods Inc.",
                                          "Consolidated Gulfport Refining", "Ashby Paper Mills", "Tri-County Ethanol"};
  inline static const Words kSites = {"Lake Charles", "Plant 2", "Purchasing", "Crude Unit Two", "Engineering",
                                      "Mobile Works"};

  std::mt19937_64 rng_;
};

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  fs::path udv;
  fs::path out_dir;
  std::optional<std::uint64_t> texts_seed;
  bool longest = false, pricing = false;
  std::vector<fs::path> cases;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--udv" && i + 1 < args.size()) {
      udv = args[++i];
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      out_dir = args[++i];
    } else if (args[i] == "--texts" && i + 1 < args.size()) {
      try {
        texts_seed = std::stoull(args[++i]);
      } catch (const std::exception&) {
        return Usage();
      }
    } else if (args[i] == "--longest") {
      longest = true;
    } else if (args[i] == "--pricing") {
      pricing = true;
    } else if (!args[i].empty() && args[i][0] != '-') {
      cases.emplace_back(args[i]);
    } else {
      return Usage();
    }
  }
  if (cases.empty() || (texts_seed && longest)) return Usage();

  int status = 0;
  for (const fs::path& file : cases) {
    page_dump::DumpOptions options;
    if (longest) {
      options.heading = {longest_texts::kItem, longest_texts::kDescription, longest_texts::kEngineer};
      options.sender = longest_texts::kSender;
      if (pricing) options.pricing = longest_texts::LongestPricing();
    } else if (texts_seed) {
      OrdinaryTexts texts(*texts_seed, file.filename().string());
      options.heading = texts.Heading();
      if (pricing) options.pricing = texts.Pricing();
    } else if (pricing) {
      options.pricing = OrdinaryTexts(0, file.filename().string()).Pricing();
    }
    const page_dump::CasePages pages =
        page_dump::DumpCasePages(file, pgmfiles, udv, fixture::ScratchFolder::Path(), options);
    if (!pages.ok) {
      std::cerr << file.filename().string() << ": " << pages.error << "\n";
      status = 1;
      continue;
    }
    const fs::path dir = out_dir.empty() ? file.parent_path() : out_dir;
    for (const page_dump::Document& doc : pages.documents) {
      const fs::path path = dir / (file.stem().string() + "." + doc.name + ".txt");
      if (!WriteBytes(path, doc.text)) {
        std::cerr << path.string() << ": could not be written\n";
        status = 1;
        continue;
      }
      std::cout << path.filename().string() << ": " << doc.text.size() << " bytes\n";
    }
  }
  return status;
}
