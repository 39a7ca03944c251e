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
#include "engine/animation/tween.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/rewards/flourishes.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

/// Whether the server settles matches of this kind with points and gold.
bool IsArenaMode(GameMode mode) {
  return mode != GameMode::Training && mode != GameMode::Friend && mode != GameMode::Tutorial &&
         mode != GameMode::Wanted;
}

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

/// Raises a label from nothing to `total`, in the words of `toText`.
template <class ToText>
void CountUpOn(const Ref<ui::Label>& label, double total, ToText toText) {
  constexpr float kSeconds = 2;
  TweenBetween(label, 0.0f, 1, kSeconds, [=](float share) {
    label->SetText(toText(total * share));
  }).SetEase(Ease::kLinear);
}

std::string GainText(double amount) { return (amount >= 1 ? "+" : "") + std::to_string(ToInt(amount)); }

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
    m_celebration = ui.Area([&] {
                        AddHalo(ui, 520);
                        AddSparks(ui, 620).Hidden(false);
                      })
                        .Fill()
                        .Hidden();
    m_title = ui.Label(theme::Sized(theme::kBanner, 132)).Fill();
    WinStreakActive =
        ui.Tag(Etc("ResultWinStreak"), theme::kAmberColor).Anchor(ui::kBottom, 0, -36).Hidden().With<theme::PopIn>();
  });
  m_ownPlate = plate(-580, theme::kOwnColor);
  m_otherPlate = plate(580, theme::kOtherColor);
  m_rewardRoot = ui.Panel([&] { BuildRewards(ui); }).At(0, -210).Width(520).Gap(10);
  ui.Buttons([&] {
      m_detailButton =
          ui.Button(Etc("ResultDetails"), theme::kQuiet).Name("Details").OnClick(this, &ResultData::OnClickDetailData);
      ui.Button(Etc("ResultContinue")).Name("Confirm").Width(320).OnClick(this, [] { MoveToLobby(); });
    }).Anchor(ui::kBottom, 0, 2 * theme::kMargin);
}

void ResultData::BuildRewards(theme::Kit& ui) {
  const auto line = [&](std::string_view emoji, std::string_view key, Ref<ui::Label>& amount) {
    return ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Emoji(emoji, 44);
      ui.Label(theme::Left(theme::Colored(theme::kStrong, theme::kMutedColor)), Etc(key)).Grow().OneLine();
      amount = ui.Label(theme::Right(theme::Sized(theme::kHeading, 38)), "0").Width(150).OneLine();
    });
  };
  line("🏆", "ResultRankPoints", PlayerGetRankPoint);
  line("🪙", "ResultGold", PlayerGetGold).Holds([&] {
    GoldEventImage = ui.Tag(Etc("ResultGoldEvent"), theme::kHealthColor).At(10, 0).Hidden();
  });
  WinStreakRewardActive = line("🔥", "ResultStreakGold", WinStreakRewardText).Hidden();
  PlayerGetDiamondRoot = line("💠", "ResultDiamonds", PlayerGetDiamond);
}

void ResultData::OnCreated() {
  NetworkManager::Instance().RelayNetworkReset();
  const GameMode mode = MainController::Instance().gameMode();
  if (IsArenaMode(mode)) {
    m_matchResultData = MyCollection().MatchResultData;
    m_isWin = m_matchResultData && m_matchResultData->Result == protocol::MatchResult::Win;
  } else {
    m_isWin = ClientData::Instance().trainingResult;
  }

  m_title->SetText(Etc(m_isWin ? "ResultWinTitle" : "ResultLoseTitle"));
  m_title->SetColor(m_isWin ? theme::kActionColor : theme::kMutedColor);
  ShowSeatOn(*m_ownPlate, SeatOfSide(true));
  ShowSeatOn(*m_otherPlate, SeatOfSide(false));
  m_rewardRoot->SetActive(IsArenaMode(mode));
  m_detailButton->SetActive(mode != GameMode::Wanted);
  PlayerGetDiamondRoot->SetActive(UserData().UserWallet.IsLinked);
  PlayerGetDiamond->SetText(UserWallet::GetDiamondText(0));
  StartRoutine(ShowResult());
}

Routine ResultData::ShowResult() {
  co_await ScaleTo(m_title, 1, 0.6f)
      .From(0.0f)
      .SetDelay(0.3f)
      .SetEase(Ease::kOutBack)
      .OnStart({this, [this] { PlaySFX(m_isWin ? "ResultWin" : "ResultLose"); }});
  m_celebration->SetActive(m_isWin);
  if (!m_rewardRoot->activeSelf()) co_return;
  CountDiamonds();
  if (!m_matchResultData) co_return;
  CountRankPoints();
  CountGold();
}

void ResultData::CountRankPoints() {
  const float score = m_matchResultData->BattleScore;
  if (score == 0) return;
  PlayerGetRankPoint->SetColor(score > 0 ? theme::kHealthColor : theme::kOtherColor);
  // A gain keeps its plus sign from the first frame on; a loss carries its own minus.
  const std::string sign = score > 0 ? "+" : "";
  CountUpOn(PlayerGetRankPoint, score, [label = PlayerGetRankPoint, sign](double points) {
    const std::string text = sign + std::to_string(ToInt(points));
    if (text != label->text()) PlaySFX("AddPoint");
    return text;
  });
}

void ResultData::CountGold() {
  int64_t gold = 0;
  int purses = 0;
  for (const protocol::REWARD_ITEM& reward : m_matchResultData->RewardItem) {
    const tables::ItemList* item = Tables().iteminfoTable().FindItem(reward.itemId);
    if (!item || item->type != tables::ItemType::Gold) continue;
    gold += reward.stack;
    ++purses;
  }
  // An event pays its extra gold as a reward of its own.
  GoldEventImage->SetActive(purses > 1);
  if (purses > 1) PlayerGetGold->SetColor(theme::kActionColor);
  CountUpOn(PlayerGetGold, static_cast<double>(gold), GainText);

  const protocol::MATCH_BONUS& bonus = m_matchResultData->MatchBonus;
  if (bonus.bonusType != protocol::MatchBonus::KeepWinStreak) return;
  WinStreakActive->SetActive(true);
  WinStreakRewardActive->SetActive(bonus.bonusGold != 0);
  CountUpOn(WinStreakRewardText, bonus.bonusGold, GainText);
}

void ResultData::CountDiamonds() {
  UserWallet& wallet = UserData().UserWallet;
  if (!wallet.NFTMiningResult || wallet.NFTMiningResult->errorCode != protocol::NFTErrorCode::Success) return;
  protocol::SC_NFT_MININGRESULT mined = *wallet.NFTMiningResult;
  if (m_isWin) {
    mined.total_dia += mined.win_dia;
    mined.dia += mined.win_dia;
    wallet.ApplyProtocol(mined);
  }
  CountUpOn(PlayerGetDiamond, mined.dia, UserWallet::GetDiamondText);
}

void ResultData::OnClickDetailData() const {
  const ResultBattleInfo& figures = ClientData::Instance().resultBattleInfo;
  BattleResultData details{.DataVersion = figures.DataVersion, .MatchTotalTurn = figures.MatchTotalTurn};
  for (const bool isLocal : {true, false}) {
    if (const PlayerInfoPtr seat = SeatOfSide(isLocal))
      details.BattlePlayerInfos.push_back(BattleSideOf(*seat, m_isWin == isLocal));
  }
  BattleResultDialog::DoModal(details, MainController::Instance().roomInfo.MapId);
}

}  // namespace orvane::lobby
