/*
 * Keeps a short log of match events on the HUD. An event method words its line and hands it to
 * Tell, which colours it by the player it is about, and AddMessage queues it. OnFrame takes one
 * line from the queue once the last movement has ended, and ShowNextLine puts it on top and pushes
 * the others down. The labels are a fixed set made in Build and reused in rotation, so Build has
 * to run first.
 */
#include "match/hud/inform/game_history_ui.h"

#include <array>

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/hud/hud_style.h"
#include "match/scene/game_modes.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/item_data_table.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {

namespace {

constexpr float kHistoryMoveTime = 0.3f;
constexpr float kHistoryWidth = 400;
constexpr float kHistoryLineHeight = 30;
constexpr float kHistoryPadding = 14;
/// Older lines are fainter.
constexpr std::array kHistoryAlphas{1.0f, 0.9f, 0.8f, 0.7f};

// Measured from the top of the panel, with down being negative: place 0 gives -14, place 1 gives
// -44 and place 3 gives -104.
float HistoryLineY(int place) { return -kHistoryPadding - static_cast<float>(place) * kHistoryLineHeight; }

// A card item with no name of its own goes by the name of the card whose id is `itemValue`. Other
// items, and cards that are not found, give the item's own alias, which may be empty.
std::string_view NameKeyOf(const tables::ItemData& item, int itemValue) {
  if (!item.nameAlias.empty() || item.itemType != tables::ItemDataTable::ItemDataType::Card) return item.nameAlias;
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(static_cast<uint32_t>(itemValue));
  return card ? card->nameAlias : item.nameAlias;
}

}  // namespace

void GameHistoryUi::Build(theme::Kit& ui) {
  ui.Root().Size(kHistoryWidth, 0).PassThrough();
  m_frame = ui.Area().Background(kGlassPanel).Anchor(ui::kTopLeft).Size(kHistoryWidth, 0).Hidden().Holds([&] {
    // The number of alphas is also the number of lines that can show at once.
    for (size_t line = 0; line < kHistoryAlphas.size(); ++line) {
      ui.Label(theme::Left(theme::Sized(theme::kStrong, 20)))
          .Literal()
          .OneLine()
          .Anchor(ui::kTop)
          .Size(kHistoryWidth - 2 * theme::kGap, kHistoryLineHeight)
          .Into(textUis);
    }
  });
}

void GameHistoryUi::AddMessage(std::string text, Color color) {
  if (IsSpectator()) return;
  delayedMessages.push_back({std::move(text), color});
  // The log is put away while its player is out of the match, and what happened meanwhile is still worth reading when
  // they are back: the lines go in at once, without moving.
  if (active()) return;
  while (!delayedMessages.empty()) ShowNextLine(0);
}

// Lines that come together enter one after another, because each sets off new moves on the labels
// that the one before is still moving.
void GameHistoryUi::OnFrame() {
  if (delayedMessages.empty() || m_movement.isPlaying()) return;
  ShowNextLine(kHistoryMoveTime);
}

void GameHistoryUi::ShowNextLine(float seconds) {
  // Both callers check that a line is waiting. The last label comes to the front, A B C D becoming
  // D A B C; it is either still unused or holds the oldest line, which is dropped here.
  std::ranges::rotate(textUis, textUis.end() - 1);
  ui::Label& newest = *textUis.front();
  newest.SetText(delayedMessages.front().text);
  // A reused label still stands at the bottom, so it is made clear and put at the top at once; the
  // loop below then fades it in there.
  newest.SetColor(delayedMessages.front().color.WithAlpha(0));
  newest.box().SetAnchoredPosition({0, HistoryLineY(0)});
  delayedMessages.pop_front();

  showingUiCount = std::min(showingUiCount + 1, Count(textUis));
  for (int place = 0; place < showingUiCount; ++place) {
    ui::Label& line = *ValueAt(textUis, place);
    line.box().MoveAnchoredYTo(HistoryLineY(place), seconds);
    line.FadeTo(ValueAt(kHistoryAlphas, place), seconds);
  }
  m_frame->SetActive(true);
  // The height leaves padding above and below: two lines give 14 + 14 + 60 = 88. The resize lasts
  // as long as the moves and fades, so OnFrame can wait on it for them all.
  m_movement = m_frame->box().ResizeTo({kHistoryWidth, kHistoryPadding - HistoryLineY(showingUiCount)}, seconds);
}

void GameHistoryUi::Tell(const GamePlayer& about, std::string text) {
  using enum tables::ColorEnum;
  AddMessage(std::move(text), ColorOf(about.isLocalPlayer ? INGAME_ACTION_TEXT_BLUE : INGAME_ACTION_TEXT_RED));
}

void GameHistoryUi::Attack(const GamePlayer* attacker, const GamePlayer* defender) {
  Tell(*attacker, Etc("BroadcastAttack", attacker->PlayerName, defender->PlayerName));
}

void GameHistoryUi::AttackMonster(const GamePlayer* attacker, bool win) {
  Tell(*attacker, Etc(win ? "BroadcastMonsterWin" : "BroadcastMonsterLose", attacker->PlayerName));
}

// The sign picks the wording and the number is shown without it, so -3 reads as a loss of 3. Zero
// reads as healing.
void GameHistoryUi::AddHp(const GamePlayer* player, int amount) {
  Tell(*player, Etc(amount < 0 ? "BroadcastHPDecrease" : "BroadcastHeal", player->PlayerName, std::abs(amount)));
}

void GameHistoryUi::ObtainItem(const GamePlayer* player, const tables::ItemData* item, int itemValue) {
  if (item) Tell(*player, Etc("BroadcastItemGet", player->PlayerName, Etc(NameKeyOf(*item, itemValue))));
}

void GameHistoryUi::UseItem(const GamePlayer* player, const tables::ItemData* item) {
  if (item) Tell(*player, Etc("BroadcastItemUse", player->PlayerName, Etc(item->nameAlias)));
}

void GameHistoryUi::UseMagic(const GamePlayer* player, const tables::MagicData* magic) {
  if (magic) Tell(*player, Etc("BroadcastMagic", player->PlayerName, Etc(magic->nameAlias)));
}

void GameHistoryUi::UseCard(const GamePlayer* player, const tables::ActionCardData* card) {
  if (card && !card->cardUseAlias.empty()) Tell(*player, Etc(card->cardUseAlias, player->PlayerName));
}

void GameHistoryUi::AddCoin(const GamePlayer* player, int coins) {
  Tell(*player, Etc(coins < 0 ? "BroadcastGoldLose" : "BroadcastGoldGet", player->PlayerName, std::abs(coins)));
}

void GameHistoryUi::LevelUp(const GamePlayer* player) {
  Tell(*player, Etc("BroadcastLevelUp", player->PlayerName, player->PlayerLevel()));
}

// The line is about the prisoner, so it takes that side's colour even when the catcher is the
// local player.
void GameHistoryUi::MoveToPrison(const GamePlayer* player, const GamePlayer* catcher) {
  Tell(*player, catcher ? Etc("BroadcastCatch", catcher->PlayerName, player->PlayerName)
                        : Etc("BroadcastPrisonIn", player->PlayerName));
}

void GameHistoryUi::ExitPrison(const GamePlayer* player, bool success) {
  Tell(*player, Etc(success ? "BroadcastPrisonOutSuccess" : "BroadcastPrisonOutFail", player->PlayerName));
}

void GameHistoryUi::GameEnd(const GamePlayer* winner) {
  if (winner) Tell(*winner, Etc("BroadcastVictory", winner->PlayerName));
}

void GameHistoryUi::LeftToComputer(const GamePlayer* player) {
  Tell(*player, Etc("BroadcastLeftToComputer", player->PlayerName));
}

}  // namespace orvane::match
