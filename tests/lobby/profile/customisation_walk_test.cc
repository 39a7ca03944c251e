#include <gmock/gmock.h>

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/render/picture.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/lobby/dice_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kRubyDice = 40500002;  // 300 gold
constexpr uint32_t kBarnyard = 40400002;  // 200 gold

/// A player renames themselves twice from their profile, buys dice and emoticons from the hero selection and takes
/// them into a match, all by the pointer against the real server, and finds it all again after a restart.
class CustomisationWalkTest : public test::LobbyTest {
 protected:
  CustomisationWalkTest() : LobbyTest(test::StoredAccounts("customisation_walk.db")) {}

  void Rename(sim::Client& client, const std::string& nickname) {
    Tap(client, "TopBar/Profile");
    Tap(client, "ProfileNickname");
    {
      const auto in = client.Enter();
      ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("NicknameField"); }));
      world.Run(0.5);  // until the dialog has popped in, so that the tap that focuses the field falls on it
      client.hand().Type("NicknameField", nickname);
    }
    Tap(client, "SaveNickname");
  }

  /// Buys the cosmetic in the hero selection's customisation and puts it on the chosen hero.
  void BuyAndWear(sim::Client& client, const char* opener, const std::string& cell) {
    Tap(client, opener);
    Tap(client, cell + "/BuyCosmetic");
    Confirm(client);  // the price
    Confirm(client);  // what was bought
    {
      const auto in = client.Enter();
      ASSERT_TRUE(world.RunUntil([&] { return !ui::Driver::Shows(cell + "/BuyCosmetic"); }));
    }
    Tap(client, cell);
    world.Run(1);
    Tap(client, "ProfileInfoChange/Close");
  }

  /// Answers a message box once it has popped in, so that the press and the release of the tap fall on the button.
  void Confirm(sim::Client& client) {
    {
      const auto in = client.Enter();
      ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Ok"); }));
    }
    world.Run(0.5);
    Tap(client, "Ok");
  }

  /// The picture of this name on the stand of the hero selection, and whether it shows.
  static std::pair<Sprite, bool> OnTheStand(const char* name) {
    const Node* node =
        OrvaneSceneManager::Instance().GetScene(SceneType::SelectCharacter)->node()->FindDescendant(name);
    return {node->Get<Picture>()->sprite, node->active()};
  }

  static uint32_t HeroDice() {
    return MyCollection().FindCharacterItemWithID(UserData().currentCharacterId())->SelectDiceSkinID;
  }
};

TEST_F(CustomisationWalkTest, ANicknameFreeOnceThenForGemsAndDiceAndEmoticonsBoughtForTheNextMatch) {
  sim::Client& ann = Regular();
  const int64_t gems = UserData().moneyData.gems;
  ASSERT_NO_FATAL_FAILURE(Rename(ann, "Annabel"));
  ASSERT_TRUE(world.RunUntil([] { return MyAccount().nickName == "Annabel"; }, 5));
  EXPECT_EQ(UserData().moneyData.gems, gems) << "the first change is free";
  Tap(ann, "ProfileUI/Close");

  // The next costs more gems than a new account has, so the shop is offered instead; declined, nothing changes.
  ASSERT_NO_FATAL_FAILURE(Rename(ann, "Annabelle"));
  EXPECT_TRUE(Sees(Etc("ProfileNicknameCost"), 1));
  Confirm(ann);  // the price in gems
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Cancel"); }, 5));
  EXPECT_TRUE(Sees(Etc("popupBuyNickname"), 1));
  world.Run(0.5);
  Tap(ann, "Cancel");
  Tap(ann, "ProfileInfoChange/Close");
  Tap(ann, "ProfileUI/Close");

  const int64_t gold = UserData().moneyData.gold;
  Tap(ann, "Battle");
  ASSERT_NO_FATAL_FAILURE(BuyAndWear(ann, "ChooseDiceSkin", "DiceSkin" + std::to_string(kRubyDice)));
  const tables::DiceSkin& ruby = *Tables().diceTable().FindDiceSkin(kRubyDice);
  EXPECT_EQ(OnTheStand("Dice").first, SpriteOf(ruby.AtlasName, ruby.ImageNameInAtlas)) << "beside the hero at once";
  ASSERT_NO_FATAL_FAILURE(BuyAndWear(ann, "ChooseEmoticon", "Emoticon" + std::to_string(kBarnyard)));
  world.Step();
  EXPECT_EQ(OnTheStand("Emoticon"),
            std::pair(GetEmoticonSprite(UserData().UserEmoticon.GetUsingEmoticonPack().front()), true))
      << "over the hero's head at once";
  EXPECT_EQ(UserData().moneyData.gold, gold - 300 - 200);
  EXPECT_TRUE(UserData().UserDiceSkin.HasSkin(kRubyDice));
  EXPECT_TRUE(UserData().UserEmoticon.HasPack(kBarnyard));

  EXPECT_EQ(StartTraining(ann)->DiceSkinID, kRubyDice);
  EXPECT_EQ(ann.Do([] { return UserData().UserEmoticon.SelectedPackID; }), kBarnyard);

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(MyAccount().nickName, "Annabel");
  EXPECT_EQ(UserData().moneyData.gems, gems);
  EXPECT_EQ(HeroDice(), kRubyDice);
  EXPECT_EQ(MyCollection().FindCharacterItemWithID(UserData().currentCharacterId())->SelectEmoticonID, kBarnyard);
}

}  // namespace
}  // namespace orvane::lobby
