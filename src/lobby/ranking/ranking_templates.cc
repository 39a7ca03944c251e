#include "lobby/ranking/ranking_templates.h"

#include "client/theme/templates.h"
#include "lobby/ranking/rank_dialog.h"
#include "lobby/ranking/rank_items.h"

namespace orvane::lobby {

void RegisterRanking() {
  AddTemplates({
      {RankDialog::kPath, ui::BuildAs<RankDialog>},
      {RankItem::kPath, ui::BuildAs<RankItem>},
      {RankItemCategory::kPath, ui::BuildAs<RankItemCategory>},
  });
}

}  // namespace orvane::lobby
