#pragma once

#include <memory>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/rule_manager.h"
#include "rules/engine/seating.h"
#include "rules/events/requests.h"
#include "rules/events/responses.h"
#include "rules/player/player.h"

namespace orvane::test {

/// A hero without skills (50 of 100 HP, 10 AP, 20 coins) and a fort that does nothing (3, 4, then 5 exit faces).
inline constexpr uint32_t kPlainHero = 19000001;
inline constexpr uint32_t kPlainFort = 19000002;

struct MatchSetup {
  /// On top of the starter content and the plain hero and fort.
  std::vector<SheetEdit> edits;
  rules::SeatLoadout seat1{.heroID = kPlainHero, .fortID = kPlainFort};
  rules::SeatLoadout seat2{.heroID = kPlainHero, .fortID = kPlainFort};
  rules::MatchOptions options;
  int32_t seed = 1;
  bool isTutorial = false;
};

/// The real rules on a bare board: 24 basic blocks but for the forts on 1 and 13 and the portals on 7 and 19.
/// It starts in player 1's first turn, with both players on their forts and both hands empty.
/// Tables are built once for each distinct list of edits, so matches are cheap.
class TestMatch final : private rules::IEventListener {
 public:
  explicit TestMatch(const MatchSetup& setup = {});

  rules::RuleManager& game() { return *m_game; }
  const tables::DataTable& tables() const { return m_game->Tables(); }
  rules::MapDataFile& board() { return m_game->mapData(); }
  rules::Player& p1() { return *m_game->FindPlayer(1); }
  rules::Player& p2() { return *m_game->FindPlayer(2); }
  /// The draws made since the last call, or since the match was set up.
  uint32_t TakeDraws();

  /// Fills in the turn player when the request names nobody. Null when it is refused or not answered.
  template <class Request>
  std::shared_ptr<typename Request::Response> Ask(Request request = {}) {
    if (request.playerNumber == 0) request.playerNumber = m_game->currentPlayerNumber();
    m_response = nullptr;
    refusal = nullptr;
    m_game->Event(request);
    return rules::As<typename Request::Response>(m_response);
  }

  rules::PlayerCardDataPtr Give(rules::Player& player, uint32_t cardID);
  /// The table's first card of that action.
  rules::PlayerCardDataPtr Give(rules::Player& player, tables::CardAction action);
  /// The turn player plays a held card, aimed as a client would aim it.
  std::shared_ptr<rules::UsePlayerCardResponseEvent> Play(const rules::PlayerCardDataPtr& card);
  /// The table's first status effect of that job, cast by the enemy.
  void Afflict(rules::Player& player, tables::StatusJob job, int value, int stack);
  void SetBlock(uint32_t number, tables::BlockType type, uint32_t level = 1);
  /// Runs the end of the present turn and answers the start of the next.
  std::shared_ptr<rules::TurnInfoResponseEvent> NextTurn(rules::TurnSkipType skip = rules::TurnSkipType::NoSkip);

  /// Why the last request was refused, if it was.
  rules::InvalidRuleEventPtr refusal;

 private:
  void OnEventReceive(rules::RuleEventType eventType, const rules::EventProtocolPtr& response,
                      const rules::InvalidRuleEventPtr& invalidEvent, uint32_t randomCount) override;

  std::unique_ptr<rules::RuleManager> m_game;
  rules::EventProtocolPtr m_response;
  uint32_t m_drawsTaken = 0;
};

}  // namespace orvane::test
