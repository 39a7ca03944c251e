/*
 * Prepares the room for the tutorial match from three table rows: the map, the pupil and the
 * teacher. It seats the two players and then switches the game mode. When a row or the map is
 * missing it returns false; the room has been reset by then, but the game mode and the player's
 * selections are untouched.
 */
#include "lobby/shell/tutorial_room.h"

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

// The hero, name and base come from the row, while the country, player code and dice skin are the
// account's for both seats.
PlayerInfo TutorialSeat(const tables::TutorialData& row, uint32_t playerNumber) {
  const auto heroId = static_cast<uint32_t>(row.heroInfo);
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(heroId);
  // Looks up the league for zero points, whatever rank the player holds.
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(0);
  return {.playerNumber = playerNumber,
          .playerName = Etc(row.nickName),
          .characterId = heroId,
          .characterSkinId = skin ? skin->skinid : 0,
          .baseId = static_cast<uint32_t>(row.baseInfo),
          .characterlevel = static_cast<uint32_t>(row.heroGrade),
          .baselevel = 1,
          .playerLevel = 1,
          .countryCode = MyAccount().playerCountry,
          .playerLeague = league ? league->rankId : 0,
          .playerCode = MyAccount().playerCode,
          .DiceSkinID = UserData().UserDiceSkin.SelectedID};
}

}  // namespace

bool SetupTutorialInGameScene() {
  using enum tables::QuestInfoTable::DataType;
  RoomInfo& room = MainController::Instance().roomInfo;
  room.Reset();
  const auto& rows = Tables().questinfoTable().records_TutorialData;
  const tables::TutorialData* board = rows.Find(MAP);
  const tables::TutorialData* pupilRow = rows.Find(NEWBI);
  const tables::TutorialData* teacherRow = rows.Find(AI);
  if (!board || !pupilRow || !teacherRow || board->mapInfo == 0) return false;

  // These selections come before the seats, because TutorialSeat copies the selected dice skin.
  UserData().UserEmoticon.SelectPack(0);
  UserData().UserDiceSkin.SelectSkin(0);
  room.Init(static_cast<uint32_t>(board->mapInfo));
  room.PlaySeason = 0;

  PlayerInfo pupil = TutorialSeat(*pupilRow, 1);
  pupil.isLocalPlayer = true;
  pupil.GuildName = UserData().userGuild.HasGuildName();
  // Only the pupil's seat is given the account's collection.
  pupil.SetCollectionData(MyCollection());
  room.AddPlayer(std::move(pupil));

  PlayerInfo teacher = TutorialSeat(*teacherRow, 2);
  teacher.aiPlayer = true;
  room.AddPlayer(std::move(teacher));

  MainController::Instance().GameModeChange(GameMode::Tutorial);
  ClientTables::Instance().data().LoadTutorialTable();
  return true;
}

}  // namespace orvane::lobby
