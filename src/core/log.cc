/*
 * Writes a message to standard error if its level reaches the console threshold, then passes it to
 * the observers of the calling thread. The threshold is atomic because all threads share it, while
 * each thread has its own observer list and needs no lock for it. An observer therefore has to be
 * destroyed on the thread that made it, or its pointer stays in that thread's list.
 */
#include "core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace orvane::inline core {
namespace {

std::atomic<LogLevel> g_consoleLevel = LogLevel::Info;
thread_local std::vector<LogObserver*> t_logObservers;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("orvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%T.%e %^%l%$ %v");
    // Lets everything from debug up through, so that `g_consoleLevel` alone does the filtering.
    logger.set_level(spdlog::level::debug);
    return logger;
  }();
  return console;
}

spdlog::level::level_enum ConsoleLevelOf(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning:
    case LogLevel::Missing: return spdlog::level::warn;
    case LogLevel::Error:
    case LogLevel::Exception: break;
  }
  return spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (level >= g_consoleLevel) Console().log(ConsoleLevelOf(level), message);

  // By index, and never into an observer that is already running: an observer may log or make another one.
  for (size_t i = 0; i < t_logObservers.size(); ++i) {
    LogObserver& observer = *t_logObservers[i];
    if (observer.m_isRunning) continue;
    observer.m_isRunning = true;
    // If the handler throws, `Guarded` calls `Log` again while the flag is still set. The failing
    // observer is skipped for that message, which prevents endless recursion, and the flag is
    // cleared afterwards.
    Guarded([&] { observer.m_handler(level, message); });
    observer.m_isRunning = false;
  }
}

void LogMissing(std::string_view kind, std::string_view name) {
  Log(LogLevel::Missing, fmt::format("missing {}: {}", kind, name));
}

void LogCurrentException() {
  try {
    // Rethrowing gives access to the exception's type; with none being handled it would end the
    // program.
    throw;
  } catch (const std::exception& exception) {
    Log(LogLevel::Exception, exception.what());
  } catch (...) {
    Log(LogLevel::Exception, "unknown exception");
  }
}

void SetConsoleLogLevel(LogLevel level) { g_consoleLevel = level; }

LogObserver::LogObserver(Handler handler) : m_handler(std::move(handler)) { t_logObservers.push_back(this); }

LogObserver::~LogObserver() { std::erase(t_logObservers, this); }

}  // namespace orvane::inline core
