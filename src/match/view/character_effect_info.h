#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/view/motion_info.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::match {

class GamePlayer;

/// Plays every effect that is shown on a character, which holds it by value.
class CharacterEffectInfo final : public Tracked {
 public:
  using EffectInfo = match::EffectInfo;
  using PlayTiming = match::PlayTiming;
  using OnShow = Callback<void(Node*)>;

  static constexpr const char* turnEffectPrefabPath = "Prefabs/Effects/Characterselect(blue)";
  static constexpr const char* enemyTurnEffectPrefabPath = "Prefabs/Effects/Characterselect(red)";
  static constexpr const char* targetEffectPrefabPath = "Prefabs/Effects/Targetselect(red)";

  /// What lasting effects hang from.
  Ref<Node> effectTm;

  /// Only an avatar in a match has the markers.
  void Init(GamePlayer* owner, bool orvaneGame);
  /// For a character that is no avatar.
  void Initialize(NodeArg baseTm, Component* host);
  void Clear();

  // Effects that play once. Where there is none, the callbacks run at once and the answer is null.
  Node* PlayOnce(std::string_view prefabFilePath, Action onEnd = {});
  Node* PlayOnce(const TemplatePtr& prefab, Action onEnd = {});
  /// `worldPos` plays it at the world's origin.
  Node* PlayOnceWithEventTime(std::string_view prefabFilePath, bool worldPos, Action onEvent, Action onEnd);
  Node* PlayOnceWithEventTime(const TemplatePtr& prefab, bool worldPos, Action onEvent, Action onEnd);
  /// Starts in the next frame, and reports its end a frame late.
  Node* PlayEffectInfo(const EffectInfo& effectInfo, Action onEnd, bool applyDir);

  /// Without a preset the status effect's own is shown.
  void PlayEffectOfStatusEffect(uint32_t statusEffectID, const tables::StatusEffectPresetData* presetData,
                                GamePlayer* caster);
  // These three reach the first playing effect of the same group.
  void PlayApplyEffectOfStatusEffect(uint32_t statusEffectID, Action onEnd);
  void StopEffectOfStatusEffect(uint32_t statusEffectID, bool playDestroyEffect);
  void SetTriggetToStatusEffectAnimator(uint32_t statusEffectID, std::string_view triggerName);
  void StopStatusEffectSkillEffectAll();
  bool IsPlayingStatusEffect(uint32_t statusEffectID) const { return FindStatusEffectInfo(statusEffectID) != nullptr; }
  const tables::StatusEffectPresetData* GetPlayingStatusEffectPresetData(uint32_t statusEffectID) const;

  /// One effect stands for all held copies of a card.
  void PlayCardOwnEffect(const tables::ActionCardData* cardData);
  void RemoveCardOwnEffect(const tables::ActionCardData* cardData);
  void RemoveCardOwnEffectAll();
  bool IsPlayingCardOwnEffect(uint32_t cardID) const;

  void ShowTurnEffect(bool show, const OnShow& onShow, bool isLocal);
  void ShowTargetEffect(bool show, const OnShow& onShow);
  void OnMoveBlockForceJumpEffectStart();
  void OnMoveBlockForceJumpEffectEnd();
  void CallActionOnNextFrame(Action onEnd);

 private:
  /// An effect that is kept until `Release`, unless it runs out by itself first.
  class HeldEffect {
   public:
    HeldEffect() = default;
    HeldEffect(std::string_view path, NodeArg parent, Vec3 position);

    Node* node() const { return m_node ? m_node->Get() : nullptr; }
    void Release();

   private:
    // Shared with the effect's end, which forgets it: a pooled effect may then be playing for someone else.
    std::shared_ptr<Ref<Node>> m_node;
  };

  struct StatusEffectInfo {
    const tables::StatusEffectData* data = nullptr;
    const tables::StatusEffectPresetData* givenPreset = nullptr;
    HeldEffect loopEffect = {};
    HeldEffect casterEffect = {};

    const tables::StatusEffectPresetData* preset() const;
  };

  struct CardOwnInfo {
    uint32_t cardID = 0;
    int numOwnCards = 0;
    HeldEffect effect;
  };

  const StatusEffectInfo* FindStatusEffectInfo(uint32_t statusEffectID) const;
  std::vector<StatusEffectInfo>::iterator FindSameGroup(uint32_t statusEffectID);
  void HoldPose(const tables::StatusEffectData& data, bool hold);
  void End(StatusEffectInfo& info, bool playDestroyEffect);
  void CarryAlong(Node* effect) const;
  Vec3 position() const { return m_baseTm ? m_baseTm->position() : kZero3; }

  Ref<GamePlayer> m_owner;
  Ref<Node> m_baseTm;
  Ref<Component> m_playerMono;
  Ref<Node> m_turnEffect;
  Ref<Node> m_enemyTurnEffect;
  Ref<Node> m_targetEffect;
  std::vector<StatusEffectInfo> m_statusEffectInfo;
  std::vector<CardOwnInfo> m_cardOwnInfo;
};

}  // namespace orvane::match
