/*
 * Arranges the 3D demonstration beside the rule book's text, one class for each chapter. `SetUp`
 * hands over the models, `OnActiveCategory` poses the camera and shows them, `OnUpdateStep` stages
 * a page, and `OnDeactiveCategory` hides them again. A piece is put in the spotlight by moving its
 * whole tree to `kRuleBookTerrainLayer`, and has to go back to its own layer afterwards. The
 * battle chapter also runs a chain of motion callbacks, which `m_isPlayingAnimation` keeps going
 * or cuts off.
 */
#include "lobby/rulebook/rule_book_category.h"

#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/view/anim_events.h"
#include "match/view/game_player_motion.h"

namespace orvane::lobby {
namespace {

using match::MotionType;
using State = RuleBookGameBlock::GameBlockState;

constexpr uint32_t kFlagBits = 32;
// In radians for each unit of `GameTime`: a full pulse takes 2π / 3, about 2.1.
constexpr float kGlowSpeed = 3;
// The tip block's glow: faint, and strong on the page about it.
constexpr float kFaintGlowMax = 0.3f, kFaintGlowMin = 0.2f;
constexpr float kStrongGlowMax = 1.0f, kStrongGlowMin = 0.5f;

/// Takes the local pose of the anchor.
void TakePoseOf(Node& node, const Node& anchor) {
  // Copies local values, so the two match in the world just when their parents are placed alike.
  node.SetLocalPosition(anchor.localPosition());
  node.SetLocalRotation(anchor.localRotation());
  node.SetLocalScale(anchor.localScale());
}

// Stops the hero's routines before the animator is reset, so that a motion under way cannot carry
// on over the idle pose.
void ResetToIdle(match::GamePlayer& hero) {
  hero.StopRoutines();
  if (hero.charAnimator) hero.charAnimator->Reset();
  hero.SetAnimTriggerParameter("Idle");
}

}  // namespace

// A set bit means taken: with flag 5, binary 101, bits 0 and 2 are taken and bit 1 is not. A flag
// of 0 or less counts as nothing taken. The remainder keeps the shift below 32, beyond which it
// would be undefined, so bit 33 reads bit 1.
bool IsRewardUnclaimed(int32_t flag, int32_t rewardBit) {
  if (flag <= 0) return true;
  return ((static_cast<uint32_t>(flag) >> (static_cast<uint32_t>(rewardBit) % kFlagBits)) & 1) == 0;
}

void RuleBookGameBlock::SetGlow(float max, float min) {
  m_glowMax = max;
  m_glowMin = min;
  // Applied at once, because `OnFrame` leaves the colour alone when `max` is 0; this line is then
  // what takes the last glow off.
  if (meshData) meshData->SetColor(Mix(baseColor, kWhite, min));
}

void RuleBookGameBlock::OnFrame() {
  if (!meshData || m_glowMax <= 0) return;
  // Moves the sine from -1..1 to 0..1. Halfway through a pulse the strong glow mixes in 0.5 + 0.5
  // * 0.5 = 0.75 of white.
  const float wave = 0.5f + 0.5f * std::sin(GameTime() * kGlowSpeed);
  meshData->SetColor(Mix(baseColor, kWhite, m_glowMin + (m_glowMax - m_glowMin) * wave));
}

void RuleBookCategory::Initialize(tables::RulebookTable::TabType tabType, const RuleBookCategoryData* categoryData,
                                  Node* cameraTransform) {
  m_tabType = tabType;
  // Kept as a plain pointer, so the data has to outlive this object.
  m_categoryData = categoryData;
  m_cameraTransform = cameraTransform;
}

void RuleBookCategory::OnActiveCategory(Camera& ruleBookCamera) {
  if (m_cameraTransform) TakePoseOf(*ruleBookCamera.node(), *m_cameraTransform);
}

// 0 stands for a chapter without data or without a flow entry.
uint32_t RuleBookCategory::rewardID() const {
  return m_categoryData && m_categoryData->rulebookFlowTableData ? m_categoryData->rulebookFlowTableData->id : 0;
}

// Battle

void RuleBookCategoryBattle::SetUp(const CategoryParameter& parameter) {
  m_mapObject = parameter.mapObject;
  m_mysidePlayer = parameter.mysidePlayer;
  m_enemyPlayer = parameter.enemyPlayer;
  if (!m_mapObject) return;
  // Finds the blocks by the part they play, not by their order. If two share a part, the one found
  // last is kept.
  for (RuleBookGameBlock* block : m_mapObject->FindAllBelow<RuleBookGameBlock>(Search::kAll)) {
    switch (block->gameBlockState) {
      case State::MyPlayerBase: m_mysideBaseBlock = block; break;
      case State::EnemyPlayerBase: m_enemyBaseBlock = block; break;
      case State::MyPlayerJumpDown:
        m_mysideJumpDownBlock = block;
        m_mysideJumpDownDecoBlock = block->decoration;
        break;
      case State::Tip: m_tipBlock = block; break;
      case State::None: break;
    }
  }
  if (m_mysidePlayer && m_mysideBaseBlock) PlaceOn(*m_mysidePlayer, *m_mysideBaseBlock);
  if (m_enemyPlayer && m_enemyBaseBlock) PlaceOn(*m_enemyPlayer, *m_enemyBaseBlock);
}

void RuleBookCategoryBattle::OnActiveCategory(Camera& ruleBookCamera) {
  RuleBookCategory::OnActiveCategory(ruleBookCamera);
  // A hero that is not there becomes an empty `Ref`, which the loop passes over.
  for (const Ref<Node>& piece : {m_mapObject, Ref<Node>(m_mysidePlayer ? m_mysidePlayer->node() : nullptr),
                                 Ref<Node>(m_enemyPlayer ? m_enemyPlayer->node() : nullptr)}) {
    if (piece) piece->SetActive(true);
  }
  m_isPlayingAnimation = false;
}

void RuleBookCategoryBattle::OnDeactiveCategory() {
  SpotlightOff();
  for (const Ref<Node>& piece : {m_mapObject, Ref<Node>(m_mysidePlayer ? m_mysidePlayer->node() : nullptr),
                                 Ref<Node>(m_enemyPlayer ? m_enemyPlayer->node() : nullptr)}) {
    if (piece) piece->SetActive(false);
  }
  // Cuts the fight short: the motion callbacks test this before they start the next motion.
  m_isPlayingAnimation = false;
}

// Returns heroes and blocks to their own layers. `OnUpdateStep` calls it before each page is lit,
// so a page has to name just what it wants in the light.
void RuleBookCategoryBattle::SpotlightOff() {
  for (const Ref<match::GamePlayer>& hero : {m_mysidePlayer, m_enemyPlayer}) {
    if (hero) hero->node()->SetLayerOfTree(kRuleBookPlayerLayer);
  }
  for (const Ref<RuleBookGameBlock>& block : {m_mysideBaseBlock, m_enemyBaseBlock, m_mysideJumpDownBlock, m_tipBlock}) {
    if (block) block->node()->SetLayerOfTree(kRuleBookBlockLayer);
  }
}

void RuleBookCategoryBattle::Light(Node* piece) {
  if (piece) piece->SetLayerOfTree(kRuleBookTerrainLayer);
}

// Moves the hero without turning it, which is why pages that need a direction call `LookAt`
// afterwards.
void RuleBookCategoryBattle::PlaceOn(match::GamePlayer& hero, const RuleBookGameBlock& block) {
  hero.node()->SetPosition(block.node()->position());
}

void RuleBookCategoryBattle::ResetHeroes() {
  for (const Ref<match::GamePlayer>& hero : {m_mysidePlayer, m_enemyPlayer}) {
    if (hero) ResetToIdle(*hero);
  }
}

void RuleBookCategoryBattle::OnUpdateStep(int32_t stepIndex) {
  // Comes before the checks and the page itself, since the jump in `Fight` takes this decoration
  // away and other pages show it.
  if (m_mysideJumpDownDecoBlock) m_mysideJumpDownDecoBlock->SetActive(true);
  if (!m_mysidePlayer || !m_enemyPlayer || !m_mysideBaseBlock || !m_enemyBaseBlock || !m_mysideJumpDownBlock ||
      !m_tipBlock) {
    return;
  }
  match::GamePlayer& mine = *m_mysidePlayer;
  const auto onMyBase = [&] { PlaceOn(mine, *m_mysideBaseBlock); };
  SpotlightOff();
  m_tipBlock->SetGlow(kFaintGlowMax, kFaintGlowMin);
  switch (stepIndex) {
    case 0:
      onMyBase();
      Light(mine.node());
      Light(m_mysideBaseBlock->node());
      return;
    case 1:
      onMyBase();
      Light(m_enemyPlayer->node());
      Light(m_enemyBaseBlock->node());
      return;
    case 2:
      onMyBase();
      mine.LookAt(m_tipBlock->node());
      Light(m_mysideJumpDownBlock->node());
      return;
    // Pages 3 and 5 lie on either side of the fight on page 4, so paging either way clears the
    // flag and brings both heroes back to idle.
    case 3:
      onMyBase();
      m_isPlayingAnimation = false;
      ResetHeroes();
      return;
    case 4:
      PlaceOn(mine, *m_mysideJumpDownBlock);
      mine.LookAt(m_tipBlock->node());
      for (Node* piece :
           {mine.node(), m_enemyPlayer->node(), m_enemyBaseBlock->node(), m_mysideJumpDownBlock->node()}) {
        Light(piece);
      }
      // Set before `Fight`, whose callbacks would otherwise stop after the jump.
      m_isPlayingAnimation = true;
      Fight();
      return;
    case 5:
      onMyBase();
      mine.LookAt(m_tipBlock->node());
      Light(m_tipBlock->node());
      m_tipBlock->SetGlow(kStrongGlowMax, kStrongGlowMin);
      m_isPlayingAnimation = false;
      ResetHeroes();
      return;
    default: return;
  }
}

// Each step goes on only while the page is still the fight's, so that paging away stops it at its next step.
void RuleBookCategoryBattle::Fight() {
  // First link of the chain: the jump calls back, the decoration goes, and `Strike` follows if the
  // fight's page is still open.
  m_mysidePlayer->PlayMotion(MotionType::Jump, {this, [this] {
                                                  if (m_mysideJumpDownDecoBlock)
                                                    m_mysideJumpDownDecoBlock->SetActive(false);
                                                  if (m_isPlayingAnimation) Strike();
                                                }});
}

void RuleBookCategoryBattle::Strike() {
  // Checked again because this runs from a callback, some time after `OnUpdateStep` made its own
  // check.
  if (!m_mysidePlayer || !m_enemyPlayer) return;
  m_mysidePlayer->LookAt(m_enemyPlayer->node());
  // The opponent falls on the attack's `OnAttack` event, at the blow itself, while the win waits
  // for the attack's own callback. Other events of the motion are ignored.
  const auto onEvent = [this](match::CharacterAnimEvent::EffectType type, int, bool, const auto&) {
    if (type != match::CharacterAnimEvent::EffectType::OnAttack || !m_isPlayingAnimation || !m_enemyPlayer) return;
    m_mysidePlayer->soundInfo.PlayAttackHit();
    m_enemyPlayer->PlayMotion(MotionType::Die);
  };
  m_mysidePlayer->PlayMotion(MotionType::Attack,
                             {this,
                              [this] {
                                if (m_isPlayingAnimation && m_mysidePlayer) m_mysidePlayer->PlayMotion(MotionType::Win);
                              }},
                             {this, onEvent});
}

// Hero

void RuleBookCategoryHero::SetUp(match::GamePlayer* playerModel, Node* playerTransform) {
  m_playerModel = playerModel;
  m_playerTransform = playerTransform;
}

void RuleBookCategoryHero::OnActiveCategory(Camera& ruleBookCamera) {
  RuleBookCategory::OnActiveCategory(ruleBookCamera);
  if (!m_playerModel || !m_playerTransform) return;
  Node& model = *m_playerModel->node();
  // The hero copies the stand's pose and keeps its parent, unlike the fort, which moves under its
  // stand.
  TakePoseOf(model, *m_playerTransform);
  m_playerTransform->SetActive(true);
  model.SetLayerOfTree(kRuleBookTerrainLayer);
  model.SetActive(true);
}

// Pages 0, 1 and 2 play the motions in this order; a page outside the list leaves the hero as it
// is.
void RuleBookCategoryHero::OnUpdateStep(int32_t stepIndex) {
  static constexpr MotionType kPageMotions[] = {MotionType::Escape, MotionType::Skill_Attack_2,
                                                MotionType::Skill_Hit_2};
  if (!m_playerModel || !HasIndex(kPageMotions, stepIndex)) return;
  m_playerModel->PlayMotion(kPageMotions[stepIndex]);
}

void RuleBookCategoryHero::OnDeactiveCategory() {
  if (!m_playerModel) return;
  m_playerModel->node()->SetLayerOfTree(kRuleBookPlayerLayer);
  // Done before the model is hidden, so that the next visit does not open in the middle of a
  // page's motion.
  ResetToIdle(*m_playerModel);
  m_playerModel->node()->SetActive(false);
  if (m_playerTransform) m_playerTransform->SetActive(false);
}

// Fort

void RuleBookCategoryBase::SetUp(Node* baseModel, Node* baseTransform) {
  m_baseModel = baseModel;
  m_baseTransform = baseTransform;
  m_baseAnim = baseModel ? baseModel->FindBelow<Animator>(Search::kAll) : nullptr;
}

void RuleBookCategoryBase::OnActiveCategory(Camera& ruleBookCamera) {
  RuleBookCategory::OnActiveCategory(ruleBookCamera);
  if (!m_baseModel || !m_baseTransform) return;
  // Once the fort is a child of its stand, clearing its own placement puts it exactly where the
  // stand is. It stays under the stand after the chapter closes.
  m_baseModel->SetParent(m_baseTransform);
  m_baseModel->ResetPlacement();
  m_baseTransform->SetActive(true);
  m_baseModel->SetLayerOfTree(kRuleBookTerrainLayer);
  m_baseModel->SetActive(true);
  if (m_baseAnim) m_baseAnim->SetTrigger("Levelup");
}

void RuleBookCategoryBase::OnDeactiveCategory() {
  if (!m_baseModel) return;
  m_baseModel->SetLayerOfTree(kRuleBookPlayerLayer);
  // Goes straight to idle, so that the next `Levelup` trigger starts from there.
  if (m_baseAnim) m_baseAnim->Play("idle");
  m_baseModel->SetActive(false);
  if (m_baseTransform) m_baseTransform->SetActive(false);
}

}  // namespace orvane::lobby
