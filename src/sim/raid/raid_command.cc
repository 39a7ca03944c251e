#include "sim/raid/raid_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/log.h"
#include "lobby/shell/lobby.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "modes/raid/raid_scene.h"
#include "protocol/records/collection.h"
#include "protocol/records/guild.h"
#include "protocol/records/shop.h"
#include "server/accounts/account.h"
#include "server/accounts/guild.h"
#include "server/accounts/ladder.h"
#include "sim/selfplay/random_choices.h"
#include "sim/world/label_crossings.h"
#include "sim/world/world.h"
#include "tables/built_tables.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

// Guild members raid the boss one after another through the guild window, the hero selection and the battle, while
// the calendar moves on between raids so that heroes rest and bosses fall and come back. After each raid the server's
// books are read: a finish that the client was answered must have been paid exactly once, with the damage it fought,
// and the raid page must show the boss as the battle left it.

namespace orvane::sim {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kRaidGuild = "Copper Crows";
constexpr int kRaiders = 3;
constexpr int kRaidsPerWorld = 25;
/// Between two raids, so that each member's heroes have mostly rested by its next turn.
constexpr double kMinutesBetweenRaids = 25;
/// A raid that has not come back to the lobby by then is stuck.
constexpr double kLongestRaidSeconds = 600;
constexpr int kRaidOutagePercent = 30;
constexpr double kGuildWindowSeconds = 20;
constexpr double kRaidStepSeconds = 0.5;
/// How long a member waits for a start to be answered before looking whether it went out at all.
constexpr double kStartPatienceSeconds = 20;
constexpr int kMostPurchases = 4;

/// What a battle reported, whether the server took it, and what its HUD and result showed at the end.
struct RaidOutcome {
  int32_t damage = 0;
  bool kill = false;
  bool isAccepted = false;
  int32_t shownDamage = 0;
  int32_t shownBossHp = 0;
};
constexpr LinkQuality kRaidBadLine{
    .minDelaySeconds = 0.02, .maxDelaySeconds = 0.3, .stallChance = 0.02, .dropChance = 0.01};

/// The figures of the issue.
struct RaidTally {
  int raids = 0;
  int finished = 0;
  int errors = 0;
  int hangs = 0;
  int doubled = 0;
  int lost = 0;
  /// Raids after which the guild's page was read against what the battle showed, and those where the two differed.
  int compared = 0;
  int mismatched = 0;
  /// Texts that a raider could not read whole (`LabelCrossings`).
  std::map<std::string, int> crossings;

  void Add(const RaidTally& other) {
    for (const auto& [kind, looks] : other.crossings) crossings[kind] += looks;
    raids += other.raids;
    finished += other.finished;
    errors += other.errors;
    hangs += other.hangs;
    doubled += other.doubled;
    lost += other.lost;
    compared += other.compared;
    mismatched += other.mismatched;
  }
  bool IsClean() const { return errors + hangs + doubled + lost + mismatched == 0; }
};

struct RaidOptions {
  int raids = 10;
  uint32_t seed = 1;
  bool withFaults = false;
  /// A folder for a picture of each crossing that the first raider sees, in a folder for each world; none when empty.
  std::filesystem::path crossingPictures;
  bool failOnCrossings = false;
};

/// What the server holds of a member's raids.
struct RaidBooks {
  int32_t rankPoints = 0;
  int32_t lastDamage = -1;
  bool lastKill = false;
  uint32_t bossId = 0;
  int32_t bossHp = 0;
  /// Of the guild boss league, whose end takes every member's points back to 0.
  int32_t season = 0;
};

/// One guild of raiders in a world of its own.
class RaidGuild {
 public:
  RaidGuild(uint32_t seed, bool withFaults, const std::filesystem::path& pictures);

  /// One raid of the next member in turn.
  RaidTally Raid(int turn);
  /// What each raider's screen showed so far that could not be read whole.
  std::map<std::string, int> Crossings() const;

 private:
  void Join(Client& client);
  /// Shops and unlocks heroes until the account holds a raid's worth.
  void EarnHeroes(Client& client);
  RaidBooks BooksOf(Client& client);
  bool TapWhenShown(Client& client, std::string_view aim, double seconds = 60);
  bool OpenGuildWindow(Client& client);
  /// Whether it appears in time, reachable or not.
  bool AwaitShown(Client& client, std::string_view aim, double seconds);
  /// The message, the selection and the guild window, whichever are open.
  void CloseWindows(Client& client);
  /// Closes any message box, and answers whether there was one.
  bool DismissMessage(Client& client);

  selfplay::RandomChoices m_random;
  bool m_withFaults;
  World m_world;
  std::vector<Client*> m_raiders;
  /// One watch of each raider's screen.
  std::vector<std::unique_ptr<LabelCrossings>> m_crossings;
};

WorldOptions RaidWorldOptions(uint32_t seed) {
  WorldOptions options{.seed = seed};
  options.setUpClient = [] {
    match::RegisterMatch();
    lobby::RegisterLobby();
    // The notice of the new account's hero passes would greet each raid.
    MainController::Instance().ShowHeroPassNotice = true;
  };
  return options;
}

RaidGuild::RaidGuild(uint32_t seed, bool withFaults, const std::filesystem::path& pictures)
    : m_random(seed), m_withFaults(withFaults), m_world(RaidWorldOptions(seed)) {
  for (int index = 0; index < kRaiders; ++index) {
    Client& client = m_world.LogIn();
    bool isRegular = false;
    client.Do([&] {
      GameServer().RequestTutorial(ResponseHandler<protocol::SC_CLEAR_TUTORIAL>(
          &client, [&isRegular](const Response<protocol::SC_CLEAR_TUTORIAL>&) { isRegular = true; }));
    });
    m_world.RunUntil([&isRegular] { return isRegular; });
    EarnHeroes(client);
    client.Launch();
    m_world.RunUntil([&client] { return client.IsLoggedIn(); });
    Join(client);
    if (withFaults) client.link().quality = kRaidBadLine;
    m_raiders.push_back(&client);
    m_crossings.push_back(std::make_unique<LabelCrossings>());
    if (index > 0 || pictures.empty()) m_crossings.back()->Watch(m_world, client);
    if (index == 0 && !pictures.empty()) m_crossings.back()->Watch(m_world, client, pictures / std::to_string(seed));
  }
}

// The computer-run guild takes whoever asks, so the set-up goes by requests rather than screens.
void RaidGuild::Join(Client& client) {
  std::optional<uint64_t> code;
  client.Do([&] {
    GameServer().RequestGuildSearch(
        {std::string(kRaidGuild)},
        ResponseHandler<protocol::SC_GUILD_LIST>(&client, [&code](const Response<protocol::SC_GUILD_LIST>& found) {
          for (const auto& guild : found.reply.guildList) {
            if (guild.guildName == kRaidGuild) code = guild.guildCode;
          }
        }));
  });
  m_world.RunUntil([&code] { return code.has_value(); });
  bool joined = false;
  client.Do([&] {
    GameServer().RequestGuildJoin({*code}, ResponseHandler<protocol::SC_GUILD_JOIN>(
                                               &client, [&joined](const Response<protocol::SC_GUILD_JOIN>& reply) {
                                                 MyAccount().guildCode = reply.reply.guildCode;
                                                 UserData().userGuild.ChangeGuildType(reply.reply.grade);
                                                 joined = true;
                                               }));
  });
  m_world.RunUntil([&joined] { return joined; });
}

using ShopTable = tables::ShopItemTable;

uint32_t CurrencyId(tables::ItemInfoTable::ItemType type) {
  const tables::ItemList* item = tables::StarterTables().iteminfoTable().FindItem(type);
  return item ? item->id : 0;
}

bool IsOnSaleFor(const tables::ShopList& row, uint32_t payItem, int64_t purse) {
  return row.Sell == 1 && row.payType == ShopTable::PayType::Item && row.payItem == payItem && row.price <= purse;
}

// The most gold that the gems pay for at once.
std::optional<uint32_t> GoldForGems(int64_t gems) {
  const uint32_t gold = CurrencyId(tables::ItemInfoTable::ItemType::Gold);
  const tables::ShopList* best = nullptr;
  for (const tables::ShopList& row : tables::StarterTables().shopItemTable().records_ShopList) {
    if (!IsOnSaleFor(row, CurrencyId(tables::ItemInfoTable::ItemType::Cash), gems)) continue;
    if (row.buyType != ShopTable::BuyType::Item || row.buyItem != gold) continue;
    if (!best || row.buyCount > best->buyCount) best = &row;
  }
  return best ? std::optional(best->shopId) : std::nullopt;
}

bool HoldsPiecesToUnlock(const server::Account& account) {
  return std::ranges::any_of(account.heroes,
                             [](const auto& hero) { return hero.second.grade == 0 && hero.second.pieces > 0; });
}

// A pack for gold that holds pieces of a hero the account has not unlocked yet.
std::optional<uint32_t> PiecesOfANewHero(const server::Account& account, int64_t gold) {
  const ShopTable& shop = tables::StarterTables().shopItemTable();
  const auto isLocked = [&account](uint32_t itemId) {
    const auto hero = account.heroes.find(itemId);
    return hero == account.heroes.end() || (hero->second.grade == 0 && hero->second.pieces == 0);
  };
  for (const tables::ShopList& row : shop.records_ShopList) {
    if (!IsOnSaleFor(row, CurrencyId(tables::ItemInfoTable::ItemType::Gold), gold)) continue;
    if (row.buyType != ShopTable::BuyType::Package) continue;
    const auto contents = shop.FindShopPackageItemList(row.shopId);
    const bool unlocksOne = std::ranges::any_of(contents, [&](const tables::ShopPackage* each) {
      const tables::ItemList* item = tables::StarterTables().iteminfoTable().FindItem(each->itemId);
      return item && item->type == tables::ItemInfoTable::ItemType::Character && isLocked(each->itemId);
    });
    if (unlocksOne) return row.shopId;
  }
  return std::nullopt;
}

// A raid takes four heroes and a new account holds three: the starting gems buy gold, the gold a pack of hero pieces,
// and a piece of a hero not yet held unlocks it. Before the game is launched, so that it opens on the heroes bought.
void RaidGuild::EarnHeroes(Client& client) {
  const uint64_t player = client.Do([] { return MyAccount().playerCode; });
  const auto purchases = [this, player]() -> std::optional<uint32_t> {
    const std::optional<server::Account> account = m_world.server().FindAccount(player);
    if (!account || HoldsPiecesToUnlock(*account)) return std::nullopt;
    if (const auto pack = PiecesOfANewHero(*account, account->gold)) return pack;
    return GoldForGems(account->gems);
  };
  // Bounded, should a purchase be refused and leave the purse as it was.
  int purchasesLeft = kMostPurchases;
  for (std::optional<uint32_t> next = purchases(); next && purchasesLeft-- > 0; next = purchases()) {
    const uint32_t shopId = *next;
    bool isAnswered = false;
    client.Do([&] {
      GameServer().RequestItemBuy({.shopId = shopId}, ResponseHandler<protocol::SC_SHOP_BUY_ITEM>(
                                                          &client, [&isAnswered](const auto&) { isAnswered = true; }));
    });
    m_world.RunUntil([&isAnswered] { return isAnswered; });
  }
  const std::optional<server::Account> account = m_world.server().FindAccount(player);
  if (!account) return;
  for (const auto& [heroId, hero] : account->heroes) {
    if (hero.grade > 0 || hero.pieces < 1) continue;
    bool isAnswered = false;
    client.Do([&] {
      GameServer().RequestUpgradeUnit(
          {.itemId = heroId},
          ResponseHandler<protocol::SC_UPGRADE_UNIT>(&client, [&isAnswered](const auto&) { isAnswered = true; }));
    });
    m_world.RunUntil([&isAnswered] { return isAnswered; });
  }
}

// What the raid's table pays a finish in rank points.
int32_t ExpectedRankPoints(int32_t damage) {
  const auto& rewards = tables::StarterTables().guildBossRaidTable().records_BattleReward;
  if (rewards.empty()) return 0;
  const tables::BattleReward& reward = rewards.front();
  return reward.defaultRp + (reward.standardDmg > 0 ? damage / reward.standardDmg : damage) * reward.rpPerDmg;
}

RaidBooks RaidGuild::BooksOf(Client& client) {
  const uint64_t code = client.Do([] { return MyAccount().playerCode; });
  const uint64_t guildCode = client.Do([] { return MyAccount().guildCode; });
  RaidBooks books{.season = server::SeasonAt(m_world.server().calendar().Now()).number};
  if (const auto account = m_world.server().FindAccount(code)) {
    books.lastDamage = account->raid.lastDamage;
    books.lastKill = account->raid.lastKill;
  }
  if (const auto guild = m_world.server().FindGuild(guildCode)) {
    books.bossId = guild->raidBoss.bossId;
    books.bossHp = guild->raidBoss.hp;
    for (const server::GuildMember& member : guild->members) {
      if (member.playerCode == code) books.rankPoints = member.raidPoints;
    }
  }
  return books;
}

bool RaidGuild::TapWhenShown(Client& client, std::string_view aim, double seconds) {
  const auto in = client.Enter();
  if (!m_world.RunUntil([aim] { return ui::Driver::CanTap(aim); }, seconds)) return false;
  client.hand().Tap(aim);
  return true;
}

// A raid leaves the member on the guild tab, where the guild window may open again by itself at any moment; otherwise
// the way to it starts from the battle page.
bool RaidGuild::OpenGuildWindow(Client& client) {
  const auto in = client.Enter();
  const auto isOpen = [] { return ui::Driver::CanTap("GuildMenuBossRaid"); };
  for (const std::string& aim : {std::string("LobbyTab"), std::string("RankTab"), Etc("MainMenuGuild")}) {
    // A message of the bad line may still stand over the lobby; the member reads it and taps it away.
    const auto isReady = [&] { return isOpen() || ui::Driver::CanTap(aim) || ui::Driver::CanTap("Ok"); };
    while (m_world.RunUntil(isReady) && !isOpen() && !ui::Driver::CanTap(aim)) client.hand().Tap("Ok");
    if (isOpen()) return true;
    if (!ui::Driver::CanTap(aim)) return false;
    client.hand().Tap(aim);
  }
  // The guild answers once the line is back, which the member may be asked to try again for.
  const auto isOpenOrAsked = [&] { return isOpen() || ui::Driver::CanTap("Ok"); };
  while (m_world.RunUntil(isOpenOrAsked) && !isOpen()) client.hand().Tap("Ok");
  return isOpen();
}

bool RaidGuild::AwaitShown(Client& client, std::string_view aim, double seconds) {
  const auto in = client.Enter();
  return m_world.RunUntil([aim] { return ui::Driver::Shows(aim); }, seconds);
}

// A raid that did not start leaves a message and the selection open.
void RaidGuild::CloseWindows(Client& client) {
  DismissMessage(client);
  client.Do([&client] {
    if (ui::Driver::CanTap("SelectGBRHeroDialog/Close")) client.hand().Tap("SelectGBRHeroDialog/Close");
    if (ui::Driver::CanTap("GuildMainDialog/Close")) client.hand().Tap("GuildMainDialog/Close");
  });
}

bool RaidGuild::DismissMessage(Client& client) {
  const auto in = client.Enter();
  if (!ui::Driver::CanTap("Ok")) return false;
  client.hand().Tap("Ok");
  return true;
}

RaidTally RaidGuild::Raid(int turn) {
  RaidTally tally;
  Client& client = *m_raiders[static_cast<size_t>(turn) % m_raiders.size()];
  const LogObserver problems([&tally](LogLevel level, std::string_view) {
    if (level >= LogLevel::Missing) ++tally.errors;
  });
  if (!OpenGuildWindow(client) || !TapWhenShown(client, "GuildMenuBossRaid")) {
    ++tally.hangs;
    return tally;
  }
  if (!m_world.RunUntil(
          [&] { return client.Do([] { return GuildBossRaidDataManager::Instance().IsAppliedBossData; }); })) {
    ++tally.hangs;
    return tally;
  }
  // Read once the page has asked for the boss, which brings the next one when its time has come.
  const RaidBooks before = BooksOf(client);
  const bool hasBoss = client.Do([] { return GuildBossRaidDataManager::Instance().BossId != 0; });
  // The selection opens once the heroes' rests have come, which a bad line may hold up; its start button may then be
  // dimmed for want of rested heroes.
  const bool mayStart = hasBoss && TapWhenShown(client, "RaidBattle", 60) && AwaitShown(client, "RaidStart", 60) &&
                        TapWhenShown(client, "RaidStart", 1);
  if (!mayStart) {
    // No boss, or too few rested heroes: the member closes the window and tries another time.
    CloseWindows(client);
    m_world.server().calendar().Advance(TimeSpan::FromMinutes(kMinutesBetweenRaids));
    return tally;
  }
  ++tally.raids;

  const bool isCut = m_withFaults && m_random.Chance(kRaidOutagePercent);
  if (isCut) {
    m_world.Run(m_random.Between(1, 20));
    client.link().SetOffline(true);
    m_world.Run(m_random.Between(1, 30));
    client.link().SetOffline(false);
  }
  // Until the member is back in the lobby: the reward button after a win, the result's confirm, or the message of a
  // failure, which may come late on a bad line. What the battle reported and whether the server took it are read while
  // the battle is there.
  RaidOutcome outcome;
  bool isAdvanced = false;
  const auto isInLobby = [] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; };
  const auto isUnderWay = [&client] {
    return client.Do([] {
      return OrvaneSceneManager::Instance().currentSceneType() == SceneType::GuildBossRaid || ui::Driver::CanTap("Ok");
    });
  };
  // An error on the line drops the requests that wait behind the one it answers, a start among them: the selection is
  // then open with nothing waiting, and the member presses start again.
  const auto isStartDropped = [] { return !Loading::Instance().isShown() && ui::Driver::CanTap("RaidStart"); };
  for (double waited = 0; !m_world.RunUntil(isUnderWay, kStartPatienceSeconds); waited += kStartPatienceSeconds) {
    if (waited > kLongestRaidSeconds) {
      ++tally.hangs;
      return tally;
    }
    if (client.Do(isStartDropped)) TapWhenShown(client, "RaidStart", 1);
  }
  // A message of the bad line may come before the battle, with the start still to be answered once the line is back:
  // the raid is over once the member is in the lobby after its battle, or with nothing under way any more.
  bool sawBattle = false;
  const auto isStartPending = [] {
    SocketNetwork* network = NetworkManager::socketNetworkInstance();
    return Loading::Instance().isShown() || OrvaneSceneManager::Instance().isChangingScene() ||
           (network && network->jobProcess().IsPlayingJob());
  };
  const auto isBack = [&] { return client.Do([&] { return isInLobby() && (sawBattle || !isStartPending()); }); };
  for (double waited = 0; !isBack(); waited += kRaidStepSeconds) {
    if (waited > kLongestRaidSeconds) {
      ++tally.hangs;
      return tally;
    }
    client.Do([&outcome, &sawBattle] {
      // The last battle's scene stays loaded behind the lobby; only the running one counts.
      OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
      if (scenes.currentSceneType() != SceneType::GuildBossRaid) return;
      if (const auto* game = dynamic_cast<modes::GuildBossRaidGame*>(scenes.GetScene(SceneType::GuildBossRaid))) {
        sawBattle = true;
        outcome = {game->reportedDamage, game->isVictoryDefeat, game->IsFinishAccepted(), game->totalDamage,
                   game->bossHp};
      }
    });
    for (const char* aim : {"RaidReward", "RaidConfirm", "Ok"}) {
      if (!client.Do([aim] { return ui::Driver::CanTap(aim); })) continue;
      if (!std::exchange(isAdvanced, true)) {
        m_world.server().calendar().Advance(TimeSpan::FromMinutes(kMinutesBetweenRaids));
      }
      TapWhenShown(client, aim, 1);
      break;
    }
    m_world.Run(kRaidStepSeconds);
  }
  const auto [damage, kill, wasAnswered, shownDamage, shownBossHp] = outcome;
  ++tally.finished;
  // The guild window opens on the raid page by itself, unless a bad line kept the guild from answering; the member
  // reads the boss there and closes the window until the next turn.
  std::optional<std::pair<uint32_t, int32_t>> page;
  if (AwaitShown(client, "GuildMainDialog/Close", kGuildWindowSeconds) &&
      m_world.RunUntil([&] { return client.Do([] { return GuildBossRaidDataManager::Instance().IsAppliedBossData; }); },
                       kGuildWindowSeconds)) {
    page = client.Do([] {
      const GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
      return std::pair{raid.BossId, raid.BossLastHp};
    });
  }
  TapWhenShown(client, "GuildMainDialog/Close", kGuildWindowSeconds);
  CloseWindows(client);

  // The books after the raid: a finish that was answered is paid once, with the damage fought and the boss's health
  // taken down by it. A client that was told of an error may or may not have been paid, as the server had it.
  const RaidBooks after = BooksOf(client);
  const int32_t expected = ExpectedRankPoints(damage);
  const int32_t gained = after.rankPoints - before.rankPoints;
  const bool isRecorded = after.lastDamage == damage && after.lastKill == kill;
  const bool isSameSeason = before.season == after.season;
  if (wasAnswered && (!isRecorded || (isSameSeason && gained < expected))) ++tally.lost;
  if (isSameSeason && gained >= 2 * expected && expected > 0) ++tally.doubled;
  const bool sameBoss = before.bossId != 0 && before.bossId == after.bossId;
  if (wasAnswered && sameBoss && before.bossHp - after.bossHp < std::min(damage, before.bossHp)) ++tally.lost;
  if (wasAnswered && kill && sameBoss) ++tally.lost;
  // After a raid lost, the result told the damage that the server took, and the page shows the boss with the health
  // that the battle left it. A boss that fell is gone from the page, as the books above check.
  if (wasAnswered && !kill && page && page->first == before.bossId) {
    ++tally.compared;
    if (page->second != shownBossHp || shownDamage != damage) ++tally.mismatched;
  }
  return tally;
}

std::map<std::string, int> RaidGuild::Crossings() const {
  std::map<std::string, int> kinds;
  for (const auto& watch : m_crossings) {
    for (const auto& [kind, looks] : watch->kinds()) kinds[kind] += looks;
    for (const auto& [kind, where] : watch->firstSeen()) std::cerr << kind << " at " << where << '\n';
  }
  return kinds;
}

RaidTally PlayRaids(const RaidOptions& options) {
  RaidTally total;
  int played = 0;
  for (uint32_t world = 0; played < options.raids; ++world) {
    RaidGuild guild(options.seed + world, options.withFaults, options.crossingPictures);
    const int playedBefore = played;
    for (int turn = 0; turn < kRaidsPerWorld * kRaiders && played < options.raids; ++turn) {
      const RaidTally one = guild.Raid(turn);
      total.Add(one);
      played += one.raids;
      if (one.hangs > 0) break;
    }
    for (const auto& [kind, looks] : guild.Crossings()) total.crossings[kind] += looks;
    if (total.hangs > 0) return total;
    // Members who never had four rested heroes to send would have the worlds go round for ever.
    if (played == playedBefore) {
      ++total.hangs;
      return total;
    }
  }
  return total;
}

}  // namespace

void DefineRaidCommand(CLI::App& command) {
  const auto options = std::make_shared<RaidOptions>();
  command.description("Lets the members of a guild raid its boss through the screens, and reports on it as JSON.");
  command.add_option("--raids", options->raids, "How many raids")->check(CLI::PositiveNumber)->capture_default_str();
  command.add_option("--seed", options->seed, "The first world's seed")->capture_default_str();
  command.add_flag("--faults", options->withFaults, "Add delays, stalls and lost connections");
  command.add_option("--crossing-pictures", options->crossingPictures,
                     "A folder for a picture of the first raider's screen as each kind of crossing first counts");
  command.add_flag("--fail-on-crossings", options->failOnCrossings,
                   "Fail the run on any crossing of texts, as on an error");
  command.callback([=] {
    const RaidTally tally = PlayRaids(*options);
    nlohmann::ordered_json figures{
        {"raids", tally.raids},       {"finished", tally.finished},     {"errors", tally.errors},
        {"hangs", tally.hangs},       {"doubled", tally.doubled},       {"lost", tally.lost},
        {"compared", tally.compared}, {"mismatched", tally.mismatched}, {"crossings", tally.crossings}};
    std::cout << figures << '\n';
    if (!tally.IsClean() || (options->failOnCrossings && !tally.crossings.empty()))
      throw CLI::RuntimeError(EXIT_FAILURE);
  });
}

}  // namespace orvane::sim
