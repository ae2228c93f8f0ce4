// page_dump: a developer tool, not part of the program. Designs each case
// without windows, prints its documents on the recording page device and
// writes them as page text (see page_dump_text.h), one file per document:
// <CASE>.sheet.txt, .request.txt, .request_copy.txt and, for a design,
// .drawings.txt and .pfd.txt, in DIR (default: beside the case).
//
//   page_dump [--pgmfiles DIR] [--udv FILE] [--out DIR] CASE.JET|CASE.QTC...
//
// Exit status: 0 every case was written, 1 a case could not be designed or
// printed (its files are left as they were).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "../common/scratch_folder.h"
#include "page_dump_text.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: page_dump [--pgmfiles DIR] [--udv FILE] [--out DIR] CASE.JET|CASE.QTC...\n";
  return 1;
}

bool WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  fs::path pgmfiles = KESTROVA_PGMFILES_DIR;
  fs::path udv;
  fs::path out_dir;
  std::vector<fs::path> cases;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pgmfiles" && i + 1 < args.size()) {
      pgmfiles = args[++i];
    } else if (args[i] == "--udv" && i + 1 < args.size()) {
      udv = args[++i];
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      out_dir = args[++i];
    } else if (!args[i].empty() && args[i][0] != '-') {
      cases.emplace_back(args[i]);
    } else {
      return Usage();
    }
  }
  if (cases.empty()) return Usage();

  int status = 0;
  for (const fs::path& file : cases) {
    const page_dump::CasePages pages =
        page_dump::DumpCasePages(file, pgmfiles, udv, fixture::ScratchFolder::Path());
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
