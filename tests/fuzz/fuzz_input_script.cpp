// The scripted-input parser, and the events it accepts played into the
// input state over the frames they name; the same text also added to the
// script after the frame of its middle event, as a driver adds lines while
// the game runs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = plat::InputScript::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  {
    auto added = *script;
    const long half = script->events().empty() ? 0 : script->events()[script->events().size() / 2].frame;
    const size_t before = added.events().size();
    std::string add_error;
    if (added.add(std::string_view(reinterpret_cast<const char*>(data), size), half, add_error)) {
      for (size_t k = 1; k < added.events().size(); ++k)
        if (added.events()[k].frame < added.events()[k - 1].frame) __builtin_trap();  // kept in frame order
    } else if (add_error.empty() || added.events().size() != before) {
      __builtin_trap();  // a refusal says why and adds nothing
    }
  }
  plat::InputState in;
  const long last = script->events().empty() ? 0 : script->events().back().frame;
  // Play the frames events fall on (a script may name frames far apart).
  for (const plat::ScriptEvent& e : script->events()) {
    in.begin_frame();
    script->apply(e.frame, in, 1136, 640);
  }
  in.begin_frame();
  script->apply(last + 1, in, 960, 640);
  if (!script->finished()) __builtin_trap();
  return 0;
}
