#pragma once

#include <string>
#include <vector>

#include "client/account/reward_records.h"
#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "match/hud/cards/player_action_card_ui_minor.h"

namespace orvane::lobby {

/// Announces a chest, a level, a card, a league, a title or an icon, and closes by itself.
class LobbyRewardPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/LobbyRewardPopup";
  static constexpr float kSeconds = 4;

  /// Null when the tables lack what is to be announced.
  static LobbyRewardPopup* DoModal(const LobbyRewardQueue& entry);

  /// The sounds that the opening calls for by number.
  std::vector<std::string> rewardSound = {"ItemChime", "Whoosh", "Pop", "LevelUp"};

  /// Called by the opening. A league plays only its fanfare; number 0 is heard once, at the first call for a chest and
  /// at the second for anything else.
  void SoundOn(int index);

  void Build(theme::Kit& ui);

 private:
  /// The opening's sounds, at the moments that it calls for them.
  Routine RewardGet();

  // Each answers whether it found its reward.
  bool SetData(const LobbyRewardQueue& entry);
  bool ShowChest(uint32_t chestId);
  bool ShowLevel(uint32_t level);
  bool ShowCard(uint32_t cardId);
  bool ShowLeague();
  bool ShowTitleOrIcon();

  Ref<ui::Image> rewardImage;
  Ref<ui::Image> RankLevelImage;
  Ref<ui::Label> LevelText;
  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<ui::Label> ItemText;
  Ref<ui::Label> RewardText;
  Ref<Node> m_legendEffect;
  RewardType m_rewardType{};
  bool m_rewardSoundOn = true;
};

}  // namespace orvane::lobby
