/*
 * Connects a running match to its rules engine. Initialize builds a LocalEventProcess and a
 * RuleManager that refer to each other, and the remaining setup calls go straight to the
 * RuleManager. After that, the Request methods pack their arguments into an event and queue it on
 * the LocalEventProcess, which passes events to the rules when UpdateLogic pumps it. Nothing is
 * returned from a request directly. Initialize must have succeeded before anything else is called,
 * since the other methods use the two objects without testing them.
 */
#include "match/flow/orvane_game_logic.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/rule_manager.h"
#include "tables/events/wanted_event_table.h"

namespace orvane::match {

namespace {

// Saves the request methods from repeating the one field they share. The remaining fields keep
// their defaults until the caller sets them.
template <class Request>
Request RequestFrom(uint32_t playerNumber) {
  Request request;
  request.playerNumber = playerNumber;
  return request;
}

// Two separate values are consulted: isWantedMode follows the current game mode, while the Wanted
// details are filled in when the account's event mode is WANTED. The options carry raw pointers,
// so whoever uses them has to keep the rows alive.
rules::MatchOptions OptionsOfCurrentMode() {
  rules::MatchOptions options{.isWantedMode = CurrentGameMode() == GameMode::Wanted};
  const UserEvent& event = UserData().userEvent;
  if (event.EventGameMode != protocol::GameMode::WANTED) return options;
  options.wantedAIInfo = event.WantedAIInfo.get();
  options.wantedEventInfo = event.WantedEventInfo.get();
  // Without the table, wantedOverMagicDamage keeps its default.
  if (const tables::WantedEventTable* wanted = Tables().wantedEventTable())
    options.wantedOverMagicDamage = wanted->config().overMagicDamage;
  return options;
}

}  // namespace

// The game is kept as a plain pointer and must outlive this object. Its map is not looked at until
// Initialize.
OrvaneGameLogic::OrvaneGameLogic(OrvaneGame* game) : m_game(game) {}
// Defined here rather than in the header, where RuleManager is only declared: destroying the
// unique_ptr needs the complete type.
OrvaneGameLogic::~OrvaneGameLogic() = default;

// On null neither the event process nor the rules exist, so the caller must stop there and not
// pump UpdateLogic. Otherwise the returned pointer refers to the RuleManager, which this object
// goes on owning.
rules::IGameData* OrvaneGameLogic::Initialize(int32_t randomSeed, OnRuleEvent onEvent, OnRuleError onErrorUnpressed) {
  if (!m_game->mapLoader->mapData()) return nullptr;
  // The event process is built before the rules it calls, so the lambda captures this and looks
  // m_rule up at the time of the call. No event may be raised until m_rule has been assigned
  // below.
  const auto raise = [this](rules::RuleEventType type, const rules::EventProtocol& request) {
    m_rule->Event(type, request);
  };
  m_eventProcess = std::make_unique<LocalEventProcess>(raise, std::move(onEvent), std::move(onErrorUnpressed));
  // Shares ownership of the rows before OptionsOfCurrentMode hands out raw pointers to them. If
  // the account then swaps in new rows, the old ones live on for this match.
  m_wantedRows = {UserData().userEvent.WantedAIInfo, UserData().userEvent.WantedEventInfo};
  // The rules hold a reference to the event process. As m_rule is the last member declared, it is
  // destroyed first, before the process and the rows it refers to.
  m_rule = std::make_unique<rules::RuleManager>(Tables(), OptionsOfCurrentMode(), m_game->mapLoader->mapData(),
                                                randomSeed, *m_eventProcess);
  return m_rule.get();
}

// The tutorial table is loaded on first need, so ordinary matches do not pay for it here. The
// result points at data reached through the RuleManager and should not be used after this object
// is gone.
const rules::TutorialInGameData* OrvaneGameLogic::InitTutorialData() {
  if (!Tables().tutorialTable()) ClientTables::Instance().data().LoadTutorialTable();
  return &m_rule->InitTutorialData(*Tables().tutorialTable());
}

// Goes directly to the rules instead of through the queue, so the player is available to the
// caller at once.
rules::Player* OrvaneGameLogic::AppendPlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                                             const rules::AccountOwnData& accountOwnData,
                                             const tables::CharacterInfo& characterInfo,
                                             const tables::CharacterSkin& characterSkin,
                                             const rules::TutorialInGameCharacterData* tutorialCharacterData) {
  return m_rule->AppendPlayer(playerNumber, teamNumber, baseSkillID, accountOwnData, characterInfo, characterSkin,
                              tutorialCharacterData);
}

// Also bypasses the queue; the players have to be appended by then.
bool OrvaneGameLogic::StartGame() { return m_rule->StartGame(); }

// Read when the request is made, not when it is processed: a turn change in between does not alter
// a request already queued. There must be a current turn player, as the pointer is not tested.
uint32_t OrvaneGameLogic::TurnPlayerNumber() const { return m_game->CurrentTurnPlayer->PlayerNumber(); }

// The caller supplies the finished event, so its playerNumber has to be set beforehand; nothing is
// filled in here.
void OrvaneGameLogic::RequestMove(rules::MoveRequestEvent request) { m_eventProcess->AddEvent(std::move(request)); }

// As with RequestMove, the event is queued exactly as the caller built it.
void OrvaneGameLogic::RequestBlockEffect(rules::BlockEffectRequestEvent request) {
  m_eventProcess->AddEvent(std::move(request));
}

// Made in the name of the local player, because there is no turn player to ask for before the
// first turn has been decided.
void OrvaneGameLogic::RequestFirstTurn() {
  m_eventProcess->AddEvent(RequestFrom<rules::SelectFirstTurnRequestEvent>(m_game->GetLocalPlayer()->PlayerNumber()));
}

void OrvaneGameLogic::RequestTurnInfo() {
  m_eventProcess->AddEvent(RequestFrom<rules::TurnInfoRequestEvent>(TurnPlayerNumber()));
}

// The card is named by both cardID and cardUniqueNumber, and the player using it is kept apart
// from the target. An omitted requestArg travels as an empty pointer.
void OrvaneGameLogic::RequestUsePlayerCard(uint32_t playerNumber, uint32_t cardID, int cardUniqueNumber,
                                           uint32_t targetPlayerNumber, rules::UsePlayerCardRequestArgPtr requestArg) {
  auto request = RequestFrom<rules::UsePlayerCardRequestEvent>(playerNumber);
  request.cardID = cardID;
  request.cardUniqueNumber = cardUniqueNumber;
  request.targetPlayerNumber = targetPlayerNumber;
  request.requestArg = std::move(requestArg);
  m_eventProcess->AddEvent(std::move(request));
}

void OrvaneGameLogic::RequestEscapePrisonWithBail(uint32_t playerNumber) {
  m_eventProcess->AddEvent(RequestFrom<rules::EscapePrisonWithBailRequestEvent>(playerNumber));
}

// Takes cardUseData by value and moves it on, so the request holds it until the rules get to it in
// a later frame.
void OrvaneGameLogic::RequestRollDice(uint32_t playerNumber, rules::CardUseDataPtr cardUseData, int diceNumber) {
  auto request = RequestFrom<rules::RollDiceRequestEvent>(playerNumber);
  request.cardUseData = std::move(cardUseData);
  request.diceNumber = diceNumber;
  m_eventProcess->AddEvent(std::move(request));
}

// Carries the number of this roll and the total move count as separate fields; neither is worked
// out from the other here.
void OrvaneGameLogic::RequestBeforeMove(uint32_t playerNumber, int diceNumber, int totalMoveCount) {
  auto request = RequestFrom<rules::BeforeMoveRequestEvent>(playerNumber);
  request.diceNumber = diceNumber;
  request.totalMoveCount = totalMoveCount;
  m_eventProcess->AddEvent(std::move(request));
}

// The player is passed explicitly, so the move being completed may belong to someone other than
// the turn player.
void OrvaneGameLogic::RequestMoveDone(uint32_t playerNumber, rules::ForceMoveType forceMoveType,
                                      rules::PrevStateOption prevStateOption,
                                      rules::RollDiceMoveDoneElementPtr rollDiceMoveDoneElem) {
  auto request = RequestFrom<rules::MoveDoneRequestEvent>(playerNumber);
  request.forceMoveType = forceMoveType;
  request.prevStateOption = prevStateOption;
  request.rollDiceMoveDoneElem = std::move(rollDiceMoveDoneElem);
  m_eventProcess->AddEvent(std::move(request));
}

// The turn player is looked up here, so call this before the turn passes on. The same goes for the
// turn end, turn finish and game result requests below.
void OrvaneGameLogic::RequestActionDone(rules::TurnSkipType turnSkipType) {
  auto request = RequestFrom<rules::ActionDoneRequestEvent>(TurnPlayerNumber());
  request.turnSkipType = turnSkipType;
  m_eventProcess->AddEvent(std::move(request));
}

void OrvaneGameLogic::RequestTurnEnd(rules::TurnSkipType turnSkipType) {
  auto request = RequestFrom<rules::TurnEndRequestEvent>(TurnPlayerNumber());
  request.turnSkipType = turnSkipType;
  m_eventProcess->AddEvent(std::move(request));
}

void OrvaneGameLogic::RequestTurnFinish() {
  m_eventProcess->AddEvent(RequestFrom<rules::TurnFinishRequestEvent>(TurnPlayerNumber()));
}

// The turn player merely signs the request; nothing here says who has won.
void OrvaneGameLogic::RequestGameResult() {
  m_eventProcess->AddEvent(RequestFrom<rules::GameResultRequestEvent>(TurnPlayerNumber()));
}

void OrvaneGameLogic::RequestAdmin_MoveBlock(uint32_t playerNumber, uint32_t targetBlockNumber) {
  auto request = RequestFrom<rules::AdminMoveBlockRequestEvent>(playerNumber);
  request.targetBlockNumber = targetBlockNumber;
  m_eventProcess->AddEvent(std::move(request));
}

// The first of the requests that bring their own callbacks, which travel with the event into the
// queue. Whatever the callbacks capture must still be valid when the answer arrives in a later
// frame. The error callback may be left out, and is then passed on empty.
void OrvaneGameLogic::RequestMagicFromCard(uint32_t playerNumber, uint32_t magicID, uint32_t targetPlayerNumber,
                                           uint32_t targetBlockNumber,
                                           OnAnswer<rules::MagicFromCardRequestEvent> onResult, OnRuleError onError) {
  auto request = RequestFrom<rules::MagicFromCardRequestEvent>(playerNumber);
  request.magicID = magicID;
  request.targetPlayerNumber = targetPlayerNumber;
  request.targetBlockNumber = targetBlockNumber;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// Has no fields beyond the player, so the outcome depends on the state of the rules when the
// request is processed.
void OrvaneGameLogic::RequestSelectMagicID(OnAnswer<rules::SelectMagicIDRequestEvent> onResult, OnRuleError onError) {
  m_eventProcess->AddEvent(RequestFrom<rules::SelectMagicIDRequestEvent>(TurnPlayerNumber()), std::move(onResult),
                           std::move(onError));
}

// The discount is handed over as given; no price is calculated on this side.
void OrvaneGameLogic::RequestDealerSellItemList(int numActivateCards, int discountPercent,
                                                rules::DealCardSourceType dealCardSrcType,
                                                OnAnswer<rules::DealerSellListRequestEvent> onResult,
                                                OnRuleError onError) {
  auto request = RequestFrom<rules::DealerSellListRequestEvent>(TurnPlayerNumber());
  request.numActivateCards = numActivateCards;
  request.discountPercent = discountPercent;
  request.dealCardSrcType = dealCardSrcType;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// Buying and selling travel in one request, so a single answer covers both lists. The lists are
// taken by value and moved, which keeps them independent of the caller's own while they wait in
// the queue.
void OrvaneGameLogic::RequestBuyCardFromShopCard(std::vector<uint32_t> buyCardIDs,
                                                 rules::PlayerCardDataList sellCardDatas,
                                                 OnAnswer<rules::BuyCardFromShopCardRequestEvent> onResult,
                                                 OnRuleError onError) {
  auto request = RequestFrom<rules::BuyCardFromShopCardRequestEvent>(TurnPlayerNumber());
  request.buyCardIDs = std::move(buyCardIDs);
  request.sellCardDatas = std::move(sellCardDatas);
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// The card goes into the nested RewardData, while the reward and its situation sit on the request
// itself.
void OrvaneGameLogic::RequestPrizeReward(uint32_t playerNumber, uint32_t rewardID, uint32_t useCardID,
                                         rules::RewardSituation rewardSituation,
                                         OnAnswer<rules::PrizeRewardRequestEvent> onResult, OnRuleError onError) {
  auto request = RequestFrom<rules::PrizeRewardRequestEvent>(playerNumber);
  request.rewardID = rewardID;
  request.RewardData.useCardID = useCardID;
  request.rewardSituation = rewardSituation;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// Takes the player explicitly, so a level gained outside one's own turn can be handled too.
void OrvaneGameLogic::RequestLevelupEnhance(uint32_t playerNumber, uint32_t skillSlotNumber,
                                            OnAnswer<rules::LevelupEnhanceRequestEvent> onResult, OnRuleError onError) {
  auto request = RequestFrom<rules::LevelupEnhanceRequestEvent>(playerNumber);
  request.skillSlotNumber = skillSlotNumber;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// The turn player is the one recorded, so this does not suit a skill that applies for the other
// player. The argument is moved into the request and the caller's pointer is given up.
void OrvaneGameLogic::RequestBaseSkillApply(tables::FortCondition conditionType, rules::BaseSkillApplyArgPtr applyArg,
                                            OnAnswer<rules::BaseSkillApplyRequestEvent> onResult, OnRuleError onError) {
  auto request = RequestFrom<rules::BaseSkillApplyRequestEvent>(TurnPlayerNumber());
  request.conditionType = conditionType;
  request.applyArg = std::move(applyArg);
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// The request is signed by the player being moved, not by the one who used the card: if player 1
// plays a card that moves player 2, playerNumber is 2.
void OrvaneGameLogic::RequestMoveBlockFromCard(uint32_t targetPlayerNumber, uint32_t targetBlockNumber,
                                               uint32_t usedCardID, bool isTeleportPlayer,
                                               OnAnswer<rules::MoveBlockFromCardRequestEvent> onResult,
                                               OnRuleError onError) {
  auto request = RequestFrom<rules::MoveBlockFromCardRequestEvent>(targetPlayerNumber);
  request.targetBlockNumber = targetBlockNumber;
  request.usedCardID = usedCardID;
  request.isTeleportPlayer = isTeleportPlayer;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

// Follows the same rule as the card version, with playerNumber naming the player who is moved. The
// cause is recorded as a skillID instead of a card, in a request type of its own.
void OrvaneGameLogic::RequestMoveBlockFromSkill(uint32_t targetPlayerNumber, uint32_t targetBlockNumber,
                                                uint32_t skillID, bool isTeleportPlayer,
                                                OnAnswer<rules::MoveBlockFromSkillRequestEvent> onResult,
                                                OnRuleError onError) {
  auto request = RequestFrom<rules::MoveBlockFromSkillRequestEvent>(targetPlayerNumber);
  request.targetBlockNumber = targetBlockNumber;
  request.skillID = skillID;
  request.isTeleportPlayer = isTeleportPlayer;
  m_eventProcess->AddEvent(std::move(request), std::move(onResult), std::move(onError));
}

}  // namespace orvane::match
