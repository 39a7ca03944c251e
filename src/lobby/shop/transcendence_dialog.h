#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_EQUIP_LIMIT_UNLOCK;
}
namespace orvane::tables {
struct EquipmentInfo;
struct LimitBreak;
}  // namespace orvane::tables

namespace orvane::lobby {

/// One piece of equipment of the limit break: its picture and, after a success, its name.
class TranscendenceDialogEquip final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const tables::EquipmentInfo& equipment);
  void SetFailed();
  void ShowName() { m_name->SetActive(true); }
  const tables::EquipmentInfo* equipment() const { return EquipmentInfo; }

 private:
  const tables::EquipmentInfo* EquipmentInfo = nullptr;
  Ref<ui::Image> m_icon;
  Ref<ui::Image> m_greyIcon;
  Ref<Node> m_shine;
  Ref<ui::Label> m_name;
};

/// Raises the grade cap of a hero's pieces that stand on its lowest step: shows the chance of a try, lets the player
/// buy more of it with craft crystals, and sends the try, which the server rolls.
class TranscendenceDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/TranscendenceDialog";
  static constexpr int32_t kPieces = 4;

  static TranscendenceDialog* DoModal(uint32_t characterID, Callback<void(bool)> callback);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override { return _playingResult; }

 private:
  void SetData(uint32_t characterID, Callback<void(bool)> callback);
  void OnShow() override { Initialize(); }
  void Initialize();
  void UpdateEquips();
  void UpdateRate();
  void UpdateTranscendenceButton();
  void OnClickRateUp();
  void OnClickRateDown();
  void OnClickTranscendence();
  void OnTranscendence(const Response<protocol::SC_EQUIP_LIMIT_UNLOCK>& response);
  Routine SuccessSequence(uint32_t itemId, int32_t grade, int32_t maxGrade);
  Routine FailureSequence();
  void ShowResult(bool success);

  uint32_t _characterID = 0;
  int32_t _transcendenceStep = 0;
  const tables::LimitBreak* _limitBreak = nullptr;
  int32_t _addChanceCount = 0;
  bool _playingResult = false;
  Callback<void(bool)> _resultCallback;
  std::vector<Ref<TranscendenceDialogEquip>> _equips;

  Ref<Node> m_topArea;
  Ref<theme::Amount> m_crystals;
  Ref<theme::Amount> m_gold;
  Ref<ui::Label> m_title;
  Ref<Node> m_explanation;
  Ref<Node> m_tryArea;
  Ref<ui::Label> m_chanceText;
  Ref<ui::Label> m_addChanceText;
  Ref<Node> m_chanceEffect;
  Ref<Node> m_resultArea;
  Ref<Node> m_successPart;
  Ref<ui::Label> m_level;
  Ref<ui::Label> m_nextLevel;
  Ref<Node> m_failedPart;
  Ref<Node> m_priceArea;
  Ref<theme::Amount> m_crystalPrice;
  Ref<theme::Amount> m_goldPrice;
  Ref<ui::Button> m_tryButton;
  Ref<Node> m_tryShine;
  Ref<Node> m_confirmButton;
  Ref<Node> m_successEffect;
  Ref<Node> m_failureEffect;
};

}  // namespace orvane::lobby
