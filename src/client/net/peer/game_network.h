#pragma once

#include <deque>
#include <memory>

#include "client/net/job_process.h"
#include "client/net/peer/net_message.h"
#include "engine/scene/singleton.h"
#include "protocol/transport/value.h"

namespace orvane::inline client {

class RelayNetwork;

/// Carries the peer messages of whatever match is running. Each comes to every client, its sender included: through
/// the relay, or in a match without one straight back in the next frame.
class GameNetwork final : public Singleton<GameNetwork> {
 public:
  enum class NetworkType { Local, Remote };
  using MessageHandler = Callback<void(int32_t sender, const NetMessagePtr& message)>;

  void SetNetwork(NetworkType networkType) { m_currentNetwork = networkType; }

  /// One match at a time hears what is sent and what arrives.
  void BindRelayMessageEvent(MessageHandler onSendMessage, MessageHandler onRecvMessage);
  void UnbindRelayMessageEvent() { BindRelayMessageEvent(nullptr, nullptr); }
  void ResetSendIDCount() { m_sendIDCount = 1; }

  /// `reserveData` rides beside the message for the relay to see.
  void Send(const NetMessagePtr& message, uint32_t reserveData = 0);
  /// Takes a message from the relay. One that makes no sense is dropped.
  void OnRelayMessageRecvEvent(const protocol::ParameterTable& parameters);

  // The jobs of a match, such as its start handshake.
  void AddJob(std::unique_ptr<JobProcess> job) { m_jobProcessorManager.AddJob(std::move(job)); }
  void ClearJobs() { m_jobProcessorManager.ClearJobs(); }
  bool IsPlayingJob() const { return m_jobProcessorManager.IsPlayingJob(); }

 private:
  struct Arrival {
    int32_t sender = 0;
    NetMessagePtr message;
    /// The room in which it arrived, if any.
    Ref<RelayNetwork> relay;
  };

  void OnFrame() override;
  void ProcessRecvEvent(int32_t sender, NetMessagePtr message);
  void DeliverArrivals();

  MessageHandler m_onSendMessage;
  MessageHandler m_onRecvMessage;
  NetworkType m_currentNetwork = NetworkType::Local;
  JobProcessManager m_jobProcessorManager;
  uint32_t m_sendIDCount = 0;
  /// One queue, so that no message overtakes one that is held back.
  std::deque<Arrival> m_arrivals;
};

}  // namespace orvane::inline client
