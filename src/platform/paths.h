#pragma once
#include <string>

namespace plat {
// The per-user data folder for the game's records when no folder is given:
// $XDG_DATA_HOME/murok/murok-hunters/ or ~/.local/share/murok/murok-hunters/ (the
// folder SDL gives the window build), created when
// missing. Returns "" when no absolute folder can be had; the caller must then
// refuse to store records rather than write them to a relative path.
std::string default_user_data_dir();
// Makes sure dir exists (creating parents) and returns it with a trailing '/';
// "" when it is not absolute or cannot be created.
std::string prepare_data_dir(const std::string& dir);
}  // namespace plat
