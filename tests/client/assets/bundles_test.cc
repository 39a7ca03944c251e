/*
 * Runs the bundle loaders against a fake web that answers from a map of addresses to bodies and
 * logs each address asked for, so a test can check both how a download ended and which requests it
 * cost. The fixture points the device's data folder at a temporary one and installs the fake web
 * before anything is loaded. A test then swaps entries of `files` to play a new state of the
 * server, downloads, and compares `asked`. The notice test goes through the user data instead, on
 * top of the same fake web.
 */
#include <gmock/gmock.h>

#include "authoring/bundle_writer.h"
#include "client/account/user_data_manager.h"
#include "client/assets/bundle_loaders.h"
#include "core/files.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "engine/platform/web.h"
#include "engine/render/bitmap.h"
#include "engine/support/app_fixture.h"

namespace orvane::test {
namespace {

// The reply is in place from construction on, so whoever polls the request finds it finished the
// first time.
struct CannedReply final : WebRequest {
  explicit CannedReply(WebReply reply) { m_reply = std::move(reply); }
  bool isDone() override { return true; }
};

std::string IndexNaming(std::string_view name, std::string_view hash, std::string_view version = kAppVersion) {
  return fmt::format(
      R"({{"appversion":"{}","assetbundleversion":57,"bundles":[{{"bundlename":"{}","hashcode":"{}"}}]}})", version,
      name, hash);
}

class Bundles : public AppTest {
 protected:
  static constexpr const char* kIndex = "http://assets/Windows/BundleInfo.json";
  static constexpr const char* kBundle = "http://assets/Windows/data.asset";

  Bundles() {
    Device::Current().dataFolder = folder.Path();
    Web::Current().carrier = {kNoOwner, [this](const WebQuery& query) { return Serve(query.url); }};
  }

  std::shared_ptr<WebRequest> Serve(const std::string& url) {
    asked.push_back(url);
    // `files[url]` is evaluated only for a known address, so asking for an unknown one gives a 404
    // and adds no empty entry to the map.
    return std::make_shared<CannedReply>(files.contains(url) ? WebReply{200, files[url], ""}
                                                             : WebReply{404, "", "404"});
  }
  template <class Loader>
  bool Download(const std::string& url) {
    // Empty means the loader has not answered yet, which keeps that apart from an answer of false.
    std::optional<bool> result;
    // Cleared per download, so `asked` holds the requests of the latest one alone.
    asked.clear();
    Loader::Instance().StartDownload(url, {kNoOwner, [&](bool succeeded) { result = succeeded; }});
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value_or(false);
  }
  bool DownloadTables() { return Download<AssetBundleLoader>("http://assets/"); }
  static std::string Cached() { return AssetBundleLoader::Instance().cache().LoadAsset("data", "table").value_or(""); }

  TemporaryFolder folder;
  std::map<std::string, std::string> files = {{kIndex, IndexNaming("data", "1")},
                                              {kBundle, authoring::WriteBundle({{"table", "old"}})}};
  std::vector<std::string> asked;
};

TEST_F(Bundles, OnlyANewOrLostBundleIsFetchedAndOnlyASoundOneKept) {
  ASSERT_TRUE(DownloadTables());
  EXPECT_EQ(AssetBundleLoader::Instance().GetDecoratedBundleVersionStr(), " (57)");
  // Same hash and the file still in place: the index is enough and the bundle is not asked for
  // again.
  ASSERT_TRUE(DownloadTables());
  EXPECT_THAT(asked, testing::ElementsAre(kIndex));
  // With the file gone, a matching hash must no longer count as having the bundle.
  std::filesystem::remove(folder / "Patch/data");
  ASSERT_TRUE(DownloadTables());
  EXPECT_THAT(asked, testing::ElementsAre(kIndex, kBundle));

  const std::string fresh = authoring::WriteBundle({{"table", "new"}});
  // Half a bundle under a new hash is asked for twice and then given up, and the old table must
  // stay readable.
  files = {{kIndex, IndexNaming("data", "2")}, {kBundle, fresh.substr(0, fresh.size() / 2)}};
  EXPECT_FALSE(DownloadTables());
  EXPECT_THAT(asked, testing::ElementsAre(kIndex, kBundle, kBundle));
  EXPECT_EQ(Cached(), "old");
  // The index still names hash 2. Had the failed attempt been recorded under that hash, this
  // download would skip the bundle and "old" would remain.
  files[kBundle] = fresh;
  EXPECT_TRUE(DownloadTables());
  EXPECT_EQ(Cached(), "new");
}

TEST_F(Bundles, ABadIndexIsTriedTwiceAndLeadsNowhere) {
  // In turn: another app version, names that are paths or empty or hold a backslash or a null
  // character, and text that is not JSON. Each costs two requests for the index and none for a
  // bundle.
  for (const std::string& index :
       {IndexNaming("data", "1", "0.0"), IndexNaming("../data", "1"), IndexNaming("..", "1"), IndexNaming(".", "1"),
        IndexNaming("", "1"), IndexNaming("a\\\\b", "1"), IndexNaming("a\\u0000b", "1"), std::string("<html>")}) {
    files[kIndex] = index;
    EXPECT_FALSE(DownloadTables()) << index;
    EXPECT_THAT(asked, testing::ElementsAre(kIndex, kIndex)) << index;
  }
}

TEST_F(Bundles, PicturesComeOnlyFromTheWebAndUnderTheirOwnName) {
  ASSERT_TRUE(Bitmap(4, 2).SavePng(folder / "picture.png"));
  // The index of `other` names the bundle "sale", which differs from the name in its own address,
  // so that download has to fail.
  files = {{"http://news/sale.json", IndexNaming("sale", "1")},
           {"http://news/sale.asset", authoring::WriteBundle({{"sale", *ReadFile(folder / "picture.png")}})},
           {"http://news/other.json", IndexNaming("sale", "2")}};
  EXPECT_TRUE(Download<AssetBundleImageLoader>("http://news/sale"));
  EXPECT_EQ(AssetBundleImageLoader::Instance().LoadAsset("sale").aspect(), 2);
  EXPECT_FALSE(Download<AssetBundleImageLoader>("http://news/other"));
  EXPECT_FALSE(Download<AssetBundleImageLoader>("file:///etc/sale"));
  // `asked` was cleared by the last download, so it being empty shows that the file address was
  // refused before any request.
  EXPECT_THAT(asked, testing::IsEmpty());
}

TEST_F(Bundles, ANoticeIsReadyOnceItsPictureHasArrived) {
  ASSERT_TRUE(Bitmap(4, 2).SavePng(folder / "picture.png"));
  files = {{"http://news/sale.json", IndexNaming("sale", "1")},
           {"http://news/sale.asset", authoring::WriteBundle({{"sale", *ReadFile(folder / "picture.png")}})}};
  protocol::SC_EVENT_SYNC sync;
  sync.noticeCount = 2;
  // The picture of the first notice answers 404. Its failure must neither mark it ready nor hold
  // up the one behind it.
  sync.noticeList = {{.order = 20, .index = 1, .aosAsset = "http://news/lost.asset"},
                     {.order = 21, .index = 2, .aosAsset = "http://news/sale.asset"}};
  UserEvent& event = UserData().userEvent;
  event.ApplyNotices(sync);

  EXPECT_TRUE(StepUntil([&] { return event.noticeInfo.back()->IsReady; }));
  EXPECT_FALSE(event.noticeInfo.front()->IsReady);
}

}  // namespace
}  // namespace orvane::test
