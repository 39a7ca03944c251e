/*
 * Deals a board with two seated heroes and arranges it into still scenes. OnBoard turns a map and
 * an optional arrangement into a recipe: it shows a DealtBoard, waits, then lets the arrangement
 * move heroes, change blocks or direct the camera. DealtBoard starts real rules over the map's
 * data but plays no turns, so the arrangements set the scene directly. They build on where Deal
 * leaves the heroes, blocks 5 and 13.
 */
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "rules/engine/rule_manager.h"
#include "rules/engine/seating.h"
#include "sim/screens/screen_list.h"
#include "tables/match/map_table.h"

namespace orvane::sim {
namespace {

using tables::BlockType;

constexpr uint32_t kMeadow = 10700001;
constexpr uint32_t kDunes = 10700002;
constexpr uint32_t kMarsh = 10700003;

/// A dealt board with two heroes on it, and no match being played.
class DealtBoard final : public Component, private rules::IEventListener {
 public:
  static DealtBoard& Show(uint32_t mapID) {
    auto& board = *Node::Create("DealtBoard")->Add<DealtBoard>();
    board.Deal(mapID);
    return board;
  }

  // Moves the model alone; the rules are not told, so their idea of where the player stands does
  // not change.
  void Put(match::GamePlayer& hero, uint32_t block) const {
    hero.node()->SetPosition(map->FindBlock(block)->GetTopPos());
  }

  void Change(uint32_t block, BlockType kind, uint32_t level) const {
    // RefreshBlocks is given just the block's number, so the new kind and level must already be in
    // the map data.
    map->mapData()->ChangeBlockTo(block, kind, level);
    map->RefreshBlocks({block});
  }

  Ref<match::MapLoader> map;
  Ref<match::InGameCamera> camera;
  std::vector<match::GamePlayer*> heroes;

 private:
  // The order matters: the rules are built on the map's data, so SetMapData comes before them;
  // both players are seated before StartGame; and CreateResources receives the finished list of
  // heroes.
  void Deal(uint32_t mapID) {
    const tables::MapInfo* info = Tables().mapTable().GetMapInfo(mapID);
    camera = Instantiate<match::InGameCamera>(match::InGameCamera::kPath);
    map = Instantiate<match::MapLoader>(info->mapResFile);
    map->SetMapData(info);
    // The listener is a private base, so the conversion has to happen inside this class;
    // std::make_unique could not make it from a plain *this.
    IEventListener& listener = *this;
    m_rules = std::make_unique<rules::RuleManager>(Tables(), rules::MatchOptions(), map->mapData(), 1, listener);
    Seat(1, {.heroID = 10100002, .fortID = 10400003}, "Heroes/Firewizard");
    Seat(2, {.heroID = 10100001, .fortID = 10400001}, "Heroes/Vampire");
    m_rules->StartGame();
    map->Init(nullptr);
    map->CreateResources(heroes);
    Put(*heroes[0], 5);
    Put(*heroes[1], 13);
    Loading::Instance().LoadEnd = true;
  }

  // Call it in player order, since heroes[0] is taken to be player 1, the local one. It needs
  // m_rules to exist, because the hero's player comes from seating the loadout there.
  void Seat(uint32_t number, const rules::SeatLoadout& loadout, std::string_view model) {
    MainController::Instance().roomInfo.AddPlayer({.playerNumber = number, .baseId = loadout.fortID});
    auto* hero = heroes.emplace_back(Instantiate<match::GamePlayer>(model));
    hero->Initialize();
    hero->player = rules::SeatPlayer(*m_rules, number, loadout);
    hero->isLocalPlayer = number == 1;
  }

  // Events from the rules are dropped, so nothing on the board reacts to them; a refusal is
  // logged.
  void OnEventReceive(rules::RuleEventType, const rules::EventProtocolPtr&, const rules::InvalidRuleEventPtr& refusal,
                      uint32_t) override {
    if (refusal) LogError("The rules have refused a request");
  }

  // Declared last and therefore destroyed first, ahead of the reference to the map whose data it
  // was built on.
  std::unique_ptr<rules::RuleManager> m_rules;
};

ScreenRecipe OnBoard(std::string name, uint32_t mapID, const std::function<void(DealtBoard&)>& arrange = nullptr) {
  // Capturing by value copies the arrangement, which is needed because the parameter may refer to
  // a temporary that is gone when the recipe runs. A null arrangement leaves the board as dealt.
  // No wait follows the arrangement.
  return {std::move(name), [=](Stage& stage) {
            constexpr double kUntilCloudsAreOut = 6;
            DealtBoard& board = DealtBoard::Show(mapID);
            stage.Wait(kUntilCloudsAreOut);
            if (arrange) arrange(board);
          }};
}

// Hands out blocks in list order, skipping base portals: five kinds at three levels, then three
// kinds at level 1. That takes 5 * 3 + 3 = 18 blocks, so the map must have at least that many
// free.
void LayOutEveryKind(DealtBoard& board) {
  using enum BlockType;
  std::vector<match::GameBlock*> free =
      board.map->FindBlocksWithPredicate([](const match::GameBlock* block) { return !block->isBlockBasePortal(); });
  const rules::BlockNumbers numbers = match::MapLoader::ConvertBlocksToBlockNums(free);
  auto next = numbers.begin();
  for (const BlockType kind : {AddHP, MagicCircle, ItemBox, MonsterNest, Trap}) {
    for (const uint32_t level : {1, 2, 3}) board.Change(*next++, kind, level);
  }
  for (const BlockType kind : {Attack, Dealer, Basic}) board.Change(*next++, kind, 1);
  board.Put(*board.heroes[0], 1);
  board.Put(*board.heroes[1], 19);
}

void FaceMonster(DealtBoard& board) {
  // Deal has already put the first hero on block 5, so the nest appears under him and he need not
  // be moved.
  board.Change(5, BlockType::MonsterNest, 3);
  board.camera->CameraEvent(board.heroes[0], match::CameraActionType::BlockMonster, match::GameType::Play, nullptr);
  board.map->FindBlock(5)->PlayerArrived(board.heroes[0], nullptr, nullptr);
}

void DropCage(DealtBoard& board) {
  match::GamePlayer& prisoner = *board.heroes[0];
  // Block 13 is where Deal put the second hero, so he is sent on to 21 to leave the prisoner alone
  // there.
  board.Put(prisoner, 13);
  board.Put(*board.heroes[1], 21);
  auto& cage = *Instantiate<match::GamePrison>(match::GamePrison::kPath);
  cage.node()->SetPosition(prisoner.node()->position() + kUp * cage.liftUpHeight);
  // Keeping the world position holds the prisoner on the block; otherwise his old position would
  // be read as an offset from the raised cage.
  prisoner.node()->SetParent(&cage, Keep::kWorld);
  prisoner.avatar->SetActive(false);
}

// The map must have a child named "AttackCenter". The hero and the aim of camera 2 both use its
// position, which keeps him in the centre of the view.
void EnterAttackStage(DealtBoard& board) {
  Node& stage = *board.map->node()->FindChild("AttackCenter");
  board.heroes[0]->node()->SetPosition(stage.position());
  board.map->SelectCameraNumber(2)->node()->Face(stage.position());
}

void OfferBlocks(DealtBoard& board) {
  board.map->EnableBlockSelectWithSpecificBlocks({2, 3, 4, 9, 10, 22}, nullptr, match::SelectEffectType::Green,
                                                 nullptr);
  // The camera goes to the second hero, who still stands on block 13, which is not among the six
  // offered.
  board.camera->CameraEvent(board.heroes[1], match::CameraActionType::NormalTargetZoomIn, match::GameType::Play,
                            nullptr);
}

}  // namespace

ScreenList BoardScreens() {
  return {OnBoard("board-meadow", kMeadow),
          OnBoard("board-dunes", kDunes),
          OnBoard("board-marsh", kMarsh),
          OnBoard("board-every-block", kMeadow, LayOutEveryKind),
          OnBoard("board-monster", kDunes, FaceMonster),
          OnBoard("board-cage", kMarsh, DropCage),
          OnBoard("board-attack-stage", kMeadow, EnterAttackStage),
          OnBoard("board-close-up", kMarsh, OfferBlocks)};
}

}  // namespace orvane::sim
