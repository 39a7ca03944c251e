/*
 * Starts real matches and checks the HUD on top of them: corner buttons, music and warnings, shop,
 * notices, turn banners, the hands, and where labels come to stand on the screen. Most steps
 * follow one pattern: change the rules or call the HUD, let world time pass, then read nodes,
 * alphas or screen rectangles. A test enters the client's scope before it touches the client's
 * singletons or taps. The tests of label placement share a fixture that moves a hero until its
 * head is at a chosen screen point; the watcher tests set the OBSERV flag.
 */
#include <gtest/gtest.h>

#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/texts.h"
#include "client/toolbox/play_speed_changer.h"
#include "core/lists.h"
#include "engine/render/font.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "match/board/in_game_camera.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/balloons.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_event_ui.h"
#include "match/hud/in_game_states_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/inform/game_history_ui.h"
#include "match/hud/inform/inform_ui.h"
#include "match/hud/inform/notices.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/panels/skill_description_ui.h"
#include "match/hud/player_ui.h"
#include "match/scene/game_modes.h"
#include "match/support/match_fixture.h"
#include "match/support/without_lobby.h"
#include "match/view/magic_card_effect_pre_viewer.h"
#include "rules/events/player_card_data.h"
#include "rules/player/player.h"
#include "sim/world/label_crossings.h"

namespace orvane::match {
namespace {

using HudInMatchTest = test::MatchTest;

TEST_F(HudInMatchTest, TheCornerButtonsSendAnEmotionChangeTheSpeedAndSurrender) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const auto tap = [&](const std::string& name) {
    ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::CanTap(name); }, 3)) << name;
    // The condition is never met, so this simply lets 0.4 seconds of the match pass. The other
    // tests use the same form as a plain wait.
    world.RunUntil([] { return false; }, 0.4);
    client.hand().Tap(name);
  };
  const auto balloonShown = [&] { return me().PlayerInfo3D->node()->FindBelow<InGameEmoticonBallonUi>() != nullptr; };
  me().PlayerInfo3D->ShowEmoticon(404);
  EXPECT_FALSE(balloonShown()) << "an emoticon that this client does not know shows nothing";
  tap("Emotion");
  tap("Emoticon");
  EXPECT_TRUE(world.RunUntil(balloonShown, 1));

  // The speed button goes round in a ring: from 1 to 2, to 4 and back to 1.
  for (const float speed : {2.0f, 4.0f, 1.0f}) {
    tap("Speed");
    EXPECT_EQ(AppClock().timeScale, speed);
  }

  // Surrendering takes effect after a confirmation, and then has up to 30 seconds to bring the
  // result, which is a defeat.
  tap("Surrender");
  tap(Etc("ButtonInfoConfirm"));
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }, 30));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
}

TEST_F(HudInMatchTest, EachKindOfMatchHasItsOwnCornerButtons) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  InGameOptionUi& corner = *game().gameUi->ViewUi->optionUi;
  // Sets the mode, initializes the corner again and joins the names of the tappable buttons in a
  // fixed order. "EmotionSurrender" therefore means that these two can be tapped and Speed cannot.
  const auto buttonsIn = [&](GameMode mode) {
    MainController::Instance().GameModeChange(mode);
    corner.Initialize(&game());
    world.Step();
    std::string names;
    for (const std::string name : {"Emotion", "Speed", "Surrender"}) {
      if (ui::Driver::CanTap(name)) names += name;
    }
    return names;
  };
  // A speed of 4 is left over on purpose: a mode without the speed button has to put the clock
  // back to 1, or the player could not slow it down.
  PlaySpeedChanger::Set(4);
  EXPECT_EQ(buttonsIn(GameMode::Friend), "EmotionSurrender");
  EXPECT_EQ(AppClock().timeScale, 1);
  EXPECT_EQ(buttonsIn(GameMode::Tutorial), "Speed");

  Observ::Instance().OBSERV = true;
  // The button is switched off first, so that the next line shows it coming back for a spectator
  // when the corner is initialized, while the emotion button goes.
  corner.SetEnableSurrenderButton(false);
  EXPECT_EQ(buttonsIn(GameMode::Friend), "Surrender");
}

TEST_F(HudInMatchTest, TheMusicWarnsOfAnyLastBlowAndTheScreenOnlyOfOneAtThePlayer) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  InGameUi& hud = *game().gameUi;
  // Sets how many health points each seat would keep after one blow of its opponent, and returns
  // the music and whether the screen shows the emergency. A margin of 0 means that the blow is the
  // last one, 1 that it is survived.
  const auto check = [&](int ownMargin, int enemyMargin, GamePlayer& turnPlayer) {
    const auto leave = [](rules::Player& seat, int margin) {
      // AddBase takes a difference. Against an attack of 10, a seat with 25 HP and a margin of 0
      // gets 10 + 0 - 25 = -15 and ends at 10.
      seat.HP.AddBase(seat.GetEnemyPlayer()->AP.Value() + margin - seat.HP.Value());
    };
    leave(*me().player, ownMargin);
    leave(*computer().player, enemyMargin);
    hud.CheckEmergencyInfo(&turnPlayer);
    return std::pair(SoundManager::Instance().currentMusic(), hud.EventUi->StatesUi->showsEmergency());
  };
  const auto calm = check(1, 1, me());
  const auto enemyInReach = check(1, 0, me());
  EXPECT_FALSE(calm.second);
  EXPECT_FALSE(enemyInReach.second);
  EXPECT_NE(enemyInReach.first, calm.first);
  // With the player in reach the music is the same as for the enemy, but now the screen warns too,
  // whoever's turn it is.
  EXPECT_EQ(check(0, 1, me()), std::pair(enemyInReach.first, true));
  EXPECT_EQ(check(0, 1, computer()), std::pair(enemyInReach.first, true));
  // The warning has to end as well: with both margins at 1 again, music and screen are as they
  // were at first.
  EXPECT_EQ(check(1, 1, computer()), calm);
}

TEST_F(HudInMatchTest, TheWordsOfEveryCardAreShapedSoonAfterTheMatchStarts) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // Ten seconds of the match in which the texts can be shaped ahead of their use.
  world.RunUntil([] { return false; }, 10);
  const size_t kept = ShapedTextsKept();
  for (const tables::ActionCardData& card : Tables().actionCardDataTable().records_ActionCardData) {
    theme::GameCard::ShapeAhead(Etc(card.nameAlias), Etc(card.descAlias));
  }
  // Asking for the name and the description of every card must add nothing to the kept texts. A
  // higher count would mean that some text had not been shaped before.
  EXPECT_EQ(ShapedTextsKept(), kept);
}

TEST_F(HudInMatchTest, ADealerSellsWhatItsFlagUnlocksAndHandsBackTheSoldCardsByNumber) {
  constexpr uint32_t kThree = 30300003;
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // With 100 coins the price cannot be what locks an offer.
  me().player->Coin = 100;
  // Sorted with the rules' comparer, so that the first card of this list is the one in the first
  // sale slot, which is tapped below.
  rules::PlayerCardDataList hand = me().player->cardHand.GenerateAllCardsList();
  StableSort(hand, rules::PlayerCardDataComparer());
  std::vector<std::pair<std::vector<uint32_t>, std::vector<SoldCard>>> deals;
  // Both offers are the same card and differ in the flag alone, so a difference between the slots
  // can come from nothing else.
  game().gameUi->ShowItemShop(
      {{kThree, true}, {kThree, false}}, &me(), 0, rules::DealCardState::CanDealCard,
      rules::DealCardSourceType::BlockEffect, 0,
      {kNoOwner, [&](const auto& bought, const auto& sold) { deals.emplace_back(bought, sold); }});
  world.RunUntil([] { return false; }, 1);
  const std::vector<Node*> offers = ui::Aim("ShopOffer").Candidates();
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_FALSE(ui::Driver::CanTap(offers[1])) << "a cleared flag locks the slot, however cheap";
  client.hand().Tap(offers[0]);
  client.hand().Tap(ui::Aim("ShopSale").Candidates().front());
  client.hand().Tap("ShopConfirm");
  world.RunUntil([] { return false; }, 2);
  // The sold card is named by its id and its unique number, since a hand can hold two cards of one
  // id.
  const std::vector<SoldCard> sold = {{hand.front()->id(), hand.front()->uniqueNumber}};
  EXPECT_EQ(deals, (std::vector{std::pair(std::vector{kThree}, sold)}));
}

// Both the shop and a hand change switch the block descriptions off when they begin and on again
// when they report their end. Each half therefore checks the flag twice: while the thing is shown,
// and once its callback has run.
TEST_F(HudInMatchTest, TheDescriptionsAreSwitchedOffWhileTheShopOrAHandChangeIsShown) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  InGameUi& hud = *game().gameUi;
  const auto describes = [&] { return hud.EventUi->InfoUi->isBlockDescriptionEnabled(); };
  EXPECT_TRUE(describes()) << "from the first turn on";

  int deals = 0;
  hud.ShowItemShop({{30300003, true}}, &me(), 0, rules::DealCardState::CanDealCard,
                   rules::DealCardSourceType::BlockEffect, 0, {kNoOwner, [&](const auto&, const auto&) { ++deals; }});
  world.RunUntil([] { return false; }, 1);
  EXPECT_FALSE(describes());
  // Leaving without a purchase also counts as the end of the shop and calls back.
  client.hand().Tap("ShopLeave");
  ASSERT_TRUE(world.RunUntil([&] { return deals > 0; }, 3));
  EXPECT_TRUE(describes());

  const rules::PlayerCardDataPtr card = me().player->cardHand.GenerateAllCardsList().front();
  int removals = 0;
  hud.OnPlayerCard_RemovePlayerCards(
      &me(),
      {.removedCardDatas = {card}, .onEnd = {kNoOwner, [&] { ++removals; }}, .reason = RemoveCardReason::BySteal});
  world.RunUntil([] { return false; }, 1);
  EXPECT_FALSE(describes()) << "the card is still being taken";
  ASSERT_TRUE(world.RunUntil([&] { return removals > 0; }, 5));
  EXPECT_TRUE(describes());
}

TEST_F(HudInMatchTest, TheLineThatSaysWhatToDoStandsAsideForARaisedCard) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // Multiplies the alphas of all groups from the message up to the root, as a parent may do the
  // fading. Two groups at 0.5 would give 0.25, and one at 0 hides the message whatever the others
  // have.
  const auto seen = [&] {
    float alpha = 1;
    for (const Node* node = game().gameUi->EventUi->InfoUi->Message->node(); node; node = node->parent()) {
      if (const auto* group = node->Get<ui::Group>()) alpha *= group->color().a;
    }
    return alpha;
  };
  game().gameUi->ShowGameMessageWithKey("InfoDiceMove", false, 0);
  world.RunUntil([] { return false; }, 0.5);
  ASSERT_GT(seen(), 0.9f);
  GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(&me());
  const auto die =
      FirstOrDefault(hand.playerHands(), [](const auto& card) { return card->actionCardData()->isDiceCard(); });
  ASSERT_TRUE(die);
  client.hand().Tap(die.Get());
  world.RunUntil([] { return false; }, 0.2);
  // The line gives way because a card is raised, so this has to hold before its alpha can say
  // anything.
  ASSERT_TRUE(hand.hasRaisedCard());
  EXPECT_EQ(seen(), 0);
  // Lowers the raised card without playing it, after which the line must return by itself.
  hand.DisablePlayerCardsForceAll();
  world.RunUntil([] { return false; }, 0.2);
  EXPECT_GT(seen(), 0.9f) << "back once the card is down";
}

TEST_F(HudInMatchTest, PressingAFaceDownCardTakesThePreviewOfTheRaisedCardOffTheBoard) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(&me());
  // The markers of the preview wait below this node and are moved out of it while they mark
  // blocks. Its number of children thus tells whether a preview is on the board: fewer than at
  // first while one is, the same number once all are back.
  const Node& putAway = *game().magicCardEffectPreviewer->node();
  const int allPutAway = putAway.childCount();
  std::vector<PlayerActionCardUi*> dice;
  for (const auto& card : hand.playerHands()) {
    if (card->actionCardData()->isDiceCard()) dice.push_back(card.Get());
  }
  ASSERT_GE(dice.size(), 2u);
  world.RunUntil([] { return false; }, 1);

  client.hand().Tap(dice[0]);
  world.RunUntil([] { return false; }, 0.5);
  EXPECT_LT(putAway.childCount(), allPutAway) << "the blocks that the die reaches are marked";
  // Turns the cards face down while the first die is still raised and its blocks are marked.
  hand.BlindPlayerCard(true);
  world.RunUntil([] { return false; }, 1);
  // A press on another card, now face down, must clear the marks of the first and set none of its
  // own, as those would give the hidden card away.
  client.hand().Tap(dice[1]);
  world.RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(putAway.childCount(), allPutAway);
}

TEST_F(HudInMatchTest, ACardPressedInTheOtherTurnShakesTheHandAndSaysWhoseTurnItIs) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // Plays on until the computer has the turn, as a card pressed then cannot be used.
  ASSERT_TRUE(played.PlayUntil([&] { return game().CurrentTurnPlayer == &computer(); }));
  const GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(&me());
  ASSERT_FALSE(hand.playerHands().empty());
  client.hand().Tap(hand.playerHands().front());
  world.RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(ui::Driver::Shows(Etc("BattleEnemyTurnActionMsg")));
  const std::vector<Node*> notices = ui::Aim(Etc("HandCannotUse")).Candidates();
  // More than one node may carry the notice, visible or not, so it is enough that one of them has
  // a group with some alpha.
  EXPECT_TRUE(std::ranges::any_of(notices, [](const Node* notice) { return notice->Get<ui::Group>()->alpha() > 0; }));
}

// A spectator sees the shop of the player who is buying, but does not decide in it. When the turn
// ends with the shop still open, HideItemShop() has to undo what opening it did: show the panels,
// allow the block descriptions again and leave no button to tap, all without calling the answer
// back.
TEST_F(HudInMatchTest, ASpectatorsPanelsComeBackWhenTheTurnEndsOnAnOpenShop) {
  constexpr uint32_t kThree = 30300003;
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  Observ::Instance().OBSERV = true;
  InGameUi& hud = *game().gameUi;
  const auto panelsAlpha = [&] { return hud.PlayerUi->node()->Get<ui::Group>()->alpha(); };
  int answers = 0;
  hud.ShowItemShop({{kThree, true}}, &me(), 0, rules::DealCardState::CanDealCard,
                   rules::DealCardSourceType::BlockEffect, 0, {kNoOwner, [&](const auto&, const auto&) { ++answers; }});
  world.RunUntil([] { return false; }, 1);
  ASSERT_EQ(panelsAlpha(), 0) << "the shop covers the panels";

  hud.HideItemShop();
  world.RunUntil([] { return false; }, 1);
  EXPECT_EQ(panelsAlpha(), 1);
  EXPECT_EQ(answers, 0) << "nobody answers the shop that a spectator sees";
  EXPECT_FALSE(ui::Driver::CanTap("ShopConfirm"));
  EXPECT_TRUE(hud.EventUi->InfoUi->isBlockDescriptionEnabled());
}

TEST_F(HudInMatchTest, ASpectatorIsToldWhoseTurnItIsRatherThanThatItIsTheirs) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // Fills and shows the banner that belongs to the seat. The first argument of SetTitle chooses
  // the words for one more turn.
  const auto announce = [&](GamePlayer& turnPlayer, bool oneMoreTurn) {
    PlayerTurnUi& banner = game().gameUi->EventUi->TurnUiOf(&turnPlayer);
    banner.SetTitle(oneMoreTurn, turnPlayer.PlayerName);
    banner.Show();
  };
  announce(computer(), false);
  EXPECT_TRUE(Sees(Etc("title_enemyturn"), 0.5));

  // From here on the client only watches. Even the banner of its own seat must then give the
  // player's name instead of speaking to the watcher as the one whose turn it is.
  Observ::Instance().OBSERV = true;
  announce(me(), false);
  EXPECT_TRUE(Sees(Etc("title_playerturn", me().PlayerName), 0.5));
  announce(computer(), true);
  EXPECT_TRUE(Sees(Etc("title_playerMore", computer().PlayerName), 0.5));
}

/// Heads placed where the test likes, and the rectangles of the HUD on the screen.
class HeadPlacementTest : public test::MatchTest {
 protected:
  // Takes two opposite corners of the node's own box through its transforms, so that scale and
  // position of all parents are included and rectangles from different canvases can be compared.
  static Rect OnScreen(const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  }

  // Moves the whole hero by the distance between its head and the wanted point. The head's own
  // depth is used for the way back from screen to world, so the hero shifts sideways to the camera
  // and comes no nearer to it.
  void PutHeadAt(GamePlayer& seat, Vec2 screen) const {
    const Camera& camera = *game().gameCamera->camera;
    const Vec3 head = camera.WorldToScreen(seat.headTm->position());
    const Vec3 wanted = camera.ScreenToWorld({screen, head.z});
    seat.node()->SetPosition(seat.node()->position() + wanted - seat.headTm->position());
  }

  /// The label of that text in the panel over the seat.
  static const Node* LabelOver(const GamePlayer& seat, const std::string& text) {
    // Both seats can show the same words, so the text alone is not enough: the label must also
    // hang below the panel of this seat. The result is null if there is none.
    const std::vector<Node*> labels = ui::Aim(text).Candidates();
    return FirstOrDefault(
        labels, [&](const Node* each) { return each->FindAbove<GamePlayerInfo3D>() == seat.PlayerInfo3D.Get(); });
  }

  /// Stands the seat's head at that point of the screen, lets it say that it is choosing, and expects that label to lie
  /// on none of the others.
  void ExpectChoosingLabelClearOf(GamePlayer& seat, Vec2 screen, SelectType type, const std::string& key,
                                  const std::vector<const Node*>& others) {
    PutHeadAt(seat, screen);
    seat.PlayerInfo3D->ShowPlayerSelecting(type);
    // The panel needs some time to find its place, and a rectangle taken at once would still be
    // the old one.
    world.RunUntil([] { return false; }, 0.5);
    const Node* label = LabelOver(seat, Etc(key));
    ASSERT_NE(label, nullptr);
    for (const Node* other : others) EXPECT_FALSE(OnScreen(*label).Overlaps(OnScreen(*other))) << other->name;
    // Takes the label away again, so that the next call starts without it.
    seat.PlayerInfo3D->HidePlayerSelecting();
  }
};

// Collects every rectangle that a label has to go round, then puts each hero under each of them in
// turn. The label is compared with all of them and not just with the one it was put under, since
// going round one may push it onto the next.
TEST_F(HeadPlacementTest, AHerosLabelGoesRoundThePlayerPanelsTheirIconsAndTheOpponentsCards) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  std::vector<const Node*> corners = {me().PlayerInfo2D->node(), computer().PlayerInfo2D->node()};
  // What affects a player stands in a row of icons beside its panel.
  for (GamePlayer* seat : {&me(), &computer()}) {
    GamePlayerInfoBuffUi& icons = *seat->PlayerInfo2D->buffUi;
    // A fresh match has no icons beside the panels, so one is added to each seat. The slots that
    // are not in use are inactive and are left out.
    icons.AddBuffIconCustom(IconType::Jail, IconDetailType::Jail, 0, 0, false);
    world.Step();
    for (const Ref<GamePlayerInfoBuffSlotUi>& icon : icons.icons()) {
      if (icon->node()->active()) corners.push_back(icon->node());
    }
  }
  // Two panels and one icon for each of the two seats. Any other number would mean that an icon is
  // not shown, or that there are more than this test has set up.
  ASSERT_EQ(corners.size(), 4);
  for (const Ref<Node>& back : game().gameUi->ViewUi->HandOf(&computer()).backs()) {
    if (back->active()) corners.push_back(back.Get());
  }
  ASSERT_GT(corners.size(), 4);
  for (GamePlayer* seat : {&me(), &computer()}) {
    for (const Node* corner : corners) {
      SCOPED_TRACE(seat->PlayerName + " under " + corner->name);
      // The head goes to the middle of the lower edge, which leaves the label over the corner.
      const Rect covered = OnScreen(*corner);
      // Ten pixels above the lower edge, the head is just inside the rectangle, and a label placed
      // over it without regard to others would cover it.
      ExpectChoosingLabelClearOf(*seat, {covered.center().x, covered.y + 10}, SelectType::Card, "InGameSelectingCard",
                                 corners);
    }
  }
}

// The player's hero stands at the board's edge nearest the hand: the label over it goes round the player's own cards.
TEST_F(HeadPlacementTest, AHerosLabelGoesRoundThePlayersOwnCards) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  std::vector<const Node*> cards;
  for (const Ref<PlayerActionCardUi>& card : game().gameUi->ViewUi->HandOf(&me()).playerHands()) {
    // Views without a place in the row are inactive and cover nothing.
    if (card->node()->active()) cards.push_back(card->node());
  }
  ASSERT_GE(cards.size(), 2u);
  for (GamePlayer* seat : {&me(), &computer()}) {
    for (const Node* card : cards) {
      SCOPED_TRACE(seat->PlayerName + " over " + card->name);
      // Here the head is put on the middle of each card in turn, for both heroes, and the label
      // has to clear the whole hand.
      ExpectChoosingLabelClearOf(*seat, OnScreen(*card).center(), SelectType::Skill, "InGameSelectingSkill", cards);
    }
  }
}

// A card just played stands beside the board to be read: the names of the heroes behind it go round it.
TEST_F(HeadPlacementTest, ANameGoesRoundACardJustPlayed) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const auto& cards = game().gameUi->ViewUi->HandOf(&me()).playerHands();
  ASSERT_FALSE(cards.empty());
  for (GamePlayer* player : {&me(), &computer()}) {
    SelectedPlayerCardUi& played = *game().gameUi->cardHub()->FindSelectedPlayerCardUI(player);
    // Shows the first card of the hand as if that player had just played it. The rules are not
    // involved, so the match stays where it is.
    played.SetSelectedCard(cards.front()->actionCardData(), {});
    world.RunUntil([] { return false; }, 0.5);
    const Rect card = OnScreen(*played.selectedCardObj);
    ASSERT_TRUE(played.selectedCardObj->active());
    for (GamePlayer* seat : {&me(), &computer()}) {
      SCOPED_TRACE(seat->PlayerName + " behind the card of " + player->PlayerName);
      // A quarter of the way in from the card's left edge and at half its height, so that the name
      // would lie on the card if it stayed over its hero.
      PutHeadAt(*seat, {card.x + card.width / 4, card.center().y});
      world.RunUntil([] { return false; }, 0.3);
      const Node* name = LabelOver(*seat, seat->PlayerName);
      ASSERT_NE(name, nullptr);
      EXPECT_FALSE(OnScreen(*name).Overlaps(card));
    }
    // Hidden again, so that the second round has the card of the other player alone to go round.
    played.SetActive(false);
  }
}

// The label has to avoid the cards that are there, not the whole strip kept for them. It may
// therefore overlap the row's rectangle, and must do so here, but not one of its two visible
// backs.
TEST_F(HeadPlacementTest, ALabelBesideAShortRowOfTheOpponentsCardsStaysByItsHero) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(&computer());
  // Leaves the first two backs active and hides the rest in the view alone; the rules still hold
  // the computer's full set.
  for (size_t i = 0; i < hand.backs().size(); ++i) hand.backs()[i]->SetActive(i < 2);
  world.RunUntil([] { return false; }, 0.5);
  // Under the part of the row that a full hand would fill, but that two cards leave empty.
  const Rect row = OnScreen(*hand.node());
  PutHeadAt(computer(), {row.x + row.width / 6, row.y + 10});
  computer().PlayerInfo3D->ShowPlayerSelecting(SelectType::Card);
  world.RunUntil([] { return false; }, 0.5);

  const Node* label = LabelOver(computer(), Etc("InGameSelectingCard"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(OnScreen(*label).Overlaps(row)) << "it has stayed where its hero is";
  for (const Ref<Node>& back : hand.backs()) {
    if (back->active()) EXPECT_FALSE(OnScreen(*label).Overlaps(OnScreen(*back)));
  }
}

TEST_F(HeadPlacementTest, AHerosLabelGoesRoundTheLogTheLineThatSaysWhatToDoTheSkillsAndTheCornerButtons) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  game().gameUi->ShowGameMessageWithKey("InfoDiceMove", true, 0);
  game().gameUi->EventUi->skillDescriptionUi->ShowCharacterSkill(*me().player, false);
  // Four entries give the log a height worth avoiding; an empty one would leave little to test.
  for (int line = 0; line < 4; ++line) game().gameUi->ViewUi->gameHistoryUi->LevelUp(&me());
  world.RunUntil([] { return false; }, 2);
  const std::vector<const Node*> panels = {
      game().gameUi->ViewUi->gameHistoryUi->shownPanel(), game().gameUi->EventUi->InfoUi->Message->node(),
      game().gameUi->EventUi->skillDescriptionUi->node(), game().gameUi->ViewUi->optionUi->node()};
  // A hidden panel would be avoided for no reason or not at all, so each has to be on the screen
  // before its rectangle is used.
  for (const Node* panel : panels) ASSERT_TRUE(panel->active()) << panel->name;
  for (const Node* panel : panels) {
    SCOPED_TRACE(panel->name);
    const Rect covered = OnScreen(*panel);
    ExpectChoosingLabelClearOf(me(), {covered.center().x, covered.y + 10}, SelectType::Card, "InGameSelectingCard",
                               panels);
  }
}

// Each hero takes a turn as the one who is choosing, as the panels are placed one after the other
// and the result could hold for one order and not for the other.
TEST_F(HeadPlacementTest, TwoHeroesOnOneBlockKeepTheirLabelsApart) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const Vec2 middle = Screen::Current().size / 2.0f;
  for (GamePlayer* chooser : {&me(), &computer()}) {
    GamePlayer& other = *chooser->GetEnemyPlayer();
    SCOPED_TRACE(chooser->PlayerName);
    // The other stands a block further back, so that its name is where the choosing label would be.
    PutHeadAt(*chooser, middle);
    // The second head goes 60 pixels to the right and 26 up from the first, which puts its name at
    // about the height of the choosing label.
    PutHeadAt(other, middle + Vec2(60, 26));
    chooser->PlayerInfo3D->ShowPlayerSelecting(SelectType::Card);
    world.RunUntil([] { return false; }, 0.5);

    const Node* label = LabelOver(*chooser, Etc("InGameSelectingCard"));
    const Node* name = LabelOver(other, other.PlayerName);
    ASSERT_TRUE(label && name);
    EXPECT_FALSE(OnScreen(*label).Overlaps(OnScreen(*name)));
    chooser->PlayerInfo3D->HidePlayerSelecting();
  }
}

TEST_F(HeadPlacementTest, TheLineThatSaysWhatToDoLeavesBothHeroesAtTheirBasesInSight) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  game().gameUi->ShowGameMessageWithKey("InfoDiceMove", false, 0);
  world.RunUntil([] { return false; }, 0.5);
  const Rect line = OnScreen(*game().gameUi->EventUi->InfoUi->Message->node());
  const Camera& camera = *game().gameCamera->camera;
  for (const GamePlayer* seat : {&me(), &computer()}) {
    const Vec2 feet = camera.WorldToScreen(seat->node()->position());
    const Vec2 head = camera.WorldToScreen(seat->headTm->position());
    // A hero is taken as a strip from its feet to its head, 24 pixels to either side. With feet at
    // (500, 300) and head at (510, 380) that is the rectangle from (476, 300) to (534, 380).
    const Vec2 halfWidth(24, 0);
    // The corners are taken with min and max, so the strip is right even if the head is not above
    // the feet or to their right.
    const Rect figure = Rect::FromCorners(glm::min(feet, head) - halfWidth, glm::max(feet, head) + halfWidth);
    EXPECT_FALSE(line.Overlaps(figure)) << seat->PlayerName;
  }
}

// In jail both heroes stand on one block: their names stack with some air between them.
TEST_F(HeadPlacementTest, TwoNamesOnOneSpotDoNotTouch) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const Vec2 middle = Screen::Current().size / 2.0f;
  PutHeadAt(me(), middle);
  PutHeadAt(computer(), middle);
  world.RunUntil([] { return false; }, 0.5);

  const Node* mine = LabelOver(me(), me().PlayerName);
  const Node* theirs = LabelOver(computer(), computer().PlayerName);
  ASSERT_TRUE(mine && theirs);
  constexpr float kAir = 3;
  // Growing one rectangle by 3 pixels on each side turns a gap of less than 3 into an overlap, so
  // names that merely do not touch are not enough.
  EXPECT_FALSE(OnScreen(*mine).Grown(kAir).Overlaps(OnScreen(*theirs)));
}

// Both heroes on one block under the log: the later name makes way for the earlier one, and both for the log.
TEST_F(HeadPlacementTest, TwoNamesOnOneSpotUnderTheLogBothLeaveItClear) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  GameHistoryUi& history = *game().gameUi->ViewUi->gameHistoryUi;
  for (int line = 0; line < 4; ++line) history.LevelUp(&computer());
  world.RunUntil([] { return false; }, 2);
  const Node& log = *history.shownPanel();
  ASSERT_TRUE(log.active());
  const Rect covered = OnScreen(log);
  // Across and beyond its lower edge, and up inside it: x as a share of its width, y in pixels from its bottom.
  for (const Vec2& spot : {Vec2(0.2f, 10), Vec2(0.8f, 10), Vec2(1.1f, 10), Vec2(0.5f, 40), Vec2(0.9f, -20)}) {
    SCOPED_TRACE(testing::Message() << spot.x << " " << spot.y);
    // For a log that is 400 wide with its lower left corner at (100, 300), the spot (0.2, 10)
    // becomes (180, 310), and (0.9, -20) becomes (460, 280), which is below the log.
    const Vec2 under{covered.x + covered.width * spot.x, covered.y + spot.y};
    PutHeadAt(me(), under);
    // Both heads are at the very same point, so each name has to clear the log and the other name
    // at once. The step away from one must not end on the other.
    PutHeadAt(computer(), under);
    world.RunUntil([] { return false; }, 0.5);
    for (const GamePlayer* seat : {&me(), &computer()}) {
      const Node* name = LabelOver(*seat, seat->PlayerName);
      ASSERT_NE(name, nullptr);
      EXPECT_FALSE(OnScreen(*name).Overlaps(covered)) << seat->PlayerName;
    }
  }
}

// The panel of the later hero goes round the other's, and a number rising over either stays inside its own.
TEST_F(HeadPlacementTest, ANumberRisingOverAHeroNeverCrossesTheNameOfTheHeroOnTheNextBlock) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const Vec2 middle = Screen::Current().size / 2.0f;
  for (GamePlayer* riser : {&me(), &computer()}) {
    GamePlayer& other = *riser->GetEnemyPlayer();
    SCOPED_TRACE(riser->PlayerName);
    // Just over, just under and a block under: each leaves the later panel right beside the earlier one.
    for (const Vec2& step : {Vec2(0, -24), Vec2(0, 30), Vec2(0, 60)}) {
      PutHeadAt(*riser, middle);
      PutHeadAt(other, middle + step);
      world.RunUntil([] { return false; }, 0.2);
      riser->PlayerInfo3D->ShowAddHP(12, 1);
      // The name is looked up once and its rectangle is read anew at each look, as it may still
      // move.
      const Node* name = LabelOver(other, other.PlayerName);
      ASSERT_NE(name, nullptr);
      bool seen = false;
      world.RunUntil(
          [&] {
            const Node* number = LabelOver(*riser, "+12");
            // Before the number appears this returns false and the wait goes on. Once it has been
            // seen and is gone again, it returns true and ends the wait before the 1.5 seconds are
            // over.
            if (!number) return seen;
            seen = true;
            EXPECT_FALSE(OnScreen(*number).Overlaps(OnScreen(*name))) << "at " << step.x << "," << step.y;
            return false;
          },
          1.5);
      // Without this, a number that did not appear at all would pass, as nothing would have been
      // compared.
      EXPECT_TRUE(seen);
    }
  }
}

// The camera brings the board's pieces behind a hero, as the swords of an attack block, where its name and the line
// over it stand: both stand on plates of their own, and are read whole.
TEST_F(HeadPlacementTest, TheNameAndTheLineOverItAreReadWholeOverAPieceOfTheBoard) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const std::vector<Picture*> pictures = Scene::Current().FindAll<Picture>();
  // The picture of the swords is known by the name of the node two levels above it. Pictures with
  // fewer parents than that are passed over.
  Picture* const* swords = FindIf(pictures, [](const Picture* each) {
    const Node* piece = each->node()->parent() ? each->node()->parent()->parent() : nullptr;
    return piece && piece->name == "Attack";
  });
  ASSERT_NE(swords, nullptr) << "the board has an attack block";
  PutHeadAt(me(), Screen::Current().size / 2.0f);
  me().PlayerInfo3D->ShowPlayerSelecting(SelectType::Card);
  world.RunUntil([] { return false; }, 0.5);

  for (const std::string& text : {me().PlayerName, Etc("InGameSelectingCard")}) {
    SCOPED_TRACE(text);
    const Node* label = LabelOver(me(), text);
    ASSERT_NE(label, nullptr);
    // The swords are brought under the label, the middle of their picture under the middle of it.
    const Camera& camera = *game().gameCamera->camera;
    Node& piece = *(*swords)->node();
    // A picture's position is that of its pivot. With a height of 2 and a pivot at 0.25, the
    // middle lies 2 * (0.5 - 0.25) = 0.5 further along the camera's up direction.
    const Vec3 middle = piece.position() + camera.node()->up() * ((*swords)->height * (0.5f - (*swords)->pivot.y));
    const Vec3 seen = camera.WorldToScreen(middle);
    // Keeps the depth at which the picture is already seen, so it slides behind the label without
    // changing its size on the screen.
    piece.SetPosition(piece.position() + camera.ScreenToWorld({OnScreen(*label).center(), seen.z}) - middle);
    sim::LabelCrossings crossings;
    // Looks at the screen 20 times and gathers the crossings that were found, then asks that none
    // of them begins with this label's text in quotes. Crossings between other things do not
    // matter here.
    for (int look = 0; look < 20; ++look) crossings.Look(0);
    for (const auto& [kind, where] : crossings.firstSeen()) {
      EXPECT_FALSE(kind.starts_with('"' + text + '"')) << kind << " at " << where;
    }
  }
}

// A full hand fills the room between the player's panel and the corner buttons: whichever of its cards is raised, the
// others make way for it without going under either.
TEST_F(HeadPlacementTest, ARaisedCardOfAFullHandAndItsNeighboursStayBetweenThePanelAndTheCornerButtons) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(&me());
  // Kept as the pattern for the cards that fill the hand. It stays valid through the removal
  // below, which takes away everything but dice.
  const auto die =
      FirstOrDefault(hand.playerHands(), [](const auto& card) { return card->actionCardData()->isDiceCard(); });
  ASSERT_TRUE(die);
  // Dice only, as every die can be raised.
  rules::PlayerCardDataList others;
  for (const Ref<PlayerActionCardUi>& card : hand.playerHands()) {
    if (!card->actionCardData()->isDiceCard()) others.push_back(card->playerCardData());
  }
  hand.PlayerCardsRemoved(others, RemoveCardReason::None, {});
  world.RunUntil([] { return false; }, 1);
  const int full = me().player->cardHand.maxHandCardCount();
  rules::PlayerCardDataList more;
  // Counts the cards already in the hand and those made so far, so that a hand of 3 with room for
  // 5 gets two more. The numbers start at 1000 and go up, which gives each new card one of its
  // own.
  for (uint32_t unique = 1000; hand.GetCardListCount() + Count(more) < full; ++unique) {
    more.push_back(std::make_shared<rules::PlayerCardData>(unique, 0, die->actionCardData(), nullptr,
                                                           rules::CardStatus::None, false));
  }
  hand.PlayerCardsAdded(more, true, CardAddStatus::QuickDraw, {});
  world.RunUntil([] { return false; }, 3);
  // The row is at its widest with a full hand, so with fewer cards the loop below would say
  // little.
  ASSERT_EQ(hand.GetCardListCount(), full);

  const std::vector<const Node*> corners = {me().PlayerInfo2D->node(), game().gameUi->ViewUi->optionUi->node()};
  for (int place = 0; place < full; ++place) {
    SCOPED_TRACE(place);
    // One tap on each place raises that card and lowers the one before. No place is tapped twice,
    // so nothing is played and the hand stays full.
    client.hand().Tap(hand.playerHands()[place].Get());
    world.RunUntil([] { return false; }, 0.5);
    ASSERT_EQ(hand.hasRaisedCard(), true);
    // All cards are compared, not just the raised one, since it is the neighbours that are pushed
    // outwards to the panel and the buttons.
    for (const Ref<PlayerActionCardUi>& card : hand.playerHands()) {
      for (const Node* corner : corners) {
        EXPECT_FALSE(OnScreen(*card->node()).Overlaps(OnScreen(*corner))) << corner->name;
      }
    }
  }
}

// The line that comes with a row of cards shown from a hand, as that the hand has no room, is read above the row.
TEST_F(HeadPlacementTest, TheLineAboutARowOfCardsShownFromAHandStandsAboveThem) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const Node& line = *game().gameUi->EventUi->InfoUi->Message->node();
  game().gameUi->ShowGameMessageWithKey("InfoEnemyHasNoHand", false, 0);
  world.RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(line.active());
  // Where the line stands with no row on the screen, to be compared at the end.
  const Rect alone = OnScreen(line);

  InGamePeekCardUi& row = *game().gameUi->PlayerUi->peekCardUi;
  const int full = computer().player->cardHand.maxHandCardCount();
  game().gameUi->ShowGameMessageWithKey("InfoEnemyHasNoHand", false, 0);
  // Shows as many backs as a hand can hold, which makes the widest row that the line has to stand
  // clear of.
  row.ShowDrugAbuseAnimationForAdd(full, {}, {});
  world.RunUntil([] { return false; }, 1);
  ASSERT_TRUE(line.active());
  int backs = 0;
  for (const PlayerActionCardUiMinor* card : row.node()->FindAllBelow<PlayerActionCardUiMinor>()) {
    if (!card->node()->active()) continue;
    ++backs;
    EXPECT_FALSE(OnScreen(line).Overlaps(OnScreen(*card->node()))) << "back " << backs;
  }
  // Makes sure that the whole row was there to be compared; the loop passes over inactive cards
  // and would be content with none.
  EXPECT_EQ(backs, full);

  ASSERT_TRUE(world.RunUntil([&] { return !row.active(); }, 5));
  game().gameUi->ShowGameMessageWithKey("InfoEnemyHasNoHand", false, 0);
  world.RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(OnScreen(line).center(), alone.center()) << "back in its place once the row has gone";
}

TEST_F(HudInMatchTest, AWatcherDecidesForNeitherSeat) {
  const auto scope = client.Enter();
  // Only the entry of a spectator sets the flag, after the room of a training match has cleared it.
  OrvaneSceneManager::Instance().onSceneChangePrev.Add(kNoOwner, [](SceneType scene) {
    if (scene == SceneType::InGame) Observ::Instance().OBSERV = true;
  });
  // The match is started directly and not with StartMatch(), so that the listener above can set
  // the flag as the match scene opens.
  played.Start(plan);
  // The seat that is choosing a card at the start of its turn, or null if neither is or the match
  // does not exist yet. The null check is needed because the wait below begins before the scene is
  // there.
  const auto waiting = [&]() -> GamePlayer* {
    if (!played.game()) return nullptr;
    for (const Ref<GamePlayer>& seat : game().gamePlayers) {
      if (seat->behaviourState() == PlayerBehaviourState::SelectCardTurnStart) return seat.Get();
    }
    return nullptr;
  };
  ASSERT_TRUE(world.RunUntil([&] { return waiting() != nullptr; }, 60));
  GamePlayer& turnPlayer = *waiting();
  const int32_t turn = game().BehaviourCount;
  // Waits for twice the time of a turn. If the watcher's client acted on the time-out, the count
  // or the state would have changed by then.
  world.RunUntil([] { return false; }, 2 * game().GetTimingData(IngameTime::INGAME_TURN_TIME));
  EXPECT_EQ(game().BehaviourCount, turn) << "the seats' own clients decide, and time runs out for them only";
  EXPECT_EQ(turnPlayer.behaviourState(), PlayerBehaviourState::SelectCardTurnStart);

  // The turn player's client chooses, and the watcher follows the turn to its end, which it only hears of.
  GameMessageSender::SelectCard(turnPlayer.PlayerNumber(), turn, 0, 0, SelectCardState::Cancel);
  const auto endsTurn = [&] { return turnPlayer.behaviourState() == PlayerBehaviourState::WaitTurnEnd; };
  ASSERT_TRUE(world.RunUntil(endsTurn, 60));
  // The watcher has reached the end of the turn and must now stay there, until the message below
  // tells it that the turn is over.
  world.RunUntil([] { return false; }, 10);
  EXPECT_TRUE(endsTurn()) << "nobody ended the turn in the player's name";
  GameMessageSender::TurnEnd(turnPlayer.PlayerNumber(), game().BehaviourCount, turnPlayer.PlayerSlot,
                             game().GetCurrentRandomCount());
  // A higher count together with a seat that is choosing means that the next turn has really
  // begun.
  EXPECT_TRUE(world.RunUntil([&] { return game().BehaviourCount > turn && waiting() != nullptr; }, 60));
}

// Compares view and rules at the start of each turn, when animations should have caught up with
// what happened before. The player's own cards are compared by id, and the computer's by number
// alone, as the view shows just their backs.
TEST_F(HudInMatchTest, EachTurnBeginsWithTheHandsAndPanelsThatTheRulesHold) {
  constexpr int kTurnsWatched = 12;
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const auto sortedIDs = [](std::vector<uint32_t> ids) {
    StableSort(ids);
    return ids;
  };
  for (int turn = 0; turn < kTurnsWatched; ++turn) {
    for (GamePlayer* seat : {&me(), &computer()}) {
      const char* side = seat == &me() ? ", own" : ", other";
      const rules::Player& rules = *seat->player;
      std::vector<uint32_t> held;
      for (const auto& card : rules.cardHand.GenerateAllCardsList()) held.push_back(card->id());
      const GamePlayerInfoActionCardUi& hand = game().gameUi->ViewUi->HandOf(seat);
      if (seat == &me()) {
        // Both lists are sorted first, because the view has an order of its own and the question
        // here is which cards are held.
        EXPECT_EQ(sortedIDs(hand.GetCardIDList()), sortedIDs(held)) << "turn " << turn;
        // Also counts the views themselves, so that one that outlived its card is noticed even if
        // the list of ids is right.
        EXPECT_EQ(hand.node()->FindAllBelow<PlayerActionCardUi>().size(), held.size()) << "turn " << turn;
      } else {
        EXPECT_EQ(hand.GetShownBackCount(), Count(held)) << "turn " << turn;
      }
      const GamePlayerInfo2D& panel = *seat->PlayerInfo2D;
      EXPECT_EQ(std::tuple(panel.HPValue(), panel.APValue(), panel.CoinValue()),
                std::tuple(rules.HP.Value(), rules.AP.Value(), rules.Coin))
          << "turn " << turn << side;
    }
    // The count is kept to tell the next choice from the present one, for which the same state
    // already holds.
    const int32_t asked = game().BehaviourCount;
    // Stops without a failure if no further turn comes, as the match may be over before twelve
    // turns have been played.
    if (!played.PlayUntil(
            [&] { return game().BehaviourCount != asked && IsAskedFor(PlayerBehaviourState::SelectCardTurnStart); })) {
      break;
    }
  }
}

TEST_F(HudInMatchTest, TheHudIsScaledByTheScreensHeightForEachShapeOfScreen) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const ui::Canvas& canvas = *game().gameUi->node()->FindAbove<ui::Canvas>();
  // The reference width stays 1920 and the reference height grows for screens narrower than 16:9.
  // At 1600 by 1200 it is 1920 * 1200 / 1600 = 1440, and the scale is 1200 / 1440, or about 0.83.
  // At 2520 by 1080 the same sum would give less than 1080, and the height stays at 1080 with a
  // scale of 1.
  for (const auto& [screen, reference] : {std::pair{Vec2(2520, 1080), 1080},
                                          {Vec2(1920, 1080), 1080},
                                          {Vec2(1920, 1200), 1200},
                                          {Vec2(1600, 1200), 1440}}) {
    Screen::Current().size = screen;
    world.Step();
    EXPECT_EQ(canvas.referenceSize, Vec2(1920, reference)) << screen.x;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), screen.y / reference) << screen.x;
  }
}

TEST_F(HudInMatchTest, TheEndOfTheMatchOpensItsResultSceneOnceAfterTheBannerHasPlayed) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const test::WithoutLobby withoutLobby;
  const Tracked listener;
  std::vector<SceneType> changes;
  OrvaneSceneManager::Instance().onSceneChangePrev.Add(&listener, [&](SceneType scene) { changes.push_back(scene); });
  // The player is both arguments here, and the scene that follows is the one for a win.
  game().gameUi->GameEnd(&me(), &me());
  world.RunUntil([] { return false; }, 1);
  EXPECT_TRUE(changes.empty()) << "the banner is still showing";
  ASSERT_TRUE(world.RunUntil([&] { return !changes.empty(); }, 10));
  // Five more seconds after the first change, in which a second one would be added to the list and
  // fail the comparison.
  world.RunUntil([] { return false; }, 5);
  EXPECT_EQ(changes, std::vector{SceneType::ResultWin});
}

}  // namespace
}  // namespace orvane::match
