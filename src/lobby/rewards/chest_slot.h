#pragma once

#include "client/theme/kit.h"
#include "engine/scene/component.h"

namespace orvane::tables {
struct BoxList;
}

namespace orvane::lobby {

/// One chest slot of the battle page: `ui.Embed<GachaBoxData>(slot).OnClick(...)`. It is named "ChestSlot1" and so on.
class GachaBoxData final : public Component {
 public:
  static constexpr float kSize = 190;

  void Build(theme::Kit& ui, int32_t slot);

  /// Counts from 1.
  int32_t slot() const { return m_slot; }
  /// Whether the chest can be opened for free.
  bool boxOpen() const { return m_boxOpen; }

  /// Shows a chest or, for none, an empty slot; `unavailable` marks one that the player has yet to earn.
  void SetItem(const tables::BoxList* chest, bool unavailable);
  /// Chooses between the look of a closed chest, that of one being unlocked and that of one ready to open.
  void GachaBoxTime();
  /// Counts down to the end of the unlocking, if that is still ahead.
  void BoxOpenCheck(int64_t endTime);
  /// Greets a chest that has just arrived.
  Routine BoxGlow();

 private:
  void OnDisabled() override;
  void BuildChest(theme::Kit& ui);
  Routine CountDown(int64_t endTime);
  void ShowReady(bool ready);

  int32_t m_slot = 0;
  const tables::BoxList* m_boxInfo = nullptr;
  bool m_boxOpen = false;
  RoutineHandle m_countdown;

  Ref<Node> GachaBoxActive;
  Ref<Node> EmptyBoxActive;
  Ref<Node> UnlockBoxActive;
  Ref<Node> GlowEffectActive;
  Ref<Node> BoxOpenGlowActive;
  Ref<Node> GuildBuffBadge;
  Ref<ui::Image> MainImage;
  Ref<ui::Image> BackImageColor;
  Ref<ui::Image> BoxCostImage;
  Ref<ui::Label> GemValue;
  Ref<ui::Label> TimeCount;
  Ref<ui::Label> m_chestName;
  Ref<ui::Label> m_emptyText;
};

}  // namespace orvane::lobby
