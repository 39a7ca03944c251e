/*
 * Creates temporary folders and checks their prefix, emptiness, owner-only permissions and
 * distinct paths, then leaves the scope to see the folder vanish together with the nested file
 * written into it.
 */
#include "core/files.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFolder, IsANewEmptyFolderOfItsOwnerAndGoesWithAllItHolds) {
  fs::path kept;
  {
    const TemporaryFolder folder("orvane-core-");
    kept = folder.Path();
    EXPECT_TRUE(kept.filename().string().starts_with("orvane-core-"));
    EXPECT_TRUE(fs::is_empty(kept));
    EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_NE(TemporaryFolder("orvane-core-").Path(), kept);
    WriteFile(folder / "inner/file", "bytes");
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace orvane
