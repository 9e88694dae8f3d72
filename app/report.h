#pragma once
#include <string>
#include <vector>

#include "options.h"

class GSYS;
class gameSystem;
struct GameLib;

// The frame report of --dump: display frames run, the current phase and a
// SHA-256 of the saved flags and of the saved variables (little-endian
// words), so that two runs of one session can be compared; then the field's
// map and player, and one line per --dump-values item: the label and the
// elements' values joined by commas, or a character's cell as "x,y".
std::string frame_report(GSYS& gsys, long frames_run, const std::vector<DumpValue>& values = {});
// One --dump-values item's value as the report writes it (without the label).
std::string dump_value_text(gameSystem& g, const DumpValue& v);
bool write_frame_report(const std::string& path, const std::string& report);

// The message page on the screen, its lines joined by " / " ("" without one).
std::string message_page(const GameLib& gl);

// One line of --trace without its frame: the phase; in a battle its step,
// whether the cockpit waits for a command and, on the results, their page
// and whether it waits for the decide key; whether the field is free, the
// menu, the map, the player's cell and a hash of the words shown. The host
// writes it whenever it changes.
std::string trace_state(GSYS& gsys, bool field_free);
