#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/account/collection/user_collection.h"
#include "client/account/collection/user_cosmetics.h"
#include "client/account/events/event_offers.h"
#include "client/account/events/user_event.h"
#include "client/account/events/user_quest_list.h"
#include "client/account/ranking/user_rank.h"
#include "client/account/ranking/user_rival_league.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/social/user_friends.h"
#include "client/account/social/user_guild.h"
#include "client/account/social/user_profile_data.h"
#include "client/account/user_account.h"
#include "client/account/user_mail_list.h"
#include "client/account/user_money.h"
#include "client/account/user_videos.h"
#include "client/account/user_wallet.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// The client's copy of the account. It owns every model and hands each reply of the game server to those concerned.
/// Nothing of it is stored on the device: the log-in fills it, and a soft restart drops it.
class UserDataManager final : public Singleton<UserDataManager> {
 public:
  UserAccount characterData;
  UserMoney moneyData;
  UserCollection collectionData;
  UserMailList mailListData;
  UserQuestList questListData;
  UserEvent userEvent;
  UserFriends userFriends;
  UserGuild userGuild;
  UserLog logData;
  UserProfileData userProfile;
  client::UserEmoticon UserEmoticon;
  client::UserRank UserRank;
  client::UserRivalLeague UserRivalLeague;
  client::UserEventDiscount UserEventDiscount;
  client::UserDiceSkin UserDiceSkin;
  client::UserCardCraft UserCardCraft;
  client::UserVideos UserVideos;
  client::GuildBossRaidUserData GuildBossRaidUserData;
  client::UserWallet UserWallet;

  /// After a raid or a match the heroes' rests and the selection are asked for again.
  void ReleaseGuildBossRaidData() { GuildBossRaidUserData.Release(); }

  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  void ApplyProtocol(const protocol::SC_UNIT_LIST& reply);
  void ApplyProtocol(const protocol::SC_QUEST_LIST& reply);
  void ApplyProtocol(const protocol::SC_EVENT_INFO& reply);
  void ApplyProtocol(const protocol::SC_NFT_INFO& reply) { UserWallet.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_NFT_MININGRESULT& push) { UserWallet.ApplyProtocol(push); }
  void ApplyProtocol(const protocol::SC_BASESHOP_INFO_ALL& reply) { collectionData.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_BASESHOP_REFRESH& reply) { collectionData.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_UPGRADE_UNIT& reply) { collectionData.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_UNIT_INFO& push) { collectionData.ApplyProtocol(push); }
  void ApplyProtocol(const protocol::SC_CARD_INFO& push) { collectionData.ApplyProtocol(push); }
  void ApplyProtocol(const protocol::EQUIP_INFO& info) { collectionData.ApplyProtocol(info); }
  void ApplyProtocol(const protocol::SC_ARENA_MATCH_RESULT& reply) { collectionData.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_MAIL_LIST& reply) { mailListData.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_MAIL_SYNC& push) { mailListData.ApplyProtocol(push); }
  void ApplyProtocol(const protocol::SC_EVENTMODE_INFO& reply) { userEvent.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_FRIEND_ALL& reply) { userFriends.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_FRIEND_LIST& reply) { userFriends.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_RIVAL_RANKING_LIST& reply) { UserRivalLeague.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_SEASON_CHANGED_NOTICE& push) { UserRank.ApplyProtocol(push); }
  void ApplyProtocol(const protocol::SC_PLAYER_PROFILE& reply) { userProfile.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_PLAYER_RECORD& reply) { userProfile.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_PLAYER_HERO& reply) { userProfile.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_PLAYER_LEAGUE& reply) { userProfile.ApplyProtocol(reply); }

  /// The hero of the skin chosen for the next match, or else the account's selected hero.
  uint32_t currentCharacterId() const;
  /// Whether the player is far enough to be expected to have a deck.
  bool isLevelForDeckCheck() const;
  bool IsNoticeEmptyCurrentDeck() const;
  /// The cards of a deck that can no longer be played.
  static std::vector<uint32_t> CardDeckSetting(std::span<const uint32_t> cardArray);
  /// The same for a hero's saved deck; 0 is the current hero.
  std::vector<uint32_t> CardDeckSetting(uint32_t charId = 0) const;
  /// Whether the hero chosen for the event modes has a card that team battles bar.
  bool HasBanCardInUserDeck() const;

  /// Runs `passAction` if the player's level opens the mode, and else says so.
  void HandleEnterEventModeUserLevelLimit(protocol::GameMode gameMode, const Action& passAction) const;
  /// The same for the boss match; a beginner is warned instead, and may go on.
  void HandleBossjackLimit(const Action& action) const;

  bool IsNewSeasonFirstLogin() const { return UserRank.PrevSeason.has_value(); }
  /// The place, from 1, of the guild with this name or code among last season's best; 0 for any other.
  int32_t IsLastTopRankGuild(const std::string& guildName, uint64_t guildCode) const;

 private:
  std::span<const uint32_t> SavedDeck(uint32_t heroId) const;

  std::vector<protocol::GUILD_SIMPLE> m_lastTopRankGuilds;
};

inline UserDataManager& UserData() { return UserDataManager::Instance(); }
inline UserAccountData& MyAccount() { return UserData().characterData.userAccountData; }
inline UserCollection& MyCollection() { return UserData().collectionData; }

}  // namespace orvane::inline client
