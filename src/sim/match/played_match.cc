#include "sim/match/played_match.h"

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "match/scene/orvane_game.h"
#include "match/templates.h"
#include "tables/lobby/dice_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/map_table.h"

namespace orvane::sim {
namespace {

constexpr auto kLongestTurn = std::chrono::minutes(2);

PlayerInfo SeatOf(const rules::SeatLoadout& loadout, uint32_t playerNumber, bool isLocal) {
  PlayerInfo seat{.isLocalPlayer = isLocal,
                  .aiPlayer = !isLocal,
                  .playerSlot = static_cast<uint8_t>(playerNumber - 1),
                  .playerId = static_cast<int32_t>(playerNumber - 1),
                  .playerNumber = playerNumber,
                  .playerName = isLocal ? "Player" : "Computer",
                  .characterId = loadout.heroID,
                  .characterSkinId = loadout.skinID,
                  .baseId = loadout.fortID,
                  .IsBaseBoost = loadout.isFortBoosted,
                  .characterlevel = static_cast<uint32_t>(loadout.heroLevel),
                  .baselevel = static_cast<uint32_t>(loadout.fortLevel),
                  .playerLevel = 1};
  const tables::CharacterSkin* defaultSkin = Tables().characterSkinTable().FindDefaultCharacterSkin(loadout.heroID);
  if (loadout.skinID == 0 && defaultSkin) seat.characterSkinId = defaultSkin->skinid;
  for (const auto& piece : loadout.equipment)
    seat.equipsData.push_back({piece.dataID, static_cast<uint8_t>(piece.grade)});
  for (const uint32_t card : loadout.deck) seat.deckData.push_back({.itemId = card, .grade = 1});
  return seat;
}

}  // namespace

MatchPlan MatchPlan::Random(uint32_t seed) {
  selfplay::RandomChoices random(seed);
  return {.mapID = random.Map(Tables()).id,
          .randomSeed = random.AnySeed(),
          .localPlayerNumber = static_cast<uint32_t>(random.Between(1, 2)),
          .local = random.Loadout(Tables()),
          .computer = random.Loadout(Tables())};
}

WorldOptions MatchWorld(uint32_t seed) {
  return {.seed = seed, .stepSeconds = App::kDefaultStep, .setUpClient = match::RegisterMatch};
}

PlayedMatch::PlayedMatch(World& world, Client& client, uint32_t seed)
    : m_world(world), m_client(client), m_player(client.hand(), seed) {}

void PlayedMatch::Start(const MatchPlan& plan) {
  const auto in = m_client.Enter();
  MainController& controller = MainController::Instance();
  controller.GameModeChange(plan.mode);
  if (plan.mode == GameMode::Tutorial) ClientTables::Instance().data().LoadTutorialTable();

  RoomInfo& room = controller.roomInfo;
  room.Init(plan.mapID);
  room.RandomSeed = plan.randomSeed;
  room.LocalPlayerIdx = static_cast<int32_t>(plan.localPlayerNumber - 1);
  for (const uint32_t number : {1u, 2u}) {
    const bool isLocal = number == plan.localPlayerNumber;
    room.AddPlayer(SeatOf(isLocal ? plan.local : plan.computer, number, isLocal));
  }
  Enter();
}

void PlayedMatch::Enter() {
  const auto in = m_client.Enter();
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.onSceneChanged.Add(this, [this, &scenes](SceneType scene) {
    if (scene == SceneType::InGame) m_game = dynamic_cast<match::OrvaneGame*>(scenes.GetScene(scene));
  });
  scenes.onSceneChangePrev.Add(this, [this](SceneType scene) {
    if (scene == SceneType::InGame) return;
    m_nextScene = scene;
    m_reports = reports();
  });
  MainController::Instance().MoveToGame(SceneType::InGame);
}

bool PlayedMatch::Act() {
  const auto in = m_client.Enter();
  return m_game && m_player.Act(*m_game);
}

bool PlayedMatch::IsStuck() {
  const int32_t turn = m_game ? m_game->BehaviourCount : 0;
  if (std::exchange(m_turn, turn) != turn) m_turnBeganAt = m_world.now();
  return m_world.now() > m_turnBeganAt + kLongestTurn;
}

bool PlayedMatch::PlayUntil(const std::function<bool()>& condition) {
  while (!m_client.Do(condition)) {
    if (m_nextScene || IsStuck()) return false;
    if (!Act()) m_world.Step();
  }
  return true;
}

}  // namespace orvane::sim
