#pragma once
#include <cstring>
#include <string>
#include <type_traits>

// Sets every element of a (possibly nested) fixed array back to its zero
// value in place, without building a temporary of the whole array.
template <class T>
void zero_fill(T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    v.clear();
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    std::memset(static_cast<void*>(&v), 0, sizeof v);
  } else {
    for (auto& e : v) zero_fill(e);
  }
}
