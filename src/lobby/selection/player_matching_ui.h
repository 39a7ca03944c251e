#pragma once

#include <cstdint>
#include <vector>

#include "client/account/scene_kinds.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

class SelectDeckUi;

/// What the player sees while waiting for a match: the seconds, their deck, a tip, and the way out.
class PlayerMatchingUi final : public Component {
 public:
  void Init(MatchSceneType sceneType, Action onCancel);
  /// Counts the seconds of a search.
  void Show();
  /// Counts down the seconds that a friend has left to get ready.
  void FriendMatchShow(int32_t seconds);

  void Build(theme::Kit& ui);

 private:
  void Open(std::string_view messageKey);
  void ShowSeconds(int32_t seconds);
  Routine CountUp();
  Routine CountDown(int32_t seconds);
  void ShowTip();
  void OnClickNextTip();

  MatchSceneType m_matchSceneType = MatchSceneType::RandomMatch;
  Action onCancelMathcing;
  /// The tips for the player's rank, in the order in which they come.
  std::vector<int32_t> m_gameTipIDs;
  int32_t m_tipIndex = 0;

  Ref<Node> Glow;
  Ref<ui::Label> SearchTime;
  Ref<ui::Label> searchText;
  Ref<SelectDeckUi> m_selectDeckUi;
  Ref<Node> m_randomDescriptionRoot;
  Ref<ui::Label> m_randomDescription;
  Ref<ui::Label> m_tipMessage;
};

}  // namespace orvane::lobby
