#pragma once

#include <string>

#include "client/toolbox/object_buffer.h"
#include "engine/scene/component.h"
#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

class GamePlayer;
class OrvaneGame;

/// Marks where the card under the pointer would take effect, and where a chosen move ends.
class MagicCardEffectPreViewer final : public Component {
 public:
  std::string targetPosPrefabPath = "Prefabs/Effects/MovePreview";
  std::string movePosPrefabPath = "Prefabs/Effects/MoveTarget";
  std::string attackTargetPrefabPath = "Prefabs/Effects/AttackPreview";

  void Init(OrvaneGame* game);
  /// Takes the markers away, and shows those of the card if the pointer has entered it.
  void OnPointerEnterOnCard(GamePlayer* player, bool pointerEnter, const tables::ActionCardData* actionCardData);
  void ShowMovingTargetEffects(uint32_t targetBlockNumber);
  void Reset();
  void Clear();

 private:
  using Markers = ObjectBuffer<Ref<Node>>;

  void SetUp(Markers& markers, const std::string& path, int preloadCount);
  void ShowAttackTargetEffect(GamePlayer& exceptPlayer);
  void ShowMoveEffectToBlock(Markers& markers, uint32_t blockNumber);

  Ref<OrvaneGame> m_game;
  Markers m_moveEffects;
  Markers m_posEffects;
  Markers m_attackTargetEffects;
};

}  // namespace orvane::match
