#pragma once
// Readable names for the cases of parameterised tests: a name generator
// gives each case its name in the test's full name, and a PrintTo beside a
// case type shows the case in failure messages (instead of its raw bytes).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// A test name made of a description: its words in CamelCase, anything but
// letters and digits dropped ("label 6 otherwise" gives "Label6Otherwise").
inline std::string camel_name(std::string_view text) {
  std::string out;
  bool start = true;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) {
      out += start ? static_cast<char>(std::toupper(c)) : ch;
      start = false;
    } else {
      start = true;
    }
  }
  return out.empty() ? "Case" : out;
}

// The name generator of cases that describe themselves in a field `what`.
struct NameFromWhat {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return camel_name(info.param.what);
  }
};

// The name generator of cases that are a language code ("ja", "en").
struct NameFromLanguage {
  std::string operator()(const ::testing::TestParamInfo<const char*>& info) const { return info.param; }
};
