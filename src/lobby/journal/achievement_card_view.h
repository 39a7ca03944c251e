#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}
namespace orvane::tables {
struct ActionCardData;
}

namespace orvane::lobby {

/// The card that a quest of the journal pays, shown large over its splash picture: a hero's card, or the card of the
/// season's all-clear quest.
class AchievementCharacterCardView final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CharacterCardPopup";

  static AchievementCharacterCardView* DoModal(const tables::ActionCardData& card, bool isSeasonCard);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

 private:
  void SetData(const tables::ActionCardData& card, bool isSeasonCard);

  Ref<ui::Label> TitleText;
  Ref<ui::Image> BackImage;
  Ref<ui::Label> CardName;
  Ref<match::PlayerActionCardUiMinor> CardImage;
  Ref<ui::Label> CardContent;
};

}  // namespace orvane::lobby
