#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/support/best_guild.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "protocol/records/events.h"
#include "server/population/population.h"
#include "tables/data_table.h"
#include "tables/lobby/dice_table.h"

namespace orvane::lobby {
namespace {

class ProfileTest : public test::LobbyTest {
 protected:
  template <class T>
  static T* Open() {
    return UIRoot::DialogPanel()->FindBelow<T>();
  }

  /// Opens the window and runs until its four replies are in.
  ProfileUI& OpenProfile(uint64_t code) {
    const auto in = ann.Enter();
    Ref<ProfileUI> window = ProfileUI::DoModal(code);
    EXPECT_FALSE(window->active()) << "hidden while the replies come";
    if (!world.RunUntil([&] { return !window || window->active(); }, 10) || !window) {
      throw std::runtime_error("The profile never opened");
    }
    return *window;
  }

  sim::Client& ann = Regular();
};

TEST_F(ProfileTest, TheOwnProfileOpensAfterItsFourRepliesWithItsTabs) {
  OpenProfile(MyAccount().playerCode);
  EXPECT_TRUE(Sees(MyAccount().nickName, 1));
  EXPECT_TRUE(world.RunUntil([] { return !Loading::Instance().isShown(); }, 1));
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("ProfileSetting"); }, 1)) << "the player's own";
  Tap(ann, "MainMenuProfileTabRecord");
  EXPECT_TRUE(Sees(Etc("MainMenuProfileRecordEmpty"), 1));
  Tap(ann, "MainMenuProfileTabLeague");
  EXPECT_TRUE(Sees(Etc("MainMenuProfileLeagueSeason"), 1) || ui::Driver::Shows("League0"));

  // A second window takes the place of the first.
  Ref<ProfileUI> first = Open<ProfileUI>();
  OpenProfile(MyAccount().playerCode);
  EXPECT_FALSE(first);
}

TEST_F(ProfileTest, AnUnknownPlayerClosesTheWindowAndTheOverlay) {
  const auto in = ann.Enter();
  Ref<ProfileUI> window = ProfileUI::DoModal(987654321);
  ASSERT_TRUE(world.RunUntil([&] { return !window; }, 10));
  world.Run(0.5);
  EXPECT_FALSE(Loading::Instance().isShown());
}

TEST_F(ProfileTest, TheNicknameButtonOpensTheCustomisationOnlyOnTheOwnProfile) {
  OpenProfile(MyAccount().playerCode);
  Tap(ann, "ProfileNickname");
  ASSERT_TRUE(world.RunUntil([] { return Open<ProfileInfoChange>() != nullptr; }, 2));
  EXPECT_TRUE(ui::Driver::CanTap("NicknameField"));
}

// A member of last season's best guild has a sparkle beside the guild's name on the profile, as the event information
// names it; the first resident is the master of a guild that is there from the start.
TEST_F(ProfileTest, AMemberOfLastSeasonsBestGuildHasItsNameMarked) {
  const uint64_t master = server::Population::kFirstCode;
  OpenProfile(master);
  protocol::GUILD_SIMPLE guild;
  {
    const auto in = ann.Enter();
    guild = {UserData().userProfile.playerProfile.guildCode, UserData().userProfile.playerProfile.guildName};
    ASSERT_NE(guild.guildCode, 0U);
    EXPECT_FALSE(ui::Driver::Shows("TopGuildSparkle")) << "before a season has ended";
    Response<protocol::SC_EVENT_INFO> info =
        Ask<protocol::SC_EVENT_INFO>([](auto& outcome) { GameServer().RequestEventInfo(outcome); });
    ASSERT_TRUE(info.ok());
    test::NameBestGuild(guild, info.reply);
  }
  OpenProfile(master);
  const auto in = ann.Enter();
  EXPECT_TRUE(ui::Driver::Shows("TopGuildSparkle"));
  EXPECT_TRUE(Sees(guild.guildName, 1));
}

// A rival's window, opened from the friend list, has the same three tabs and none of the owner's buttons.
TEST_F(ProfileTest, ARivalsProfileFromTheFriendListShowsTheirTabsAndNoneOfTheOwnersButtons) {
  sim::Client& bob = Regular();
  const auto [bobCode, bobName] = bob.Do([] { return std::pair(MyAccount().playerCode, MyAccount().nickName); });
  const uint64_t annCode = ann.Do([] { return MyAccount().playerCode; });
  ASSERT_NE(bobName, ann.Do([] { return MyAccount().nickName; }));
  {
    const auto in = ann.Enter();
    Ask<protocol::SC_FRIEND_REQUEST>([&](auto& outcome) { GameServer().RequestFriendRequest({bobCode}, outcome); });
  }
  {
    const auto in = bob.Enter();
    Ask<protocol::SC_FRIEND_ACCEPT>([&](auto& outcome) { GameServer().RequestFriendAccept({annCode}, outcome); });
  }

  Tap(ann, "RankTab");
  const auto in = ann.Enter();
  // The list ranks the player among their friends: the picture in Bob's row.
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("FriendProfile"); }, 10));
  const auto rowOf = [](Node* node) {
    while (node && node->name != "CommunityFriendItem") node = node->parent();
    return node;
  };
  Node* bobsPicture = nullptr;
  for (Node* picture : ui::Aim("FriendProfile").Candidates()) {
    for (Node* name : ui::Aim(bobName).Candidates()) {
      if (rowOf(name) && rowOf(name) == rowOf(picture)) bobsPicture = picture;
    }
  }
  ASSERT_NE(bobsPicture, nullptr);
  ann.hand().Tap(bobsPicture);
  ASSERT_TRUE(world.RunUntil([] { return Open<ProfileUI>() && Open<ProfileUI>()->active(); }, 10));
  EXPECT_TRUE(Sees(bobName, 1));
  EXPECT_FALSE(ui::Driver::Shows("ProfileSetting"));
  EXPECT_TRUE(Sees(Etc("MainMenuProfileHeroEmpty"), 1)) << "no hero of theirs has played";
  Tap(ann, "MainMenuProfileTabRecord");
  EXPECT_TRUE(Sees(Etc("MainMenuProfileRecordEmpty"), 1));
  Tap(ann, "MainMenuProfileTabLeague");
  EXPECT_TRUE(Sees(Etc("MainMenuProfileLeagueSeason"), 1) || ui::Driver::Shows("League0"));
  Tap(ann, "MainMenuProfileTabHero");
  EXPECT_TRUE(Sees(Etc("MainMenuProfileHeroEmpty"), 1));
  if (ui::Driver::CanTap("ProfileNickname")) Tap(ann, "ProfileNickname");
  world.Run(0.5);
  EXPECT_EQ(Open<ProfileInfoChange>(), nullptr) << "a rival's name is not for changing";
}

// The customisation keeps one height on every tab, whether its page has a line of its own to show or not. Opened from
// the profile, without a hero to wear them, an owned dice skin or pack says that it is owned and offers no box to tick.
TEST_F(ProfileTest, TheCustomisationKeepsItsHeightOnEveryTabAndMarksWhatIsOwnedWithoutABox) {
  const auto height = [] {
    const Node& dialog = *ui::Driver::Find("ProfileInfoChange");
    const ui::Box& box = *dialog.Get<ui::Box>();
    return ui::LocalToScreen(dialog, box.rect().max()).y - ui::LocalToScreen(dialog, box.rect().min()).y;
  };
  const auto in = ann.Enter();
  ProfileInfoChange::DoModal(0, 0);
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("ProfileTabNickname"); }, 2));
  world.Run(0.5);  // till the dialog has popped in
  const float first = height();
  bool saysNoneOwned = false;
  for (const char* tab : {"ProfileTabNickname", "ProfileTabTitle", "ProfileTabEmoticon", "ProfileTabDiceSkin"}) {
    ann.hand().Tap(tab);
    world.Run(0.5);
    EXPECT_FLOAT_EQ(height(), first) << tab;
    for (const ui::Label* label : ui::Driver::Find("ProfileInfoChange")->FindAllBelow<ui::Label>()) {
      saysNoneOwned |= label->node()->active() && label->text() == Etc("MainMenuProfileTitleNone");
    }
  }
  EXPECT_TRUE(saysNoneOwned) << "a new account has no title yet";

  const std::vector<uint32_t> skins = Tables().diceTable().GetSkinIDs();
  const auto owned = std::ranges::find_if(skins, [](uint32_t id) { return UserData().UserDiceSkin.HasSkin(id); });
  ASSERT_NE(owned, skins.end()) << "a new account has the table's dice";
  const std::string cell = "DiceSkin" + std::to_string(*owned);
  EXPECT_TRUE(ui::Driver::Shows(cell + "/CosmeticOwned"));
  EXPECT_FALSE(ui::Driver::Shows(cell + "/CosmeticBox"));
  EXPECT_FALSE(ui::Driver::Shows(cell + "/CosmeticChosen")) << "nothing is chosen for no hero";
}

// A match record's figures were written by a player's client, and the server hands out what it was sent.
TEST_F(ProfileTest, AMatchDetailTakesNoFigureFromATextThatIsEmptyOrUnreadable) {
  const auto in = ann.Enter();
  protocol::BATTLE_RECORD record{.matchResult = protocol::MatchResult::Win, .level = 3, .vsLevel = 4};
  for (const char* text : {"", "{", "[1, 2]", "null", "{\"LocalHitDamage\": \"lots\"}"}) {
    record.jsonBattleInfo = text;
    const BattleResultData data = ProfileRecordData::MakeBattleResultData(record);
    ASSERT_EQ(data.BattlePlayerInfos.size(), 2u) << text;
    EXPECT_EQ(data.DataVersion, 0) << text;
    for (const BattlePlayerInfo& side : data.BattlePlayerInfos) {
      EXPECT_EQ(side.HitDamage + side.AttackDamage + side.MaxDamage + side.Health + side.HeroLevel + side.GetGold, 0)
          << text;
    }
    EXPECT_TRUE(data.BattlePlayerInfos[0].WinLose);
    EXPECT_FALSE(data.BattlePlayerInfos[1].WinLose);
  }
  record.jsonBattleInfo = R"({"LocalHitDamage": 12, "OtherMaxDamage": 30, "MatchTotalTurn": 9, "DataVersion": 1})";
  const BattleResultData data = ProfileRecordData::MakeBattleResultData(record);
  EXPECT_EQ(data.BattlePlayerInfos[0].HitDamage, 12);
  EXPECT_EQ(data.BattlePlayerInfos[1].MaxDamage, 30);
  EXPECT_EQ(data.MatchTotalTurn, 9);
}

}  // namespace
}  // namespace orvane::lobby
