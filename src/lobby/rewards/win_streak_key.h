#pragma once

#include <vector>

#include "client/app/events.h"
#include "client/app/game_scene.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_WINSTREAK_REWARD;
}

namespace orvane::lobby {

class GachaBoxData;

/// The button that counts ranked wins in a row as keys, and trades a full set for a chest: `ui.Embed<WinStreakKey>()`.
class WinStreakKey final : public Component {
 public:
  /// The slots that a claimed chest can fly to; the battle page sets them.
  std::vector<Ref<GachaBoxData>> chestSlots;

  void Build(theme::Kit& ui);
  /// Draws the streak; as it was before the last match, until `KeyEffect` has played that.
  void InitData();
  /// Plays what the last match did to the streak. It reads the match result before its first wait.
  Routine KeyEffect();
  /// Takes the server's answer to a claim of the full streak: the chest that it put into a slot opens at once.
  void OnWinSteak(const Response<protocol::SC_WINSTREAK_REWARD>& response);

 private:
  void OnCreated() override { InitData(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void BuildKey(theme::Kit& ui);

  void ShowKeySavers();
  void ShowKeys(int32_t count);
  Routine WinKey();
  Routine LoseKeys();

  void OnClick();
  Routine OpenClaimedChest(uint8_t slot, SceneParameterPtr opening);

  /// Before the last match, and after it.
  uint8_t m_winSteak = 0;
  uint8_t m_changeSteak = 0;
  RoutineHandle m_claim;

  std::vector<Ref<ui::Image>> keyImage;
  std::vector<Ref<Node>> appearEffect;
  std::vector<Ref<Node>> disAppearEffect;
  Ref<Node> glowEffect;
  Ref<Node> finishEffect;
  Ref<Node> DungeonPassKeyObject;
  Ref<ui::Label> DungeonPassKeyText;
  Ref<Node> DungeonPassKeySaver;
  Ref<Node> GuildBuffBadge;
};

/// Explains the win streak.
class WinstreakPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/WinstreakPopup";

  static WinstreakPopup* DoModal();

  void Build(theme::Kit& ui);
};

}  // namespace orvane::lobby
