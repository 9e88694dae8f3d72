#pragma once
// Held<T>: one T on the heap, owned, copied by value with its holder. A
// holder declares T and its own special members only, and defines them
// where T is complete; then the files that include the holder's header need
// not include T's, and an edit to T rebuilds only the files that use it.
#include <memory>

template <class T>
class Held {
 public:
  Held() : p_(std::make_unique<T>()) {}
  Held(const Held& o) : p_(std::make_unique<T>(*o.p_)) {}
  Held& operator=(const Held& o) {
    if (this != &o) *p_ = *o.p_;
    return *this;
  }
  ~Held() = default;

  T& get() { return *p_; }
  const T& get() const { return *p_; }

 private:
  std::unique_ptr<T> p_;
};
