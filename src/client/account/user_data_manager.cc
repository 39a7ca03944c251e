/*
 * Distributes server replies among the account's models and answers questions that need several of
 * them at once. A large reply is passed in turn to each model that takes a part of it. The deck
 * checks first settle which hero is meant, then read that hero's saved cards and compare them with
 * the game tables. The entry checks for event modes either run the caller's action or open a
 * dialog. Some checks load their event table first, because it may be null until then.
 */
#include "client/account/user_data_manager.h"

#include "client/account/client_data.h"
#include "client/account/reply_lists.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/team_battle_event_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::inline client {

namespace {

constexpr int32_t kFirstLevelWithDeck = 4;

// Gives 0 for a skin that the table does not know.
uint32_t HeroOfSkin(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  return skin ? skin->characterid : 0;
}

// Either the level or the league suffices. With no limits in the table everybody counts as ready.
bool IsReadyForBossMatch() {
  ClientTables::Instance().data().LoadEventModeTable();
  const tables::EventModeTable* modes = Tables().eventModeTable();
  if (!modes || modes->records_GameConfig.empty()) return true;
  const tables::GameConfig& limits = modes->records_GameConfig.front();
  if (MyAccount().level >= limits.playerLevelLimit) return true;

  // Reached only below the level limit. The player's points give the current league, which must
  // stand at or above the required one by `checkId`; if either league is not found, the player is
  // not ready.
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(UserData().UserRank.RankPoint);
  const tables::Rank* lowest = Tables().rankModeTable().FindRankInfoWithRankID(limits.playLeaguelLimit);
  return league && lowest && league->checkId >= lowest->checkId;
}

}  // namespace

// The account record goes first, then money, rank and videos; the worn badge is a plain field of
// the wallet and is set directly.
void UserDataManager::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  characterData.ApplyProtocol(reply);
  moneyData.ApplyProtocol(reply);
  UserRank.ApplyProtocol(reply);
  UserVideos.ApplyProtocol(reply);
  UserWallet.EquipTokenID = reply.equippedNFTBadgeTokenID;
}

void UserDataManager::ApplyProtocol(const protocol::SC_UNIT_LIST& reply) {
  collectionData.ApplyProtocol(reply);
  for (const int32_t packId : reply.emoticonList) UserEmoticon.AddPack(packId);
  for (const int32_t skinId : reply.diceSkinList) UserDiceSkin.AddSkin(skinId);
}

void UserDataManager::ApplyProtocol(const protocol::SC_QUEST_LIST& reply) {
  questListData.ApplyProtocol(reply);
  // Reads `UserRank`, not this reply, so the previous season must already be known there for the
  // effect to start.
  if (IsNewSeasonFirstLogin()) questListData.SeasonQuestEffectActive();
  // Progress is pushed from now on, also before the lobby has opened.
  ClientData::Instance().QuestCallBack();
}

void UserDataManager::ApplyProtocol(const protocol::SC_EVENT_INFO& reply) {
  userEvent.ApplyProtocol(reply);
  for (const protocol::EVENT_QUEST& event : Counted(reply.eventQuest, reply.eventQuestCount))
    questListData.ApplyProtocol(event);
  UserRivalLeague.ApplyProtocol(reply);
  UserEventDiscount.ApplyProtocol(reply.eventDiscount, false);
  UserCardCraft.ApplyProtocol(reply.cardCraftInfo);
  UserCardCraft.ApplyProtocol(reply.eventCardCraft, false);
  // Replaces the whole list. Its order is the ranking, from which `IsLastTopRankGuild` derives the
  // place.
  m_lastTopRankGuilds = reply.lastGuildRankerList;
}

// A chosen skin wins even if the table lacks it: the result is then 0, with no fallback to the
// account's hero.
uint32_t UserDataManager::currentCharacterId() const {
  const uint32_t skinId = ClientData::Instance().saveSkinID;
  return skinId != 0 ? HeroOfSkin(skinId) : characterData.userAccountData.characterID;
}

// The span borrows the hero's card array, so use it at once and do not keep it across a collection
// update. An unknown hero gives an empty span.
std::span<const uint32_t> UserDataManager::SavedDeck(uint32_t heroId) const {
  const UserCharacterItemPtr hero = collectionData.FindCharacterItemWithID(heroId);
  return hero ? hero->cardArray : std::span<const uint32_t>();
}

bool UserDataManager::isLevelForDeckCheck() const { return characterData.userAccountData.level >= kFirstLevelWithDeck; }

// An empty span also passes `all_of`, so a hero without a collection entry counts as having an
// empty deck.
bool UserDataManager::IsNoticeEmptyCurrentDeck() const {
  return isLevelForDeckCheck() &&
         std::ranges::all_of(SavedDeck(currentCharacterId()), [](uint32_t card) { return card == 0; });
}

// Empty slots hold 0 and are skipped; what remains are the cards for which the table has no player
// view.
std::vector<uint32_t> UserDataManager::CardDeckSetting(std::span<const uint32_t> cardArray) {
  return Filter(cardArray,
                [](uint32_t card) { return card != 0 && !Tables().actionCardDataTable().FindPlayerCardView(card); });
}

std::vector<uint32_t> UserDataManager::CardDeckSetting(uint32_t charId) const {
  return CardDeckSetting(SavedDeck(charId != 0 ? charId : currentCharacterId()));
}

// Looks at the deck of the hero whose skin is saved for the event modes, which may differ from
// `currentCharacterId`. Without the table no card counts as barred.
bool UserDataManager::HasBanCardInUserDeck() const {
  ClientTables::Instance().data().LoadTeamBattleTable();
  const tables::TeamBattleEventTable* table = Tables().teamBattleEventTable();
  const std::span<const uint32_t> deck = SavedDeck(HeroOfSkin(collectionData.SavedMobjackSkinId()));
  return table && std::ranges::any_of(deck, [&](uint32_t card) { return table->IsNotAvaliableCard(card); });
}

void UserDataManager::HandleEnterEventModeUserLevelLimit(protocol::GameMode gameMode, const Action& passAction) const {
  const tables::Config* config = userEvent.GetConfig(gameMode);
  // A mode without a config has no limit, and a level equal to the limit is enough: with a limit
  // of 10, level 10 passes and level 9 gets the message.
  if (!config || characterData.userAccountData.level >= config->EnterLimitUserLv) return passAction();
  MessageDialog::DoModal("", Etc("EventModeEnterLimitUserLvPopup", config->EnterLimitUserLv));
}

// A ready player still has to pass the mode's own level limit. Otherwise the action is handed to
// the warning dialog, and that limit is not consulted.
void UserDataManager::HandleBossjackLimit(const Action& action) const {
  if (IsReadyForBossMatch()) return HandleEnterEventModeUserLevelLimit(protocol::GameMode::MONSTER_JACK, action);
  MessageDialog::DoModal("", Etc("DidezovUrazBossMatchingWanning"), BtnType::OkCancel, action);
}

int32_t UserDataManager::IsLastTopRankGuild(const std::string& guildName, uint64_t guildCode) const {
  // Without this guard, a player outside any guild could match a record whose code is 0 or whose
  // name is empty.
  if (guildCode == 0 && guildName.empty()) return 0;
  const protocol::GUILD_SIMPLE* guild = FindIf(m_lastTopRankGuilds, [&](const auto& each) {
    return each.guildCode == guildCode || each.guildName == guildName;
  });
  // The pointer's distance from the start is the index, so the third guild has index 2 and place
  // 3.
  return guild ? static_cast<int32_t>(guild - m_lastTopRankGuilds.data()) + 1 : 0;
}

}  // namespace orvane::inline client
