/*
 * Ties the path of each ranking dialog, row and picture to the function that builds it, so that
 * they can be found by path.
 */
#include "lobby/ranking/ranking_templates.h"

#include "client/theme/templates.h"
#include "lobby/ranking/hall_of_fame_dialog.h"
#include "lobby/ranking/rank_dialog.h"
#include "lobby/ranking/rank_items.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/ranking/season_info_dialog.h"

namespace orvane::lobby {

void RegisterRanking() {
  // Must run before a template is looked up, as `RankRewardDialog` does with `FindTemplate` for
  // its rows. Parts embedded by their parent, such as `RankRewardItemIcon`, need no entry; a new
  // cell type taken by path does.
  AddTemplates({
      {RankDialog::kPath, ui::BuildAs<RankDialog>},
      {RankItem::kPath, ui::BuildAs<RankItem>},
      {RankItemCategory::kPath, ui::BuildAs<RankItemCategory>},
      {RankRewardDialog::kPath, ui::BuildAs<RankRewardDialog>},
      {RankRewardItem::kPath, ui::BuildAs<RankRewardItem>},
      {RankRewardItemExplain::kPath, ui::BuildAs<RankRewardItemExplain>},
      {SeasonInfoDialog::kPath, ui::BuildAs<SeasonInfoDialog>},
      {HallOfFameDialog::kPath, ui::BuildAs<HallOfFameDialog>},
      {SeasonListDialog::kPath, ui::BuildAs<SeasonListDialog>},
      {SeasonListDialogItem::kPath, ui::BuildAs<SeasonListDialogItem>},
      {SeasonTitleArt::kPath, ui::BuildAs<SeasonTitleArt>},
      {SeasonLadderArt::kPath, ui::BuildAs<SeasonLadderArt>},
      {SeasonRewardsArt::kPath, ui::BuildAs<SeasonRewardsArt>},
  });
}

}  // namespace orvane::lobby
