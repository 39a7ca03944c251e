/*
 * Shows one card in a dialog, with its effect, the way to get it and, when opened for a deck, the
 * buttons to add, remove, rent or craft it. SetData finds the card, settles whether the player
 * owns it, and then runs the section methods, which read the fields it has just set. The equip
 * type from the caller decides which button shows and whether it is dimmed. The deck buttons
 * change nothing themselves: they publish an event and close the dialog.
 */
#include "lobby/collection/collection_card_popup.h"

#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/notice_ui.h"
#include "lobby/shop/card_craft_dialog.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

using CardEquipType = CollectionCardPopup::CardEquipType;
using tables::CardCategory;

constexpr float kDimmedAlpha = 0.4f;
constexpr int32_t kTopCardGrade = 4;
// The sparkle shows above this grade, so from 3 on.
constexpr int32_t kShiningGrade = 2;
constexpr Color kCostOverColor = theme::kOtherColor;

// The switch has no default, which lets a compiler point out a category added later; the return
// after it serves a value outside the named ones.
const char* CategoryTitleKey(CardCategory category) {
  switch (category) {
    case CardCategory::Dice: return "RulebookDicecardmoveTitle";
    case CardCategory::SpecialNormal: return "RulebookDicecardspecialTitle";
    case CardCategory::SpecialCombo: return "RulebookDicecardcomboTitle";
    case CardCategory::Passive: return "RulebookDicecardpassiveTitle";
  }
  return "";
}

// The fade sits on a Group of the node, so it covers the node's children too, such as a button's
// label. It does not stop presses; the click handlers check for themselves.
void SetAlpha(const Ref<Node>& node, float alpha) { node->GetOrAdd<ui::Group>()->SetAlpha(alpha); }

}  // namespace

// SetData writes to the widgets that Build makes and compares with the limit that OnCreated reads,
// so it has to come after both.
CollectionCardPopup* CollectionCardPopup::DoModal(uint32_t cardId, CardEquipType equipType, bool deckDialog) {
  auto& dialog = Create<CollectionCardPopup>();
  dialog.SetData(cardId, equipType, deckDialog);
  dialog.Show();
  return &dialog;
}

// Lays out the card's picture on the left and a column of details on the right. The parts that
// depend on ownership, quest or deck start hidden, and the section methods turn on those that
// apply. Several texts are left for them to fill, through the labels kept here.
void CollectionCardPopup::Build(theme::Kit& ui) {
  ui.Dialog({}, {this, &CollectionCardPopup::Close}, [&] {
      ui.Row().Gap(theme::kGap * 2).AlignItems(ui::Align::Start).Holds([&] {
        ui.Stack().Size(300, 440).Holds([&] {
          m_card = ui.Embed<match::PlayerActionCardUiMinor>(280.0f);
          _rentalCard = ui.Tag(Etc("CardRentalMark"), theme::kAmberColor).Anchor(ui::kBottom, 0, 10).Hidden();
        });
        ui.Column().Gap(12).Width(760).Holds([&] {
          ui.Row().Gap(12).Holds([&] {
            ui.Stack([&] {
              CardGradeImage = ui.Icon(48);
              m_gradeShine = ui.Emoji("✨", 30).Anchor(ui::kTopRight).Hidden();
            });
            CardName = ui.Label(theme::Left(theme::kTitle)).Grow().OneLine();
            CardCostImage = ui.Panel(theme::Solid(theme::kOwnColor, theme::kFullyRound)).Size(64).Holds([&] {
              CardCost = ui.Label(theme::kHeading).OneLine();
            });
          });
          CardTitle = ui.Label(theme::Left(theme::kStrong));
          CardEffectDesc = ui.Label(theme::TopLeft(theme::kBody)).Name("CardEffect");
          CardTurnDesc = ui.Label(theme::TopLeft(theme::kSmall)).Hidden();
          CardGetDesc = ui.Label(theme::TopLeft(theme::kSmall));
          NowConditionInfoActive = ui.Well([&] {
                                       NowConditionInfoImage = ui.Icon(64);
                                       ui.Column().Grow().Gap(6).Holds([&] {
                                         NowConditionInfoText = ui.Label(theme::Left(theme::kStrong));
                                         // The bar's own label is kept as NowConditionInfoCount,
                                         // so that CardQuestData can write the count on it.
                                         NowConditionInfoSlider =
                                             ui.ProgressBar(theme::kHealthColor, 30).LabelInto(NowConditionInfoCount);
                                       });
                                       NowConditionInfoCompleteActive = ui.Emoji("✅", 48).Hidden();
                                     })
                                       .Name("CardQuest")
                                       .Hidden();
          GetEquipCardGlow = ui.Emoji("🌟", 40).Hidden();
          UnknownActive =
              ui.Well([&] { UnknownText = ui.Label(theme::Left(theme::kBody)).Grow(); }).Name("CardUnknown").Hidden();
          _rentalRoot =
              ui.Well([&] {
                  _rentalEnable =
                      ui.Column().Grow().Holds([&] { _rentalDescription = ui.Label(theme::Left(theme::kBody)); });
                  _rentalDisable = ui.Localized(theme::Left(theme::kSmall), "CardRentalFalseDesc").Grow().Hidden();
                  // The label is kept apart because UpdateRental words it by the equip type.
                  _rentalButton = ui.Button(std::string_view{}, theme::kGain)
                                      .Name("Rental")
                                      .LabelInto(_rentalButtonText)
                                      .OnClick(this, &CollectionCardPopup::OnClickRental);
                }).Hidden();
          EquipButtonLineActive =
              ui.Buttons([&] {
                  // The button is shown below the required account level as well, in the locked
                  // colour, and a press then explains why it does not open.
                  _cardCraftIcon = ui.Button(theme::kQuiet.box,
                                             [&] {
                                               ui.Emoji("🔮", 40);
                                               _cardCraftName =
                                                   ui.Localized(theme::kQuiet.text, "CardCraftTitle").OneLine();
                                               ui.Icon(30, SpriteOf("Daily", "DailyItemCrystal"));
                                               _cardCraftCost = ui.Label(theme::kQuiet.text).OneLine();
                                             })
                                       .Name("CardCraft")
                                       .Height(theme::kControlHeight)
                                       .Gap(10)
                                       .Padding(24, 0)
                                       .OnClick(this, &CollectionCardPopup::OnClickCardCraftDialog)
                                       .Holds([&] {
                                         _cardCraftOpenEffect = ui.Emoji("✨", 30).Anchor(ui::kTopLeft, 4, -4);
                                         _cardCraftNotice = ui.Badge().Hidden();
                                       })
                                       .Hidden();
                  CancelActive = ui.Button(Etc("MainMenuCollectionCardDeckCardInfoButtonRemove"), theme::kDanger)
                                     .Name("Cancel")
                                     .OnClick(this, &CollectionCardPopup::OnClickCancel)
                                     .Hidden();
                  EquipActive = ui.Button(std::string_view{})
                                    .Name("Equip")
                                    .LabelInto(EquipButtonText)
                                    .OnClick(this, &CollectionCardPopup::OnClickEquip)
                                    .Hidden();
                }).Hidden();
        });
      });
    }).Width(1240);
}

// The limit is read once; SetData compares the account's level with it each time it runs.
void CollectionCardPopup::OnCreated() {
  m_cardCraftLimitLevel =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::CARD_CRAFT_ACCOUNT_LEVEL_LIMIT);
}

// Runs SetData again for the same card and equip type, which reads ownership afresh and so swaps
// the craft button for what an owned card offers. The true matches the craft button, which appears
// only in a deck dialog.
void CollectionCardPopup::OnEnabled() {
  // A card just crafted shows as owned.
  EventAggregator::Subscribe<::orvane::events::CardCraftDisableRefresh>(
      this, [this](const ::orvane::events::CardCraftDisableRefresh&) { SetData(m_cardId, m_equipType, true); });
}

// The handler holds a pointer to this dialog, so the subscription ends when the dialog is
// disabled.
void CollectionCardPopup::OnDisabled() {
  EventAggregator::Unsubscribe<::orvane::events::CardCraftDisableRefresh>(this);
}

// May run more than once on the same dialog, so the sections reset what they show before choosing
// anew.
void CollectionCardPopup::SetData(uint32_t cardId, CardEquipType equipType, bool deckDialog) {
  m_cardId = cardId;
  m_equipType = equipType;
  m_deckDialog = deckDialog;
  _actionCardData = Tables().actionCardDataTable().FindCard(cardId);
  // With an unknown id the widgets stay as they were. The section methods below are not reached,
  // which is why they use the card's data without checking it.
  if (!_actionCardData) return;
  const tables::ActionCardData& card = *_actionCardData;
  CardGradeImage->SetSprite(SpriteOf("UI", GradeIconName(card.cardGrade, kTopCardGrade)));
  m_gradeShine->SetActive(card.cardGrade > kShiningGrade);
  CardName->SetText(Etc(card.nameAlias));
  m_card->SetCardData(&card);
  const UserCardItemPtr record = MyCollection().FindCardItem(cardId);
  // A record alone does not make a card owned; its `get` must be set too.
  m_getCard = record && record->get;
  EquipButtonLineActive->SetActive(deckDialog || !m_getCard);
  // Cancel is the type of a card that can be taken out of the deck. If the player does not own
  // such a card, it is there as a rental and gets the mark.
  _rentalCard->SetActive(equipType == CardEquipType::Cancel && !m_getCard);
  // Set before RefreshCrystalItem, which colours the craft button by it. Reaching the limit is
  // enough: with a limit of 5, level 5 opens crafting and level 4 does not.
  m_cardCraftOpenActive = MyAccount().level >= m_cardCraftLimitLevel;
  _cardCraftIcon->SetActive(deckDialog && !m_getCard);
  if (deckDialog && !m_getCard) RefreshCrystalItem();
  CardDeckColor();
  CardDescData();
  // Has to come before UpdateRental, which reads the quest's check mark to decide whether to offer
  // a rental.
  CardQuestData();
  CardDeckEquip();
  UpdateRental();
}

// One colour, taken from the card's category, serves both the category title and the cost badge.
void CollectionCardPopup::CardDeckColor() {
  const Color color = ToColor(Tables().colorTable().GetCardDeckColor(_actionCardData->category));
  CardTitle->SetText(Etc(CategoryTitleKey(_actionCardData->category)));
  CardTitle->SetColor(color);
  CardCost->SetText(static_cast<int64_t>(_actionCardData->cardCost));
  CardCostImage->panel->fill = color;
}

void CollectionCardPopup::CardDescData() {
  const tables::ActionCardData& card = *_actionCardData;
  CardEffectDesc->SetText(Etc(card.cardInfoAlias));
  CardGetDesc->SetText(Etc(card.descUnlockAlias));
  // Only two categories carry an extra note: a Passive card gets "DiceCardPurpleInfo", while a
  // Dice card gets none and the label is hidden.
  const char* note = card.category == CardCategory::Passive        ? "DiceCardPurpleInfo"
                     : card.category == CardCategory::SpecialCombo ? "DiceCardBlueInfo"
                                                                   : nullptr;
  CardTurnDesc->SetActive(note != nullptr);
  CardTurnDesc->SetText(note ? Etc(note) : "");
  CardTurnDesc->SetColor(ToColor(Tables().colorTable().GetCardDeckColor(card.category)));
}

// Hides everything first and then shows at most one panel: the progress of the quest that rewards
// the card, or a line of text where there is no progress to show. A card that is owned or already
// in the deck gets neither.
void CollectionCardPopup::CardQuestData() {
  NowConditionInfoActive->SetActive(false);
  UnknownActive->SetActive(false);
  NowConditionInfoCompleteActive->SetActive(false);
  GetEquipCardGlow->SetActive(false);
  if (m_getCard || m_equipType == CardEquipType::Cancel) return;
  const tables::QuestList* quest = Tables().questinfoTable().FindQuestRewardItem(m_cardId);
  // Returns nothing, so the callers below can show the text and leave in one statement.
  const auto unknown = [this](const char* key) {
    UnknownActive->SetActive(true);
    UnknownText->SetText(Etc(key));
  };
  if (!quest) return unknown("PopupCardRewardDesc2");
  if (quest->questType == tables::QuestInfoTable::QuestType::HeroPass) return unknown("PopupCardRewardDesc3");
  const UserQuestList& quests = UserData().questListData;
  // Season quests are searched only when the general ones do not hold this quest; found in
  // neither, it has no progress to show.
  const QuestParent* progress = quests.FindGeneralQuest(quest->questId).get();
  if (!progress) progress = quests.FindSeasonQuest(quest->questId).get();
  if (!progress) return unknown("PopupCardRewardDesc1");
  NowConditionInfoActive->SetActive(true);
  NowConditionInfoImage->SetSprite(SpriteOf(quest->atlasName, quest->iconName));
  NowConditionInfoText->SetText(QuestText(quest->description));
  NowConditionInfoSlider->SetValue(progress->Progress);
  // The caption counts the goal reached against the last one, so 3 of 10 reads "3/10", while the
  // bar is set from Progress.
  NowConditionInfoCount->SetText(Format("{0}/{1}", progress->GoalStatus, quest->lastGoal));
  NowConditionInfoCompleteActive->SetActive(progress->IsComplete());
  GetEquipCardGlow->SetActive(progress->IsComplete());
}

// Shows at most one deck button. The alpha and the text colour are put back first, or a button
// dimmed for CostOver would stay dimmed when the type is Equip the next time.
void CollectionCardPopup::CardDeckEquip() {
  m_equipCard = false;
  CancelActive->SetActive(false);
  EquipActive->SetActive(false);
  SetAlpha(EquipActive, 1);
  if (!m_deckDialog) return;
  EquipButtonText->SetColor(theme::kAction.text.color);
  switch (m_equipType) {
    case CardEquipType::Equip:
      if (!m_getCard) return;
      // Set for this type alone, so the dimmed buttons of the two types below do nothing when
      // pressed.
      m_equipCard = true;
      EquipButtonText->SetText(Etc("MainMenuCollectionCardDeckCardInfoButtonAdd"));
      EquipActive->SetActive(true);
      return;
    case CardEquipType::CostOver:
      if (!m_getCard) return;
      EquipButtonText->SetText(Etc("MainMenuCollectionCardDeckCostExcess"));
      EquipButtonText->SetColor(kCostOverColor);
      EquipActive->SetActive(true);
      SetAlpha(EquipActive, kDimmedAlpha);
      return;
    case CardEquipType::SlotOver:
      if (!m_getCard) return;
      EquipButtonText->SetText(Etc("MainMenuCollectionCardDeckCardInfoButtonFull"));
      EquipActive->SetActive(true);
      SetAlpha(EquipActive, kDimmedAlpha);
      return;
    // Ownership is not asked for here, so that a rented card can be taken out as well.
    case CardEquipType::Cancel: CancelActive->SetActive(true); return;
    case CardEquipType::None: return;
  }
}

void CollectionCardPopup::UpdateRental() {
  _rentalRoot->SetActive(false);
  // Rentals are for a deck dialog and a card neither owned nor already in the deck. A completed
  // quest for the card rules them out too.
  if (!m_deckDialog || m_getCard || NowConditionInfoCompleteActive->activeSelf() ||
      m_equipType == CardEquipType::Cancel) {
    return;
  }
  _rentalRoot->SetActive(true);
  // A card that may not be rented keeps the panel, but with the line that says so in place of the
  // description and button.
  const bool rental = _actionCardData->isRental;
  _rentalEnable->SetActive(rental);
  _rentalButton->SetActive(rental);
  _rentalDisable->SetActive(!rental);
  if (!rental) return;
  _rentalDescription->SetText(Etc("CardRentalTrueDesc", _actionCardData->value));
  switch (m_equipType) {
    case CardEquipType::SlotOver:
      _rentalButtonText->SetText(Etc("CardRentalButtonNoSlot"));
      // Only the look changes; OnClickRental turns the press down, as the type is not Equip.
      SetAlpha(_rentalButton, kDimmedAlpha);
      return;
    case CardEquipType::CostOver:
      _rentalButtonText->SetText(Etc("CardRentalButtonNoCost"));
      SetAlpha(_rentalButton, kDimmedAlpha);
      return;
    case CardEquipType::Equip:
      _rentalButtonText->SetText(Etc("CardRentalButton"));
      // Written out because an earlier run may have dimmed the button.
      SetAlpha(_rentalButton, 1);
      return;
    default: return;
  }
}

void CollectionCardPopup::RefreshCrystalItem() {
  _cardCraftCost->SetText(MyCollection().GetCraftCrystalCount());
  _cardCraftName->SetColor(m_cardCraftOpenActive ? theme::kTextColor : kCardCraftLockColor);
  _cardCraftOpenEffect->SetActive(m_cardCraftOpenActive);
  // The lobby is checked first, so the notice is asked for only while there is one.
  _cardCraftNotice->SetActive(Lobby::Current() && NoticeUi::NoticeCardCraft());
}

// The event carries the card and whether it goes in or out; whoever listens makes the change.
void CollectionCardPopup::PutIntoDeck(bool equip) {
  EventAggregator::Publish(events::CardDeckSettingEequip{m_cardId, equip});
  Close();
}

void CollectionCardPopup::OnClickEquip() {
  // The button stays pressable while dimmed for cost or slots, so the flag from CardDeckEquip
  // decides.
  if (m_getCard && m_equipCard) PutIntoDeck(true);
}

void CollectionCardPopup::OnClickCancel() { PutIntoDeck(false); }

void CollectionCardPopup::OnClickRental() {
  // A rented card goes in by the same event as an owned one, with nothing in it to tell them
  // apart.
  if (m_equipType == CardEquipType::Equip) PutIntoDeck(true);
}

void CollectionCardPopup::OnClickCardCraftDialog() {
  // Below the level limit a message takes the place of the craft dialog. This dialog stays open
  // either way, and a later refresh event brings it up to date.
  if (!m_cardCraftOpenActive) {
    MessageDialog::DoModal(Etc("CardCraftEnterErrorPopup"), "");
    return;
  }
  CardCraftDialog::DoModal();
}

}  // namespace orvane::lobby
