/*
 * Hands out one fixed list of names by reference, built on the first call and shared afterwards.
 */
#include "platform/shader_names.h"

namespace plat {
const std::vector<std::string>& builtin_shader_names() {
  static const std::vector<std::string> names = {"default",   "db0bi0",    "db1bi0",    "db0bi1co0",
                                                 "db1bi1co0", "db0bi1co1", "db1bi1co1"};
  return names;
}
}  // namespace plat
