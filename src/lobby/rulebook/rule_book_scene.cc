/*
 * Runs the scene that pages through the rule book's chapters. Entering it loads the table, turns
 * its rows into an ordered list of chapters, creates the board, two heroes and a fort, and then
 * makes a presenter for each known kind of chapter. The chapter index and the page index are the
 * state that drives everything: the paging methods change them and then call UpdateTab for a new
 * chapter or UpdateStep for a new page, which pass them to the presenter and to the UI. Presenters
 * and UI are given references into the chapter list, so it has to be filled before them and must
 * not be resized while they are in use.
 */
#include "lobby/rulebook/rule_book_scene.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/widgets/ui_root.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "lobby/rewards/showcase.h"
#include "lobby/rulebook/rule_book_ui.h"
#include "lobby/shell/lobby.h"
#include "match/avatar/game_player.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using TabType = tables::RulebookTable::TabType;
using Career = tables::CharacterInfoTable::CareerDataType;

// The board lies round the origin; the heroes and the fort are shown on a stand of their own, away from it.
constexpr Vec3 kBoardView{0, -1.6f, 0};
constexpr Vec3 kBoardAngles{38, 0, 0};
constexpr float kBoardDistance = 18;
// Both podiums are put at this one spot, so they would overlap if they were shown together.
constexpr Vec3 kStandPlace{40, 0, 0};
constexpr Vec3 kStandAngles{12, 0, 0};
constexpr float kStandDistance = 13;

/// The chapters whose presenter only moves the camera, to the board's view.
bool IsCameraOnly(TabType tabType) {
  // InitializeCategories gives these kinds their shared Initialize call with the board's camera
  // anchor. The other three kinds make that call in their own case, because SetUp follows it
  // there. A new kind that has no Initialize of its own must be listed here too.
  return tabType == TabType::TabScenario || tabType == TabType::TabCard || tabType == TabType::TabLeague ||
         tabType == TabType::TabChest || tabType == TabType::TabEventMode;
}

Node* AddAnchor(Node& scene, const char* name, Vec3 target, Vec3 angles, float distance) {
  Node* anchor = scene.AddChild(name);
  anchor->SetLocalEuler(angles);
  // The angles must be set first, since forward() is read from them. Stepping back from the target
  // along that direction leaves the anchor facing the target from exactly the given distance.
  anchor->SetLocalPosition(target - anchor->forward() * distance);
  return anchor;
}

void AddLights(Node& scene) {
  auto* sun = scene.AddChild("Sun")->Add<Light>();
  sun->node()->SetLocalEuler({50, 30, 0});
  sun->intensity = 0.3f;
  // The masks of the two lights are complements, so a layer is lit by one or the other:
  // kRuleBookTerrainLayer by the spotlight at 1.1, every other layer by this one at 0.3. Moving an
  // object onto that layer is therefore enough to highlight it.
  sun->layerMask = ~LayerBit(kRuleBookTerrainLayer);
  // What is in the spotlight stands out from the rest.
  auto* spot = scene.AddChild("Spotlight")->Add<Light>();
  spot->node()->SetLocalEuler({60, -20, 0});
  spot->intensity = 1.1f;
  spot->color = Color::Hex(0xfff2d0);
  spot->layerMask = LayerBit(kRuleBookTerrainLayer);
}

}  // namespace

void OpenRuleBook() {
  // Leaving before the flag is touched keeps the scene manager as it was when there is no such
  // scene. Otherwise the flag stays false until ExitRuleBook sets it back to true.
  if (!FindSceneInfo(SceneType::RuleBook)) return;
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::RuleBook);
}

void RuleBookScene::Build(Node& root) {
  auto& scene = *root.Add<RuleBookScene>();
  scene.mysideCareerType = Career::Paladin;
  scene.enemyCareerType = Career::Vampire;
  AddLights(root);
  scene.battleCameraPosition = AddAnchor(root, "BattleCameraPosition", kBoardView, kBoardAngles, kBoardDistance);
  scene.heroBaseCameraPosition =
      AddAnchor(root, "HeroBaseCameraPosition", kStandPlace + kUp * -0.4f, kStandAngles, kStandDistance);
  scene.heroModelPosition = AddPodium(root, 1.4f, theme::kRaisedColor);
  scene.heroModelPosition->name = "HeroModelPosition";
  scene.heroModelPosition->SetLocalPosition(kStandPlace);
  scene.baseModelPosition = AddPodium(root, 1.8f, theme::kRaisedColor);
  scene.baseModelPosition->name = "BaseModelPosition";
  scene.baseModelPosition->SetLocalPosition(kStandPlace);

  auto* camera = root.AddChild("RuleBookCamera")->Add<Camera>();
  camera->fieldOfView = 32;
  camera->layerMask = kSceneLayers;
  scene.m_ruleBookCamera = camera;
}

// Falls back to the battle chapter when the index is out of range, as with an empty chapter list.
TabType RuleBookScene::GetCurrentTabType() const {
  if (m_curTabIndex < 0 || m_curTabIndex >= static_cast<int32_t>(m_ruleBookCategoryDatas.size())) {
    return TabType::TabBattle;
  }
  return m_ruleBookCategoryDatas[m_curTabIndex].tabType;
}

// The result points into the chapter list and is valid until BuildTabData or OnSceneDisabled
// clears it. Null means that the book has no chapter of this kind.
const RuleBookCategoryData* RuleBookScene::GetCategoryDataWithType(TabType tabType) const {
  for (const RuleBookCategoryData& data : m_ruleBookCategoryDatas) {
    if (data.tabType == tabType) return &data;
  }
  return nullptr;
}

RuleBookCategory* RuleBookScene::FindCategory(TabType tabType) const {
  for (const auto& category : m_categories) {
    if (category->tabType() == tabType) return category.get();
  }
  return nullptr;
}

// The order matters: the table is loaded before BuildTabData reads it, the list is filled before
// the UI receives it, and the board, heroes and fort exist before InitializeCategories hands their
// pointers to the presenters. UpdateTab comes last because it needs the UI and the presenters.
void RuleBookScene::OnSceneEnabled(const Entry& entry) {
  ClientTables::Instance().data().LoadRuleBookTable();
  BuildTabData();

  m_ruleBookUI = AssetManager::CreateObject<RuleBookUI>(RuleBookUI::kPath, entry.uiRootTm);
  m_ruleBookUI->node()->MakeFirstSibling();
  m_ruleBookUI->Initialize(*this, m_ruleBookCategoryDatas);

  m_mapObject = AssetManager::CreateGameObject(kMapPath, node());
  for (RuleBookGameBlock* block : m_mapObject->FindAllBelow<RuleBookGameBlock>(Search::kAll)) {
    if (block->blockType == tables::BlockPropertyTable::BlockType::Portal) block->SetGlow(0.3f, 0.2f);
  }
  m_mapObject->SetActive(false);

  m_mysidePlayer = CreateHero(mysideCareerType);
  m_enemyPlayer = CreateHero(enemyCareerType);
  if (m_mysidePlayer) {
    Node& mine = *m_mysidePlayer->node();
    // CreateHero leaves the model unrotated, so this ends as a plain turn of 90 degrees, while the
    // enemy keeps no rotation.
    mine.SetRotation(FromEuler({0, 90, 0}) * mine.rotation());
  }

  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(tables::BaseInfoTable::CareerDataType::Basic);
  m_ruleBookBase = fort ? AssetManager::CreateGameObject(fort->prefabFile, node()) : nullptr;
  if (m_ruleBookBase) {
    m_ruleBookBase->ResetPlacement();
    m_ruleBookBase->SetActive(false);
  }

  InitializeCategories();
  m_curTabIndex = 0;
  m_curStepIndex = 0;
  UpdateTab();
}

void RuleBookScene::BuildTabData() {
  m_ruleBookCategoryDatas.clear();
  m_categories.clear();
  // This is a raw pointer into m_categories, so it has to be dropped whenever that list is
  // cleared.
  m_currentCategory = nullptr;
  const tables::RulebookTable* book = Tables().ruleBookTable();
  if (!book) return;
  m_ruleBookCategoryDatas.resize(book->records_RulebookFlow.size());
  const int32_t flag = MyAccount().RulebookRewardFlag;
  for (const tables::RulebookFlow& flow : book->records_RulebookFlow) {
    const auto pages = book->FindRuleBookCategoryWithTabType(flow.tabType);
    // The orders run from 1 to the number of chapters, each once.
    const size_t index = flow.order - 1;
    // Order 1 goes to slot 0. An order of 0 wraps round to a huge index and is skipped here, like
    // one past the end, and a slot that no row fills keeps its default values, without flow data.
    if (index >= m_ruleBookCategoryDatas.size()) continue;
    m_ruleBookCategoryDatas[index] = {.tabType = flow.tabType,
                                      .title = flow.title,
                                      .rulebookPageTableData = {pages.begin(), pages.end()},
                                      .rulebookFlowTableData = &flow,
                                      .rewardItemData = Tables().iteminfoTable().FindItem(flow.rewardItem),
                                      .rewardItemAmount = flow.rewardAmount,
                                      .isShowReward = IsRewardUnclaimed(flag, flow.rewardBit)};
  }
}

// Returns a hidden model in the default skin of the career, or null if the career is None or if
// its hero, skin or prefab can't be found. Callers have to allow for null.
match::GamePlayer* RuleBookScene::CreateHero(Career career) {
  if (career == Career::None) return nullptr;
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(career);
  const tables::CharacterSkin* skin = hero ? Tables().characterSkinTable().FindDefaultCharacterSkin(hero->id) : nullptr;
  if (!skin) return nullptr;
  auto* model = Instantiate<match::GamePlayer>(skin->prefabPath);
  if (!model) return nullptr;
  model->Initialize();
  // The spotlight shows on the figure too.
  if (model->meshRender) model->meshRender->materials = {Material::Lit()};
  Node& placed = *model->node();
  placed.SetLayerOfTree(kRuleBookPlayerLayer);
  placed.SetRotation(kNoRotation);
  placed.SetPosition(kZero3);
  // The parent comes after the rotation and position, and the world placement is kept, so the hero
  // stands at the world's origin wherever this node is.
  placed.SetParent(node(), Keep::kWorld);
  model->StopRoutines();
  model->PlayMotion(match::MotionType::None);
  placed.SetActive(false);
  return model;
}

void RuleBookScene::InitializeCategories() {
  for (const RuleBookCategoryData& data : m_ruleBookCategoryDatas) {
    std::unique_ptr<RuleBookCategory> category;
    switch (data.tabType) {
      case TabType::TabScenario: category = std::make_unique<RuleBookCategoryScenario>(); break;
      case TabType::TabBattle: {
        auto battle = std::make_unique<RuleBookCategoryBattle>();
        // Initialize comes before SetUp in each case that has both. The hero passed here also goes
        // to the hero chapter, so the two presenters share one model.
        battle->Initialize(data.tabType, &data, battleCameraPosition.Get());
        battle->SetUp({m_mapObject.Get(), m_mysidePlayer.Get(), m_enemyPlayer.Get()});
        category = std::move(battle);
        break;
      }
      case TabType::TabHero: {
        auto hero = std::make_unique<RuleBookCategoryHero>();
        hero->Initialize(data.tabType, &data, heroBaseCameraPosition.Get());
        hero->SetUp(m_mysidePlayer.Get(), heroModelPosition.Get());
        category = std::move(hero);
        break;
      }
      case TabType::TabBase: {
        baseModelPosition->SetActive(false);
        heroModelPosition->SetActive(false);
        auto fort = std::make_unique<RuleBookCategoryBase>();
        fort->Initialize(data.tabType, &data, heroBaseCameraPosition.Get());
        fort->SetUp(m_ruleBookBase.Get(), baseModelPosition.Get());
        category = std::move(fort);
        break;
      }
      case TabType::TabCard: category = std::make_unique<RuleBookCategoryCard>(); break;
      case TabType::TabLeague: category = std::make_unique<RuleBookCategoryLeague>(); break;
      case TabType::TabChest: category = std::make_unique<RuleBookCategoryChest>(); break;
      case TabType::TabEventMode: category = std::make_unique<RuleBookCategoryEventMode>(); break;
    }
    // A kind that the switch doesn't know gets no presenter, but its chapter stays in the list and
    // in the UI.
    if (!category) continue;
    if (IsCameraOnly(data.tabType)) category->Initialize(data.tabType, &data, battleCameraPosition.Get());
    m_categories.push_back(std::move(category));
  }
}

// Shows the chapter and page that the two indices name. The presenter being left is deactivated
// before the new one is activated, because presenters can share a model and the camera. If the
// chapter has no presenter, the previous one stays current and still receives the page index.
void RuleBookScene::UpdateTab() {
  RuleBookCategory* found = FindCategory(GetCurrentTabType());
  if (found) {
    if (m_currentCategory && m_currentCategory->tabType() != found->tabType()) m_currentCategory->OnDeactiveCategory();
    m_currentCategory = found;
    found->OnActiveCategory(*m_ruleBookCamera);
  }
  if (m_currentCategory) m_currentCategory->OnUpdateStep(m_curStepIndex);
  if (m_ruleBookUI) m_ruleBookUI->UpdateTab(m_curTabIndex, m_curStepIndex);
}

// For a page change within the same chapter: no presenter is switched and the camera isn't handed
// over again.
void RuleBookScene::UpdateStep() {
  if (m_ruleBookUI) m_ruleBookUI->UpdateStep(m_curStepIndex);
  if (m_currentCategory) m_currentCategory->OnUpdateStep(m_curStepIndex);
}

void RuleBookScene::PreviousStep() {
  if (m_curStepIndex > 0) {
    --m_curStepIndex;
    return UpdateStep();
  }
  if (m_curTabIndex <= 0) return;
  --m_curTabIndex;
  // Going back enters the earlier chapter at its last page: with 4 pages that is index 3. A
  // chapter without pages gives 0 instead of -1.
  m_curStepIndex = std::max(m_ruleBookCategoryDatas[m_curTabIndex].pageCount() - 1, 0);
  UpdateTab();
}

void RuleBookScene::NextStep(bool loop) {
  if (m_ruleBookCategoryDatas.empty()) return;
  // With 3 pages, index 2 is the last. From there a looping call returns to page 0 of the same
  // chapter, and a plain call opens the next chapter at page 0. The check for an empty list above
  // is needed because the list is indexed here.
  if (m_curStepIndex < m_ruleBookCategoryDatas[m_curTabIndex].pageCount() - 1) {
    ++m_curStepIndex;
    return UpdateStep();
  }
  if (m_curTabIndex >= static_cast<int32_t>(m_ruleBookCategoryDatas.size()) - 1) return;
  m_curStepIndex = 0;
  if (loop) return UpdateStep();
  ++m_curTabIndex;
  UpdateTab();
}

// Choosing the chapter already shown does nothing, so the reader keeps the current page.
void RuleBookScene::MoveTab(int32_t tabIndex) {
  if (tabIndex < 0 || tabIndex >= static_cast<int32_t>(m_ruleBookCategoryDatas.size()) || tabIndex == m_curTabIndex) {
    return;
  }
  m_curTabIndex = tabIndex;
  m_curStepIndex = 0;
  UpdateTab();
}

void RuleBookScene::ExitRuleBook() {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = true;
  scenes.ChangeScene(SceneType::Lobby);
}

void RuleBookScene::RequestRewardRuleBook() {
  if (!m_currentCategory) return;
  // The loading display stays up until OnReadRuleBook hides it, which it does before it looks at
  // the result, so a failed request doesn't leave it on screen.
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestReadRuleBook({m_currentCategory->rewardID()}, {this, &RuleBookScene::OnReadRuleBook});
}

void RuleBookScene::OnReadRuleBook(const Response<protocol::SC_READ_RULEBOOK>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // The reply goes into the user data first, then RefreshRewards works out the reward marks again,
  // and only then is the UI told, so that it finds the new marks in the list.
  UserData().characterData.ApplyProtocol(response.reply);
  UserData().moneyData.ApplyProtocol(response.reply);
  RefreshRewards();
  if (m_ruleBookUI) m_ruleBookUI->OnRewardRuleBook();
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

void RuleBookScene::RefreshRewards() {
  const int32_t flag = MyAccount().RulebookRewardFlag;
  for (RuleBookCategoryData& data : m_ruleBookCategoryDatas) {
    // The mark is changed in place, which keeps the pointers handed to presenters valid. Slots
    // that no row filled have no flow data and are passed over.
    if (data.rulebookFlowTableData) data.isShowReward = IsRewardUnclaimed(flag, data.rulebookFlowTableData->rewardBit);
  }
}

void RuleBookScene::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::DestroyGameObject(m_ruleBookUI);
  AssetManager::DestroyGameObject(m_mapObject);
  for (const Ref<match::GamePlayer>& hero : {m_mysidePlayer, m_enemyPlayer}) {
    if (!hero) continue;
    // Clear has to run while the hero's node still exists, so it comes before the destruction.
    hero->Clear();
    AssetManager::DestroyGameObject(hero->node());
  }
  AssetManager::DestroyGameObject(m_ruleBookBase);
  ClientTables::Instance().data().ClearRuleBookTable();
  // The raw pointer goes first, then the presenters that own what it pointed to, and last the
  // chapter data whose addresses they were given.
  m_currentCategory = nullptr;
  m_categories.clear();
  m_ruleBookCategoryDatas.clear();
}

}  // namespace orvane::lobby
