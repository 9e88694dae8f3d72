// Input played into a running offscreen game from its update hooks: a tap
// or a key press that starts in the frame after the one being updated, so a
// test can answer what the game shows. Replaces any script still playing.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/gsys.h"
#include "platform/input_script.h"

namespace offscreen {

// Plays script lines whose frames count from the frame after `frame` (the
// display frame being updated): "0 touch down 0 10 10" starts at frame + 1.
inline void play_from(GSYS& gsys, long frame, const std::string& relative) {
  std::string absolute, line;
  for (size_t i = 0; i <= relative.size(); ++i) {
    if (i < relative.size() && relative[i] != '\n') {
      line += relative[i];
      continue;
    }
    if (!line.empty()) {
      const size_t sp = line.find(' ');
      absolute += std::to_string(frame + 1 + std::stol(line.substr(0, sp))) + line.substr(sp) + "\n";
    }
    line.clear();
  }
  std::string error;
  auto script = plat::InputScript::parse(absolute, error);
  ASSERT_TRUE(script) << error;
  gsys.platform.set_input_script(std::move(*script));
}

// A finger down at (x, y) for two frames, then up.
inline void tap(GSYS& gsys, long frame, int x, int y) {
  const std::string at = " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
  play_from(gsys, frame, "0 touch down" + at + "2 touch up" + at);
}

// A key held for `frames` frames.
inline void press(GSYS& gsys, long frame, const std::string& key, int frames) {
  play_from(gsys, frame, "0 key down " + key + "\n" + std::to_string(frames) + " key up " + key + "\n");
}

}  // namespace offscreen
