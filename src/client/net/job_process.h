#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "client/net/response.h"

namespace orvane::inline client {

/// An exchange that waits for an answer and ends exactly once. Its life ends with it, so whatever it has left in a
/// listener's slots falls silent.
class JobProcess : public Tracked {
 public:
  using ResultHandler = Callback<void(SocketResultType)>;

  static constexpr float MaxWaitTime = 60;
  static constexpr float kNoTimeOut = 0;

  /// Handlers run in the order of their registration.
  void RegisterResultEvent(ResultHandler onEnd) { m_onEnd.Add(std::move(onEnd)); }
  void SetProcessWaitTime(float seconds) { m_processWaitTime = seconds; }

  void Start();
  /// Counts the time of this frame against the wait.
  virtual void Update();
  /// Ends the job as `Failed`, unless its kind says otherwise.
  virtual void JobCancel() { CallResult(SocketResultType::Failed); }
  /// Ends a job that was never started as `Canceled`, whatever its kind.
  void Drop() { CallResult(SocketResultType::Canceled); }
  /// Ends the job with a server's error reply.
  void OnError(const protocol::Error& error);

  bool DidEnd() const { return !IsAlive(); }

 protected:
  /// Ends the job; only the first call counts.
  void CallResult(SocketResultType result);
  /// Gives the next step of the job the full wait.
  void ResetProcessTime() { m_processTime = 0; }
  void CountTime(float seconds);
  const std::optional<protocol::Error>& error() const { return m_error; }

 private:
  virtual void OnStart() = 0;
  virtual void OnTimeOut() { CallResult(SocketResultType::FailedTimeout); }

  Signal<SocketResultType> m_onEnd;
  std::optional<protocol::Error> m_error;
  float m_processTime = 0;
  float m_processWaitTime = MaxWaitTime;
};

/// Runs jobs one at a time, in the order in which they were added. The next one starts inside the end of the last.
class JobProcessManager : public Tracked {
 public:
  void AddJob(std::unique_ptr<JobProcess> job);
  void Update();

  /// Cancels the running job, then drops the waiting ones unsent, each ending as `Canceled`, so that no caller waits
  /// for an answer that will never come. What their handlers add runs as usual.
  void ClearJobs();
  /// The same, but the running job ends with the error.
  void FailJobs(const protocol::Error& error);
  /// Drops every job without a word, the running one too. For a queue that is never used again.
  void AbandonJobs();

  bool IsPlayingJob() const { return m_currentJob != nullptr; }

 private:
  void StartFirstJob();
  void OnEndJob(SocketResultType);
  void DropJobs(std::deque<std::unique_ptr<JobProcess>> dropped);

  std::deque<std::unique_ptr<JobProcess>> m_waiting;
  std::unique_ptr<JobProcess> m_currentJob;
  /// Jobs end inside their own methods, so their memory is kept until the next frame.
  std::vector<std::unique_ptr<JobProcess>> m_ended;
};

/// A job of the family `Base` that sends one request, and hands the one reply to its caller.
template <class Base, class Reply>
class TemplateProcess final : public Base {
 public:
  /// Sends the request, with a handler for the reply, and answers whether it went out.
  using Sender = Callback<bool(ReplyHandler<Reply>)>;

  template <class... BaseArgs>
  TemplateProcess(Sender send, const ResponseHandler<Reply>& onResult, BaseArgs&... baseArgs)
      : Base(baseArgs...), m_send(std::move(send)) {
    this->RegisterResultEvent({kNoOwner, [this, onResult = onResult.Pinned()](SocketResultType result) {
                                 onResult({result, std::move(m_reply), this->error()});
                               }});
  }

 private:
  bool Send() override { return m_send({this, &TemplateProcess::OnRequestResult}); }

  void OnRequestResult(const Reply& reply) {
    m_reply = reply;
    this->CallResult(SocketResultType::Success);
  }

  Sender m_send;
  Reply m_reply = {};
};

}  // namespace orvane::inline client
