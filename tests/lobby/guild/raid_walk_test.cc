#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/account/server_clock.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_type.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "lobby/guild/raid_hero_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "match/board/damage_font.h"
#include "modes/raid/raid_fighter.h"
#include "modes/raid/raid_scene.h"
#include "tables/built_tables.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

// A cheap guild, and a first boss small enough for one raid of eight to bring
// down.
const std::vector<test::SheetEdit> kRaidWalkTables = {
    test::CheapFounding(),
    {"BossInfo",
     "bossId,mobId,mobScale,mobHeight,minAtk,maxAtk,hp,atkDelay,mapPrefabPath\n"
     "1,10150051,140,0,8,12,150,150,Prefabs/Map/GuildBossRaidStage\n"
     "2,10150052,150,0,30,40,100000,100,Prefabs/Map/GuildBossRaidStage",
     true},
};

// A boss of whom one blow fells any hero, and heroes who swing again at once, so that the blow finds them swinging.
std::vector<test::SheetEdit> FellingBossTables() {
  std::string heroes = "heroId,atkDelay,criAtkRate,criDmgUp,atkType\n";
  for (const tables::HeroInfo& hero : tables::StarterTables().guildBossRaidTable().records_HeroInfo) {
    heroes += fmt::format("{},0,{},{},{}\n", hero.heroId, hero.criAtkRate, hero.criDmgUp, EnumName(hero.atkType));
  }
  return {test::CheapFounding(),
          {"BossInfo",
           "bossId,mobId,mobScale,mobHeight,minAtk,maxAtk,hp,atkDelay,mapPrefabPath\n"
           "1,10150052,150,0,100000,100000,100000,100,Prefabs/Map/GuildBossRaidStage",
           true},
          {"HeroInfo", heroes, true}};
}

// Every hero from the start, since a raid takes eight of them.
sim::WorldOptions RaidWorldWith(std::vector<test::SheetEdit> edits, test::EditedFor readers = test::EditedFor::Server) {
  edits.push_back(test::StartingWith(test::EveryHeroAndFort()));
  return test::EditedWorld("raid.db", edits, readers);
}

/// Fainter than this, a number does not hide another.
constexpr float kSeenAlpha = 0.2f;

Rect OnScreen(const Node& node) {
  const ui::Box& box = *node.Get<ui::Box>();
  return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
}

const Node* FindBelow(const Node& root, const std::function<bool(const Node&)>& test) {
  for (const Node* child : root.children()) {
    if (test(*child)) return child;
    if (const Node* found = FindBelow(*child, test)) return found;
  }
  return nullptr;
}

/// A guild master raids the boss by the pointer: the page with and without a
/// boss, the rankings, the hero selection with a fallen hero revived for gems,
/// and two raids to their results and back.
class RaidWalkTest : public test::LobbyTest {
 protected:
  RaidWalkTest() : RaidWalkTest(RaidWorldWith(kRaidWalkTables)) {}
  explicit RaidWalkTest(sim::WorldOptions options) : LobbyTest(std::move(options)) {}

  void FoundAGuild(sim::Client& client) {
    {
      const auto in = client.Enter();
      MyAccount().level = 10;
      UserData().moneyData.gold = 10'000;
    }
    Tap(client, "RankTab");
    Tap(client, Etc("MainMenuGuild"));
    Tap(client, "FoundGuild");
    Tap(client, "GuildName");
    {
      const auto in = client.Enter();
      ui::Driver::Find("GuildName")->Get<ui::TextField>()->SetText("Raiders");
    }
    Tap(client, "Create");
    ASSERT_TRUE(
        world.RunUntil([] { return UserData().userGuild.guildType == UserGuild::MyGuildMemberType::GuildMaster; }));
  }

  void OpenRaidPage(sim::Client& client) {
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("GuildMenuBossRaid"); }, 60));
    Tap(client, "GuildMenuBossRaid");
    ASSERT_TRUE(world.RunUntil([] { return GuildBossRaidDataManager::Instance().IsAppliedBossData; }));
  }

  // Back from a raid, the lobby opens the guild window on its raid page by
  // itself, with the boss asked for again.
  void AwaitRaidPageAfterRaid() {
    ASSERT_TRUE(world.RunUntil([] { return Raid().IsAppliedBossData && ui::Driver::CanTap("RankDetail"); }, 60));
    ASSERT_TRUE(world.RunUntil([] { return Raid().IsAppliedGuildMemberRankInfo(); }));
  }

  static SelectGBRHeroItem& HeroRow(const std::string& name) {
    return *ui::Aim(name).Candidates().at(0)->Get<SelectGBRHeroItem>();
  }

  // The rows of the hero selection, strongest first.
  static std::vector<std::string> HeroRows() {
    std::vector<std::string> rows;
    for (const auto* hero : Tables().characterInfoTable().characterInfoView) {
      if (ui::Driver::Shows("Hero" + std::to_string(hero->id))) rows.push_back("Hero" + std::to_string(hero->id));
    }
    return rows;
  }

  // Eight are chosen at first; a ninth cannot join, three cannot start, and
  // four to eight can.
  void ChooseFourToEight(sim::Client& client) {
    ASSERT_TRUE(Sees("8/8"));
    // Each row's count of skins stands inside its portrait's frame.
    for (const std::string& row : HeroRows()) {
      const SelectGBRHeroItem& item = HeroRow(row);
      const auto* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(
          static_cast<uint32_t>(std::stoul(row.substr(std::string_view("Hero").size()))));
      ASSERT_TRUE(hero) << row;
      const std::string name = HeroText(hero->nameAlias);
      EXPECT_NE(FindBelow(*item.node(),
                          [&](const Node& node) {
                            const auto* label = node.Get<ui::Label>();
                            return label && label->text() == name;
                          }),
                nullptr)
          << row << " is named";
      const Node* badge = FindBelow(*item.node(), [](const Node& node) {
        const auto* label = node.Get<ui::Label>();
        return label && label->text().starts_with("👗");
      });
      ASSERT_NE(badge, nullptr) << row;
      const Rect frame = OnScreen(*item.portrait()->parent());
      const Rect count = OnScreen(*badge);
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(count.min(), frame.min())) &&
                  glm::all(glm::lessThanEqual(count.max(), frame.max())))
          << row << ": " << count.y << " to " << count.max().y << " in " << frame.y << " to " << frame.max().y;
    }
    std::vector<std::string> chosen;
    std::vector<std::string> others;
    for (const std::string& row : HeroRows()) {
      const SelectGBRHeroItem& item = HeroRow(row);
      if (item.IsSelected()) chosen.push_back(row);
      if (!item.IsSelected() && !item.IsDead && ui::Driver::CanTap(row)) others.push_back(row);
    }
    ASSERT_EQ(chosen.size(), 8U);
    std::erase_if(chosen, [](const std::string& row) { return !ui::Driver::CanTap(row); });
    ASSERT_GE(chosen.size(), 5U);
    if (!others.empty()) {
      Tap(client, others.front());
      EXPECT_FALSE(HeroRow(others.front()).IsSelected()) << "a ninth hero joined";
    }
    for (size_t index = 0; index < 5; ++index) Tap(client, chosen[index]);
    ASSERT_TRUE(Sees("3/8"));
    EXPECT_FALSE(ui::Driver::CanTap("RaidStart"));
    Tap(client, chosen[0]);
    ASSERT_TRUE(Sees("4/8"));
    EXPECT_TRUE(ui::Driver::CanTap("RaidStart"));
    for (size_t index = 1; index < 5; ++index) Tap(client, chosen[index]);
    ASSERT_TRUE(Sees("8/8"));
  }

  // Runs the raid from the start button of the selection to the result panel,
  // and back to the lobby.
  void Raid(sim::Client& client, bool expectVictory) {
    Tap(client, "RaidStart");
    AwaitScene(SceneType::GuildBossRaid);
    if (expectVictory) {
      ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidReward"); }, 120));
      Tap(client, "RaidReward");
    }
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidConfirm"); }, 240));
    {
      const auto in = client.Enter();
      const modes::GuildBossRaidGame& game = *Scene::Current().FindAll<modes::GuildBossRaidGame>().at(0);
      shownDamage = game.totalDamage;
      shownBossHp = game.bossHp;
    }
    Tap(client, "RaidConfirm");
    AwaitScene(SceneType::Lobby);
  }

  static GuildBossRaidDataManager& Raid() { return GuildBossRaidDataManager::Instance(); }

  /// The damage that the result of the last raid told, and the boss's health that its HUD showed.
  int32_t shownDamage = 0;
  int32_t shownBossHp = 0;
};

TEST_F(RaidWalkTest, RaidTheBossToItsFallAndAgainstTheNextByThePointer) {
  sim::Client& ann = Regular();
  // However fast the hits come, the boss's numbers climb one over another and
  // never lie on one another, nor do those of heroes hit at once.
  int32_t numbersSeen = 0;
  int32_t heroNumbersSeenTogether = 0;
  std::vector<std::string> piled;
  const auto checkApart = [&](const std::vector<Rect>& shown, std::string_view whose) {
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (shown[i].Overlaps(shown[j]) && piled.size() < 5) {
          piled.push_back(fmt::format("{}: {},{} {}x{} on {},{} {}x{}", whose, shown[i].x, shown[i].y, shown[i].width,
                                      shown[i].height, shown[j].x, shown[j].y, shown[j].width, shown[j].height));
        }
      }
    }
  };
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      std::vector<Rect> boss;
      std::vector<Rect> heroes;
      for (const auto* number : Scene::Current().FindAll<match::DamageFontUI>()) {
        const ui::Label& text = *number->damageText;
        if (!number->IsShow() || text.color().a < kSeenAlpha) continue;
        (dynamic_cast<const match::DamageFontUI_Rise*>(number) ? boss : heroes).push_back(OnScreen(*text.node()));
      }
      numbersSeen += static_cast<int32_t>(boss.size());
      if (heroes.size() > 1) ++heroNumbersSeenTogether;
      checkApart(boss, "boss");
      checkApart(heroes, "heroes");
    });
  });
  ASSERT_NO_FATAL_FAILURE(FoundAGuild(ann));
  ASSERT_NO_FATAL_FAILURE(OpenRaidPage(ann));
  EXPECT_EQ(Raid().BossId, 1U);
  EXPECT_TRUE(Sees("150"));

  // The rankings are empty before the first raid.
  Tap(ann, "RankDetail");
  Tap(ann, "GuildBossRaidMemberDialog/Close");
  Tap(ann, "WorldRanking");
  ASSERT_TRUE(Sees(Etc("GuildBossRaidUiWorldRankEmpty")));
  Tap(ann, "GuildRaidInfoDialog/Close");

  // Eight of the strongest are chosen at once, and the boss of 150 falls to
  // them.
  Tap(ann, "RaidBattle");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidStart"); }));
  ASSERT_NO_FATAL_FAILURE(ChooseFourToEight(ann));
  ASSERT_NO_FATAL_FAILURE(Raid(ann, true));

  // The page now waits for the next boss, and shows the raid's points as the
  // player's record and the guild's best.
  ASSERT_NO_FATAL_FAILURE(AwaitRaidPageAfterRaid());
  EXPECT_EQ(Raid().BossId, 0U);
  ASSERT_TRUE(Sees(Etc("GuildBossRaidUiNextBoss")));
  const int32_t points = Raid().MyBossRaidRankingInfo.rankPoint;
  EXPECT_GT(points, 0);
  EXPECT_TRUE(Sees(std::to_string(points)));
  EXPECT_TRUE(Sees(MyAccount().nickName));

  // With the window closed, the lobby tells when the next boss has come, and
  // leads to it. It is too strong: the raid is lost and its heroes rest, and
  // the page shows the boss's health brought down.
  Tap(ann, "GuildMainDialog/Close");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("BossRaidNotice"); }, 660));
  Tap(ann, "BossRaidNotice");
  ASSERT_TRUE(world.RunUntil([] { return Raid().BossId == 2U && ui::Driver::CanTap("RaidBattle"); }));
  Tap(ann, "RaidBattle");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidStart"); }));
  ASSERT_NO_FATAL_FAILURE(Raid(ann, false));
  ASSERT_NO_FATAL_FAILURE(AwaitRaidPageAfterRaid());
  ASSERT_TRUE(world.RunUntil([] { return Raid().BossId == 2U; }));
  EXPECT_LT(Raid().BossLastHp, 100'000);
  EXPECT_EQ(Raid().BossLastHp, 100'000 - shownDamage) << "the page takes off what the result told";
  EXPECT_TRUE(Sees(std::to_string(Raid().BossLastHp)));
  EXPECT_GT(Raid().MyBossRaidRankingInfo.rankPoint, points);
  Tap(ann, "RaidBattle");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidStart"); }));

  // The eight who lost rest for the best part of an hour, which costs more gems
  // than a new account has: the shop is offered, and declined. Ten minutes on,
  // the price is within reach, and the hero is revived and chosen.
  uint32_t fallen = 0;
  {
    const auto in = ann.Enter();
    for (const auto* hero : Tables().characterInfoTable().characterInfoView) {
      if (UserData().GuildBossRaidUserData.GetHeroReviveTime(hero->id) > ServerNow()) fallen = hero->id;
    }
  }
  ASSERT_NE(fallen, 0U);
  const std::string fallenRow = "Hero" + std::to_string(fallen);
  Tap(ann, fallenRow);
  ASSERT_TRUE(Sees(Etc("GuildBossRaidUiHeroResBuyGemPopup")));
  Tap(ann, "Cancel");
  Tap(ann, "SelectGBRHeroDialog/Close");

  world.Run(600);
  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, "RaidBattle");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidStart"); }));
  Tap(ann, fallenRow);
  ASSERT_TRUE(world.RunUntil([&] { return UserData().GuildBossRaidUserData.GetHeroReviveTime(fallen) == 0; }));
  EXPECT_LT(UserData().moneyData.gems, gems) << "the push of the new balance came with the answer";
  const auto revived =
      Ask<protocol::SC_BOSSRAID_HEROTIMELIMIT>([](auto& outcome) { GameServer().RequestHeroTimeLimit(outcome); });
  EXPECT_EQ(revived.reply.herosTimeInfos.at(static_cast<int32_t>(fallen)), 0);
  EXPECT_GT(numbersSeen, 0);
  EXPECT_GT(heroNumbersSeenTogether, 0) << "the boss hits several heroes at once";
  EXPECT_TRUE(piled.empty()) << fmt::format("{}", fmt::join(piled, "\n"));
}

class RaidFallTest : public RaidWalkTest {
 protected:
  RaidFallTest() : RaidWalkTest(RaidWorldWith(FellingBossTables(), test::EditedFor::ServerAndClients)) {}
};

// Four heroes fall to the boss's first attack, some in the middle of a swing, whose blow still lands: the result
// tells every blow that the heroes struck, and the page afterwards shows the boss with the health that the battle left
// it.
TEST_F(RaidFallTest, TheResultAndThePageAgreeOnEveryBlowStruckAfterTheFallsToo) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(FoundAGuild(ann));
  ASSERT_NO_FATAL_FAILURE(OpenRaidPage(ann));
  Tap(ann, "RaidBattle");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("RaidStart"); }));
  std::vector<std::string> chosen;
  for (const std::string& row : HeroRows()) {
    if (HeroRow(row).IsSelected()) chosen.push_back(row);
  }
  ASSERT_EQ(chosen.size(), 8U);
  for (size_t index = 4; index < chosen.size(); ++index) Tap(ann, chosen[index]);
  ASSERT_TRUE(Sees("4/8"));

  // The blows as the heroes' clips strike them: a plain one with the hero's attack, a skill's with its critical hit.
  int32_t struck = 0;
  int32_t blowsAfterAFall = 0;
  std::vector<const modes::GuildBossRaidPlayer*> heard;
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      if (OrvaneSceneManager::Instance().currentSceneType() != SceneType::GuildBossRaid) return;
      for (const auto* game : Scene::Current().FindAll<modes::GuildBossRaidGame>()) {
        for (const Ref<modes::GuildBossRaidPlayer>& fighter : game->gbrPlayers) {
          if (!fighter || !fighter->CharacterAnimator || Contains(heard, fighter.Get())) continue;
          heard.push_back(fighter.Get());
          fighter->CharacterAnimator->eventRaised.Add(kNoOwner, [&, fighter](const ClipEvent& event) {
            if (event.name != "OnAttack_MJ" && event.name != "OnAttackSkill_MJ") return;
            struck += event.name == "OnAttack_MJ" ? fighter->AP : fighter->CriticalStrikeDamage;
            if (fighter->IsDeath) ++blowsAfterAFall;
          });
        }
      }
    });
  });
  ASSERT_NO_FATAL_FAILURE(Raid(ann, false));
  ASSERT_NO_FATAL_FAILURE(AwaitRaidPageAfterRaid());
  ASSERT_EQ(heard.size(), 4U);
  ASSERT_GT(blowsAfterAFall, 0) << "a hero fell in the middle of its swing";
  EXPECT_EQ(shownDamage, struck) << "the result tells every blow";
  EXPECT_EQ(Raid().BossLastHp, 100'000 - shownDamage) << "the page takes off what the result told";
  EXPECT_EQ(Raid().BossLastHp, shownBossHp) << "the page shows the health that the battle left";
  EXPECT_TRUE(Sees(std::to_string(Raid().BossLastHp)));
}

// The page asks for the boss, the heroes' rests and the rankings one after
// another. A server error on a request ahead of them lets them go unsent: the
// player reads of the error once, and the page opens again afterwards.
TEST_F(RaidWalkTest, AnErrorAheadOfThePagesRequestsIsShownOnceAndThePageOpensAgain) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(FoundAGuild(ann));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("GuildMenuBossRaid"); }, 60));
  ann.link().quality = {.minDelaySeconds = 1, .maxDelaySeconds = 1};
  test::Outcome<protocol::SC_MAIL_LIST> running;
  GameServer().RequestMailList(running);
  Tap(ann, "GuildMenuBossRaid");
  GameServer().networkListener().OnError({protocol::ErrorCode::LOGIN_ADMIN_ALREADY_JOIN});
  world.Run(3);

  EXPECT_EQ(Scene::Current().FindAll<MessageDialog>().size(), 1U);
  ann.link().quality = {};
  PressOk(ann);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("GuildMenuBossRaid"); }, 60));
  Tap(ann, "GuildMenuBossRaid");
  ASSERT_TRUE(world.RunUntil([] { return Raid().IsAppliedBossData; }));
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
}

}  // namespace
}  // namespace orvane::lobby
