/*
 * Runs a friend invitation as a chain of server requests, held by a component on the waiting box's
 * own node. It creates a party, invites the player to it and then listens for the answer. Either
 * answer closes the box without its give-up action, and the component, disabled along with the
 * box, asks the server to cancel the party. The reply to that last request ends the exchange and,
 * after a refusal, lets the caller's action run.
 */
#include "client/dialogs/match_invitation.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/net/network_manager.h"

namespace orvane::inline client {
namespace {

/// The requests behind the waiting box on its node.
class MatchInvitation final : public Component {
 public:
  MatchInvitation(uint64_t playerCode, std::string playerNickName, Action onDeclined)
      : m_playerCode(playerCode), m_playerNickName(std::move(playerNickName)), m_onDeclined(std::move(onDeclined)) {}

  void Send() {
    LobbyHooks::Instance().MarkMatchSend();
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestPartyCreate({this, &MatchInvitation::OnPartyCreated});
  }

 private:
  void OnPartyCreated(const Response<protocol::SC_PARTY_CREATE>& response) {
    Loading::Instance().Hide();
    // The box may have gone while the party was being created. `OnDisabled` has then already asked
    // for the cancel, so no invitation may follow it.
    if (!response.ok() || !active()) return;
    const protocol::SC_PARTY_CREATE& party = response.reply;
    GameServer().partyData = {party.partyGuid, party.partyRegion, m_playerNickName, m_playerCode};
    Loading::Instance().Show(LoadingType::Data);
    GameServer().RequestPartyInvite({party.partyGuid, party.partyRegion, m_playerCode, 0, protocol::GameMode::ARENA},
                                    {this, &MatchInvitation::OnInvited});
  }

  void OnInvited(const Response<protocol::SC_PARTY_ACTION>& response) {
    Loading::Instance().Hide();
    if (!response.ok()) return;
    GameServer().OnInviteFriendCode({this, &MatchInvitation::OnAccept}, {this, &MatchInvitation::OnReject});
  }

  void OnAccept(const protocol::SC_PARTY_ACTION_NOTICE& answer) {
    Get<MessageDialog>()->CloseOnly();
    ClientData::Instance().friendCode = answer.playerCode;
    OrvaneSceneManager::Instance().ChangeScene(
        SceneType::SelectCharacter, std::make_shared<OrvaneSceneParamsMatchRoom>(MatchSceneType::FriendMatch));
  }

  void OnReject(const protocol::SC_PARTY_ACTION_NOTICE& answer) {
    // The name in the answer replaces the caller's, so the lobby is later given the name the
    // server sent.
    m_playerNickName = answer.playerName;
    // Noted before the box closes, because closing starts the cancel whose reply reads this flag.
    m_wasDeclined = true;
    Get<MessageDialog>()->CloseOnly();
  }

  // Accepting, refusing and giving up all end here, since each closes the box.
  void OnDisabled() override {
    SocketNetwork* gameServer = NetworkManager::socketNetworkInstance();
    // Without a network instance no reply could come to hide the loading sign, so it must not be
    // shown.
    if (!gameServer) return;
    gameServer->OnInviteFriendReset();
    Loading::Instance().Show(LoadingType::Data);
    gameServer->RequestPartyCancel({m_playerCode, protocol::ErrorCode::S_OK}, {this, &MatchInvitation::OnWithdrawn});
  }

  void OnWithdrawn(const Response<protocol::SC_PARTY_ACTION>& response) {
    Loading::Instance().Hide();
    // Cleared before the result is looked at, so that a failed cancel does not leave the mark set.
    LobbyHooks::Instance().ClearMatchSend();
    if (!response.ok()) return;
    LobbyHooks::Instance().SetRejectPartyCancelName(m_playerNickName);
    if (m_wasDeclined) m_onDeclined.Take()();
  }

  uint64_t m_playerCode;
  std::string m_playerNickName;
  Action m_onDeclined;
  bool m_wasDeclined = false;
};

}  // namespace

MessageDialog* DoMatchInvite(std::string_view title, std::string_view content, uint64_t playerCode,
                             std::string playerNickName, Action onDeclined) {
  // The give-up action needs the box, which exists only once `CreateTimerDialog` has returned. It
  // therefore captures a shared slot that is filled right afterwards.
  const auto box = std::make_shared<Ref<MessageDialog>>();
  *box = MessageDialog::CreateTimerDialog(title, content, {kNoOwner, [box] { (*box)->CloseOnly(); }});
  (*box)->node()->Add<MatchInvitation>(playerCode, std::move(playerNickName), std::move(onDeclined))->Send();
  return box->Get();
}

}  // namespace orvane::inline client
