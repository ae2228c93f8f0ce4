// Linked into every test program: the process's temporary folder is its
// scratch folder, so that whatever a test, the code under test or a library
// puts in the temporary folder (the results window's diagnostic dump, Qt's
// runtime folder, a test's own folders) goes when the process ends.
#include <stdlib.h>

#include "scratch_folder.h"

namespace {

[[maybe_unused]] const bool kTemporaryFolderIsScratch = [] {
  return ::setenv("TMPDIR", fixture::ScratchFolder::Path().c_str(), 1) == 0;
}();

}  // namespace
