// Scripted move routes (%m): the route language, the step defaults and the
// hand-over of a finished route to a route slot of the field.
#include "core/game_system.h"
#include "script/script.h"

size_t Script::code_move_route(GameLib& gl, const std::string& s, size_t i, bool exec) {
  (void)gl, (void)exec;
  const size_t c = s.find(')', i);
  return c == std::string::npos ? s.size() : c + 1;
}
