/*
 * Builds the panel of one side of the match and keeps its numbers, timer, balloon and hints up to
 * date. Build creates the widgets, Connect links them to the description windows, and Initialize
 * binds the player and the game before turn events arrive. The numbers on show are stored apart
 * from those in the rules, so a refresh can compare the two, skip what has not changed and pick an
 * animation for a rise or a loss. Input from the local player leaves through the message sender or
 * the game player.
 */
#include "match/hud/panels/game_player_info_2d.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/sprites.h"
#include "match/avatar/game_player.h"
#include "match/hud/head/balloons.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/hud_style.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/widgets/counters.h"
#include "match/hud/widgets/emotion_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "match/sync/game_message_sync.h"
#include "rules/player/player.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::match {

namespace {

// The shown AP at which the hero quest check runs: 29 does nothing, 30 triggers it.
constexpr int kMissionAp = 30;
constexpr float kChangeScale = 1.3f;
constexpr float kChangeHoldTime = 0.5f;
// Strength lies on the first axis alone, so a loss shakes the number sideways.
constexpr Shake kLossShake{.strength = {15, 0, 0}, .vibrato = 20, .randomness = 0, .snapping = true, .fadeOut = false};

}  // namespace

void GamePlayerInfo2D::Build(theme::Kit& ui, bool isLocal) {
  const BoxStyle frame = theme::Edged(theme::kPanel, SideColor(isLocal));
  ui.Root().Size(kSeatPanelSize.x, kSeatPanelSize.y);
  TurnGlow = ui.Panel(theme::Glowing(frame, SideColor(isLocal))).Hidden();
  ui.Column().Background(frame).Padding(theme::kGap, 15).Gap(8).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      FaceImage = ui.Portrait().With<TurnPlayerInfo>();
      ui.Column().Grow().Gap(6).Holds([&] {
        BuildName(ui);
        BuildStats(ui);
      });
    });
    ui.Row().Gap(theme::kGap).Holds([&] {
      skillUi = ui.Embed<GamePlayerInfoSkillUi>();
      timeSlider = ui.Embed<TimeSlider>().Grow();
    });
  });
  BuildSurroundings(ui, isLocal);
  FaceImage->SetShade(isLocal ? theme::kOwnShadeColor : theme::kOtherShadeColor);
  // Leaves the tick sound set on the local side's timer only.
  if (!isLocal) timeSlider->TIME_TICK_SFX.clear();
}

void GamePlayerInfo2D::BuildName(theme::Kit& ui) {
  ui.Row().Gap(8).Holds([&] {
    NameText = ui.Label(theme::Left(theme::kStrong)).Literal().OneLine().Grow();
    LevelText = ui.Label(theme::kSmall).OneLine();
    flagImage = ui.Icon(28);
  });
}

void GamePlayerInfo2D::BuildStats(theme::Kit& ui) {
  m_hpBar = ui.ProgressBar(theme::kHealthColor, 30).LabelInto(HpText);
  ui.Row().Gap(22).Holds([&] {
    ApText = ui.Amount(Sprite::Emoji("⚔️"))->label;
    // The node is kept besides the label, so that ShowSeat can hide the whole amount for heroes
    // whose data does not show MP.
    MpText = ui.Amount(Sprite::Emoji("💧")).Into(MpObj)->label;
    CoinText = ui.Amount(Sprite::Emoji("🪙"))->label;
  });
}

// They pile up from the panel towards the middle of the screen.
void GamePlayerInfo2D::BuildSurroundings(theme::Kit& ui, bool isLocal) {
  constexpr float kSpacing = 10;
  ui::Item pile = ui.Column().Gap(kSpacing).Holds([&] {
    ballonUi = ui.Embed<SpeechBalloonUi>();
    m_cardHint =
        ui.Panel(kGlassPanel).Padding(theme::kGap, 10).MaxWidth(kSeatPanelSize.x).Hidden().PassThrough().Holds([&] {
          CardText = ui.Label(theme::Colored(theme::Sized(theme::kStrong, 24), theme::kActionColor));
        });
    buffUi = ui.Embed<GamePlayerInfoBuffUi>();
  });
  // The pivot is the corner of the pile that touches the panel. The local pile hangs on the
  // panel's top edge by its bottom and so grows upwards; the other hangs on the bottom edge by its
  // top and grows downwards.
  if (isLocal) {
    pile.Anchor(ui::kTopLeft, 0, kSpacing).Pivot(ui::kBottomLeft).AlignItems(ui::Align::Start);
  } else {
    pile.Anchor(ui::kBottomRight, 0, -kSpacing).Pivot(ui::kTopRight).AlignItems(ui::Align::End);
    // The effects were created last, which puts them next to the panel when the pile grows
    // upwards. Growing downwards, they must come first to be nearest.
    buffUi->node()->MakeFirstSibling();
  }
}

// The skill strip and the portrait share one skill window. This has to run before the effect strip
// is pressed, since it opens its description through the reference set here.
void GamePlayerInfo2D::Connect(const InGameEventUi& eventUi) {
  skillUi->SkillWindowUi = eventUi.skillDescriptionUi;
  FaceImage->Get<TurnPlayerInfo>()->skillDescriptionUi = eventUi.skillDescriptionUi;
  buffUi->conditionDescUi = eventUi.InfoUi->conditionDescUi;
}

// The game player is stored before ShowSeat, which passes it on to the skills.
void GamePlayerInfo2D::Initialize(GamePlayer* player, OrvaneGame* game) {
  m_gamePlayer = player;
  m_orvaneGame = game;
  FaceImage->Get<TurnPlayerInfo>()->gamePlayer = player;
  // The room list may have no entry for this player number; the seat is then shown with country
  // code 0.
  const PlayerInfoPtr seat =
      FirstOrDefault(MainController::Instance().roomInfo.Players,
                     [&](const PlayerInfoPtr& each) { return each->playerNumber == player->PlayerNumber(); });
  ShowSeat(player->PlayerName, seat ? seat->countryCode : 0, *player->player);
  // OnPlayerTurn derives the length of each turn from this default, so it must be set before the
  // first turn.
  SetSliderDefaultTime(game->GetTimingData(IngameTime::INGAME_TURN_TIME));
  game->gameMessageSync->RegisterChatMsgHandler(player->TeamNumber(), player->PlayerNumber(),
                                                {this, &GamePlayerInfo2D::OnChatReceived});
}

// Works with no game player set, and the skills are then given an empty one. The rules player is
// kept by pointer and must outlive the panel's use of it. It is stored first because RefreshInfo
// at the end reads through it.
void GamePlayerInfo2D::ShowSeat(std::string_view name, uint32_t countryCode, const rules::Player& player) {
  m_player = &player;
  NameText->SetText(name);
  flagImage->SetSprite(GetFlagSprite(countryCode));
  FaceImage->Set(SpriteOf(player.skinData->matchAtlasName, player.skinData->matchImageNameInAtlas));
  MpObj->SetActive(player.characterInfo->mpUIView);
  skillUi->Init(player, m_gamePlayer.Get());
  buffUi->Init(player);
  RefreshInfo();
}

// Also resets the stored values, so the next change is measured from what is set here. It plays no
// animation and does not run the AP quest check.
void GamePlayerInfo2D::RefreshInfo(bool refreshFull) {
  ChangeAPText(m_player->AP.Value());
  ChangeHPText(m_player->HP.Value());
  ChangeMPText(m_player->MP.Value());
  ChangeCoinText(m_player->Coin);
  ChangeLevelText(m_player->Level);
  if (refreshFull) skillUi->Refresh();
}

// The timer.

void GamePlayerInfo2D::OnPlayerTurn(bool isTutorial) {
  // Whoever let the last turn run out gets half the time.
  const float time = m_player->skipCount > 0 ? timeSlider->DefaultTime / 2 : timeSlider->DefaultTime;
  if (IsSpectator()) {
    // Without callbacks a spectator's timer only displays the time, and running out triggers
    // nothing in the match.
    timeSlider->Show(time, nullptr, nullptr, isTutorial);
  } else {
    timeSlider->Show(time, {m_orvaneGame, &OrvaneGame::TimeOverTurn}, {m_gamePlayer, &GamePlayer::CancelTurn},
                     isTutorial);
  }
  TurnGlow->SetActive(true);
}

void GamePlayerInfo2D::OnPlayerTurnEnd() {
  timeSlider->Hide();
  TurnGlow->SetActive(false);
}

void GamePlayerInfo2D::OnPlayerCard_UsePlayerCard(const tables::ActionCardData& card) {
  // A card that fires out of turn must not shorten the next one.
  if (timeSlider->activeSelf()) timeSlider->Stay(!card.isPassiveCard());
}

// The numbers.

void GamePlayerInfo2D::ChangeAPText(int ap) { ApText->SetText(m_APValue = ap); }

// Stores and displays in one step, so the remembered value cannot drift from the label. The same
// holds for AP and coins.
void GamePlayerInfo2D::ChangeMPText(int mp) { MpText->SetText(m_MPValue = mp); }

void GamePlayerInfo2D::ChangeCoinText(int coin) { CoinText->SetText(m_CoinValue = coin); }

void GamePlayerInfo2D::ChangeLevelText(uint32_t level) { LevelText->SetText(LevelCaption(level)); }

void GamePlayerInfo2D::ChangeHPText(int hp) {
  // At least 1, so that the division for the bar below never has a zero divisor.
  const int most = std::max(m_player->HP.MaxValue(), 1);
  // A blow beyond zero shows as zero: -3 of 20 gives "0 / 20" and an empty bar.
  m_HPValue = std::max(hp, 0);
  HpText->SetText(Format("{0} / {1}", m_HPValue, most));
  // The casts matter, as whole-number division would give 0 for anything below full health. With
  // 15 of 20 the bar slides to 0.75.
  m_hpBar->SlideTo(static_cast<float>(m_HPValue) / static_cast<float>(most), kChangeHoldTime);
}

// Animates a number that has already been changed. A rise holds the enlarged label for 0.5 seconds
// and shrinks it over 1; a loss shakes it for 0.4 and shrinks it over 0.5.
void GamePlayerInfo2D::PlayChange(ui::Label& label, bool isUp) const {
  constexpr float kRiseSettleTime = 1;
  constexpr float kLossShakeTime = 0.4f;
  constexpr float kLossSettleTime = 0.5f;
  // A change can arrive while the last one is still playing. Stopping it and resetting scale and
  // colour keeps the label from staying enlarged or tinted, also when the method returns early
  // below.
  KillTweens(&label);
  label.node()->SetLocalScale(1);
  label.SetColor(theme::kTextColor);
  // A hero that has just fallen takes its last loss without a fuss.
  if (!isUp && !m_player->IsAlive()) return;

  label.node()->SetLocalScale(kChangeScale);
  label.SetColor(isUp ? theme::kHealthColor : theme::kOtherColor);
  const Sequence change(&label);
  if (isUp) {
    change.AppendWait(kChangeHoldTime).Append(ScaleTo(&label, 1, kRiseSettleTime).SetEase(Ease::kInExpo));
  } else {
    change.Append(ShakePosition(&label, kLossShakeTime, kLossShake).SetEase(Ease::kLinear))
        .Append(ScaleTo(&label, 1, kLossSettleTime).SetEase(Ease::kInExpo));
  }
  // The tint lasts for the whole sequence, 1.5 seconds for a rise and 0.9 for a loss.
  change.AppendCall({&label, [&label] { label.SetColor(theme::kTextColor); }});
}

// First of a chain that turns a target value into a difference and then into a direction. With 5
// on show and 8 in the rules, the difference is 3 and a rise is played; equal values play nothing.
void GamePlayerInfo2D::RefreshApWithRMValue() { RefreshApWithResultValue(m_player->AP.Value()); }

// The given value only settles the direction. RefreshAp displays what the rules hold at that time,
// even if it differs.
void GamePlayerInfo2D::RefreshApWithResultValue(int resultValue) { RefreshApWithChangedValue(resultValue - m_APValue); }

void GamePlayerInfo2D::RefreshApWithChangedValue(int changedValue) {
  if (changedValue != 0) RefreshAp(changedValue > 0);
}

// The text goes first, because the quest check reads the stored AP that it updates.
void GamePlayerInfo2D::RefreshAp(bool isPlusOrMinus) {
  ChangeAPText(m_player->AP.Value());
  PlayChange(*ApText, isPlusOrMinus);
  CheckApMission();
}

// Runs the quest check at most once per panel and for the local player only. The game player is
// tested for null because ShowSeat can be used without one.
void GamePlayerInfo2D::CheckApMission() {
  using Quests = tables::QuestInfoTable;
  if (m_questSuccess || m_APValue < kMissionAp || !m_gamePlayer || !m_gamePlayer->isLocalPlayer) return;
  m_questSuccess = true;
  CountHeroMission(Tables().questinfoTable().CheckHeroQuest(
      {m_player->characterInfo->id, Quests::HeroCheckCode::Ap, true, Quests::HeroCheckTiming::OnAddAp}));
}

// `changedValue` only picks the animation, with 0 counted as a rise; the number shown is
// `remainHPValue`. The overload without it takes the difference itself: 14 left with 20 on show
// gives -6, a loss.
void GamePlayerInfo2D::ShowHp(int changedValue, int remainHPValue) {
  if (remainHPValue == m_HPValue) return;
  ChangeHPText(remainHPValue);
  PlayChange(*HpText, changedValue >= 0);
}

// Bumps the label even if the number is the same, unlike ShowHp.
void GamePlayerInfo2D::RefreshHp() {
  ChangeHPText(m_player->HP.Value());
  Bump(HpText);
}

void GamePlayerInfo2D::RefreshMp() {
  ChangeMPText(m_player->MP.Value());
  Bump(MpText);
}

void GamePlayerInfo2D::ShowCoin(int curValue) {
  if (curValue == m_CoinValue) return;
  ChangeCoinText(curValue);
  Bump(CoinText);
}

void GamePlayerInfo2D::RefreshCoin() { ShowCoin(m_player->Coin); }

void GamePlayerInfo2D::ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills) {
  skillUi->ShowAppliedSkillInfo(appliedSkills);
  // Called without the full flag, so the skills are not refreshed again right after showing what
  // was applied.
  RefreshInfo();
}

// The balloon.

void GamePlayerInfo2D::ShowCharacterMessage(tables::CharacterMessageTable::MessageType messageType) {
  if (ballonUi->activeSelf()) return;
  const auto line = HeroLine(m_player->characterInfo->id, messageType);
  ballonUi->ShowMessage(line.text, static_cast<float>(line.textTime));
}

// Chat does not wait for the balloon to be free, as hero lines do.
void GamePlayerInfo2D::OnChatReceived(const std::string& chatMsg) { ballonUi->ShowMessage(chatMsg); }

void GamePlayerInfo2D::HideChatWindow() { ballonUi->Hide(); }

// Waits exactly as long as the line is set to show, so whoever awaits this goes on only after that
// time.
Routine GamePlayerInfo2D::ShowSurrenderWindow() {
  const auto line = HeroLine(m_player->characterInfo->id, GamePlayer::Speech::EmotionSurrender);
  // A line with no time of its own uses the balloon's usual one, which also keeps the wait from
  // being zero for that reason.
  const float seconds = line.textTime != 0 ? static_cast<float>(line.textTime) : ballonUi->autoHideTime;
  ballonUi->ShowMessage(line.text, seconds);
  co_await Seconds(seconds);
}

void GamePlayerInfo2D::ShowCardText(std::string_view text, float showSeconds) {
  if (!active()) return;
  CardText->SetText(text);
  m_cardHint->SetActive(true);
  // Without this the earlier hint's timer would close the new one. A hint of 3 seconds followed by
  // another after 2 would hide the second one after a single second.
  m_cardTextRoutine.Stop();
  m_cardTextRoutine = CallAfter(showSeconds, {this, [this] { m_cardHint->SetActive(false); }});
}

// The buttons.

uint32_t GamePlayerInfo2D::SenderId() const {
  return GameMessageSync::GetUniqueId(m_player->TeamNumber, m_player->PlayerNumber);
}

void GamePlayerInfo2D::OnTouchEmotionButton(int index) {
  // One button has a fixed emoticon; other indices select from those the user has chosen.
  const uint32_t emotionID =
      index == EmotionButton::kGoodGameIndex ? kGoodGameEmoticon : UserData().UserEmoticon.GetUsingEmoticons(index);
  m_gamePlayer->StartEmoticonCoolTime();
  GameMessageSender::ShowEmotion(m_player->PlayerNumber, m_orvaneGame->BehaviourCount, SenderId(), emotionID);
}

void GamePlayerInfo2D::SendChattingMessage(std::string message) {
  GameMessageSender::SendChattingMessage(m_player->PlayerNumber, m_orvaneGame->BehaviourCount, SenderId(),
                                         std::move(message));
}

// Nothing is surrendered here: the surrender is handed to the exit dialog as its action.
void GamePlayerInfo2D::OnClickSurrender() {
  // A spectator has nothing to give up, and only leaves.
  m_orvaneGame->gameUi->ShowExitDialog(IsSpectator() ? Action() : Action(this, &GamePlayerInfo2D::ManualSurrender));
}

void GamePlayerInfo2D::ManualSurrender() { m_gamePlayer->SendSurrenderMsg(); }

}  // namespace orvane::match
