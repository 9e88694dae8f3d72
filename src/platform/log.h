#pragma once
// Logging for the game and the engine layer. Messages go to stderr with a
// level prefix; log_once() keeps a key so that a repeated failure (a missing
// resource drawn every frame, a bad index in a record) is reported only once.
#include <string>
#include <string_view>

namespace plat {

enum class LogLevel { Debug, Info, Warn, Error };

void log(LogLevel level, std::string_view msg);
inline void log_info(std::string_view m) { log(LogLevel::Info, m); }
inline void log_warn(std::string_view m) { log(LogLevel::Warn, m); }
inline void log_error(std::string_view m) { log(LogLevel::Error, m); }

// Logs msg at the given level the first time key is seen; returns true then.
bool log_once(const std::string& key, std::string_view msg, LogLevel level = LogLevel::Warn);
// Marks key seen, as log_once does; true the first time. For a caller asked
// again and again that builds its message only then: a key already seen
// allocates nothing.
bool log_key_new(const std::string& key);

// Quiet mode for tests and batch runs: only warnings and errors are printed.
void set_log_threshold(LogLevel level);

// Number of messages logged at Warn or above since start (tests read it).
int warning_count();

}  // namespace plat
