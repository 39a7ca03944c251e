#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_UPGRADE_UNIT;
}

namespace orvane::lobby {

class GradeTag;

/// Celebrates a hero or a fort that has just been unlocked: its picture comes through a dissolve, with its name and
/// grade.
class UnlockDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/UnlockDialog";
  static constexpr float kDissolveSeconds = 1.5f;
  static constexpr int32_t kDissolveSteps = 50;

  static UnlockDialog* DoModal(const protocol::SC_UPGRADE_UNIT& reply);
  void Build(theme::Kit& ui);

  /// How far the picture has come through, from 0 to 1.
  float dissolveAmount() const;

 private:
  void SetInit(const protocol::SC_UPGRADE_UNIT& reply);
  Routine UnlockEffect();

  Ref<ui::Image> mainImage;
  Ref<ui::Label> InfoName;
  Ref<GradeTag> Level;
  Ref<ui::Label> DialogTitle;
  Ref<ui::Label> DialogContent;
  Ref<Node> CardImageActive;
  RoutineHandle _coroutine;
};

}  // namespace orvane::lobby
