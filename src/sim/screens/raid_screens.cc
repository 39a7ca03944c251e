/*
 * Puts made-up guild and boss data into the client's own stores, then opens the real raid dialogs,
 * load screen or battle on top of it. The small builders fill in protocol replies and hand them to
 * the account's user data or to GuildBossRaidDataManager. They share that global state instead of
 * passing it around, so a sample has to run its builders before it opens its window. RaidScreens
 * pairs a name with a function that does this when its screen is wanted. The two battle samples go
 * further and run the raid scene itself for a while.
 */
#include "client/account/server_clock.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/widgets/ui_root.h"
#include "engine/scene/template.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/raid_hero_dialog.h"
#include "lobby/guild/raid_rank_dialogs.h"
#include "modes/raid/raid_hud.h"
#include "modes/raid/raid_scene.h"
#include "protocol/records/guild.h"
#include "sim/screens/screen_list.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

// The guild boss raid: its page with a boss and without, the rankings, the hero selection, the load screen, and the
// battle under way and at its end.
namespace orvane::sim {
namespace {

using namespace lobby;
using Menu = GuildMainDialog::GuildMenuType;
using Anim = GuildMainDialog::GuildMainAnim;

// The position matters: the first is the guild's master, and the points and leader ids are worked
// out from the index.
constexpr const char* kRaiderNames[] = {"Moss", "Wren", "Juniper", "Bartholomew the Unready", "Tamsin", "Ode"};
// Raiders get consecutive player codes from here, so Juniper at index 2 is 702 in the member list
// and in both rankings.
constexpr uint64_t kFirstRaider = 700;

// Makes the player a plain member of a guild of seven: the player first, then the six raiders.
void JoinRaidGuild() {
  PlayForAFewDays();
  protocol::SC_GUILD_INFO_ALL guild;
  guild.guildCode = 9;
  guild.guildName = "Copper Crows";
  guild.emblem = 40600003;
  guild.masterCode = kFirstRaider;
  guild.maxMemberCount = 30;
  guild.guildmember.push_back(
      {.nickname = MyAccount().nickName, .playerCode = MyAccount().playerCode, .grade = protocol::GuildGrade::MEMBER});
  // The leader ids cycle through five values, so the sixth raider has the same one as the first.
  for (size_t index = 0; index < std::size(kRaiderNames); ++index) {
    guild.guildmember.push_back({.nickname = kRaiderNames[index],
                                 .playerCode = kFirstRaider + index,
                                 .country = 124,
                                 .leaderId = 40300001 + static_cast<uint32_t>(index % 5),
                                 .grade = index == 0 ? protocol::GuildGrade::MASTER : protocol::GuildGrade::MEMBER});
  }
  // Counted after the loop, so that it takes in the player as well as the raiders.
  guild.memberCount = static_cast<uint8_t>(guild.guildmember.size());
  guild.totalListCount = guild.memberCount;
  UserData().userGuild.SetMyGuildInfoData(guild);
  // The account keeps its own copy of the guild code, which has to agree with the guild data set
  // just above.
  MyAccount().guildCode = guild.guildCode;
}

void RankTheRaiders() {
  protocol::SC_BOSSRAID_GUILDMEMBER_RANKINGLIST members{protocol::BossRaidErrorCode::Success};
  for (size_t index = 0; index < std::size(kRaiderNames); ++index) {
    // Falls by 210 a place and stops after four: 900, 690, 480, 270, then 0 for the last two.
    const int32_t points = index < 4 ? 900 - static_cast<int32_t>(index) * 210 : 0;
    members.guildMembers.push_back(
        {kFirstRaider + index, 124, kRaiderNames[index], points, 40300001 + static_cast<uint32_t>(index % 5)});
  }
  // The player's 480 ties with Juniper's 900 - 2 * 210, and comes last in the list, so the reply
  // is not in order of points.
  members.guildMembers.push_back({MyAccount().playerCode, 124, MyAccount().nickName, 480, 40300001});
  GuildBossRaidDataManager::Instance().ApplyGuildMemberRanking(members);
}

// With hit points left, the boss is reported as present with a time of 0. With none, the reply
// carries a moment 7 minutes and 12 seconds ahead of the server's clock.
void SightBoss(int32_t hp) {
  GuildBossRaidDataManager::Instance().ApplyBossData(
      protocol::SC_BOSSRAID_BOSSINFO{protocol::BossRaidErrorCode::Success, hp > 0 ? 1 : 0, hp,
                                     hp > 0 ? 0 : ServerNow() + 7 * kTicksPerMinute + 12 * kTicksPerSecond});
}

// Owns every hero; the first five fought the last raid, and two of them still rest.
void ChooseRaidHeroes() {
  OwnEveryHeroAndFort();
  protocol::SC_BOSSRAID_HEROTIMELIMIT limits{protocol::BossRaidErrorCode::Success};
  int index = 0;
  for (const auto* hero : Tables().characterInfoTable().characterInfoView) {
    // Goes by the place in the table's view, not by hero id: the third hero rests for 34 minutes
    // and the seventh for 3.
    const int64_t rest = index == 2 ? 34 * kTicksPerMinute : index == 6 ? 3 * kTicksPerMinute : 0;
    // A rest is stored as the server time at which it ends; a hero without one keeps a plain 0,
    // not the current time.
    limits.herosTimeInfos[static_cast<int32_t>(hero->id)] = rest > 0 ? ServerNow() + rest : 0;
    ++index;
  }
  UserData().GuildBossRaidUserData.ApplyHeroTimeLimit(limits);
}

// The eight strongest, each in its first skin.
void SelectRaidHeroes() {
  ChooseRaidHeroes();
  std::vector<HeroCollectionDataPtr> chosen;
  for (const auto* hero : Tables().characterInfoTable().characterInfoView) {
    // Takes heroes in the order of the view, so a table with fewer than eight gives a shorter
    // selection.
    if (chosen.size() == 8) break;
    const auto skins = Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(hero->id);
    chosen.push_back(std::make_shared<HeroCollectionData>(HeroCollectionData{
        .charId = hero->id, .skinId = skins.empty() ? 0 : skins[0]->skinid, .apSum = 14, .hpSum = 120}));
  }
  UserData().GuildBossRaidUserData.SetSelectedHeroDatas(chosen);
}

// The hit points are captured by value, because the returned function runs after this one has
// ended.
auto RaidPage(int32_t bossHp) {
  return [=](Stage&) {
    JoinRaidGuild();
    RankTheRaiders();
    SightBoss(bossHp);
    GuildMainDialog::DoModal(Menu::BossRaid, Anim::START);
  };
}

// The battle as its scene builds it, a few seconds in.
modes::GuildBossRaidGame& StartRaidBattle(Stage& stage) {
  // Guild, boss and selected heroes are all set before the prefab is instantiated and its scene
  // enabled. The scene is enabled by hand here, with its root and panel, and not through a scene
  // change.
  JoinRaidGuild();
  SightBoss(4200);
  SelectRaidHeroes();
  Node* root = Instantiate(modes::GuildBossRaidGame::kPath);
  auto& game = *root->Get<modes::GuildBossRaidGame>();
  game.SceneEnable({SceneType::Lobby, root, UIRoot::DefaultPanel(), nullptr});
  stage.Wait(6);
  return game;
}

}  // namespace

ScreenList RaidScreens() {
  return {
      {"guild_raid_boss", RaidPage(4200)},
      {"guild_raid_waiting", RaidPage(0)},
      {"guild_raid_members",
       [](Stage&) {
         JoinRaidGuild();
         RankTheRaiders();
         GuildBossRaidMemberDialog::DoModal();
       }},
      {"guild_raid_world",
       [](Stage&) {
         JoinRaidGuild();
         RankTheRaiders();
         // The 480 matches the points that RankTheRaiders gives the player. The rankers below run
         // from 3000 down to 1500 in steps of 300.
         protocol::SC_BOSSRAID_GLOBAL_RANKINGLIST world{protocol::BossRaidErrorCode::Success, 14, 480};
         for (size_t index = 0; index < std::size(kRaiderNames); ++index) {
           world.rankers.push_back({kFirstRaider + index, 124, kRaiderNames[index], "Lantern Wardens",
                                    3000 - static_cast<int32_t>(index) * 300, 40300002});
         }
         GuildBossRaidDataManager::Instance().ApplyWorldRanking(world);
         GuildBossRaidInfoDialog::DoModal(GuildBossRaidInfoDialog::kWorldTab, {});
       }},
      {"guild_raid_world_empty",
       [](Stage&) {
         // Applies no ranking at all, which is what sets this sample apart from the one before it.
         JoinRaidGuild();
         GuildBossRaidInfoDialog::DoModal(GuildBossRaidInfoDialog::kWorldTab, {});
       }},
      {"guild_raid_rewards",
       [](Stage&) {
         JoinRaidGuild();
         GuildBossRaidInfoDialog::DoModal(GuildBossRaidInfoDialog::kRewardTab, {});
       }},
      {"guild_raid_heroes",
       [](Stage&) {
         // Sets the rest times but selects nobody, so the dialog starts without a choice made.
         JoinRaidGuild();
         SightBoss(4200);
         ChooseRaidHeroes();
         SelectGBRHeroDialog::DoModal({});
       }},
      {"guild_raid_load",
       [](Stage&) {
         JoinRaidGuild();
         SelectRaidHeroes();
         Loading::Instance().ShowGuildBossRaidLoadUI();
       }},
      {"guild_raid_battle", [](Stage& stage) { StartRaidBattle(stage); }},
      {"guild_raid_result",
       [](Stage& stage) {
         // The battle has already run its six seconds here; the result's numbers go in before it
         // is shown.
         modes::GuildBossRaidGame& game = StartRaidBattle(stage);
         game.gameUI->SetResultData(64, 12, 33, 100, 5480, 59);
         game.gameUI->ShowResult();
       }},
  };
}

}  // namespace orvane::sim
