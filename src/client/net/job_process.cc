#include "client/net/job_process.h"

#include <utility>

#include "engine/scene/clock.h"

namespace orvane::inline client {

void JobProcess::Start() {
  ResetProcessTime();
  OnStart();
}

void JobProcess::Update() { CountTime(DeltaTime()); }

void JobProcess::CountTime(float seconds) {
  if (m_processWaitTime <= kNoTimeOut) return;
  m_processTime += seconds;
  if (m_processTime < m_processWaitTime) return;
  ResetProcessTime();
  OnTimeOut();
}

void JobProcess::OnError(const protocol::Error& error) {
  m_error = error;
  CallResult(error.IsDebugError() ? SocketResultType::FailedDebug : SocketResultType::Failed);
}

void JobProcess::CallResult(SocketResultType result) {
  if (DidEnd()) return;
  Expire();
  m_onEnd(result);
}

void JobProcessManager::AddJob(std::unique_ptr<JobProcess> job) {
  m_waiting.push_back(std::move(job));
  StartFirstJob();
}

void JobProcessManager::Update() {
  m_ended.clear();
  if (m_currentJob) m_currentJob->Update();
}

void JobProcessManager::ClearJobs() {
  auto dropped = std::exchange(m_waiting, {});
  if (m_currentJob) m_currentJob->JobCancel();
  DropJobs(std::move(dropped));
}

void JobProcessManager::FailJobs(const protocol::Error& error) {
  auto dropped = std::exchange(m_waiting, {});
  if (m_currentJob) m_currentJob->OnError(error);
  DropJobs(std::move(dropped));
}

// In their order, after the one that ran ahead of them. None of them has been sent, so the error is not theirs: the
// player has heard of it once, from the one that ran, and their callers say nothing more of it.
void JobProcessManager::DropJobs(std::deque<std::unique_ptr<JobProcess>> dropped) {
  for (std::unique_ptr<JobProcess>& job : dropped) {
    JobProcess& ended = *m_ended.emplace_back(std::move(job));
    ended.Drop();
  }
}

void JobProcessManager::AbandonJobs() {
  m_waiting.clear();
  if (m_currentJob) m_currentJob->Expire();
}

void JobProcessManager::StartFirstJob() {
  if (m_currentJob || m_waiting.empty()) return;
  m_currentJob = std::move(m_waiting.front());
  m_waiting.pop_front();
  m_currentJob->RegisterResultEvent({this, &JobProcessManager::OnEndJob});
  m_currentJob->Start();
}

void JobProcessManager::OnEndJob(SocketResultType) {
  m_ended.push_back(std::move(m_currentJob));
  StartFirstJob();
}

}  // namespace orvane::inline client
