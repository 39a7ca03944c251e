/*
 * Shows the passes of the player's heroes: a list of heroes, the steps and rewards of one hero's
 * pass, the offer of its premium rewards, and the card won for the whole pass. A tapped hero opens
 * the pass dialog, which keeps that hero's pass rows in table order: the last row stands for the
 * whole pass, and those before it are the steps. Step rows find the dialog above them in the node
 * tree and read its rows, current step and selection from it. Claims, skips and purchases are
 * requests to the server; their handlers publish events on which the rows redraw themselves from
 * the shared user data. Whatever a reply changes in that data must therefore be applied before the
 * event goes out.
 */
#include "lobby/journal/hero_pass_dialog.h"

#include <algorithm>
#include <climits>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "client/widgets/ui_root.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/journal/journal_events.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/color_table.h"
#include "tables/data_table.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/preload_table.h"

namespace orvane::lobby {
namespace {

using ItemType = tables::ItemInfoTable::ItemType;
using Category = tables::ItemInfoTable::ItemCategory;

// A step row holds the step number (70), two rewards (300 each) and the claim button (220), 890 in
// all, which leaves 110 of the 1000 for padding and gaps. Widening one part means taking the room
// from another.
constexpr float kHeroPassStepWidth = 1000;
constexpr float kHeroPassHeroWidth = 1100;
constexpr float kHeroPassRewardWidth = 300;
// With the step number and both rewards it fills a step row, so that nothing is squeezed when it shows.
constexpr float kHeroPassClaimWidth = 220;
// The opacity of a reward already taken; one still to take is drawn at 1.
constexpr float kHeroPassTakenAlpha = 0.4f;
// One halo is built for each effect type, and the row's effectType picks among them by index, so 0
// to 2 show a halo and other values show none. The list of colors in HeroPassDialogItem::Build
// needs at least this many entries.
constexpr int kHeroPassPremiumEffects = 3;
// An index past the end of the rows, so OnClickedItem treats it as no step: it hides the quest
// panel and no row is highlighted.
constexpr int kHeroPassNoSelection = INT_MAX;
// A reward's name shares its cell with the picture: the longest, a chest in some languages, shrinks rather than lose
// its end.
constexpr ui::TextStyle kHeroPassRewardName = [] {
  // The theme's style is copied and changed inside a lambda so that the result can still be a
  // compile-time constant. Text may shrink to half its size.
  ui::TextStyle style = theme::Left(theme::kStrong);
  style.overflow = ui::TextOverflow::Shrink;
  style.minScale = 0.5f;
  return style;
}();

// The last row is the reward for clearing the whole pass and not a step. Null when the hero has no
// pass.
const tables::PremiumPassList* HeroPassAllClearRow(const std::vector<const tables::PremiumPassList*>& rows) {
  return rows.empty() ? nullptr : rows.back();
}

// Owning the premium rewards means holding the buff of the hero's first pass row. Only that row is
// looked at, so the rows of one hero have to share their buff. A hero with no rows owns nothing.
bool OwnsHeroPassPremium(const tables::Rows<tables::PremiumPassList>& rows) {
  return !rows.empty() && UserData().userEvent.FindBuffList(rows.front()->buffId).has_value();
}

// A count is written only above one: a count of 3 adds " x3" to the name, while a count of 1
// leaves the name alone. An item not in the table has an empty name.
std::string HeroPassRewardName(const tables::ItemList* item, int32_t count) {
  const std::string name = item ? Etc(item->nameAlias) : std::string();
  return count > 1 ? name + " x" + std::to_string(count) : name;
}

std::string HeroPassGoalText(int32_t status, int32_t goal) {
  return std::to_string(status) + " / " + std::to_string(goal);
}

// The lobby may not be there when a reply arrives, in which case there is nothing to refresh.
void RefreshLobbyAfterHeroPass() {
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
}

// The portrait of a hero as the collection shows it: its skin's, where the skin has one, else its own.
Sprite HeroCollectionPicture(const UserCharacterItem& hero, const tables::CharacterInfo& info) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(hero.equipSkinID);
  if (!skin) return SpriteOf(info.collectionAtlasName, info.collectionImageNameInAtlas);
  // Atlas and picture name fall back separately, so a skin that names only a portrait has it
  // looked up in the hero's own atlas.
  const std::string& atlas = skin->atlasName.empty() ? info.collectionAtlasName : skin->atlasName;
  const std::string& name =
      skin->portraitNameInAtlas.empty() ? info.collectionImageNameInAtlas : skin->portraitNameInAtlas;
  return SpriteOf(atlas, name);
}

// Tries the title picture of the skin worn, then the hero's entry among the splash images, and
// gives an empty sprite when neither is found. A skin id missing from the table falls through to
// the splash image as well.
Sprite HeroSplashPicture(const UserCharacterItem& hero) {
  if (hero.equipSkinID != 0) {
    if (const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(hero.equipSkinID))
      return SpriteOf(skin->titleAtlasName, skin->titleNameInAtlas);
  }
  if (const tables::SplashImageData* splash = Tables().colorTable().GetSplashImage(hero.id))
    return SpriteOf(splash->atlasName, splash->portraitNameInAtlas);
  return {};
}

// Lays out one reward and stores its widgets in the look, so it has to run before Draw or SetAlpha
// is used on it. The three kinds of picture are stacked in the same cell, and Draw leaves just one
// of them showing.
void BuildHeroPassRewardLook(theme::Kit& ui, HeroPassRewardLook& look, std::string_view caption) {
  look.alpha =
      ui.Well([&] {
          ui.Stack().Size(84).Holds([&] {
            look.defaultImage = ui.Icon(76);
            look.iconFrame =
                ui.Stack().Size(84).Background(theme::kRaised).Holds([&] { look.iconImage = ui.Icon(68); });
            look.collectionFrame =
                ui.Stack().Size(84).Background(theme::kPanel).Holds([&] { look.collectionImage = ui.Icon(80); });
            look.completeFx = AddSparks(ui, 90, theme::kHealthColor);
            look.complete = ui.Label(theme::Colored(theme::kHeading, theme::kHealthColor), "✔").Hidden();
          });
          ui.Column().Gap(2).Holds([&] {
            ui.Label(theme::Left(theme::kSmall), caption);
            // Of the 300 of the reward's width, 130 is kept for the picture and the space around
            // it, so the name gets 170 before it shrinks.
            look.name = ui.Label(kHeroPassRewardName).MaxWidth(kHeroPassRewardWidth - 130);
          });
        }).Width(kHeroPassRewardWidth);
}

}  // namespace

// Picks one of three frames by the item's type: collection for bases and characters, icon for
// equipment, titles and icons, and the plain picture for the rest. An item missing from the table
// counts as type None and so gets the plain picture. Only the picture shown receives the sprite;
// the other two keep their old one while hidden.
void HeroPassRewardLook::Draw(uint32_t itemId, int32_t count, Sprite sprite) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  const ItemType type = item ? item->type : ItemType::None;
  const bool collection = type == ItemType::Base || type == ItemType::Character;
  const bool icon = type == ItemType::EquipItem || type == ItemType::Title || type == ItemType::Icon;
  defaultImage->SetActive(!collection && !icon);
  iconFrame->SetActive(icon);
  collectionFrame->SetActive(collection);
  (collection ? collectionImage : icon ? iconImage : defaultImage)->SetSprite(std::move(sprite));
  name->SetText(HeroPassRewardName(item, count));
}

// White with a lower alpha fades a picture without changing its colors. All three pictures are
// tinted, not just the visible one, so the opacity holds whichever of them Draw shows next.
void HeroPassRewardLook::SetAlpha(float opacity) {
  const Color tint = kWhite.WithAlpha(opacity);
  defaultImage->SetColor(tint);
  iconImage->SetColor(tint);
  collectionImage->SetColor(tint);
  name->SetColor(theme::kTextColor.WithAlpha(opacity));
}

// The list of heroes.

void HeroPassSelectItem::Build(theme::Kit& ui) {
  ui.Root().Name("HeroPassSelectItem").Width(kHeroPassHeroWidth).OnClick(this, &HeroPassSelectItem::OnClick);
  ui.Panel().Width(kHeroPassHeroWidth).Padding(18, 12).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Stack().Holds([&] {
        _portrait = ui.Portrait(96);
        // Marks a hero whose premium rewards are owned; SetItem switches it on or off.
        _heroPassPaticleActive = AddHalo(ui, 120, theme::kMagicColor).Hidden();
        _notice = ui.Badge().Anchor(ui::kTopRight, 0, 0).Hidden();
      });
      _name = ui.Label(theme::Left(theme::kHeading)).Name("HeroName").OneLine().Width(300);
      _progressRoot = ui.Column().Gap(6).Width(420).Holds([&] {
        _progressSlider = ui.ProgressBar(theme::kAmberColor);
        _progressText = ui.Label(theme::Left(theme::kStrong)).OneLine();
      });
      ui.Spacer();
      _complete = ui.Tag(Etc("HeroPassComplete"), theme::kHealthColor).Hidden();
      _lock = ui.Label(theme::kHeading, "🔒").Hidden();
    });
  });
}

// The pass dialog sends the id of its hero when it hides, and only the row of that hero redraws,
// to pick up what was claimed there. A row with no character info ignores the event.
void HeroPassSelectItem::OnEnabled() {
  EventAggregator::Subscribe<events::HeroPassDialogClose>(this, [this](const events::HeroPassDialogClose& event) {
    if (_characterInfo && event.CharacterID == _characterInfo->id) UpdateProgress();
  });
}

void HeroPassSelectItem::OnDisabled() { EventAggregator::Unsubscribe<events::HeroPassDialogClose>(this); }

// Fills the row for a hero of the collection. What it held before is cleared first, so that an
// index outside the collection does not leave the last hero's pass behind.
void HeroPassSelectItem::SetItem(int index) {
  const auto& heroes = MyCollection().charCollection;
  _userCharacterItem = ValueAt(heroes, index, UserCharacterItemPtr{});
  _characterInfo = nullptr;
  _premiumPassLists.clear();
  if (!_userCharacterItem) return;
  _characterInfo = Tables().characterInfoTable().FindPlayerCharacterInfo(_userCharacterItem->id);
  _premiumPassLists = Tables().heroPassTable().GetPremiumPassLists(_userCharacterItem->id);
  if (_characterInfo) {
    _portrait->Set(HeroCollectionPicture(*_userCharacterItem, *_characterInfo));
    _name->SetText(HeroText(_characterInfo->nameAlias));
  }
  _heroPassPaticleActive->SetActive(OwnsHeroPassPremium(_premiumPassLists));
  // The lock has to be settled before the progress, since UpdateProgress relies on it to know that
  // there is a hero with at least one pass row.
  UpdateLock();
  UpdateProgress();
}

void HeroPassSelectItem::UpdateLock() {
  // A hero is locked while its grade is below 1, and also when the tables hold no pass for it.
  _isLock = !_userCharacterItem || _userCharacterItem->grade < 1 || _premiumPassLists.empty();
  _lock->SetActive(_isLock);
}

void HeroPassSelectItem::UpdateProgress() {
  if (_isLock) {
    _progressRoot->SetActive(false);
    _notice->SetActive(false);
    _complete->SetActive(false);
    return;
  }
  // Past the lock check the list has at least one row, so there is a last one to read.
  const tables::PremiumPassList& last = *_premiumPassLists.back();
  const tables::QuestList* row = Tables().questinfoTable().FindQuestInfo(last.clearQuest);
  const UserQuestList& quests = UserData().questListData;
  const UserHeroPassQuestPtr whole = quests.FindHeroPassQuest(last.clearQuest);
  // A whole-pass quest that is not in the user data counts as finished, just like one whose reward
  // was taken. After the return below, the quest is therefore known to exist.
  _isComplete = !whole || whole->IsRewarded;
  // Set before the return for a finished pass, so the badge can show beside the complete tag.
  _notice->SetActive(quests.HasHeroPassReward(_userCharacterItem->id));
  _complete->SetActive(_isComplete);
  _progressRoot->SetActive(!_isComplete);
  if (_isComplete) return;
  _progressSlider->SetValue(whole->Progress);
  // The goal comes from the quest table and the count from the user's quest; without a table row
  // the goal reads 0.
  _progressText->SetText(HeroPassGoalText(whole->GoalStatus, row ? row->lastGoal : 0));
}

void HeroPassSelectItem::OnClick() {
  if (_isLock || !Lobby::Current()) return;
  // The hero is captured by the callback instead of being read from the row when it runs, so the
  // pass that opens is that of the hero tapped even if the row has been filled for another by
  // then.
  AfterTap(*this, {this, [hero = _userCharacterItem] { HeroPassDialog::DoModal(hero); }});
}

HeroPassSelectDialog* HeroPassSelectDialog::DoModal() {
  auto& dialog = Create<HeroPassSelectDialog>();
  dialog.Show();
  return &dialog;
}

void HeroPassSelectDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("HeroPassSelectTitle"), {this, [this] { Close(); }}, [&] {
      m_list =
          ui.Rows(FindTemplate(HeroPassSelectItem::kPath)).Name("HeroPassHeroes").Size(kHeroPassHeroWidth + 30, 560);
      m_list->gap = {0, 10};
    }).Width(kHeroPassHeroWidth + 2 * theme::kMargin + 30);
}

void HeroPassSelectDialog::OnShow() {
  // The count is taken afresh at each showing, before the refill, so heroes gained since the last
  // time get a row.
  m_list->SetCount(Count(MyCollection().charCollection));
  m_list->Refill();
}

void HeroPassSelectDialog::OnHide() { EventAggregator::Publish(events::HeroPassSelectDialogClose{}); }

bool HeroPassSelectDialog::BackKeyAction() {
  Close();
  return true;
}

// A step of the pass.

void HeroPassDialogItem::Build(theme::Kit& ui) {
  ui.Root().Name("HeroPassDialogItem").Width(kHeroPassStepWidth).OnClick(this, &HeroPassDialogItem::OnClick);
  ui.Stack().Width(kHeroPassStepWidth).Holds([&] {
    // First in the stack, so the highlight lies behind the contents of the row.
    _selected = ui.Panel(theme::Glowing(theme::Solid(theme::kActionColor.WithAlpha(0.25f)))).Fill().Hidden();
    ui.Row().Width(kHeroPassStepWidth).Padding(14, 10).Gap(theme::kGap).Holds([&] {
      ui.Column().Width(70).AlignItems(ui::Align::Center).Gap(4).Holds([&] {
        // The short piece of gauge above the number, shown on the first step only. The other steps
        // are joined to the one above by that row's lower gauge.
        _topGaugeRoot = ui.Stack().Size(8, 16).Background(theme::kRaised).Hidden();
        _step = ui.Label(theme::Colored(theme::kTitle, theme::kActionColor)).Name("Step").OneLine();
        _nextGaugeRoot = ui.Stack().Size(8, 30).Background(theme::kRaised).Holds([&] {
          _nextGauge = ui.Stack().Fill().Background(theme::Solid(theme::kAmberColor));
        });
      });
      BuildHeroPassRewardLook(ui, _reward, Etc("HeroPassCommon"));
      ui.Stack().Holds([&] {
        BuildHeroPassRewardLook(ui, _rewardMore, Etc("HeroPassPremium"));
        // The halo at index k belongs to effect type k, so the order of the colors decides which
        // type gets which.
        for (int k = 0; k < kHeroPassPremiumEffects; ++k) {
          const Color colors[] = {theme::kMagicColor, theme::kActionColor, theme::kAmberColor};
          _moreRewardFxs.push_back(AddHalo(ui, 110, colors[k]).Hidden());
        }
        _shines.push_back(AddSparks(ui, 120, theme::kMagicColor));
      });
      ui.Spacer();
      ui.Stack().Holds([&] {
        _rewardEnableFx = AddHalo(ui, 160).Hidden();
        _rewardBtnRoot = ui.Button("", theme::kGain)
                             .Name("StepReward")
                             .Width(kHeroPassClaimWidth)
                             .LabelInto(_rewardBtnText)
                             .Hidden();
        // Over the button, which stays for a premium reward still to take and would hide their bright start.
        _rewardFx = AddSparks(ui, 140);
      });
    });
  });
  _rewardBtnRoot->onClick.Add(this, [this] { OnClickReward(); });
}

// Selection and reward events reach every enabled row. A new selection changes the highlight
// alone, while a reward makes each row work out its button, marks and opacity again.
void HeroPassDialogItem::OnEnabled() {
  EventAggregator::Subscribe<events::HeroPassSelected>(this, [this](const auto&) { UpdateSelected(); });
  EventAggregator::Subscribe<events::HeroPassReward>(this, [this](const auto&) { UpdateRewardState(); });
  EventAggregator::Subscribe<events::HeroPassSkip>(this, [this](const auto&) {
    // A skip is made from the quest panel, which shows the selected step, so only that row has
    // something to redraw.
    if (!_heroPassDialog || _heroPassDialog->selectIndex() != _itemIndex) return;
    UpdateRewardState();
    // Played after the update, because UpdateRewardState turns this effect off when it shows the
    // claim button.
    Replay(_rewardEnableFx);
  });
}

void HeroPassDialogItem::OnDisabled() {
  EventAggregator::Unsubscribe<events::HeroPassSelected>(this);
  EventAggregator::Unsubscribe<events::HeroPassReward>(this);
  EventAggregator::Unsubscribe<events::HeroPassSkip>(this);
}

void HeroPassDialogItem::SetItem(int index) {
  // The row is not handed its dialog but looks for it among the nodes above, and does nothing when
  // it is not inside one.
  _heroPassDialog = node()->FindAbove<HeroPassDialog>();
  if (!_heroPassDialog) return;
  const auto& rows = _heroPassDialog->passLists();
  _itemIndex = index;
  _premiumPassList = ValueAt(rows, index, nullptr);
  if (!_premiumPassList) return;
  _questList = Tables().questinfoTable().FindQuestInfo(_premiumPassList->clearQuest);
  // The rows include the one for the whole pass, so the last step is the last but one: with 11
  // rows the steps are 0 to 9, and 11 - 2 = 9.
  _isLast = index == Count(rows) - 2;
  _topGaugeRoot->SetActive(index == 0);
  _step->SetText(std::to_string(index + 1));
  UpdateSelected();
  if (_questList) {
    _reward.Draw(_questList->rewardItem, _questList->rewardCount,
                 SpriteOf(_questList->rewardAtlasName, _questList->rewardIconName));
  }
  _rewardMore.Draw(_premiumPassList->itemId, _premiumPassList->itemValue,
                   SpriteOf(_premiumPassList->atlasName, _premiumPassList->imageName));
  for (int k = 0; k < Count(_moreRewardFxs); ++k) _moreRewardFxs[k]->SetActive(k == _premiumPassList->effectType);
  for (const Ref<Node>& shine : _shines) shine->SetActive(true);
  // Comes after Draw and the lines that set the index, the pass row and _isLast, as this update
  // and the next read them.
  UpdateRewardState();
  UpdateNextGauge();
}

void HeroPassDialogItem::UpdateSelected() {
  _selected->SetActive(_heroPassDialog && _heroPassDialog->selectIndex() == _itemIndex);
}

// Sorts the step into one of three looks: not reached yet, with both rewards bright and no button;
// reached with something left to claim; or taken, with check marks and faded pictures. The two
// rewards are judged separately, so the common one can be faded while the premium one is still
// bright.
void HeroPassDialogItem::UpdateRewardState() {
  if (!_heroPassDialog || !_premiumPassList) return;
  // With a current step of 4, rows 0 to 4 count as reached and row 5 is the first that lies ahead.
  _isAfterStep = _heroPassDialog->CurrentStep() < _itemIndex;
  const auto showShines = [this](bool on) {
    for (const Ref<Node>& shine : _shines) shine->SetActive(on);
  };
  if (_isAfterStep) {
    _rewardBtnRoot->SetActive(false);
    _reward.complete->SetActive(false);
    _rewardMore.complete->SetActive(false);
    _reward.SetAlpha(1);
    _rewardMore.SetAlpha(1);
    showShines(true);
    return;
  }
  _userHeroPassQuest = UserData().questListData.FindHeroPassQuest(_premiumPassList->clearQuest);
  // A reached step with no quest in the user data counts as fully taken, because
  // OnReceiveHeroPassReward removes the quest once its premium reward has been claimed.
  bool commonTaken = true;
  bool premiumTaken = true;
  _rewardBtnRoot->SetActive(false);
  if (_userHeroPassQuest) {
    commonTaken = _userHeroPassQuest->IsRewarded;
    premiumTaken = _userHeroPassQuest->IsBonusRewared;
    // The button stays until both rewards are taken. Its label follows the order of claiming in
    // OnClickReward: the common reward first, then the premium one.
    if (_userHeroPassQuest->IsComplete() && !(commonTaken && premiumTaken)) {
      _rewardBtnRoot->SetActive(true);
      _rewardBtnText->SetText(Etc(commonTaken ? "HeroPassRewardPremium" : "HeroPassRewardCommon"));
      _rewardEnableFx->SetActive(false);
      _rewardFx->SetActive(false);
    }
  }
  _reward.complete->SetActive(commonTaken);
  _rewardMore.complete->SetActive(premiumTaken);
  // Both bursts are turned off on every update. The reply handler turns on the one for the reward
  // just taken only after its event has made the rows pass through here.
  _reward.completeFx->SetActive(false);
  _rewardMore.completeFx->SetActive(false);
  _reward.SetAlpha(commonTaken ? kHeroPassTakenAlpha : 1);
  _rewardMore.SetAlpha(premiumTaken ? kHeroPassTakenAlpha : 1);
  for (int k = 0; k < Count(_moreRewardFxs); ++k)
    _moreRewardFxs[k]->SetActive(!premiumTaken && k == _premiumPassList->effectType);
  showShines(!premiumTaken);
}

// Fills the gauge down to the next step once this step is reached and its common reward taken; the
// premium reward plays no part. The last step has no next one and hides the gauge.
void HeroPassDialogItem::UpdateNextGauge() {
  _nextGaugeRoot->SetActive(!_isLast);
  if (_isLast || !_heroPassDialog || !_premiumPassList) return;
  const UserHeroPassQuestPtr quest = UserData().questListData.FindHeroPassQuest(_premiumPassList->clearQuest);
  const bool reached = _itemIndex <= _heroPassDialog->CurrentStep();
  _nextGauge->SetActive(reached && (!quest || quest->IsRewarded));
}

void HeroPassDialogItem::OnClick() {
  // Steps already passed cannot be selected, but those ahead can be looked at: with a current step
  // of 3, taps on rows 0 to 2 do nothing.
  if (!_heroPassDialog || _itemIndex < _heroPassDialog->CurrentStep()) return;
  AfterTap(*this, {this, [this] {
                     // Checked again because the callback runs separately from the tap, when the
                     // dialog may be gone.
                     if (_heroPassDialog) _heroPassDialog->OnClickedItem(_itemIndex);
                   }});
}

// One button serves three cases: it claims the common reward while that is untaken, then the
// premium reward if the premium pass is owned, and otherwise opens the premium offer.
void HeroPassDialogItem::OnClickReward() {
  if (!_heroPassDialog || !_userHeroPassQuest) return;
  if (!_userHeroPassQuest->IsRewarded) return RequestClear(false);
  if (_heroPassDialog->PremiumOwned()) return RequestClear(true);
  _heroPassDialog->OnClickPremiun();
}

// Asks the server for one reward of the step, with isBonus choosing the premium one. The loading
// screen shown here stays up until OnReceiveHeroPassReward hides it.
void HeroPassDialogItem::RequestClear(bool isBonus) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = _premiumPassList->clearQuest, .selectId = 0, .isBonus = isBonus},
                                 {this, &HeroPassDialogItem::OnReceiveHeroPassReward});
}

void HeroPassDialogItem::OnReceiveHeroPassReward(const Response<protocol::SC_QUEST_CLEAR>& response) {
  // Hidden before the result is checked, so that a failed request does not leave the loading
  // screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_QUEST_CLEAR& reply = response.reply;
  UserQuestList& quests = UserData().questListData;
  if (reply.titleId != 0) quests.ApplyTitleData(reply.titleId);
  // The user data is brought up to date before the event below, since the rows redraw from it, and
  // also before the dialog check, so that the claim is recorded even when there is no dialog left
  // to draw.
  if (const UserHeroPassQuestPtr quest = quests.FindHeroPassQuest(reply.questId)) quest->ApplyProtocol(reply);
  if (!_heroPassDialog) return;
  EventAggregator::Publish(events::HeroPassReward{});
  UpdateNextGauge();
  // Must follow the event: the redraw it causes turns this effect off while a reward is still left
  // to claim.
  Replay(_rewardFx);
  const bool bonusTaken = reply.isBonusRewared;
  if (bonusTaken) {
    _rewardMore.completeFx->SetActive(true);
    // The premium reward is claimed only after the common one, so nothing is left to take and the
    // quest can go. From here on its absence is what marks the step as fully taken.
    quests.RemoveHeroPassQuest(reply.questId);
  } else {
    _reward.completeFx->SetActive(true);
  }
  _heroPassDialog->OnStepRewarded(_itemIndex, bonusTaken);

  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reply.rewardItem.itemId);
  // Only boxes and slot gacha items go on to the opening scene; any other reward ends with the
  // effects above.
  if (!item || (item->category != Category::Box && item->category != Category::SlotGacha)) return;
  ClientData::Instance().HeroPassItemDataSet(reply);
  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(item->id, 1, LobbySceneOpenType::ReturnScene);
  // Both pass dialogs are hidden and not closed, and are named in the scene's data as the ones to
  // bring back when the player returns to the lobby.
  DialogManager& dialogs = DialogManager::Instance();
  opening->ReturnActiveDialog = dialogs.GetDialog<HeroPassSelectDialog>();
  opening->ReturnActiveDialogAdd = _heroPassDialog;
  dialogs.DialogHide(opening->ReturnActiveDialog);
  dialogs.DialogHide(opening->ReturnActiveDialogAdd);
  OrvaneSceneManager::Instance().returnSaveScene = SceneType::Lobby;
  MainController::Instance().OnSceneChangeUIData(SceneType::BoxOpen, opening, OpenSceneType::HeroPass);
}

// One hero's pass.

HeroPassDialog* HeroPassDialog::DoModal(const UserCharacterItemPtr& userCharacterItem) {
  auto& dialog = Create<HeroPassDialog>();
  dialog.Show();
  dialog.SetData(userCharacterItem);
  return &dialog;
}

void HeroPassDialog::Build(theme::Kit& ui) {
  allowNested = true;
  ui.Dialog(Etc("HeroPassTitle"), {this, [this] { Close(); }}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        _splashSmall = ui.Icon(64);
        _name = ui.Label(theme::Left(theme::kHeading)).Name("HeroPassHero").OneLine();
        ui.Spacer();
        ui.Stack().Holds([&] {
          _premiumIdleFx = AddHalo(ui, 160, theme::kMagicColor).Hidden();
          _premiumActiveFx = AddSparks(ui, 180, theme::kMagicColor);
          _premiumButton = ui.Button("", theme::kInfo).Name("HeroPassPremium").Holds([&] {
            _premiumBuyText = ui.Localized(theme::kStrong, "HeroPassPremiumBuy");
            _premiumOwnedText = ui.Localized(theme::kStrong, "HeroPassPremiumOwned").Hidden();
          });
        });
        _gold = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
        _gems = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
      });
      ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Start).Holds([&] {
        ui.Column().Width(330).Gap(10).AlignItems(ui::Align::Center).Holds([&] {
          ui.Stack().Holds([&] {
            _splash = ui.Icon(300);
            // Kept faint, as the card lies over it in the same stack.
            _splash->SetColor(kWhite.WithAlpha(0.35f));
            _cardImage = ui.Embed<match::PlayerActionCardUiMinor>(200.0f).OnClick(this, &HeroPassDialog::OnClickCard);
            _cardReceive = ui.Label(theme::Colored(theme::kTitle, theme::kHealthColor), "✔").Hidden();
          });
          ui.Row().Gap(6).Holds([&] {
            _cardCostImage = ui.Icon(30, Sprite::Emoji("💠"));
            _cardCost = ui.Label(theme::kStrong).OneLine();
            _cardName = ui.Label(theme::kStrong).Name("AllClearCard").OneLine().MaxWidth(260);
          });
          _totalProgressRoot = ui.Stack().Width(300).Holds([&] {
            _totalProgress = ui.ProgressBar(theme::kAmberColor).LabelInto(_totalProgressText);
            _totalProgressFx = AddSparks(ui, 60);
          });
          _totalRewardRoot = ui.Stack().Hidden().Holds([&] {
            _rewardEnable = ui.Button(Etc("HeroPassRewardAllClear"), theme::kGain)
                                .Name("AllClearReward")
                                .OnClick(this, &HeroPassDialog::OnClickCardReward);
            _rewardDisable = ui.Tag(Etc("HeroPassRewardReceived"), theme::kMutedColor).Hidden();
          });
        });
        ui.Column().Gap(10).Holds([&] {
          m_list =
              ui.Rows(FindTemplate(HeroPassDialogItem::kPath)).Name("HeroPassSteps").Size(kHeroPassStepWidth + 30, 400);
          m_list->gap = {0, 8};
          _questRoot = ui.Panel().Width(kHeroPassStepWidth + 30).Padding(16, 12).Hidden().Holds([&] {
            _questDetailRoot = ui.Row().Gap(theme::kGap).Holds([&] {
              ui.Column().Gap(4).Grow().AlignItems(ui::Align::Start).Holds([&] {
                _questTitle = ui.Label(theme::Left(theme::kStrong)).Name("HeroPassQuestTitle").OneLine();
                _questDescription = ui.Label(theme::Left(theme::kSmall)).MaxWidth(520);
                ui.Stack().Width(480).Holds([&] {
                  _questProgress = ui.ProgressBar(theme::kAmberColor).LabelInto(_questProgressText);
                  _questProgressFx = AddSparks(ui, 60);
                });
              });
              _questSkipRoot = ui.Button("", theme::kInfo).Name("HeroPassSkip").Holds([&] {
                ui.Localized(theme::kStrong, "HeroPassSkip");
                ui.Icon(30, SpriteOf("Reward", "icon_gem"));
                _questSkipPrice = ui.Label(theme::kStrong).OneLine();
              });
              _questSkipRoot->Get<ui::Button>()->onClick.Add(this, [this] { OnClickQuestSkip(); });
            });
          });
        });
      });
    }).Width(kHeroPassStepWidth + 420 + 2 * theme::kMargin);
  _premiumButton->onClick.Add(this, [this] { OnClickPremiun(); });
}

// Loads the hero's pass rows and quests, then draws each part of the dialog from them. The rows
// and the whole-pass quest have to be in place before the updates at the end, which read them for
// ownership, the current step and the progress.
void HeroPassDialog::SetData(const UserCharacterItemPtr& userCharacterItem) {
  _userCharacterItem = userCharacterItem;
  if (!_userCharacterItem) return;
  _characterInfo = Tables().characterInfoTable().FindPlayerCharacterInfo(_userCharacterItem->id);
  const auto rows = Tables().heroPassTable().GetPremiumPassLists(_userCharacterItem->id);
  PremiumPassLists.assign(rows.begin(), rows.end());
  const tables::PremiumPassList* last = HeroPassAllClearRow(PremiumPassLists);
  // Null when there is no pass or when the user data no longer holds the quest. CurrentStep and
  // UpdateAllClearReward both read that as a finished pass.
  UserAllClearQuest = last ? UserData().questListData.FindHeroPassQuest(last->clearQuest) : nullptr;
  _allClearQuest = last ? Tables().questinfoTable().FindQuestInfo(last->clearQuest) : nullptr;

  const Sprite splash = HeroSplashPicture(*_userCharacterItem);
  _splash->SetSprite(splash);
  _splashSmall->SetSprite(splash);
  if (_characterInfo) _name->SetText(HeroText(_characterInfo->nameAlias));
  // The reward of the whole-pass quest is an action card, so its item id is looked up among the
  // cards.
  const tables::ActionCardData* card =
      _allClearQuest ? Tables().actionCardDataTable().FindUICard(_allClearQuest->rewardItem) : nullptr;
  _cardImage->SetCardData(card);
  _cardName->SetText(card ? Etc(card->nameAlias) : std::string());
  if (card) {
    _cardCostImage->SetColor(ToColor(Tables().colorTable().GetCardDeckColor(card->category)));
    _cardCost->SetText(std::to_string(card->cardCost));
  }
  UpdateMoney();
  UpdatePremium(false);
  UpdateAllClearReward();
  UpdateQuestItems();
  m_setUp = true;
}

// The progress count of the whole-pass quest serves directly as the index of the current step: a
// count of 3 puts steps 0 to 2 behind the player and makes row 3 current. Without that quest the
// result lies just past the last step, so 11 rows give 10 and every step counts as passed. With no
// rows at all it is 0.
int32_t HeroPassDialog::CurrentStep() const {
  if (UserAllClearQuest) return UserAllClearQuest->GoalStatus;
  return std::max(0, Count(PremiumPassLists) - 1);
}

// Looked up on every call and not stored, so a purchase shows as soon as it is in the user data.
bool HeroPassDialog::PremiumOwned() const {
  return !PremiumPassLists.empty() && UserData().userEvent.FindBuffList(PremiumPassLists.front()->buffId).has_value();
}

void HeroPassDialog::UpdateMoney() {
  _gold->Set(UserData().moneyData.gold);
  _gems->Set(UserData().moneyData.gems);
}

// With isBuy the burst plays in place of the steady halo, to mark the purchase itself; the halo
// comes back at the next update without it.
void HeroPassDialog::UpdatePremium(bool isBuy) {
  const bool owned = PremiumOwned();
  _premiumBuyText->SetActive(!owned);
  _premiumIdleFx->SetActive(owned && !isBuy);
  _premiumActiveFx->SetActive(false);
  if (owned && isBuy) Replay(_premiumActiveFx);
  _premiumOwnedText->SetActive(owned);
}

// Moves through three states: a progress bar while steps remain, a claim button once the quest is
// complete, and a received tag with a check mark over the card after the claim. A missing quest
// lands in the last of them.
void HeroPassDialog::UpdateAllClearReward() {
  const bool rewarded = !UserAllClearQuest || UserAllClearQuest->IsRewarded;
  const bool complete = !UserAllClearQuest || UserAllClearQuest->IsComplete();
  _cardReceive->SetActive(rewarded);
  _totalProgressRoot->SetActive(!complete);
  _totalRewardRoot->SetActive(complete);
  _rewardEnable->SetActive(!rewarded);
  _rewardDisable->SetActive(rewarded);
  if (complete) return;
  // The return above also covers a missing quest, so there is one to read here.
  _totalProgress->SetValue(UserAllClearQuest->Progress);
  _totalProgressFx->SetActive(UserAllClearQuest->GoalStatus > 0);
  _totalProgressText->SetText(
      HeroPassGoalText(UserAllClearQuest->GoalStatus, _allClearQuest ? _allClearQuest->lastGoal : 0));
}

void HeroPassDialog::UpdateQuestItems() {
  const int steps = std::max(0, Count(PremiumPassLists) - 1);
  m_list->SetCount(steps);
  _questRoot->SetActive(false);
  const int current = CurrentStep();
  // With every step passed there is none to select, so the quest panel stays hidden. This also
  // covers a hero with no rows, where both numbers are 0.
  if (current >= steps) {
    m_list->Refill();
    return;
  }
  m_list->Refill(current);
  OnClickedItem(current);
}

void HeroPassDialog::OnClickedItem(int index) {
  // Choosing the selected step again does nothing, so a caller that needs the panel redrawn for
  // the same step has to clear the selection first, as OnStepRewarded does.
  if (index == SelectIndex) return;
  SelectIndex = index;
  // The row for the whole pass is not a step: with 11 rows, 0 to 9 are valid and 10 hides the
  // panel. The event is still sent, so that the row selected before drops its highlight.
  if (index < 0 || index >= Count(PremiumPassLists) - 1) {
    _questRoot->SetActive(false);
    EventAggregator::Publish(events::HeroPassSelected{});
    return;
  }
  const tables::PremiumPassList& row = *PremiumPassLists[static_cast<size_t>(index)];
  _selectQuestList = Tables().questinfoTable().FindQuestInfo(row.clearQuest);
  _selectUserHeroPassQuest = UserData().questListData.FindHeroPassQuest(row.clearQuest);
  _questRoot->SetActive(true);
  Replay(_questRoot);
  if (_selectQuestList) {
    _questTitle->SetText(QuestText(_selectQuestList->title));
    _questDescription->SetText(QuestText(_selectQuestList->description));
  }
  EventAggregator::Publish(events::HeroPassSelected{});
  UpdateQuestDetail();
}

// A step whose quest is not in the user data shows no progress and no skip button. Skipping is
// offered only for a quest that exists and is not complete.
void HeroPassDialog::UpdateQuestDetail() {
  if (!_selectQuestList) return;
  const UserHeroPassQuest* quest = _selectUserHeroPassQuest.get();
  _questProgress->SetValue(quest ? quest->Progress : 0);
  _questProgressFx->SetActive(quest && quest->GoalStatus > 0);
  _questProgressText->SetText(HeroPassGoalText(quest ? quest->GoalStatus : 0, _selectQuestList->lastGoal));
  _questSkipRoot->SetActive(quest && !quest->IsComplete());
  _questSkipPrice->SetText(std::to_string(_selectQuestList->instDoneGems));
  Replay(_questDetailRoot);
}

void HeroPassDialog::OnStepRewarded(int index, bool bonusTaken) {
  if (!bonusTaken) {
    // Taking the common reward moves the selection to the next step. The player may have selected
    // that step already, and clearing the selection first makes the call below look up its quest
    // again instead of returning early. After the last step, index + 1 is the whole-pass row,
    // which hides the panel. A premium claim leaves the selection where it was.
    OnClickedItem(kHeroPassNoSelection);
    OnClickedItem(index + 1);
  }
  UpdateMoney();
  UpdateAllClearReward();
  RefreshLobbyAfterHeroPass();
}

void HeroPassDialog::OnClickCardReward() {
  if (!_allClearQuest) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestQuestClear({.questId = _allClearQuest->questId, .selectId = 0, .isBonus = false},
                                 {this, &HeroPassDialog::OnReceiveHeroPassRewardCard});
}

void HeroPassDialog::OnReceiveHeroPassRewardCard(const Response<protocol::SC_QUEST_CLEAR>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Applied before the update below, which reads the quest to swap the claim button for the
  // received tag.
  if (UserAllClearQuest) UserAllClearQuest->ApplyProtocol(response.reply);
  UpdateAllClearReward();
  RefreshLobbyAfterHeroPass();
  HeroPassRewardDialog::DoModal(response.reply.rewardItem.itemId);
}

void HeroPassDialog::OnClickCard() {
  // Taps are ignored while the event system is turned off.
  if (!_allClearQuest || !UIRoot::IsEventSystemEnable()) return;
  AfterTap(*this, {this, [this] {
                     CollectionCardPopup::DoModal(_allClearQuest->rewardItem, CollectionCardPopup::CardEquipType::None,
                                                  false);
                   }});
}

void HeroPassDialog::OnClickQuestSkip() {
  if (!_selectQuestList || !_selectUserHeroPassQuest) return;
  // Having exactly the price is enough: 50 gems pay for a skip costing 50, while 49 bring up the
  // message. Accepting that message leaves the pass for the shop and closes the hero list too, if
  // there is one.
  if (UserData().moneyData.gems < _selectQuestList->instDoneGems) {
    MessageDialog::DoModal(
        Etc("HeroPassSkipGemErrorPopup"), "", MessageDialog::BtnType::OkCancel,
        {this, [this] {
           OpenShopResources();
           if (HeroPassSelectDialog* list = DialogManager::Instance().GetDialog<HeroPassSelectDialog>()) list->Close();
           Close();
         }});
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestHeroPassSkip({.questId = _selectQuestList->questId}, {this, &HeroPassDialog::OnReceiveQuestSkip});
}

void HeroPassDialog::OnReceiveQuestSkip(const Response<protocol::SC_QUEST_COMPLETE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UpdateMoney();
  UpdateQuestDetail();
  EventAggregator::Publish(events::HeroPassSkip{});
  RefreshLobbyAfterHeroPass();
}

// Reached from the premium button and also from a step whose premium reward is ready but not
// owned. Nothing opens when the premium pass is owned already, or when the hero has no pass info
// or shop row.
void HeroPassDialog::OnClickPremiun() {
  if (PremiumOwned() || !_userCharacterItem) return;
  const tables::PremiumPassInfo* info = Tables().heroPassTable().GetPremiumPassInfo(_userCharacterItem->id);
  const tables::ShopList* row = info ? Tables().shopItemTable().FindItem(info->shopId) : nullptr;
  if (!row) return;
  // The purchase is sent from the callback, which runs only if the player presses buy. It keeps a
  // pointer to the shop row, so the table must outlive the offer.
  HeroPassPurchaseDetailDialog::DoModal(
      *row, {this, [this, row] {
               if (row->payType != tables::ShopItemTable::PayType::Item) return;
               Loading::Instance().Show(LoadingType::Data);
               GameServer().RequestItemBuy(
                   {.shopId = row->shopId, .applySale = UserData().userEvent.SaleItemCheck(row->shopId)},
                   {this, &HeroPassDialog::OnItemBuy});
             }});
}

void HeroPassDialog::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Comes first because UpdatePremium finds out about ownership from the user data. The reward
  // event after it is reused to make the step rows redraw, though nothing was claimed.
  ApplyPassPurchase(response.reply);
  UpdateMoney();
  UpdatePremium(true);
  EventAggregator::Publish(events::HeroPassReward{});
  RefreshLobbyAfterHeroPass();
}

void HeroPassDialog::OnEnabled() {
  // Before SetData has finished there is no pass to draw. Later on this redraws the premium button
  // without the purchase burst.
  if (m_setUp) UpdatePremium(false);
}

// The flag is held for as long as the dialog is shown; OnHide clears it, so the two have to stay
// paired.
void HeroPassDialog::OnShow() { ClientData::Instance().CardCraftGet = true; }

void HeroPassDialog::OnHide() {
  // Tells the hero list which row to redraw. An id of 0 is sent when the dialog was given no hero.
  EventAggregator::Publish(events::HeroPassDialogClose{_userCharacterItem ? _userCharacterItem->id : 0});
  ClientData::Instance().CardCraftGet = false;
}

bool HeroPassDialog::BackKeyAction() {
  Close();
  return true;
}

// The premium offer.

HeroPassPurchaseDetailDialog* HeroPassPurchaseDetailDialog::DoModal(const tables::ShopList& shopList,
                                                                    Action buyCallback) {
  auto& dialog = Create<HeroPassPurchaseDetailDialog>();
  dialog._title->SetText(Etc(shopList.nameAlias));
  dialog._price->SetText(Etc(shopList.priceAlias));
  dialog.m_buyCallback = std::move(buyCallback);
  dialog.Show();
  return &dialog;
}

void HeroPassPurchaseDetailDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("HeroPassPremium"), {this, [this] { Close(); }}, [&] {
    ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Width(640).Holds([&] {
      ui.Emoji("🎫", 120);
      _title = ui.Label(theme::kHeading).OneLine();
      ui.Localized(theme::kBody, "HeroPassPremiumDesc").MaxWidth(600);
      ui.Buttons([&] {
        ui.Button("", theme::kGain)
            .Name("HeroPassBuy")
            .LabelInto(_price)
            .OnClick(this, &HeroPassPurchaseDetailDialog::OnClickBuy);
      });
    });
  });
}

void HeroPassPurchaseDetailDialog::OnClickBuy() {
  // The callback is taken out of the dialog first because it runs after Close, when the dialog's
  // members are no longer to be relied on. Taking it also means that it is used once.
  Action callback = m_buyCallback.Take();
  Close();
  callback();
}

bool HeroPassPurchaseDetailDialog::BackKeyAction() {
  Close();
  return true;
}

// The card of a whole pass.

HeroPassRewardDialog* HeroPassRewardDialog::DoModal(uint32_t cardId) {
  auto& dialog = Create<HeroPassRewardDialog>();
  dialog.SetData(cardId);
  dialog.Show();
  return &dialog;
}

void HeroPassRewardDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("HeroPassRewardTitle"), {this, [this] { Close(); }}, [&] {
    ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Width(520).Holds([&] {
      ui.Stack().Holds([&] {
        AddHalo(ui, 360);
        _card = ui.Embed<match::PlayerActionCardUiMinor>(240.0f);
      });
      _cardName = ui.Label(theme::kHeading).Name("RewardCardName").OneLine();
      _text = ui.Label(theme::kBody).Name("RewardCardText");
    });
  });
}

void HeroPassRewardDialog::SetData(uint32_t cardId) {
  const tables::ActionCardDataTable& cards = Tables().actionCardDataTable();
  const tables::ActionCardData* card = cards.FindUICard(cardId);
  _card->SetCardData(card);
  _cardName->SetText(card ? Etc(card->nameAlias) : std::string());
  const tables::OverlapReward* refund = cards.RefundActionCardData(cardId);
  // The card counts as new when it is on the collection's list of new cards, or when no refund is
  // set for it. Otherwise the text gives the value of the refund, which is known to exist by then.
  const bool isNew = MyCollection().NewCardFind(cardId) != nullptr || !refund;
  _text->SetText(isNew ? Etc("MainMenuCardUnlockPopupText") : Etc("CardOverlabText", refund->value));
}

// The dialog closes by itself after kPlayTime seconds, unless the player closes it sooner.
void HeroPassRewardDialog::OnShow() { StartRoutine(CorClose()); }

Routine HeroPassRewardDialog::CorClose() {
  co_await Seconds(kPlayTime);
  Close();
}

bool HeroPassRewardDialog::BackKeyAction() {
  Close();
  return true;
}

// Opens the hero list first, so that the pass lies over it and closing the pass leads back to the
// list. If the saved skin is unknown or its hero is not in the collection, the list alone stays
// open.
void OpenHeroPassOfSavedSkin() {
  HeroPassSelectDialog::DoModal();
  const tables::CharacterSkin* skin =
      Tables().characterSkinTable().FindCharacterSkin(ClientData::Instance().saveSkinID);
  if (!skin) return;
  if (UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(skin->characterid))
    HeroPassDialog::DoModal(hero);
}

}  // namespace orvane::lobby
