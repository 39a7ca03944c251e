#pragma once

#include <cstdint>
#include <string>

#include "client/account/reward_records.h"
#include "core/callback.h"
#include "core/per_app.h"
#include "engine/scene/routine.h"
#include "protocol/common.h"

namespace orvane::inline client {

/// The calls that go up from the client library into the lobby, which fills them in. Like every callback, each does
/// nothing while it is unset or its owner is gone, so callers need not ask whether there is a lobby.
struct LobbyHooks : LazySingleton<LobbyHooks> {
  // Owned by the lobby scene.

  /// Redraws the top bar from the account.
  Action RefreshViewModel;
  /// Recomputes the red dots.
  Action NoticeUIInit;
  /// Redraws the entry buttons of the event modes.
  Action SetEventModeAdmission;
  /// Asks which event mode runs now and in what window, and redraws its entry.
  Action RequestEventModeInfo;
  /// An invitation to a match has gone out, and who has declined or left it.
  Action MarkMatchSend;
  Callback<void(const std::string& playerName)> SetRejectPartyCancelName;
  /// The match request that the lobby had out was cancelled.
  Action ClearMatchSend;
  /// Gold or gems have arrived.
  Callback<void(tables::ItemType)> PlayResourceParticle;
  /// Experience has arrived: sparks over the experience bar.
  Action PlayExpParticle;
  /// Raises the displayed gold or gems, ahead of the next redraw.
  Callback<void(ResourceEffectType, int32_t amount)> AddShownMoney;
  Callback<void(float fill)> ShowExpBar;
  Callback<void(const std::string&)> ShowLevelText;
  Action ShowStoneGain;
  Callback<Routine(double from, double to)> ShowDiamondGain;
  Callback<Routine(int32_t from, int32_t to)> ShowStoneExchange;
  /// Dims the battle page behind the reward pop-ups.
  Callback<void(bool shown)> ShowRewardBackdrop;
  Callback<bool()> IsPartyStandbyShown;

  // Dialogs that can open in any scene; connected once, at start-up.

  /// Answers the pop-up, so that the queue can wait until it is gone.
  Callback<Ref<Component>(LobbyRewardQueue)> OpenRewardPopup;
  Callback<void(uint32_t cardId)> OpenCardPopup;
  Callback<void(uint32_t itemId)> OpenItemInfo;
  Callback<void(protocol::GameMode)> OpenComingSoonPopup;
  Callback<void(bool isBossjack)> OpenTicketPopup;
};

}  // namespace orvane::inline client
