/*
 * Opens the badge collection and the stone exchange by taps and checks the wallet, the texts and
 * the colours that follow. The fixture links a wallet and puts its contents into the user data
 * before a test body begins. The collection dialog answers through a callback that fills one
 * vector, and its growing size tells a test that a closing is complete.
 */
#include "lobby/collection/nft_dialogs.h"

#include <gmock/gmock.h>

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/label.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kPackedBadge = 1002;  // Two of a kind, with plays left.
constexpr int32_t kSpentBadge = 1003;   // No plays left today.

/// The badges and stones of a wallet that the stand-in has just linked, by the pointer.
class NFTDialogsTest : public test::LobbyTest {
 protected:
  // The link comes before the info request, which fetches the linked wallet. The reply is then
  // applied by hand, and the view model is refreshed so that the lobby shows what the wallet
  // holds.
  NFTDialogsTest() : ann(Regular()) {
    const auto in = ann.Enter();
    Ask<protocol::SC_NFT_AUTHOTP>([](auto& outcome) { GameServer().RequestWalletLink(outcome); });
    const auto wallet = Ask<protocol::SC_NFT_INFO>([](auto& outcome) { GameServer().RequestNFTInfo(outcome); });
    UserData().ApplyProtocol(wallet.reply);
    LobbyHooks::Instance().RefreshViewModel();
  }

  static UserWallet& Wallet() { return UserData().UserWallet; }
  // Takes the first match and throws with the path when there is none. The node must carry a
  // Label, since the result of Get is dereferenced at once.
  static ui::Label& LabelAt(const std::string& path) {
    const std::vector<Node*> found = ui::Aim(path).Candidates();
    if (found.empty()) throw std::runtime_error("Nothing shows " + path);
    return *found.front()->Get<ui::Label>();
  }
  static std::string TextOf(const std::string& path) { return LabelAt(path).text(); }

  sim::Client& ann;
  // The changed flags in the order the dialogs closed, kept across all openings within a test.
  std::vector<bool> reports;
};

TEST_F(NFTDialogsTest, APickIsSentAsTheCollectionClosesAndPickingItAgainTakesItOff) {
  const auto in = ann.Enter();
  const auto open = [&] {
    CollectionNFTDialog::DoModal({&UIRoot::Instance(), [this](bool changed) { reports.push_back(changed); }});
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Badge1002"); }));
    world.Run(1);  // until it has popped in, so that a tap's press and release fall on the same place
  };

  open();
  Tap(ann, "CollectionNFTDialog/Close");
  ASSERT_TRUE(world.RunUntil([&] { return !reports.empty(); }));
  EXPECT_THAT(reports, testing::ElementsAre(false)) << "nothing picked, nothing sent";

  open();
  EXPECT_EQ(TextOf("Badge1002/PackCount"), "x2");
  EXPECT_FALSE(ui::Driver::Shows("Badge1001/PackCount"));
  Tap(ann, "Badge" + std::to_string(kPackedBadge));
  Tap(ann, "CollectionNFTDialog/Close");
  ASSERT_TRUE(world.RunUntil([&] { return reports.size() == 2; }));
  EXPECT_TRUE(reports.back());
  EXPECT_EQ(Wallet().EquipTokenID, kPackedBadge);

  open();
  // The badge is already worn, so this tap takes it off and EquipTokenID returns to 0.
  Tap(ann, "Badge" + std::to_string(kPackedBadge));
  Tap(ann, "CollectionNFTDialog/Close");
  ASSERT_TRUE(world.RunUntil([&] { return reports.size() == 3; }));
  EXPECT_EQ(Wallet().EquipTokenID, 0);
  // A fresh launch shows that the removal lasts beyond the running client.
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(UserData().UserWallet.EquipTokenID, 0);
}

TEST_F(NFTDialogsTest, ASpentBadgeIsGreyInBothLines) {
  const auto in = ann.Enter();
  CollectionNFTDialog::DoModal(nullptr);
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Badge1003"); }));
  const auto colour = [](int32_t token, const char* line) {
    return LabelAt("Badge" + std::to_string(token) + "/" + line).color();
  };
  EXPECT_EQ(TextOf("Badge1003/DayDurable"), "0/5");
  // The spent badge has one colour in both lines. The badge with plays left is the control: its
  // lines differ, so the equality cannot hold merely because all labels look alike.
  EXPECT_EQ(colour(kSpentBadge, "DayDurable"), colour(kSpentBadge, "Durable"));
  EXPECT_NE(colour(kPackedBadge, "DayDurable"), colour(kPackedBadge, "Durable"));
}

TEST_F(NFTDialogsTest, AllStonesBecomeDiamondsOnceAndThenTooFewAreRefusedBeforeSending) {
  const auto in = ann.Enter();
  // Read before the exchange, so that the check is on the gain of 15, whatever the wallet held.
  const double diamonds = Wallet().Diamond;
  Tap(ann, "Stone");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Confirm"); }));
  EXPECT_EQ(TextOf("ExchangeDiamond"), "15.00");
  EXPECT_EQ(TextOf("ExchangeTitle"), Etc("NftStoneChangePopupTitle"));
  Tap(ann, "Confirm");
  ASSERT_TRUE(world.RunUntil([&] { return Wallet().Stone == 0; }));
  EXPECT_DOUBLE_EQ(Wallet().Diamond, diamonds + 15);

  // With no stones left the same tap opens the dialog under its error title, offering 0.00 and no
  // button to confirm.
  Tap(ann, "Stone");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ExchangeTitle"); }));
  EXPECT_EQ(TextOf("ExchangeTitle"), Etc("NftStoneChangePopupErrorTitle"));
  EXPECT_EQ(TextOf("ExchangeDiamond"), "0.00");
  EXPECT_FALSE(ui::Driver::CanTap("Confirm"));
}

}  // namespace
}  // namespace orvane::lobby
