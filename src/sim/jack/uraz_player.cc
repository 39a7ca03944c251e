#include "sim/jack/uraz_player.h"

#include <fmt/format.h>

#include <utility>

#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_base.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/rooms/matching_starter.h"
#include "client/theme/texts.h"
#include "engine/scene/scene.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/shell/lobby.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::sim {
namespace {

using lobby::Lobby;
using modes::DidezovUrazManager;
using modes::HeroJackManager;
using modes::JackActionCardUI;
using modes::VadoruvManagerBase;
using NetworkResultState = modes::VadoruvManagerBase::NetworkResultState;

constexpr int kLongestThoughtMs = 4000;
constexpr int kExtraCardPercent = 35;
constexpr protocol::Milliseconds kRetryAfter{2000};
/// How long a leader looks at a lobby with nothing on it after its pick of a hero before it invites again.
constexpr protocol::Milliseconds kRetryPickAfter{5000};
/// How long a guest of a guild party looks at the guild's chat for the invitation before it goes back to the lobby.
constexpr protocol::Milliseconds kChatLookMs{10000};
/// The buttons that lead from the result back to the lobby, and out of a message.
constexpr std::array<std::string_view, 4> kWayOut{"ResultRewards", "ResultLobby", "Confirm", "Ok"};

bool IsIn(SceneType scene) {
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
}

modes::DidezovUrazCardUI* Hand() { return Scene::Current().Find<modes::DidezovUrazCardUI>(); }

// The mode opens at an account level that a new account lacks and a player of some weeks has; only the client checks
// it, alone or in a party.
void RaiseToEntryLevel() {
  if (const tables::Config* config = UserData().userEvent.GetConfig(UserData().userEvent.EventGameMode)) {
    MyAccount().level = std::max(MyAccount().level, config->EnterLimitUserLv);
  }
}

}  // namespace

UrazPlayer::UrazPlayer(World& world, Client& client, uint32_t seed)
    : m_world(world), m_client(client), m_random(seed), m_lastProgress(world.now()) {}

VadoruvManagerBase* UrazPlayer::Match() {
  if (m_match) return m_match.Get();
  const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
  const SceneType scene = scenes ? scenes->currentSceneType() : SceneType::None;
  if (scene != SceneType::DidezovUraz && scene != SceneType::HeroJack) return nullptr;
  m_match = Scene::Current().Find<VadoruvManagerBase>(Search::kAll);
  return m_match.Get();
}

std::string UrazPlayer::Digest(const VadoruvManagerBase& match) const {
  if (const auto* ruzu = dynamic_cast<const HeroJackManager*>(&match)) return ruzu->RuzuStateDigest();
  if (const auto* uraz = dynamic_cast<const DidezovUrazManager*>(&match)) return uraz->UrazStateDigest();
  return {};
}

bool UrazPlayer::OwesDie(const VadoruvManagerBase& match) const {
  const auto* ruzu = dynamic_cast<const HeroJackManager*>(&match);
  if (!ruzu || !ruzu->IsAttackTurn()) return !match.LocalSeat()->isSendCardJack;
  const modes::HeroJackPlayer* local = ruzu->RuzuSeat(ruzu->myJackIndex);
  return ruzu->curCloseTeamIdx == ruzu->myTeamIndex && local && !local->isDeath && !local->IsSendAttackDice;
}

void UrazPlayer::ReadMessage() {
  const DialogManager* dialogs = DialogManager::Existing();
  auto* box = dialogs ? dialogs->GetDialog<MessageDialog>() : nullptr;
  if (!box || !ui::Driver::CanTap("Ok")) return;
  // The leader's wait for the friend's answer, whose one button gives the invitation up. A box of the start-up, before
  // the tables have loaded, is none: it speaks with the built-in texts.
  if (m_partyRole == PartyRole::Leader && Tables().IsLoaded() && ui::Driver::Shows(Etc("EventModeInvitePartyDesc"))) {
    return;
  }
  std::string text;
  for (const ui::Label* label : box->node()->FindAllBelow<ui::Label>()) text += label->text() + " ";
  m_messages.push_back(text);
  m_client.hand().Tap("Ok");
  // A message in the lobby before any match, such as the friend's being busy or the guild's party given up, has ended
  // the party: the leader makes it again, and a guest waits for the next, as a person would.
  if (m_partyRole != PartyRole::None && !m_wasInScene) m_hasEntered = false;
}

std::string UrazPlayer::Describe() {
  std::string text =
      fmt::format("ending {} entered {} last progress {}s ago", ToUnderlying(m_ending), m_hasEntered,
                  std::chrono::duration_cast<std::chrono::seconds>(m_world.now() - m_lastProgress).count());
  for (const std::string& message : m_messages) text += " [" + message + "]";
  if (!m_roundsAway.empty()) text += " away in rounds";
  for (const std::string& round : m_roundsAway) text += " " + round;
  if (!m_client.IsRunning()) return text;
  const auto in = m_client.Enter();
  if (const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing()) {
    text += fmt::format(" scene {}", EnumName(scenes->currentSceneType()));
  }
  for (const DialogBase* dialog : Scene::Current().FindAll<DialogBase>()) text += " dialog " + dialog->node()->name;
  if (const VadoruvManagerBase* match = Match()) {
    text += fmt::format(" step {} turn {} open {} result {}\n{}", match->behaviourCount, match->turnCount,
                        match->isStateCardPlay, ToUnderlying(match->netResultState), Digest(*match));
  }
  return text;
}

void UrazPlayer::Progress() { m_lastProgress = m_world.now(); }

// The last message is the one that closed the match, and the person had stepped away in it.
bool UrazPlayer::IsSentAwayForTime() const {
  return !m_roundsAway.empty() && !m_messages.empty() &&
         m_messages.back().starts_with(Etc("EventModeTimeoutErrorText"));
}

void UrazPlayer::Act() {
  if (m_ending == UrazEnding::Vanished || m_ending == UrazEnding::Message) return;
  if (!m_client.IsRunning()) {
    m_ending = UrazEnding::Vanished;
    return;
  }
  const auto in = m_client.Enter();
  ReadMessage();
  VadoruvManagerBase* match = Match();
  if (m_ending == UrazEnding::Result) {
    if (match) LeaveResult();
    return;
  }
  if (const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing()) {
    const SceneType scene = scenes->currentSceneType();
    if (scene == SceneType::DidezovUraz || scene == SceneType::HeroJack) m_wasInScene = true;
  }
  if (!match) {
    // Back in the lobby without a result: a message has sent the player there, also from the match's loading.
    if (m_wasInScene && IsIn(SceneType::Lobby)) m_ending = IsSentAwayForTime() ? UrazEnding::Away : UrazEnding::Message;
    if (!m_wasInScene) EnterEventMode();
    return;
  }
  if (!m_wasInMatch) {
    m_wasInMatch = true;
    m_roomKey = MatchingStarter::Instance().gameRoomKey();
    Progress();
    const auto keep = [this, match] { m_turnEnds[match->turnCount] = Digest(*match); };
    if (auto* ruzu = dynamic_cast<HeroJackManager*>(match)) ruzu->onTurnEnd.Add(this, keep);
    if (auto* uraz = dynamic_cast<DidezovUrazManager*>(match)) uraz->onTurnEnd.Add(this, keep);
  }
  if (match->turnCount != m_turnCount) {
    m_turnCount = match->turnCount;
    Progress();
  }
  if (match->isShowResult && match->netResultState == NetworkResultState::APPLY_RESULT) {
    const auto& result = MyCollection().didezovUrazResultData;
    if (!m_paidWithRewards && result) m_paidWithRewards = match->isVictoryDefeat;
    m_ending = UrazEnding::Result;
    LeaveResult();
    return;
  }
  PlayHand(*match);
}

bool UrazPlayer::PickHero() {
  auto* hero = Scene::Current().Find<lobby::PartyChangeHeroDialogItem>();
  if (!hero || !ui::Driver::CanTap(hero)) return false;
  m_client.hand().Tap(hero);
  m_hasEntered = true;
  m_enteredAt = m_world.now();
  Progress();
  return true;
}

// The battle page's entry, then the hero list, whose pick starts the search; again when a message has ended a search.
void UrazPlayer::EnterEventMode() {
  if (!IsIn(SceneType::Lobby) || ui::Driver::Shows("CancelMatching")) return;
  if (m_partyRole == PartyRole::GuildLeader || m_partyRole == PartyRole::GuildGuest) return EnterAsGuildParty();
  if (m_partyRole != PartyRole::None) return EnterAsParty();
  if (PickHero()) return;
  ui::Driver& hand = m_client.hand();
  RaiseToEntryLevel();
  if (ui::Driver::CanTap("EventModeEntry")) {
    hand.Tap("EventModeEntry");
    return;
  }
  // What the lobby has to tell at its opening, such as the passes' news, is put away.
  if (ui::Driver::Shows("EventModeEntry") && Scene::Current().Find<DialogBase>()) hand.Back();
}

void UrazPlayer::EnterAsParty() {
  if (PickHero()) return;
  ui::Driver& hand = m_client.hand();
  const auto* dialog = Scene::Current().Find<DialogBase>();
  // A pick in a hero list that was closing comes to nothing: with nothing on the screen after a while, the leader
  // invites again, as a person would.
  if (m_hasEntered && (m_partyRole != PartyRole::Leader || dialog || m_world.now() - m_enteredAt < kRetryPickAfter)) {
    return;
  }
  m_hasEntered = false;
  // What the lobby has to tell at its opening is put away: an invitation comes only to one with nothing open.
  if (dialog && !dynamic_cast<const MessageDialog*>(dialog)) return hand.Back();
  if (m_partyRole != PartyRole::Leader || dialog) return;
  RaiseToEntryLevel();
  if (ui::Driver::CanTap("InviteFriendToEventMode")) return hand.Tap("InviteFriendToEventMode");
  if (ui::Driver::CanTap("RankTab")) hand.Tap("RankTab");
}

// The guild's other members may have parties of their own: the guest joins the newest that its leader gathers, whose
// line names the leader.
Node* UrazPlayer::LeadersInvitation() const {
  Node* found = nullptr;
  for (Node* join : ui::Aim("JoinParty").Candidates()) {
    Node* line = join;
    while (line && !line->Get<lobby::GuildChatMessageItem>()) line = line->parent();
    if (!line) continue;
    const auto labels = line->FindAllBelow<ui::Label>();
    const bool isLeaders = std::ranges::any_of(
        labels, [this](const ui::Label* label) { return label->text().find(m_leaderName) != std::string::npos; });
    if (isLeaders) found = join;
  }
  return found;
}

bool UrazPlayer::OpenGuildWindow() {
  if (ui::Driver::Shows("GuildMenuEvent")) return true;
  ui::Driver& hand = m_client.hand();
  if (ui::Driver::CanTap("EnterGuild")) {
    hand.Tap("EnterGuild");
  } else if (ui::Driver::CanTap(Etc("MainMenuGuild"))) {
    hand.Tap(Etc("MainMenuGuild"));
  } else if (ui::Driver::CanTap("RankTab")) {
    hand.Tap("RankTab");
  }
  return false;
}

void UrazPlayer::EnterAsGuildParty() {
  const Lobby* lobby = Lobby::Current();
  if (!lobby) return;
  ui::Driver& hand = m_client.hand();
  RaiseToEntryLevel();
  if (const lobby::PartyStandbyDialog* room = lobby->partyRoomDialog.Get()) {
    m_chatOpenedAt.reset();
    int filled = 0;
    for (size_t slot = 0; slot < lobby::PartyStandbyDialog::kSlotCount; ++slot) filled += room->slot(slot).isFilled();
    // The start button lights up with the second member; the leader waits for all whom it expects.
    if (m_partyRole == PartyRole::GuildLeader && room->canStart() && filled >= m_partySize &&
        ui::Driver::CanTap("StartParty")) {
      hand.Tap("StartParty");
      m_hasEntered = true;
      Progress();
    }
    return;
  }
  if (m_hasEntered) return;
  // What the lobby has to tell at its opening is put away before the guild window is.
  const auto* dialog = Scene::Current().Find<DialogBase>();
  if (dialog && !dynamic_cast<const MessageDialog*>(dialog) && !ui::Driver::Shows("GuildMenuEvent")) return hand.Back();
  if (m_partyRole == PartyRole::GuildLeader) {
    if (!OpenGuildWindow()) return;
    if (ui::Driver::CanTap("DidezovUrazParty")) return hand.Tap("DidezovUrazParty");
    if (ui::Driver::CanTap("GuildMenuEvent")) hand.Tap("GuildMenuEvent");
    return;
  }
  if (Node* join = LeadersInvitation(); join && ui::Driver::CanTap(join)) {
    hand.Tap(join);
    Progress();
    return;
  }
  if (m_chatOpenedAt) {
    if (m_world.now() - *m_chatOpenedAt < kChatLookMs) return;
    m_chatOpenedAt.reset();
    if (ui::Driver::CanTap("GuildChatDialog/Close")) hand.Tap("GuildChatDialog/Close");
    return;
  }
  if (ui::Driver::CanTap("GuildPartyNotice")) return hand.Tap("GuildPartyNotice");
  if (!OpenGuildWindow()) return;
  if (ui::Driver::CanTap("Chat")) {
    hand.Tap("Chat");
    m_chatOpenedAt = m_world.now();
  }
}

void UrazPlayer::PlayHand(VadoruvManagerBase& match) {
  if (dynamic_cast<const DidezovUrazManager*>(&match)) return PlayUrazHand(match);
  const modes::VadOruvPlayer* local = match.LocalSeat();
  if (!local || !match.isStateCardPlay || !OwesDie(match)) return;
  if (match.behaviourCount != m_step) {
    m_step = match.behaviourCount;
    m_isSittingOut = std::exchange(m_isAway, false);
    const auto* hud = Scene::Current().Find<modes::VadoruvUIBase>();
    if (m_isSittingOut && hud) m_roundsAway.push_back(hud->turnTextShown());
    m_decideAt = m_world.now() + protocol::Milliseconds(m_random.Between(0, kLongestThoughtMs));
    m_playsExtraCard = m_random.Chance(kExtraCardPercent);
    Progress();
  }
  if (m_isSittingOut || m_world.now() < m_decideAt) return;
  JackActionCardUI* card = ChooseCard(match);
  if (!card || !ui::Driver::CanTap(card)) return;
  // The first tap picks the card up, the second plays it.
  m_client.hand().Tap(card);
  if (ui::Driver::CanTap(card)) m_client.hand().Tap(card);
}

// Only what a person at the screen has: the round on the HUD, the hand raised or lowered, the cards that take a tap.
void UrazPlayer::PlayUrazHand(const VadoruvManagerBase& match) {
  const auto* hud = Scene::Current().Find<modes::VadoruvUIBase>();
  modes::DidezovUrazCardUI* hand = Hand();
  if (!hud || !hand) return;
  if (hud->turnTextShown() != m_round) {
    m_round = hud->turnTextShown();
    m_hasLackedDie = false;
    m_cutsAtRound = m_client.link().cutCount();
    m_hasLostRelay = false;
    m_isSittingOut = std::exchange(m_isAway, false);
    if (m_isSittingOut) m_roundsAway.push_back(m_round);
    m_decideAt = m_world.now() + protocol::Milliseconds(m_random.Between(0, kLongestThoughtMs));
    m_playsExtraCard = m_random.Chance(kExtraCardPercent);
    m_dieTappedAt.reset();
    Progress();
  }
  CheckTimeOver(match);
  if (m_isSittingOut || m_world.now() < m_decideAt || !hand->isUpCard()) return;
  JackActionCardUI* card = ChooseCard(match);
  if (!card || !card->cardData() || !card->cardData()->isDiceCard()) m_hasLackedDie = true;
  if (!card || !ui::Driver::CanTap(card)) return;
  const tables::ActionCardData* data = card->cardData();
  // A die that was played leaves the row as the hand goes down; one that stays is tried again after a while, as a
  // person would who sees that nothing came of it.
  if (data && data->isDiceCard()) {
    if (m_dieTappedAt && m_world.now() - *m_dieTappedAt < kRetryAfter) return;
    m_dieTappedAt = m_world.now();
  }
  m_client.hand().Tap(card);
  if (ui::Driver::CanTap(card)) m_client.hand().Tap(card);
}

void UrazPlayer::CheckTimeOver(const VadoruvManagerBase& match) {
  // A line that stalls for long enough loses the relay without breaking.
  if (!match.isConnectedRelay) m_hasLostRelay = true;
  const int32_t counted = match.timeOverCount;
  if (std::exchange(m_timeOverCount, counted) >= counted) return;
  // A relay lost in this step or the one before may have taken the step's time, or had its time-over kept for the
  // return; the person may not have seen the step until then.
  const bool hasLostRelayOfLate = m_hasLostRelay || (match.disconnectedBehaviourCount > 0 &&
                                                     match.disconnectedBehaviourCount >= match.behaviourCount - 1);
  const bool wasCut = (cutOffFromTurn && *cutOffFromTurn <= match.turnCount) ||
                      m_client.link().cutCount() != m_cutsAtRound || hasLostRelayOfLate;
  if (!m_isSittingOut && !wasCut && !m_hasLackedDie) ++m_unearnedTimeOvers;
}

JackActionCardUI* UrazPlayer::ChooseCard(const VadoruvManagerBase& match) {
  modes::DidezovUrazCardUI* hand = Hand();
  if (!hand) return nullptr;
  JackActionCardUI* die = nullptr;
  JackActionCardUI* extra = nullptr;
  for (JackActionCardUI* card : hand->CardsInRow()) {
    const tables::ActionCardData* data = card->cardData();
    if (!data || !card->IsSelectable() || data->isPassiveCard()) continue;
    if (data->isDiceCard()) {
      if (!die) die = card;
    } else if (!extra) {
      extra = card;
    }
  }
  const modes::VadOruvPlayer* local = match.LocalSeat();
  // A card that is not a die goes first, once a step, while its die is still in the hand.
  if (m_playsExtraCard && extra && die && local && !local->isDeath) {
    m_playsExtraCard = false;
    return extra;
  }
  return die;
}

void UrazPlayer::LeaveResult() {
  for (const std::string_view button : kWayOut) {
    if (!ui::Driver::CanTap(button)) continue;
    m_client.hand().Tap(button);
    return;
  }
}

}  // namespace orvane::sim
