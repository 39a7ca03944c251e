/*
 * Runs the screen that follows a match: who won, against whom, and what it brought. OnCreated
 * reads the match result and the client's own records, fills the fixed parts and starts
 * ShowResult. That routine triggers the win or lose clip, waits for it to end, and then starts
 * separate routines that count up rank points, gold and diamonds. The clip talks back through
 * named events, which Build connects to the handlers. The buttons open the details or lead back to
 * the lobby.
 */
#include "lobby/rewards/result_data.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/animation/animator.h"
#include "lobby/collection/nft_dialogs.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/rewards/flourishes.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

/// Whether the server settles matches of this kind with points and gold.
bool IsArenaMode(GameMode mode) {
  // The modes are listed as exceptions, so a mode added later counts as an arena mode until it is
  // named here.
  return mode != GameMode::Training && mode != GameMode::Friend && mode != GameMode::Tutorial &&
         mode != GameMode::Wanted;
}

// Answers null when no seat of that side is in the room, so callers must check before using it.
PlayerInfoPtr SeatOfSide(bool isLocal) {
  for (const PlayerInfoPtr& seat : MainController::Instance().roomInfo.Players) {
    if (seat->isLocalPlayer == isLocal) return seat;
  }
  return nullptr;
}

void ShowSeatOn(PlayerPlate& plate, const PlayerInfoPtr& seat) {
  plate.SetActive(seat != nullptr);
  if (seat) plate.Set(seat->playerName, seat->GuildName, seat->countryCode, ToInt(seat->score), seat->playerTitle);
}

// Identity and deck come from the seat, while the fight figures come from the client's record,
// which holds one set for the local player and one for the other.
BattlePlayerInfo BattleSideOf(const PlayerInfo& seat, bool hasWon) {
  const ResultBattleInfo& figures = ClientData::Instance().resultBattleInfo;
  const bool local = seat.isLocalPlayer;
  return {.CharSkinID = seat.characterSkinId,
          .BaseID = seat.baseId,
          .Level = static_cast<int32_t>(seat.playerLevel),
          .NickName = seat.playerName,
          .GuildName = seat.GuildName,
          .Flag = seat.countryCode,
          .RankScore = ToInt(seat.score),
          .WinLose = hasWon,
          .AttackDamage = local ? figures.LocalAttackDamage : figures.OtherAttackDamage,
          .HitDamage = local ? figures.LocalHitDamage : figures.OtherHitDamage,
          .MaxDamage = local ? figures.LocalMaxDamage : figures.OtherMaxDamage,
          .Health = local ? figures.LocalHealth : figures.OtherHealth,
          .HeroLevel = local ? figures.LocalHeroLevel : figures.OtherHeroLevel,
          .GetGold = local ? figures.LocalGetGold : figures.OtherGetGold,
          .CardList = seat.deckData};
}

// Shared by all the counts, so that amounts started together also finish together.
constexpr float kCountSeconds = 2;

/// The title drops in, a kept streak is announced as it lands, and the screen's own animation ends a moment later.
AnimatorController ResultStates() {
  constexpr float kDrop = 0.3f, kLanded = 0.9f, kEnd = 1.2f;
  AnimatorController states;
  states.State("Idle");
  for (const bool won : {true, false}) {
    Clip clip(kEnd);
    // The title stays at size 0 until 0.3 s, when the sound plays, and reaches full size at 0.9 s,
    // when the streak tag may appear. The end event at 1.2 s is the last thing in the clip.
    clip.Grow("Title", {{0, 0}, {kDrop, 0}, {kLanded, 1, Ease::kOutBack}})
        .Event(kDrop, "OnAniEventSound", won ? "ResultWin" : "ResultLose")
        .Event(kLanded, "OnAniEventWinStreakActive")
        .Event(kEnd, "OnAniEventEndAnimation");
    if (won) clip.Show(kLanded, "Celebration");
    // The state names double as the triggers that ShowResult sets, so they must stay the same in
    // both places.
    states.State(won ? "Win" : "Lose", std::move(clip)).OnTrigger();
  }
  return states;
}

}  // namespace

void ResultData::MoveToLobby() { OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby); }

void ResultData::Build(theme::Kit& ui) {
  const auto plate = [&](float x, Color side) {
    return ui.Embed<PlayerPlate>()
        .At(x, -240)
        .Width(480)
        .Padding(theme::kRadius)
        .Background(theme::Edged(theme::kPanel, side));
  };
  ui.Root().Fill();
  ui.Area().At(0, 390).Size(1200, 170).Holds([&] {
    ui.Area([&] {
        AddHalo(ui, 520);
        AddSparks(ui, 620).Hidden(false);
      })
        .Fill()
        .Name("Celebration")
        .Hidden();
    // The clips in ResultStates refer to the names Title here and Celebration above; a new name
    // has to be changed there as well.
    m_title = ui.Label(theme::Sized(theme::kBanner, 132)).Fill().Name("Title");
    WinStreakActive =
        ui.Tag(Etc("ResultWinStreak"), theme::kAmberColor).Anchor(ui::kBottom, 0, -36).Hidden().With<theme::PopIn>();
  });
  m_reason = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).At(0, 280).Width(1100).Hidden();
  m_ownPlate = plate(-580, theme::kOwnColor);
  m_otherPlate = plate(580, theme::kOtherColor);
  m_rewardRoot = ui.Panel([&] { BuildRewards(ui); }).At(0, -210).Width(520).Gap(10);
  ui.Buttons([&] {
      m_detailButton =
          ui.Button(Etc("ResultDetails"), theme::kQuiet).Name("Details").OnClick(this, &ResultData::OnClickDetailData);
      ui.Button(Etc("ResultContinue")).Name("Confirm").Width(320).OnClick(this, &ResultData::OnClickConfirm);
    }).Anchor(ui::kBottom, 0, 2 * theme::kMargin);
  m_equipNFT = ui.Embed<EquipNFT>().Anchor(ui::kBottomLeft, theme::kMargin, 2 * theme::kMargin).Hidden();

  Animator* animator = node()->Add<Animator>(ResultStates());
  animator->On("OnAniEventWinStreakActive", this, &ResultData::OnAniEventWinStreakActive);
  animator->On("OnAniEventEndAnimation", this, &ResultData::OnAniEventEndAnimation);
  // Sounds have no handler of their own: the event's text is the name of the sound, so each clip
  // chooses its own.
  animator->eventRaised.Add(this, [](const ClipEvent& event) {
    if (event.name == "OnAniEventSound") PlaySFX(event.text);
  });
}

void ResultData::BuildRewards(theme::Kit& ui) {
  // Builds one reward row. The label for the amount is stored through the reference, and the row
  // itself is returned so that the caller can hide it or add to it.
  const auto line = [&](const Sprite& picture, std::string_view key, Ref<ui::Label>& amount) {
    return ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Icon(44, picture);
      ui.Label(theme::Left(theme::Colored(theme::kStrong, theme::kMutedColor)), Etc(key)).Grow().OneLine();
      amount = ui.Label(theme::Right(theme::Sized(theme::kHeading, 38)), "0").Width(150).OneLine();
    });
  };
  line(Sprite::Emoji("🏆"), "ResultRankPoints", PlayerGetRankPoint);
  line(Sprite::Emoji("🪙"), "ResultGold", PlayerGetGold).Holds([&] {
    GoldEventImage = ui.Tag(Etc("ResultGoldEvent"), theme::kHealthColor).At(10, 0).Hidden();
  });
  WinStreakRewardActive = line(Sprite::Emoji("🔥"), "ResultStreakGold", WinStreakRewardText).Hidden();
  PlayerGetDiamondRoot = line(SpriteOf("Reward", "Pomerix_DIA_84"), "ResultDiamonds", PlayerGetDiamond);
}

void ResultData::OnCreated() {
  NetworkManager::Instance().RelayNetworkReset();
  m_animator = node()->Get<Animator>();
  m_matchResultData = MyCollection().MatchResultData;
  const GameMode mode = MainController::Instance().gameMode();
  // In arena modes the server's result decides, and a missing one counts as a loss. The other
  // modes use the outcome that the client recorded itself.
  m_isWin = IsArenaMode(mode) ? m_matchResultData && m_matchResultData->Result == protocol::MatchResult::Win
                              : ClientData::Instance().trainingResult;
  m_isWinStreakHold =
      m_matchResultData && m_matchResultData->MatchBonus.bonusType == protocol::MatchBonus::KeepWinStreak;

  WinStreakActive->SetActive(false);
  m_title->SetText(Etc(m_isWin ? "ResultWinTitle" : "ResultLoseTitle"));
  m_title->SetColor(m_isWin ? theme::kActionColor : theme::kMutedColor);
  // A match given away by the clock ends with hit points to spare, so the title alone would not explain it.
  const std::string& reason = ClientData::Instance().resultReason;
  m_reason->SetText(reason);
  m_reason->SetActive(!reason.empty());
  ShowSeatOn(*m_ownPlate, SeatOfSide(true));
  ShowSeatOn(*m_otherPlate, SeatOfSide(false));
  // This also decides whether anything is counted, because ShowResult stops when the rewards are
  // hidden.
  m_rewardRoot->SetActive(IsArenaMode(mode));
  m_detailButton->SetActive(mode != GameMode::Wanted);
  // The diamond row is there only for a linked wallet. Its text starts as a formatted zero, which
  // stays if CountDiamonds finds nothing to add.
  PlayerGetDiamondRoot->SetActive(UserData().UserWallet.IsLinked);
  PlayerGetDiamond->SetText(UserWallet::GetDiamondText(0));
  // After a match that the server settles, the worn badge shows what the match has left of it.
  const bool showsBadge = IsArenaMode(mode) && UserData().UserWallet.GetEquipUserNFTBadge() != nullptr;
  if (showsBadge)
    m_equipNFT->UpdateData();
  else
    m_equipNFT->SetActive(false);
  // Started last, since the routine relies on the animator, the outcome and the visibility of the
  // rewards set above.
  StartRoutine(ShowResult());
}

void ResultData::OnAniEventWinStreakActive() {
  // Both clips raise this event, so the flag decides whether the tag appears, and it can do so
  // after a loss too.
  if (m_isWinStreakHold && WinStreakActive) WinStreakActive->SetActive(true);
}

Routine ResultData::ShowResult() {
  m_animator->SetTrigger(m_isWin ? "Win" : "Lose");
  // The flag holds the routine in the loop below, so that no number starts to run while the title
  // is still dropping in.
  m_isAnimaionPlaying = true;
  while (m_isAnimaionPlaying) co_await NextFrame();
  if (!m_rewardRoot->activeSelf()) co_return;
  // With no result or a score of 0, the row keeps the "0" that it was built with.
  if (m_matchResultData && m_matchResultData->BattleScore != 0) {
    StartRoutine(CountRankPoints(m_matchResultData->BattleScore));
  }
  // Each count is a routine of its own, so they run side by side and one that ends early does not
  // hold up the others.
  StartRoutine(CountGold());
  StartRoutine(CountDiamonds());
}

Routine ResultData::CountRankPoints(float score) {
  // Gains and losses differ in colour. CountRankPoints is not started for a score of 0, so the
  // second colour means a real loss.
  PlayerGetRankPoint->SetColor(score > 0 ? theme::kHealthColor : theme::kOtherColor);
  // A gain keeps its plus sign from the first frame on; a loss carries its own minus.
  const std::string sign = score > 0 ? "+" : "";
  int32_t shown = 0;
  int32_t chimed = 0;
  // A score with a fraction never reaches its whole part, so the count also ends with its time.
  for (float elapsed = 0, share = 0; std::abs(score) > std::abs(shown) && share < 1; elapsed += DeltaTime()) {
    // The share follows the time passed, not the number of frames. With 40 points, half a second
    // gives a share of 0.25 and the text +10; with -20 points, one second gives -10. The clamp
    // keeps a slow frame from running past the score.
    share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    shown = ToInt(score * share);
    PlayerGetRankPoint->SetText(sign + std::to_string(shown));
    // The chime sounds when the whole number changes, not on every frame, so a small score does
    // not repeat it while the text stands still.
    if (shown != chimed) {
      chimed = shown;
      PlaySFX("AddPoint");
    }
    co_await NextFrame();
  }
}

Routine ResultData::CountGold() {
  int64_t gold = 0;
  int purses = 0;
  const int32_t bonus = m_matchResultData ? m_matchResultData->MatchBonus.bonusGold : 0;
  if (m_matchResultData) {
    for (const protocol::REWARD_ITEM& reward : m_matchResultData->RewardItem) {
      const tables::ItemList* item = Tables().iteminfoTable().FindItem(reward.itemId);
      // Rewards that the item table does not know, or that are not gold, are left out of both the
      // sum and the number of purses.
      if (!item || item->type != tables::ItemType::Gold) continue;
      gold += reward.stack;
      ++purses;
    }
  }
  // An event pays its extra gold as a reward of its own.
  m_isGoldEvent = purses > 1;
  // Rewards of 100 and 50 gold make two purses, so the event tag appears and the row counts to
  // 150. A single purse leaves tag and colour as they were.
  if (m_isGoldEvent) {
    GoldEventImage->SetActive(true);
    PlayerGetGold->SetColor(theme::kActionColor);
  }
  WinStreakRewardActive->SetActive(m_isWinStreakHold);
  // Leaves after the tag and the streak row are set, so those are right even when there is nothing
  // to count.
  if (gold == 0 && bonus == 0) co_return;
  for (float elapsed = 0;; elapsed += DeltaTime()) {
    // One share drives both rows: after one second, 150 gold shows 75 and a bonus of 20 shows 10.
    // The loop ends only after a share of 1 has been written, so the full amounts are what stays.
    const double share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    PlayerGetGold->SetText(std::to_string(ToInt(share * static_cast<double>(gold))));
    if (m_isWinStreakHold) WinStreakRewardText->SetText(std::to_string(ToInt(share * bonus)));
    if (share >= 1) co_return;
    co_await NextFrame();
  }
}

Routine ResultData::CountDiamonds() {
  UserWallet& wallet = UserData().UserWallet;
  // Without a successful answer about mining, the row keeps its formatted zero.
  if (!wallet.NFTMiningResult || wallet.NFTMiningResult->errorCode != protocol::NFTErrorCode::Success) co_return;
  // A copy, so that the extra for a win can be added before the wallet is given the new figures.
  protocol::SC_NFT_MININGRESULT mined = *wallet.NFTMiningResult;
  // A win adds its extra to both the total and this match's amount: with dia 2, win_dia 3 and
  // total_dia 100, the wallet is given 5 and 103. Otherwise the wallet is left alone and the count
  // runs to dia as it came.
  if (m_matchResultData && m_matchResultData->Result == protocol::MatchResult::Win) {
    mined.total_dia += mined.win_dia;
    mined.dia += mined.win_dia;
    wallet.ApplyProtocol(mined);
  }
  const double diamonds = mined.dia;
  if (diamonds == 0) co_return;
  for (float elapsed = 0;; elapsed += DeltaTime()) {
    const double share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    // The last step is left to the line after the loop, which writes the amount itself rather than
    // a product with the share.
    if (share >= 1) break;
    PlayerGetDiamond->SetText(UserWallet::GetDiamondText(diamonds * share));
    co_await NextFrame();
  }
  PlayerGetDiamond->SetText(UserWallet::GetDiamondText(diamonds));
}

// A Wanted stage's rewards are shown first, with their advert; that dialog then returns to the lobby.
void ResultData::OnClickConfirm() {
  // The reward dialog is tried only in Wanted mode, and is given the number one below the current
  // stage. If it does not open, the player goes straight to the lobby.
  if (MainController::Instance().gameMode() == GameMode::Wanted &&
      DidezovUrazRewardDialog::Open(static_cast<uint32_t>(UserData().userEvent.WantedStage() - 1), true)) {
    return;
  }
  MoveToLobby();
}

void ResultData::OnClickDetailData() {
  // The details are put together on the first click and kept, so opening them again shows the same
  // figures.
  if (!m_battleDetailData) {
    const ResultBattleInfo& figures = ClientData::Instance().resultBattleInfo;
    m_battleDetailData = BattleResultData{.DataVersion = figures.DataVersion, .MatchTotalTurn = figures.MatchTotalTurn};
    for (const bool isLocal : {true, false}) {
      // The local side is added first, and a side without a seat is left out. Comparing the two
      // flags gives each side its outcome: after a win, the local side gets true and the other
      // false; after a loss it is the other way round.
      if (const PlayerInfoPtr seat = SeatOfSide(isLocal))
        m_battleDetailData->BattlePlayerInfos.push_back(BattleSideOf(*seat, m_isWin == isLocal));
    }
  }
  BattleResultDialog::DoModal(*m_battleDetailData, MainController::Instance().roomInfo.MapId);
}

}  // namespace orvane::lobby
