/*
 * Lays out and fills the plate that presents one player of a match. Build makes the widgets once,
 * with the sparkle hidden, and Set then writes a player's data into them. Parts that a player may
 * lack, such as the rank number, title or guild, are switched off so that they take no part in the
 * plate.
 */
#include "lobby/rewards/player_plate.h"

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::lobby {

void PlayerPlate::Build(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    ui.Stack([&] {
      m_league = ui.Icon(76);
      RankNumberImage = ui.Icon(30).Anchor(ui::kBottomRight);
    });
    ui.Column().Grow().Holds([&] {
      Title = ui.Label(theme::Left(theme::kSmall)).OneLine();
      PlayerName = ui.Label(theme::Left(theme::kHeading)).OneLine().Literal();
      ui.Row().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
        TopGuildTextFx = ui.Emoji("✨", 24).Name("TopGuildSparkle").Hidden();
        Guild = ui.Label(theme::Left(theme::kSmall)).OneLine().Literal().Grow();
      });
    });
    Country = ui.Icon(44);
  });
}

void PlayerPlate::Set(const std::string& name, const std::string& guildName, uint32_t country, int32_t score,
                      uint32_t titleId) {
  m_league->SetSprite(RankImage(score, false));
  // A score of zero or less has no rank number, so the small picture is hidden and its sprite is
  // not looked up.
  RankNumberImage->SetActive(score > 0);
  if (score > 0) RankNumberImage->SetSprite(RankImage(score, true));
  Country->SetSprite(GetFlagSprite(country));
  PlayerName->SetText(name);

  Title->SetActive(titleId != 0);
  Title->SetText(GetPlayerTitleText(titleId));
  if (Tables().playerInfoTable().FindTitleEffectActive(titleId) != 0) Title->SetColor(theme::kActionColor);

  Guild->SetActive(!guildName.empty());
  Guild->SetText(guildName);
  // A player without a guild is never compared with the ranking. The same answer decides both the
  // colour of the name and the sparkle beside it.
  const bool isTopGuild = !guildName.empty() && UserData().IsLastTopRankGuild(guildName, 0) == 1;
  if (isTopGuild) Guild->SetColor(ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD));
  TopGuildTextFx->SetActive(isTopGuild);
}

}  // namespace orvane::lobby
