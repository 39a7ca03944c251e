/*
 * Prepares the action cards after loading and answers questions about them. Initialize parses the
 * value texts, links each card to its pictures, fills the id index and the ready-made lists, and
 * only then resolves the groups through that index. Lookups return pointers into the card records.
 * The random picks first build a candidate list and then all go through GetRandomCardIDByList,
 * which turns a missing card into id 0.
 */
#include "tables/match/action_card_data_table.h"

#include <algorithm>

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

bool RollsDice(CardAction action) {
  // The range test relies on the order of the enum, where the five dice variants from
  // RollDiceDouble to RollDicePlus stand side by side. A new action placed between them would
  // count as a dice roll. RollDice stands apart and needs its own test.
  return action == CardAction::RollDice || (action >= CardAction::RollDiceDouble && action <= CardAction::RollDicePlus);
}

int32_t StepsOfFace(const ActionCardData& card, int32_t face) {
  // Face 3 gives 6 for double, -3 for reverse, -6 for DnR and 9 for triple. Plus adds the first
  // value of the second list, so with a 2 there it gives 5, and with an empty list it stays 3.
  switch (card.action) {
    case CardAction::RollDiceDouble: return 2 * face;
    case CardAction::RollDiceReverse: return -face;
    case CardAction::RollDiceDnR: return -2 * face;
    case CardAction::RollDiceTriple: return 3 * face;
    case CardAction::RollDicePlus: return face + card.GetMultipleValue2(0);
    default: return face;
  }
}

void AppendNewCards(Rows<ActionCardData>& cards, const Rows<ActionCardData>& more) {
  for (const ActionCardData* card : more) {
    // FindCards leaves null for an unknown id, and this test drops it. Cards are compared by
    // pointer, which works because each row exists once in the records.
    if (card && !Contains(cards, card)) cards.push_back(card);
  }
}

}  // namespace

bool ActionCardData::isOneMoreTurnCard() const {
  // PrisonTraining is the one action left out, even when its category would qualify.
  return (category == CardCategory::SpecialCombo || isPassiveCard()) && action != CardAction::PrisonTraining;
}

// The link is null when the card's category has no row in CardUIIndex; the name is then empty.
std::string ActionCardData::atlasName() const { return cardUIIndex ? cardUIIndex->atlasName : ""; }

std::string ActionCardData::atlasNameCardBackImage() const {
  return cardUIIndex ? cardUIIndex->atlasNameCardBackImage : "";
}

int32_t ActionCardData::GetRandomIntValue(IRandomNumbers& random) const {
  return PickValue(listActionIntValues, random);
}

int32_t ActionCardData::GetMultipleValue(size_t index) const {
  return ValueAt(listActionIntValues, static_cast<int64_t>(index));
}

int32_t ActionCardData::GetMultipleValue2(size_t index) const {
  return ValueAt(listAction2IntValues, static_cast<int64_t>(index));
}

bool ActionCardData::IsHaveSameNumber(int32_t number) const {
  return Contains(listActionIntValues, number) || Contains(listActionIntValues, -number);
}

bool ActionCardData::IsSingleNumberDice() const {
  // Plain RollDice only: a double or reverse card with one value does not count.
  return action == CardAction::RollDice && listActionIntValues.size() == 1;
}

bool ActionCardData::HasDiceNumber(int32_t number, bool allowNegative) const {
  // Compares the listed faces, not the steps they lead to: a double card with face 3 has the
  // number 3, not 6.
  return RollsDice(action) && (allowNegative ? IsHaveSameNumber(number) : Contains(listActionIntValues, number));
}

std::optional<std::vector<int32_t>> ActionCardData::GetDiceNumbersTypeApplied() const {
  // No value means that the card rolls no dice, while an empty list means a dice card without
  // faces. Callers have to tell the two apart.
  if (!RollsDice(action)) return std::nullopt;
  std::vector<int32_t> steps;
  steps.reserve(listActionIntValues.size());
  for (const int32_t face : listActionIntValues) steps.push_back(StepsOfFace(*this, face));
  return steps;
}

void ActionCardDataTable::ListSheets(SheetList& sheets) {
  sheets.Add("ActionCardData", records_ActionCardData);
  sheets.Add("CardGroupData", records_CardGroupData);
  sheets.Add("CardUIIndex", records_CardUIIndex);
  sheets.Add("OverlapReward", records_OverlapReward);
  sheets.Add("CardAutoSet", records_CardAutoSet);
}

void ActionCardDataTable::Initialize() {
  // The index, the lists and defaultCardData keep pointers to these records, so the vector must
  // not grow or be reordered afterwards.
  for (ActionCardData& card : records_ActionCardData) {
    card.listActionIntValues = ParseLeadingList<int32_t>(card.actionValues);
    if (!card.actionValues.empty()) card.listAction2IntValues = ParseLeadingList<int32_t>(card.actionValues2);
    card.cardUIIndex = records_CardUIIndex.Find(card.category);

    AddUnique(m_ids, card.id, card);
    (card.isDiceCard() ? BaseCardList : FunctionCardList).push_back(&card);
    // The same test as in FindUICard; change both together, or the collection list and the lookup
    // will disagree.
    if (card.enable && card.uiView) actionCardInfoView.push_back(&card);
    // If several cards are marked as default, the last one wins.
    if (card.isDefault) defaultCardData = &card;
    MaxShuffleGroup = std::max(MaxShuffleGroup, card.shuffleGroup);
  }
  // Needs the finished id index, so it cannot be merged into the loop above: a group may name a
  // card that comes later.
  for (CardGroupData& group : records_CardGroupData) {
    AppendNewCards(group.cardDatasInGroup, FindCards(ParseLeadingList<uint32_t>(group.cardIDs)));
  }
}

const ActionCardData* ActionCardDataTable::FindCard(uint32_t id) const { return m_ids.Find(id); }

const ActionCardData* ActionCardDataTable::FindUICard(uint32_t id) const {
  const ActionCardData* card = FindCard(id);
  return card && card->enable && card->uiView ? card : nullptr;
}

Rows<ActionCardData> ActionCardDataTable::FindCards(std::span<const uint32_t> ids) const {
  Rows<ActionCardData> cards;
  // Adds one entry for each id, null included, so the result lines up with the ids by position.
  for (const uint32_t id : ids) cards.push_back(FindCard(id));
  return cards;
}

Rows<ActionCardData> ActionCardDataTable::FindCardsWithGroupID(uint32_t groupID) const {
  const CardGroupData* group = FindRow(records_CardGroupData, &CardGroupData::groupID, groupID);
  return group ? group->cardDatasInGroup : Rows<ActionCardData>();
}

Rows<ActionCardData> ActionCardDataTable::FindCardsWithGroupIDs(std::span<const uint32_t> groupIDs) const {
  Rows<ActionCardData> cards;
  for (const uint32_t groupID : groupIDs) AppendNewCards(cards, FindCardsWithGroupID(groupID));
  return cards;
}

Rows<ActionCardData> ActionCardDataTable::GetCardsByShopGrade(uint32_t grade) const {
  return RowsWith(records_ActionCardData, &ActionCardData::shopGrade, grade);
}

Rows<ActionCardData> ActionCardDataTable::GetRandomCardDefaultList() const {
  // Picks the cards with several numbers that cost nothing. The enable flag is not tested.
  return RowsWith(records_ActionCardData, &ActionCardData::cardCost, 0, &ActionCardData::card,
                  CardType::MultipleNumber);
}

const OverlapReward* ActionCardDataTable::RefundActionCardData(uint32_t id) const {
  return FindRow(records_OverlapReward, &OverlapReward::itemId, id);
}

Rows<CardAutoSet> ActionCardDataTable::GetRecommendCards(uint32_t heroId) const {
  return RowsWith(records_CardAutoSet, &CardAutoSet::heroId, heroId);
}

uint32_t ActionCardDataTable::GetRandomCardIDByList(const Rows<ActionCardData>& cards, IRandomNumbers& random) {
  const ActionCardData* card = PickRow(cards, random);
  // Because 0 means no card, no real card may use it as its id.
  return card ? card->id : 0;
}

uint32_t ActionCardDataTable::GetRandomCardIDByGroupID(uint32_t groupID, IRandomNumbers& random) const {
  return GetRandomCardIDByList(FindCardsWithGroupID(groupID), random);
}

uint32_t ActionCardDataTable::GetRandomCardIDByPredicate(const RowTest<ActionCardData>& accepts,
                                                         IRandomNumbers& random) const {
  return GetRandomCardIDByList(RowsIf(records_ActionCardData, accepts), random);
}

uint32_t ActionCardDataTable::GetRandomCardIDByType(CardType type, IRandomNumbers& random) const {
  return GetRandomCardIDByList(RowsWith(records_ActionCardData, &ActionCardData::card, type), random);
}

uint32_t ActionCardDataTable::GetRandomCardIDByCardCategory(CategoryType category, IRandomNumbers& random) const {
  // Of the random picks in this table, only this one tests enable itself; a caller of the others
  // has to allow for disabled cards.
  return GetRandomCardIDByList(
      RowsWith(records_ActionCardData, &ActionCardData::category, category, &ActionCardData::enable, true), random);
}

uint32_t ActionCardDataTable::GetRandomCardIDByCardAction(ActionType action, IRandomNumbers& random) const {
  return GetRandomCardIDByList(RowsWith(records_ActionCardData, &ActionCardData::action, action), random);
}

std::vector<uint32_t> ActionCardDataTable::GetRandomCardIDsByGroupIDs(std::span<const uint32_t> groupIDs, int32_t count,
                                                                      IRandomNumbers& random) const {
  // Merging the groups first gives a card that is in two of them one chance, not two.
  const Rows<ActionCardData> candidates = FindCardsWithGroupIDs(groupIDs);
  std::vector<uint32_t> ids;
  for (int32_t i = 0; i < count; ++i) {
    // Candidates are not used up, so ids can repeat: three draws from two cards give at least one
    // id twice. Without candidates the result is empty, as it is for a count of 0 or less.
    if (const uint32_t id = GetRandomCardIDByList(candidates, random)) ids.push_back(id);
  }
  return ids;
}

}  // namespace orvane::tables
