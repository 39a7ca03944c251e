/*
 * Builds a one-entry archive with libzip, reads the entry back by name and checks that truncated
 * or altered bytes are refused on opening.
 */
#include "engine/assets/bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "core/files.h"

namespace orvane {
namespace {

constexpr std::string_view kAsset = "the rows of a table";

std::string UncompressedArchive() {
  const TemporaryFolder folder;
  zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
  zip_file_add(archive, "CardTable", zip_source_buffer(archive, kAsset.data(), kAsset.size(), 0), 0);
  // Storing without compression keeps the asset's bytes readable in the archive, so the test can
  // find them and flip a bit.
  zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
  zip_close(archive);
  return ReadFile(folder / "a.zip").value();
}

TEST(Bundle, ReadsAssetsByNameAndRefusesDamagedArchives) {
  const std::string archive = UncompressedArchive();
  const auto bundle = Bundle::FromBytes(archive);
  ASSERT_TRUE(bundle);
  // The lookup ignores case: the entry was added as "CardTable".
  EXPECT_EQ(bundle->Read("cardtable"), kAsset);
  EXPECT_EQ(bundle->Read("other"), std::nullopt);

  for (size_t length = 0; length < archive.size(); ++length) {
    EXPECT_FALSE(Bundle::FromBytes(archive.substr(0, length))) << length;
  }
  std::string flipped = archive;
  // The archive's structure stays intact, so only a check of the contents can notice this.
  flipped[flipped.find(kAsset)] ^= 1;
  EXPECT_FALSE(Bundle::FromBytes(flipped));
}

}  // namespace
}  // namespace orvane
