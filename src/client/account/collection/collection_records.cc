/*
 * Copies server replies into the records of the player's collection and answers simple questions
 * about them. The Apply functions overwrite the fields they name and leave the others alone, so a
 * record can be updated in place.
 */
#include "client/account/collection/collection_records.h"

#include "client/account/reply_lists.h"
#include "rules/player/char_value.h"

namespace orvane::inline client {

// The id, the ownership flag and the deck also stay as they were.
void UserCharacterItem::Apply(const protocol::UNIT_INFO& unit) {
  grade = unit.grade;
  numPiece = unit.piece;
  SelectEmoticonID = unit.selEmoticonId;
  SelectDiceSkinID = unit.selDiceSkinId;
}

void UserBaseItem::Apply(const protocol::UNIT_INFO& unit) {
  grade = unit.grade;
  numPiece = unit.piece;
}

void UserCraftData::SetOptionLevels(const std::vector<uint8_t>& levels) {
  upgradeLevelList = levels;
  // Missing levels become 0 and surplus ones are cut: a reply of {2} gives {2, 0, 0}.
  upgradeLevelList.resize(kCraftOptionCount);
}

// Worked out anew on each call, so a changed part needs no further update.
int32_t UserCharacterAbility::totalAtk() const {
  return rules::CalcCharacterAPHP(charDefaultAtk, charLevelAtk, equipAtkPercent, equipAtkInteger);
}

int32_t UserCharacterAbility::totalHp() const {
  return rules::CalcCharacterAPHP(charDefaultHp, charLevelHp, equipHpPercent, equipHpInteger);
}

UserBaseShopGoodsDataPtr UserBaseShopData::GetGoodsDataAt(int32_t index) const { return ValueAt(ShopData, index); }

UserBaseShopGoodsDataPtr UserBaseShopData::GetGoodsDataByShopID(uint32_t shopID) const {
  return FindRecord(ShopData, &UserBaseShopGoodsData::ShopID, shopID);
}

void MatchResultData::Apply(const protocol::SC_ARENA_MATCH_RESULT& reply) {
  PlayGuid = reply.playGuid;
  Result = reply.result;
  LadderScore = reply.ladderScore;
  BattleScore = reply.battleScore;
  BonusScore = reply.bonusScore;
  PreLeague = reply.preLeague;
  CurLeague = reply.curLeague;
  WinStreak = reply.winStreak;
  KeySaved = reply.keySaverUsed;
  MatchBonus = reply.matchBonus;
  // AppendAll adds to what is there, so without clearing, the last match's chests would show
  // again.
  RewardBox.clear();
  AppendAll(RewardBox, Counted(reply.rewardBox, reply.boxCnt));
  RewardItem.clear();
  AppendAll(RewardItem, Counted(reply.rewardItem, reply.rewardCnt));
}

void DidezovUrazResultData::Apply(protocol::MatchResult result, const std::vector<protocol::REWARD_ITEM>& items,
                                  int32_t count) {
  matchResult = result;
  // The result above is taken even when there are no rewards.
  if (count < 1) return;
  AppendAll(rewardItemId, items);
  // Never more than the list holds: a count of 4 with 3 items in the list gives 3.
  rewardCount = std::min(count, Count(rewardItemId));
}

}  // namespace orvane::inline client
