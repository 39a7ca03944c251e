/*
 * Gives a thing left on a block its visible model. The constructor chooses the prefab by whose
 * thing it is, hangs it on the block and looks up the glow, animator and event parts. Each of
 * these may be absent, so the later calls test what they need first. Clear takes everything down
 * again and finishes the attacks that were still waiting.
 */
#include "match/board/block_stuff_info.h"

#include "client/assets/asset_manager.h"
#include "client/effects/one_shot_effects.h"
#include "match/avatar/game_player.h"
#include "match/board/facing.h"
#include "match/board/game_block.h"
#include "match/view/anim_events.h"
#include "match/view/glows.h"
#include "rules/effects/blockstuff/block_stuff_element.h"

namespace orvane::match {

BlockStuffInfo::BlockStuffInfo(rules::BlockStuffElementPtr element, GamePlayer* owner, GameBlock* block)
    : m_bsElement(std::move(element)), m_owner(owner), m_parentBlock(block) {
  const tables::BlockStuffPresetData* preset = m_bsElement->presetData;
  if (!preset) return;
  m_stuffObj = AssetManager::CreateGameObject(ShowsAsOwn() ? preset->prefabFile_Me : preset->prefabFile_Enemy);
  if (!m_stuffObj) return;
  m_stuffObj->SetLocalRotation(kNoRotation);
  SetParentBlock(block);
  m_glowProcessor = m_stuffObj->Get<GlowSortingMachine>();
  if (m_glowProcessor) m_glowProcessor->ChangeColorWithOwner(owner);
  m_stuffAnimator = m_stuffObj->FindBelow<Animator>();
  if (m_stuffAnimator) m_animEvent = m_stuffAnimator->Get<GameBlockStuffAnimEvent>();
}

// A thing without an owner counts as the viewer's own and takes the _Me files.
bool BlockStuffInfo::ShowsAsOwn() const { return !m_owner || m_owner->isLocalPlayer; }

void BlockStuffInfo::SetParentBlock(GameBlock* block) {
  m_parentBlock = block;
  if (!m_stuffObj) return;
  // Let go of, the model keeps its place in the world instead of jumping to the origin.
  if (!block) return m_stuffObj->SetParent({}, Keep::kWorld);
  m_stuffObj->SetParent(block->mainBlockTm ? block->mainBlockTm.Get() : block->node());
  m_stuffObj->SetLocalPosition(kZero3);
}

void BlockStuffInfo::Attack(GamePlayer* target, Action onEnd) {
  if (m_stuffObj && target) TurnTowards(*m_stuffObj, target->node()->position());
  if (m_stuffAnimator) m_stuffAnimator->SetTrigger("Attack");
  // Without an active event part nothing would ever report the end, and whoever waits for it would
  // hang.
  if (!m_animEvent || !m_animEvent->active()) return onEnd();
  m_animEvent->onEndAttack.Add(std::move(onEnd));
}

void BlockStuffInfo::SetEnableGlow(bool isEnable) {
  if (m_glowProcessor) m_glowProcessor->SetEnableGlow(isEnable);
}

void BlockStuffInfo::PlayDestroyEffect() const {
  const tables::BlockStuffPresetData* preset = m_bsElement->presetData;
  // The model is tested first because it was made only if there was a preset, which may then be
  // read. Both files must be named, although only one is played.
  if (!m_stuffObj || preset->destroyEffectFile_Me.empty() || preset->destroyEffectFile_Enemy.empty()) return;
  StartParticlePlayerOnceWithPrefabPath(ShowsAsOwn() ? preset->destroyEffectFile_Me : preset->destroyEffectFile_Enemy,
                                        m_stuffObj->position());
}

void BlockStuffInfo::Clear() {
  // An attack that is still on ends with the model, which will not report it any more.
  Signal<> attacksOn = m_animEvent ? std::exchange(m_animEvent->onEndAttack, {}) : Signal<>();
  SetParentBlock(nullptr);
  m_stuffAnimator = nullptr;
  m_animEvent = nullptr;
  m_glowProcessor = nullptr;
  AssetManager::DestroyGameObject(std::exchange(m_stuffObj, nullptr));
  // Runs last, so that a callback that looks at this object finds it already emptied.
  attacksOn();
}

}  // namespace orvane::match
