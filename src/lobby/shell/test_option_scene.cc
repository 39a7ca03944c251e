#include "lobby/shell/test_option_scene.h"

#include <filesystem>
#include <iterator>
#include <vector>

#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/templates.h"
#include "client/widgets/ui_root.h"
#include "core/parse.h"
#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/map_table.h"

namespace orvane::lobby {
namespace {

using Career = tables::CharacterInfoTable::CareerDataType;

constexpr const char* kPlayerCounts[] = {"2", "3", "4"};
constexpr uint32_t kTestLevel = 1;
constexpr uint32_t kTestLeague = 1;

std::string MapFileName(const tables::MapInfo& map) {
  return std::filesystem::path(map.mapResFile).filename().string();
}

void AddCareers(ui::ComboBox& box) {
  for (const Career career : EnumValues<Career>()) {
    if (career != Career::None) box.AddOption(EnumName(career));
  }
}

/// The map that the form's choice names: any for "Random", else the first whose scenery file has that name.
uint32_t ChosenMapId(const std::string& choice) {
  const auto& maps = Tables().mapTable().records_MapInfo;
  if (choice == TestOptionScene::kRandom) {
    if (maps.empty()) return 0;
    return std::next(maps.begin(), RandomInt(0, static_cast<int>(maps.size())))->id;
  }
  for (const tables::MapInfo& map : maps) {
    if (MapFileName(map) == choice) return map.id;
  }
  return 0;
}

/// The first hero of the career. The monsters have no career and are found under None, so that one has none.
const tables::CharacterInfo* HeroOf(Career career) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(career);
  return hero && !hero->isMonster() ? hero : nullptr;
}

/// The hero of the chosen career; for "Random", or a career that has none, any playable one.
const tables::CharacterInfo* ChosenHero(const std::string& choice) {
  if (const auto career = ParseEnum<Career>(choice)) {
    if (const tables::CharacterInfo* hero = HeroOf(*career)) return hero;
  }
  const std::vector<const tables::CharacterInfo*> heroes = TestMatchHeroes();
  return heroes.empty() ? nullptr : heroes[RandomInt(0, static_cast<int>(heroes.size()))];
}

PlayerInfo TestSeat(int32_t seat, bool isLocal, const tables::CharacterInfo* hero) {
  const uint32_t heroId = hero ? hero->id : 0;
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(heroId);
  // Every seat defends the plain fort.
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(tables::BaseInfoTable::CareerDataType::Basic);
  return {.isLocalPlayer = isLocal,
          .playerId = seat + 1,
          .playerNumber = static_cast<uint32_t>(seat + 1),
          .playerName = Format("test+ {0}1", seat),
          .characterId = heroId,
          .characterSkinId = skin ? skin->skinid : 0,
          .baseId = fort ? fort->id : 0,
          .characterlevel = kTestLevel,
          .baselevel = kTestLevel,
          .playerLeague = kTestLeague};
}

}  // namespace

std::vector<const tables::CharacterInfo*> TestMatchHeroes() {
  std::vector<const tables::CharacterInfo*> heroes;
  for (const Career career : EnumValues<Career>()) {
    if (const tables::CharacterInfo* hero = HeroOf(career)) heroes.push_back(hero);
  }
  return heroes;
}

void TestOptionScene::Build(theme::Kit& ui) {
  ui.Root().Fill();
  ui.Backdrop();
  ui.Dialog("Test match", [&] {
      aiPlayUi = ui.Switch("Opponents are AI").Name("AiPlay");
      const auto field = [&](std::string_view caption, std::string_view name) {
        Ref<ui::ComboBox> box;
        ui.Row().Gap(theme::kMargin).AlignItems(ui::Align::Center).Holds([&] {
          ui.Label(theme::kBody, std::string(caption)).Grow();
          box = ui.ComboBox().Name(std::string(name)).Width(360);
        });
        return box;
      };
      characterCareerTypeUi = field("Hero", "HeroCareer");
      aiCharacterCareerTypeUi = field("Opponents' hero", "AiHeroCareer");
      playerCountUi = field("Players", "PlayerCount");
      gameMapUi = field("Map", "GameMap");
      ui.Buttons([&] {
        ui.Button("Exit", theme::kQuiet).Name("TestExit").OnClick(this, &TestOptionScene::OnExitClicked);
        ui.Button("Start").Name("TestStart").OnClick(this, &TestOptionScene::OnStartClicked);
      });
    }).Width(760);
}

void TestOptionScene::OnStarted() {
  characterCareerTypeUi->ClearOptions();
  AddCareers(*characterCareerTypeUi);

  aiCharacterCareerTypeUi->ClearOptions();
  aiCharacterCareerTypeUi->AddOption(kRandom);
  AddCareers(*aiCharacterCareerTypeUi);

  playerCountUi->ClearOptions();
  for (const char* count : kPlayerCounts) playerCountUi->AddOption(count);

  gameMapUi->ClearOptions();
  gameMapUi->AddOption(kRandom);
  for (const tables::MapInfo& map : Tables().mapTable().records_MapInfo) gameMapUi->AddOption(MapFileName(map));
}

void TestOptionScene::OnExitClicked() { MainController::Instance().MoveToGame(SceneType::None); }

void TestOptionScene::StartGame() {
  MainController& controller = MainController::Instance();
  const bool aiPlay = aiPlayUi->isOn();
  // Ranked and person-to-person modes wait for a relay and have the server score the match, and no server has
  // arranged this one: it is played as a match of this device alone, whoever sits at its seats.
  controller.GameModeChange(GameMode::Training);
  // A seat without a hero cannot play: the first seat takes the chosen career, the others the opponents' one.
  const std::string aiCareer = aiCharacterCareerTypeUi->selectedText();
  const int32_t count = Parse<int32_t>(playerCountUi->selectedText()).value_or(0);

  RoomInfo& room = controller.roomInfo;
  room.Init(ChosenMapId(gameMapUi->selectedText()));
  for (int32_t seat = 0; seat < count; ++seat) {
    const std::string& career = seat == 0 ? characterCareerTypeUi->selectedText() : aiCareer;
    PlayerInfo player = TestSeat(seat, seat == 0 || !aiPlay, ChosenHero(career));
    if (seat > 0 && aiPlay) {
      player.aiPlayer = true;
      player.BotLevel = 0;
    }
    room.AddPlayer(std::move(player));
  }
  controller.MoveToGame(SceneType::InGame);
}

void ChangeEngineSceneUi::OnEnabled() { SetActive(false); }

void ChangeEngineSceneUi::OnChangeClicked() {
  MainController::Instance().MoveToEngineScene(engineSceneName, SceneType::None);
}

void RegisterTestScene() {
  AddTemplates({{TestOptionScene::kPath, ui::BuildAs<TestOptionScene>}});
  Scene::Current().Register(std::string(kTestScene),
                            [] { AssetManager::CreateGameObject(TestOptionScene::kPath, UIRoot::DefaultPanel()); });
}

}  // namespace orvane::lobby
