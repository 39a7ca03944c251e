/*
 * Picks one of a hero's lines for an event at random, then turns its key into text for display.
 * The two steps are separate, so GetTextKey can be used without any text lookup.
 */
#include "tables/match/character_message_table.h"

#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void CharacterMessageTable::ListSheets(SheetList& sheets) { sheets.Add("CharacterMessage", records_CharacterMessage); }

CharacterMessageTable::Line CharacterMessageTable::GetTextKey(uint32_t heroId, MessageType messageType,
                                                              IRandomNumbers& random) const {
  const CharacterMessage* line = PickRow(
      RowsWith(records_CharacterMessage, &CharacterMessage::id, heroId, &CharacterMessage::message, messageType),
      random);
  // The placeholder key names the event, for example "> No Message: LevelUp", and textTime keeps
  // its default of 0. GetCharacterMessage passes this key to the text lookup like any other.
  if (!line) return {.textKey = "> No Message: " + EnumName(messageType)};
  return {line->textKey, line->textViewTime};
}

CharacterMessageText GetCharacterMessage(const DataTable& tables, uint32_t characterId,
                                         CharacterMessageTable::MessageType messageType, IRandomNumbers& random) {
  const CharacterMessageTable::Line line = tables.characterMessageTable().GetTextKey(characterId, messageType, random);
  return {tables.GetText(TextDataType::Hero, line.textKey), line.textTime};
}

}  // namespace orvane::tables
