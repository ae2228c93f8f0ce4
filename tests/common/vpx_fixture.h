#pragma once
// A pump catalogue of a test's own, loaded through ReadVPX from the VPX.DTA
// image of it that the test writes.
#include <filesystem>

#include "design/lrvp_catalog.h"
#include "file_data_fixture.h"

namespace fixture {

inline bool LoadVPX(const design::LRVPCatalogData& catalog) {
  return ReadFromScratch("VPX.DTA", design::EncodeVPX(catalog),
                         [](const std::filesystem::path& f) {
                           return design::ReadVPX(f.parent_path(), platform::Sink());
                         });
}

}  // namespace fixture
