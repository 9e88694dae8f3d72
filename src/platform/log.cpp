/*
 * Writes messages to stderr under one mutex that also guards the seen keys, the threshold and the
 * warning count. log_once() claims its key first and then logs; the two steps lock in turn, never
 * nested, because std::mutex is not recursive.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace plat {
namespace {
std::mutex g_mutex;
std::unordered_set<std::string> g_once;
LogLevel g_threshold = LogLevel::Info;
int g_warnings = 0;

const char* prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void log(LogLevel level, std::string_view msg) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Counted before the threshold test, so a warning hidden by an Error threshold still raises the
  // count.
  if (level >= LogLevel::Warn) ++g_warnings;
  if (level < g_threshold) return;
  std::fprintf(stderr, "murok-hunters: %s: %.*s\n", prefix(level), static_cast<int>(msg.size()), msg.data());
}

bool log_key_new(const std::string& key) {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_once.insert(key).second;
}

bool log_once(const std::string& key, std::string_view msg, LogLevel level) {
  if (!log_key_new(key)) return false;
  log(level, msg);
  return true;
}

void set_log_threshold(LogLevel level) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_threshold = level;
}

int warning_count() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_warnings;
}

}  // namespace plat
