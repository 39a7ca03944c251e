/*
 * Builds and drives the panel that floats over a hero. Build must come first, since it makes the
 * parts that the other methods use: a head area with popups, marks and the name plate, and a
 * second area for the emoticon alone. Init or Initialize then sets name, colour and hero through
 * SetIdentity, while SetFollwerObject and SetFollowerWorldCamera say what both areas follow and
 * through which camera. Speech and emoticons exclude each other, and the emoticon wins. Popups
 * with a number all go to PlayerStateUi.
 */
#include "match/hud/head/game_player_info_3d.h"

#include <utility>

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "engine/scene/chance.h"
#include "match/avatar/game_player.h"
#include "match/hud/head/balloons.h"
#include "match/hud/hud_style.h"
#include "match/view/followers.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::match {

namespace {

/// A side's own colour is too dark for small letters over the board.
constexpr float kNamePaleness = 0.35f;

// Whatever is neither Skill nor Shop gets the card entry, so a new SelectType would show that one
// until it has a case here.
std::string_view GetSelectString(SelectType type) {
  if (type == SelectType::Skill) return "InGameSelectingSkill";
  return type == SelectType::Shop ? "InGameSelectingShop" : "InGameSelectingCard";
}

}  // namespace

void ShowPlayerTitle(ui::Label& label, uint32_t titleId) {
  // Id 0 skips the lookup. A title whose text comes back empty hides the label just as 0 does.
  const std::string title = titleId != 0 ? GetPlayerTitleText(titleId) : "";
  label.SetActive(!title.empty());
  label.SetText(title);
  label.SetColor(Tables().playerInfoTable().FindTitleEffectActive(titleId) ? theme::kActionColor : theme::kMutedColor);
}

// Draws at random, so two calls may give different lines. Take the text and its time from the same
// result.
tables::CharacterMessageText HeroLine(uint32_t heroId, tables::CharacterMessageTable::MessageType occasion) {
  return tables::GetCharacterMessage(Tables(), heroId, occasion, AppRandom());
}

void GamePlayerInfo3D::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().Fill().PassThrough();
  headFollowTransform2D = ui.Area([&] { BuildHead(ui); }).At(0, 0).Size(0).With<FollowTransform2D>();
  // A follower of its own lets the emoticon hang on a different node from the head. The size of 0
  // makes the area a mere point from which the bubble is placed.
  effectFollowTransform2D = ui.Area([&] { emoticonBallonUi = ui.Embed<InGameEmoticonBallonUi>(); })
                                .At(0, 0)
                                .Size(0)
                                .With<FollowTransform2D>();
}

void GamePlayerInfo3D::BuildHead(theme::Kit& ui) {
  // With its pivot at the bottom, the column grows upwards from the followed point as parts
  // appear, and does not sink over the hero.
  m_keepInside = ui.Column().At(0, 0).Pivot(ui::kBottom).Centered().With<InnerRectCamera>().Holds([&] {
    PlayerEffectUi = ui.Embed<GamePlayerEffectUi>();
    PlayerStateUi = ui.Embed<GamePlayerStateUi>();
    ui.Row().Centered().Gap(6).Holds([&] {
      PlayerHeadEffectUi = ui.Embed<GamePlayerHeadEffectUI>();
      diceInfoUi = ui.Embed<InGameDiceInfoUi>();
      debufCountUi = ui.Embed<InGameDebufCountUi>();
    });
    // On a plate of its own, as the board's pieces behind the hero stand where its name comes as the camera turns.
    m_namePlate = ui.Column().Centered().Padding(12, 2).Background(theme::kReadout).Holds([&] {
      titleUi = ui.Label(OverBoard(18)).Hidden();
      nameUi = ui.Label(OverBoard(23)).Literal();
    });
  });
}

void GamePlayerInfo3D::Init(GamePlayer* player) {
  gamePlayer = player;
  // The head panels speak of seats, not of sides: the first seat's colour for this client, the second for the rest.
  const int32_t colorSeat = player->isLocalPlayer ? 1 : 2;
  SetIdentity(player->PlayerName, player->characterID(), player->isLocalPlayer,
              ToColor(Tables().GetTeamColorOfPlayer(colorSeat)));
  // The title is found in the room's list by seat number. If no seat matches, the label stays as
  // it was, which after Build is hidden.
  for (const PlayerInfoPtr& seat : MainController::Instance().roomInfo.Players) {
    if (seat->playerNumber == player->PlayerNumber()) ShowPlayerTitle(*titleUi, seat->playerTitle);
  }
}

void GamePlayerInfo3D::Initialize(const PlayerInfo& playerInfo, bool isEnemyTeamColor) {
  // The flag matters only for other players: true gives them the second team's colour, false the
  // plain text colour. The local player gets their own colour either way.
  const Color others = isEnemyTeamColor ? ColorOf(tables::ColorEnum::TEAM_COLOR_2) : theme::kTextColor;
  const Color color = playerInfo.isLocalPlayer ? ColorOf(tables::ColorEnum::TEAM_COLOR_MINE) : others;
  SetIdentity(playerInfo.playerName, playerInfo.characterId, playerInfo.isLocalPlayer, color);
}

void GamePlayerInfo3D::SetIdentity(std::string_view name, uint32_t heroId, bool isLocal, Color color) {
  using enum InGameEmoticonBallonUi::BallonPosition;
  m_charId = heroId;
  nameUi->SetText(name);
  // The paler colour is for the name and the state popups; the border of the emoticon's bubble
  // below takes the full one.
  const Color lettering = Mix(color, kWhite, kNamePaleness);
  nameUi->SetColor(lettering);
  PlayerStateUi->Initialize(lettering);
  emoticonBallonUi->SetBallonPosition(isLocal ? Left : Right);
  emoticonBallonUi->SetBorderColor(color);
}

void GamePlayerInfo3D::SetFollwerObject(Node* headTm, Node* effectTm) {
  headFollowTransform2D->target = headTm;
  // Without a node for effects, the emoticon follows the head.
  effectFollowTransform2D->target = effectTm ? effectTm : headTm;
}

void GamePlayerInfo3D::SetFollowerWorldCamera(Camera* cam) {
  // Both followers must change camera together, or the emoticon and the name would be placed by
  // different views.
  headFollowTransform2D->ChangeWorldCam(cam);
  effectFollowTransform2D->ChangeWorldCam(cam);
}

void GamePlayerInfo3D::KeepClearOf(Node* other) { m_keepInside->KeepClearOf(other); }

Node* GamePlayerInfo3D::followingPart() const { return m_keepInside->node(); }

void GamePlayerInfo3D::ShowPlayerSelecting(SelectType type) {
  PlayerStateUi->ShowSelecting(StateType::PlayerSelect, GetSelectString(type));
}

void GamePlayerInfo3D::ShowSpeechBallonUi(tables::CharacterMessageTable::MessageType messageType, Action onEnd) {
  // Tested before a line is drawn, so no random pick is spent on speech that will not be shown,
  // and the caller still gets its completion.
  if (emoticonBallonUi->active()) return onEnd();
  const auto line = HeroLine(m_charId, messageType);
  PlayerEffectUi->ShowSpeechBallonUi(line.text, static_cast<float>(line.textTime), std::move(onEnd));
}

void GamePlayerInfo3D::ShowEmoticon(uint32_t emotionID) {
  // The id comes from another player's client, which may know emoticons that this one does not.
  Sprite emoticon = GetEmoticonSprite(emotionID);
  // Leaves before the speech is hidden, so an unknown emoticon does not cut a line short.
  if (!emoticon) return;
  HideSpeechBallonUi();
  emoticonBallonUi->Show(std::move(emoticon));
}

void GamePlayerInfo3D::HideEmotionForce() {
  emoticonBallonUi->Hide();
  HideSpeechBallonUi();
}

// Of what is hidden here, OnAnyPlayerRevival brings back only the name plate; dice, marks and
// speech stay away until they are shown anew. An emoticon that is up is left to run out.
void GamePlayerInfo3D::OnAnyPlayerDie() {
  m_namePlate->SetActive(false);
  diceInfoUi->Hide();
  HideAllHeadEffectUI();
  HideSpeechBallonUi();
}

void GamePlayerInfo3D::ShowSetAP(int resultAP, float showTime, Action onEnd) {
  // Does not go through Pop because the number is a total and not a change: a result of 5 is shown
  // as equal to 5, whatever the AP was before.
  PlayerStateUi->ShowStateUi(StateType::Attack, GamePlayerStateUi::ShowNumberType::Equal, resultAP, showTime, nullptr,
                             std::move(onEnd));
}

// The value goes on unaltered, so its sign is the caller's choice: ShowDamage with 3 passes 3, not
// -3, and ShowAddCoin with -200 passes a loss.
void GamePlayerInfo3D::Pop(StateType type, int value, float showTime, const Action& onEnd) {
  PlayerStateUi->ShowStateUi(type, GamePlayerStateUi::ShowNumberType::PlusOrMinus, value, showTime, nullptr, onEnd);
}

}  // namespace orvane::match
