#include <fmt/format.h>

#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "lobby/wanted/wanted_dialog.h"
#include "sim/screens/screen_list.h"
#include "tables/events/wanted_event_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::sim {
namespace {

constexpr uint32_t kVampireDefault = 10500001, kCrimsonVampire = 10500201, kFrostVampire = 10500202;
constexpr uint32_t kGildedElfin = 10500212;
constexpr uint32_t kTrainingCamp = 10400001;  // The fort that every player starts with.

void AwaitScene(Stage& stage) {
  do {
    stage.Wait(0.5);
  } while (OrvaneSceneManager::Instance().isChangingScene());
}

/// The skin room on a skin, for a player who owns every hero, the crimson look of the first among them, and an
/// event sale that ends in three days.
auto SkinRoomOn(uint32_t skinId, const std::vector<std::string>& taps = {}) {
  return [skinId, taps](Stage& stage) {
    OwnEveryHeroAndFort();
    MyCollection().ApplyMailedSkin(kCrimsonVampire);
    protocol::SC_EVENT_INFO events;
    events.serverTime = ServerNow();
    const tables::ShopList* sale = Tables().shopItemTable().FindItemBuyItemID(kGildedElfin);
    events.eventShop.push_back({.endTime = ServerNow() + 3 * kTicksPerDay + 5 * kTicksPerHour, .shopId = sale->shopId});
    events.eventShopCount = 1;
    UserData().ApplyProtocol(events);
    UserData().moneyData.ApplyData(4200, 150);
    lobby::OpenSkinRoom(skinId, SceneType::Lobby);
    AwaitScene(stage);
    stage.Wait(1.5);
    for (const std::string& name : taps) {
      stage.player.Tap(name);
      stage.Wait(1);
    }
  };
}

/// The rule book at a page of a chapter, after its demonstration has had time to play.
auto RuleBookAt(int32_t tab, int32_t page) {
  return [tab, page](Stage& stage) {
    lobby::OpenRuleBook();
    AwaitScene(stage);
    auto& book = dynamic_cast<lobby::RuleBookScene&>(*OrvaneSceneManager::Instance().GetScene(SceneType::RuleBook));
    book.MoveTab(tab);
    for (int32_t step = 0; step < page; ++step) book.NextStep(false);
    stage.Wait(page == 4 && tab == 1 ? 1.6 : 2.2);
  };
}

/// The opponent of a Wanted stage as the stand-in server names it in a resident's record: in the reader's language.
std::string WantedOpponentName() {
  const tables::WantedEventTable* table = Tables().wantedEventTable();
  return table && !table->records_AIInfo.empty() ? Etc(table->records_AIInfo.front().NameTextId) : "";
}

/// The Wanted event at a stage, with so many tickets and best players; the second of them sent a record that does not
/// parse.
auto WantedAt(uint8_t stage, int32_t tickets, int32_t bestPlayers, const std::vector<std::string>& taps = {}) {
  return [=](Stage& stage_) {
    UserData().ApplyProtocol(protocol::SC_EVENTMODE_INFO{protocol::GameMode::WANTED, ServerNow() - kTicksPerDay,
                                                         ServerNow() + 2 * kTicksPerDay + 7 * kTicksPerHour, false,
                                                         stage, 3});
    MyAccount().eventModeTicketCount = tickets;
    protocol::SC_MODE_WANTED_BESTPLAYERS best{.modeErrorCode = protocol::ModeErrorCode::Success,
                                              .highestStage = bestPlayers > 0 ? uint8_t{4} : uint8_t{0},
                                              .score = 2};
    const char* names[] = {"Moss", "Wren", "Ivo", "Tamsin", "Oskar"};
    for (int32_t i = 0; i < bestPlayers; ++i) {
      const uint64_t code = 100 + static_cast<uint64_t>(i);
      // Ties among the wins, as a real list has them.
      const int32_t wins = 9 - i - i / 2;
      best.playerInfos.push_back({.playerCode = code,
                                  .country = 1,
                                  .userName = names[i % 5],
                                  .guildName = i % 2 == 0 ? "Lanterns" : "",
                                  .score = static_cast<float>(wins)});
      WantedBattleInfo battle;
      battle.skinId = 10500201 + 2 * i;
      battle.baseId = kTrainingCamp;
      battle.rankId = 1;
      battle.aiSkinId = 10500016;
      battle.aiBaseId = kTrainingCamp;
      battle.aiName = WantedOpponentName();
      best.battleInfos[std::to_string(code)] = i == 1 ? "{\"skinId\": 10500203, " : battle.ToJson();
    }
    WantedRankDataManager::Instance().Clear();
    WantedRankDataManager::Instance().ApplyBestPlayerDatas(best);
    lobby::WantedDialog::DoModal({});
    stage_.Wait(0.6);
    for (const std::string& name : taps) {
      stage_.player.Tap(name);
      stage_.Wait(0.6);
    }
  };
}

/// The game-mode selection, with these tapped.
auto SelectGameModeAfter(const std::vector<std::string>& taps) {
  return [taps](Stage& stage) {
    OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectGameMode);
    AwaitScene(stage);
    for (const std::string& name : taps) {
      stage.player.Tap(name);
      stage.Wait(0.4);
    }
  };
}

// The pages of each chapter of the starter content.
constexpr int32_t kRuleBookPages[] = {3, 6, 3, 2, 6, 2, 2, 3};

}  // namespace

ScreenList RoomScreens() {
  ScreenList screens;
  for (int32_t tab = 0; tab < static_cast<int32_t>(std::size(kRuleBookPages)); ++tab) {
    for (int32_t page = 0; page < kRuleBookPages[tab]; ++page) {
      screens.push_back({fmt::format("rulebook_{}_{}", tab, page), RuleBookAt(tab, page)});
    }
  }
  AppendAll(screens, ScreenList{
                         {"skinroom_owned", SkinRoomOn(kVampireDefault)},
                         {"skinroom_bought", SkinRoomOn(kCrimsonVampire)},
                         {"skinroom_buyable", SkinRoomOn(kFrostVampire)},
                         {"skinroom_event_sale", SkinRoomOn(kGildedElfin)},
                         {"skinroom_confirm", SkinRoomOn(kFrostVampire, {"BuySkin"})},
                         {"skinroom_next_hero", SkinRoomOn(kVampireDefault, {"NextHero"})},
                         {"select_game_mode", SelectGameModeAfter({})},
                         {"select_game_mode_duel", SelectGameModeAfter({"Pvp"})},
                         {"select_game_mode_team", SelectGameModeAfter({"TeamBattle"})},
                         {"wanted", WantedAt(3, 5, 5)},
                         {"wanted_first_stage", WantedAt(1, 5, 0)},
                         {"wanted_all_cleared", WantedAt(6, 5, 3)},
                         {"wanted_no_tickets", WantedAt(2, 0, 2)},
                         {"wanted_best_battle", WantedAt(3, 5, 5, {"WantedRank0"})},
                         {"wanted_damaged_battle", WantedAt(3, 5, 5, {"WantedRank1"})},
                     });
  return screens;
}

}  // namespace orvane::sim
