/*
 * Converts between calendar dates and seconds since 1970 with integer arithmetic, and reads the
 * system clock. Both conversions count years from March, which puts the leap day last, and work in
 * 400-year eras of 146097 days. UtcClock keeps a set time as plain seconds and otherwise asks its
 * source.
 */
#include "platform/utc_clock.h"

#include <chrono>
#include <ctime>

namespace plat {

int64_t days_from_civil(int64_t y, int m, int d) {
  // January and February belong to the year before, as its months 10 and 11. For 1970-01-01 y
  // becomes 1969, era 4, doy 306 and doe 135080, so 584388 + 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t utc_seconds(const DateTime& t) {
  return days_from_civil(t.year, t.month, t.day) * 86400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
}

DateTime utc_from_seconds(int64_t s) {
  // Rounds down before 1970 too, so that rem stays within 0..86399: s = -1 gives day -1 and rem
  // 86399, which is 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

bool valid_date_time(const DateTime& t) {
  if (t.month < 1 || t.month > 12 || t.day < 1) return false;
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  const int days = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
  return t.day <= days && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
         t.second <= 59;
}

DateTime system_date_time(bool utc) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  DateTime d;
  std::tm tm{};
  if (utc ? gmtime_r(&t, &tm) == nullptr : localtime_r(&t, &tm) == nullptr) return d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return d;
}

DateTime UtcClock::now() const {
  if (fixed_) return utc_from_seconds(*fixed_);
  return source_ ? source_() : DateTime{};
}

void UtcClock::advance(int64_t seconds) {
  // On a clock that is not set, this freezes it at the source's current time plus seconds,
  // dropping the milliseconds.
  fixed_ = (fixed_ ? *fixed_ : utc_seconds(now())) + seconds;
}

}  // namespace plat
