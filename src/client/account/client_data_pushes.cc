/*
 * Brings the account up to date when the game server sends something unasked. Two functions
 * register the handlers with the network listener, the quest handler apart from the rest. A
 * handler first writes the push into the user data and only then publishes an event, refreshes the
 * lobby or queues a pop-up, so that whatever redraws finds the new values. Flags of ClientData let
 * a dialog or a purchase hold back part of that display while the data are still taken.
 */
#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "core/event_aggregator.h"
#include "protocol/records/friends.h"
#include "protocol/records/guild.h"

namespace orvane::inline client {

namespace {

// Null while there is no network object. The connection need not be Ready, so handlers can be
// registered before the log-in is complete.
SocketNetworkListener* PushListener() {
  const SocketNetwork* server = NetworkManager::socketNetworkInstance();
  return server ? &server->networkListener() : nullptr;
}

}  // namespace

// Without a network object nothing is registered and nothing is remembered, so the call has to be
// made again once there is one. Repeating it is harmless, as taken slots are left alone.
void ClientData::NetworkCallbackInitialize() {
  SocketNetworkListener* listener = PushListener();
  if (!listener) return;
  listener->delegateUnitInfo.AddWhenEmpty({this, &ClientData::OnUnitDataRefresh});
  listener->delegateItemInfo.AddWhenEmpty({this, &ClientData::OnItemDataRefresh});
  listener->delegateResourceInfo.AddWhenEmpty({this, &ClientData::OnResourceDataRefresh});
  listener->delegateCardInfo.AddWhenEmpty({this, &ClientData::OnCardDataRefresh});
  listener->delegateMailSync.AddWhenEmpty({this, &ClientData::OnMailSyncRefresh});
  listener->delegateEquipInfo.AddWhenEmpty({this, &ClientData::OnEquipItemRefresh});
  listener->delegatePlayerLevel.AddWhenEmpty({this, &ClientData::OnPlayerLevelRefresh});
  listener->delegateFriendRecvSync.AddWhenEmpty({this, &ClientData::OnFriendSyncRefresh});
  listener->delegateGuildRecvSync.AddWhenEmpty({this, &ClientData::OnGuildSyncRefresh});
}

// Registered by a call of its own: until this has run, quest pushes do not reach
// OnQuestSyncRefresh.
void ClientData::QuestCallBack() {
  SocketNetworkListener* listener = PushListener();
  if (listener) listener->delegateQuestSync.AddWhenEmpty({this, &ClientData::OnQuestSyncRefresh});
}

void ClientData::OnUnitDataRefresh(const protocol::SC_UNIT_INFO& push) {
  UserData().ApplyProtocol(push);
  LobbyHooks::Instance().NoticeUIInit();
}

// The item's type decides where the push goes. An id that the item list does not know is dropped,
// and so are the types without a case here.
void ClientData::OnItemDataRefresh(const protocol::SC_ITEM_INFO& push) {
  const auto [id, stack] = push.updatedItem;
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(id);
  if (!item) return;

  switch (item->type) {
    case tables::ItemType::KeySaver:
      // The collection is changed before the event goes out, so that listeners read the new stack.
      MyCollection().AddItemData(id, stack);
      EventAggregator::Publish(events::DungeonPassKeyRefresh{});
      break;
    case tables::ItemType::CraftCrystal:
      MyCollection().AddItemData(id, stack);
      EventAggregator::Publish(events::CrystalRefresh{});
      break;
    case tables::ItemType::Ticket:
      // The stack replaces the ticket count; it is not added to it.
      MyAccount().eventModeTicketCount = stack;
      LobbyHooks::Instance().SetEventModeAdmission();
      break;
    // Emoticon packs and dice skins are simply owned, so the stack plays no part.
    case tables::ItemType::Emoticon: UserData().UserEmoticon.AddPack(id); break;
    case tables::ItemType::DiceSkin: UserData().UserDiceSkin.AddSkin(id); break;
    default: break;
  }
}

void ClientData::OnResourceDataRefresh(const protocol::SC_RESOURCE_INFO& push) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(push.updatedResource.itemId);
  if (!item) return;
  // The money is updated before `resourceEffect` is tested. During a purchase the amounts are
  // therefore right even though the lobby is not told.
  UserData().moneyData.ApplyProtocol(push, item->type);
  if (resourceEffect) return;

  const LobbyHooks& lobby = LobbyHooks::Instance();
  // Only gold and cash have a particle effect; other resources just refresh the numbers.
  if (item->type == tables::ItemType::Gold || item->type == tables::ItemType::Cash)
    lobby.PlayResourceParticle(item->type);
  lobby.RefreshViewModel();
  lobby.NoticeUIInit();
}

void ClientData::OnCardDataRefresh(const protocol::SC_CARD_INFO& push) {
  UserData().ApplyProtocol(push);
  LobbyHooks::Instance().NoticeUIInit();
  // The card is already in the collection at this point. With the flag set, any block on input
  // also stays in place, since the line that lifts it is skipped.
  if (CardCraftGet) return;
  LoadingBlock(false);
  LobbyRewardPopupQueue(RewardType::Card, push.updatedCard.itemId);
}

void ClientData::OnQuestSyncRefresh(const protocol::SC_QUEST_SYNC& push) {
  // The clock comes first, so the quests are applied with the server time that arrived with them.
  ServerTimeRefresh(push.serverTime);
  UserData().questListData.ApplyAddData(push);
  LobbyHooks::Instance().NoticeUIInit();
}

void ClientData::OnMailSyncRefresh(const protocol::SC_MAIL_SYNC& push) {
  ServerTimeRefresh(push.serverTime);
  UserData().ApplyProtocol(push);
  LobbyHooks::Instance().NoticeUIInit();
}

// The friend lists and the lobby's red dot follow at once what another player has done, as they would after a sync
// of the player's own.
void ClientData::OnFriendSyncRefresh(const protocol::SC_FRIEND_SYNC& push) {
  UserFriends& friends = UserData().userFriends;
  friends.RefreshMyData();
  // The event and the lobby notice sit in the callback, so they wait until the friend data call it
  // instead of running right after this line.
  friends.ApplyProtocol(push, {this, [] {
                                 EventAggregator::Publish(events::FriendNews{});
                                 LobbyHooks::Instance().NoticeUIInit();
                               }});
}

// The guild's screens follow at once a member who has joined, left or changed grade, as they would after a sync of the
// player's own.
void ClientData::OnGuildSyncRefresh(const protocol::SC_GUILD_SYNC& push) {
  // No callback is involved here, unlike with friends: the guild data are applied, and the event
  // follows directly.
  UserData().userGuild.ApplyProtocol(push);
  EventAggregator::Publish(events::GuildNews{});
  LobbyHooks::Instance().NoticeUIInit();
}

void ClientData::OnEquipItemRefresh(const protocol::SC_EQUIP_INFO& push) {
  UserData().ApplyProtocol(push.updatedEquip);
  LobbyHooks::Instance().NoticeUIInit();
}

// The level goes both to the character data and to the collection, whether or not the pop-up is
// silenced. Silencing also skips the request for a rating at levels 5 and 10, because that is
// raised where the pop-up is queued.
void ClientData::OnPlayerLevelRefresh(const protocol::SC_PLAYER_LEVEL& push) {
  UserData().characterData.ApplyProtocol(push);
  MyCollection().ApplyProtocol(push);
  if (!SilenceLevelUpLobbyRewardPopup) LobbyRewardPopupQueue(RewardType::Levelup, push.level);
}

// On success the pushed amount replaces the wallet's stones. Any other code takes the path below,
// which leaves the wallet untouched.
void ClientData::OnStoneRefresh(const protocol::SC_NFT_STONEMINING& push) {
  if (push.errorCode == protocol::NFTErrorCode::Success) {
    UserData().UserWallet.Stone = push.stone;
    LobbyHooks::Instance().ShowStoneGain();
    return;
  }
  Loading::Instance().Hide();
  // The pending request is cancelled and the loading screen hidden before the dialog opens, so
  // that the player is not left waiting behind the message.
  if (SocketNetwork* server = NetworkManager::socketNetworkInstance()) server->CancelRequestProcess();
  MessageDialog::DoModal(Tables().GetNFTErrorText(push.error), "");
}

}  // namespace orvane::inline client
