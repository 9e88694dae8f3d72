#include "report.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "battle/battle_phase_state.h"
#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "core/phases.h"
#include "core/saved_index.h"
#include "field/field_state.h"
#include "game/gsys.h"
#include "menu/menu.h"
#include "script/script_state.h"
#include "sha256.h"

std::string message_page(const GameLib& gl) {
  std::string page;
  if (gl.ss().scr_msg_idx != -1 || gl.ss().scr_msg_wait != 0 || gl.scr_tbox_msg_flg != 0)
    for (const std::string& line : gl.ss().a_msg)
      if (!line.empty()) page += (page.empty() ? "" : " / ") + line;
  return page;
}

std::string trace_state(GSYS& gsys, bool field_free) {
  gameSystem* g = gsys.game();
  if (!g) return "pha=none";
  const GameLib& gl = g->gameLibWork;
  const BattleState& b = gl.bs();
  const bool battle = gl.gamPha >= pha::kBattleEntry && gl.gamPha != pha::kGameOverSetup && gl.gamPha != pha::kGameOver &&
                      gl.gamPha != pha::kWorldMapSetup && gl.gamPha != pha::kWorldMap && gl.gamPha != pha::kStaffRollSetup &&
                      gl.gamPha != pha::kStaffRoll && gl.gamPha != pha::kClearNotice && gl.gamPha != pha::kClearNoticeStart &&
                      gl.gamPha < pha::kNewGame;
  std::string out = "pha=" + std::to_string(gl.gamPha);
  if (battle) {
    // The cockpit waits for a party member's command (no automatic battle yet).
    const int a = b.btl_act_que_tbl[0];
    const bool cmd = b.btl_pha == bpha::kTurn && b.btl_menu_flg && a >= 0 && a < b.btl_ply_max && !b.btl_auto_flg &&
                     !b.btl_auto_flg_keep;
    out += " btl=" + std::to_string(b.btl_pha) + " cmd=" + (cmd ? "1" : "0");
    if (b.btl_pha == bpha::kResult)
      out += " res=" + std::to_string(b.result_phase) + " wait=" + (b.result_wait == 5 ? "1" : "0");
  }
  const size_t p = gl.fs().plyIdx == 1 ? 1 : 0;
  out += std::string(" free=") + (field_free ? "1" : "0") + " mnu=" + std::to_string(gl.mnuFlg) +
         " depth=" + std::to_string(g->menu.delegate_idx) + " map=" + std::to_string(gl.scr_hensu[hensu::kFieldMap]) +
         " cell=" + std::to_string(gl.fs().gchr_x[p] / 60) + "," + std::to_string(gl.fs().gchr_y[p] / 60);
  // The words by a short hash of the page: the same page reads the same.
  const std::string page = message_page(gl);
  uint32_t h = 2166136261u;
  for (unsigned char c : page) h = (h ^ c) * 16777619u;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x", h);
  out += std::string(" msg=") + (page.empty() ? "-" : hex);
  return out;
}

std::string dump_value_text(gameSystem& g, const DumpValue& v) {
  GameLib& gl = g.gameLibWork;
  if (v.kind == DumpValue::Kind::Points) return std::to_string(g.core.sint_get(gl, gl.kakin_hensu, 0));
  if (v.kind == DumpValue::Kind::Chr) {
    const size_t c = static_cast<size_t>(v.first);
    return std::to_string(gl.fs().gchr_x[c] / 60) + "," + std::to_string(gl.fs().gchr_y[c] / 60);
  }
  std::string out;
  for (int i = 0; i < v.count; ++i) {
    const size_t k = static_cast<size_t>(v.first + i);
    const int value = v.kind == DumpValue::Kind::Hensu ? gl.scr_hensu[k]
                      : v.kind == DumpValue::Kind::Flg ? gl.scr_flg[k]
                                                       : gl.sys_save[k];
    out += (i ? "," : "") + std::to_string(value);
  }
  return out;
}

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
  const std::string page = message_page(gl);
  out += "message " + (page.empty() ? std::string("-") : page) + "\n";
  // A refused map change's notice while it shows (no line otherwise).
  if (gl.fs().way_closed_cnt > 0) out += "notice way_closed\n";
  // The view's scroll: a cell (cx, cy) is seen at (cx * 60 - x, cy * 60 - y) on the 960 x 640 screen.
  out += "scroll " + std::to_string(gl.fs().scr_x) + "," + std::to_string(gl.fs().scr_y) + "\n";
  for (const DumpValue& v : values) out += v.label + " " + dump_value_text(*g, v) + "\n";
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
