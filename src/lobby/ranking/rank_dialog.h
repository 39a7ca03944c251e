#pragma once

#include <cstdint>
#include <vector>

#include "client/account/ranking/rank_data_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::lobby {

class RankDialog;
class RankItemMyRank;

/// The first page of the ranking window: the running season with its time left, the player's places, and a button
/// for each kind of ranking.
class RankDialogFirst final : public Component {
 public:
  void Build(theme::Kit& ui, RankDialog& dialog);
  void OpenUI();
  void CloseUI() { SetActive(false); }
  void UpdateMyRank();

 private:
  void OnClickMainCategory(MainCategoryType category);
  void OnClickHallOfFame();
  Routine SeasonRemainTime();

  Ref<RankDialog> _rankDialog;
  Ref<ui::Label> _season;
  Ref<ui::Label> _seasonRemain;
  Ref<ui::Label> _localTitle;
  Ref<ui::Label> _globalMyRank;
  Ref<ui::Label> _localMyRank;
  Ref<ui::Label> _guildMyRank;
};

/// A hero to filter the hero rankings by.
class RankHeroElement final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(uint32_t heroID, Callback<void(uint32_t)> clickAction);
  void UpdateSelected(uint32_t selectedHeroID);

 private:
  void OnClick();

  Ref<ui::Image> _hero;
  Ref<Node> _selected;
  uint32_t _heroID = 0;
  Callback<void(uint32_t)> _clickAction;
};

/// The second page of the ranking window: the lists of a kind of ranking, by its tabs and, for the heroes' rankings,
/// by hero, with the player's own place in a bar below.
class RankDialogSecond final : public Component {
 public:
  void Build(theme::Kit& ui);
  void OpenUI(MainCategoryType mainCategory);
  void CloseUI() { SetActive(false); }
  void SelectMainCategory(MainCategoryType mainCategory);
  void SelectSubCategory(int32_t subCategory);
  void SelectHeroCategory(uint32_t heroID);
  void OnScrollPointerUpDown(bool isUp);

  MainCategoryType mainCategory() const { return _mainCategory; }
  int32_t subCategory() const { return _subCategory; }
  uint32_t selectedHeroID() const { return _selectedHeroID; }

 private:
  struct CategoryButton {
    Ref<ui::Toggle> button;
    Ref<ui::Label> _buttonName;
  };

  void OnCreated() override;
  void OnDestroyed() override;
  void PendScrollUpdate();
  Routine NextFrameScrollUpdate();
  void CheckRequestData();
  void OnReceiveRankData();
  void UpdateScroll();
  Node* CreateScrollItem(int itemIndex);

  Ref<Node> _heroListRoot;
  Ref<ui::Label> _localTitle;
  Ref<ui::RecyclingList> _loopScroll;
  std::vector<CategoryButton> _mainCategories;
  std::vector<CategoryButton> _subCategories;
  Ref<RankItemMyRank> _myRankItem;
  /// Says that a list came back empty, as a hero that nobody of the country plays leaves it, rather than a blank.
  Ref<Node> _emptyText;
  std::vector<Ref<RankHeroElement>> _heroCategories;
  std::vector<uint32_t> _heroIDs;
  RoutineHandle _scrollUpdate;
  MainCategoryType _mainCategory = MainCategoryType::Max;
  int32_t _subCategory = -1;
  uint32_t _selectedHeroID = 0;
};

/// The ranking window of the lobby, with its two pages.
class RankDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Rank/RankDialog";

  static RankDialog* DoModal();
  void Build(theme::Kit& ui);
  void SelectMainCategory(MainCategoryType mainCategory);
  bool BackKeyAction() override;

  RankDialogSecond& secondPage() const { return *_secondPage; }

 private:
  void OnShow() override;
  void OnHide() override;

  Ref<RankDialogFirst> _firstPage;
  Ref<RankDialogSecond> _secondPage;
};

}  // namespace orvane::lobby
