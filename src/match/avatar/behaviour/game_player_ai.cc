/*
 * Plays a seat for the computer. Each method is a request from the match, and the answer is sent
 * back in the way a choice is reported. Cards, purchases and skill upgrades are chosen at once but
 * sent only after a random pause, while a closed shop, a missing upgrade and the choice of a block
 * are answered without one. The constructor settles the two things that shape this: how clever the
 * seat is and how long it pauses.
 */
#include "match/avatar/behaviour/game_player_ai.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "core/parse.h"
#include "match/avatar/behaviour/ai_choices.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "tables/const_data_table.h"

namespace orvane::match {
namespace {

/// The computer goes easy on accounts below this rank.
constexpr int kFirstSeasonedRank = 3;
// This and the next replace only the longest pause; the shortest keeps the member's initial value.
constexpr float kTutorialDecisionTime = 1;
constexpr float kPracticeDecisionTime = 0.6f;

// Looks at the account on this device and not at the computer's seat. Ranks with a checkId of 0 to
// 2 are novices; points that match no rank are not.
bool IsLocalAccountNovice() {
  const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithPoint(UserData().UserRank.RankPoint);
  return rank && rank->checkId < kFirstSeasonedRank;
}

// A constant that cannot be read as a number gives the fallback.
float SecondsOf(tables::ConstDataTable::ConstEnumType constant, float fallback) {
  return Parse<float>(Tables().constDataTable().FindConstValue(constant)).value_or(fallback);
}

// The search for a magic target takes the blocks to leave out, so the offer is turned around: on a
// board of blocks 1 to 5 with 2 and 4 offered, this returns 1, 3 and 5.
rules::BlockNumbers GenerateExceptBlockForMagic(const rules::MapDataFile& map, const BlockChoice& choice) {
  return rules::BlockInfo::GetIDsFromBlockInfos(map.FindBlocksWithPredicate(
      [&](const rules::BlockInfo& block) { return !Contains(choice.offered, block.firstBlockNum()); }));
}

}  // namespace

GamePlayerAI::GamePlayerAI(GamePlayer& seat, uint8_t botLevel)
    : IGamePlayerBehaviour(seat), m_isStupid(botLevel != 0 || IsLocalAccountNovice()) {
  using enum tables::ConstDataTable::ConstEnumType;
  switch (CurrentGameMode()) {
    case GameMode::Tutorial: m_maxDecisionTime = kTutorialDecisionTime; break;
    case GameMode::Training:
    case GameMode::Wanted: m_maxDecisionTime = kPracticeDecisionTime; break;
    default:
      // The present values serve as fallbacks, so an unreadable constant leaves them as they are.
      m_minDecisionTime = SecondsOf(AI_PLAYER_MIN_DECISION_TIME, m_minDecisionTime);
      m_maxDecisionTime = SecondsOf(AI_PLAYER_MAX_DECISION_TIME, m_maxDecisionTime);
  }
}

void GamePlayerAI::Turn(const std::vector<int>& exitPrisonNumbers, rules::BailState /*bailState*/) {
  const rules::Player& player = *m_seat.player;
  const rules::PlayerCardDataPtr card =
      player.IsInPrison() ? FindCorrectCard(player, rules::CardUsingTiming::TurnInPrison, exitPrisonNumbers)
                          : FindMoveCard(player, m_isStupid);
  // The card is captured by value, so the one sent is the one chosen before the pause, whatever
  // happens meanwhile.
  AfterThinking([this, card] { SendCard(card, SelectCardState::Normal); });
}

void GamePlayerAI::AttackToMonster() {
  // Without numbers from the match a null goes on, and the card is chosen as on an ordinary turn.
  const rules::AttackDiceNumberInfoPtr dice = m_seat.attackDiceNumbers;
  const rules::PlayerCardDataPtr card =
      FindBattleCard(*m_seat.player, dice ? &dice->winDiceNumbers : nullptr, m_isStupid);
  AfterThinking([this, card] { SendBattleCard(card); });
}

void GamePlayerAI::BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) {
  // The action passed in is needed only here, when no deal can be made.
  if (!visit.canDeal()) return LeaveClosedShop(std::move(cannotDealPostAction));
  // The purchase may be empty, and is sent all the same, so that the match gets its answer.
  AfterThinking([this, bought = ChoosePurchase(*m_seat.player, visit)] { SendDeal(bought, {}); });
}

void GamePlayerAI::PlayerSkillUp() {
  // Slot 0 is the answer when there is nothing to upgrade, and it is sent at once.
  if (!m_seat.player->HasSkillToLevelup()) return SendSkillSlot(0);
  AfterThinking([this, slot = m_seat.GetRandomSkillSlotNumberToLevelUp()] { SendSkillSlot(slot); });
}

void GamePlayerAI::SelectBlock(const BlockChoice& choice) {
  // A magic choice has a message on the screen, which goes away before the answer is sent.
  if (choice.magic) game().gameUi->HideGameMessage();
  SendBlock(choice.messageType, choice.magic ? ChooseBlockForMagic(choice) : RandomPick(choice.offered));
}

uint32_t GamePlayerAI::ChooseBlockForMagic(const BlockChoice& choice) const {
  const rules::BlockNumbers except = GenerateExceptBlockForMagic(game().ruleManagerData->mapData(), choice);
  const GameBlock* block = game().mapLoader->GetBlockWithTypeForAiFromMagic(&m_seat, choice.magic, except);
  // If no block suits the magic, the seat's own base camp is the answer.
  return block ? block->number() : m_seat.player->BasecampBlockId;
}

// The answers capture this object, so none may run after it is gone; it is handed over together
// with the answer.
void GamePlayerAI::AfterThinking(std::function<void()> answer) {
  m_seat.CallAfter(RandomFloat(m_minDecisionTime, m_maxDecisionTime), {this, std::move(answer)});
}

}  // namespace orvane::match
