#pragma once

#include "client/theme/kit.h"
#include "protocol/common.h"

namespace orvane::lobby {

/// The event page of the guild window: the running event mode offered as a guild party, with whether it is open, its
/// countdown to opening, the player's tickets against its price and the free pass.
class GuildEvent final : public Component {
 public:
  void Build(theme::Kit& ui);
  void GuildEventInit();

  void OnClickDidezovUrazGuildEvent(bool isBossjack);
  void OnClickHeroJackGuildEvent();

 private:
  /// One mode's card.
  struct ModeCard {
    Ref<ui::Image> image;
    Ref<ui::Label> ticketText;
    Ref<Node> ticketLine;
    Ref<ui::Label> openTimeText;
    Ref<Node> openInfoActive;
    Ref<Node> offInfoActive;
    Ref<Node> freepassEffectActive;
    /// Opens a party while the mode runs; in its place otherwise, the quiet button that says it is still to come.
    Ref<Node> partyButton;
    Ref<Node> comingSoonButton;
  };

  void DrawCard(ModeCard& card, protocol::GameMode mode, bool isOpen);
  Routine Countdown(Ref<ui::Label> text, int64_t endTime, bool isUnitOnly);
  void OnEnabled() override;
  void OnDisabled() override;

  ModeCard m_didezovUraz;
  ModeCard m_heroJack;
  Ref<Node> GuildBossJackButton;
  Ref<ui::Label> UIEventTime;
  protocol::GameMode m_gameMode = protocol::GameMode::NONE;
  bool m_buffActive = false;
  bool m_waitEvent = false;
  RoutineHandle m_itemTimeCoroutine;
};

}  // namespace orvane::lobby
