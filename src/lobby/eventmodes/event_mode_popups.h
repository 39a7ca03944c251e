#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/event_modes.h"

namespace orvane::tables {
struct Config;
}

namespace orvane::lobby {

/// Shows the art of an event mode that is not open yet.
class DidezovUrazCommingSoonPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/EventModeCommingSoonPopup";

  static DidezovUrazCommingSoonPopup* DoModal(protocol::GameMode gameMode);

  void Build(theme::Kit& ui);
};

/// Offers tickets for gems or for an advert to a player who has too few to enter.
class DidezovUrazTicketPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DidezovUrazTicketPopup";

  static DidezovUrazTicketPopup* DoModal(bool isBossjack, Action onHide);

  void Build(theme::Kit& ui);
  /// Fills the texts and the buttons from the account.
  void SetData();

 private:
  void OnHide() override;
  void OnClickBuyTicketGem() { OnTicketGain(false); }
  void OnClickBuyTicketAds();
  void OnTicketGain(bool free);
  void OnGainTicket(const Response<protocol::SC_MODE_GAIN_TICKET>& response);
  void DidezovUrazTicketPopupClose();
  int32_t Cost() const;

  Ref<ui::Label> BuyGemText;
  Ref<ui::Label> BuyGemTicketCount;
  Ref<ui::Label> BuyAdTicketCount;
  Ref<ui::Label> TicketPopupInfoText;
  Ref<ui::Label> NowTicketText;
  Ref<Node> AdsForTicketButton;
  const tables::Config* eventModeTableData = nullptr;
  RoutineHandle _waitUnblock;
  Action onHide;
  bool isBossjack = false;
  bool isFree = false;
};

/// Counts up while the match server looks for players, and gives up after two minutes.
class DidezovUrazPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DidezovUrazMatchPopup";
  static constexpr int32_t kTimeOutMinutes = 2;

  /// `onOk` is the cancel of the matching, which closes the popup by `CloseOnly`.
  static DidezovUrazPopup* CreateTimerDialog(Action onOk, bool isBossjack);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;
  /// With `isCancel` the lobby's music plays again.
  void CloseOnly(bool isCancel);

 private:
  void OnOk();
  Routine CorClock();
  void ShowClock(int32_t minutes, int32_t seconds);

  Ref<ui::Label> MatchText;
  Ref<ui::Label> vadoruvDescText;
  Action onOk;
};

}  // namespace orvane::lobby
