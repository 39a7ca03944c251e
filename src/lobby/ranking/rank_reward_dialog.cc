/*
 * Shows the rewards of the running season as a list of award tiers under four tabs. Choosing a tab
 * sets the league type, and `UpdateScroll` then either shows a notice that there is no season or
 * finds the tiers and refills the list. The list asks `CreateScrollItem` for its cells: the first
 * explains the rewards, and the others each get a pointer to a tier, which they draw in `SetItem`.
 * The tiers belong to the tables; the dialog and its rows only point at them.
 */
#include "lobby/ranking/rank_reward_dialog.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

using LeagueType = RankRewardDialog::LeagueType;
using ItemType = tables::ItemInfoTable::ItemType;

constexpr Vec2 kRewardListOrigin{0, -50};
constexpr float kDimRewardTabAlpha = 0.4f;
// The order here, in `kTabNames` and in `ConvertTabIndexToLeagueType` must agree, since the tab's
// index is all that links a caption to its awards.
constexpr const char* kTabKeys[] = {"UiRankRewardTabArena", "UiRankRewardTabLeague", "UiRankRewardTabRival",
                                    "UiRankRewardTabGuild"};
constexpr const char* kTabNames[] = {"RewardTabArena", "RewardTabLeague", "RewardTabRival", "RewardTabGuild"};

}  // namespace

void RankRewardItemIcon::Build(theme::Kit& ui) {
  ui.Root().Name("RankRewardItemIcon").Size(96);
  ui.Stack().Fill().Holds([&] {
    _normal = ui.Icon(84).Name("RewardPicture");
    _profileRoot = ui.Panel([&] { _profile = ui.Icon(72).Name("RewardPicture"); }).Centered().Hidden();
    for (int32_t effect = 0; effect < kEffectCount; ++effect) {
      _effects[static_cast<size_t>(effect)] = ui.Emoji(effect == 0   ? "✨"
                                                       : effect == 1 ? "🌟"
                                                                     : "💫",
                                                       36)
                                                  .Anchor(ui::kTopRight)
                                                  .Hidden();
    }
    _count = ui.Label(theme::Sized(theme::kOutlined, 26)).Name("RewardCount").Anchor(ui::kBottomRight).OneLine();
  });
}

void RankRewardItemIcon::SetData(const tables::ArenaAward::RewardData& data, bool withCount) {
  const tables::RewardIcon* icon = Tables().seasonEventTable().GetRewardIcon(data.IconID);
  // Without a known icon the whole slot is hidden. The next line shows it again, as a reused row
  // may have hidden it for an earlier tier.
  if (!icon) return node()->SetActive(false);
  node()->SetActive(true);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(data.ItemID);
  // An item that isn't in the table counts as no profile picture, so its reward is drawn unframed.
  const bool isProfile = item && (item->type == ItemType::Title || item->type == ItemType::Icon);
  _normal->node()->SetActive(!isProfile);
  _profileRoot->SetActive(isProfile);
  (isProfile ? _profile : _normal)->SetSprite(SpriteOf(icon->rewardAtlasName, icon->rewardImageName));
  for (int32_t effect = 0; effect < kEffectCount; ++effect) {
    // `FxType` counts from 1: a value of 2 shows `_effects[1]`, and 0 shows none.
    _effects[static_cast<size_t>(effect)]->SetActive(data.FxType == effect + 1);
  }
  // A single box or title needs no number; a pile of gems or gold does.
  _count->SetActive(withCount && data.ItemCount > 1);
  _count->SetText(ToText(data.ItemCount, "N0"));
}

void RankRewardItem::Build(theme::Kit& ui) {
  ui.Root().Name("RankRewardItem").Height(130);
  ui.Well().Fill().Gap(theme::kGap).Holds([&] {
    _background = ui.Image().Width(14).FillHeight();
    _league = ui.Icon(96);
    ui.Column().Gap(4).Grow().Holds([&] {
      _title = ui.Label(theme::Left(theme::kStrong)).OneLine();
      _subTitle = ui.Label(theme::Left(theme::kSmall));
    });
    for (int32_t slot = 0; slot < kRewardSlots; ++slot) ui.Embed<RankRewardItemIcon>().Into(_rankRewardItemIcons);
  });
}

void RankRewardItem::SetItem(int /*index*/) {
  // `SetData` has to come before this, as the row draws whatever tier was stored last.
  if (!_arenaAward) return node()->SetActive(false);
  node()->SetActive(true);
  const tables::Rgba color = Tables().colorTable().GetColorFromTable(_arenaAward->categoryColor);
  _background->SetColor(ToColor(color));
  _league->SetSprite(SpriteOf(_arenaAward->categoryAtlasName, _arenaAward->categoryImageName));
  _title->SetText(Etc(_arenaAward->rewardTitle));
  _subTitle->SetText(Etc(_arenaAward->titleText));
  // Every slot is asked for its reward, and one without a known icon hides itself, so the row
  // needs no count of the rewards.
  for (size_t icon = 0; icon < _rankRewardItemIcons.size(); ++icon) {
    _rankRewardItemIcons[icon]->SetData(_arenaAward->GetRewardData(static_cast<int32_t>(icon)));
  }
}

void RankRewardItemExplain::Build(theme::Kit& ui) {
  ui.Root().Name("RankRewardItemExplain").Height(90);
  _text = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).Fill();
}

void RankRewardItemExplain::SetData(LeagueType leagueType) {
  _text->SetText(Etc(leagueType == LeagueType::Rival ? "UiRivalRankRewardDesc" : "UiRankRewardDesc"));
}

RankRewardDialog* RankRewardDialog::DoModal(int32_t tabIndex) {
  auto& dialog = Create<RankRewardDialog>();
  // The tab is chosen before the dialog is shown, so that it opens with its list already filled.
  dialog.SelectTab(tabIndex);
  dialog.Show();
  return &dialog;
}

LeagueType RankRewardDialog::ConvertTabIndexToLeagueType(int32_t tabIndex) {
  switch (tabIndex) {
    case 0: return LeagueType::Arena;
    case 1: return LeagueType::League;
    case 2: return LeagueType::Rival;
    // Takes tab 3 and also any number outside the tabs.
    default: return LeagueType::Guild;
  }
}

void RankRewardDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiRankRewardTitle"), {this, [this] { Close(); }}, [&] {
      ui.TabBar([&] {
        for (size_t tab = 0; tab < std::size(kTabKeys); ++tab) {
          Ref<ui::Toggle> button;
          ui.Tab(Etc(kTabKeys[tab])).Name(kTabNames[tab]).Into(button);
          _rankRewardDialogTabs.push_back({button, button->node()->FindBelow<ui::Label>()});
        }
      });
      for (int32_t tab = 0; tab < Count(_rankRewardDialogTabs); ++tab) {
        // A change of tab also reports the button that goes off, so only the one that goes on
        // selects. Each handler keeps its own copy of `tab`.
        _rankRewardDialogTabs[static_cast<size_t>(tab)].button->onChanged.Add(this, [this, tab](bool on) {
          if (on) SelectTab(tab);
        });
      }
      _noSeason = ui.Label(theme::kBody).Name("RewardNoSeason").Hidden();
      _loopScroll = ui.Rows().Name("RankRewardList").Grow();
      _loopScroll->gap = {0, theme::kGap / 2};
    }).Size(1500, 940);
  // `UpdateScroll` needs this in place before it refills the list, so no tab may be selected
  // earlier.
  _loopScroll->getCell = {this, &RankRewardDialog::CreateScrollItem};
}

void RankRewardDialog::RankRewardDialogTab::SetSelected(bool selected) const {
  _text->SetColor(_text->color().WithAlpha(selected ? 1 : kDimRewardTabAlpha));
  // Set without notice, or lighting the button from `SelectTab` would call `SelectTab` again
  // through `onChanged`.
  button->SetOn(selected, ui::Notify::No);
}

void RankRewardDialog::SelectTab(int32_t tabIndex) {
  // `_tabIndex` starts at -1, so the first choice of tab 0 still gets through and fills the list.
  if (tabIndex == _tabIndex) return;
  _tabIndex = tabIndex;
  _leagueType = ConvertTabIndexToLeagueType(tabIndex);
  for (int32_t tab = 0; tab < Count(_rankRewardDialogTabs); ++tab) {
    _rankRewardDialogTabs[static_cast<size_t>(tab)].SetSelected(tab == tabIndex);
  }
  UpdateScroll();
}

// The rival league runs by its own flag; the other three tabs share the season's.
bool RankRewardDialog::IsNoSeason() const {
  if (_leagueType == LeagueType::Rival) return !UserData().UserRivalLeague.IsProgress;
  return UserData().userEvent.IsPreSeason;
}

void RankRewardDialog::UpdateScroll() {
  // Emptied before the season is checked, so that the notice never stands over the tiers of the
  // tab before.
  _loopScroll->SetCount(0);
  _loopScroll->Clear();
  _arenaAwards.clear();
  const bool isRival = _leagueType == LeagueType::Rival;
  if (IsNoSeason()) {
    _noSeason->SetText(Etc(isRival ? "popupRivalFalseRewardDesc" : "popupFreeSeasonRewardDesc"));
    _noSeason->SetActive(true);
    return;
  }
  _noSeason->SetActive(false);
  const uint32_t awardId = isRival ? UserData().UserRivalLeague.AwardID : UserData().userEvent.AwardID;
  _arenaAwards = Tables().seasonEventTable().FindArenaAward(awardId, _leagueType);
  // One more than the tiers, for the explaining line: 8 tiers make 9 cells, of which cell 8 draws
  // tier 7.
  _loopScroll->SetCount(Count(_arenaAwards) + 1);
  _loopScroll->Refill();
  // Starts each tab from the same place, not from where the last one was scrolled to.
  _loopScroll->content().SetAnchoredPosition(kRewardListOrigin);
}

Node* RankRewardDialog::CreateScrollItem(int itemIndex) {
  if (itemIndex == 0) {
    Node* explain = _loopScroll->TakeCell(FindTemplate(RankRewardItemExplain::kPath));
    explain->Get<RankRewardItemExplain>()->SetData(_leagueType);
    return explain;
  }
  Node* row = _loopScroll->TakeCell(FindTemplate(RankRewardItem::kPath));
  const auto tier = static_cast<size_t>(itemIndex - 1);
  // The row keeps this pointer until its next `SetData`; null makes it hide itself.
  row->Get<RankRewardItem>()->SetData(tier < _arenaAwards.size() ? _arenaAwards[tier] : nullptr);
  return row;
}

}  // namespace orvane::lobby
