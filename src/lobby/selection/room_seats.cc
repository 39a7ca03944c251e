/*
 * Fills the main controller's shared RoomInfo with the seats and the map that a match starts from.
 * SeatLocalPlayer goes first: it resets the room and seats the account with its hero, fort and
 * deck. A server reply or an outlaw's table row then supplies the opponent. The training and
 * Wanted functions refuse when there is no local seat, while SyncPVPMatchRoomData makes one, since
 * a spectator may come without it.
 */
#include "lobby/selection/room_seats.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/observ.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/net/play_guid.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "client/toolbox/random_picks.h"
#include "core/lists.h"
#include "lobby/selection/choices.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using protocol::MATCH_MEMBER;
using protocol::MatchType;

// Against a trainer or an outlaw the player always has the first number.
constexpr uint32_t kOwnNumber = 1;
constexpr uint32_t kComputerNumber = 2;

RoomInfo& PreparedRoom() { return MainController::Instance().roomInfo; }

/// The first member who has that code or, unless `local`, any other.
const MATCH_MEMBER* FindMember(const std::vector<MATCH_MEMBER>& members, uint64_t playerCode, bool local) {
  return FindIf(members, [&](const MATCH_MEMBER& member) { return (member.playerCode == playerCode) == local; });
}

// Adds an empty seat and fills it in place, so that callers can go on changing the seat that the
// room holds.
PlayerInfo& OtherPlayerAdd(const MATCH_MEMBER& member, bool isComputer) {
  PlayerInfo& seat = *PreparedRoom().AddPlayer({});
  seat.SetMemberData(member);
  seat.aiPlayer = isComputer;
  seat.BotLevel = member.botLevel;
  return seat;
}

/// A computer player without a profile, who owns all of its cards.
PlayerInfo& SeatComputer(const MATCH_MEMBER& member, std::string name) {
  // The local seat is used unchecked, so callers must make sure of it before they come here.
  PreparedRoom().FindLocalPlayer()->playerNumber = kOwnNumber;
  PlayerInfo& seat = OtherPlayerAdd(member, true);
  seat.playerNumber = kComputerNumber;
  seat.playerName = std::move(name);
  seat.playerTitle = seat.playerProfileIcon = 0;
  seat.StraightWinCount = 0;
  seat.GuildName.clear();
  // Grade 1 marks a card as owned, as it does in DeckOfHero.
  for (protocol::CARD_INFO& card : seat.deckData) card.grade = 1;
  return seat;
}

std::vector<protocol::CARD_INFO> DeckOfHero(const UserCharacterItem& hero) {
  std::vector<protocol::CARD_INFO> deck;
  for (const uint32_t cardId : hero.cardArray) {
    const UserCardItemPtr card = MyCollection().FindCardItem(cardId);
    // The bool becomes the grade, 1 or 0. Cards that are not owned stay in the deck with 0, which
    // keeps its length and order, and id 0 counts as owned.
    const bool isOwned = cardId == 0 || (card && card->get);
    deck.push_back({.itemId = cardId, .grade = isOwned});
  }
  return deck;
}

PlayerInfo SeatOfAccount() {
  const UserAccountData& account = MyAccount();
  const int32_t points = UserData().UserRank.RankPoint;
  // The league follows from the points, and is 0 when no row is found for them.
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(points);
  return {.isLocalPlayer = true,
          .playerName = account.nickName,
          .score = static_cast<float>(points),
          .playerLevel = static_cast<uint32_t>(account.level),
          .countryCode = account.playerCountry,
          .playerLeague = league ? league->rankId : 0,
          .playerTitle = account.titleId,
          .playerProfileIcon = account.titleIcon,
          .playerCode = account.playerCode,
          .StraightWinCount = account.winSteak,
          .GuildName = UserData().userGuild.HasGuildName(),
          .DiceSkinID = UserData().UserDiceSkin.SelectedID};
}

GameMode ModeOfMatchType(MatchType type) {
  if (type == MatchType::Friendship) return GameMode::Friend;
  return type == MatchType::AI ? GameMode::AI : GameMode::Pvp;
}

/// A spectator takes a player's slot, but the relay must know them by their own identifier.
void JoinRelayAs(RelayNetwork& relay, MATCH_MEMBER member, bool isSpectator) {
  // Changes a copy, so the member that the seat and the random seed are taken from keeps the
  // player's identifier.
  if (isSpectator) member.playGuid = GameServer().networkRequester().RelayGuid;
  relay.PvpMatchDataInit(member);
}

/// Trainers show off a special skin if their hero has one.
uint32_t TrainerSkin(uint32_t heroId) {
  const auto skins = Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(heroId);
  // A hero with nothing but a default skin leaves an empty list and no pick, and then gets the
  // default.
  const tables::CharacterSkin* skin = RandomPick(Filter(skins, [](const auto* each) { return !each->isDefault; }));
  if (!skin) skin = Tables().characterSkinTable().FindDefaultCharacterSkin(heroId);
  return skin ? skin->skinid : 0;
}

void ChangeTrainersHero(MATCH_MEMBER& trainer, uint32_t heroId) {
  if (trainer.chrInfo.itemId == heroId) return;
  trainer.chrInfo.itemId = heroId;
  trainer.chrInfo.skinId = TrainerSkin(heroId);

  const tables::EquipmentTable& equipment = Tables().equipmentTable();
  for (protocol::MATCH_UNIT& piece : trainer.equipList) {
    const tables::EquipmentInfo* worn = equipment.FindEquipInfo(piece.itemId);
    // Swaps each piece for the new hero's own in the same slot. A piece that is unknown, or has no
    // counterpart, stays as it is.
    if (const auto* own = worn ? equipment.FindEquipInfo(heroId, worn->slotNum) : nullptr) piece.itemId = own->id;
  }
}

MATCH_MEMBER MemberOfOutlaw(const tables::AIInfo& outlaw) {
  MATCH_MEMBER member;
  member.chrInfo = {outlaw.HeroID, static_cast<uint8_t>(outlaw.HeroGrade), outlaw.HeroSkinID};
  member.fortInfo = {outlaw.BaseID, static_cast<uint8_t>(outlaw.BaseGrade)};
  member.diceSkinId = outlaw.DiceSkinID;
  // The score is the upper end of the last rank, not a value from the outlaw's row.
  if (const tables::Rank* top = Tables().rankModeTable().FindLastRank())
    member.score = static_cast<float>(top->rankMax);

  const tables::WantedEventTable* table = Tables().wantedEventTable();
  // A missing table or card group leaves the deck empty and does not stop the match. The cards get
  // no grade here, because SeatComputer sets it.
  if (const tables::CardInfo* cards = table ? table->GetCardInfo(outlaw.cardGroupId) : nullptr) {
    for (const uint32_t cardId : cards->DeckCardIdList) member.cardList.push_back({.itemId = cardId});
  }
  return member;
}

}  // namespace

PlayerInfoPtr SeatLocalPlayer(const tables::CharacterSkin& chosenSkin, uint32_t chosenFortId) {
  ClientData& client = ClientData::Instance();
  const UserCollection& collection = MyCollection();
  const bool isRandom = client.IsRandomPlay();
  const auto hero =
      collection.FindCharacterItemWithID(isRandom ? RandomPick(client.RandomCharacters) : chosenSkin.characterid);
  const auto fort = collection.FindBaseItemWithID(isRandom ? collection.GetRandomPlayBase() : chosenFortId);

  // Comes before the checks, so that a refusal leaves no seats from an earlier match. Training and
  // Wanted matches then find no local seat and refuse as well.
  PreparedRoom().Reset();
  const uint32_t mapId = client.RotatedMapID();
  if (!hero || !fort || mapId == 0) return nullptr;

  // Runs before SeatOfAccount copies the account's dice skin, so the seat gets what is selected
  // after this call.
  UseCosmeticsOf(hero->id);
  PlayerInfo seat = SeatOfAccount();
  seat.characterId = hero->id;
  // In random play the chosen skin may belong to another hero, so the drawn hero's worn skin is
  // taken.
  seat.characterSkinId = isRandom ? WornSkinOf(hero->id) : chosenSkin.skinid;
  seat.characterlevel = static_cast<uint32_t>(hero->grade);
  seat.deckData = DeckOfHero(*hero);
  seat.SetCollectionData(collection);
  seat.baseId = fort->id;
  seat.baselevel = static_cast<uint32_t>(fort->grade);
  seat.IsBaseBoost = UserData().userEvent.GetBaseBoostBuff(fort->id).has_value();

  PreparedRoom().Init(mapId);
  return PreparedRoom().AddPlayer(std::move(seat));
}

bool SyncPVPMatchRoomData(const protocol::SC_ARENA_MATCH_START& reply) {
  if (reply.matchMembers.empty()) return false;
  const MATCH_MEMBER* own = FindMember(reply.matchMembers, MyAccount().playerCode, true);
  const bool isSpectator = own == nullptr;
  // A spectator's code matches nobody, so the first member takes the own side, and the search
  // below finds the first member with a different code.
  if (isSpectator) own = &reply.matchMembers.front();
  const MATCH_MEMBER* other = FindMember(reply.matchMembers, own->playerCode, false);
  // Up to here nothing has been changed, so a reply without a second player leaves the room and
  // the game mode alone.
  if (!other) return false;

  MainController& controller = MainController::Instance();
  controller.GameModeChange(ModeOfMatchType(reply.matchType));
  Observ::Instance().OBSERV = isSpectator;

  RoomInfo& room = PreparedRoom();
  // A spectator may have no prepared room, so it is opened here. A player's room was opened on
  // another map by SeatLocalPlayer, and MapId is replaced further down.
  if (isSpectator) room.Init(reply.mapId);
  const PlayerInfoPtr ownSeat = room.FindLocalPlayer();
  (ownSeat ? ownSeat : room.AddPlayer({}))->LocalDataSet(*own);
  OtherPlayerAdd(*other, reply.matchType == MatchType::AI);
  room.LocalPlayerIdx = own->slot;
  room.PlaySeason = reply.playSeason;

  // Without the relay the seats are known, but the match cannot be joined.
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (!relay) return false;
  JoinRelayAs(*relay, *own, isSpectator);
  // A sum does not depend on the order, so both players reach the same seed although each counts
  // itself as own.
  room.RandomSeed = SeedShareOf(own->playGuid) + SeedShareOf(other->playGuid);
  room.MapId = reply.mapId;

  if (controller.isFriendArenaOption) {
    // Comes after both seats are filled, so that the fixed levels replace those that the members
    // brought.
    for (const PlayerInfoPtr& seat : room.Players) seat->SetFixedLevelsForFriendArena();
  }
  return true;
}

bool SyncTrainingMatchRoomData(const protocol::SC_ARENA_MATCH_START& reply) {
  RoomInfo& room = PreparedRoom();
  const MATCH_MEMBER* own = FindMember(reply.matchMembers, MyAccount().playerCode, true);
  const MATCH_MEMBER* other = FindMember(reply.matchMembers, MyAccount().playerCode, false);
  const PlayerInfoPtr ownSeat = room.FindLocalPlayer();
  // Everything is checked before the first change, so a refusal leaves the room as it was.
  if (!own || !other || !ownSeat) return false;

  MainController::Instance().GameModeChange(GameMode::Training);
  ownSeat->LocalDataSet(*own);
  room.PlayGUID = own->playGuid;
  room.PlaySeason = reply.playSeason;
  room.LocalPlayerIdx = own->slot;

  MATCH_MEMBER trainer = *other;
  if (const tables::DiceSkin* dice = Tables().diceTable().GetRandomSkin(AppRandom())) trainer.diceSkinId = dice->id;
  ChangeTrainersHero(trainer, MainController::Instance().SelectedTrainerID);
  // Looked up only after the hero may have changed, so that the name fits the final skin. The
  // member's nickname stands in when the skin is unknown.
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(trainer.chrInfo.skinId);
  SeatComputer(trainer, skin ? HeroText(skin->nameAlias) : trainer.nickname);
  return true;
}

bool SeatWantedOpponent() {
  UserEvent& event = UserData().userEvent;
  event.SetWantedRandomInfo();
  if (!event.WantedAIInfo || !PreparedRoom().FindLocalPlayer()) return false;

  const tables::AIInfo& outlaw = *event.WantedAIInfo;
  PreparedRoom().MapId = outlaw.MapID;
  SeatComputer(MemberOfOutlaw(outlaw), Etc(outlaw.NameTextId)).WantedModeLevel = WantedLevel();
  return true;
}

int32_t WantedLevel() {
  const UserEvent& event = UserData().userEvent;
  const tables::Config* config = event.GetConfig(protocol::GameMode::WANTED);
  // With a WantedMaxLV of 10, stage 11 gives 10. Without a config the stage is not capped.
  return config ? std::min(event.WantedStage(), config->WantedMaxLV) : event.WantedStage();
}

}  // namespace orvane::lobby
