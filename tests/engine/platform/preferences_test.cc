/*
 * Checks that preferences survive a save and a reload, that unreadable files are kept under
 * another name, and that only harmless kinds of link reach the system's opener. Nothing here saves
 * explicitly: the changes are written by the time a Preferences object has gone out of scope, so
 * the tests close one in a block before they look at the disk.
 */
#include "engine/platform/preferences.h"

#include "core/files.h"
#include "engine/platform/device.h"
#include "engine/support/app_fixture.h"

namespace orvane {
namespace {

TEST(Preferences, ComeBackFromAFileThatOnlyItsOwnerCanRead) {
  const TemporaryFolder folder;
  const auto file = folder / "new/preferences.json";
  const std::string before = R"({"count": 5})";
  WriteFile(file, before);
  // A save puts a whole new file in the place of the old one, so that a crash halfway through leaves the old one.
  std::filesystem::create_hard_link(file, folder / "before.json");
  {
    Preferences first;
    first.Open(file);
    EXPECT_EQ(first.GetInt("count"), 5);
    first.SetInt("count", -3);
    first.SetFloat("volume", 1);
    first.SetString("name", "Wren 🎲");
  }
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
  // The hard link still names the old file's data, so it would show the new values had the save
  // written over them in place.
  EXPECT_EQ(ReadFile(folder / "before.json"), before);
  // A single entry means that the save left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

  Preferences second;
  second.Open(file);
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetFloat("volume"), 1.0f);
  EXPECT_EQ(second.GetString("name"), "Wren 🎲");
  // A value of another type counts as absent and yields the fallback.
  EXPECT_EQ(second.GetInt("name", 9), 9);
}

TEST(Preferences, EachDamagedFileIsSetAside) {
  const TemporaryFolder folder;
  // One is cut off and the other was never JSON. The second must take a new number, or it would
  // replace the first.
  for (const char* damaged : {"{\"account\": \"first", "second"}) {
    WriteFile(folder / "p", damaged);
    Preferences preferences;
    preferences.Open(folder / "p");
    preferences.SetInt("count", 1);
  }
  EXPECT_EQ(ReadFile(folder / "p.damaged-1"), "{\"account\": \"first");
  EXPECT_EQ(ReadFile(folder / "p.damaged-2"), "second");
}

using Links = test::AppTest;

TEST_F(Links, OnlyWebAndMailLinksAreOpened) {
  std::vector<std::string> opened;
  Device::Current().linkOpener = {kNoOwner, [&](const std::string& link) { opened.push_back(link); }};
  // Besides other schemes these include something that a command would read as an option, and web
  // addresses spoilt by a space in front or a newline behind.
  for (const char* link : {"file:///etc/passwd", "--help", "", " https://a.test", "https://a.test\n", "javascript:1"}) {
    EXPECT_FALSE(OpenLink(link)) << link;
  }
  OpenLink("HTTPS://a.test/$(x)");
  // A bare & would start another field of the mail link, so it has to become %26.
  OpenLink("mailto:help@a.test?body=" + EscapeForLink("a b&c"));
  EXPECT_EQ(opened, (std::vector<std::string>{"HTTPS://a.test/$(x)", "mailto:help@a.test?body=a%20b%26c"}));
}

}  // namespace
}  // namespace orvane
