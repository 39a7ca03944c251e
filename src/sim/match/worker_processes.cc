/*
 * Forks a child for each piece of work, keeps up to `jobs` of them running, and collects their
 * answers by index. Each answer travels through a temporary file opened before the fork, which
 * parent and child therefore share. A child that crashes or fails leaves its entry empty.
 */
#include "sim/match/worker_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <system_error>

#include "core/log.h"

namespace orvane::sim {
namespace {

/// A running process, and the file that it leaves its answer in.
struct Worker {
  int index;
  std::unique_ptr<FILE, int (*)(FILE*)> answer;
};

std::string ReadAnswer(FILE* file) {
  std::string text(static_cast<size_t>(lseek(fileno(file), 0, SEEK_END)), '\0');
  std::fseek(file, 0, SEEK_SET);
  text.resize(std::fread(text.data(), 1, text.size(), file));
  return text;
}

pid_t StartWorker(const Worker& worker, const std::function<std::string(int)>& work) {
  // Text still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t process = worker.answer ? fork() : -1;
  if (process < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a process");
  if (process > 0) return process;
  const bool hasAnswered = Guarded([&] { std::fputs(work(worker.index).c_str(), worker.answer.get()); });
  // Ends the child here, before it can return into the parent's loop, and flushes the answer to
  // its file.
  std::exit(hasAnswered ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::vector<std::optional<std::string>> RunInProcesses(int count, int jobs,
                                                       const std::function<std::string(int)>& work) {
  std::vector<std::optional<std::string>> answers(static_cast<size_t>(count));
  std::map<pid_t, Worker> running;
  for (int next = 0; next < count || !running.empty();) {
    // `jobs` must be at least 1, or nothing would start.
    if (next < count && std::ssize(running) < jobs) {
      Worker worker{next++, {std::tmpfile(), &std::fclose}};
      const pid_t process = StartWorker(worker, work);
      running.emplace(process, std::move(worker));
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (ended && status == 0)
      answers[static_cast<size_t>(ended.mapped().index)] = ReadAnswer(ended.mapped().answer.get());
  }
  return answers;
}

}  // namespace orvane::sim
