/*
 * Runs the ranking dialog with two pages on one stack: the first shows the player's own places and
 * the time left in the season, the second a ranked list. A category pressed on the first page goes
 * through RankDialog, which closes that page and opens the second. There a choice runs from main
 * category to sub category to hero, and a change at one level resets those below. A frame later
 * the list is refilled from RankDataManager, directly or once receiveAction reports the data.
 * Those three choices together are the key for requesting and drawing.
 */
#include "lobby/ranking/rank_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "lobby/ranking/hall_of_fame_dialog.h"
#include "lobby/ranking/rank_items.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

using Kind = SubCategory::Kind;

/// The buttons show the loading overlay this long before they act, so that a second press cannot follow.
constexpr float kButtonDelaySeconds = 0.1f;
// UpdateScroll puts the list's content back here at each fill, so a new ranking does not open at
// the scroll position of the last one.
constexpr Vec2 kListOrigin{0, -50};
// The first pair of values serves the main tabs and the hero portraits, the second pair the sub
// category tabs.
constexpr float kSelectedAlpha = 1;
constexpr float kUnselectedAlpha = 0.4f;
constexpr float kSelectedTabAlpha = 0.7f;
constexpr float kUnselectedTabAlpha = 0.3f;

// Indexed by the numeric value of MainCategoryType, so the order here must follow that of the
// enum.
constexpr const char* kMainCategoryKeys[] = {"ButtonNameRankGlobal", "ButtonNameRankLocal", "ButtonNameRankGuild"};
// The tabs are built once in this number and then relabelled or hidden. A main category with more
// sub categories than this would have no tab for the rest.
constexpr int32_t kMostSubCategories = 3;
constexpr int32_t kHeroColumns = 15;

// The country code follows the button's text in brackets. It depends on the account, so the text
// is set in code on both pages.
std::string LocalTitle() { return Etc("ButtonNameRankLocal") + "(" + GetCountryCode(MyAccount().playerCountry) + ")"; }

// After a short overlay, as the ranking buttons all do.
void AfterOverlay(Component& owner, Action action) {
  Loading::Instance().Show(LoadingType::Data);
  CallFuncAfterTime(&owner, kButtonDelaySeconds, {&owner, [action = std::move(action)] {
                                                    // The overlay is taken down before the action runs,
                                                    // so it does not lie over the page or dialog that
                                                    // the action opens.
                                                    Loading::Instance().Hide();
                                                    action();
                                                  }});
}

// Places count from 1. A lower number means that there is no place to show, and the label is
// hidden.
void ShowPlace(ui::Label& label, int32_t place) {
  label.node()->SetActive(place >= 1);
  if (place >= 1) label.SetText(Etc("UiRankPlace", place));
}

}  // namespace

RankDialog* RankDialog::DoModal() {
  auto& dialog = Create<RankDialog>();
  dialog.Show();
  return &dialog;
}

void RankDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiRankTitle"), {this, [this] { Close(); }}, [&] {
      ui.Stack().Grow().Holds([&] {
        // The first page gets the dialog because its buttons switch pages through it; the second
        // page needs no such link.
        _firstPage = ui.Embed<RankDialogFirst>(*this);
        _secondPage = ui.Embed<RankDialogSecond>();
      });
    }).Size(1700, 980);
}

// Both pages share one stack, so showing the dialog opens one and closes the other.
// SelectMainCategory makes the opposite switch.
void RankDialog::OnShow() {
  _firstPage->OpenUI();
  _secondPage->CloseUI();
}

// The lobby's line of the player's place shows the place just fetched.
void RankDialog::OnHide() {
  Lobby* lobby = Lobby::Current();
  // There may be no lobby, or a lobby without its BattleUI, when the dialog goes away; then there
  // is nothing to refresh.
  if (lobby && lobby->lobbyUi().BattleUI) lobby->lobbyUi().BattleUI->Refresh();
}

bool RankDialog::BackKeyAction() {
  OnHide();
  return false;
}

void RankDialog::SelectMainCategory(MainCategoryType mainCategory) {
  _firstPage->CloseUI();
  _secondPage->OpenUI(mainCategory);
}

void RankDialogFirst::Build(theme::Kit& ui, RankDialog& dialog) {
  _rankDialog = &dialog;
  ui.Root().Name("RankFirstPage").Fill();
  ui.Column().Fill().Gap(theme::kGap * 2).AlignItems(ui::Align::Center).Holds([&] {
    _season = ui.Label(theme::kTitle).OneLine();
    _seasonRemain = ui.Label(theme::Colored(theme::kStrong, theme::kMutedColor)).OneLine();
    // The cards stand as tall as each other, their buttons in a line, also when one has no place to show: a shorter
    // card gives the room to the gap above its button.
    ui.Row().Gap(theme::kGap * 2).AlignItems(ui::Align::Stretch).Holds([&] {
      for (const MainCategoryType category :
           {MainCategoryType::Global, MainCategoryType::Local, MainCategoryType::Guild}) {
        ui.Panel().Width(440).Gap(theme::kGap).AlignItems(ui::Align::Center).Justify(ui::Align::Stretch).Holds([&] {
          const char* emoji = category == MainCategoryType::Global  ? "🌍"
                              : category == MainCategoryType::Local ? "🏳️"
                                                                    : "🛡️";
          ui.Emoji(emoji, 120);
          // This is a reference to the member, so the label assigned below lands in the field that
          // UpdateMyRank writes to later.
          Ref<ui::Label>& place = category == MainCategoryType::Global  ? _globalMyRank
                                  : category == MainCategoryType::Local ? _localMyRank
                                                                        : _guildMyRank;
          place = ui.Label(theme::kStrong).OneLine();
          ui::Item button = ui.Button(Etc(kMainCategoryKeys[static_cast<size_t>(category)]))
                                .Name(std::string("Rank") + std::string(EnumName(category)))
                                .OnClick(this, [this, category] { OnClickMainCategory(category); });
          // This label is kept because OpenUI replaces its text with the one that includes the
          // country code.
          if (category == MainCategoryType::Local) button.LabelInto(_localTitle);
        });
      }
    });
    ui.Button(Etc("UiHallOfFameTitle"), theme::kGain)
        .Name("HallOfFame")
        .OnClick(this, &RankDialogFirst::OnClickHallOfFame);
  });
}

void RankDialogFirst::OnClickHallOfFame() {
  // LastSeason is read when the delay has passed, not at the press, so a value that arrives in
  // between is used.
  AfterOverlay(*this, {this, [] { HallOfFameDialog::DoModal(HallOfFameManager::Instance().LastSeason); }});
}

void RankDialogFirst::OpenUI() {
  SetActive(true);
  _season->SetText(UserData().userEvent.GetProgressSeasonText());
  _localTitle->SetText(LocalTitle());
  UpdateMyRank();
  // The countdown runs as a routine of its own, so opening the page does not wait for it.
  StartRoutine(SeasonRemainTime());
}

void RankDialogFirst::UpdateMyRank() {
  const UserDataManager& account = UserData();
  ShowPlace(*_globalMyRank, account.UserRank.GlobalRank);
  ShowPlace(*_localMyRank, account.UserRank.LocalRank);
  ShowPlace(*_guildMyRank, account.userGuild.HasGuildRank());
}

Routine RankDialogFirst::SeasonRemainTime() {
  // Held by reference across the waits, so a close time that changes while the page is open shows
  // at the next pass.
  const UserEvent& event = UserData().userEvent;
  for (;;) {
    const std::string left = GetRemainTimeText(event.SeasonCloseTime, 1);
    _seasonRemain->node()->SetActive(!left.empty());
    // An empty text means that no time is left. The label has just been hidden, and the routine
    // ends instead of waking once a second for nothing; the next OpenUI starts a new one.
    if (left.empty()) co_return;
    _seasonRemain->SetText(left);
    co_await Seconds(1);
  }
}

void RankDialogFirst::OnClickMainCategory(MainCategoryType category) {
  // The category is captured by value, because the call runs after this method has returned.
  AfterOverlay(*this, {this, [this, category] { _rankDialog->SelectMainCategory(category); }});
}

void RankHeroElement::Build(theme::Kit& ui) {
  ui.Root().Size(90, 90);
  ui.Button(theme::kWell,
            [&] {
              _selected = ui.Panel(theme::kOwnWell).Fill().Hidden();
              _hero = ui.Icon(78);
            })
      .Name("RankHero")
      .Fill()
      .OnClick(this, &RankHeroElement::OnClick);
}

void RankHeroElement::SetData(uint32_t heroID, Callback<void(uint32_t)> clickAction) {
  _heroID = heroID;
  _clickAction = std::move(clickAction);
  node()->name = "RankHero" + std::to_string(heroID);
  if (const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(heroID)) {
    _hero->SetSprite(SpriteOf(hero->atlasName, hero->portraitNameInAtlas));
  }
}

void RankHeroElement::UpdateSelected(uint32_t selectedHeroID) {
  // The portraits do not know of each other. The page passes the chosen ID to them all, and each
  // one compares it with its own, which also clears the earlier choice.
  const bool isSelected = selectedHeroID == _heroID;
  _hero->SetColor(kWhite.WithAlpha(isSelected ? kSelectedAlpha : kUnselectedAlpha));
  _selected->SetActive(isSelected);
}

void RankHeroElement::OnClick() {
  // Called through a local copy, so the callable stays alive even if the action leads to SetData
  // replacing the member.
  const auto action = _clickAction;
  action(_heroID);
}

void RankDialogSecond::Build(theme::Kit& ui) {
  ui.Root().Name("RankSecondPage").Fill();
  ui.Column().Fill().Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      for (const MainCategoryType category :
           {MainCategoryType::Global, MainCategoryType::Local, MainCategoryType::Guild}) {
        ui::Item button = ui.Tab(Etc(kMainCategoryKeys[static_cast<size_t>(category)]))
                              .Name(std::string("Main") + std::string(EnumName(category)));
        button->onChanged.Add(this, [this, category](bool on) {
          // A tab that is being switched off also reports a change; acting on it would select the
          // category that the player is leaving.
          if (on) SelectMainCategory(category);
        });
        // Pushed in the order Global, Local, Guild, so that the enum value is also the index. The
        // line for _localTitle and SelectMainCategory depend on this.
        _mainCategories.push_back({button, button->node()->FindBelow<ui::Label>()});
      }
    });
    _localTitle = _mainCategories[static_cast<size_t>(MainCategoryType::Local)]._buttonName;
    ui.TabBar([&] {
      for (int32_t index = 0; index < kMostSubCategories; ++index) {
        ui::Item tab = ui.Tab("").Name("Sub" + std::to_string(index));
        tab->onChanged.Add(this, [this, index](bool on) {
          if (on) SelectSubCategory(index);
        });
        _subCategories.push_back({tab, tab->node()->FindBelow<ui::Label>()});
      }
    });
    // The number of portrait cells is fixed when the page is built, one for each hero category
    // known at that moment.
    const auto heroCount = RankDataManager::Instance().GetHeroCategories().size();
    _heroListRoot = ui.Grid({90, 90}).Columns(kHeroColumns).Gap(10).Name("RankHeroes").Hidden().Holds([&] {
      for (size_t hero = 0; hero < heroCount; ++hero) ui.Embed<RankHeroElement>().Into(_heroCategories);
    });
    ui.Stack().Grow().Holds([&] {
      _loopScroll = ui.Rows().Name("RankList").Fill({0, 0, 0, 150});
      _loopScroll->gap = {0, 6};
      _myRankItem = ui.Embed<RankItemMyRank>().Anchor(ui::kBottom).FillWidth();
      _emptyText = ui.Localized(theme::kBody, "RankListEmpty").Name("RankListEmpty").Hidden();
    });
  });
}

void RankDialogSecond::OnCreated() {
  _loopScroll->getCell = {this, &RankDialogSecond::CreateScrollItem};
  _loopScroll->pointerAction = {this, &RankDialogSecond::OnScrollPointerUpDown};
  RankDataManager& rankings = RankDataManager::Instance();
  // Sorted before the IDs are taken, since the cells follow this order and its first hero is the
  // one selected by default.
  rankings.SortHeroCategory();
  _heroIDs = rankings.GetHeroCategories();
  for (size_t index = 0; index < _heroCategories.size(); ++index) {
    _heroCategories[index]->SetData(ValueAt(_heroIDs, static_cast<int64_t>(index)),
                                    {this, &RankDialogSecond::SelectHeroCategory});
  }
  _localTitle->SetText(LocalTitle());
  // No tab stands for Max, so the first SelectMainCategory differs from it and is not dropped as a
  // repeat.
  _mainCategory = MainCategoryType::Max;
  rankings.receiveAction.Add(this, &RankDialogSecond::OnReceiveRankData);
}

void RankDialogSecond::OnDestroyed() {
  // The manager may be gone before this page is, so its existence is checked before Instance is
  // called.
  if (RankDataManager::HasInstance()) RankDataManager::Instance().receiveAction.Remove(this);
}

void RankDialogSecond::OpenUI(MainCategoryType mainCategory) {
  SetActive(true);
  SelectMainCategory(mainCategory);
}

void RankDialogSecond::SelectMainCategory(MainCategoryType mainCategory) {
  if (mainCategory == _mainCategory) return;
  _mainCategory = mainCategory;
  // Both lower levels are reset, because the calls below drop a repeated value. Going from Global
  // with sub category 0 to Local would otherwise stop at SelectSubCategory(0) and keep the old
  // hero.
  _subCategory = -1;
  _selectedHeroID = 0;
  for (size_t index = 0; index < _mainCategories.size(); ++index) {
    const bool isSelected = static_cast<MainCategoryType>(index) == mainCategory;
    // Set without notice, as this already is the handling of the change; a notice would lead back
    // into the tabs' onChanged.
    _mainCategories[index].button->SetOn(isSelected, ui::Notify::No);
    _mainCategories[index].button->node()->GetOrAdd<ui::Group>()->SetAlpha(isSelected ? kSelectedAlpha
                                                                                      : kUnselectedAlpha);
  }
  const int32_t count = RankDataManager::GetSubCategoryCount(mainCategory);
  for (int32_t index = 0; index < Count(_subCategories); ++index) {
    const CategoryButton& tab = _subCategories[static_cast<size_t>(index)];
    // With a count of 2, tabs 0 and 1 are shown and named, and tab 2 is hidden. The name is looked
    // up just for tabs in use, since an index past the count has no sub category to read.
    const bool isUsed = index < count;
    if (tab.button->node()->activeSelf() != isUsed) tab.button->node()->SetActive(isUsed);
    if (isUsed) tab._buttonName->SetText(Etc(RankDataManager::GetSubCategory(mainCategory, index)->CategoryNameKey));
  }
  SelectSubCategory(0);
  PendScrollUpdate();
}

void RankDialogSecond::SelectSubCategory(int32_t subCategory) {
  if (subCategory == _subCategory) return;
  _subCategory = subCategory;
  // Zero makes the SelectHeroCategory call below take effect even when the first hero was already
  // the selected one.
  _selectedHeroID = 0;
  const SubCategory* kind = RankDataManager::GetSubCategory(_mainCategory, subCategory);
  // The portraits belong to the hero ranking alone. They are also hidden when the lookup gives no
  // sub category.
  _heroListRoot->SetActive(kind && kind->kind == Kind::HeroCategory);
  for (int32_t index = 0; index < Count(_subCategories); ++index) {
    const CategoryButton& tab = _subCategories[static_cast<size_t>(index)];
    const bool isSelected = index == subCategory;
    tab.button->SetOn(isSelected, ui::Notify::No);
    // The whole tab fades, its highlight and its label together.
    tab.button->node()->GetOrAdd<ui::Group>()->SetAlpha(isSelected ? kSelectedTabAlpha : kUnselectedTabAlpha);
  }
  // The first hero is selected for the other kinds of ranking too, so the hero ID that goes into
  // their request and lookup does not depend on earlier choices.
  SelectHeroCategory(ValueAt(_heroIDs, 0));
  PendScrollUpdate();
}

void RankDialogSecond::SelectHeroCategory(uint32_t heroID) {
  if (heroID == _selectedHeroID) return;
  _selectedHeroID = heroID;
  for (const Ref<RankHeroElement>& hero : _heroCategories) hero->UpdateSelected(heroID);
  PendScrollUpdate();
}

void RankDialogSecond::OnScrollPointerUpDown(bool isUp) { _myRankItem->ShowHide(isUp); }

// Several choices in one frame make a single request, with the choice of the next frame.
void RankDialogSecond::PendScrollUpdate() {
  // One press on a main tab can come here three times, from the hero, the sub category and the
  // main category in turn. The first call starts the routine and the others find it running; it
  // reads the fields after its wait, so it sees the final choice.
  if (_scrollUpdate.running()) return;
  _scrollUpdate = StartRoutine(NextFrameScrollUpdate());
}

Routine RankDialogSecond::NextFrameScrollUpdate() {
  // The old rows, the player's own row and the empty notice go before the wait, so that they do
  // not stand under the new tabs while data is loading.
  _loopScroll->Clear();
  _myRankItem->TurnOff();
  _emptyText->SetActive(false);
  co_await NextFrame();
  CheckRequestData();
}

void RankDialogSecond::CheckRequestData() {
  RankDataManager& rankings = RankDataManager::Instance();
  // Ready data is drawn here; otherwise the request is sent and OnReceiveRankData does the
  // drawing.
  if (rankings.IsPreparedData(_mainCategory, _subCategory, _selectedHeroID)) return UpdateScroll();
  rankings.RankDataReq(_mainCategory, _subCategory, _selectedHeroID);
}

void RankDialogSecond::OnReceiveRankData() {
  // The report does not say which ranking it is for. The present choice is checked again, so a
  // late reply for a tab already left does not fill the list while the present ranking is still
  // missing.
  if (RankDataManager::Instance().IsPreparedData(_mainCategory, _subCategory, _selectedHeroID)) UpdateScroll();
}

void RankDialogSecond::UpdateScroll() {
  const int32_t count = RankDataManager::Instance().GetDataCount(_mainCategory, _subCategory, _selectedHeroID);
  // One more than the data, for the header at index 0: 50 entries make 51 cells, with the entries
  // at 1 to 50. An empty ranking still shows its header, with the notice below.
  _loopScroll->SetCount(count + 1);
  _loopScroll->content().SetAnchoredPosition(kListOrigin);
  _loopScroll->Refill();
  _myRankItem->SetCategory(_mainCategory, _subCategory, _selectedHeroID);
  _emptyText->SetActive(count == 0);
}

Node* RankDialogSecond::CreateScrollItem(int itemIndex) {
  if (itemIndex == 0) {
    // Header and rows are taken by different templates, so the list has to be told which kind of
    // cell is wanted at this index.
    Node* header = _loopScroll->TakeCell(FindTemplate(RankItemCategory::kPath));
    header->Get<RankItemCategory>()->UpdateSubCategory(_mainCategory, _subCategory);
    return header;
  }
  Node* row = _loopScroll->TakeCell(FindTemplate(RankItem::kPath));
  // The category is set again at each take, because a reused row may come from another ranking.
  row->Get<RankItem>()->SetCategory(_mainCategory, _subCategory, _selectedHeroID);
  return row;
}

}  // namespace orvane::lobby
