#pragma once

#include "client/theme/kit.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {

/// Shows for a moment the magic that a player has drawn. It places itself, and starts hidden.
class MagicCardSelectUi final : public Component {
 public:
  /// `onEnd` comes while the card is still up.
  void ShowCard(const tables::MagicData* magic, Action onEnd);
  void Hide() { SetActive(false); }

  void Build(theme::Kit& ui);

 private:
  Ref<theme::GameCard> m_card;
  Tween m_stay;
};

}  // namespace orvane::match
