#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/account/ranking/hall_of_fame_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::lobby {

/// One hero's portrait in a best player's row, or beside a hero's champion.
class HallOfFamePlayerHeroItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(uint32_t heroID);

 private:
  Ref<ui::Image> _heroImage;
};

/// One of the season's best players, with the heroes that it played.
class HallOfFamePlayerItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const protocol::HIGH_RANKER_INFO& player);

 private:
  void OnClickProfileIcon();

  Ref<ui::Image> _profileIcon;
  Ref<ui::Image> _flag;
  Ref<ui::Label> _name;
  Ref<ui::Label> _guildName;
  Ref<ui::Label> _rankPoint;
  Ref<Node> _heroRow;
  std::vector<Ref<HallOfFamePlayerHeroItem>> _heroItems;
  uint64_t _playerCode = 0;
};

/// The player with most wins with one hero.
class HallOfFameHeroItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const protocol::MasterOfHeroInfo& champion);

 private:
  void OnClickProfileIcon();

  Ref<ui::Label> _heroName;
  Ref<HallOfFamePlayerHeroItem> _heroImage;
  Ref<ui::Label> _playerName;
  Ref<ui::Label> _guildName;
  Ref<ui::Image> _flag;
  Ref<ui::Label> _winsCount;
  uint64_t _playerCode = 0;
};

/// One of the season's best guilds.
class HallOfFameGuildItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const protocol::HIGH_RANKER_GUILD_INFO& guild);

 private:
  void OnClickProfileIcon();

  Ref<ui::Image> _profileIcon;
  Ref<ui::Label> _name;
  Ref<ui::Label> _missionPoint;
  uint64_t _guildCode = 0;
};

/// The honours of one finished season: its best players, the champion of each hero and its best guilds. Another
/// season is chosen from the season list.
class HallOfFameDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/HallOfFame/HallofFameDialog";
  static constexpr int32_t kPlayerRows = 3;
  static constexpr int32_t kGuildRows = 3;

  static HallOfFameDialog* DoModal(int32_t season);

  void Build(theme::Kit& ui);
  void SetSeason(int32_t season);
  void OnClickSeasonSelect();
  void OnReceiveRankData();

  int32_t selectedSeason() const { return _selectedSeason; }

 private:
  void OnDestroyed() override;
  void CheckRequestData();
  void UpdateContect();

  Ref<Node> _contectRoot;
  Ref<ui::Label> _subTitle;
  /// Before the first season has ended there is nobody to honour yet.
  Ref<Node> _noSeason;
  Ref<Node> _guildRoot;
  Ref<ui::ScrollView> _scrollRect;
  std::vector<Ref<HallOfFamePlayerItem>> _playerItems;
  Ref<Node> _heroParent;
  std::vector<Ref<HallOfFameHeroItem>> _heroItems;
  std::vector<Ref<HallOfFameGuildItem>> _guildItems;
  std::shared_ptr<const HallOfFameSeason> _seasonData;
  int32_t _selectedSeason = -1;
};

/// One finished season in the season list.
class SeasonListDialogItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/HallOfFame/SeasonListDialogItem";

  void Build(theme::Kit& ui);
  void SetData(Callback<void(int32_t)> onClick, int32_t season, bool isSelected);
  void SetItem(int /*index*/) override {}

 private:
  void OnClick();

  Ref<ui::Label> _mainTitle;
  Ref<ui::Label> _subTitle;
  Ref<Node> _selected;
  Callback<void(int32_t)> _onClick;
  int32_t _season = 0;
};

/// Every finished season, the newest first; choosing one closes the list and hands the season on.
class SeasonListDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/HallOfFame/SeasonListDialog";

  static SeasonListDialog* DoModal(int32_t lastSeason, int32_t selectedSeason, Callback<void(int32_t)> selectCallback);

  void Build(theme::Kit& ui);
  void SetData(int32_t lastSeason, int32_t selectedSeason, Callback<void(int32_t)> selectCallback);
  void SelectSeason(int32_t season);

  int32_t SelectedSeason = 0;

 private:
  Routine ScrollToSelected();
  Node* CreateScrollItem(int index);

  Ref<ui::RecyclingList> _loopScroll;
  std::vector<int32_t> _seasonNumbers;
  Callback<void(int32_t)> _selectCallback;
  int32_t _lastSeason = 0;
};

}  // namespace orvane::lobby
