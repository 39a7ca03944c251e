/*
 * Keeps a list of what currently affects one player and draws it as a row of icons. Each adding
 * call resolves a table row, stores an entry under that row's ID, and BuffUiRefesh then copies the
 * list into slots that were made once in Build. Calls for status effects, block objects and cards
 * differ in how they work out the number and description, but they share AddBuffIcon and RemoveIf.
 * Init has to come first, because ownership checks and hero suit values read the player it stores.
 * Pressing the strip hands the same list to the description window.
 */
#include "match/hud/panels/buff_strip.h"

#include <cstdlib>

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/text.h"
#include "match/hud/hud_style.h"
#include "match/hud/inform/descriptions.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/events/player_card_data.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::match {

namespace {

// Entries past this number stay in the list without a slot, and move into view once earlier ones
// are removed.
constexpr int kBuffSlots = 8;
constexpr float kBuffSize = 54;

const tables::BuffIconData* BuffRow(uint32_t id) { return Tables().statusEffectTable().FindBuffIconDataWithID(id); }

const tables::BuffIconData* BuffRow(IconType iconType, IconDetailType detailType) {
  return Tables().statusEffectTable().FindBuffIconDataWithIconType(iconType, detailType);
}

// Fills the placeholders for status effects only; other icon types get their text back unchanged.
// Signs are dropped, so a stack of -2 reads as 2 in the sentence.
std::string GetBuffDesc(const tables::BuffIconData& row, int stack, int value) {
  std::string text = Etc(row.iconDescTextID);
  if (row.iconType != IconType::StatusEffect) return text;
  return ReplaceAll(ReplaceAll(text, "<turn>", ToText(std::abs(stack))), "<value>", ToText(std::abs(value)));
}

// Takes the numbers from the object itself, since two objects that share an icon row can carry
// different values.
std::string GetBuffDesc(const tables::BuffIconData& row, const rules::BlockStuffElement& stuff) {
  using enum rules::TextTagValueType;
  const std::string text = ReplaceAll(Etc(row.iconDescTextID), "<value>", stuff.GetTextTagValue(Damage));
  return ReplaceAll(text, "<dicevalue>", stuff.GetTextTagValue(DiceReduce));
}

// Gives the small number on the icon, or nothing when it is hidden by force, 0 or -1. That test
// comes before the prefixes, so a hero suit of 0 stays blank rather than showing "+0". Otherwise a
// hero suit of 5 gives "+5", a hand stun of 2 gives "x2", and another icon with 3 gives "3".
std::string StackCaption(const BuffIconUIData& entry) {
  if (entry.isHideStackCountForce || entry.stackCount == 0 || entry.stackCount == -1) return "";
  const std::string number = ToText(entry.stackCount);
  if (entry.row->iconDetailType == IconDetailType::Card_HeroSuit) return "+" + number;
  return entry.row->iconDetailType == IconDetailType::HandStun ? "x" + number : number;
}

bool IsHeroSuit(const rules::PlayerCardData& card) { return card.tableData->action == tables::CardAction::HeroSuit; }

}  // namespace

Sprite BuffIconUIData::iconImage() const { return SpriteOf(row->collectionAtlasName, row->collectionImageNameInAtlas); }

// A row that is neither None nor Buff falls through to the colour for harm.
Color BuffIconUIData::frameColor() const {
  using enum tables::StatusEffectTable::IconBuffType;
  if (row->buffType == None) return theme::kMutedColor;
  return row->buffType == Buff ? theme::kHealthColor : theme::kOtherColor;
}

void GamePlayerInfoBuffSlotUi::Build(theme::Kit& ui) {
  coverImage = ui.Root().Size(kBuffSize).Background(theme::kWell).Hidden().With<theme::PopIn>();
  iconImage = ui.Icon(kBuffSize * 0.66f);
  turnCountText = ui.Label(OverBoard(21)).Anchor(ui::kBottomRight, 0, -4);
}

// Slots are reused for different entries as the list shifts, so everything that depends on the
// entry is set anew, including the plain text colour after a hero suit.
void GamePlayerInfoBuffSlotUi::SetBuff(const BuffIconUIData& entry) {
  iconImage->SetSprite(entry.iconImage());
  coverImage->panel = theme::Edged(theme::kWell, entry.frameColor());
  turnCountText->SetText(StackCaption(entry));
  turnCountText->SetColor(entry.row->iconDetailType == IconDetailType::Card_HeroSuit ? theme::kActionColor
                                                                                     : theme::kTextColor);
  SetActive(true);
}

void GamePlayerInfoBuffUi::Build(theme::Kit& ui) {
  ui.Row()
      .Name("Buffs")
      .Gap(6)
      .OnPress(this, &GamePlayerInfoBuffUi::SetBuffDescUi)
      .OnRelease(this, &GamePlayerInfoBuffUi::HideBuffDescUi)
      .Holds([&] {
        for (int slot = 0; slot < kBuffSlots; ++slot) ui.Embed<GamePlayerInfoBuffSlotUi>().Into(buffSlotUIList);
      });
}

// Keeps a pointer and not a copy, so the player must outlive its use here. Clearing the list drops
// icons left from an earlier player.
void GamePlayerInfoBuffUi::Init(const rules::Player& player) {
  m_player = &player;
  m_buffStackList.clear();
  BuffUiRefesh();
}

// Keeps row IDs unique in the list: a known row is overwritten in place and keeps its position, a
// new one goes to the end. Adding a row with stack 3 and then with stack 2 leaves one icon showing
// 2. Passing false for `refresh` lets a caller make several changes and redraw once.
void GamePlayerInfoBuffUi::AddBuffIcon(const tables::BuffIconData* row, int stack, int value, bool hideStack,
                                       bool refresh) {
  if (!row) return;
  BuffIconUIData* entry = FindBuffMiniInfoDataWithID(row->ID);
  // Growing the vector can move its entries, so entry pointers obtained before this call must not
  // be used after it.
  if (!entry) entry = &m_buffStackList.emplace_back();
  *entry = {row, stack, GetBuffDesc(*row, stack, value), hideStack};
  if (refresh) BuffUiRefesh();
}

void GamePlayerInfoBuffUi::AddBuffIconCustomWithID(uint32_t buffIconID, int stack, int value, bool hideStack,
                                                   bool refresh) {
  AddBuffIcon(BuffRow(buffIconID), stack, value, hideStack, refresh);
}

void GamePlayerInfoBuffUi::AddBuffIconCustom(IconType iconType, IconDetailType detailType, int stack, int value,
                                             bool hideStack, bool refresh) {
  AddBuffIcon(BuffRow(iconType, detailType), stack, value, hideStack, refresh);
}

// The lookup only decides whether to go on; the change itself is a full replacement through
// AddBuffIcon.
void GamePlayerInfoBuffUi::ModifyBuffIconInfo(IconType iconType, IconDetailType detailType, int stack, int value,
                                              bool hideStack, bool refresh) {
  if (GetBuffIconData(iconType, detailType)) AddBuffIconCustom(iconType, detailType, stack, value, hideStack, refresh);
}

void GamePlayerInfoBuffUi::ModifyStatusEffectIconInfo(const rules::ProcessStatusEffectPtr& process, bool refresh) {
  using enum rules::ProcessStatusEffect::ProcessType;
  if (!process || process->ownerNumber != m_player->PlayerNumber) return;
  const tables::BuffIconData* row = process->tableData->buffIconData;
  if (!row || process->processType == None) return;

  // Removal redraws at once, whatever `refresh` says.
  if (process->processType == Deactivate) return RemoveBuffIconByID(row->ID);
  // Only an activation may create an icon. Other steps update one that is there, so a late step
  // cannot bring back an icon already removed.
  if (process->processType != Activate && !FindBuffMiniInfoDataWithID(row->ID)) return;
  AddBuffIcon(row, process->remainStackValue, process->applyValue, process->isHideStackValueForce, refresh);
}

// Treats the list as the complete state: block icons not confirmed by it are dropped at the end.
// Objects the player owns are not confirmed either, so they show no icon.
void GamePlayerInfoBuffUi::ModifyBlockStuffIconInfo(const std::vector<rules::BlockStuffElementPtr>& stuffs) {
  std::vector<uint32_t> present;
  for (const rules::BlockStuffElementPtr& stuff : stuffs) {
    const tables::BuffIconData* row = BuffRow(stuff->tableData->buffIconID);
    if (!row || stuff->IsOwner(*m_player)) continue;
    present.push_back(row->ID);
    // A stack of 0 keeps the caption empty. No redraw is needed here, because the removal after
    // the loop does one.
    AddBuffIcon(row, 0, 0, false, false);
    // Must follow AddBuffIcon, which has just written the generic description over the entry. The
    // lookup cannot fail, as the row was added the line before. If two objects share a row, the
    // later one's text stays.
    FindBuffMiniInfoDataWithID(row->ID)->iconDesc = GetBuffDesc(*row, *stuff);
  }
  RemoveBuffsExceptBlockStuffs(present);
}

int GamePlayerInfoBuffUi::HeroSuitValue() const { return m_player->cardHand.GetMaxDamageHeroSuitCardValue(); }

// Ordinary cards are counted in the icon itself: the first gives 1, the second 2. For hero suits
// the number is the value read from the hand at this moment, not a count.
void GamePlayerInfoBuffUi::AddBuffIconForCard(const rules::PlayerCardDataPtr& card, bool refresh) {
  const tables::BuffIconData* row = card ? BuffRow(card->tableData->buffIconID) : nullptr;
  if (!row) return;
  const BuffIconUIData* entry = FindBuffMiniInfoDataWithID(row->ID);
  const int held = entry ? entry->stackCount : 0;
  const int stack = IsHeroSuit(*card) ? HeroSuitValue() : held + 1;
  // A negative hero suit value changes nothing, so an icon already there keeps its old number.
  if (stack >= 0) AddBuffIcon(row, stack, 0, row->iconDetailType == IconDetailType::Card_GreatLuck, refresh);
}

// Undoes AddBuffIconForCard: a count of 2 becomes 1, and a count of 1 removes the icon. A hero
// suit icon instead stays while the hand still yields such a card, so the hand must be up to date
// before this call.
void GamePlayerInfoBuffUi::RemoveBuffIconForCard(const rules::PlayerCardDataPtr& card) {
  BuffIconUIData* entry = card ? FindBuffMiniInfoDataWithID(card->tableData->buffIconID) : nullptr;
  if (!entry) return;
  const bool isLast = IsHeroSuit(*card) ? !m_player->cardHand.FindMaxDamageHeroSuitCard() : entry->stackCount <= 1;
  // The entry is gone after this call, which also redraws; hence the return.
  if (isLast) return RemoveBuffIconByID(entry->row->ID);
  entry->stackCount = IsHeroSuit(*card) ? HeroSuitValue() : entry->stackCount - 1;
  BuffUiRefesh();
}

// Adding a hero suit again recomputes its value. An ordinary card would be counted once more, so
// it is kept out here.
void GamePlayerInfoBuffUi::ModifyStackValueForForCard(const rules::PlayerCardDataPtr& card) {
  if (card && IsHeroSuit(*card) && FindBuffMiniInfoDataWithID(card->tableData->buffIconID)) AddBuffIconForCard(card);
}

// Redraws even when nothing matched. ModifyBlockStuffIconInfo relies on that to show the icons it
// added without a refresh.
void GamePlayerInfoBuffUi::RemoveIf(const std::function<bool(const tables::BuffIconData&)>& test) {
  std::erase_if(m_buffStackList, [&](const BuffIconUIData& entry) { return test(*entry.row); });
  BuffUiRefesh();
}

void GamePlayerInfoBuffUi::RemoveBuffIconByID(uint32_t buffIconID) {
  RemoveIf([&](const auto& row) { return row.ID == buffIconID; });
}

void GamePlayerInfoBuffUi::RemoveBuffIconByDetailType(IconDetailType detailType) {
  RemoveIf([&](const auto& row) { return row.iconDetailType == detailType; });
}

void GamePlayerInfoBuffUi::RemoveBuffsByIconTypes(const std::vector<IconType>& iconTypes) {
  RemoveIf([&](const auto& row) { return Contains(iconTypes, row.iconType); });
}

void GamePlayerInfoBuffUi::RemoveBuffsExceptIconTypes(const std::vector<IconType>& iconTypes) {
  // The caller adds an icon next and redraws then.
  std::erase_if(m_buffStackList,
                [&](const BuffIconUIData& entry) { return !Contains(iconTypes, entry.row->iconType); });
}

// Icons of other types are never touched. An empty list removes all block icons.
void GamePlayerInfoBuffUi::RemoveBuffsExceptBlockStuffs(const std::vector<uint32_t>& buffIconIDs) {
  RemoveIf([&](const auto& row) { return row.iconType == IconType::BlockStuff && !Contains(buffIconIDs, row.ID); });
}

// The first match is the only one, because AddBuffIcon never stores a row ID twice.
BuffIconUIData* GamePlayerInfoBuffUi::FindBuffMiniInfoDataWithID(uint32_t buffIconID) {
  return FindIf(m_buffStackList, [&](const BuffIconUIData& entry) { return entry.row->ID == buffIconID; });
}

// Null means either that the table has no such row or that its icon is not in the list.
BuffIconUIData* GamePlayerInfoBuffUi::GetBuffIconData(IconType iconType, IconDetailType detailType) {
  const tables::BuffIconData* row = BuffRow(iconType, detailType);
  return row ? FindBuffMiniInfoDataWithID(row->ID) : nullptr;
}

// Counts icons that have a slot, not entries: ten entries give 8.
int GamePlayerInfoBuffUi::GetActiveBuffCount() const { return std::min(Count(m_buffStackList), kBuffSlots); }

// Slot and entry share an index, so a removal closes the gap. With three entries, slots 0 to 2 are
// filled and 3 to 7 hidden.
void GamePlayerInfoBuffUi::BuffUiRefesh() {
  for (size_t place = 0; place < buffSlotUIList.size(); ++place) {
    if (place < m_buffStackList.size()) {
      buffSlotUIList[place]->SetBuff(m_buffStackList[place]);
    } else {
      buffSlotUIList[place]->SetActive(false);
    }
  }
}

// Passes the whole list, including entries that found no slot.
void GamePlayerInfoBuffUi::SetBuffDescUi() { conditionDescUi->SetData(m_buffStackList); }

void GamePlayerInfoBuffUi::HideBuffDescUi() {
  if (conditionDescUi) conditionDescUi->SetActive(false);
}

}  // namespace orvane::match
