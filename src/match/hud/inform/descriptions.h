#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/theme/kit.h"

namespace orvane::tables {
struct ActionCardData;
struct MapInfo;
}  // namespace orvane::tables
namespace orvane::rules {
class BlockInfo;
}

namespace orvane::match {

class SlotDescUII;
struct BuffIconUIData;

/// Describes the card or the block that is being held.
class BlockDescriptionUi final : public Component {
 public:
  static constexpr const char* kPath = "UI/BlockDescriptionUi";

  bool canShow = true;

  void OnPress(const tables::ActionCardData& card);
  void OnPress_ForceDesc(const tables::ActionCardData& card, std::string description);
  void OnPress(const rules::BlockInfo& block, const tables::MapInfo& map);
  /// It lingers, and fades.
  void Hide();
  /// Up, and still held.
  bool IsShowing() const;

  void Build(theme::Kit& ui);

 private:
  Routine ShowDescription(Sprite sprite, std::string nameKey, std::string description);
  void Describe(Sprite sprite, std::string nameKey, std::string description);

  Ref<ui::Group> ShowObject;
  Ref<SlotDescUII> m_row;
  Tween m_fadeTweener;
};

/// Explains all that affects a player.
class ConditionDescUi final : public Component {
 public:
  static constexpr const char* kItemPath = "Prefabs/UI/Ingame/ConditionItem";

  void SetData(std::span<const BuffIconUIData> records);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Layout> content;
};

}  // namespace orvane::match
