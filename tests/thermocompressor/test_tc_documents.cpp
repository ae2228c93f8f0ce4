// Two thermo-compressor documents held at once: designed one after the
// other, then printed one after the other, each prints its own pages. The
// traced case's pages are those checked in beside it; the other case's are
// those it prints when it is the only document.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../common/golden_text.h"
#include "../common/scratch_folder.h"
#include "page_dump_text.h"
#include "thermocompressor/tc_document.h"

namespace {

namespace fs = std::filesystem;

TEST(TCDocuments, TwoDocumentsDesignedThenPrintedEachPrintTheirOwnPages) {
  const fs::path traced_file = fs::path(KESTROVA_TEST_DIR) / ".." / "cases" / "TC_TRACED.QTC";
  const fs::path other_file = fs::path(KESTROVA_TEST_DIR) / "fixtures" / "TC_CASE.QTC";
  const fs::path scratch = fixture::ScratchFolder::Path();

  // The other case alone first, so that nothing it leaves behind can make
  // the traced case's pages match.
  const page_dump::CasePages other_alone =
      page_dump::DumpCasePages(other_file, KESTROVA_PGMFILES_DIR, {}, scratch);
  ASSERT_TRUE(other_alone.ok) << other_alone.error;

  thermocompressor::TCDocument traced, other;
  ASSERT_EQ(page_dump::DesignTCCase(traced_file, KESTROVA_PGMFILES_DIR, traced), "");
  ASSERT_EQ(page_dump::DesignTCCase(other_file, KESTROVA_PGMFILES_DIR, other), "");
  ASSERT_NE(traced.TCStageModel, other.TCStageModel);

  const page_dump::CasePages traced_pages = page_dump::TCDocumentPages(traced, scratch);
  const page_dump::CasePages other_pages = page_dump::TCDocumentPages(other, scratch);

  ASSERT_EQ(traced_pages.documents.size(), 3u);
  ASSERT_EQ(other_pages.documents.size(), 3u);
  ASSERT_EQ(other_alone.documents.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const page_dump::Document& t = traced_pages.documents[i];
    SCOPED_TRACE(t.name);
    const fs::path pinned = traced_file.parent_path() / ("TC_TRACED." + t.name + ".txt");
    const std::string want = fixture::ReadBytes(pinned);
    ASSERT_FALSE(want.empty()) << pinned;
    EXPECT_TRUE(t.text == want) << "differs at " << fixture::FirstDifference(want, t.text);
    const std::string& o = other_pages.documents[i].text;
    const std::string& alone = other_alone.documents[i].text;
    EXPECT_TRUE(o == alone) << "differs at " << fixture::FirstDifference(alone, o);
    EXPECT_NE(o, t.text);
  }
}

}  // namespace
