#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tracked.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tables/lobby/rulebook_table.h"
#include "tables/match/block_property_table.h"

namespace orvane::match {
class GamePlayer;
}
namespace orvane::tables {
struct ItemList;
}

namespace orvane::lobby {

// The render layers of the rule book's demonstration. What stands in the spotlight is on the lit one.
inline constexpr int kRuleBookBlockLayer = 8;
inline constexpr int kRuleBookPlayerLayer = 18;
inline constexpr int kRuleBookTerrainLayer = 11;

/// One chapter of the rule book as the scene hands it to its screen: its pages and the reward, still to be taken or
/// not.
struct RuleBookCategoryData {
  tables::RulebookTable::TabType tabType{};
  std::string title;
  std::vector<const tables::RulebookPage*> rulebookPageTableData;
  const tables::RulebookFlow* rulebookFlowTableData = nullptr;
  const tables::ItemList* rewardItemData = nullptr;
  int32_t rewardItemAmount = 0;
  bool isShowReward = false;

  int32_t pageCount() const { return static_cast<int32_t>(rulebookPageTableData.size()); }
};

/// Whether the account's flag leaves the reward of the chapter with this bit to be taken.
bool IsRewardUnclaimed(int32_t flag, int32_t rewardBit);

/// A block of the rule book's map, with the part that it plays in the demonstration and the glow that marks it.
class RuleBookGameBlock final : public Component {
 public:
  ORVANE_NESTED_ENUM(GameBlockState, int32_t, None, MyPlayerBase, EnemyPlayerBase, MyPlayerJumpDown, Tip);

  int32_t blockNumber = 0;
  tables::BlockPropertyTable::BlockType blockType{};
  GameBlockState gameBlockState = GameBlockState::None;
  Ref<MeshRenderer> meshData;
  Color baseColor = kWhite;
  /// What stands on it, such as the coins of a box.
  Ref<Node> decoration;

  /// How far towards white its colour pulses, between the two; both 0 for no glow.
  void SetGlow(float max, float min);

 private:
  void OnFrame() override;

  float m_glowMax = 0;
  float m_glowMin = 0;
};

/// Poses the rule book's demonstration set (camera, board, heroes, fort) for one chapter and its pages.
class RuleBookCategory : public Tracked {
 public:
  ~RuleBookCategory() override = default;

  void Initialize(tables::RulebookTable::TabType tabType, const RuleBookCategoryData* categoryData,
                  Node* cameraTransform);
  /// The camera takes the pose of the chapter's anchor.
  virtual void OnActiveCategory(Camera& ruleBookCamera);
  virtual void OnDeactiveCategory() {}
  virtual void OnUpdateStep(int32_t /*stepIndex*/) {}

  tables::RulebookTable::TabType tabType() const { return m_tabType; }
  uint32_t rewardID() const;

 protected:
  tables::RulebookTable::TabType m_tabType{};
  const RuleBookCategoryData* m_categoryData = nullptr;
  Ref<Node> m_cameraTransform;
};

// The chapters that only move the camera.
class RuleBookCategoryScenario final : public RuleBookCategory {};
class RuleBookCategoryCard final : public RuleBookCategory {};
class RuleBookCategoryLeague final : public RuleBookCategory {};
class RuleBookCategoryChest final : public RuleBookCategory {};
class RuleBookCategoryEventMode final : public RuleBookCategory {};

/// A short fight on the map: the player's hero jumps down, strikes and wins while the opponent falls, with the pieces
/// of each page under the spotlight.
class RuleBookCategoryBattle final : public RuleBookCategory {
 public:
  struct CategoryParameter {
    Node* mapObject = nullptr;
    match::GamePlayer* mysidePlayer = nullptr;
    match::GamePlayer* enemyPlayer = nullptr;
  };

  void SetUp(const CategoryParameter& parameter);
  void OnActiveCategory(Camera& ruleBookCamera) override;
  void OnDeactiveCategory() override;
  void OnUpdateStep(int32_t stepIndex) override;

  bool isPlayingAnimation() const { return m_isPlayingAnimation; }

 private:
  void SpotlightOff();
  void Light(Node* piece);
  void PlaceOn(match::GamePlayer& hero, const RuleBookGameBlock& block);
  void ResetHeroes();
  void Fight();
  void Strike();

  Ref<Node> m_mapObject;
  Ref<match::GamePlayer> m_mysidePlayer;
  Ref<match::GamePlayer> m_enemyPlayer;
  Ref<RuleBookGameBlock> m_mysideBaseBlock;
  Ref<RuleBookGameBlock> m_enemyBaseBlock;
  Ref<RuleBookGameBlock> m_mysideJumpDownBlock;
  Ref<RuleBookGameBlock> m_tipBlock;
  Ref<Node> m_mysideJumpDownDecoBlock;
  bool m_isPlayingAnimation = false;
};

/// One hero on a stand, showing the motion of each page.
class RuleBookCategoryHero final : public RuleBookCategory {
 public:
  void SetUp(match::GamePlayer* playerModel, Node* playerTransform);
  void OnActiveCategory(Camera& ruleBookCamera) override;
  void OnDeactiveCategory() override;
  void OnUpdateStep(int32_t stepIndex) override;

 private:
  Ref<match::GamePlayer> m_playerModel;
  Ref<Node> m_playerTransform;
};

/// A fort on a stand, which shows off its level-up.
class RuleBookCategoryBase final : public RuleBookCategory {
 public:
  void SetUp(Node* baseModel, Node* baseTransform);
  void OnActiveCategory(Camera& ruleBookCamera) override;
  void OnDeactiveCategory() override;

 private:
  Ref<Node> m_baseModel;
  Ref<Node> m_baseTransform;
  Ref<Animator> m_baseAnim;
};

}  // namespace orvane::lobby
