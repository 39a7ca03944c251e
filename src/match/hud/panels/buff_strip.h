#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/theme/kit.h"
#include "rules/fwd.h"
#include "tables/match/status_effect_table.h"

namespace orvane::match {

class ConditionDescUi;
using IconType = tables::StatusEffectTable::IconType;
using IconDetailType = tables::StatusEffectTable::IconDetailType;

/// One thing that affects a player.
struct BuffIconUIData {
  Sprite iconImage() const;
  /// Tells what helps from what harms.
  Color frameColor() const;

  const tables::BuffIconData* row = nullptr;
  int stackCount = 0;
  std::string iconDesc = {};
  bool isHideStackCountForce = false;
};

/// One icon of the strip.
class GamePlayerInfoBuffSlotUi final : public Component {
 public:
  void SetBuff(const BuffIconUIData& entry);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Image> iconImage;
  Ref<ui::Image> coverImage;
  Ref<ui::Label> turnCountText;
};

/// The icons of what affects a player: status effects, objects underfoot, passive cards, prison. Held, it explains
/// them.
class GamePlayerInfoBuffUi final : public Component {
 public:
  Ref<ConditionDescUi> conditionDescUi;

  void Init(const rules::Player& player);

  // An icon is there once: adding it again replaces its numbers. An unknown one is ignored.
  void AddBuffIcon(const tables::BuffIconData* row, int stack, int value, bool hideStack, bool refresh = true);
  void AddBuffIconCustomWithID(uint32_t buffIconID, int stack, int value, bool hideStack, bool refresh = true);
  void AddBuffIconCustom(IconType iconType, IconDetailType detailType, int stack, int value, bool hideStack,
                         bool refresh = true);
  /// Only if it is there.
  void ModifyBuffIconInfo(IconType iconType, IconDetailType detailType, int stack, int value, bool hideStack,
                          bool refresh = true);
  /// Ignores the effects of other players.
  void ModifyStatusEffectIconInfo(const rules::ProcessStatusEffectPtr& process, bool refresh = true);
  /// Takes all that lies on the player's block.
  void ModifyBlockStuffIconInfo(const std::vector<rules::BlockStuffElementPtr>& stuffs);

  void AddBuffIconForCard(const rules::PlayerCardDataPtr& card, bool refresh = true);
  void RemoveBuffIconForCard(const rules::PlayerCardDataPtr& card);
  void ModifyStackValueForForCard(const rules::PlayerCardDataPtr& card);
  void RemoveAllCardBuffIcons() { RemoveBuffsByIconTypes({IconType::Card}); }

  void RemoveBuffIconByID(uint32_t buffIconID);
  void RemoveBuffIconByDetailType(IconDetailType detailType);
  void RemoveBuffsByIconTypes(const std::vector<IconType>& iconTypes);
  void RemoveBuffsExceptIconTypes(const std::vector<IconType>& iconTypes);
  void RemoveBuffsExceptBlockStuffs(const std::vector<uint32_t>& buffIconIDs);

  /// Good until the strip changes.
  BuffIconUIData* FindBuffMiniInfoDataWithID(uint32_t buffIconID);
  BuffIconUIData* GetBuffIconData(IconType iconType, IconDetailType detailType);
  int GetActiveBuffCount() const;
  std::span<const BuffIconUIData> entries() const { return m_buffStackList; }
  /// The places of the icons, shown as far as there are icons.
  std::span<const Ref<GamePlayerInfoBuffSlotUi>> icons() const { return buffSlotUIList; }
  void BuffUiRefesh();

  void Build(theme::Kit& ui);

 private:
  void RemoveIf(const std::function<bool(const tables::BuffIconData&)>& test);
  int HeroSuitValue() const;
  void SetBuffDescUi();
  void HideBuffDescUi();

  std::vector<Ref<GamePlayerInfoBuffSlotUi>> buffSlotUIList;
  std::vector<BuffIconUIData> m_buffStackList;
  const rules::Player* m_player = nullptr;
};

}  // namespace orvane::match
