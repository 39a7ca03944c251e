/*
 * Fills the screen shown while a match loads, with the local player on one side and the opponent
 * on the other. Build lays out two equal Side panels. SetData then takes the players from the room
 * that MainController holds, picks a tip and marks both sides as waiting, and
 * SetMatchLoadingOnePlayer later turns each side to complete on its own. Build must come before
 * the rest, as it makes the widgets they write to.
 */
#include "match/hud/match_load_data.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/scene/chance.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/hud_style.h"
#include "match/scene/game_modes.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::match {

namespace {

std::string GetRandomTip() {
  const auto& tips = Tables().textTable().records_GameTip;
  // Without tips there is no record to step to, so this has to be answered before one is drawn.
  if (tips.empty()) return "";
  return Tables().GetGameTipText(std::next(tips.begin(), RandomInt(0, Count(tips)))->id);
}

}  // namespace

void MatchLoadData::Build(theme::Kit& ui) {
  IsFullScreen = true;
  ui.Root().Fill();
  ui.Backdrop();
  ui.Column().Fill().Centered().Gap(theme::kMargin).Holds([&] {
    ui.Column().Gap(4).Holds([&] {
      ui.Localized(theme::Sized(theme::kTitle, 56), "LoadingTitleLoad");
      _description = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor));
    });
    ui.Row().Centered().Holds([&] {
      _playerInfo.Build(ui, true);
      ui.Column().Width(300).Centered().Holds([&] {
        ui.Localized(theme::Colored(theme::kBanner, theme::kActionColor), "LoadingVersus").With<theme::Pulse>();
        _rivalMatch = ui.Tag(Etc("LoadingRival"), theme::kOtherColor).Hidden();
      });
      _enemyInfo.Build(ui, false);
    });
    _tipMessage = ui.Label(theme::kBody).Size(1400, 80);
  });
}

// Both sides have the same layout; `isLocal` only picks the colour of the edge and the shade
// behind the portrait.
void MatchLoadData::Side::Build(theme::Kit& ui, bool isLocal) {
  ui.Column()
      .Background(theme::Edged(theme::kPanel, SideColor(isLocal)))
      .Size(520, 640)
      .Padding(theme::kMargin)
      .Gap(10)
      .With<theme::PopIn>()
      .Holds([&] {
        Portrait = ui.Portrait(280);
        SkinName = ui.Label(theme::kTitle).OneLine();
        ui.Row().Centered().Gap(12).Holds([&] {
          ProfileIcon = ui.Icon(44);
          Name = ui.Label(theme::kHeading).Literal().OneLine();
          Flag = ui.Icon(36);
        });
        Title = ui.Label(theme::kSmall).OneLine();
        ui.Row().Centered().Gap(6).Holds([&] {
          TopGuildTextFx = ui.Emoji("✨", 24).Name("TopGuildSparkle").Hidden();
          GuildName = ui.Label(theme::kSmall).Literal().OneLine();
        });
        WinningStreak = ui.Label(theme::Colored(theme::kStrong, theme::kAmberColor)).OneLine();
        ui.Spacer();
        Loading = ui.Label(theme::kStrong);
      });
  Portrait->SetShade(isLocal ? theme::kOwnShadeColor : theme::kOtherShadeColor);
}

// Can be const because it changes the widgets that the side refers to, not the references
// themselves.
void MatchLoadData::Side::UpdatePlayerInfo(const PlayerInfo& player) const {
  // A random pick has no skin to show yet, and neither has an id that is not in the table. Both
  // get the unknown hero's portrait and the name for a random hero.
  const tables::CharacterSkin* skin =
      player.IsRandom ? nullptr : Tables().characterSkinTable().FindCharacterSkin(player.characterSkinId);
  Portrait->Set(skin ? SpriteOf(skin->atlasName, skin->portraitNameInAtlas)
                     : SpriteOf("Character", "unknownhero_B_001"));
  SkinName->SetText(skin ? HeroText(skin->nameAlias) : Etc("RandomPlayHeroName"));
  // The streak is used twice: it first selects the text, and then fills in the number.
  WinningStreak->SetText(
      Etc(Tables().rankModeTable().GetWinningStreakText(player.StraightWinCount), player.StraightWinCount));
  ProfileIcon->SetSprite(GetProfileIconSprite(player.playerProfileIcon));
  Name->SetText(player.playerName);
  Flag->SetSprite(GetFlagSprite(player.countryCode));
  ShowPlayerTitle(*Title, player.playerTitle);

  // A player without a guild is ruled out first, so an empty name is never looked up. Only an
  // answer of exactly 1 earns the special colour and the sparkle.
  const bool isTopGuild = !player.GuildName.empty() && UserData().IsLastTopRankGuild(player.GuildName, 0) == 1;
  GuildName->SetActive(!player.GuildName.empty());
  GuildName->SetText(player.GuildName);
  GuildName->SetColor(isTopGuild ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : theme::kMutedColor);
  TopGuildTextFx->SetActive(isTopGuild);
}

void MatchLoadData::SetData() {
  PlaySFX("lobby_pvp_chime");
  _description->SetText(Etc(CurrentGameMode() == GameMode::Training ? "LoadingTitlePvE" : "LoadingTitlePvP"));
  _tipMessage->SetText(GetRandomTip());
  // Done before the room is read, so both sides say that they are waiting even when a player is
  // not found below.
  SetMatchLoadingAll(false);

  const RoomInfo& room = MainController::Instance().roomInfo;
  if (const PlayerInfoPtr local = room.FindLocalPlayer()) _playerInfo.UpdatePlayerInfo(*local);
  // The first player who is not the local one. In a room with more players, the others are not
  // shown.
  const PlayerInfoPtr enemy =
      FirstOrDefault(room.Players, [](const PlayerInfoPtr& each) { return !each->isLocalPlayer; });
  // With no opponent, their panel and the rival tag stay as they were; after Build the tag is
  // hidden.
  if (!enemy) return;
  _enemyInfo.UpdatePlayerInfo(*enemy);
  UpdateRivalMatch(*enemy);
}

// The tag needs both a relayed match and a rival, and the rival league is not asked in other
// matches.
void MatchLoadData::UpdateRivalMatch(const PlayerInfo& otherPlayerInfo) {
  _rivalMatch->SetActive(IsRelayedMatch() && UserData().UserRivalLeague.IsMyRival(otherPlayerInfo.playerCode));
}

void MatchLoadData::SetMatchLoadingAll(bool isComplete) {
  SetMatchLoadingOnePlayer(true, isComplete);
  SetMatchLoadingOnePlayer(false, isComplete);
}

// Touches one side only, so one player can be shown as complete while the other is still loading.
void MatchLoadData::SetMatchLoadingOnePlayer(bool isLocalPlayer, bool isComplete) {
  ui::Label& state = *(isLocalPlayer ? _playerInfo : _enemyInfo).Loading;
  state.SetText(Etc(isComplete ? "LoadingTitleComplete" : "LoadingTitleWait"));
  state.SetColor(isComplete ? theme::kHealthColor : theme::kMutedColor);
}

}  // namespace orvane::match
