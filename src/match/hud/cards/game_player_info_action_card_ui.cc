#include "match/hud/cards/game_player_info_action_card_ui.h"

#include "match/avatar/game_player.h"
#include "match/hud/hud_style.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

// The row of cards: what it holds, and where each card lies.
namespace orvane::match {
namespace {

/// More than any hand holds, so that cards can arrive while others are still leaving.
constexpr int kCardViewCount = 14;
constexpr Vec2 kHandSize{1080, 250};
// From the middle of the narrowest screen to the player's panel, and to the buttons.
constexpr float kRoomToTheLeft = 435;
constexpr float kRoomToTheRight = 650;

constexpr float kBackWidth = 51;
constexpr Vec2 kBacksSize{480, 72};
constexpr float kWatchedHandScale = 0.55f;
/// The arrow points out the card of the tutorial's first move only.
constexpr int kLastGuidedBehaviour = 1;

/// The room holds the row with one of its cards raised, which takes its full width and pushes the others aside.
float WidthOfCard(int count) {
  const float roomForTheRest = kRoomToTheLeft + kRoomToTheRight - ActionCardUI::kWidth;
  return std::min(ActionCardUI::kWidth * ActionCardUI::kRestingScale, roomForTheRest / std::max(count - 1, 1));
}

}  // namespace

void GamePlayerInfoActionCardUi::Init(GamePlayer* player) {
  m_player = player;
  m_showsFaces = player->isLocalPlayer || IsSpectator();
  enableUseInput = false;
  SetActive(false);
}

std::vector<uint32_t> GamePlayerInfoActionCardUi::GetCardIDList() const {
  std::vector<uint32_t> ids;
  for (const auto& card : m_hand) ids.push_back(card->playerCardData()->id());
  return ids;
}

bool GamePlayerInfoActionCardUi::CheckCards(const std::vector<uint32_t>& ruleCardIDs) const {
  return std::ranges::is_permutation(GetCardIDList(), ruleCardIDs);
}

std::string GamePlayerInfoActionCardUi::GetCardLog() const {
  std::string log;
  for (const auto& card : m_hand) log += card->playerCardData()->ToDescString();
  return log.empty() ? "Empty" : log;
}

// The row is centred while it can be. A longer one grows to the right, and at last its cards get smaller.
Vec3 GamePlayerInfoActionCardUi::GetCardPos(int place, int count) const {
  const float width = WidthOfCard(count);
  const float left = std::max(-width * count / 2, -kRoomToTheLeft);
  return kRight * (left + width * (place + 0.5f));
}

bool GamePlayerInfoActionCardUi::IsInSelectableArea(Vec2 position) const {
  const Vec2 reach = (kHandSize + Vec2(ActionCardUI::kWidth, ActionCardUI::kHeight)) / 2.0f;
  return std::abs(position.x) < reach.x && std::abs(position.y) < reach.y;
}

void GamePlayerInfoActionCardUi::ArrangeHands(const PlayerActionCardUi* moving, const PlayerActionCardUi* excluded) {
  const auto row = Filter(m_hand, [&](const auto& card) { return card != excluded; });
  for (int place = 0; place < Count(row); ++place) {
    row[place]->SetInitPos(GetCardPos(place, Count(row)), WidthOfCard(Count(row)) / ActionCardUI::kWidth);
    if (row[place] == moving || !row[place]->activeSelf()) continue;
    row[place]->MovetoInitPos();
    row[place]->node()->MakeFirstSibling();
  }
}

// The row grows by the raised card's extra width, half of it on each side. Where that would take it past the player's
// panel or the buttons, the whole row, the raised card too, moves back in.
float GamePlayerInfoActionCardUi::MoveOtherCardsOutward(const PlayerActionCardUi& selected) {
  const int count = Count(m_hand);
  const float width = WidthOfCard(count);
  const float push = (ActionCardUI::kWidth - width) / 2;
  const float left = GetCardPos(0, count).x - width / 2 - push;
  const float right = GetCardPos(count - 1, count).x + width / 2 + push;
  const float shift = std::max(-kRoomToTheLeft - left, 0.0f) - std::max(right - kRoomToTheRight, 0.0f);
  float side = -1;
  for (const auto& card : m_hand) {
    if (card == &selected) {
      side = 1;
    } else {
      card->MoveOutward(side * push + shift);
    }
  }
  return shift;
}

// Nobody follows the cards of a hidden hand, so its backs are counted from the rules.
void GamePlayerInfoActionCardUi::RefreshPlayerHandCounter() {
  if (!m_showsFaces && m_player && m_player->player) ShowBacks(m_player->player->cardHand.totalOwnCardCount());
}

int GamePlayerInfoActionCardUi::GetShownBackCount() const {
  return Count(Filter(m_backs, [](const Ref<Node>& back) { return back->activeSelf(); }));
}

void GamePlayerInfoActionCardUi::ShowBacks(int count) {
  for (int i = 0; i < Count(m_backs); ++i) m_backs[i]->SetActive(i < count);
}

void GamePlayerInfoActionCardUi::RefreshTutorialArrow() {
  const OrvaneGame* game = m_player ? m_player->game.Get() : nullptr;
  const bool guides = game && game->isTutorialGame() && game->curTutorialFlow &&
                      game->BehaviourCount <= kLastGuidedBehaviour && m_marksPlayable && !m_currentSelectedCard;
  const int place = guides && m_isOwnSide ? IndexOf(GetCardIDList(), game->curTutorialFlow->turnUseCardID) : -1;
  tutorialArrow->SetActive(place >= 0);
  if (place < 0) return;
  tutorialArrow->SetLocalPosition({GetCardPos(place, Count(m_hand)).x, tutorialArrow->localPosition().y, 0});
}

void GamePlayerInfoActionCardUi::Build(theme::Kit& ui, bool localPlayer) {
  m_isOwnSide = localPlayer;
  if (localPlayer) {
    ui.Root().Name("OwnHand").Size(kHandSize.x, kHandSize.y).Anchor(ui::kBottom);
    BuildCards(ui);
  } else {
    const float right = theme::kMargin + kSeatPanelSize.x + theme::kGap;
    ui.Root().Name("OtherHand").Size(kBacksSize.x, kBacksSize.y).Anchor(ui::kTopRight, -right, -theme::kMargin);
    BuildBacks(ui);
    const float middle = kBacksSize.x / 2 - kRoomToTheRight * kWatchedHandScale;
    ui.Area([&] { BuildCards(ui); }).Size(0).At(middle, -theme::kGap).Scale(kWatchedHandScale);
  }
  tutorialArrow = ui.Emoji("👇", 96).At(0, 180).Hidden().With<theme::Pulse>();
  cardDisable = ui.Label(OverBoard(32), Etc("HandCannotUse")).At(0, 190).PassThrough().Alpha(0);
  ui.Root().Hidden();
}

void GamePlayerInfoActionCardUi::BuildCards(theme::Kit& ui) {
  // Without a size of its own, the relay leaves the board beside the cards to the pointer.
  CardListTrasform = ui.Area().Size(0).At(0, 0).With<CardPointerEventListener>().Holds([&] {
    for (int i = 0; i < kCardViewCount; ++i) ui.Embed<PlayerActionCardUi>().Name("HandCard").Into(CardUis);
  });
  m_preCreatedCardPool = CardUis;
}

void GamePlayerInfoActionCardUi::BuildBacks(theme::Kit& ui) {
  ui.Row().Fill().Justify(ui::Align::End).Gap(9).PassThrough().Holds([&] {
    for (int i = 0; i < kCardViewCount; ++i) ui.CardBack(kBackWidth).Hidden().Into(m_backs).With<theme::PopIn>();
  });
}

}  // namespace orvane::match
