#pragma once

#include <array>
#include <optional>

#include "core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "match/board/block_stuff_info.h"
#include "match/fwd.h"
#include "rules/board/block_info.h"
#include "tables/match/base_skill_table.h"

namespace orvane::inline engine {
class MaterialRenderer;
}
namespace orvane::inline client {
class MouseDownEventChecker;
}

namespace orvane::match {

class GameBlockNormal;
struct CharacterSoundInfo;

using BlockAction = Callback<void(GameBlock*)>;

/// One block as the player sees it: its slab, what stands and lies on it, and its highlights and marks.
class GameBlock final : public Component, public ui::PressHandler, public ui::ClickHandler {
 public:
  using SelectEffectType = match::SelectEffectType;
  using BlockStuffInfo = match::BlockStuffInfo;

  /// Where the highlight goes; without it, where the slab is.
  Ref<Node> effectTm;
  Ref<Node> mainBlockTm;
  std::vector<Ref<MaterialRenderer>> mainBlockRenderer;
  Ref<Node> decoBlockParentTm;
  Ref<GameBlockNormal> decoBlock;
  TemplatePtr showEffectPrefab;
  /// Shown until somebody arrives.
  Ref<Node> removeEffectPrefab;
  Ref<Animator> blockActiveAnim;
  /// It has been given its record, or has been used up.
  Signal<> onInfoChanged;

  void Init(float pressHeight, GamePlayer* baseOwnerPlayer, BlockAction onPress, BlockAction onRelease);
  void SetInfo(rules::BlockInfo* blockInfo, MapLoader* mapLoader);
  /// Takes the place, the record and the objects of the view that this one replaces.
  void ChangeBlockFrom(GameBlock& source, MapLoader* mapLoader);
  void Reset(bool resetStuffObject);
  void Clear();

  /// The map's live record, or a plain copy of it once the block has been used.
  const rules::BlockInfo* BlockInfo() const { return m_usedBlockInfo ? &*m_usedBlockInfo : m_blockInfo; }
  uint32_t number() const { return m_blockInfo ? m_blockInfo->firstBlockNum() : 0; }
  bool Is(tables::BlockType kind) const { return m_blockInfo && BlockInfo()->Is(kind); }
  /// What the block was when this view was made.
  const tables::BlockProperty* blockProperty() const { return m_blockProperty; }
  const CharacterSoundInfo* decoBlockSoundInfo() const;
  /// Where avatars stand, even while it dips.
  Vec3 GetTopPos() const;
  bool IsBasecampOfPlayer(const GamePlayer* player) const;
  bool isBlockBasePortal() const;
  Vec3 GetBlockSize(bool multipleScale) const;
  void FitObjectToBlockSize(Node& object, bool multipleScale) const;

  // Appearance.
  void ShowDecoObject(bool show);
  /// Makes the block plain road until it is rebuilt; false for one that never changes.
  bool SetUsedBlockInfo();
  void Show();
  /// Dips under a landing avatar, which may be none.
  void Pressed(float pressHeight, GamePlayer* player);
  /// `onAttack` is the moment at which a trap bites.
  void PlayerArrived(GamePlayer* player, Action onAttack, Action onShowEnd);
  void PlayBlockActiveAni(Action onEnd);
  void RaiseBlockEffect(NodeArg effectObject, Action onEnd);
  void PlayEffectInBlock(std::string_view prefabPath);
  void PlayEffectInBlockWithEventTime(std::string_view prefabPath, Action onEnd);

  // Picking.
  void EnableSelection(SelectEffectType effectType, BlockAction onSelect);
  void DisableSelection();
  bool isSelectable() const { return static_cast<bool>(m_onSelect); }
  /// Calls nest: each that disables needs one that enables.
  void SetEnableBasecampTouchEvent(bool enable);
  void ShowBaseCampDesc();
  void OnSelectBasecamp();
  void OnPointerDown(const ui::PointerEvent&) override { m_onPress(this); }
  void OnPointerUp(const ui::PointerEvent&) override { m_onRelease(this); }
  void OnPointerClick(const ui::PointerEvent&) override { m_onSelect(this); }

  // Objects that players have left here, by their group.
  bool HasBlockStuff() const { return !m_stuffObjects.empty(); }
  BlockStuffInfoPtr FindBlockStuffInfo(uint32_t groupID) const;
  /// This may replace the view: go on with the answer's `parentBlock()`.
  BlockStuffInfoPtr AddBlockStuff(const rules::BlockStuffElementPtr& element, OrvaneGame* game);
  void AttackBlockStuff(uint32_t groupID, GamePlayer* targetPlayer, Action onEnd);
  void RemoveBlockStuff(uint32_t groupID, bool isSkipDestroyEffect);
  void ProcessBlockStuffObjectAnimation();
  void SetEnableBlockStuffGlow(bool isEnable);
  /// Drops the objects that the rules no longer know of.
  void CheckEmptyStuffsInRM();

  // Marks.
  void BlessBlock(GamePlayer* gamePlayer, const tables::BaseSkillData* baseSkillData);
  void CancelBlessBlock() { m_bless.Remove(); }
  void CaptureBlock(OrvaneGame* game, GamePlayer* gamePlayer);
  void CancelCaptureBlock() { m_capture.Remove(); }

 private:
  /// A player's claim on the block, and the effect that shows it.
  struct Mark {
    void Set(uint32_t newPlayerNumber, std::string_view effectPath, Node* block);
    void Remove();

    uint32_t playerNumber = 0;
    Ref<Node> effect;
  };

  void InitBlockItem();
  Node* CreateBlockDecoObject() const;
  Routine StartPress(float pressHeight, Ref<GamePlayer> player);

  Ref<MapLoader> m_mapLoader;
  rules::BlockInfo* m_blockInfo = nullptr;
  std::optional<rules::BlockInfo> m_usedBlockInfo;
  const tables::BlockProperty* m_blockProperty = nullptr;
  Ref<Node> m_createdDecoObject;
  float m_pressHeight = 0.3f;
  /// Noted at its first dip, so that dips that overlap do not add up.
  std::optional<float> m_restHeight;
  /// By `SelectEffectType`.
  std::array<Ref<Node>, 2> m_blockSelectableEffect;
  OrderedMap<uint32_t, BlockStuffInfoPtr> m_stuffObjects;
  BlockAction m_onPress;
  BlockAction m_onRelease;
  BlockAction m_onSelect;
  Ref<GamePlayer> m_basecampOwner;
  Ref<MouseDownEventChecker> m_basecampEventChecker;
  Mark m_bless;
  Mark m_capture;
};

}  // namespace orvane::match
