/*
 * The screen shown while a match is being found or a friend is awaited. `Init` comes first, with
 * the scene type, the cancel action and the tips for the player's rank. `Show` then counts up and
 * `FriendMatchShow` counts down; both go through `Open`, which resets the screen before a new
 * count starts. Tips run through a shuffled list, one for each opening or tap.
 */
#include "lobby/selection/player_matching_ui.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "lobby/selection/choices.h"
#include "lobby/selection/select_deck_ui.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::lobby {

void PlayerMatchingUi::Build(theme::Kit& ui) {
  ui.Root().Fill().Hidden();
  ui.Backdrop();
  ui.Column().At(0, 0).Width(1300).AlignItems(ui::Align::Center).Gap(40).Holds([&] {
    searchText = ui.Label(theme::Sized(theme::kTitle, 56));
    Glow = ui.Panel(theme::Glowing(theme::Solid(theme::kPanelColor, theme::kFullyRound))).Size(230).Holds([&] {
      SearchTime = ui.Label(theme::kBanner).Name("SearchTime").OneLine();
    });
    m_selectDeckUi = ui.Embed<SelectDeckUi>();
    m_randomDescriptionRoot = ui.Panel([&] { m_randomDescription = ui.Label(theme::kBody); });
    ui.Row().Name("NextTip").Height(90).Gap(theme::kGap).OnClick(this, &PlayerMatchingUi::OnClickNextTip).Holds([&] {
      ui.Emoji("💡", 44);
      m_tipMessage = ui.Label(theme::Left(theme::kBody)).MaxWidth(1200);
    });
    // The action is looked up at the press, so it can be supplied by `Init` after the layout
    // exists.
    ui.Button(Etc("ButtonInfoCancel"), theme::kDanger).Name("CancelMatching").Width(360).OnClick(this, [this] {
      onCancelMathcing();
    });
  });
}

// Meant to be called once, because the tips are added to whatever the list already holds.
void PlayerMatchingUi::Init(MatchSceneType sceneType, Action onCancel) {
  m_matchSceneType = sceneType;
  onCancelMathcing = std::move(onCancel);

  const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithPoint(UserData().UserRank.RankPoint);
  for (const tables::GameTip& tip : Tables().textTable().records_GameTip) {
    // Keeps the tips up to the player's own rank: at rank 3 those of 1, 2 and 3. Without a rank
    // the list stays empty and `ShowTip` hides the row.
    if (rank && tip.rankId <= static_cast<int32_t>(rank->rankId)) m_gameTipIDs.push_back(tip.id);
  }
  Shuffle_GlobalRandom(m_gameTipIDs);
}

void PlayerMatchingUi::Show() {
  Open("MatchingSearching");
  StartRoutine(CountUp());
}

void PlayerMatchingUi::FriendMatchShow(int32_t seconds) {
  Open("MatchingWaitFriend");
  StartRoutine(CountDown(seconds));
}

void PlayerMatchingUi::Open(std::string_view messageKey) {
  SetActive(true);
  // Ends the count of an earlier opening, which would otherwise write to the same label as the new
  // one. The callers start their routine only after this.
  StopRoutines();
  searchText->SetText(Etc(messageKey));
  SearchTime->SetText(0);

  const bool isRandomPlay = ClientData::Instance().IsRandomPlay();
  const PlayerInfoPtr seat = MainController::Instance().roomInfo.FindLocalPlayer();
  m_selectDeckUi->SetActive(!isRandomPlay);
  // Without a seat in the room the deck is set for hero id 0.
  m_selectDeckUi->DeckSetting(seat ? seat->characterId : 0);
  m_randomDescriptionRoot->SetActive(isRandomPlay && m_matchSceneType == MatchSceneType::RandomMatch);
  m_randomDescription->SetText(RandomPlayBonusText());
  ShowTip();
}

void PlayerMatchingUi::ShowSeconds(int32_t seconds) {
  PlaySFX("Tick");
  // Each new second gives the disc a small beat, from 108% back to its normal size.
  ScaleTo(Glow, 1.0f, 0.5f).From(1.08f);
  SearchTime->SetText(seconds);
}

Routine PlayerMatchingUi::CountUp() {
  const float start = GameTime();
  for (int32_t seconds = 1;; ++seconds) {
    // Each second is measured from the start, so the delays of single frames do not add up. After
    // a stall from 2.9 to 5.2 seconds, 3, 4 and 5 follow one another until the count has caught
    // up.
    co_await Until([&] { return ToInt(GameTime() - start) >= seconds; });
    ShowSeconds(seconds);
  }
}

Routine PlayerMatchingUi::CountDown(int32_t seconds) {
  while (true) {
    // The second is taken off before it is shown, so a wait of 30 opens at 29. At 0 the count
    // stays there and keeps ticking; it does not end the wait itself.
    seconds = std::max(seconds - 1, 0);
    ShowSeconds(seconds);
    co_await Seconds(1);
  }
}

void PlayerMatchingUi::ShowTip() {
  constexpr float kTipAlpha = 180.0f / 255;
  // The label's parent is the whole tip row, so the light bulb goes with it.
  m_tipMessage->node()->parent()->SetActive(!m_gameTipIDs.empty());
  m_tipMessage->SetText(Tables().GetGameTipText(ValueAt(m_gameTipIDs, m_tipIndex)));
  m_tipMessage->FadeTo(kTipAlpha, 0.8f).From(0.0f);
}

void PlayerMatchingUi::OnClickNextTip() {
  // Once every tip has been shown the list is shuffled anew. With three tips that happens on the
  // third tap, and the tip just shown may come up first again.
  if (++m_tipIndex >= Count(m_gameTipIDs)) {
    Shuffle_GlobalRandom(m_gameTipIDs);
    m_tipIndex = 0;
  }
  ShowTip();
}

}  // namespace orvane::lobby
