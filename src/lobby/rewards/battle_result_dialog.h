#pragma once

#include <string>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "protocol/records/collection.h"

namespace orvane::inline client {
struct ResultBattleInfo;
}

namespace orvane::lobby {

/// One side of a finished match.
struct BattlePlayerInfo {
  uint32_t CharSkinID = 0;
  uint32_t BaseID = 0;
  int32_t Level = 0;
  std::string NickName = {};
  std::string GuildName = {};
  uint32_t Flag = 0;
  int32_t RankScore = 0;
  bool WinLose = false;
  int32_t AttackDamage = 0;
  int32_t HitDamage = 0;
  int32_t MaxDamage = 0;
  int32_t Health = 0;
  int32_t HeroLevel = 0;
  int32_t GetGold = 0;
  /// A card of grade 0 was rented.
  std::vector<protocol::CARD_INFO> CardList = {};
};

/// One side of a match: who played it, as `side` has it, with the figures of that side from the match's statistics.
BattlePlayerInfo WithFigures(BattlePlayerInfo side, const ResultBattleInfo& statistics, bool isLocal);

/// A finished match, as its details show it.
struct BattleResultData {
  /// A record of version 0 has no turns, hero levels or gold.
  int32_t DataVersion = 0;
  int32_t MatchTotalTurn = 0;
  std::vector<BattlePlayerInfo> BattlePlayerInfos = {};
};

/// The line-ups and the figures of a match, side by side.
class BattleResultDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/BattleResultDialog";

  static BattleResultDialog* DoModal(const BattleResultData& result, uint32_t mapId);
  /// The same for a Wanted battle, whose decks show no more cards than a player may hold.
  static BattleResultDialog* DoModal_Wanted(BattleResultData result, uint32_t mapId);

  void Build(theme::Kit& ui);

 private:
  Ref<theme::Amount> m_map;
  Ref<ui::Label> m_turn;
  Ref<Node> m_sides;
};

}  // namespace orvane::lobby
