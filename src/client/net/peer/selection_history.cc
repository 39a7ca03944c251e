/*
 * Turns the peer messages by which a player chooses something into plain records, and carries a
 * player's records to JSON text and back. GenerateSelectionHistory makes one record from one
 * message, and PlayerSelectionHistoryList gathers them beside the player's deck and account data.
 * Writing and reading both go through VisitHistoryKeys, so the two sides cannot disagree about
 * which keys a kind of record has.
 */
#include "client/net/peer/selection_history.h"

#include <nlohmann/json.hpp>

#include "client/net/peer/messages.h"
#include "client/net/room_info.h"

namespace orvane::inline client {
namespace {

/// Calls `visit` with each key of the record's kind and the field that it holds. Answers false for no kind of choice.
template <class History, class Visit>
bool VisitHistoryKeys(History& history, Visit visit) {
  // On reading, this call fills in the type that the switch below tests, so it has to stay ahead
  // of the switch.
  visit("MessageType", history.messageType);
  visit("PlayerNumber", history.playerNumber);
  visit("BehaviourCount", history.behaviourCount);
  switch (history.messageType) {
    case MessageType::SelectCard:
    case MessageType::SelectCardMonster:
      visit("CardID", history.cardID);
      visit("CardUniqueNumber", history.cardUniqueNumber);
      if (history.messageType == MessageType::SelectCard) visit("SelectCardState", history.selectCardState);
      return true;
    case MessageType::BuyDealerItem: visit("BuyItemID", history.buyItemIDs); return true;
    case MessageType::SkillUp: visit("SkillSlotNumber", history.skillSlotNumber); return true;
    case MessageType::SelectBlockForUseCard:
    case MessageType::SelectBlockForMagic:
    case MessageType::SelectBlockForChainHunt:
    case MessageType::SelectBlockForSkill: visit("TargetBlock", history.targetBlock); return true;
    // A turn's end has just the three common keys. For other kinds those keys have been visited by
    // now although the answer is false: the export ignores the answer and still writes them, while
    // the import drops the record.
    default: return history.messageType == MessageType::TurnEnd;
  }
}

}  // namespace

std::optional<PlayerSelectionHistory> GenerateSelectionHistory(const NetMessage& message) {
  PlayerSelectionHistory history{message.messageType(), message.playerNumber, message.behaviourCount};
  if (const auto* card = message.As<SelectCardMsg>()) {
    history.cardID = card->cardID;
    history.cardUniqueNumber = card->cardUniqueNumber;
    history.selectCardState = card->selectCardState;
  } else if (const auto* battle = message.As<SelectCardMonsterMsg>()) {
    history.cardID = battle->cardID;
    history.cardUniqueNumber = battle->cardUniqueNumber;
  } else if (const auto* deal = message.As<BuyDealerItemMsg>()) {
    history.buyItemIDs = deal->buyItemIDs;
  } else if (const auto* skill = message.As<SkillUpMsg>()) {
    history.skillSlotNumber = skill->skillSlotNumber;
  } else if (const auto* block = message.As<SelectBlockMsg>()) {
    history.targetBlock = block->targetBlock;
  } else if (!message.As<TurnEndMsg>()) {
    // TurnEndMsg passes with the common fields alone; whatever else gets here makes no record.
    return std::nullopt;
  }
  return history;
}

void PlayerSelectionHistoryList::Initialize(uint32_t number, const PlayerInfo& playerInfo) {
  playerNumber = number;
  playerName = playerInfo.playerName;
  characterID = playerInfo.characterId;
  characterSkinID = playerInfo.characterSkinId;
  characterLevel = playerInfo.characterlevel;
  baseID = playerInfo.baseId;
  baseLevel = playerInfo.baselevel;
  // Holds card ids without grades, in ascending order, so that a deck of 7, 3, 5 and one of 5, 7,
  // 3 both give 3, 5, 7.
  deckList = playerInfo.GetSortedDeckData();
  historyList.clear();
}

std::string PlayerSelectionHistoryList::ExportJsonData() const {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const PlayerSelectionHistory& history : historyList) {
    // The new element starts as null and becomes an object at its first key. The reference is used
    // only until the next emplace_back, which may move the elements.
    nlohmann::ordered_json& record = records.emplace_back();
    VisitHistoryKeys(history, [&](const char* key, const auto& field) { record[key] = field; });
  }
  const nlohmann::ordered_json list = {{"PlayerNumber", playerNumber},     {"PlayerName", playerName},
                                       {"CharacterID", characterID},       {"SkinID", characterSkinID},
                                       {"CharacterLevel", characterLevel}, {"BaseID", baseID},
                                       {"BaseLevel", baseLevel},           {"DeckList", deckList},
                                       {"SelectionHistory", records}};
  // An indent of -1 puts everything on one line. With the replace handler, a player name that is
  // not valid UTF-8 gets substitute characters, where the default handler would throw.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerSelectionHistoryList> PlayerSelectionHistoryList::MakeDataFromJson(std::string_view text) {
  try {
    // Malformed text, a missing key asked for with at() and a value of the wrong type all throw
    // nlohmann exceptions, which end in the nullopt below.
    const nlohmann::json root = nlohmann::json::parse(text);
    PlayerSelectionHistoryList list;
    root.at("PlayerNumber").get_to(list.playerNumber);
    root.at("DeckList").get_to(list.deckList);
    for (const nlohmann::json& record : root.at("SelectionHistory")) {
      PlayerSelectionHistory history;
      const auto read = [&](const char* key, auto& field) {
        // A const json must not be indexed with a key that it lacks, hence the test. A field
        // without its key keeps its default.
        if (record.contains(key)) record[key].get_to(field);
      };
      // A record of an unknown kind is left out, and the rest of the list is still read.
      if (VisitHistoryKeys(history, read)) list.AddHistory(std::move(history));
    }
    return list;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace orvane::inline client
