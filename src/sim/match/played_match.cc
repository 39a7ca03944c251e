/*
 * Takes one client through a match, from filling its room to the request for another scene. The
 * scene callbacks set in Follow link the setup to the play: they store the game when its scene
 * opens and the next scene when the match leaves, and the loop in PlayUntil reads both. So Follow
 * has to run before the scene opens, and Enter sees to that. In the loop, time passes through the
 * scripted player's taps, or by one world step when there is nothing to tap, while two checks on
 * the world clock look for turns and decisions that last too long.
 */
#include "sim/match/played_match.h"

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "core/files.h"
#include "match/scene/orvane_game.h"
#include "match/templates.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/map_table.h"

namespace orvane::sim {
namespace {

constexpr auto kLongestTurn = std::chrono::minutes(3);
/// Less than any time limit, and more than the scripted player needs to find an answer.
constexpr auto kLongestDecision = std::chrono::seconds(9);

PlayerInfo SeatOf(const rules::SeatLoadout& loadout, uint32_t playerNumber, bool isLocal) {
  // Numbers count from 1, slots and ids from 0: player 2 sits in slot 1 with id 1.
  PlayerInfo seat{.isLocalPlayer = isLocal,
                  .aiPlayer = !isLocal,
                  .playerSlot = static_cast<uint8_t>(playerNumber - 1),
                  .playerId = static_cast<int32_t>(playerNumber - 1),
                  .playerNumber = playerNumber,
                  .playerName = isLocal ? "Player" : "Computer",
                  .playerLevel = 1};
  Equip(seat, loadout);
  return seat;
}

}  // namespace

void Equip(PlayerInfo& seat, const rules::SeatLoadout& loadout) {
  const tables::CharacterSkin* defaultSkin = Tables().characterSkinTable().FindDefaultCharacterSkin(loadout.heroID);
  seat.characterId = loadout.heroID;
  // Skin 0 stands for the hero's default skin, and stays 0 when the table has none for that hero.
  seat.characterSkinId = loadout.skinID == 0 && defaultSkin ? defaultSkin->skinid : loadout.skinID;
  seat.characterlevel = static_cast<uint32_t>(loadout.heroLevel);
  seat.baseId = loadout.fortID;
  seat.baselevel = static_cast<uint32_t>(loadout.fortLevel);
  seat.IsBaseBoost = loadout.isFortBoosted;
  // Cleared first, so that equipping a seat again replaces its pieces and cards instead of adding
  // to them.
  seat.equipsData.clear();
  for (const auto& piece : loadout.equipment)
    seat.equipsData.push_back({piece.dataID, static_cast<uint8_t>(piece.grade)});
  seat.deckData.clear();
  for (const uint32_t card : loadout.deck) seat.deckData.push_back({.itemId = card, .grade = 1});
}

MatchPlan MatchPlan::Random(uint32_t seed) {
  selfplay::RandomChoices random(seed);
  // The initializers run from top to bottom on one generator, so a seed gives the same plan each
  // time, and moving a draw changes the plan of every seed.
  return {.mapID = random.Map(Tables()).id,
          .randomSeed = random.AnySeed(),
          .localPlayerNumber = static_cast<uint32_t>(random.Between(1, 2)),
          .local = random.Loadout(Tables()),
          .computer = random.Loadout(Tables())};
}

MatchPlan MatchPlan::Tutorial() {
  using enum tables::QuestInfoTable::DataType;
  const auto& rows = Tables().questinfoTable().records_TutorialData;
  const auto loadoutOf = [](const tables::TutorialData& row) {
    return rules::SeatLoadout{.heroID = static_cast<uint32_t>(row.heroInfo),
                              .fortID = static_cast<uint32_t>(row.baseInfo)};
  };
  return {.mode = GameMode::Tutorial,
          .mapID = static_cast<uint32_t>(rows.Find(MAP)->mapInfo),
          .local = loadoutOf(*rows.Find(NEWBI)),
          .computer = loadoutOf(*rows.Find(AI))};
}

WorldOptions MatchWorld(uint32_t seed, double frameSeconds) {
  return {.seed = seed, .stepSeconds = frameSeconds, .setUpClient = match::RegisterMatch};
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
  // Seats are added in number order whichever is local: with local number 2, the computer takes
  // seat 1 and LocalPlayerIdx is 1.
  for (const uint32_t number : {1u, 2u}) {
    const bool isLocal = number == plan.localPlayerNumber;
    room.AddPlayer(SeatOf(isLocal ? plan.local : plan.computer, number, isLocal));
  }
  Enter();
}

void PlayedMatch::Enter() {
  Follow();
  m_client.Do([] { MainController::Instance().MoveToGame(SceneType::InGame); });
}

void PlayedMatch::Follow() {
  const auto in = m_client.Enter();
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.onSceneChanged.Add(this, [this, &scenes](SceneType scene) {
    if (scene == SceneType::InGame) m_game = dynamic_cast<match::OrvaneGame*>(scenes.GetScene(scene));
  });
  scenes.onSceneChangePrev.Add(this, [this](SceneType scene) {
    // Opening the match scene is no end of the match. Without this return, m_nextScene would be
    // set at once and PlayUntil would give up.
    if (scene == SceneType::InGame) return;
    m_nextScene = scene;
    // Copied while the game is still there, because reports() falls back on this copy once m_game
    // is null.
    m_reports = reports();
  });
}

bool PlayedMatch::Act() {
  const auto in = m_client.Enter();
  return m_game && m_player.Act(*m_game);
}

bool PlayedMatch::IsStuck() {
  // Before the scene opens the turn counts as 0, which differs from the initial -1, so the first
  // call starts the clock and a scene that never opens is found stuck too. The clock starts when a
  // call sees the new turn, so this has to be called regularly.
  const int32_t turn = m_game ? m_game->BehaviourCount : 0;
  if (std::exchange(m_turn, turn) != turn) m_turnBeganAt = m_world.now();
  return m_world.now() > m_turnBeganAt + kLongestTurn;
}

void PlayedMatch::WatchDecision() {
  const match::PlayerBehaviourState asked = decision();
  // The clock restarts when the question changes and as long as nothing is asked. Past this point
  // a seat exists, because decision() answers Processing without one, so m_game can be used below.
  if (std::exchange(m_decision, asked) != asked || asked <= match::PlayerBehaviourState::Processing)
    m_askedAt = m_world.now();
  if (m_world.now() < m_askedAt + kLongestDecision) return;
  LogWarning("Stall: no tap has answered decision {} in turn {}, with the hand {}", ToUnderlying(asked), m_turn,
             m_game->GetLocalPlayer()->GetRuleManagerCardLog());
  // Restarting the clock spaces the warnings: a decision left open for 20 seconds is logged after
  // about 9 and again after about 18.
  m_askedAt = m_world.now();
}

match::PlayerBehaviourState PlayedMatch::decision() const {
  const match::GamePlayer* seat = m_game ? m_game->GetLocalPlayer() : nullptr;
  return seat ? seat->behaviourState() : match::PlayerBehaviourState::Processing;
}

std::string PlayedMatch::ReadLogs() const {
  std::string text;
  std::error_code noReports;
  // With the error code, a missing folder gives an empty iteration instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(m_client.dataFolder() / "Reports", noReports))
    text += ReadFile(file).value_or("");
  if (!m_game) return text;
  return text +
         m_client.Do([&] { return m_game->trackingManager->GenerateBehaviourTrackerString(m_game->GetLocalPlayer()); });
}

bool PlayedMatch::PlayUntil(const std::function<bool()>& condition) {
  // The condition is tested before the end of the match, so PlayToEnd succeeds on the very scene
  // change that would otherwise return false.
  while (!m_client.Do(condition)) {
    if (m_nextScene || IsStuck()) return false;
    WatchDecision();
    if (!Act()) m_world.Step();
  }
  return true;
}

}  // namespace orvane::sim
