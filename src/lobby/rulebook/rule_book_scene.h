#pragma once

#include <memory>
#include <vector>

#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "engine/render/camera.h"
#include "lobby/rulebook/rule_book_category.h"
#include "protocol/records/rewards.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {

class RuleBookUI;

/// Opens the rule book over the scene that is shown, which it keeps.
void OpenRuleBook();

/// The interactive rule book: chapters of pages, each posed on a small demonstration set of a board, two heroes, a
/// fort and a camera, and a reward for each chapter that the server pays once. `RuleBookUI` is its screen.
class RuleBookScene final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/RuleBook";
  static constexpr const char* kMapPath = "Prefabs/Map/mapRuleBook/RuleBookMap";

  static void Build(Node& root);

  /// Of the chapter shown; the battle while nothing is loaded.
  tables::RulebookTable::TabType GetCurrentTabType() const;
  /// Null for a type without a chapter.
  const RuleBookCategoryData* GetCategoryDataWithType(tables::RulebookTable::TabType tabType) const;
  RuleBookCategory* FindCategory(tables::RulebookTable::TabType tabType) const;
  template <class T>
  T* FindCategory() const {
    for (const auto& category : m_categories) {
      const RuleBookCategory& each = *category;
      if (typeid(each) == typeid(T)) return static_cast<T*>(category.get());
    }
    return nullptr;
  }

  void PreviousStep();
  /// The next page; at the end of a chapter the next chapter, or with `loop` the chapter's first page again.
  void NextStep(bool loop);
  void MoveTab(int32_t tabIndex);
  void ExitRuleBook();
  /// Claims the reward of the chapter shown.
  void RequestRewardRuleBook();

  int32_t curTabIndex() const { return m_curTabIndex; }
  int32_t curStepIndex() const { return m_curStepIndex; }
  const std::vector<RuleBookCategoryData>& categoryDatas() const { return m_ruleBookCategoryDatas; }
  Ref<RuleBookUI> ruleBookUI() const { return m_ruleBookUI; }
  Camera* ruleBookCamera() const { return m_ruleBookCamera.Get(); }
  RuleBookCategory* currentCategory() const { return m_currentCategory; }

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;

  void BuildTabData();
  match::GamePlayer* CreateHero(tables::CharacterInfoTable::CareerDataType career);
  void InitializeCategories();
  void UpdateTab();
  void UpdateStep();
  void RefreshRewards();
  void OnReadRuleBook(const Response<protocol::SC_READ_RULEBOOK>& response);

  // The scene's template.
  tables::CharacterInfoTable::CareerDataType mysideCareerType{};
  tables::CharacterInfoTable::CareerDataType enemyCareerType{};
  Ref<Node> battleCameraPosition;
  Ref<Node> heroBaseCameraPosition;
  Ref<Node> heroModelPosition;
  Ref<Node> baseModelPosition;
  Ref<Camera> m_ruleBookCamera;

  Ref<Node> m_mapObject;
  Ref<match::GamePlayer> m_mysidePlayer;
  Ref<match::GamePlayer> m_enemyPlayer;
  Ref<Node> m_ruleBookBase;
  Ref<RuleBookUI> m_ruleBookUI;
  std::vector<std::unique_ptr<RuleBookCategory>> m_categories;
  RuleBookCategory* m_currentCategory = nullptr;
  std::vector<RuleBookCategoryData> m_ruleBookCategoryDatas;
  int32_t m_curTabIndex = 0;
  int32_t m_curStepIndex = 0;
};

}  // namespace orvane::lobby
