#include "report.h"

#include <fstream>
#include <vector>

#include "core/core.h"
#include "core/game_system.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "script/script_state.h"
#include "sha256.h"

std::string frame_report(GSYS& gsys, long frames_run, const std::vector<DumpValue>& values) {
  std::string out = "frames " + std::to_string(frames_run) + "\n";
  gameSystem* g = gsys.game();
  if (!g) return out + "gamPha none\n";
  const GameLib& gl = g->gameLibWork;
  out += "gamPha " + std::to_string(gl.gamPha) + "\n";
  out += "selNum " + std::to_string(gl.selNum) + "\n";
  out += "game_end_flg " + std::to_string(gl.game_end_flg) + "\n";
  out += "scr_flg " + sha256_hex(gl.scr_flg.data(), gl.scr_flg.size()) + "\n";
  std::vector<uint8_t> words;
  words.reserve(gl.scr_hensu.size() * 2);
  for (int16_t v : gl.scr_hensu) {
    words.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
    words.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
  }
  out += "scr_hensu " + sha256_hex(words.data(), words.size()) + "\n";
  // The field: the map, the controlled character's pixel position and cell.
  const size_t p = gl.fs().plyIdx == 1 ? 1 : 0;
  out += "map " + std::to_string(gl.scr_hensu[hensu::kFieldMap]) + "\n";
  out += "player_x " + std::to_string(gl.fs().gchr_x[p]) + "\n";
  out += "player_y " + std::to_string(gl.fs().gchr_y[p]) + "\n";
  out += "player_cell " + std::to_string(gl.fs().gchr_x[p] / 60) + "," + std::to_string(gl.fs().gchr_y[p] / 60) + "\n";
  out += "mnuFlg " + std::to_string(gl.mnuFlg) + "\n";
  out += "menu_depth " + std::to_string(g->menu.delegate_idx) + "\n";
  // The message page on the screen, its lines as the page reads (the text
  // codes taken out; a number a code puts in is drawn, not read, so it is
  // not there), joined by " / "; "-" without one.
  std::string page;
  if (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0 || gl.scr_tbox_msg_flg != 0)
    for (const std::string& line : gl.ss().a_msg)
      if (!line.empty()) page += (page.empty() ? "" : " / ") + line;
  out += "message " + (page.empty() ? std::string("-") : page) + "\n";
  // A refused map change's notice while it shows (no line otherwise).
  if (gl.fs().way_closed_cnt > 0) out += "notice way_closed\n";
  // The view's scroll: a cell (cx, cy) is seen at (cx * 60 - x, cy * 60 - y) on the 960 x 640 screen.
  out += "scroll " + std::to_string(gl.fs().scr_x) + "," + std::to_string(gl.fs().scr_y) + "\n";
  for (const DumpValue& v : values) {
    std::string line = v.label + " ";
    if (v.kind == DumpValue::Kind::Points) {
      line += std::to_string(g->core.sint_get(g->gameLibWork, g->gameLibWork.kakin_hensu, 0));
    } else if (v.kind == DumpValue::Kind::Chr) {
      const size_t c = static_cast<size_t>(v.first);
      line += std::to_string(gl.fs().gchr_x[c] / 60) + "," + std::to_string(gl.fs().gchr_y[c] / 60);
    } else {
      for (int i = 0; i < v.count; ++i) {
        const size_t k = static_cast<size_t>(v.first + i);
        const int value = v.kind == DumpValue::Kind::Hensu ? gl.scr_hensu[k]
                          : v.kind == DumpValue::Kind::Flg ? gl.scr_flg[k]
                                                           : gl.sys_save[k];
        line += (i ? "," : "") + std::to_string(value);
      }
    }
    out += line + "\n";
  }
  return out;
}

bool write_frame_report(const std::string& path, const std::string& report) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << report;
  // The bytes reach the file only when the buffer is written out: a full
  // disk shows after the flush and the close, not after the <<.
  f.flush();
  f.close();
  return !f.fail();
}
