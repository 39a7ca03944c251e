#pragma once

#include <functional>
#include <map>
#include <span>

#include "match/board/game_block.h"
#include "rules/board/map_data_file.h"
#include "tables/match/magic_data_table.h"

namespace orvane::inline engine {
class Camera;
class Light;
}  // namespace orvane::inline engine

namespace orvane::match {

class CameraFade;
struct EditorGameBlock;
class MapSpecialEffectManager;

/// Views are replaced when their block changes, so keep a block's number rather than one of these.
using GameBlocks = std::vector<GameBlock*>;
/// An empty one lets every block pass.
using GameBlockPredicate = std::function<bool(GameBlock*)>;

/// One straight stretch of a forced move.
struct MoveLeg {
  Vec3 position;
  float duration;
};

/// The root of a map: it builds the views of the blocks, finds them by number, and changes many of them at a time.
class MapLoader final : public Component {
 public:
  /// What a cut-in darkens or hides.
  struct MapEffectInfo {
    std::vector<Ref<MaterialRenderer>> renderers;
    Ref<Node> lightEffect;
  };

  BlockAction onBlockPressed;
  BlockAction onBlockReleased;
  Ref<Node> mapCenterTm;
  /// The first is the main light, and the fourth that of a cut-in.
  std::vector<Ref<Light>> Lights;
  /// The first shows attacks.
  std::vector<Ref<Camera>> subCameras;
  float mapBlockPressHeight = 0.3f;
  /// For the kinds that have no templates of their own.
  std::vector<TemplatePtr> emptyBlockPrefabs;
  /// Handed out in turn.
  std::vector<TemplatePtr> portalBlockPrefabs;
  /// The local player's, and the other's.
  std::array<TemplatePtr, 2> baseBlockPrefabs;
  /// A block's `basicBlockIndex` chooses among those of its kind.
  std::map<tables::BlockType, std::vector<TemplatePtr>> mapBlockPrefabs;
  MapEffectInfo mapEffectInfo;

  // Setting up, in this order.
  /// False when the map's file is missing or unreadable.
  bool SetMapData(const tables::MapInfo* mapInfo);
  void Init(OrvaneGame* game);
  /// The rules must have dealt the blocks.
  void CreateResources(const std::vector<GamePlayer*>& gamePlayers);
  void Clear();

  const std::vector<Ref<GamePlayer>>& avatars() const { return m_avatars; }
  /// The board that the rules play on too; null before `SetMapData`.
  const std::shared_ptr<rules::MapDataFile>& mapData() const { return m_mapData; }
  const tables::MapInfo* mapInfo() const { return m_mapData ? m_mapData->mapInfo : nullptr; }
  uint32_t maxBlockNumber() const { return m_mapData ? m_mapData->maxBlockNumber() : 0; }
  MapSpecialEffectManager* mapSpecialEffectManager() const { return m_mapSpecialEffectManager.get(); }
  /// In the order of their numbers.
  GameBlocks gameBlockList() const { return FindBlocksWithPredicate(nullptr); }
  Vec3 mapCenterPos() const { return mapCenterTm ? mapCenterTm->position() : m_calculatedMapCenterPos; }
  Node* blockRootTm() const;

  // Look-ups. They answer null, or leave a number out, where there is no view.
  GameBlock* FindBlock(uint32_t blockNumber) const;
  /// Wraps the number once round the ring.
  GameBlock* FindBlockWithMinMax(int blockNumber) const;
  GameBlock* FindBlock(tables::BlockType blockType, const rules::BlockPredicate& predicate) const;
  GameBlocks FindBlocksWithBlockNumbers(const rules::BlockNumbers& blockNums) const;
  GameBlocks FindBlocksWithPredicate(const GameBlockPredicate& predicate) const;
  static rules::BlockNumbers ConvertBlocksToBlockNums(const GameBlocks& blocks);
  BlockStuffInfoPtr FindBlockStuffInfo(uint32_t blockNumber, uint32_t groupID) const;
  GameBlock* FindBaseCamp(uint32_t playerNumber) const;
  GameBlocks GetBlocks(tables::BlockType blockType) const;
  GameBlock* GetNextBlock(uint32_t blockNumber) const { return Neighbour(blockNumber, 1); }
  GameBlock* GetPrevBlock(uint32_t blockNumber) const { return Neighbour(blockNumber, -1); }
  GameBlock* GetRandomBlockWithSpecificBlocks(const GameBlockPredicate& condition,
                                              const rules::BlockNumbers& specificBlocks) const;
  GameBlock* GetRandomBlockWithExceptBlocks(const GameBlockPredicate& condition,
                                            const rules::BlockNumbers& exceptBlocks) const;
  /// Where the computer aims a spell; null when it has nowhere to blink to.
  GameBlock* GetBlockWithTypeForAiFromMagic(GamePlayer* aiPlayer, const tables::MagicData* magicData,
                                            const rules::BlockNumbers& exceptBlocks) const;

  // Walks. They leave out their start, and one that ends where it starts goes once round.
  uint32_t MoveOneStepBlock(uint32_t blockNumber, bool positiveMove) const;
  int GetMoveBlockCount(uint32_t prevBlockNumber, uint32_t endBlockNumber, bool positiveMove) const;
  rules::BlockNumbers GetBlockNums(uint32_t prevBlockNumber, uint32_t endBlockNumber, bool positiveMove) const;
  GameBlocks GetBetweenBlocks(uint32_t prevBlockNumber, uint32_t endBlockNumber, bool positiveMove) const;
  /// A leg ends at each corner and at the end.
  std::vector<MoveLeg> GetLightMoveProcessList(uint32_t prevBlockNumber, uint32_t endBlockNumber, float totalDuration,
                                               bool positiveMove) const;

  // Picking a block. A pick ends the selection.
  /// Without any such block it answers null at once.
  void EnableBlockSelectWithSpecificBlocks(const rules::BlockNumbers& specificBlocks,
                                           const GameBlockPredicate& condition, GameBlock::SelectEffectType effectType,
                                           BlockAction onSelect);
  void EnableBlockSelectWithExceptBlocks(const rules::BlockNumbers& exceptBlocks, const GameBlockPredicate& condition,
                                         GameBlock::SelectEffectType effectType, BlockAction onSelect);
  void DisableBlockSelect();

  // Changing blocks.
  /// Replaces the view; false when that is refused.
  bool ChangeBlock(uint32_t blockNumber, uint32_t blockPropertyId);
  bool ChangeToEmptyBlock(uint32_t blockNumber);
  /// Rebuilds the views as their records are now.
  void RefreshAllBlocks(const rules::BlockNumbers& exceptBlockNumbers = {});
  void RefreshBlocks(const rules::BlockNumbers& blockNumbers, const rules::BlockNumbers& exceptBlockNumbers = {});
  void BlessBlocks(GamePlayer* gamePlayer, const tables::BaseSkillData* baseSkillData,
                   const rules::BlockOptChangeResultList& results);
  void CancelBlessBlocks(const rules::BlockList& unblessedBlocks);
  void CaptureBlocks(OrvaneGame* game, GamePlayer* gamePlayer, const rules::BlockOptChangeResultList& results);
  void CancelCaptureBlocks(const rules::BlockList& uncapturedBlocks);
  void PlayEffectInBlocks(const rules::BlockNumbers& blockNumbers, std::string_view effectPrefabPath);
  void SetEnableBasecampTouchEvent(bool enable);
  void CheckEmptyStuffsInRM();
  void SetEnableGlowAllBlockStuffs(bool isEnable);

  // Cameras.
  Camera* currentSelectedCamera() const { return m_currentSelectedCamera.Get(); }
  /// 1 is the board camera, and the sub-cameras follow.
  Camera* SelectCameraNumber(int cameraNumber);
  void RotateToCamera(Node& target) const;
  /// Fades over to the attack view or back. `onChangeCamera` comes between the two fades, with that of the new camera.
  void ChangeCameraAction(float time, bool toAttackView, Action onEnd, Callback<void(CameraFade*)> onChangeCamera);

 private:
  TemplatePtr GetBlockPrefab(const tables::BlockProperty& property, const GamePlayer* owner, int basicBlockIndex);
  GameBlock* CreateBlock(const tables::BlockProperty& property, GamePlayer* owner, int basicBlockIndex);
  void PlaceBlock(GameBlock& block, rules::BlockInfo& record, std::span<EditorGameBlock* const> places,
                  bool isMirrored);
  void CreateFort(GameBlock& block, GamePlayer& owner);
  void DestroyBlock(GameBlock* block);
  GameBlock* Neighbour(uint32_t blockNumber, int step) const;
  GameBlocks BlocksExcept(const GameBlockPredicate& condition, const rules::BlockNumbers& exceptBlocks) const;
  GameBlock* ChooseBlinkTarget(GamePlayer& aiPlayer, GamePlayer& enemy, const rules::BlockNumbers& exceptBlocks) const;
  GameBlocks StrongestBlocks(tables::BlockType kind, const rules::BlockNumbers& exceptBlocks) const;
  void ArmSelection(const GameBlocks& blocks, const GameBlocks& offered, GameBlock::SelectEffectType effectType,
                    BlockAction onSelect);
  Routine SwitchCamera(RoutineHandle previous, float time, bool toAttackView, Action onEnd,
                       Callback<void(CameraFade*)> onChangeCamera);
  void UseAttackLight(bool isAttackView);

  std::shared_ptr<rules::MapDataFile> m_mapData;
  // Shared only so that its type can stay undefined here.
  std::shared_ptr<MapSpecialEffectManager> m_mapSpecialEffectManager;
  Ref<OrvaneGame> m_game;
  std::vector<Ref<GamePlayer>> m_avatars;
  Ref<Camera> m_defaultCamera;
  Ref<Camera> m_currentSelectedCamera;
  RoutineHandle m_cameraSwitch;
  Vec3 m_calculatedMapCenterPos = kZero3;
  std::map<uint32_t, Ref<GameBlock>> m_gameBlocks;
  bool m_blockSelectionMode = false;
  size_t m_portalListIdx = 0;
};

/// The careers that have a fort of their own, by its number.
inline constexpr std::array<std::string_view, 7> kFortCareers{"Basic", "Dwarf",   "Paladin", "Firewizard",
                                                              "Elfin", "Vampire", "Archer"};
/// The fort of a career, for a seat whose fort names no model.
std::string GetFortPrefabPath(std::string_view careerName);

}  // namespace orvane::match
