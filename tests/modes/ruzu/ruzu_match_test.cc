#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/app/main_controller.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "core/random.h"
#include "engine/scene/app.h"
#include "match/templates.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "protocol/records/relay.h"
#include "tables/built_tables.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;

constexpr int32_t kRoomSeed = 5151;
constexpr double kFrame = 1.0 / 60;
constexpr int32_t kSeatHp = 30;
constexpr int32_t kSeatAp = 9;
constexpr uint32_t kHero = 10100001;
constexpr int32_t kRoomSize = 8;
constexpr uint32_t kPotion = 30301008;

/// Dice of many kinds, and the cards of the mode that are not dice.
std::vector<uint32_t> RuzuDeck() {
  std::vector<uint32_t> deck;
  for (uint32_t id = 30300001; id <= 30300023; ++id) deck.push_back(id);
  for (const uint32_t id : {30301006u, 30301008u, 30301009u, 30301013u, 30301019u, 30301020u, 30301087u, 30301103u}) {
    deck.push_back(id);
  }
  return deck;
}

using Relay = std::deque<NetMessagePtr>;

/// One device of a Ruzu Daza match: an App of its own with the starter tables, and the manager with a seat for every
/// room player as the scene would place them. Room players 0 to 3 are one team and 4 to 7 the other. The person on it
/// plays a card that is not a die on odd turns, then its first die, and its first die again as its attack.
class RuzuClient {
 public:
  RuzuClient(uint32_t appSeed, int32_t localId, const std::vector<bool>& isAI, Relay& relay, int32_t stride,
             bool autoPlay = true)
      : stride(stride), autoPlay(autoPlay), m_app({.seed = appSeed}) {
    App::Scope scope(m_app);
    RegisterClient();
    match::RegisterMatch();
    ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
    ClientTables::Instance().data().LoadEventModeTable();
    UIRoot::WakeUp();
    RoomInfo& room = MainController::Instance().roomInfo;
    room = {};
    room.RandomSeed = kRoomSeed;
    room.LocalPlayerIdx = localId;
    for (int32_t id = 0; id < static_cast<int32_t>(isAI.size()); ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.playerNumber = static_cast<uint32_t>(id) + 1;
      player.playGUID = "guid" + std::to_string(id);
      player.aiPlayer = isAI[static_cast<size_t>(id)];
      player.isLocalPlayer = id == localId;
      player.characterId = kHero;
      player.TeamNumber = id / HeroJackManager::kTeamSize;
      room.AddPlayer(player);
    }
    mode = Node::Create("Ruzu")->Add<HeroJackManager>();
    mode->StartRoutine(mode->Initialize());
    for (int i = 0; i < 8; ++i) m_app.Step(kFrame);
    // The test is the relay: what a client sends goes into one queue, which every client then hears in one order.
    GameNetwork::Instance().SetNetwork(GameNetwork::NetworkType::Local);
    GameNetwork::Instance().BindRelayMessageEvent(
        {kNoOwner, [&relay](int32_t, const NetMessagePtr& message) { relay.push_back(message); }}, nullptr);
    std::vector<uint32_t> deck = RuzuDeck();
    const std::vector<RuzuSeatPlace> places = PlaceRuzuSeats(room);
    for (int32_t id = 0; id < static_cast<int32_t>(isAI.size()); ++id) {
      const RuzuSeatPlace place = places[static_cast<size_t>(id)];
      auto* seat = Node::Create("Seat", mode->node())->Add<HeroJackPlayer>();
      seat->SetId(id, place.seatIdx, "guid" + std::to_string(id), kHero, 0);
      seat->Initialize(id == localId ? 1 : (isAI[static_cast<size_t>(id)] ? 2 : 0));
      seat->TeamIndex = place.teamIndex;
      seat->SetHP(kSeatHp);
      seat->SetAP(kSeatAp);
      Shuffle(deck, *mode);
      seat->InitCardControl(*mode, deck);
      mode->SetHerojackPlayer(place.seatIdx, seat);
    }
    mode->InitLevelJoinedRoomPlayers();
    mode->isConnectedRelay = true;
    mode->onTurnEnd.Add(mode, [this] { digests[{mode->turnCount, mode->behaviourCount}] = mode->RuzuStateDigest(); });
    mode->InitDrawCardFirst();
    mode->StartRoutine(mode->StartPlayerTurn(), "Turn");
  }

  void Step() {
    App::Scope scope(m_app);
    m_app.Step(kFrame * stride);
    if (autoPlay) Act();
  }

  void Hear(const NetMessage& message) {
    App::Scope scope(m_app);
    // Through the wire format, as a relay would pass it on.
    mode->OnNetMessage(0, NetMessage::Deserialize(message.messageType(), message.SerializeMsg()));
  }

  bool IsDecided() const { return mode->victoryTeamIndex >= 0; }

  template <class F>
  void As(F action) {
    App::Scope scope(m_app);
    action();
  }

  HeroJackPlayer& Local() const { return *mode->RuzuSeat(mode->myJackIndex); }

  const int32_t stride;
  const bool autoPlay;
  HeroJackManager* mode = nullptr;
  std::map<std::pair<int32_t, int32_t>, std::string> digests;

 private:
  void Act() {
    HeroJackPlayer& local = Local();
    if (!mode->isStateCardPlay || m_sentAt == mode->behaviourCount) return;
    const bool isAttack = mode->curCloseTeamIdx >= 0;
    if (isAttack && (mode->curCloseTeamIdx != mode->myTeamIndex || local.isDeath || local.IsSendAttackDice)) return;
    if (!isAttack && local.isSendCardJack) return;
    const JackCardControl& cards = *local.CardCtrl;
    if (!isAttack && mode->turnCount % 2 == 1 && m_comboAt != mode->behaviourCount) {
      m_comboAt = mode->behaviourCount;
      for (const JackCardControl::CardData& card : cards.HandCardPile()) {
        const tables::ActionCardData* row = cards.Find(card.cardId);
        if (!row || row->isDiceCard() || row->isPassiveCard()) continue;
        GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, card.cardId, card.uniqueNumber,
                                      SelectCardState::Normal);
        return;
      }
    }
    int32_t unique = 0;
    const uint32_t die = mode->GetFirstDiceCard(mode->myJackIndex, unique);
    m_sentAt = mode->behaviourCount;
    GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, die, unique,
                                  isAttack ? SelectCardState::Attack : SelectCardState::Normal);
  }

  App m_app;
  int32_t m_sentAt = -1;
  int32_t m_comboAt = -1;
};

void Deliver(Relay& relay, const std::vector<std::unique_ptr<RuzuClient>>& clients) {
  while (!relay.empty()) {
    const NetMessagePtr message = relay.front();
    relay.pop_front();
    for (const auto& client : clients) client->Hear(*message);
  }
}

TEST(RuzuSeatsTest, TheOtherSideSitsFirstOurSideAfterAndTheLocalPlayerLast) {
  struct Case {
    int32_t local;
    std::vector<int32_t> seats;
  };
  // Room players 0 to 3 are team A and 4 to 7 team B; the local player's side is side 0 whatever its team.
  const std::vector<Case> cases = {
      {.local = 2, .seats = {4, 5, 7, 6, 0, 1, 2, 3}},
      {.local = 5, .seats = {0, 1, 2, 3, 4, 7, 5, 6}},
  };
  for (const Case& c : cases) {
    RoomInfo room;
    room.LocalPlayerIdx = c.local;
    for (int32_t id = 0; id < kRoomSize; ++id) {
      PlayerInfo player;
      player.playerId = id;
      player.TeamNumber = id / HeroJackManager::kTeamSize;
      room.AddPlayer(player);
    }
    const std::vector<RuzuSeatPlace> places = PlaceRuzuSeats(room);
    ASSERT_EQ(places.size(), c.seats.size());
    for (int32_t id = 0; id < kRoomSize; ++id) {
      const RuzuSeatPlace place = places[static_cast<size_t>(id)];
      EXPECT_EQ(place.seatIdx, c.seats[static_cast<size_t>(id)]) << "local " << c.local << " player " << id;
      EXPECT_EQ(place.teamIndex, id / HeroJackManager::kTeamSize == c.local / HeroJackManager::kTeamSize ? 0 : 1);
    }
  }
}

TEST(RuzuMapTest, EverySeedPicksAnArenaTheSameWayAndANegativeOneStillPicksOne) {
  const size_t count = HeroJackManager::mapPrefabPaths.size();
  EXPECT_EQ(HeroJackManager::mapPrefabPaths[SelectRuzuMap(13, count)], "Map/Map_MJ_02");
  EXPECT_EQ(SelectRuzuMap(0, count), 0u);
  EXPECT_EQ(SelectRuzuMap(-1, count), 5u);
  EXPECT_EQ(SelectRuzuMap(-13, count), 5u);
  EXPECT_EQ(SelectRuzuMap(INT64_MIN, count), 4u);
}

/// Two people on opposite sides and six computer seats, on two devices at different frame rates: whatever each
/// device's pace, both reach every turn's end in the same state, and the match is decided.
class RuzuLockstepTest : public testing::TestWithParam<uint32_t> {};

TEST_P(RuzuLockstepTest, TwoDevicesOnOppositeSidesStayTogether) {
  Relay relay;
  std::vector<bool> isAI(kRoomSize, true);
  isAI[1] = false;
  isAI[6] = false;
  std::vector<std::unique_ptr<RuzuClient>> clients;
  clients.push_back(std::make_unique<RuzuClient>(GetParam(), 1, isAI, relay, 1));
  clients.push_back(std::make_unique<RuzuClient>(GetParam() + 1, 6, isAI, relay, 5));
  const auto isDone = [&] {
    for (const auto& client : clients) {
      if (!client->IsDecided()) return false;
    }
    return true;
  };
  for (int32_t frame = 0; frame < 60 * 60 * 30 && !isDone(); ++frame) {
    for (const auto& client : clients) {
      if (frame % client->stride == 0) client->Step();
    }
    Deliver(relay, clients);
  }
  ASSERT_TRUE(isDone()) << "the match hung:\n"
                        << clients[0]->mode->RuzuStateDigest() << "\n\n"
                        << clients[1]->mode->RuzuStateDigest();
  int32_t compared = 0;
  for (const auto& [turn, digest] : clients[0]->digests) {
    const auto other = clients[1]->digests.find(turn);
    ASSERT_NE(other, clients[1]->digests.end()) << "turn " << turn.first;
    EXPECT_EQ(digest, other->second) << "at turn " << turn.first;
    ++compared;
  }
  EXPECT_GE(compared, 3);
  // The same side has won on both, each from its own side of the board.
  const int32_t won0 = clients[0]->mode->victoryTeamIndex == 0 ? 0 : 1;
  const int32_t won1 = clients[1]->mode->victoryTeamIndex == 0 ? 1 : 0;
  EXPECT_EQ(won0, won1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RuzuLockstepTest, testing::Values(1u, 7u, 23u));

/// A device alone with its player, who plays nothing by itself, among seven computer seats.
class RuzuAloneTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<bool> isAI(kRoomSize, true);
    isAI[0] = false;
    clients.push_back(std::make_unique<RuzuClient>(3, 0, isAI, relay, 1, false));
    RunUntil([&] { return mode().isStateCardPlay; });
  }
  void Run() {
    clients[0]->Step();
    Deliver(relay, clients);
  }
  void RunUntil(const std::function<bool()>& condition) {
    for (int32_t frame = 0; frame < 60 * 60 && !condition(); ++frame) Run();
    ASSERT_TRUE(condition());
  }
  void Play(uint32_t cardId, int32_t unique, SelectCardState state = SelectCardState::Normal) {
    clients[0]->As(
        [&] { GameMessageSender::SelectCard(mode().localPlayerNumber, mode().behaviourCount, cardId, unique, state); });
    Run();
  }
  HeroJackManager& mode() const { return *clients[0]->mode; }
  HeroJackPlayer& seat() const { return clients[0]->Local(); }
  JackCardControl& cards() const { return *seat().CardCtrl; }

  Relay relay;
  std::vector<std::unique_ptr<RuzuClient>> clients;
};

TEST_F(RuzuAloneTest, ARefusedChoiceLeavesTheSeatWaitingForItsNextOne) {
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  ASSERT_NE(die, 0u);
  const size_t held = mode().heroJackDiceNumberList[0].size();
  struct Refused {
    const char* what;
    uint32_t cardId;
    SelectCardState state;
  };
  // None of these is played, and after each the seat's own die still is.
  for (const Refused& refused : {Refused{"a card without a row", 99999999, SelectCardState::Normal},
                                 Refused{"an attack die in the jack phase", die, SelectCardState::Attack}}) {
    SCOPED_TRACE(refused.what);
    Play(refused.cardId, unique, refused.state);
    EXPECT_FALSE(seat().isSendCardJack);
    EXPECT_EQ(mode().heroJackDiceNumberList[0].size(), held);
  }
  // Nor a card that is not a die, sent as an attack die: it stays in the hand.
  int32_t potion = 0;
  cards().AddHandCard(kPotion, potion);
  Play(kPotion, potion, SelectCardState::Attack);
  EXPECT_TRUE(cards().HasHandCard(kPotion, potion));
  EXPECT_FALSE(seat().IsSendAttackDice);
  Play(die, unique);
  EXPECT_TRUE(seat().isSendCardJack);
  EXPECT_EQ(mode().heroJackDiceNumberList[0].size(), held + 1);
  // A second die of the phase, as a substitute that crossed the player's own choice, is dropped.
  int32_t second = 0;
  const uint32_t again = mode().GetFirstDiceCard(mode().myJackIndex, second);
  Play(again, second);
  EXPECT_EQ(mode().heroJackDiceNumberList[0].size(), held + 1);
}

TEST_F(RuzuAloneTest, AHandWithoutDiceStillEndsItsJackWithTheDefaultDie) {
  cards().RemoveCardAllFromHand();
  int32_t unique = -1;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  ASSERT_NE(mode().defaultCardData, nullptr);
  EXPECT_EQ(die, mode().defaultCardData->id);
  EXPECT_EQ(unique, 0);
  Play(die, unique, SelectCardState::TimeOver);
  EXPECT_TRUE(seat().isSendCardJack);
  EXPECT_TRUE(seat().isCompleteCardJack);
}

TEST_F(RuzuAloneTest, ASideIsJudgedByItsTotalAgainstTheTarget) {
  struct Case {
    std::vector<int32_t> dice;
    int32_t target;
    int32_t result;
  };
  const std::vector<Case> cases = {
      {{4, 4}, 8, Consts::JACK_HIT},        {{3, 3}, 8, Consts::JACK_POT},     {{5}, 8, Consts::JACK_SUCCESS},
      {{5, 5, 5, -6}, 9, Consts::JACK_HIT}, {{2, 3}, 8, Consts::JACK_SUCCESS},
  };
  for (const Case& c : cases) {
    mode().heroJackDiceNumberList[1] = c.dice;
    mode().targetDiceNum = c.target;
    mode().CheckDiceJack(1);
    EXPECT_EQ(mode().jackResult[1], c.result) << "target " << c.target;
  }
}

TEST_F(RuzuAloneTest, ADieOfTwoOrThreeTimesStoresItsMultipleAndShowsTheDie) {
  struct Case {
    tables::CardAction action;
    int32_t die;
    int32_t stored;
  };
  const std::vector<Case> cases = {
      {tables::CardAction::RollDiceDouble, 4, 8},
      {tables::CardAction::RollDiceDnR, -3, -6},
      {tables::CardAction::RollDiceTriple, 2, 6},
      {tables::CardAction::RollDice, 5, 5},
  };
  for (const Case& c : cases) {
    tables::ActionCardData card;
    card.action = c.action;
    mode().heroJackDiceNumberList[0].clear();
    EXPECT_EQ(mode().AddJackRollDice(card, 0, c.die), c.die);
    EXPECT_EQ(mode().heroJackDiceNumberList[0], std::vector<int32_t>{c.stored});
  }
}

TEST_F(RuzuAloneTest, AnAttackIsDoubledByAJackpotAndRaisedByTheTieBonusRoundedUp) {
  seat().SetAP(10);
  mode().extraDamage = 30;
  EXPECT_EQ(mode().AttackDamage(seat(), true), 26);
  EXPECT_EQ(mode().AttackDamage(seat(), false), 13);
  mode().extraDamage = 0;
  EXPECT_EQ(mode().AttackDamage(seat(), false), 10);
}

TEST_F(RuzuAloneTest, ADollReturnsToEachAttackerInTheOrderTheyWereFirstRecorded) {
  HeroJackPlayer& holder = seat();
  holder.AddReturnDamage(6, 12);
  holder.AddReturnDamage(4, 7);
  holder.AddReturnDamage(6, 1);
  EXPECT_EQ(holder.GetReturnDamagePlayerIds(), (std::vector<int32_t>{6, 4}));
  EXPECT_EQ(holder.returnDamageDict.at(6), 13);
  holder.ClearReturnDamage();
  EXPECT_TRUE(holder.returnDamageDict.empty());
  EXPECT_EQ(holder.VoodooDollFlag, HeroJackPlayer::kDollUnknown);
}

TEST_F(RuzuAloneTest, AHealingRaisesTheFallenWithOneHitPointAndTheirSkill) {
  HeroJackPlayer& fallen = *mode().RuzuSeat(4);
  fallen.SetHP(0);
  fallen.SetDeath();
  mode().HandleSkillActive(fallen, true);
  const auto type = mode().eventModeTable->GetHeroSkillType(fallen.CharacterId);
  // Every hero of the side is of one kind here: the skill stays while another of its kind stands.
  EXPECT_TRUE(mode().HasMobjackSkill(0, type));
  const int32_t before = mode().RuzuSeat(5)->HP;
  clients[0]->As([&] { mode().ExecuteAddHPs(0, 30, true); });
  EXPECT_FALSE(fallen.isDeath);
  EXPECT_EQ(fallen.HP, 1);
  EXPECT_EQ(mode().RuzuSeat(5)->HP, before + 30);
}

// The computer's attackers choose their dice as the attack phase opens; one raised by a potion after that would be
// waited for by its side for ever. Raised by the healing of a jack hit, before the phase opens, it attacks.
TEST_F(RuzuAloneTest, AHeroRaisedDuringItsSidesAttackSitsThatAttackOut) {
  for (const bool isPhaseOpen : {true, false}) {
    SCOPED_TRACE(isPhaseOpen ? "a potion in the attack phase" : "the healing of a jack hit");
    HeroJackPlayer& fallen = *mode().RuzuSeat(4);
    fallen.SetHP(0);
    fallen.SetDeath();
    fallen.IsSendAttackDice = false;
    fallen.IsCompleteAttackDice = false;
    mode().curCloseTeamIdx = 0;
    mode().isStateCardPlay = isPhaseOpen;
    clients[0]->As([&] { mode().ExecuteAddHPs(0, 30, true); });
    EXPECT_FALSE(fallen.isDeath);
    EXPECT_EQ(fallen.IsSendAttackDice, isPhaseOpen);
    EXPECT_EQ(fallen.IsCompleteAttackDice, isPhaseOpen);
  }
}

TEST_F(RuzuAloneTest, APotionPlayedLetsThePlayerPlayOnAndStillOweTheirDie) {
  int32_t unique = 0;
  cards().AddHandCard(kPotion, unique);
  Play(kPotion, unique);
  EXPECT_FALSE(cards().HasHandCard(kPotion, unique));
  EXPECT_FALSE(seat().isSendCardJack);
  int32_t dieUnique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, dieUnique);
  Play(die, dieUnique);
  EXPECT_TRUE(seat().isSendCardJack);
}

/// Attack phases of a device alone, with the cards of the defenders set by the test as each phase opens.
class RuzuDefenceTest : public RuzuAloneTest {
 protected:
  static constexpr uint32_t kShield = 30301006;
  static constexpr uint32_t kDoll = 30301087;

  /// Plays the local seat's jack dice until an attack phase opens.
  void PlayToAttack() {
    RunUntil([&] {
      if (mode().IsAttackTurn()) return mode().isStateCardPlay;
      if (mode().isStateCardPlay && !seat().isSendCardJack) PlayFirstDie(SelectCardState::Normal);
      return false;
    });
  }

  /// Plays the local seat's attack die when its side attacks, then every frame until the next turn, or for a while
  /// once the match is decided.
  void PlayOutAttack(const std::function<void()>& eachFrame) {
    const int32_t turn = mode().turnCount;
    if (mode().curCloseTeamIdx == mode().myTeamIndex && !seat().isDeath) PlayFirstDie(SelectCardState::Attack);
    int32_t decidedFrames = 0;
    RunUntil([&] {
      eachFrame();
      if (mode().victoryTeamIndex >= 0) ++decidedFrames;
      return mode().turnCount > turn || decidedFrames > kDecidedFrames;
    });
  }

  static constexpr int32_t kDecidedFrames = 5 * 60;

  void PlayFirstDie(SelectCardState state) {
    int32_t unique = 0;
    const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
    Play(die, unique, state);
  }

  /// No seat keeps a shield or a doll of its own, so that only what the test gives fires.
  void TakeShieldsAndDolls() {
    for (HeroJackPlayer* each : mode().SeatsInRoomOrder()) {
      const tables::ActionCardData* card = nullptr;
      while (each->CardCtrl->HasShieldCard(card)) each->CardCtrl->UseShieldCard(card->id);
      while (each->CardCtrl->HasVoodooDollCard(card)) each->CardCtrl->UseVoodoCard(card->id);
    }
  }

  std::vector<HeroJackPlayer*> Side(bool isAttacking) const {
    std::vector<HeroJackPlayer*> side;
    for (HeroJackPlayer* each : mode().SeatsInRoomOrder()) {
      if ((each->TeamIndex == mode().curCloseTeamIdx) == isAttacking) side.push_back(each);
    }
    return side;
  }

  void Give(HeroJackPlayer& holder, uint32_t cardId) {
    int32_t unique = 0;
    holder.CardCtrl->AddHandCard(cardId, unique);
  }

  static bool Holds(const HeroJackPlayer& holder, uint32_t cardId) {
    return holder.CardCtrl->GetHandCard(cardId).cardId == cardId;
  }
};

// Each living defender holds one shield: the hit that reaches it fires the shield once, which holds off every hit of
// the turn when it succeeds and lets them all land when it fails; a defender nobody aims at keeps its shield.
TEST_F(RuzuDefenceTest, AShieldFiresAtTheFirstHitAndHoldsOrFailsForTheTurn) {
  int32_t fired = 0;
  for (int32_t phase = 0; phase < 4 && mode().victoryTeamIndex < 0; ++phase) {
    PlayToAttack();
    TakeShieldsAndDolls();
    std::map<HeroJackPlayer*, int32_t> hpBefore;
    for (HeroJackPlayer* defender : Side(false)) {
      if (defender->isDeath) continue;
      Give(*defender, kShield);
      hpBefore[defender] = defender->HP;
    }
    std::map<HeroJackPlayer*, bool> outcome;
    PlayOutAttack([&] {
      for (const auto& [defender, hp] : hpBefore) {
        if (defender->IsExecuteShieldCard) outcome.try_emplace(defender, defender->IsSuccessShield);
      }
    });
    for (const auto& [defender, hp] : hpBefore) {
      SCOPED_TRACE(defender->jackPlayerIdx);
      const auto shown = outcome.find(defender);
      EXPECT_EQ(Holds(*defender, kShield), shown == outcome.end()) << "a shield fires once it is hit, and only then";
      if (shown == outcome.end()) continue;
      ++fired;
      if (shown->second) {
        EXPECT_EQ(defender->HP, hp) << "a shield that holds blocks every hit of the turn";
      } else {
        EXPECT_LT(defender->HP, hp) << "the hits that waited land when the shield fails";
      }
    }
  }
  EXPECT_GT(fired, 0);
}

// Each living defender holds a doll: once every hit has landed, each attacker takes back what it dealt to a holder, and
// the holder's doll has left its hand; a holder that was not hit keeps its doll.
TEST_F(RuzuDefenceTest, ADollHitsBackEachAttackerWithWhatItDealtOnceTheAttackIsOver) {
  int32_t returned = 0;
  for (int32_t phase = 0; phase < 4 && mode().victoryTeamIndex < 0; ++phase) {
    PlayToAttack();
    TakeShieldsAndDolls();
    std::map<HeroJackPlayer*, int32_t> hpBefore;
    std::map<HeroJackPlayer*, int32_t> mvpBefore;
    for (HeroJackPlayer* attacker : Side(true)) hpBefore[attacker] = attacker->HP;
    for (HeroJackPlayer* defender : Side(false)) {
      if (defender->isDeath) continue;
      Give(*defender, kDoll);
      mvpBefore[defender] = defender->MvpDamage;
    }
    std::map<HeroJackPlayer*, OrderedMap<int32_t, int32_t>> records;
    PlayOutAttack([&] {
      for (const auto& [holder, mvp] : mvpBefore) {
        if (!holder->returnDamageDict.empty()) records[holder] = holder->returnDamageDict;
      }
    });
    std::map<int32_t, int32_t> owed;
    for (const auto& [holder, mvp] : mvpBefore) {
      SCOPED_TRACE(holder->jackPlayerIdx);
      const auto recorded = records.find(holder);
      if (holder->isDeath) continue;  // a fallen holder returns nothing
      EXPECT_EQ(Holds(*holder, kDoll), recorded == records.end()) << "the doll is played when it answers";
      if (recorded == records.end()) continue;
      int32_t total = 0;
      for (const auto& [attackerIdx, damage] : recorded->second) {
        owed[attackerIdx] += damage;
        total += damage;
      }
      EXPECT_EQ(holder->MvpDamage, mvp + total) << "what a doll returns is its holder's damage";
    }
    for (const auto& [attacker, hp] : hpBefore) {
      SCOPED_TRACE(attacker->jackPlayerIdx);
      const auto debt = owed.find(attacker->jackPlayerIdx);
      if (debt == owed.end()) continue;
      EXPECT_EQ(attacker->HP, std::max(0, hp - debt->second));
      ++returned;
    }
  }
  EXPECT_GT(returned, 0);
}

/// This device's player on one side and another person on the other, whose messages the test sends, with a relay room
/// that the test tells of comings and goings; the computer has the other six seats.
class RuzuPartyTest : public RuzuAloneTest {
 protected:
  static constexpr int32_t kOtherId = 4;

  void SetUp() override {
    std::vector<bool> isAI(kRoomSize, true);
    isAI[0] = false;
    isAI[kOtherId] = false;
    clients.push_back(std::make_unique<RuzuClient>(3, 0, isAI, relay, 1, false));
    clients[0]->As([&] {
      RelayNetwork& room = NetworkManager::Instance().RelayNetworkInit();
      room.playerJoinRoom = {"guid0", "guid" + std::to_string(kOtherId)};
      mode().RegisterFirstRelay();
      mode().isStartedGameInit = true;
    });
    RunUntil([&] { return mode().isStateCardPlay; });
  }
  HeroJackPlayer& Other() const { return static_cast<HeroJackPlayer&>(*mode().SeatOfPlayerId(kOtherId)); }
  /// The other person's first die, as its device would send it.
  void OtherPlays(SelectCardState state) {
    int32_t unique = 0;
    const uint32_t die = mode().GetFirstDiceCard(Other().jackPlayerIdx, unique);
    clients[0]->As([&] { GameMessageSender::SelectCard(kOtherId + 1, mode().behaviourCount, die, unique, state); });
    Run();
  }
  /// This device's player plays its first die in each phase that wants one, and the other's timer runs out.
  void PlayStep() {
    if (mode().isStateCardPlay && m_playedAt != mode().behaviourCount) {
      m_playedAt = mode().behaviourCount;
      const bool isAttack = mode().curCloseTeamIdx >= 0;
      if (!isAttack || (mode().curCloseTeamIdx == mode().myTeamIndex && !seat().isDeath)) {
        int32_t unique = 0;
        const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
        Play(die, unique, isAttack ? SelectCardState::Attack : SelectCardState::Normal);
      }
      clients[0]->As([&] { mode().OnTurnTimeOver_Enemy(); });
    }
    Run();
  }
  void OtherEndsStep() {
    clients[0]->As([&] {
      auto message = std::make_shared<TurnEndMsg>();
      message->behaviourCount = mode().behaviourCount;
      message->playerSlot = kOtherId;
      GameNetwork::Instance().Send(message, 0);
    });
    Run();
  }

 private:
  int32_t m_playedAt = -1;
};

// A device that lags may hear the whole of an attack phase before it opens it: the other side's die, its end of the
// phase and then that its player's connection dropped. The phase then ends as it opens and must stay closed, or the
// choices of the next step would be taken before that step's draws.
TEST_F(RuzuPartyTest, AnAttackPhaseEndedByItsHeldBackChoicesStaysClosed) {
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  OtherPlays(SelectCardState::Normal);
  RunUntil([&] { return mode().isSendTurnEndMessage; });
  // The other side is nearer the target and attacks, with its person alone standing; ours defends.
  mode().targetDiceNum = 10;
  mode().playerDiceTotal = {0, 10};
  for (HeroJackPlayer* seat : mode().TeamSeats(1)) {
    if (seat->playerId == kOtherId) continue;
    seat->SetHP(0);
    seat->SetDeath();
  }
  OtherEndsStep();
  ASSERT_EQ(mode().curCloseTeamIdx, 1);
  const int32_t attack = mode().behaviourCount;
  ASSERT_FALSE(mode().isStateCardPlay);

  OtherPlays(SelectCardState::Attack);
  OtherEndsStep();
  clients[0]->As([&] {
    NetworkManager::relayNetworkInstance()->networkListener().delegateDisconnectRoomPlayer(
        protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = "guid" + std::to_string(kOtherId)});
  });
  RunUntil([&] { return Contains(mode().processedBehaviourList, attack); });
  EXPECT_TRUE(Other().IsSendAttackDice);
  EXPECT_FALSE(mode().isStateCardPlay);

  RunUntil([&] { return mode().behaviourCount == attack + 1; });
  OtherPlays(SelectCardState::Normal);
  EXPECT_TRUE(mode().netMessageQueueDict.contains(attack + 1)) << "held back until the next jack phase opens";
}

// A quick device may reach the relay before a slow one: it cannot know by itself that the other will not come, so it
// plays for that seat as for one whose connection dropped, and hands it to the computer only at the step that the
// relay's exit notice makes due on every device.
TEST_F(RuzuPartyTest, APlayerNotYetAtTheRelayIsPlayedForUntilTheRelaySaysTheyWillNotCome) {
  const std::string guid = "guid" + std::to_string(kOtherId);
  clients[0]->As([&] {
    std::erase(NetworkManager::relayNetworkInstance()->playerJoinRoom, guid);
    mode().InitLevelJoinedRoomPlayers();
  });
  EXPECT_TRUE(Other().isDisconnected);
  EXPECT_FALSE(Other().isAI);
  PlayStep();
  EXPECT_TRUE(Other().isSendCardJack) << "a substitute for the one not yet there";

  const int32_t step = mode().behaviourCount;
  clients[0]->As([&] {
    NetworkManager::relayNetworkInstance()->networkListener().delegateExitRoomPlayer(
        protocol::SC_EXIT_ROOM_PLAYER{.playGuid = guid});
  });
  for (int32_t frame = 0; frame < 60 * 120 && !Other().isAI; ++frame) PlayStep();
  EXPECT_EQ(mode().behaviourCount, step + 3) << "the computer plays the seat from the third step on";
}

// Another's return changes nothing in this mode: the seat stays away, so no device counts on it at a meeting, and a
// substitute plays for it at each time-over. Its player's own die still counts when it comes first.
TEST_F(RuzuPartyTest, AnotherPlayersReturnLeavesTheSeatAwayButTheirOwnDieStillCounts) {
  const std::string guid = "guid" + std::to_string(kOtherId);
  clients[0]->As([&] {
    RelayNetworkListener& listener = NetworkManager::relayNetworkInstance()->networkListener();
    listener.delegateDisconnectRoomPlayer(protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = guid});
    listener.delegateRequestEnterGameRoomNotice(protocol::SC_MODE_ENTER_GAMEROOM_NOTICE{.playGuid = guid});
  });
  Run();
  EXPECT_TRUE(Other().isDisconnected);
  EXPECT_TRUE(Contains(mode().disconnectedPlayerList, guid));
  EXPECT_FALSE(Other().isAI) << "the computer takes a seat only at its exit";
  EXPECT_TRUE(Other().isSendCardJack) << "a substitute at once for the step under way";

  const int32_t step = mode().behaviourCount;
  for (int32_t frame = 0; frame < 60 * 120; ++frame) {
    if (mode().isStateCardPlay && mode().behaviourCount > step && !mode().IsAttackTurn()) break;
    PlayStep();
  }
  ASSERT_TRUE(mode().isStateCardPlay && mode().behaviourCount > step);
  EXPECT_FALSE(Other().isSendCardJack);
  OtherPlays(SelectCardState::Normal);
  EXPECT_TRUE(Other().isSendCardJack);
  EXPECT_FALSE(Other().IsSendCardInstead) << "the player's own die, not a substitute's";
  EXPECT_TRUE(Other().isDisconnected);
}

// With the others away, a meeting at the end of a phase ends on the first end heard. This device's own end, heard
// after that, belongs to the meeting that has ended; it must not stand for this device's end of the next one, which
// would then wait for ever, since nobody else comes.
TEST_F(RuzuPartyTest, AnEndHeardAfterItsMeetingHasEndedCountsForNothingInTheNext) {
  clients[0]->As([&] {
    NetworkManager::relayNetworkInstance()->networkListener().delegateDisconnectRoomPlayer(
        protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = "guid" + std::to_string(kOtherId)});
  });
  const auto playUntil = [&](const std::function<bool()>& condition) {
    for (int32_t frame = 0; frame < 60 * 120 && !condition(); ++frame) PlayStep();
    return condition();
  };
  ASSERT_TRUE(playUntil([&] { return mode().isSendTurnEndMessage; }));
  // The other side is nearer the target, so an attack phase follows, at whose end the step stays the same.
  mode().targetDiceNum = 10;
  mode().playerDiceTotal = {0, 10};
  ASSERT_TRUE(playUntil([&] { return mode().isStateCardPlay && mode().IsAttackTurn(); }));
  const int32_t attack = mode().behaviourCount;
  OtherEndsStep();
  ASSERT_TRUE(playUntil([&] { return Contains(mode().processedBehaviourList, attack); }));

  ASSERT_TRUE(playUntil([&] { return mode().isStateCardPlay && mode().behaviourCount > attack; }));
  const int32_t next = mode().behaviourCount;
  EXPECT_TRUE(playUntil([&] { return Contains(mode().processedBehaviourList, next); }))
      << "the meeting took this device's end for one already heard";
}

/// This device's person with two others, one on each side, among five computer seats.
class RuzuTrioTest : public RuzuAloneTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr std::array<int32_t, 2> kOthers{4, 1};

  void SetUp() override {
    std::vector<bool> isAI(kRoomSize, true);
    isAI[0] = false;
    for (const int32_t other : kOthers) isAI[static_cast<size_t>(other)] = false;
    clients.push_back(std::make_unique<RuzuClient>(3, 0, isAI, relay, 1, false));
    clients[0]->As([&] {
      RelayNetwork& room = NetworkManager::Instance().RelayNetworkInit();
      room.playerJoinRoom = {"guid0", Guid(kOthers[0]), Guid(kOthers[1])};
      mode().RegisterFirstRelay();
      mode().isStartedGameInit = true;
    });
    RunUntil([&] { return mode().isStateCardPlay; });
  }
  static std::string Guid(int32_t id) { return "guid" + std::to_string(id); }
  void Drops(int32_t id) {
    clients[0]->As([&] {
      NetworkManager::relayNetworkInstance()->networkListener().delegateDisconnectRoomPlayer(
          protocol::SC_DISCONNECT_ROOM_PLAYER{.playGuid = Guid(id)});
    });
  }
  void Ends(int32_t id) {
    clients[0]->As([&] {
      auto message = std::make_shared<TurnEndMsg>();
      message->behaviourCount = mode().behaviourCount;
      message->playerSlot = static_cast<uint32_t>(id);
      GameNetwork::Instance().Send(message, 0);
    });
    Run();
  }
};

// One of the others drops while the meeting at the end of the jack phase waits, before or after this device's own
// end comes back: the one who dropped counts as having come, and the meeting still waits for the one still playing.
TEST_P(RuzuTrioTest, AMeetingWaitsForThoseStillPlayingWhenAnotherDrops) {
  const bool isOwnEndHeardFirst = GetParam();
  int32_t unique = 0;
  const uint32_t die = mode().GetFirstDiceCard(mode().myJackIndex, unique);
  Play(die, unique);
  for (const int32_t other : kOthers) {
    HeroJackPlayer& seat = static_cast<HeroJackPlayer&>(*mode().SeatOfPlayerId(other));
    int32_t theirs = 0;
    const uint32_t their = mode().GetFirstDiceCard(seat.jackPlayerIdx, theirs);
    clients[0]->As([&] {
      GameMessageSender::SelectCard(static_cast<uint32_t>(other) + 1, mode().behaviourCount, their, theirs,
                                    SelectCardState::Normal);
    });
    Run();
  }
  for (int32_t frame = 0; frame < 60 * 60 && !mode().isSendTurnEndMessage; ++frame) clients[0]->Step();
  ASSERT_TRUE(mode().isSendTurnEndMessage);
  const int32_t step = mode().behaviourCount;
  if (isOwnEndHeardFirst) Deliver(relay, clients);
  Drops(kOthers[0]);
  Deliver(relay, clients);
  for (int32_t frame = 0; frame < 30; ++frame) Run();
  EXPECT_FALSE(Contains(mode().processedBehaviourList, step)) << "the meeting ended without the one still playing";
  Ends(kOthers[1]);
  EXPECT_TRUE(Contains(mode().processedBehaviourList, step));
}

INSTANTIATE_TEST_SUITE_P(OwnEndFirst, RuzuTrioTest, testing::Bool());

}  // namespace
}  // namespace orvane::modes
