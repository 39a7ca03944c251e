#pragma once

#include <cstdint>

#include "client/account/ranking/rank_data_manager.h"
#include "client/theme/kit.h"
#include "engine/animation/tween.h"
#include "engine/ui/recycling_list.h"

namespace orvane::lobby {

/// What a ranking row and the own-rank bar show alike: a player's entry of a player's or a hero's ranking, or a
/// guild's of the guilds' ranking.
class RankEntryLook {
 public:
  /// `owner` is the component that the look is part of.
  void BuildParts(theme::Kit& ui, Component& owner);
  /// The profile of the player or of the guild that is drawn.
  void OnClickProfileIcon() const;
  /// Draws the entry by the kind of the ranking, showing or hiding each part as the kind wants, so that a pooled row
  /// changes only the parts that differ; false for a kind that it does not draw.
  bool Draw(const SubCategory& kind, const RankDataBase& entry);

 protected:
  ~RankEntryLook() = default;

  /// A row of the list shows the title's effect whatever the title; the bar only beside a player's title.
  virtual bool IsListRow() const { return true; }

  Ref<ui::Label> _rank;
  Ref<ui::Image> _profileIcon;
  Ref<Node> _topGuildFx;
  Ref<ui::Image> _flag;
  Ref<ui::Label> _name;
  Ref<Node> _topGuildNameTextFx;
  Ref<ui::Label> _guildName;
  Ref<Node> _topGuildGuildNameTextFx;
  Ref<ui::Image> _league;
  Ref<ui::Image> _leagueLevel;
  Ref<ui::Label> _rankPoint;
  Ref<Node> _heroParent;
  Ref<ui::Label> _title;
  Ref<Node> _titleEffect;
  Ref<ui::Image> _heroImage;
  Ref<Node> _memberParent;
  Ref<ui::Label> _member;
  uint64_t _playerCode = 0;
  uint64_t _guildCode = 0;

 private:
  void DrawPlayer(const RankData& entry, bool isHeroRanking);
  void DrawGuild(const GuildData& entry);
  void ClearLeagueLevel();
  void SetGuildName(const std::string& name);
  virtual void MarkOwn(bool isOwn) = 0;

  Color _defaultNameColor = theme::kTextColor;
  Color _defaultGuildNameColor = theme::kMutedColor;
};

/// One row of a ranking list.
class RankItem final : public Component, public ui::ListCell, public RankEntryLook {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Rank/RankItem";

  void Build(theme::Kit& ui);
  void SetCategory(MainCategoryType main, int32_t sub, uint32_t heroID);
  void SetItem(int itemIndex) override;

 private:
  void MarkOwn(bool isOwn) override;

  Ref<ui::Image> _myDataNotice;
  MainCategoryType _mainCategory = MainCategoryType::Global;
  int32_t _subCategory = 0;
  uint32_t _selectedHeroID = 0;
};

/// The first cell of a ranking list, with the captions of its columns.
class RankItemCategory final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Rank/RankItemCategory";

  void Build(theme::Kit& ui);
  void UpdateSubCategory(MainCategoryType main, int32_t sub);
  void SetItem(int /*index*/) override {}

 private:
  Ref<ui::Label> _rank;
  Ref<ui::Label> _name;
  Ref<ui::Label> _point;
  Ref<ui::Label> _sub;
};

/// The player's own entry of the list that is shown, in a bar under it that slides away while the list is touched.
class RankItemMyRank final : public Component, public RankEntryLook {
 public:
  /// How far down the bar goes to be out of the way.
  static constexpr float kHiddenY = -140;

  void Build(theme::Kit& ui);
  void SetCategory(MainCategoryType main, int32_t sub, uint32_t heroID);
  void TurnOn();
  void TurnOff();
  void ShowHide(bool isShow);
  /// Where the bar stands now, and whether it is on.
  float y() const;

 private:
  bool IsListRow() const override { return false; }
  void MarkOwn(bool isOwn) override;
  void MoveTo(float y, float seconds, Ease ease);
  Routine ShowAfterAWhile();

  Ref<ui::Label> _rankTitle;
  Ref<Node> m_bar;
  Tween _doMove;
};

}  // namespace orvane::lobby
