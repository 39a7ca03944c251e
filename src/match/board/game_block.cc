/*
 * Runs the view of one block on the board: its decoration, the things players left on it, its
 * highlights and marks, and its answer to being pressed or landed on. SetInfo ties it to the
 * rules' data and builds the decoration, which most of the other calls rely on. A view can take
 * over from another through ChangeBlockFrom, or turn into a plain road through SetUsedBlockInfo.
 * Animations and effects hand their end on through callbacks, which are called at once where there
 * is nothing to play, so that the caller can go on.
 */
#include "match/board/game_block.h"

#include "client/account/observ.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/effects/one_shot_effects.h"
#include "client/effects/particle_player.h"
#include "client/toolbox/timed_calls.h"
#include "client/widgets/mouse_down_event_checker.h"
#include "engine/animation/tween.h"
#include "engine/ui/hit_test.h"
#include "match/avatar/game_player.h"
#include "match/board/block_decorations.h"
#include "match/board/map_loader.h"
#include "match/scene/game_const_data.h"
#include "match/scene/orvane_game.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {
namespace {

// The block and the avatar on it use the same two times and so move as one; a whole press takes
// 0.3 seconds.
constexpr float kDipSeconds = 0.1f;
constexpr float kRiseSeconds = 0.2f;
constexpr std::array kHighlightPaths{"Prefabs/Effects/Blockselect(green)", "Prefabs/Effects/Blockselect(red)"};

/// What this map shows in place of a block's usual model, or nothing.
std::string SkinnedModelOf(const rules::BlockInfo& block, uint32_t mapID) {
  const tables::MapBlockSkin* skin = Tables().mapTable().FindMapBlockSkin(mapID, block.blockProp->level);
  // Only traps and monster nests are skinned. An empty answer makes CreateBlockDecoObject fall
  // back on the default model.
  if (!skin) return {};
  if (block.Is(tables::BlockType::Trap)) return skin->trapBlock;
  if (!block.Is(tables::BlockType::MonsterNest)) return {};
  const tables::CharacterInfo* monster = Tables().characterInfoTable().FindMonsterInfo(block.blockMonsterId);
  return monster ? monster->prefabFile : std::string();
}

}  // namespace

void GameBlock::Init(float pressHeight, GamePlayer* baseOwnerPlayer, BlockAction onPress, BlockAction onRelease) {
  m_pressHeight = pressHeight;
  m_basecampOwner = baseOwnerPlayer;
  m_onPress = std::move(onPress);
  m_onRelease = std::move(onRelease);
  m_basecampEventChecker = node()->FindBelow<MouseDownEventChecker>();
  if (removeEffectPrefab) removeEffectPrefab->SetActive(true);
}

void GameBlock::SetInfo(rules::BlockInfo* blockInfo, MapLoader* mapLoader) {
  // Set before InitBlockItem, which needs the map's id to choose a skin and hands the loader to
  // the decoration.
  m_mapLoader = mapLoader;
  m_blockInfo = blockInfo;
  m_blockProperty = blockInfo->blockProp;
  // New information ends the time as a used block, so the decoration reacts to arrivals again.
  m_usedBlockInfo.reset();
  InitBlockItem();
  onInfoChanged();
}

void GameBlock::InitBlockItem() {
  if (!m_blockProperty || isBlockBasePortal()) return;
  // A model that already exists is kept, even if the property is now another. Whoever wants a
  // different one has to call Reset first, as ChangeBlockFrom does.
  if (!m_createdDecoObject && !m_blockProperty->defaultPrefabFilePath.empty()) {
    m_createdDecoObject = CreateBlockDecoObject();
    if (!m_createdDecoObject) return;
    m_createdDecoObject->SetParent(decoBlockParentTm ? decoBlockParentTm.Get() : node());
    m_createdDecoObject->ResetPlacement();
    m_createdDecoObject->SetLayerOfTree(node()->layer);
    decoBlock = m_createdDecoObject->Get<GameBlockNormal>();
  }
  // A model that has no GameBlockNormal still stands on the block, but nothing drives it.
  if (!decoBlock) return;
  ShowDecoObject(true);
  decoBlock->Init(m_mapLoader.Get());
}

Node* GameBlock::CreateBlockDecoObject() const {
  const std::string skinned = SkinnedModelOf(*m_blockInfo, m_mapLoader->mapInfo()->id);
  return AssetManager::CreateGameObject(skinned.empty() ? m_blockProperty->defaultPrefabFilePath : skinned);
}

void GameBlock::ChangeBlockFrom(GameBlock& source, MapLoader* mapLoader) {
  Reset(false);
  node()->name = source.node()->name;
  // The parent comes first, because the local scale copied next is measured against it.
  node()->SetParent(source.node()->parent());
  node()->SetLocalScale(source.node()->localScale());
  // The source may be in the middle of a dip. Its top position is the one at rest, so this view
  // does not start out too low.
  node()->SetPosition(source.GetTopPos());
  node()->SetRotation(source.node()->rotation());
  SetInfo(source.m_blockInfo, mapLoader);
  // Things that already lie here win, and the source then keeps its own. Otherwise the swap leaves
  // the source empty, so that clearing it later does not destroy models that now belong here.
  if (!m_stuffObjects.empty()) return;
  m_stuffObjects.swap(source.m_stuffObjects);
  for (const auto& [group, stuff] : m_stuffObjects) stuff->SetParentBlock(this);
}

void GameBlock::Reset(bool resetStuffObject) {
  ShowDecoObject(false);
  decoBlock = nullptr;
  // Tweens still running on the model are ended before it is destroyed.
  if (m_createdDecoObject) KillTweens(m_createdDecoObject);
  AssetManager::DestroyGameObject(std::exchange(m_createdDecoObject, nullptr));
  // Things left by players outlast a change of decoration; only a full reset removes them.
  if (!resetStuffObject) return;
  for (const auto& [group, stuff] : m_stuffObjects) stuff->Clear();
  m_stuffObjects.clear();
}

void GameBlock::Clear() {
  m_onSelect = m_onPress = m_onRelease = nullptr;
  m_usedBlockInfo.reset();
  Reset(true);
  for (Ref<Node>& highlight : m_blockSelectableEffect)
    AssetManager::DestroyGameObject(std::exchange(highlight, nullptr));
  m_bless.Remove();
  m_capture.Remove();
}

const CharacterSoundInfo* GameBlock::decoBlockSoundInfo() const { return decoBlock ? &decoBlock->soundInfo : nullptr; }

Vec3 GameBlock::GetTopPos() const {
  // The rest height is known from the first press on. With a rest of 1 and a present height of
  // 0.7, the dip of 0.3 is added back; before any press there is nothing to add.
  const float dip = m_restHeight ? *m_restHeight - node()->localPosition().y : 0;
  return node()->position() + kUp * dip;
}

bool GameBlock::IsBasecampOfPlayer(const GamePlayer* player) const {
  return player && m_blockInfo && m_blockInfo->blockType == tables::BlockType::BaseCamp &&
         m_blockInfo->baseCampOwnerNum == player->PlayerNumber();
}

bool GameBlock::isBlockBasePortal() const {
  return m_blockProperty &&
         (m_blockProperty->block == tables::BlockType::BaseCamp || m_blockProperty->block == tables::BlockType::Portal);
}

Vec3 GameBlock::GetBlockSize(bool multipleScale) const {
  const auto* volume = Get<ui::HitVolume>();
  // Without a hit volume the size is zero, and an object fitted to it is flattened to nothing in x
  // and z.
  if (!volume) return kZero3;
  return multipleScale ? volume->size * node()->localScale() : volume->size;
}

void GameBlock::FitObjectToBlockSize(Node& object, bool multipleScale) const {
  const Vec3 size = GetBlockSize(multipleScale);
  object.SetLocalScale({size.x, object.localScale().y, size.z});
}

void GameBlock::ShowDecoObject(bool show) {
  if (decoBlock) decoBlock->SetActive(show);
}

// Answers whether the block now shows as used, which is also true if it already did. The first
// Basic property stands in for its own, and m_blockInfo stays as it was, so SetInfo can bring the
// block back.
bool GameBlock::SetUsedBlockInfo() {
  if (m_usedBlockInfo) return true;
  if (!m_blockInfo->CanChangeBlock(false)) return false;
  const auto roads = Tables().blockPropertyTable().FindPropertiesByType(tables::BlockType::Basic);
  if (roads.empty()) return false;
  m_usedBlockInfo = m_blockInfo->CloneWithBlockProperty(roads.front());
  // The decoration goes before the listeners are told, while the things left by players stay.
  Reset(false);
  onInfoChanged();
  return true;
}

void GameBlock::Show() {
  if (showEffectPrefab) StartParticlePlayerOnceWithPrefab(showEffectPrefab, GetTopPos());
}

void GameBlock::Pressed(float pressHeight, GamePlayer* player) {
  // The height given to Init only decides whether the block dips at all; how deep comes from the
  // argument.
  if (m_pressHeight != 0) StartRoutine(StartPress(pressHeight, player));
}

Routine GameBlock::StartPress(float pressHeight, Ref<GamePlayer> player) {
  // Noted once and kept. A second press during a dip from 1 to 0.7 would otherwise take 0.7 for
  // the rest height, and the block would sink a little further each time.
  if (!m_restHeight) m_restHeight = node()->localPosition().y;
  const float rest = *m_restHeight;
  const Tween dip = MoveLocalTo(this, Axis::kY, rest - pressHeight, kDipSeconds).SetEase(Ease::kOutExpo);
  // The avatar is moved to the block's own local heights, so both have to be measured from the
  // same level.
  if (player) {
    // One sequence of the avatar's own, so that it comes back up even if this view is replaced meanwhile.
    Sequence(player)
        .Append(MoveLocalTo(player, Axis::kY, rest - pressHeight, kDipSeconds).SetEase(Ease::kOutExpo))
        .AppendCall({player, [player, rest, landing = player->node()->localPosition()] {
                       const Vec3 now = player->node()->localPosition();
                       // An avatar whose x or z has changed since the press has moved on, and must
                       // not be pulled to the height of this block.
                       const bool hasLeft = now.x != landing.x || now.z != landing.z;
                       if (!hasLeft) MoveLocalTo(player, Axis::kY, rest, kRiseSeconds).SetEase(Ease::kInQuad);
                     }});
  }
  // The rise begins only when the dip is over, because both move the same axis.
  co_await dip;
  MoveLocalTo(this, Axis::kY, rest, kRiseSeconds).SetEase(Ease::kInQuad);
}

void GameBlock::PlayerArrived(GamePlayer* player, Action onAttack, Action onShowEnd) {
  // Stays hidden after the first arrival until Init shows it again.
  if (removeEffectPrefab) removeEffectPrefab->SetActive(false);
  // The callbacks are copied in, because the animation may end long after this call has returned.
  // A block that is used or has no decoration skips straight to the end of the show.
  PlayBlockActiveAni({this, [=, this, player = Ref(player)] {
                        if (decoBlock && !m_usedBlockInfo)
                          return decoBlock->PlayerArrived(player.Get(), onAttack, onShowEnd);
                        // Whoever waits for a trap's bite must not hang because the trap has no model.
                        if (Is(tables::BlockType::Trap)) onAttack();
                        onShowEnd();
                      }});
}

void GameBlock::PlayBlockActiveAni(Action onEnd) {
  if (!blockActiveAnim) return onEnd();
  blockActiveAnim->SetTrigger("Active");
  CallFuncAfterCurrentAnimEnd(this, blockActiveAnim, std::move(onEnd));
}

void GameBlock::RaiseBlockEffect(NodeArg effectObject, Action onEnd) {
  if (!effectObject) return onEnd();
  effectObject->SetParent(this, Keep::kWorld);
  // With a ParticlePlayer the end is called at its event time, and without one it is left to the
  // effect itself; it is never given to both.
  const auto* timing = effectObject->Get<ParticlePlayer>();
  StartParticlePlayerOnce(effectObject, GetTopPos(), {}, timing ? nullptr : onEnd);
  // The map keeps the time, because this view may be replaced before then.
  if (timing && onEnd) CallFuncAfterTime(m_mapLoader, timing->eventTime, std::move(onEnd));
}

void GameBlock::PlayEffectInBlock(std::string_view prefabPath) {
  StartParticlePlayerOnceWithPrefabPath(prefabPath, GetTopPos());
}

void GameBlock::PlayEffectInBlockWithEventTime(std::string_view prefabPath, Action onEnd) {
  StartParticlePlayerOnceWithPrefabEventTime(prefabPath, GetTopPos(), std::move(onEnd), nullptr);
}

void GameBlock::EnableSelection(SelectEffectType effectType, BlockAction onSelect) {
  // Somebody who only observes gets neither a highlight nor a callback.
  if (Observ::Instance().OBSERV) {
    m_onSelect = nullptr;
    return;
  }
  m_onSelect = std::move(onSelect);
  SetEnableBasecampTouchEvent(false);
  // The number of the effect type picks both the slot and the path, so the enumerators must keep
  // the order of kHighlightPaths.
  const auto type = static_cast<size_t>(effectType);
  Ref<Node>& highlight = m_blockSelectableEffect.at(type);
  // Made on first use and afterwards only hidden and shown, until Clear destroys it.
  if (!highlight) {
    highlight = AssetManager::CreateGameObject(kHighlightPaths.at(type), this);
    if (!highlight) return;
    // As a child the highlight already takes on the block's scale. With a size of 1.5 and a scale
    // of 2 it comes to 3; the scaled size would make it 6.
    FitObjectToBlockSize(*highlight, false);
    highlight->SetLocalPosition((effectTm ? effectTm : mainBlockTm)->localPosition());
  }
  highlight->SetActive(true);
}

void GameBlock::DisableSelection() {
  m_onSelect = nullptr;
  SetEnableBasecampTouchEvent(true);
  // Which kind is on is not remembered, so each one that exists is hidden.
  for (const Ref<Node>& highlight : m_blockSelectableEffect) {
    if (highlight) highlight->SetActive(false);
  }
}

void GameBlock::SetEnableBasecampTouchEvent(bool enable) {
  if (!m_basecampEventChecker) return;
  // Prevention is counted rather than switched: enabling takes one off and disabling adds one.
  if (enable) return m_basecampEventChecker->SubtractPreventTouchCount();
  m_basecampEventChecker->AddPreventTouchCount();
}

void GameBlock::ShowBaseCampDesc() {
  // A camp with the owner number 0 belongs to nobody and has nothing to describe.
  if (m_basecampOwner && m_blockInfo->baseCampOwnerNum != 0) m_basecampOwner->ShowBaseSkillUI();
}

void GameBlock::OnSelectBasecamp() {
  // While the block can be selected, a touch is meant for the selection and not for the
  // description.
  if (!m_onSelect && Is(tables::BlockType::BaseCamp)) ShowBaseCampDesc();
}

void GameBlock::BlessBlock(GamePlayer* gamePlayer, const tables::BaseSkillData* baseSkillData) {
  m_bless.Set(gamePlayer->PlayerNumber(),
              gamePlayer->isLocalPlayer ? baseSkillData->subEffectPath : baseSkillData->sub2EffectPath, node());
}

void GameBlock::CaptureBlock(OrvaneGame*, GamePlayer* gamePlayer) {
  m_capture.Set(gamePlayer->PlayerNumber(),
                gamePlayer->isLocalPlayer ? OrvaneGameConstData::captureLocalEffectPath
                                          : OrvaneGameConstData::captureEnemyEffectPath,
                node());
}

void GameBlock::Mark::Set(uint32_t newPlayerNumber, std::string_view effectPath, Node* block) {
  // The same player marking again keeps the running effect instead of starting it over. The number
  // 0 stands for no mark, as Remove leaves it.
  if (playerNumber == newPlayerNumber) return;
  // The old effect has to go first, since its only reference here is about to be overwritten.
  Remove();
  playerNumber = newPlayerNumber;
  effect = AssetManager::CreateGameObject(effectPath, block);
  if (effect) effect->ResetPlacement();
}

void GameBlock::Mark::Remove() {
  playerNumber = 0;
  AssetManager::DestroyGameObject(std::exchange(effect, nullptr));
}

}  // namespace orvane::match
