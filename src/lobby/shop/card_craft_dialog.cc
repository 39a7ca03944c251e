/*
 * Lets the player pay crystals and a second currency for a random card. A craft panel checks its
 * price and calls TryCardCraft; the reply reaches OnCardCraft, which fills in the card and starts
 * the reveal. Confirming counts up a refund, if there is one, and InitCardCraft brings the panels
 * back. The reveal, the count and the return of the panels run as routines, and the running ones
 * are stopped before the next is started, as they change the same nodes. While m_craftButtonActive
 * is true, a reveal is running and the dialog does not close.
 */
#include "lobby/shop/card_craft_dialog.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/scene/chance.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using tables::CardRandomCraftTable;
using CraftType = CardRandomCraftTable::CraftType;

constexpr float kPanelWidth = 420;
constexpr float kCandidateWidth = 200;
constexpr float kTimeLineHeight = 34;
constexpr float kRevealSeconds = 3;
constexpr float kLongRevealSeconds = 4;
constexpr int32_t kLongRevealGrade = 3;
// Build makes one halo for each grade and takes its colour from an array of five, so the two must
// change together.
constexpr int32_t kEffectGrades = 5;
constexpr float kCountUpSeconds = 0.2f;
constexpr float kCountUpStep = 0.1f;
constexpr float kAfterCountUpSeconds = 1.2f;
// A craft that today's crystals, gold or gems cannot pay for is dimmed, and still tells why when tapped.
constexpr float kShortAlpha = 0.4f;
// The reveal takes the place of the crafts, so the dialog keeps one height from the first card to the next: the
// revealed card and its result share that room, and the tip keeps its line while it is hidden.
constexpr float kCraftsHeight = 560;
// This and kResultHeight add up to 530, which leaves 30 of kCraftsHeight for the gap between them.
constexpr float kRevealHeight = 380;
constexpr float kResultHeight = 150;
constexpr float kTipHeight = 40;
constexpr const char* kTalkKeys[] = {"CardCraftTalkText", "CardCraftTalkText2", "CardCraftTalkText3"};

const char* TitleKey(CraftType type) {
  switch (type) {
    case CraftType::Common: return "CardCraftCommonTitle";
    case CraftType::Season: return "CardCraftSeasonTitle";
    case CraftType::Event: return "CardCraftEventTitle";
  }
  // Reached only by a value outside the three cases, which an enum can hold.
  return "CardCraftCommonTitle";
}

}  // namespace

void CardCraftDialogList::Build(theme::Kit& ui) {
  ui.Root().Name("CardCraftDialogList").Fill();
  ui.Scrim().Fill();
  ui.Panel().Size(1500, 860).Padding(30).Gap(theme::kGap).Holds([&] {
    ui.Row().Holds([&] {
      m_subtitle = ui.Label(theme::Left(theme::kHeading)).Grow();
      ui.CloseButton().Name("CloseCandidates").OnClick(this, &CardCraftDialogList::OnClickClose);
    });
    m_list = ui.Rows(FindTemplate(CardCraftDialogListItem::kPath)).Name("Candidates");
    m_list->lanes = 6;
  });
}

// Returns 0 for an index outside the list. The cells take 0 as no card and ignore taps on it.
uint32_t CardCraftDialogList::CardAt(int index) const {
  return index >= 0 && index < static_cast<int>(_cards.size()) ? _cards[static_cast<size_t>(index)] : 0;
}

// Collects the craft's candidates in two steps: its type rows name groups, and the group rows name
// cards. If a craft has groups 1 and 4, the cards come in the order of those type rows, and a card
// in both groups is listed twice.
void CardCraftDialogList::OpenUI(const tables::RandomCraftInfo& row) {
  m_subtitle->SetText(Etc(row.decs));
  _cards.clear();
  const CardRandomCraftTable& crafts = Tables().cardRandomCraftTable();
  for (const tables::RandomTypeList& type : crafts.records_RandomTypeList) {
    if (type.id != row.id) continue;
    for (const tables::RandomGroup& card : crafts.records_RandomGroup) {
      if (card.randomGroup == type.randomGroup) _cards.push_back(card.itemId);
    }
  }
  // The list of cards has to be complete before the rows are set up, since a cell looks its card
  // up by index through CardAt.
  SetActive(true);
  m_list->Clear();
  m_list->SetCount(static_cast<int>(_cards.size()));
  m_list->Refill();
}

void CardCraftDialogListItem::Build(theme::Kit& ui) {
  ui.Root().Name("CardCraftDialogListItem").Size(kCandidateWidth, 300);
  ui::Item cell = ui.Stack().Fill().OnClick(this, &CardCraftDialogListItem::OnClick);
  cell.Holds([&] {
    m_glow = AddHalo(ui, kCandidateWidth).Hidden();
    m_card = ui.Embed<match::PlayerActionCardUiMinor>(kCandidateWidth - 20);
  });
}

// The cell keeps no link to the list but finds it above itself in the tree, so it must sit below a
// CardCraftDialogList to show a card.
void CardCraftDialogListItem::SetItem(int index) {
  const CardCraftDialogList* list = node()->FindAbove<CardCraftDialogList>();
  _cardID = list ? list->CardAt(index) : 0;
  m_card->SetCardData(Tables().actionCardDataTable().FindUICard(_cardID));
}

void CardCraftDialogListItem::OnClick() const {
  if (_cardID != 0) ShowItemInfoPopup(_cardID);
}

void CardCraftDialogItem::Build(theme::Kit& ui) {
  ui.Root().Name("CardCraftDialogItem");
  ui.Panel().Width(kPanelWidth).Padding(24).Gap(14).AlignItems(ui::Align::Center).Holds([&] {
    m_title = ui.Label(theme::kHeading).OneLine();
    // Every column keeps the countdown's line, so that the event craft stands as tall as the others and the
    // cards and buttons of the three line up.
    ui.Row().Height(kTimeLineHeight).Justify(ui::Align::Center).Holds([&] {
      m_timeLineRoot = ui.Row().Gap(8).Hidden().Holds([&] {
        ui.Emoji("⏳", 30);
        m_timeLine = ui.Label(theme::kStrong).OneLine();
      });
    });
    ui.Stack().Height(216).Holds([&] {
      m_castEffect = AddHalo(ui, 280, theme::kMagicColor);
      m_cardBack = ui.CardBack(170, theme::kMagicColor);
      m_saleRoot = ui.Stack().Anchor(ui::kTopRight).Hidden().Holds([&] {
        ui.Tag("", theme::kOtherColor).LabelInto(m_saleText);
      });
    });
    m_buttonRoot = ui.Column().Gap(10).Holds([&] {
      ui.Row().Gap(8).Justify(ui::Align::Center).Holds([&] {
        ui.Icon(36, SpriteOf("Daily", "DailyItemCrystal"));
        m_crystalPrice = ui.Label(theme::kStrong).OneLine();
        ui.Space(12);
        m_payIcon = ui.Icon(36);
        m_payPrice = ui.Label(theme::kStrong).OneLine();
      });
      m_craftButton = ui.Button(Etc("CardCraftButton"), theme::kGain)
                          .Name("Craft")
                          .OnClick(this, &CardCraftDialogItem::OnClickCardCraft);
      ui.SmallButton(Etc("CardCraftCandidatesButton"))
          .Name("Candidates")
          .OnClick(this, &CardCraftDialogItem::OnClickInfomation);
    });
    // One group over the whole column lets ShowButtons fade it and shut off its taps together.
    m_buttonGroup = m_buttonRoot->GetOrAdd<ui::Group>();
  });
}

// When the table has no row for the type, _randomCraftInfo is null: Show then hides the panel, and
// its buttons do nothing.
void CardCraftDialogItem::SetData(CardCraftDialog& dialog, CardCraftDialogList& list, CraftType craftType) {
  m_dialog = &dialog;
  m_list = &list;
  _randomCraftInfo = Tables().cardRandomCraftTable().FindRandomCraftInfo(craftType);
  m_title->SetText(Etc(TitleKey(craftType)));
  if (_randomCraftInfo) node()->name = "Craft" + std::string(EnumName(craftType));
}

void CardCraftDialogItem::Show() {
  // UpdateCost reads the row without a check, so a panel that has none must leave here.
  if (!_randomCraftInfo) return SetActive(false);
  SetActive(true);
  // Ends the intro and countdown of the last showing, which would otherwise run beside the new
  // ones.
  StopRoutines();
  const bool event = _randomCraftInfo->craftType == CraftType::Event;
  m_timeLineRoot->SetActive(event);
  if (event) StartRoutine(TimeLine());
  UpdateCost();
  StartRoutine(Intro());
}

// The price depends on how often this craft has been made, so it is looked up again whenever the
// panel is shown. In the price row, value1 is the crystals and value2 the amount of the item named
// by paiditemId2.
void CardCraftDialogItem::UpdateCost() {
  const uint32_t craftId = _randomCraftInfo->id;
  m_paidItem =
      Tables().cardRandomCraftTable().GetPaidItemInfo(craftId, UserData().UserCardCraft.GetCraftCount(craftId));
  _priceCrystal = m_paidItem ? m_paidItem->value1 : 0;
  _pricePayItem = m_paidItem ? m_paidItem->value2 : 0;
  _payItem = m_paidItem ? Tables().iteminfoTable().FindItem(m_paidItem->paiditemId2) : nullptr;
  m_crystalPrice->SetText(ToText(_priceCrystal, "N0"));
  m_payPrice->SetText(ToText(_pricePayItem, "N0"));
  if (_payItem) m_payIcon->SetSprite(SpriteOf(_payItem->atlasName, _payItem->atlasImageName));
  const bool sale = m_paidItem && m_paidItem->salePercent >= 1;
  m_saleRoot->SetActive(sale);
  if (sale) m_saleText->SetText(Etc("CardRandomCraftCostSaleDesc", m_paidItem->salePercent));

  const bool crystals = MyCollection().GetCraftCrystalCount() >= _priceCrystal;
  const bool money = PayItemHeld() >= _pricePayItem;
  m_crystalPrice->SetColor(crystals ? theme::kTextColor : theme::kOtherColor);
  m_payPrice->SetColor(money ? theme::kTextColor : theme::kOtherColor);
  m_craftButton->node()->GetOrAdd<ui::Group>()->SetAlpha(crystals && money ? 1 : kShortAlpha);
}

// Without a pay item this is 0, which covers only a price of 0.
int64_t CardCraftDialogItem::PayItemHeld() const {
  return _payItem ? UserData().moneyData.GetMoneyAmount(_payItem->type) : 0;
}

void CardCraftDialogItem::ShowButtons(bool shown) {
  // Faded out rather than hidden, so that the column keeps its height while its card is cast.
  m_buttonGroup->SetAlpha(shown ? 1 : 0);
  // Alpha alone would leave the unseen buttons open to taps.
  m_buttonGroup->takesPointer = shown;
}

Routine CardCraftDialogItem::Intro() {
  // Switched off here and on again below, so that the halo is enabled anew even if it was left on
  // by the last showing.
  m_castEffect->SetActive(false);
  m_cardBack->SetActive(false);
  ShowButtons(false);
  m_castEffect->SetActive(true);
  co_await Seconds(1);
  ShowButtons(true);
  m_cardBack->SetActive(true);
}

// Rewrites the time left once a second until its text comes back empty, then hides the line. The
// end time is read once, at the start.
Routine CardCraftDialogItem::TimeLine() {
  const int64_t end = UserData().UserCardCraft.GetEventEndTime();
  for (std::string left; !(left = GetRemainTimeText(end, 1)).empty();) {
    m_timeLine->SetText(left);
    co_await Seconds(1);
  }
  m_timeLineRoot->SetActive(false);
}

// Compares what the player holds now with the prices that UpdateCost stored. Crystals are checked
// first, so with a price of 30 crystals and 500 gold, a player with 20 and 100 is told only about
// the crystals.
void CardCraftDialogItem::OnClickCardCraft() {
  if (!_randomCraftInfo || !m_dialog) return;
  if (MyCollection().GetCraftCrystalCount() < _priceCrystal) {
    MessageDialog::DoModal(Etc("CardCraftFragmentsErrorPopup"), "");
    return;
  }
  if (PayItemHeld() >= _pricePayItem) return m_dialog->TryCardCraft(_randomCraftInfo->id);
  const bool gold = _payItem && _payItem->type == tables::ItemInfoTable::ItemType::Gold;
  MessageDialog::DoModal(Etc(gold ? "CardCraftGoldErrorPopup" : "CardCraftGemErrorPopup"), "", BtnType::OkCancel,
                         {m_dialog, [dialog = m_dialog] {
                            // The player is led to the shop only while a lobby exists. The dialog
                            // is hidden first, so that it does not stay over the shop.
                            if (!Lobby::Current()) return;
                            DialogManager::Instance().DialogHide(dialog);
                            OpenShopResources();
                          }});
}

void CardCraftDialogItem::OnClickInfomation() {
  if (_randomCraftInfo && m_list) m_list->OpenUI(*_randomCraftInfo);
}

CardCraftDialog* CardCraftDialog::DoModal() {
  auto& dialog = Create<CardCraftDialog>();
  dialog.Show();
  return &dialog;
}

void CardCraftDialog::Build(theme::Kit& ui) {
  allowNested = true;
  ui.Dialog(Etc("CardCraftTitle"), {this, &CardCraftDialog::OnCloseDialg}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.Emoji("🧙", 90);
        CardCraftTalkActive = ui.Panel().Holds([&] { CardCraftTalkText = ui.Label(theme::kBody).MaxWidth(900); });
        ui.Spacer();
        UserCrystal = ui.CurrencyPill(SpriteOf("Daily", "DailyItemCrystal"));
        UserGold = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
        UserGem = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
      });
      ui.Stack().Height(kCraftsHeight).Holds([&] {
        ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
          // Each panel is kept under its own name for SetData and in m_panels for ShowPanels,
          // which treats the three alike.
          _cardCraftItemCommon = ui.Embed<CardCraftDialogItem>().Into(m_panels);
          _cardCraftItemSeason = ui.Embed<CardCraftDialogItem>().Into(m_panels);
          _cardCraftItemEvent = ui.Embed<CardCraftDialogItem>().Into(m_panels);
        });
        ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
          ui.Stack().Height(kRevealHeight).Holds([&] {
            for (int32_t grade = 1; grade <= kEffectGrades; ++grade) {
              const Color colors[] = {theme::kMutedColor, theme::kHealthColor, theme::kOwnColor, theme::kMagicColor,
                                      theme::kActionColor};
              CraftEffectActiveList.push_back(AddHalo(ui, 420, colors[grade - 1]).Hidden());
            }
            ScrapEffectActive = AddSparks(ui, 300, theme::kMagicColor);
            CardRoot = ui.Stack().Hidden().Holds([&] {
              m_cardFace = ui.Embed<match::PlayerActionCardUiMinor>(240.0f).OnClick(this, [this] {
                // InitCardCraft sets the id back to 0, so there is no card to describe until the
                // next craft.
                if (m_craftCardId != 0) ShowItemInfoPopup(m_craftCardId);
              });
            });
          });
          ui.Stack().Height(kResultHeight).Holds([&] {
            ResultRoot = ui.Column().Gap(theme::kGap).Hidden().Holds([&] {
              CardCraftSuccesInfoText = ui.Label(theme::kHeading);
              ui.Buttons([&] {
                ui.Button(Etc("ButtonInfoConfirm"))
                    .Name("Confirm")
                    .OnClick(this, &CardCraftDialog::OnClickCraftConfirm);
              });
            });
          });
        });
      });
      ui.Stack().Height(kTipHeight).Holds([&] {
        _tipsRoot = ui.Stack().Hidden().Holds(
            [&] { ui.Localized(theme::Colored(theme::kSmall, theme::kMutedColor), "CardCraftTips"); });
      });
    }).Width(1600);
  _craftCardList = ui.Embed<CardCraftDialogList>().Hidden();
}

void CardCraftDialog::OnCreated() {
  _cardCraftItemCommon->SetData(*this, *_craftCardList, CraftType::Common);
  _cardCraftItemSeason->SetData(*this, *_craftCardList, CraftType::Season);
  // With no event running, the third panel gets no craft row and Show keeps it hidden. This is
  // decided once, when the dialog is created.
  if (UserData().UserCardCraft.HasEvent()) _cardCraftItemEvent->SetData(*this, *_craftCardList, CraftType::Event);
}

void CardCraftDialog::OnEnabled() {
  // The music and the flag are both turned back in OnDisabled, so a change here needs its
  // counterpart there.
  SoundManager::Instance().PlayManualBGM("bgm_catshop");
  ClientData::Instance().CardCraftGet = true;
}

void CardCraftDialog::OnDisabled() {
  SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true);
  ClientData::Instance().CardCraftGet = false;
}

void CardCraftDialog::OnShow() {
  _craftCardList->SetActive(false);
  InitCardCraft(true);
}

void CardCraftDialog::OnHide() { EventAggregator::Publish(events::CardCraftDisableRefresh{}); }

// True means that the key has been dealt with. An open candidate list is closed before the dialog
// can be, and during a reveal the key is taken without effect.
bool CardCraftDialog::BackKeyAction() {
  if (_craftCardList->activeSelf()) {
    _craftCardList->OnClickClose();
    return true;
  }
  return m_craftButtonActive;
}

void CardCraftDialog::OnCloseDialg() {
  if (!m_craftButtonActive) Close();
}

// The crystals are passed in because they may lag behind the account until a refund has been
// counted up. Gold and gems are drawn as the account has them.
void CardCraftDialog::RefreshCounters(int32_t crystalsShown) {
  UserCrystal->Set(crystalsShown);
  UserGold->Set(UserData().moneyData.gold);
  UserGem->Set(UserData().moneyData.gems);
}

void CardCraftDialog::TryCardCraft(uint32_t craftId) {
  // The loading screen stays up until OnCardCraft hides it, whether the request succeeded or not.
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestCardCraft({.craftId = craftId}, {this, &CardCraftDialog::OnCardCraft});
}

void CardCraftDialog::OnCardCraft(const Response<protocol::SC_CARD_CRAFT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_CARD_CRAFT& reply = response.reply;
  // The new count is stored before the panels return, since UpdateCost takes the next price from
  // it.
  UserData().UserCardCraft.ApplyProtocol(reply.craftId, reply.craftCount);
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
  // The account and the lobby are brought up to date even if the dialog was closed during the
  // request. Only the reveal needs it active.
  if (!active()) return;
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindUICard(reply.rewardItem.itemId);
  m_craftCardId = reply.rewardItem.itemId;
  m_cardFace->SetCardData(card);
  // A new card brings no refund; one already owned brings crystals. The number is kept for the
  // count after the confirm button, where 0 means that there is nothing to count.
  m_refundStack = reply.IsNewItem() ? 0 : reply.refundItem.stack;
  CardCraftSuccesInfoText->SetText(reply.IsNewItem() ? Etc("MainMenuCardUnlockPopupText")
                                                     : Etc("CardOverlabText", m_refundStack));
  // The account's figure is taken to include the refund already, so it is held back here: with 130
  // crystals and a refund of 20, the counter shows 110 until the player confirms.
  RefreshCounters(MyCollection().GetCraftCrystalCount() - m_refundStack);
  const tables::RandomGroup* group = Tables().cardRandomCraftTable().FindRandomGroup(m_craftCardId);
  StopRoutines();
  // A card that is found in no group is revealed as grade 1.
  StartRoutine(CardGetEffect(group ? group->effectGrade : 1));
}

Routine CardCraftDialog::CardGetEffect(int32_t grade) {
  m_craftButtonActive = true;
  _tipsRoot->SetActive(false);
  ShowPanels(false);
  // Grades count from 1 and the halos from 0, so grade 3 lights the halo at index 2. A grade
  // outside the list is revealed without a halo.
  if (grade >= 1 && grade <= static_cast<int32_t>(CraftEffectActiveList.size())) {
    CraftEffectActiveList[static_cast<size_t>(grade - 1)]->SetActive(true);
  }
  // Only grade 3 waits 4 seconds. The others wait 3, grades 4 and 5 included.
  co_await Seconds(grade == kLongRevealGrade ? kLongRevealSeconds : kRevealSeconds);
  CardRoot->SetActive(true);
  ResultRoot->SetActive(true);
  // Cleared once the card and the confirm button are on screen, and from here on the dialog can be
  // closed again.
  m_craftButtonActive = false;
}

void CardCraftDialog::OnClickCraftConfirm() {
  CardRoot->SetActive(false);
  ResultRoot->SetActive(false);
  for (const Ref<Node>& effect : CraftEffectActiveList) effect->SetActive(false);
  if (m_refundStack == 0) return InitCardCraft(false);
  StopRoutines();
  StartRoutine(CountUpRefund());
}

// Raises the crystals from the amount shown during the reveal to the account's own, then leaves
// the result on screen for a moment before the panels return.
Routine CardCraftDialog::CountUpRefund() {
  Replay(ScrapEffectActive);
  const int32_t start = MyCollection().GetCraftCrystalCount() - m_refundStack;
  float elapsed = 0;
  while (elapsed < kCountUpSeconds) {
    elapsed += DeltaTime();
    // The last step can overshoot, as 0.21 / 0.2 gives 1.05. The clamp makes that step draw the
    // full refund and no more.
    const float fraction = std::clamp(elapsed / kCountUpSeconds, 0.0f, 1.0f);
    RefreshCounters(start + ToInt(fraction * static_cast<float>(m_refundStack)));
    co_await Seconds(kCountUpStep);
  }
  co_await Seconds(kAfterCountUpSeconds);
  InitCardCraft(false);
}

// Puts the dialog back to choosing a craft: the account's real crystals, a new line of talk, and
// no trace of the last reveal. The argument sets only the wait before the panels appear, 1 second
// on opening and none after a craft.
void CardCraftDialog::InitCardCraft(bool first) {
  m_craftCardId = 0;
  RefreshCounters(MyCollection().GetCraftCrystalCount());
  // The bound is the number of entries in kTalkKeys and is itself left out, so the index is 0, 1
  // or 2.
  const int talk = RandomInt(0, 3);
  CardCraftTalkActive->SetActive(true);
  CardCraftTalkText->SetText(Etc(kTalkKeys[talk]));
  for (const Ref<Node>& effect : CraftEffectActiveList) effect->SetActive(false);
  ScrapEffectActive->SetActive(false);
  CardRoot->SetActive(false);
  ResultRoot->SetActive(false);
  _tipsRoot->SetActive(false);
  // An earlier CardReadyItem may still be waiting, and its late steps would show the tip or hide
  // the talk of the new round.
  StopRoutines();
  StartRoutine(CardReadyItem(first ? 1.0f : 0.0f));
  m_craftButtonActive = false;
}

// Brings in the panels, then the tip a second later, and takes the talk away 2 seconds after that.
// On opening these fall at 1, 2 and 4 seconds; after a craft at 0, 1 and 3.
Routine CardCraftDialog::CardReadyItem(float wait) {
  ShowPanels(false);
  co_await Seconds(wait);
  ShowPanels(true);
  co_await Seconds(1);
  _tipsRoot->SetActive(true);
  co_await Seconds(2);
  CardCraftTalkActive->SetActive(false);
}

// Show does more than switch a panel on: it works out the price again and replays the intro, so
// the panels come back from a reveal with the new cost.
void CardCraftDialog::ShowPanels(bool shown) {
  for (const Ref<CardCraftDialogItem>& panel : m_panels) {
    if (shown) {
      panel->Show();
    } else {
      panel->Hide();
    }
  }
}

}  // namespace orvane::lobby
