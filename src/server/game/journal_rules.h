#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/mail.h"
#include "protocol/records/quests.h"
#include "protocol/records/rewards.h"
#include "server/game/operations.h"
#include "tables/lobby/quest_info_table.h"

// What the journal's handlers share: quests, mail, rewards and the dungeon pass.

namespace orvane::server {

/// Whether `group` is the all-clear or a milestone quest that counts `member` among its group.
bool IsGroupOf(const tables::QuestList& group, const tables::QuestList& member);
/// Counts a claimed quest towards the quests of its group.
void CountGroups(Call& call, const tables::QuestList& member);
/// Completes a held quest at once, as a skip does, and pushes it.
void CompleteQuest(Call& call, const tables::QuestList& row);

/// Puts a mail with its item into the mailbox and pushes it. An item that no row names sends nothing. The sender and
/// the content are keys of the server texts, and `values` fill the places of the content.
void SendMail(Call& call, std::string sender, std::string content, const protocol::REWARD_ITEM& item,
              std::vector<int64_t> values = {});
/// A mail in the words of the player's language.
protocol::MAIL_INFO MailInfoOf(const Call& call, const Mail& mail);
protocol::SC_QUEST_LIST QuestListOf(Call& call);

/// What a reward gave: the item itself, and the contents of a chest, each already granted and pushed.
struct Payout {
  protocol::REWARD_ITEM item;
  std::vector<protocol::REWARD_ITEM> pack;
  std::vector<protocol::REWARD_BOX> boxes;
  uint32_t titleId = 0;
};
/// Pays a quest's, a mail's or a pass's reward. A selection box pays the choice `selectId`, which it must offer.
Payout PayReward(Call& call, const protocol::REWARD_ITEM& reward, uint32_t selectId = 0);

protocol::DUNGEON_INFO DungeonInfoOf(Call& call);
void EarnDungeonPoints(Call& call, bool won);
/// Marks the season's premium dungeon pass as owned when the row that was bought sells it.
void NoteDungeonPassPurchase(Call& call, uint32_t shopId);
/// Mails what the ending season's dungeon pass had earned and not paid.
void CloseDungeonPass(Call& call);
protocol::SC_DUNGEON_REWARD ClaimDungeonLevel(Call& call, const protocol::CS_DUNGEON_REWARD& request);
protocol::SC_DUNGEON_UNLOCK UnlockDungeonLevel(Call& call);

}  // namespace orvane::server
