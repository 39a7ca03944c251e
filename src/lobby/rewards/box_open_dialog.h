#pragma once

#include "client/app/mobile_ads_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_BOX_UNLOCK;
}
namespace orvane::tables {
struct BoxList;
}

namespace orvane::lobby {

/// What can be done with the chest in a slot: start unlocking it, hurry that along, or open it.
class BoxOpenDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/BoxOpenDialog";

  /// Null for an empty slot.
  static BoxOpenDialog* DoModal(uint8_t slot);

  void Build(theme::Kit& ui);

 private:
  /// The chest is closed, waits for another one, is being unlocked, or is ready.
  enum class BoxOpenType { UNLOCK, GEM, TIME, OPEN };

  void SetData(uint8_t slot, const tables::BoxList& chest);
  void SetType(BoxOpenType type);
  void SetPrice(int32_t gems);
  void BuildButtons(theme::Kit& ui);
  Routine CountDown();

  void OpenBox();
  void GemOpenBox();
  void PayGems();
  void OpenNow();
  void SkipBox();
  void OnAdvertEnded(MobileAdsManager::ShowResult result);
  void OnUnlockBox(const Response<protocol::SC_BOX_UNLOCK>& response);
  void BoxOpenClose();

  uint8_t m_boxSlot = 0;
  BoxOpenType m_openType = BoxOpenType::UNLOCK;
  int32_t openGemValue = 0;
  RoutineHandle m_countdown;
  /// Runs while an advert starts, when the dialog must stay as it is.
  RoutineHandle m_waitUnblock;

  Ref<ui::Label> mainTitle;
  Ref<ui::Label> subTitle;
  Ref<ui::Image> boxImage;
  Ref<Node> loopEffect;
  Ref<Node> openEffect;
  Ref<theme::Amount> openTime;
  Ref<ui::Label> content;
  Ref<Node> m_openButton;
  Ref<ui::Label> openBtnText;

  Ref<theme::Amount> openGem;
  Ref<Node> skipButtonActive;
};

}  // namespace orvane::lobby
