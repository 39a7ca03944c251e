// Choices come from other players' machines: any request, in any order, with any values, must be harmless.

#include <fuzzer/FuzzedDataProvider.h>

#include "core/files.h"
#include "rules/events/card_use_data.h"
#include "rules/events/requests.h"
#include "rules/player/player.h"
#include "sim/selfplay/referee.h"
#include "sim/selfplay/self_play.h"
#include "tables/built_tables.h"
#include "tables/match/magic_data_table.h"

namespace orvane::selfplay {
namespace {

using namespace rules;

/// Makes requests out of the input. Values are mostly plausible, so that they get past the first checks.
class HostilePeer final : public IEventListener {
 public:
  // The input is shared with the caller, which has already drawn from it, and has to outlive this
  // object.
  explicit HostilePeer(FuzzedDataProvider& input) : m_input(input) {}

  // Keeps the last card use that the game announced, so that a later dice roll can carry a real
  // one.
  void OnEventReceive(RuleEventType, const EventProtocolPtr& response, const InvalidRuleEventPtr&, uint32_t) override {
    if (const auto played = As<UsePlayerCardResponseEvent>(response)) m_lastUse = played->cardUseData;
  }

  // Each pass takes at least a byte to choose a request, so the loop ends with the input. The game
  // is stored first because Send and the helpers reach it through m_game.
  void Attack(RuleManager& game) {
    m_game = &game;
    while (m_input.remaining_bytes() > 0) {
      SendOneOf<SelectFirstTurnRequestEvent, TurnInfoRequestEvent, UsePlayerCardRequestEvent,
                EscapePrisonWithBailRequestEvent, MagicFromCardRequestEvent, RollDiceRequestEvent,
                BeforeMoveRequestEvent, MoveRequestEvent, MoveDoneRequestEvent, BlockEffectRequestEvent,
                ActionDoneRequestEvent, TurnEndRequestEvent, TurnFinishRequestEvent, LevelupEnhanceRequestEvent,
                DealerSellListRequestEvent, BuyCardFromShopCardRequestEvent, PrizeRewardRequestEvent,
                SelectMagicIDRequestEvent, GameResultRequestEvent, BaseSkillApplyRequestEvent,
                MoveBlockFromCardRequestEvent, MoveBlockFromSkillRequestEvent, AdminMoveBlockRequestEvent>();
      // Checked after each request and not once at the end, so that a broken bound can be tied to
      // the request just sent.
      CheckBounds(game);
    }
  }

 private:
  // Builds a table with one Send per type and lets the input pick an entry. The order of the types
  // decides what a saved input means, so reordering or inserting one changes its replay.
  template <class... Requests>
  void SendOneOf() {
    (this->*m_input.PickValueInArray({&HostilePeer::Send<Requests>...}))();
  }

  template <class Request>
  void Send() {
    Request request;
    // Seven times in eight the request comes from the player whose turn it is, since a wrong
    // sender would hide the checks behind that one.
    request.playerNumber = IsWild() ? Any<uint32_t>(0, 3) : m_game->currentPlayerNumber();
    Fill(request);
    m_game->Event(request);
  }

  // True for one value in eight. Used-up input yields the lowest value, 0, so it is then false.
  bool IsWild() { return m_input.ConsumeIntegralInRange(0, 7) == 7; }

  template <class T>
  T Any(int least, int most) {
    // A wild value spans all of int32_t and is then cast to the field's type, so -1 becomes
    // 4294967295 in a uint32_t. This is also how values outside an enum's named ones arise.
    return static_cast<T>(IsWild() ? m_input.ConsumeIntegral<int32_t>() : m_input.ConsumeIntegralInRange(least, most));
  }

  // The fold over the comma draws the fields from left to right, and each makes its own choice
  // between a plausible and a wild value.
  template <class... Fields>
  void Scramble(int least, int most, Fields&... fields) {
    ((fields = Any<Fields>(least, most)), ...);
  }

  // Picks the id of an existing row, or a wild number that may belong to none. The table must have
  // a row, as the index runs from 0 to the count less one.
  uint32_t AnyID(const auto& rows) {
    if (IsWild()) return m_input.ConsumeIntegral<uint32_t>();
    return std::next(rows.begin(), m_input.ConsumeIntegralInRange(0, Count(rows) - 1))->id;
  }

  uint32_t AnyCardID() { return AnyID(m_game->Tables().actionCardDataTable().records_ActionCardData); }
  uint32_t AnyMagicID() { return AnyID(m_game->Tables().magicDataTable().records_MagicData); }

  /// Of either hand, or null. Now and then it is dealt on the spot, so that every card gets played.
  PlayerCardDataPtr AnyHeldCard() {
    Player& holder = IsWild() ? *m_game->players().back() : *m_game->currentPlayer();
    // Cards are dealt only while the match is being played. The drawn bool comes second, so
    // outside that state no input is spent on it.
    if (m_game->state() == RuleState::Playing && m_input.ConsumeBool()) return holder.AddPlayerCard(AnyCardID());
    // The index may lie past the end of a short hand, which is how the null comes about.
    return ValueAt(holder.cardHand.GenerateAllCardsList(), Any<int>(0, 7));
  }

  // A held card gives an id and a unique number that belong together. Without one both are made
  // up, the number mostly from 0 to 9.
  void NameCard(uint32_t& id, int& uniqueNumber) {
    const PlayerCardDataPtr card = AnyHeldCard();
    id = card ? card->id() : AnyCardID();
    uniqueNumber = card ? card->uniqueNumber : Any<int>(0, 9);
  }

  // Both lists may stay empty or name a card twice, and the sold ones may hold null. The loops end
  // at the latest with the input, as ConsumeBool then yields false.
  void FillDeal(std::vector<uint32_t>& buy, PlayerCardDataList& sell) {
    while (m_input.ConsumeBool()) buy.push_back(AnyCardID());
    while (m_input.ConsumeBool()) sell.push_back(AnyHeldCard());
  }

  // Overload resolution comes here for requests without a Fill of their own, such as
  // TurnInfoRequestEvent, and they keep their default values. A new request type with fields needs
  // its own overload, or it is sent unfilled without any error.
  void Fill(EventProtocol& /*withoutFields*/) {}

  void Fill(UsePlayerCardRequestEvent& r) {
    NameCard(r.cardID, r.cardUniqueNumber);
    Scramble(0, 2, r.targetPlayerNumber);
    // Otherwise the argument stays null, so the game meets this request both with and without one.
    if (IsWild()) r.requestArg = std::make_shared<UsePlayerCardRequestArg>(Any<UsePlayerCardRequestArg::UseType>(0, 2));
  }

  void Fill(MagicFromCardRequestEvent& r) {
    r.magicID = AnyMagicID();
    Scramble(0, 2, r.targetPlayerNumber);
    Scramble(0, 25, r.targetBlockNumber);
  }

  void Fill(RollDiceRequestEvent& r) {
    // Null until a card has been played, and possibly left over from an earlier turn.
    r.cardUseData = m_lastUse;
    Scramble(-6, 6, r.diceNumber);
  }

  void Fill(BeforeMoveRequestEvent& r) { Scramble(-25, 25, r.diceNumber, r.totalMoveCount); }

  void Fill(MoveRequestEvent& r) {
    Scramble(0, 25, r.firstMoveStartBlockNum, r.currentMoveStartBlockNum, r.finalDestBlockNum);
    Scramble(-25, 25, r.remainMoveBlockCount, r.totalMoveCount, r.moveBehaviourCount);
  }

  void Fill(MoveDoneRequestEvent& r) {
    Scramble(0, 4, r.forceMoveType, r.prevStateOption);
    // Leaves the element null in about half of the requests.
    if (!m_input.ConsumeBool()) return;
    auto& move = *(r.rollDiceMoveDoneElem = std::make_shared<RollDiceMoveDoneElement>());
    Scramble(-25, 25, move.didMovePassEnemy, move.startBlockNumber, move.destBlockNumber, move.totalMoveCount);
    while (m_input.ConsumeBool()) move.passedBlockNumbers.push_back(Any<uint32_t>(0, 25));
  }

  void Fill(BlockEffectRequestEvent& r) {
    r.magicID = AnyMagicID();
    NameCard(r.playerCardID, r.playerCardUniqueNumber);
    FillDeal(r.dealerBuyCardIDs, r.dealerSellCardDatas);
    Scramble(0, 4, r.targetPlayerNumber, r.monsterBattleStatus, r.forceMoveType, r.prevStateOption);
    Scramble(0, 25, r.targetBlockNumber);
  }

  void Fill(ActionDoneRequestEvent& r) { Scramble(0, 2, r.turnSkipType); }
  void Fill(TurnEndRequestEvent& r) { Scramble(0, 2, r.turnSkipType); }
  void Fill(LevelupEnhanceRequestEvent& r) { Scramble(0, 4, r.skillSlotNumber); }
  void Fill(DealerSellListRequestEvent& r) { Scramble(0, 4, r.numActivateCards, r.discountPercent, r.dealCardSrcType); }
  void Fill(BuyCardFromShopCardRequestEvent& r) { FillDeal(r.buyCardIDs, r.sellCardDatas); }

  void Fill(PrizeRewardRequestEvent& r) {
    Scramble(0, 25, r.rewardID);
    Scramble(0, 5, r.rewardSituation);
    r.RewardData.useCardID = AnyCardID();
  }

  void Fill(BaseSkillApplyRequestEvent& r) {
    Scramble(0, 5, r.conditionType);
    if (!m_input.ConsumeBool()) return;
    r.applyArg = std::make_shared<BaseSkillApplyArg>();
    FillDeal(r.applyArg->buyCardIDs, r.applyArg->sellCardDatas);
  }

  void Fill(MoveBlockFromCardRequestEvent& r) {
    Scramble(0, 25, r.targetBlockNumber, r.isTeleportPlayer);
    // Names any card in the tables, whether or not the player holds it.
    r.usedCardID = AnyCardID();
  }

  void Fill(MoveBlockFromSkillRequestEvent& r) { Scramble(0, 25, r.targetBlockNumber, r.skillID, r.isTeleportPlayer); }
  void Fill(AdminMoveBlockRequestEvent& r) { Scramble(0, 25, r.targetBlockNumber); }

  FuzzedDataProvider& m_input;
  // Null until Attack sets it, so no request can be made before that.
  RuleManager* m_game = nullptr;
  CardUseDataPtr m_lastUse;
};

}  // namespace
}  // namespace orvane::selfplay

// Reads the input in a fixed order: a 16-bit seed for the match setup, a bool for the opening,
// then the requests. The boards are static because the fuzzer calls this many times in one
// process, and loading them once is enough.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  static const selfplay::BoardSource boards = selfplay::BoardsIn(ProgramFolder() / "../content");
  FuzzedDataProvider input(data, size);
  selfplay::RandomChoices choices(input.ConsumeIntegral<uint16_t>());
  selfplay::HostilePeer peer(input);
  // Declared after the peer that listens to it, so that the game is destroyed first.
  const auto game = selfplay::StartRandomMatch(tables::StarterTables(), boards, choices, peer);
  // Without this, the requests meet a match whose first turn has not been selected, so both
  // openings get tried.
  if (input.ConsumeBool()) game->Event(rules::SelectFirstTurnRequestEvent());
  peer.Attack(*game);
  return 0;
}
