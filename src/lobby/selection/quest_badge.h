#pragma once

#include <cstdint>

#include "client/account/scene_kinds.h"
#include "client/theme/kit.h"

namespace orvane::inline client {
struct QuestParent;
}

namespace orvane::lobby {

/// Shows the next goal of a chain of quests, and hides when there is none. A tap opens that chain's page in the lobby.
class QuestBadge final : public Component {
 public:
  void ShowHeroPass(uint32_t heroId);
  void ShowSeasonQuest();

  void Build(theme::Kit& ui, std::string_view emoji, LobbySceneOpenType page);

 private:
  void Show(const QuestParent& quest, bool isRewarded, std::string_view description);

  Ref<Node> m_hasReward;
  Ref<ui::Label> m_questDescription;
  Ref<ui::Slider> m_questProgress;
  Ref<ui::Label> m_questProgressText;
};

}  // namespace orvane::lobby
