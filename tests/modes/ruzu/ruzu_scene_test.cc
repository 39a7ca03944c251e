#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/render/screen.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "match/board/damage_font.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/inform/notices.h"
#include "match/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"
#include "modes/jack/ui/vadoruv_player_state_ui.h"
#include "modes/ruzu/hero_jack_load_ui.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/ruzu/hero_jack_scene.h"
#include "modes/ruzu/ui/hero_jack_ui.h"
#include "modes/support/seat_falls.h"
#include "modes/uraz/didezov_uraz_load_ui.h"
#include "modes/uraz/uraz_templates.h"
#include "sim/world/label_crossings.h"

namespace orvane::modes {
namespace {

using namespace std::chrono_literals;

/// The lobby, which this layer's tests stand in for with an empty scene.
class RuzuLobbyStandIn final : public GameScene {
 private:
  void OnSceneEnabled(const Entry& /*entry*/) override {}
};

/// Around the name of a far hero, on the screen at 1280 x 720: its head, above or below the name as the camera looks.
constexpr float kFarHeadHalfWidth = 50;
constexpr float kFarHeadHeight = 110;
/// Fainter than this, a text does not get in the way of another.
constexpr float kSeenAlpha = 0.2f;
/// What stands over a seat keeps this far from the top of the screen.
constexpr float kTopClearance = 30;

HeroJackManager* RuzuManager() { return Scene::Current().Find<HeroJackManager>(Search::kAll); }

/// A person alone, whom the match server gives seven computer seats, four against four.
class RuzuSceneTest : public test::WorldTest {
 protected:
  explicit RuzuSceneTest(uint32_t seed = 1)
      : WorldTest({.seed = seed,
                   .server = {.switches = {.botWait = 1s, .eventMode = {.mode = protocol::GameMode::HERO_JACK}}},
                   .setUpClient = [] {
                     match::RegisterMatch();
                     RegisterUraz();
                     RegisterRuzu();
                     AddTemplate("Test/Lobby", [](Node& root) { root.Add<RuzuLobbyStandIn>(); });
                     RegisterScene({.sceneType = SceneType::Lobby, .sceneObjPath = "Test/Lobby"});
                   }}) {}

  /// The person plays its first die as its jack, and again as its attack when its side attacks, each after thinking
  /// it over while the notice shows.
  void PlayFirstDice() {
    HeroJackManager* mode = RuzuManager();
    const HeroJackPlayer* local = mode ? mode->RuzuSeat(mode->myJackIndex) : nullptr;
    if (!local || !mode->isStateCardPlay || m_sentAt == mode->behaviourCount) return;
    const bool isAttack = mode->curCloseTeamIdx >= 0;
    if (isAttack && (mode->curCloseTeamIdx != mode->myTeamIndex || local->isDeath || local->IsSendAttackDice)) return;
    if (!isAttack && local->isSendCardJack) return;
    if (m_thinkingAt != mode->behaviourCount) {
      m_thinkingAt = mode->behaviourCount;
      m_thoughtSteps = 0;
    }
    if (++m_thoughtSteps < kThinkSteps) return;
    m_sentAt = mode->behaviourCount;
    int32_t unique = 0;
    const uint32_t die = mode->GetFirstDiceCard(mode->myJackIndex, unique);
    GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, die, unique,
                                  isAttack ? SelectCardState::Attack : SelectCardState::Normal);
  }

  HeroJackManager& Enter() {
    person = &world.LogIn();
    const bool isInLobby = world.RunUntil([] {
      const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
      return scenes.currentSceneType() == SceneType::Lobby && !scenes.isChangingScene();
    });
    if (!isInLobby) throw std::runtime_error("no lobby");
    UserData().userEvent.EventGameMode = protocol::GameMode::HERO_JACK;
    MatchingStarter::Instance().RequestPVEModeSolo(MyCollection().SavedMobjackSkinId(), {}, false);
    // The load screen's eight entries stand whole on the screen.
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Current().size);
    const auto isStarted = [&] {
      for (const auto* entry : Scene::Current().FindAll<DidezovUrazLoadUIItem>(Search::kActive)) {
        ++loadEntriesSeen;
        const Node& frame = *entry->node()->children().front();
        const ui::Box& box = *frame.Get<ui::Box>();
        const Rect shown =
            Rect::FromCorners(ui::LocalToScreen(frame, box.rect().min()), ui::LocalToScreen(frame, box.rect().max()));
        if (shown.x < 0 || shown.y < 0 || shown.max().x > screen.max().x || shown.max().y > screen.max().y)
          ++loadEntriesCut;
      }
      return RuzuManager() && RuzuManager()->isStartedGameInit;
    };
    if (!world.RunUntil(isStarted, 120)) {
      throw std::runtime_error("The match never started");
    }
    return *RuzuManager();
  }

  /// What is shown in one frame.
  using Shown = std::vector<sim::ShownPiece>;

  /// Plays the person's first dice, and calls `atRest` in each frame for every die of the team's seats that has not
  /// moved for a second, with the box of its faces as drawn: a die that has not moved for a second has landed; while
  /// it rolls it may pass over what it likes.
  void EachDieAtRest(HeroJackManager& mode, int32_t team,
                     std::function<void(const HeroJackPlayer&, const Rect&, const Shown&)> atRest) {
    world.onStep.Add(kNoOwner, [this, &mode, team, atRest = std::move(atRest),
                                lastSeen = std::map<int32_t, std::pair<Rect, int32_t>>()]() mutable {
      person->Do([&] {
        PlayFirstDice();
        const Shown pieces = sim::ShownPieces();
        for (const HeroJackPlayer* seat : mode.TeamSeats(team)) {
          const Node* pivot = seat->vadoruvPlayerInfo3D->SelectedPlayerCardUI()->dicePivot();
          std::optional<Rect> die;
          for (const sim::ShownPiece& piece : pieces) {
            if (piece.kind != sim::ShownPiece::Kind::Picture || !IsBelow(piece, pivot)) continue;
            die = die ? die->Union(piece.rect) : piece.rect;
          }
          auto& [before, still] = lastSeen[seat->jackPlayerIdx];
          const bool isStill = die && glm::all(glm::lessThanEqual(glm::abs(die->min() - before.min()), Vec2(kTouch))) &&
                               glm::all(glm::lessThanEqual(glm::abs(die->max() - before.max()), Vec2(kTouch)));
          still = isStill ? still + 1 : 0;
          if (die) before = *die;
          if (still >= kRestFrames) atRest(*seat, *die, pieces);
        }
      });
    });
  }

  /// The texts drawn below any of those nodes that the box lies on by more than a touch.
  static std::vector<std::string> TextsOn(const Rect& box, const Shown& pieces, const std::vector<const Node*>& under) {
    std::vector<std::string> texts;
    for (const sim::ShownPiece& text : pieces) {
      if (text.kind != sim::ShownPiece::Kind::Text) continue;
      if (std::ranges::none_of(under, [&](const Node* node) { return IsBelow(text, node); })) continue;
      const Rect both = box.Intersection(text.rect);
      if (both.width > kTouch && both.height > kTouch) texts.push_back(text.name);
    }
    return texts;
  }

  static bool IsBelow(const sim::ShownPiece& piece, const Node* node) {
    return node && std::ranges::find(piece.line, node) != piece.line.end();
  }

  /// Four seconds of the world, in which the camera comes close and the notice shows.
  static constexpr int32_t kThinkSteps = 120;
  /// How far apart two boxes may stand and still be one, or touch without lying on each other.
  static constexpr float kTouch = 2;
  static constexpr int32_t kRestFrames = 30;

  sim::Client* person = nullptr;
  int32_t m_sentAt = -1;
  int32_t m_thinkingAt = -1;
  int32_t m_thoughtSteps = 0;
  int32_t loadEntriesSeen = 0;
  int32_t loadEntriesCut = 0;
};

TEST_F(RuzuSceneTest, AMatchAloneIsBuiltFourAgainstFourAndPlayedToItsResult) {
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  const RoomInfo& room = MainController::Instance().roomInfo;
  ASSERT_EQ(room.PlayerCount(), 8);
  EXPECT_GT(loadEntriesSeen, 0);
  EXPECT_EQ(loadEntriesCut, 0) << "the load screen's entries run off the screen";
  ASSERT_EQ(mode.Seats().size(), 8u);
  const HeroJackPlayer* local = mode.RuzuSeat(mode.myJackIndex);
  ASSERT_TRUE(local);
  EXPECT_TRUE(local->isMine);
  EXPECT_EQ(local->jackPlayerIdx, 7) << "the person sits last";
  EXPECT_EQ(mode.TeamSeats(0).size(), 4u);
  EXPECT_EQ(mode.TeamSeats(1).size(), 4u);
  for (const HeroJackPlayer* seat : mode.SeatsInRoomOrder()) {
    EXPECT_GT(seat->HP, 0);
    EXPECT_GT(seat->AP, 0);
    EXPECT_EQ(seat->isAI, seat != local);
    EXPECT_EQ(seat->TeamIndex == 0, room.FindPlayer(seat->playerId)->TeamNumber == mode.myTeamNumber);
  }
  const auto* loader = Scene::Current().Find<HeroJackLoader>(Search::kAll);
  ASSERT_TRUE(loader);
  EXPECT_EQ(loader->playerSlotTms.size(), 8u);
  EXPECT_EQ(local->node()->parent(), loader->playerSlotTms.at(7).Get()) << "each seat stands in its slot";
  EXPECT_TRUE(mode.herojackUI) << "the HUD is the mode's";
  EXPECT_EQ(Scene::Current().Find<HeroJackScene>(Search::kAll)->CheckEscapeScene(), true);

  // The other side's dice have left their seats for their places of the arena, smaller; ours stay with their seats.
  const auto pivotOf = [&](int32_t seatIdx) {
    return mode.RuzuSeat(seatIdx)->vadoruvPlayerInfo3D->SelectedPlayerCardUI()->dicePivot();
  };
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }));
  // The person's hand is as full as a hand can be, as after a bag of dice, so that the notices beside it keep clear
  // of the most cards it may hold.
  ann.Do([&] { mode.CardAction_GenDice(mode.myJackIndex, std::to_string(mode.maxHandCardCount)); });
  for (int32_t seatIdx = 0; seatIdx < 8; ++seatIdx) {
    const bool isFar = mode.RuzuSeat(seatIdx)->TeamIndex != mode.myTeamIndex;
    EXPECT_EQ(pivotOf(seatIdx)->FindAbove<VadoruvPlayerInfo3D>() == nullptr, isFar) << "seat " << seatIdx;
    EXPECT_EQ(pivotOf(seatIdx)->localScale().x == HeroJackManager::kEnemyDiceScale, isFar) << "seat " << seatIdx;
  }
  // Over our heroes stands the far row: our played cards and dice go beside our heroes, clear of the far heads.
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  for (const HeroJackPlayer* near : mode.TeamSeats(mode.myTeamIndex)) {
    const match::SelectedPlayerCardUi& played = *near->vadoruvPlayerInfo3D->SelectedPlayerCardUI();
    const Rect card = onScreen(*played.node());
    const Vec2 die = ui::LocalToScreen(*played.dicePivot());
    for (const HeroJackPlayer* far : mode.TeamSeats(1 - mode.myTeamIndex)) {
      const Vec2 name = ui::LocalToScreen(*far->playerInfo3D->followingPart());
      const Rect head = Rect::FromCorners(name - Vec2(kFarHeadHalfWidth, kFarHeadHeight),
                                          name + Vec2(kFarHeadHalfWidth, kFarHeadHeight));
      EXPECT_FALSE(card.Overlaps(head)) << "seat " << near->jackPlayerIdx << " over seat " << far->jackPlayerIdx;
      EXPECT_FALSE(head.Contains(die)) << "seat " << near->jackPlayerIdx << " over seat " << far->jackPlayerIdx;
    }
  }
  // The person's die comes up close while its side aims, and goes back for the next jack.
  Node* own = pivotOf(mode.myJackIndex);
  const float restScale = own->localScale().x;
  bool wasEnlarged = false;
  bool wasBackAfterAim = false;
  // While the person aims, the teammates have left the view, names and buff icons and all; they are back for the next
  // jack.
  const auto teammateNamesShown = [&] {
    int32_t shown = 0;
    for (const HeroJackPlayer* mate : mode.TeamSeats(mode.myTeamIndex)) {
      if (mate == local || !mate->playerInfo3D) continue;
      if (mate->playerInfo3D->node()->active()) ++shown;
      if (VadoruvPlayerInfo3D::Of(*mate->playerInfo3D)->buffUI->node()->active()) ++shown;
    }
    return shown;
  };
  int32_t namesWhileAiming = 0;
  int32_t farBuffFrames = 0;
  bool wereNamesBack = false;
  // The person's stats stay over its hero's name, which follows the hero as the camera comes close to aim.
  const VadoruvPlayerInfo3D* ownWidget = VadoruvPlayerInfo3D::Of(*local->playerInfo3D);
  ASSERT_TRUE(ownWidget);
  const auto statsOffName = [&] {
    return ui::LocalToScreen(*ownWidget->headGroup()) - ui::LocalToScreen(*local->playerInfo3D->followingPart());
  };
  const Vec2 restOffset = statsOffName();
  float driftWhileAiming = 0;
  // While the other side aims at ours, its heroes' stats stand over them, as they do while ours aim at them.
  int32_t theirAims = 0;
  int32_t theirStatsHidden = 0;
  // The middle's verdict and the tie bonus stand clear of every seat's name, stats and head, and of the notice.
  std::vector<std::string> crossings;
  int32_t verdictFrames = 0;
  int32_t bonusFrames = 0;
  const Node& hudRoot = *Scene::Current().Find<HeroJackUI>(Search::kAll)->node();
  const auto shown = [&](const Node* node) -> std::optional<Rect> {
    if (!node || !node->active() || !node->Get<ui::Box>()) return std::nullopt;
    float alpha = 1;
    for (const Node* above = node; above; above = above->parent()) {
      if (const auto* group = above->Get<ui::Group>()) alpha *= group->color().a;
    }
    if (alpha < kSeenAlpha) return std::nullopt;
    return onScreen(*node);
  };
  // A seat's hit numbers and markers where they show something, as they stand on the screen.
  const auto shownNumbers = [&](const VadoruvPlayerInfo3D& widget) {
    std::vector<std::pair<std::string_view, Rect>> found;
    for (const char* numbers : {"HitDice", "TargetMarkers"}) {
      const Node* node = widget.headGroup()->FindDescendant(numbers);
      const auto* label = node ? node->Get<ui::Label>() : nullptr;
      if (label && label->text().empty()) continue;
      if (const std::optional<Rect> theirs = shown(node)) found.emplace_back(numbers, *theirs);
    }
    return found;
  };
  std::map<int32_t, const Node*> names;
  const auto nameOf = [&](const HeroJackPlayer& seat) {
    auto [known, isNew] = names.try_emplace(seat.jackPlayerIdx, nullptr);
    if (!isNew) return known->second;
    for (const Node* name : ui::Aim(room.FindPlayer(seat.playerId)->playerName).Candidates()) {
      if (name->FindAbove<match::GamePlayerInfo3D>() == seat.playerInfo3D.Get()) known->second = name;
    }
    return known->second;
  };
  const auto checkClear = [&](const std::string& what, const Rect& rect) {
    const auto crossing = [&](const std::string& other, const std::optional<Rect>& theirs) {
      if (!theirs || !rect.Overlaps(*theirs)) return;
      const std::string pair = what + " crosses " + other;
      if (std::ranges::any_of(crossings, [&](const std::string& seen) { return seen.starts_with(pair + ":"); })) return;
      crossings.push_back(fmt::format("{}: {},{} {}x{} against {},{} {}x{}", pair, rect.x, rect.y, rect.width,
                                      rect.height, theirs->x, theirs->y, theirs->width, theirs->height));
    };
    for (const HeroJackPlayer* seat : RuzuManager()->SeatsInRoomOrder()) {
      if (!seat->playerInfo3D || !seat->playerInfo3D->node()->active()) continue;
      const VadoruvPlayerInfo3D* widget = VadoruvPlayerInfo3D::Of(*seat->playerInfo3D);
      const std::string who = "seat " + std::to_string(seat->jackPlayerIdx);
      crossing(who + " stats", shown(widget->ApHp.Get()));
      crossing(who + " name", shown(nameOf(*seat)));
      // The heads stand under their names.
      const Vec2 name = ui::LocalToScreen(*seat->playerInfo3D->followingPart());
      crossing(who + " head",
               Rect::FromCorners(name - Vec2(kFarHeadHalfWidth, kFarHeadHeight), name + Vec2(kFarHeadHalfWidth, 0)));
    }
    for (const Node* notice : ui::Aim(Etc("HeroJackBattleNoticeText")).Candidates()) crossing("notice", shown(notice));
    if (const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll)) {
      for (const JackActionCardUI* card : hand->CardsInRow()) crossing("card", shown(card->node()));
    }
    for (const char* mark :
         {"JackHitTitle", "HitDice", "TargetMarkers", "TargetDice", "OurTeam", "OtherTeam", "RoundText"}) {
      for (const Node* node : ui::Aim(mark).Candidates()) {
        const auto* label = node->Get<ui::Label>();
        if (!label || !label->text().empty()) crossing(mark, shown(node));
      }
    }
  };
  // The first crossing of each kind, with where it was.
  const auto note = [&](const std::string& kind, const std::string& where) {
    if (std::ranges::any_of(crossings, [&](const std::string& seen) { return seen.starts_with(kind + ":"); })) return;
    crossings.push_back(kind + ": " + where);
  };
  const auto place = [](const Rect& rect) {
    return fmt::format("{},{} {}x{}", rect.x, rect.y, rect.width, rect.height);
  };
  // Over a seat whose player is away, the mark says so; the seat's hit numbers and markers stand clear of it. The
  // person's own seat shows it once the game's window loses the focus, as every other device sees it.
  ann.Do([] { App::Current().SetFocused(false); });
  int32_t awayWithHitFrames = 0;
  int32_t ourAimFrames = 0;
  int32_t titleFrames = 0;
  const auto checkAway = [&](const HeroJackPlayer& seat) {
    const VadoruvPlayerInfo3D* widget = VadoruvPlayerInfo3D::Of(*seat.playerInfo3D);
    const Node* away = widget->vadoruvPlayerStateUI->node()->FindDescendant("StateWifi");
    const std::optional<Rect> mark = away && away->active() ? shown(away->children().front()) : std::nullopt;
    if (!mark) return;
    const std::string who = "seat " + std::to_string(seat.jackPlayerIdx);
    for (const auto& [numbers, theirs] : shownNumbers(*widget)) {
      if (numbers == "HitDice") ++awayWithHitFrames;
      if (!mark->Overlaps(theirs)) continue;
      note(fmt::format("{} away under its {}", who, numbers), place(*mark) + " against " + place(theirs));
    }
  };
  // While our side aims, its notice (what to do, or whom we wait for) stands clear of the far row's heroes, names and
  // stats.
  const auto checkAimNotice = [&](const HeroJackManager& running) {
    for (const auto* message : Scene::Current().FindAll<match::GameMessageInformUi>()) {
      const auto labels = message->node()->FindAllBelow<ui::Label>();
      const std::optional<Rect> rect = labels.empty() ? std::nullopt : shown(labels.front()->node()->parent());
      if (!rect) continue;
      ++ourAimFrames;
      for (const HeroJackPlayer* far : running.TeamSeats(1 - running.myTeamIndex)) {
        if (!far->playerInfo3D || !far->playerInfo3D->node()->active()) continue;
        const Vec2 name = ui::LocalToScreen(*far->playerInfo3D->followingPart());
        const Rect head = Rect::FromCorners(name - Vec2(kFarHeadHalfWidth, kFarHeadHeight),
                                            name + Vec2(kFarHeadHalfWidth, kFarHeadHeight));
        const std::optional<Rect> stats = shown(VadoruvPlayerInfo3D::Of(*far->playerInfo3D)->ApHp.Get());
        for (const auto& [what, theirs] : {std::pair{"head", std::optional<Rect>(head)}, std::pair{"stats", stats}}) {
          if (!theirs || !rect->Overlaps(*theirs)) continue;
          note(fmt::format("our aim's notice crosses seat {} {}", far->jackPlayerIdx, what),
               place(*rect) + " against " + place(*theirs));
        }
      }
    }
  };
  // A side's "Jack Hit!" or total stands clear of every seat's hit numbers, markers and stats.
  const auto checkTitles = [&](const HeroJackManager& running) {
    for (const Node* title : ui::Aim("JackHitTitle").Candidates()) {
      const std::optional<Rect> rect = shown(title);
      if (!rect || title->Get<ui::Label>()->text().empty()) continue;
      ++titleFrames;
      for (const HeroJackPlayer* seat : running.SeatsInRoomOrder()) {
        if (!seat->playerInfo3D) continue;
        const VadoruvPlayerInfo3D* widget = VadoruvPlayerInfo3D::Of(*seat->playerInfo3D);
        for (const auto& [numbers, theirs] : shownNumbers(*widget)) {
          if (!rect->Overlaps(theirs)) continue;
          note(fmt::format("title crosses seat {} {}", seat->jackPlayerIdx, numbers),
               place(*rect) + " against " + place(theirs));
        }
        const std::optional<Rect> stats = shown(widget->ApHp.Get());
        if (stats && rect->Overlaps(*stats)) {
          note(fmt::format("title crosses seat {} stats", seat->jackPlayerIdx),
               place(*rect) + " against " + place(*stats));
        }
      }
    }
  };
  // Whatever the camera shows, a notice of the HUD or of the hand stands clear of every hero, name and stats on the
  // screen, and of the hand's cards.
  int32_t noticeFrames = 0;
  int32_t handTextFrames = 0;
  // Once the hand is full, a card handed to the person is told off beside it: the hand has no room.
  size_t mostCards = 0;
  bool isFullHandTold = false;
  int32_t fullHandFrames = 0;
  const auto checkNotices = [&](HeroJackManager& running) {
    const auto* cards = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
    if (cards) mostCards = std::max(mostCards, cards->CardsInRow().size());
    if (std::cmp_equal(mostCards, running.maxHandCardCount) && !isFullHandTold) {
      isFullHandTold = true;
      const uint32_t reward = running.RuzuSeat(running.myJackIndex)->CardCtrl->HandCardPile().front().cardId;
      ann.Do([&] { running.GiveHitRewardCard(running.myJackIndex, reward); });
    }
    std::vector<std::pair<std::string, std::optional<Rect>>> notices;
    for (const auto* message : Scene::Current().FindAll<match::GameMessageInformUi>()) {
      const auto labels = message->node()->FindAllBelow<ui::Label>();
      if (labels.empty()) continue;
      const std::optional<Rect> rect = shown(labels.front()->node()->parent());
      if (rect) ++noticeFrames;
      notices.emplace_back(labels.front()->text(), rect);
    }
    for (const Node* pill : ui::Aim("JackHandText").Candidates()) {
      const auto labels = pill->FindAllBelow<ui::Label>();
      const std::optional<Rect> rect = shown(pill);
      if (!rect || labels.empty()) continue;
      ++handTextFrames;
      if (labels.front()->text() == Etc("InfoHandMax")) ++fullHandFrames;
      notices.emplace_back(labels.front()->text(), rect);
    }
    for (const auto& [text, rect] : notices) {
      if (!rect) continue;
      for (const HeroJackPlayer* seat : running.SeatsInRoomOrder()) {
        if (!seat->playerInfo3D || !seat->playerInfo3D->node()->active()) continue;
        const Vec2 name = ui::LocalToScreen(*seat->playerInfo3D->followingPart());
        const Rect head =
            Rect::FromCorners(name - Vec2(kFarHeadHalfWidth, kFarHeadHeight), name + Vec2(kFarHeadHalfWidth, 0));
        const std::optional<Rect> stats = shown(VadoruvPlayerInfo3D::Of(*seat->playerInfo3D)->ApHp.Get());
        for (const auto& [what, theirs] : {std::pair{"head", std::optional<Rect>(head)},
                                           std::pair{"name", shown(nameOf(*seat))}, std::pair{"stats", stats}}) {
          if (!theirs || !rect->Overlaps(*theirs)) continue;
          note(fmt::format("\"{}\" crosses seat {} {}", text, seat->jackPlayerIdx, what),
               place(*rect) + " against " + place(*theirs));
        }
      }
      const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
      for (const JackActionCardUI* card : hand ? hand->CardsInRow() : std::vector<JackActionCardUI*>()) {
        const std::optional<Rect> theirs = shown(card->node());
        if (!theirs || !rect->Overlaps(*theirs)) continue;
        note(fmt::format("\"{}\" crosses a card", text), place(*rect) + " against " + place(*theirs));
      }
    }
  };
  // A seat's hit numbers and markers stand whole on the screen, a margin under its top edge, however high the camera
  // lifts the far row, and while the far players are away from their windows as our side aims, so that the marks
  // stand over the "Away" pop-ups too.
  float closestToTop = Screen::Current().size.y;
  int32_t liftedFarFrames = 0;
  const auto checkMarksTop = [&](const HeroJackManager& running) {
    const float top = Screen::Current().size.y;
    const bool isOurAim = running.isStateCardPlay && running.curCloseTeamIdx == running.myTeamIndex;
    for (HeroJackPlayer* seat : running.SeatsInRoomOrder()) {
      if (!seat->playerInfo3D) continue;
      const VadoruvPlayerInfo3D* widget = VadoruvPlayerInfo3D::Of(*seat->playerInfo3D);
      const bool isFar = seat->TeamIndex != running.myTeamIndex;
      if (isFar && seat->isAppFocusOut != isOurAim) {
        ann.Do(
            [&] { seat->ShowEmoticon(isOurAim ? VadoruvManagerBase::kFocusLost : VadoruvManagerBase::kFocusGained); });
      }
      const std::vector<std::pair<std::string_view, Rect>> marks = shownNumbers(*widget);
      if (isFar && isOurAim && !marks.empty() && widget->vadoruvPlayerStateUI->ShownTop(*widget->headGroup()))
        ++liftedFarFrames;
      for (const auto& [numbers, theirs] : marks) {
        closestToTop = std::min(closestToTop, top - theirs.max().y);
        if (top - theirs.max().y >= kTopClearance) continue;
        note(fmt::format("seat {} {} at the top edge", seat->jackPlayerIdx, numbers), place(theirs));
      }
    }
  };
  // A seat's stats come down with the number of the blow that brings them down, not as the attack begins.
  std::set<const match::DamageFontUI*> numbersShown;
  std::map<int32_t, int32_t> hpShown;
  int32_t hpFalls = 0;
  const auto checkHpFalls = [&](const HeroJackManager& running) {
    bool isNewNumber = false;
    std::set<const match::DamageFontUI*> numbers;
    for (const auto* number : Scene::Current().FindAll<match::DamageFontUI>()) {
      if (!number->IsShow()) continue;
      numbers.insert(number);
      isNewNumber = isNewNumber || !numbersShown.contains(number);
    }
    numbersShown = std::move(numbers);
    for (const HeroJackPlayer* seat : running.SeatsInRoomOrder()) {
      const VadoruvPlayerInfo3D* widget = seat->playerInfo3D ? VadoruvPlayerInfo3D::Of(*seat->playerInfo3D) : nullptr;
      if (!widget) continue;
      const std::string& text = widget->hpText->text();
      const size_t digits = text.find_last_not_of("0123456789");
      const int32_t hp = std::stoi(text.substr(digits == std::string::npos ? 0 : digits + 1));
      const auto before = hpShown.find(seat->jackPlayerIdx);
      const bool isFall = before != hpShown.end() && hp < before->second;
      hpShown[seat->jackPlayerIdx] = hp;
      if (!isFall) continue;
      ++hpFalls;
      if (!isNewNumber) note(fmt::format("seat {} stats fell with no blow shown", seat->jackPlayerIdx), text);
    }
  };
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] { PlayFirstDice(); });
    HeroJackManager* running = RuzuManager();
    if (!running) return;
    checkNotices(*running);
    checkMarksTop(*running);
    checkHpFalls(*running);
    for (const char* verdict :
         {"DiceResultHeroJackRoundLost", "DiceResultHeroJackRoundWon", "DiceResultHeroJackRoundDraw"}) {
      if (const std::optional<Rect> rect = shown(hudRoot.FindDescendant(verdict))) {
        ++verdictFrames;
        checkClear(verdict, *rect);
      }
    }
    // However the camera stands, no seat's stats slide under a side's panel.
    for (const char* panel : {"OurTeam", "OtherTeam"}) {
      const std::optional<Rect> edge = shown(hudRoot.FindDescendant(panel));
      for (const HeroJackPlayer* seat : running->SeatsInRoomOrder()) {
        if (!edge || !seat->playerInfo3D) continue;
        const std::optional<Rect> stats = shown(VadoruvPlayerInfo3D::Of(*seat->playerInfo3D)->ApHp.Get());
        if (stats && stats->Overlaps(*edge) && crossings.size() < 20) {
          crossings.push_back(
              fmt::format("seat {} stats {},{} under {}", seat->jackPlayerIdx, stats->x, stats->y, panel));
        }
      }
    }
    checkAway(*running->RuzuSeat(running->myJackIndex));
    checkTitles(*running);
    if (running->curCloseTeamIdx == running->myTeamIndex) checkAimNotice(*running);
    if (const std::optional<Rect> rect = shown(hudRoot.FindDescendant("ExtraRound"))) {
      ++bonusFrames;
      checkClear("tie bonus", *rect);
    }
    if (!running->isStateCardPlay) return;
    if (running->curCloseTeamIdx >= 0 && running->curCloseTeamIdx != running->myTeamIndex) {
      ++theirAims;
      for (const HeroJackPlayer* seat : running->TeamSeats(running->curCloseTeamIdx)) {
        if (!VadoruvPlayerInfo3D::Of(*seat->playerInfo3D)->playerInfoTm->active()) ++theirStatsHidden;
      }
    }
    if (running->curCloseTeamIdx == running->myTeamIndex && own->localScale().x > restScale) {
      wasEnlarged = true;
      // The rightmost far seat shows a critical's icon beside its readout, which keeps clear of the side's panel.
      const auto far = running->TeamSeats(1 - running->myTeamIndex);
      const auto rightmost = std::ranges::max_element(far, {}, [](const HeroJackPlayer* seat) {
        return ui::LocalToScreen(*seat->playerInfo3D->followingPart()).x;
      });
      VadoruvPlayerInfo3D* farWidget = VadoruvPlayerInfo3D::Of(*(*rightmost)->playerInfo3D);
      if (farWidget->buffUI->buffUIItem->isActivate) {
        ++farBuffFrames;
      } else {
        ann.Do([&] { farWidget->ShowCriticalBuff(200); });
      }
      namesWhileAiming += teammateNamesShown();
      driftWhileAiming = std::max(driftWhileAiming, Distance(statsOffName(), restOffset));
    }
    if (running->curCloseTeamIdx < 0 && wasEnlarged && own->localScale().x == restScale) {
      wasBackAfterAim = true;
      wereNamesBack = teammateNamesShown() == 6;
    }
  });
  // While the other side aims, the person tries a card of its lowered hand, and is told to wait.
  ASSERT_TRUE(world.RunUntil(
      [] {
        const HeroJackManager* running = RuzuManager();
        const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
        return running && running->isStateCardPlay && running->curCloseTeamIdx >= 0 &&
               running->curCloseTeamIdx != running->myTeamIndex && hand && !hand->CardsInRow().empty();
      },
      1800));
  ann.Do([&] {
    ann.hand().Tap(Scene::Current().Find<DidezovUrazCardUI>(Search::kAll)->CardsInRow().front());
    EXPECT_EQ(Scene::Current().Find<DidezovUrazCardUI>(Search::kAll)->cardTextShown(), Etc("EventModeTurnErrorText"));
  });
  ASSERT_TRUE(world.RunUntil(
      [] {
        return RuzuManager() && RuzuManager()->isShowResult &&
               RuzuManager()->netResultState == VadoruvManagerBase::NetworkResultState::APPLY_RESULT;
      },
      1800));
  EXPECT_GE(RuzuManager()->victoryTeamIndex, 0);
  EXPECT_GT(verdictFrames, 0);
  EXPECT_GT(bonusFrames, 0) << "no tie and no extra round in this match";
  EXPECT_GT(awayWithHitFrames, 0) << "the away seat never held hit numbers";
  EXPECT_GT(ourAimFrames, 0);
  EXPECT_GT(titleFrames, 0);
  EXPECT_GT(noticeFrames, 0);
  EXPECT_GT(handTextFrames, 0);
  EXPECT_EQ(mostCards, static_cast<size_t>(RuzuManager()->maxHandCardCount)) << "the hand was never full";
  EXPECT_GT(fullHandFrames, 0);
  EXPECT_GE(closestToTop, kTopClearance);
  EXPECT_GT(liftedFarFrames, 0);
  EXPECT_GT(hpFalls, 0);
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
  EXPECT_TRUE(wasEnlarged) << "our side never aimed with the person's die close";
  EXPECT_GT(farBuffFrames, 0);
  EXPECT_TRUE(wasBackAfterAim);
  EXPECT_EQ(namesWhileAiming, 0) << "a hidden teammate's name or buff icons hung in the air";
  EXPECT_LT(driftWhileAiming, 24) << "the person's stats were left behind by the camera";
  EXPECT_TRUE(wereNamesBack);
  EXPECT_GT(theirAims, 0) << "the other side never attacked";
  EXPECT_EQ(theirStatsHidden, 0) << "the other side aimed with its stats hidden";
  const auto& result = MyCollection().didezovUrazResultData;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->rewardCount > 0, RuzuManager()->isVictoryDefeat);

  RuzuManager()->OnEndResultChangeScene();
  ASSERT_TRUE(world.RunUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; }));
  EXPECT_FALSE(RuzuManager()) << "the match is gone with its scene";
}

// With the Attack skill each blow strikes every defender, but takes a marker only from its own target: a defender whom
// a later attacker aims at keeps its marker until that attacker's blow.
TEST_F(RuzuSceneTest, ASplashTakesNoMarkerFromThoseStillAimedAt) {
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  const HeroJackUI& hud = *Scene::Current().Find<HeroJackUI>(Search::kAll);
  // The most markers that each defender has held in the running attack.
  std::map<int32_t, int32_t> aimed;
  int32_t attackFrames = 0;
  int32_t oneByOneFrames = 0;
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      PlayFirstDice();
      if (!mode.IsAttackTurn()) return;
      // Every attack is a jack hit's, with the skill that spreads it.
      mode.isExtraJackHit = true;
      mode.mobjackSkill[static_cast<size_t>(mode.curCloseTeamIdx)].SetSkillActive(HeroJackManager::SkillType::Attack,
                                                                                  true);
    });
    if (!mode.IsAttackTurn()) {
      aimed.clear();
      return;
    }
    ++attackFrames;
    bool isOneDown = false;
    bool isOtherWhole = false;
    for (const HeroJackPlayer* seat : mode.TeamSeats(mode.curFarTeamIdx)) {
      const int32_t shown = hud.targetMarkersShown(seat->jackPlayerIdx);
      int32_t& most = aimed[seat->jackPlayerIdx];
      most = std::max(most, shown);
      if (most == 0) continue;
      isOneDown = isOneDown || shown < most;
      isOtherWhole = isOtherWhole || shown == most;
    }
    if (isOneDown && isOtherWhole) ++oneByOneFrames;
  });
  ASSERT_TRUE(world.RunUntil([&] { return oneByOneFrames > 0 || mode.victoryTeamIndex >= 0; }, 1800));
  EXPECT_GT(attackFrames, 0);
  EXPECT_GT(oneByOneFrames, 0) << "every blow took a marker from every defender";
}

// A hero that a blow fells and a later blow of the same attack strikes again falls once: the later blow only shows
// its number over the fallen hero.
TEST_F(RuzuSceneTest, AHeroStruckAgainAfterItsFatalBlowFallsOnce) {
  constexpr float kLateBlowSeconds = 1.5f;
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  test::SeatFalls falls;
  // The blows' numbers over each seat: with one hit point, every blow after the first strikes a fallen hero.
  std::map<int32_t, int32_t> blows;
  std::set<const match::DamageFontUI*> numbersShown;
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      PlayFirstDice();
      if (!mode.IsAttackTurn() || !mode.isStateCardPlay) return;
      // Every blow spreads over every defender, each with one hit point left, and the attackers strike a moment apart:
      // the later blows come down on heroes that already lie felled.
      mode.playerAtkTimeSpace = kLateBlowSeconds;
      mode.isExtraJackHit = true;
      mode.mobjackSkill[static_cast<size_t>(mode.curCloseTeamIdx)].SetSkillActive(HeroJackManager::SkillType::Attack,
                                                                                  true);
      for (HeroJackPlayer* defender : mode.TeamSeats(mode.curFarTeamIdx)) {
        if (!defender->isDeath) defender->SetHP(1);
      }
    });
    falls.Look(mode.SeatsInRoomOrder());
    std::set<const match::DamageFontUI*> numbers;
    for (const auto* number : Scene::Current().FindAll<match::DamageFontUI>()) {
      if (!number->IsShow()) continue;
      numbers.insert(number);
      if (numbersShown.contains(number)) continue;
      for (const HeroJackPlayer* seat : mode.SeatsInRoomOrder()) {
        if (number->node()->parent() == seat->characterEffectInfo.effectTm.Get()) ++blows[seat->jackPlayerIdx];
      }
    }
    numbersShown = std::move(numbers);
  });
  ASSERT_TRUE(world.RunUntil([&] { return mode.isShowResult; }, 1800));
  ASSERT_GE(mode.victoryTeamIndex, 0);
  int32_t struckAgain = 0;
  for (const HeroJackPlayer* seat : mode.TeamSeats(1 - mode.victoryTeamIndex)) {
    SCOPED_TRACE(seat->jackPlayerIdx);
    EXPECT_EQ(falls.Falls(seat->jackPlayerIdx), 1);
    EXPECT_EQ(falls.FlinchesLying(seat->jackPlayerIdx), 0);
    if (blows[seat->jackPlayerIdx] > 1) ++struckAgain;
  }
  EXPECT_GT(struckAgain, 0) << "no blow struck a fallen hero";
}

// A newcomer who lets the first round's time run out sees the timer play a die from the hand: the cards left close up
// around the centre at once, with no empty place where the die stood, while the hand is still up.
TEST_F(RuzuSceneTest, TheCardsLeftWhenTheTimerPlaysADieCloseUpAtOnce) {
  // The row's tween ends by then; the die's show keeps the hand up for longer.
  constexpr double kSettleSeconds = 0.4;
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }));
  const DidezovUrazCardUI& hand = *Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
  const int32_t dealt = ann.Do([&] { return hand.GetHandCardNum(); });
  ASSERT_GT(dealt, 2);
  ASSERT_TRUE(world.RunUntil([&] { return ann.Do([&] { return hand.GetHandCardNum() < dealt; }); }, 120));
  world.Run(kSettleSeconds);
  ann.Do([&] {
    ASSERT_TRUE(hand.isUpCard()) << "the hand went down before it could be looked at";
    const std::vector<JackActionCardUI*> row = hand.CardsInRow();
    ASSERT_EQ(Count(row), dealt - 1);
    for (const JackActionCardUI* card : row) {
      EXPECT_NEAR(card->node()->localPosition().x, hand.GetCardPos(card->CardIndex(), Count(row)).x, 1)
          << "card " << card->CardIndex() << " of " << Count(row);
    }
  });
}

// The far side's dice come to rest in the arena beside their played cards, clear of every hero's readout.
TEST_F(RuzuSceneTest, TheFarDiceRestClearOfTheReadouts) {
  HeroJackManager& mode = Enter();
  constexpr int32_t kRestsWanted = 300;
  int32_t restFrames = 0;
  std::set<std::string> crossings;
  EachDieAtRest(mode, 1 - mode.myTeamIndex, [&](const HeroJackPlayer& far, const Rect& die, const Shown& pieces) {
    ++restFrames;
    for (const HeroJackPlayer* seat : mode.SeatsInRoomOrder()) {
      for (const std::string& text : TextsOn(die, pieces, {VadoruvPlayerInfo3D::Of(*seat->playerInfo3D)->ApHp.Get()})) {
        crossings.insert(fmt::format("die of seat {} on {} of seat {}", far.jackPlayerIdx, text, seat->jackPlayerIdx));
      }
    }
  });
  ASSERT_TRUE(world.RunUntil([&] { return restFrames >= kRestsWanted || mode.isShowResult; }, 900));
  EXPECT_GE(restFrames, kRestsWanted);
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
}

// The far side's dice come to rest beside the cards that the seats have played, none over a card: a die over a card
// hides the faces that it rolls.
TEST_F(RuzuSceneTest, TheFarDiceRestBesideThePlayedCards) {
  HeroJackManager& mode = Enter();
  constexpr int32_t kRestsBesideCardsWanted = 3000;
  int32_t restsBesideCards = 0;
  std::set<std::string> crossings;
  EachDieAtRest(mode, 1 - mode.myTeamIndex, [&](const HeroJackPlayer& far, const Rect& die, const Shown& pieces) {
    bool isAnyCardShown = false;
    for (const HeroJackPlayer* seat : mode.SeatsInRoomOrder()) {
      const Node* display = seat->vadoruvPlayerInfo3D->SelectedPlayerCardUI()->node();
      for (const sim::ShownPiece& piece : pieces) {
        if (!IsBelow(piece, display)) continue;
        isAnyCardShown = true;
        const Rect both = die.Intersection(piece.whole);
        if (both.width <= kTouch || both.height <= kTouch) continue;
        crossings.insert(
            fmt::format("die of seat {} on the played card of seat {}", far.jackPlayerIdx, seat->jackPlayerIdx));
      }
    }
    if (isAnyCardShown) ++restsBesideCards;
  });
  ASSERT_TRUE(world.RunUntil([&] { return restsBesideCards >= kRestsBesideCardsWanted || mode.isShowResult; }, 900));
  EXPECT_GE(restsBesideCards, kRestsBesideCardsWanted);
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
}

/// The same, in a match whose draws let our side aim early; in the first seed's match the other side always does.
class RuzuAimSceneTest : public RuzuSceneTest {
 protected:
  RuzuAimSceneTest() : RuzuSceneTest(kAimSeed) {}

  static constexpr uint32_t kAimSeed = 2;
};

// Our side's dice come to rest over their played cards, clear of every hero's readout and name, in the high look
// over the ring and in the close look behind the person's hero as it aims.
TEST_F(RuzuAimSceneTest, OurDiceRestClearOfTheReadoutsAndNames) {
  HeroJackManager& mode = Enter();
  constexpr int32_t kRestsWanted = 300;
  constexpr int32_t kAimRestsWanted = 20;
  int32_t restFrames = 0;
  int32_t aimRestFrames = 0;
  std::set<std::string> crossings;
  EachDieAtRest(mode, mode.myTeamIndex, [&](const HeroJackPlayer& near, const Rect& die, const Shown& pieces) {
    const bool isAiming = mode.isStateCardPlay && mode.curCloseTeamIdx == mode.myTeamIndex && !mode.isZoomInAttack;
    ++restFrames;
    if (isAiming) ++aimRestFrames;
    for (const HeroJackPlayer* seat : mode.SeatsInRoomOrder()) {
      const std::vector<const Node*> under = {VadoruvPlayerInfo3D::Of(*seat->playerInfo3D)->ApHp.Get(),
                                              seat->playerInfo3D->namePlate()};
      for (const std::string& text : TextsOn(die, pieces, under)) {
        crossings.insert(fmt::format("die of seat {} on {} of seat {}{}", near.jackPlayerIdx, text, seat->jackPlayerIdx,
                                     isAiming ? " while aiming" : ""));
      }
    }
  });
  ASSERT_TRUE(world.RunUntil(
      [&] { return (restFrames >= kRestsWanted && aimRestFrames >= kAimRestsWanted) || mode.isShowResult; }, 900));
  EXPECT_GE(restFrames, kRestsWanted);
  EXPECT_GE(aimRestFrames, kAimRestsWanted) << "no die rested while our side aimed";
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
}

// While our side aims the camera comes close behind the person's hero, which then stands just over the hand: a card
// that the person raises to look at it keeps clear of the hero's name and of its HP and AP.
TEST_F(RuzuAimSceneTest, ARaisedCardLeavesTheOwnNameAndStatsReadableWhileAiming) {
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
  ASSERT_TRUE(hand);
  const HeroJackPlayer& own = *mode.RuzuSeat(mode.myJackIndex);
  const auto isAiming = [&] {
    return mode.isStateCardPlay && mode.curCloseTeamIdx == mode.myTeamIndex && !mode.isZoomInAttack && !own.isDeath &&
           !own.IsSendAttackDice && hand->isUpCard() && hand->EnableUseInput();
  };
  world.onStep.Add(kNoOwner, [&] {
    // The person holds its attack die while it looks at its cards.
    if (mode.curCloseTeamIdx == mode.myTeamIndex) m_sentAt = mode.behaviourCount;
    ann.Do([&] { PlayFirstDice(); });
  });
  ASSERT_TRUE(world.RunUntil(isAiming, 900)) << "our side never aimed";
  world.Run(0.5);
  ASSERT_TRUE(isAiming());
  const VadoruvPlayerInfo3D& widget = *VadoruvPlayerInfo3D::Of(*own.playerInfo3D);
  const Node* readout = widget.ApHp.Get();
  const Node* name = own.playerInfo3D->namePlate();
  std::vector<std::string> crossings;
  int32_t looked = 0;
  for (JackActionCardUI* card : hand->CardsInRow()) {
    ann.Do([&] { const_cast<DidezovUrazCardUI*>(hand)->OnSelectCard(card->CardIndex()); });
    world.Run(0.6);
    std::vector<sim::ShownPiece> pieces;
    ann.Do([&] { pieces = sim::ShownPieces(); });
    std::optional<Rect> raised;
    for (const sim::ShownPiece& piece : pieces) {
      if (IsBelow(piece, card->node())) raised = raised ? raised->Union(piece.whole) : piece.whole;
    }
    ASSERT_TRUE(raised);
    for (const sim::ShownPiece& text : pieces) {
      if (text.kind != sim::ShownPiece::Kind::Text || !(IsBelow(text, readout) || IsBelow(text, name))) continue;
      ++looked;
      const Rect both = raised->Intersection(text.whole);
      if (both.width <= kTouch || both.height <= kTouch) continue;
      crossings.push_back(fmt::format("card {} on \"{}\": {},{} {}x{} against {},{} {}x{}", card->CardIndex(),
                                      text.name, raised->x, raised->y, raised->width, raised->height, text.whole.x,
                                      text.whole.y, text.whole.width, text.whole.height));
    }
    ann.Do([&] { const_cast<DidezovUrazCardUI*>(hand)->DeselectCardAll(); });
    world.Run(0.4);
  }
  EXPECT_TRUE(isAiming()) << "the aim ended before every card was raised";
  // The name, the HP and the AP beside each card.
  EXPECT_EQ(looked, 3 * static_cast<int32_t>(hand->CardsInRow().size())) << "the name or the stats were not shown";
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
}

// While our side strikes, a far hero's shield shows over it as its card, clear of the markers of those who aim at it,
// which stay where they stood over the hero as the card comes and goes.
TEST_F(RuzuSceneTest, AFarShieldShowsClearOfTheMarkersOnItsHero) {
  HeroJackManager& mode = Enter();
  sim::Client& ann = *person;
  constexpr uint32_t kShield = 30301006;
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  const auto isSeen = [](const Node& node) {
    if (!node.active()) return false;
    float alpha = 1;
    for (const Node* above = &node; above; above = above->parent()) {
      if (const auto* group = above->Get<ui::Group>()) alpha *= group->color().a;
    }
    return alpha >= kSeenAlpha;
  };
  int32_t cardFrames = 0;
  float closestToTop = Screen::Current().size.y;
  std::vector<std::string> crossings;
  // Each far seat's markers over its head group, with whether its card showed, as the last frame left them.
  struct MarkersSeen {
    float height = 0;
    bool isCardShown = false;
  };
  std::map<int32_t, MarkersSeen> lastSeen;
  int32_t cardChanges = 0;
  float mostJump = 0;
  world.onStep.Add(kNoOwner, [&] {
    for (const HeroJackPlayer* far : mode.TeamSeats(1 - mode.myTeamIndex)) {
      const VadoruvPlayerInfo3D* widget = far->playerInfo3D ? VadoruvPlayerInfo3D::Of(*far->playerInfo3D) : nullptr;
      const Node* card = widget ? widget->selectedPlayerCardUi->selectedCardObj.Get() : nullptr;
      const Node* markers = widget ? widget->headGroup()->FindDescendant("TargetMarkers") : nullptr;
      if (!card || !markers || !isSeen(*markers) || markers->Get<ui::Label>()->text().empty()) {
        lastSeen.erase(far->jackPlayerIdx);
        continue;
      }
      const MarkersSeen now{.height = ui::LocalToScreen(*markers).y - ui::LocalToScreen(*widget->headGroup()).y,
                            .isCardShown = isSeen(*card)};
      const auto before = lastSeen.find(far->jackPlayerIdx);
      if (before != lastSeen.end() && before->second.isCardShown != now.isCardShown) {
        ++cardChanges;
        mostJump = std::max(mostJump, std::abs(now.height - before->second.height));
      }
      lastSeen[far->jackPlayerIdx] = now;
    }
    ann.Do([&] {
      PlayFirstDice();
      if (!mode.isStateCardPlay || mode.curCloseTeamIdx != mode.myTeamIndex) return;
      for (HeroJackPlayer* far : mode.TeamSeats(1 - mode.myTeamIndex)) {
        const tables::ActionCardData* held = nullptr;
        int32_t unique = 0;
        if (!far->isDeath && !far->CardCtrl->HasShieldCard(held)) far->CardCtrl->AddHandCard(kShield, unique);
      }
    });
    for (const HeroJackPlayer* far : mode.TeamSeats(1 - mode.myTeamIndex)) {
      const VadoruvPlayerInfo3D* widget = far->playerInfo3D ? VadoruvPlayerInfo3D::Of(*far->playerInfo3D) : nullptr;
      const Node* card = widget ? widget->selectedPlayerCardUi->selectedCardObj.Get() : nullptr;
      const Node* markers = widget ? widget->headGroup()->FindDescendant("TargetMarkers") : nullptr;
      if (!card || !markers || !isSeen(*card) || !isSeen(*markers)) continue;
      if (markers->Get<ui::Label>()->text().empty()) continue;
      ++cardFrames;
      const Rect cardRect = onScreen(*card);
      const Rect marksRect = onScreen(*markers);
      closestToTop = std::min(closestToTop, Screen::Current().size.y - marksRect.max().y);
      if (cardRect.Overlaps(marksRect) && crossings.size() < 5) {
        crossings.push_back(fmt::format("seat {} card {},{} {}x{} markers {},{} {}x{}", far->jackPlayerIdx, cardRect.x,
                                        cardRect.y, cardRect.width, cardRect.height, marksRect.x, marksRect.y,
                                        marksRect.width, marksRect.height));
      }
    }
  });
  ASSERT_TRUE(world.RunUntil([&] { return cardFrames > 200 || mode.victoryTeamIndex >= 0; }, 1800));
  EXPECT_GT(cardFrames, 0);
  EXPECT_GE(closestToTop, kTopClearance) << "the markers rose off the top of the screen";
  EXPECT_TRUE(crossings.empty()) << fmt::format("{}", fmt::join(crossings, "\n"));
  EXPECT_GT(cardChanges, 0);
  EXPECT_LT(mostJump, 1) << "the markers jumped as a card came or went under them";
}

TEST(RuzuLoadScreenTest, TheLocalPlayersHalfOfTheRoomIsTheFirstColumn) {
  struct Case {
    int32_t count;
    int32_t local;
    std::vector<int32_t> firstColumn;
  };
  const std::vector<Case> cases = {
      {.count = 8, .local = 5, .firstColumn = {4, 5, 6, 7}},
      {.count = 8, .local = 2, .firstColumn = {0, 1, 2, 3}},
      {.count = 2, .local = 1, .firstColumn = {1}},
      {.count = 3, .local = 2, .firstColumn = {1}},
  };
  for (const Case& c : cases) {
    RoomInfo room;
    room.LocalPlayerIdx = c.local;
    for (int32_t id = 0; id < c.count; ++id) {
      PlayerInfo player;
      player.playerId = id;
      room.AddPlayer(player);
    }
    const std::vector<RuzuLoadPlace> places = PlaceRuzuLoadEntries(room);
    std::vector<int32_t> first;
    std::vector<std::pair<int32_t, int32_t>> taken;
    for (int32_t id = 0; id < c.count; ++id) {
      const RuzuLoadPlace place = places.at(static_cast<size_t>(id));
      if (place.column == 0) first.push_back(id);
      EXPECT_EQ(std::ranges::count(taken, std::pair{place.column, place.row}), 0) << "two in one place";
      taken.emplace_back(place.column, place.row);
    }
    EXPECT_EQ(first, c.firstColumn) << c.count << " players, local " << c.local;
  }
}

}  // namespace
}  // namespace orvane::modes
