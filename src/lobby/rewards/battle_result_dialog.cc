/*
 * Shows a finished match as one column per side, each with its line-up, the cards it played and a
 * bar for every figure. DoModal creates the dialog, fills the map, the turns and the empty row
 * that Build left for the sides, and shows it last. The figures come from a table whose rows point
 * at fields of BattlePlayerInfo, so one loop serves both sides. The version of the record decides
 * which rows and labels appear. DoModal_Wanted trims the decks first and then takes the same path.
 */
#include "lobby/rewards/battle_result_dialog.h"

#include <algorithm>

#include "client/account/collection/collection_records.h"
#include "client/account/result_battle_info.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/animation/tween.h"
#include "lobby/rewards/player_plate.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/const_data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/map_table.h"

namespace orvane::lobby {
namespace {

/// One line of the figures.
struct BattleFigure {
  const char* key = nullptr;
  // A pointer to a member, so that a row names a field without being bound to a side; BuildSide
  // applies it to the side it draws.
  int32_t BattlePlayerInfo::* value = nullptr;
  /// What fills its bar.
  float full = 0;
  // The lowest DataVersion whose records hold this figure.
  int32_t sinceVersion = 0;
};

// Rows without a fourth value count from version 0. A record of version 0 thus shows the first
// four lines and one of version 1 all six. Every row needs its third value, because BuildFigure
// divides by it and the default is 0.
constexpr BattleFigure kBattleFigures[] = {
    {"BattleAttackDamage", &BattlePlayerInfo::AttackDamage, 100},
    {"BattleHitDamage", &BattlePlayerInfo::HitDamage, 100},
    {"BattleMaxDamage", &BattlePlayerInfo::MaxDamage, 100},
    {"BattleHealth", &BattlePlayerInfo::Health, 100},
    {"BattleHeroLevel", &BattlePlayerInfo::HeroLevel, 20, 1},
    {"BattleGetGold", &BattlePlayerInfo::GetGold, 200, 1},
};

void BuildLineUp(theme::Kit& ui, const BattlePlayerInfo& side) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(side.CharSkinID);
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(side.BaseID);
  ui.Row().Gap(12).Holds([&] {
    // An unknown skin or fort gives an empty sprite, but the portrait is still added and keeps its
    // place in the row.
    ui.Portrait(96, skin ? SpriteOf(skin->atlasName, skin->portraitNameInAtlas) : Sprite());
    ui.Portrait(96, fort ? SpriteOf(fort->atlasName, fort->portraitNameInAtlas) : Sprite());
    ui.Embed<PlayerPlate>().Grow()->Set(side.NickName, side.GuildName, side.Flag, side.RankScore);
  });
  ui.Tag(Etc(side.WinLose ? "ResultWinTitle" : "ResultLoseTitle"),
         side.WinLose ? theme::kActionColor : theme::kRaisedColor)
      .Anchor(ui::kTop, 0, 18);
}

// Only the cards that the record names: a side that brought no deck, as in the tutorial, shows none rather than
// stand-ins that were never played.
void BuildPlayedDeck(theme::Kit& ui, const std::vector<protocol::CARD_INFO>& deck) {
  constexpr float kCardWidth = 124;
  // The rented mark hangs below its card, so that it hides none of the card's text.
  constexpr float kRentedDrop = 40;
  const tables::ActionCardDataTable& cards = Tables().actionCardDataTable();
  std::vector<std::pair<const tables::ActionCardData*, bool>> shown;
  // Stops at the shorter of the deck and the slot count. Ids that the card table does not know are
  // skipped, so the row may hold fewer cards than the deck.
  for (size_t slot = 0; slot < std::min(deck.size(), kDeckSlotCount); ++slot) {
    if (const tables::ActionCardData* card = cards.FindCard(deck[slot].itemId))
      shown.emplace_back(card, deck[slot].grade == 0);
  }
  // Returns before the row is made, so that an empty deck leaves no padded gap above the figures.
  if (shown.empty()) return;
  // The bottom padding equals the drop of the rented mark, which keeps the mark clear of the first
  // figure below.
  ui.Row().Centered().Gap(14).Padding(0, 10, 0, kRentedDrop).Holds([&] {
    for (const auto& [card, isRented] : shown) {
      ui.Stack([&] {
        ui.Embed<match::PlayerActionCardUiMinor>(kCardWidth)->SetCardData(card);
        if (isRented) ui.Tag(Etc("BattleCardRented"), theme::kMagicColor).Anchor(ui::kBottom, 0, -kRentedDrop);
      });
    }
  });
}

void BuildFigure(theme::Kit& ui, const BattleFigure& figure, int32_t value, Color color) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    ui.Label(theme::Left(theme::Sized(theme::kSmall, 24)), Etc(figure.key)).Width(200).OneLine();
    // The added 1 leaves a sliver of bar even for nothing: out of 100, a value of 0 slides to
    // 0.01, 49 to 0.5 and 99 to 1. The label beside it shows the plain value.
    ui.ProgressBar(color, 22).Grow()->SlideTo((static_cast<float>(value) + 1) / figure.full, 1).SetEase(Ease::kLinear);
    ui.Label(theme::Right(theme::kStrong), std::to_string(value)).Width(76).OneLine();
  });
}

void BuildSide(theme::Kit& ui, const BattlePlayerInfo& side, int32_t dataVersion, Color color) {
  ui.Column().Grow().Background(theme::kWell).Padding(24, 32, 24, 24).Gap(14).Holds([&] {
    BuildLineUp(ui, side);
    BuildPlayedDeck(ui, side.CardList);
    for (const BattleFigure& figure : kBattleFigures) {
      if (dataVersion >= figure.sinceVersion) BuildFigure(ui, figure, side.*figure.value, color);
    }
  });
}

}  // namespace

// Works on its own copy of the side and overwrites just the six figures; names, cards, flag and
// outcome pass through as they came.
BattlePlayerInfo WithFigures(BattlePlayerInfo side, const ResultBattleInfo& statistics, bool isLocal) {
  side.AttackDamage = isLocal ? statistics.LocalAttackDamage : statistics.OtherAttackDamage;
  side.HitDamage = isLocal ? statistics.LocalHitDamage : statistics.OtherHitDamage;
  side.MaxDamage = isLocal ? statistics.LocalMaxDamage : statistics.OtherMaxDamage;
  side.Health = isLocal ? statistics.LocalHealth : statistics.OtherHealth;
  side.HeroLevel = isLocal ? statistics.LocalHeroLevel : statistics.OtherHeroLevel;
  side.GetGold = isLocal ? statistics.LocalGetGold : statistics.OtherGetGold;
  return side;
}

BattleResultDialog* BattleResultDialog::DoModal(const BattleResultData& result, uint32_t mapId) {
  auto& dialog = Create<BattleResultDialog>();
  const tables::MapInfo* map = Tables().mapTable().GetMapInfo(mapId);
  dialog.m_map->SetActive(map != nullptr);
  if (map) {
    dialog.m_map->icon->SetSprite(SpriteOf(map->atlas, map->atlasImageName));
    dialog.m_map->label->SetText(Etc(map->nameAlias));
  }
  // Records of version 0 carry no turns, so the label is hidden rather than showing 0.
  dialog.m_turn->SetActive(result.DataVersion > 0);
  dialog.m_turn->SetText(Etc("BattleTurns", result.MatchTotalTurn));

  // A second kit, rooted at the row from Build, adds the columns there once the data is known.
  theme::Kit ui(*dialog.m_sides);
  for (const BattlePlayerInfo& side : result.BattlePlayerInfos) {
    // The first side in the list gets the own colour. It is recognised by its address, so the loop
    // has to go by reference; a copy would never match.
    BuildSide(ui, side, result.DataVersion,
              &side == &result.BattlePlayerInfos.front() ? theme::kOwnColor : theme::kOtherColor);
  }
  dialog.Show();
  return &dialog;
}

// Takes the result by value, so that the trimming below leaves the caller's decks whole.
BattleResultDialog* BattleResultDialog::DoModal_Wanted(BattleResultData result, uint32_t mapId) {
  const auto most = static_cast<size_t>(
      std::max(Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_PLAYER_CARD_COUNT), 0));
  for (BattlePlayerInfo& side : result.BattlePlayerInfos) {
    // Only ever shortens: a bare resize would also pad a smaller deck with blank cards.
    if (side.CardList.size() > most) side.CardList.resize(most);
  }
  return DoModal(result, mapId);
}

void BattleResultDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("ResultDetails"), {this, &BattleResultDialog::Close}, [&] {
      ui.Row().Centered().Gap(theme::kMargin).Holds([&] {
        m_map = ui.Amount();
        m_turn = ui.Label(theme::Colored(theme::kStrong, theme::kMutedColor)).OneLine();
      });
      // Stretching gives both columns the same height, even when one side has no deck row.
      m_sides = ui.Row().Gap(theme::kMargin).AlignItems(ui::Align::Stretch);
    }).Width(1620);
}

}  // namespace orvane::lobby
