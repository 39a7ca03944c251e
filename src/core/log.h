#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace orvane::inline core {

/// `Missing` is a template, sprite, sound or text that was asked for and not found: harmless to the player, but like
/// `Error` and `Exception` it fails a test.
enum class LogLevel { Debug, Info, Warning, Missing, Error, Exception };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogDebug(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// `LogMissing("sprite", name)`.
void LogMissing(std::string_view kind, std::string_view name);

/// Logs the exception being handled. Call it only inside a `catch` block.
void LogCurrentException();

/// Runs `work`; an exception that escapes it is logged and goes no further. Answers whether it ran to its end.
template <class F>
bool Guarded(F&& work) {
  try {
    std::forward<F>(work)();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

/// Lines below this level are not written to the terminal. Observers see them all the same.
void SetConsoleLogLevel(LogLevel level);

/// Sees, for as long as it exists, every line that is logged on the thread that made it.
class LogObserver {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogObserver(Handler handler);
  LogObserver(const LogObserver&) = delete;
  LogObserver& operator=(const LogObserver&) = delete;
  ~LogObserver();

 private:
  friend void Log(LogLevel level, std::string_view message);

  Handler m_handler;
  bool m_isRunning = false;
};

}  // namespace orvane::inline core
