// Scripted move routes (%m): the route language, the step defaults and the
// hand-over of a finished route to a route slot of the field.
//
//   %m<mover>(<step>)+(<step>)...[+A..][+E..][+L..]
//
// A step is a list of sub-commands separated by ","; the route is read on
// every pass (harmlessly) and started only in executing passes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "core/core.h"
#include "core/game_system.h"
#include "field/field_state.h"
#include "party/party.h"
#include "script/script.h"
#include "script/script_state.h"
#include "tables/tables.h"

namespace {

// Turns the text of a route into up to 20 steps and, when allowed, starts it. code_move_route
// first resolves the mover and its starting position and speed, then builds steps one after
// another, with position and speed carried from each to the next. The finished steps go to the
// wk_move_ arrays on each completed read, and from there to the move_ arrays of a slot if the pass
// executes. Script offsets tie the two halves together: absolute targets have them subtracted
// while reading, and the hand-over adds them back. A route that sets such offsets is never started
// itself.
constexpr int kCell = 60;

// Route settings and mover numbers are kept within a range whose sums with
// positions and numbers cannot wrap.
int limit(int v) { return std::clamp(v, -1000000, 1000000); }

// n units of size unit plus a fraction; saturates instead of wrapping.
int scaled(int n, int unit, int frac) {
  // The product is formed in 64 bits before it is clamped, so a large n ends at the int limit: 2
  // units of 60 with a fraction of 30 give 150.
  return static_cast<int>(std::clamp<int64_t>(int64_t{n} * unit + frac, INT32_MIN, INT32_MAX));
}
// Steps beyond this number are still parsed, so that the read position reaches the end of the
// route, but they are not stored.
constexpr int kSteps = 20;
constexpr std::string_view kEnd = ",)";

// One step of a route as it is read.
struct Step {
  int64_t x = 0, y = 0;  // wide: far targets must not wrap while they are summed
  // Position and speed are the two things a new step takes over from the one before; the other
  // fields start again from the defaults given here.
  int spd = 0;
  // 127 stays in muki when no sub-command names a facing; L, R, U and D without a number give 2,
  // 0, 1 and 3.
  int muki = 127, ang = 0, ang_cnt = 0, wait = 0, jmp = 0;
  int32_t flg_set = 0, flg_clr = 0;
  int pyon_cnt = 0, pyon_rot = 0, pyon_rot_frame = 0, ofx = 0, ofy = 0, pru = 0;
  // AL and AAN clamp to 0..100, so the 255 defaults cannot be confused with a scripted value.
  // Narrowed to int8_t for the work arrays they become -1.
  int ptn = -1, alpha = 255, alpha_time = 0, blend = 255, blend_cnt = 0, blend_time = 0;
  int32_t z = 0, zspd = 1;
  // A script list fills at most the first five entries; the last two take the upper bytes of wide
  // parameters.
  std::array<int, 7> efe{};
  std::array<int, 2> snd{99, 0};
  std::array<int, 2> fset{-1, 0}, hset{-1, 0}, cmd{0, 0};
  // These count how often a setting occurs in the step, so that the first one is kept and later
  // ones are merely read past.
  int fset_n = 0, hset_n = 0, cmd_n = 0;
  bool pc = false;  // PC or PCN: a return step follows
};

}  // namespace

// Returns the index in s from which the caller goes on reading, never beyond s.size(). The outcome
// is also left in route_setting_only and route_steps, which are cleared first so that the early
// return cannot leave values of an earlier route behind.
size_t Script::code_move_route(GameLib& gl, const std::string& s, size_t i, bool exec) {
  route_setting_only = false;
  route_steps = 0;
  // The mover number up to "(".
  int c = str_num_get(gl, s, static_cast<int>(i + 2), "(", 0);
  // An end code of 0 means that the text ran out before "(", so there is no route to read and the
  // code is skipped as three characters.
  if (gl.ss().str_end_cod == 0) return std::min(i + 3, s.size());
  size_t p = static_cast<size_t>(gl.ss().str_num_idx);
  // 255 stands for the character held in wk_scr_gosub_chr. It has to be replaced before the range
  // tests below, which would otherwise match no kind of mover.
  if (c == 255) c = gl.ss().wk_scr_gosub_chr;
  c = limit(c);
  // Three kinds of mover follow from the number: 0..199 field, 200 and 201 view, 210..223 battle.
  // Any other number keeps a start of (0, 0) with speed 0.
  const bool field_chr = c >= 0 && c <= 199;
  const bool view = c == 200 || c == 201;
  const bool battle = c >= 210 && c <= 223;

  Step start;
  if (view) {
    start.x = gl.fs().v2_scr_x[0];
    start.y = gl.fs().v2_scr_y[0];
    gl.fs().view_x = gl.fs().view_object_x = start.x;
    gl.fs().view_y = gl.fs().view_object_y = start.y;
    const int cells = g.tables.cel_move_cnt;
    // Integer division gives the pixels per frame step: 8 cells give 7. A count of 0 or less gives
    // speed 0 instead of a division by zero.
    start.spd = cells > 0 ? kCell / cells : 0;
  } else if (battle) {
    // 210..219 are looked up as 0..9 through btl_narabi_idx_get, while 220..223 are the indices
    // 0..3 directly. An index outside the position table leaves the start at (0, 0).
    const int a = c <= 219 ? g.party.btl_narabi_idx_get(gl, c - 210) : c - 220;
    if (a >= 0 && a < static_cast<int>(gl.bs().btl_chr_cen_x.size())) {
      start.x = gl.bs().btl_chr_cen_x[static_cast<size_t>(a)];
      start.y = gl.bs().btl_chr_cen_y[static_cast<size_t>(a)];
    }
    start.spd = 8;
  } else if (field_chr) {
    const auto k = static_cast<size_t>(c);
    start.x = gl.fs().gchr_x[k];
    start.y = gl.fs().gchr_y[k];
    start.spd = gl.fs().gchr_bas_spd[k];
  }
  // Clamped because plyIdx is used below to index the character positions for X255, Y255, PO and
  // PC.
  const auto ply = static_cast<size_t>(std::clamp<int>(gl.fs().plyIdx, 0, 199));

  std::array<Step, kSteps> steps{};
  int k = 0;
  bool setting = false, action = false, event = false, loop = false;
  // The first step continues from the mover's starting point, so "L1" as a first command is
  // relative to where the mover stands.
  Step prev = start;
  bool ended = false;   // the text ended inside the route
  bool closed = false;  // the last number ended with ")"

  // Reads n up to "," or ")". With a unit above 1 the value is n units
  // plus the fraction after its point in units; with 1, n as it stands.
  const auto read = [&](size_t at, int unit) {
    const int n = str_num_get(gl, s, static_cast<int>(at), kEnd, 0);
    // On a missing terminator p stays where it is and 0 is returned; the callers go on with that 0
    // and the loops then stop on ended.
    if (gl.ss().str_end_cod == 0) {
      ended = true;
      return 0;
    }
    p = static_cast<size_t>(gl.ss().str_num_idx);
    closed = gl.ss().str_end_cod == ')';
    if (unit == 1) return n;
    // With str_num_dec 5 and str_num_car 10, as for "2.5", a unit of 60 gives 5 * 60 / 10 = 30,
    // and the result is 2 * 60 + 30 = 150. A scale of 0 or less counts as no fraction.
    const int frac = gl.ss().str_num_car > 0 ? static_cast<int>(int64_t{gl.ss().str_num_dec} * unit / gl.ss().str_num_car) : 0;
    return scaled(n, unit, frac);
  };
  // A number in pixels for a cell count, or as it stands.
  const auto number = [&](size_t at, bool cells) { return read(at, cells ? kCell : 1); };
  // A height: n × 4,096 with its fraction.
  const auto height = [&](size_t at) { return read(at, 4096); };
  // A parenthesised list from the "(" at at: up to max numbers.
  const auto list = [&](size_t at, int max, std::array<int, 7>& out) {
    int n = 0;
    size_t q = at + 1;
    while (true) {
      const int v = str_num_get(gl, s, static_cast<int>(q), kEnd, 0);
      if (gl.ss().str_end_cod == 0) {
        ended = true;
        return n;
      }
      if (n < max) out[static_cast<size_t>(n)] = v;
      ++n;
      q = static_cast<size_t>(gl.ss().str_num_idx);
      if (gl.ss().str_end_cod == ')') break;
    }
    p = q;
    return n;
  };

  while (!ended) {
    // Begin a step from the previous one.
    Step st;
    // Targets are thus cumulative: after a step to x 300, "R1" in the next one leads to 360.
    st.x = prev.x;
    st.y = prev.y;
    st.spd = prev.spd;
    // The new step has pc false again, so one return step follows a PC and no more. As prev
    // becomes this step, whatever comes after it starts from (0, 0).
    if (prev.pc) {
      // The return step of PC / PCN: to (0, 0), placed, nothing else.
      st.x = st.y = 0;
      st.jmp = 1;
    } else {
      // Sub-commands until one ends with ")".
      bool step_end = false;
      while (!step_end && !ended) {
        if (p >= s.size()) {
          ended = true;
          break;
        }
        const char ch = s[p];
        const char c1 = p + 1 < s.size() ? s[p + 1] : '\0';
        const char c2 = p + 2 < s.size() ? s[p + 2] : '\0';
        const size_t before = p;
        // Cleared for each sub-command, because a letter without a number does not touch it and
        // would otherwise see the result of the previous number.
        closed = false;
        if (ch == ')') {
          ++p;
          break;
        }
        if (ch == ',') {
          ++p;
          continue;
        }
        switch (ch) {
          case 'L': case 'R': case 'U': case 'D': {
            // A bare letter turns the mover; with a number the same letter moves it by that many
            // cells.
            if (c1 == ',' || c1 == ')') {
              st.muki = ch == 'L' ? 2 : (ch == 'R' ? 0 : (ch == 'U' ? 1 : 3));
              ++p;
              break;
            }
            const int d = number(p + 1, true);
            if (ch == 'L') st.x -= d;
            if (ch == 'R') st.x += d;
            if (ch == 'U') st.y -= d;
            if (ch == 'D') st.y += d;
            break;
          }
          case 'X': case 'Y': {
            const bool is_x = ch == 'X';
            // Read once without scaling, to recognise 255 before it is turned into pixels. p has
            // not moved, so the other branch can read the same digits again with its own unit.
            const int raw = str_num_get(gl, s, static_cast<int>(p + 1), kEnd, 0);
            if (raw == 255 && gl.ss().str_end_cod != 0) {
              p = static_cast<size_t>(gl.ss().str_num_idx);
              closed = gl.ss().str_end_cod == ')';
              int v = 0;
              // X255 means the player's position on the field but the mover's own start in battle.
              // The field value has the script offset removed because the hand-over adds it: a
              // player at 600 with an offset of 180 is stored as 420 and comes out as 600 again.
              if (battle) v = is_x ? start.x : start.y;
              else v = (is_x ? gl.fs().gchr_x[ply] - gl.ss().wk_scr_ofs_x : gl.fs().gchr_y[ply] - gl.ss().wk_scr_ofs_y);
              (is_x ? st.x : st.y) = v;
            } else {
              // "X4" is 240 pixels for movers outside battle and plain 4 for a battle mover.
              const int v = number(p + 1, !battle);
              (is_x ? st.x : st.y) = v;
            }
            break;
          }
          case 'S': st.spd = number(p + 1, false); break;
          case 'W': st.wait = number(p + 1, false); break;
          // Commands without a number have to advance p themselves; in the others the number
          // reader does it.
          case 'J': st.jmp = 1, ++p; break;
          case 'F': {
            st.x = gl.scr_hensu[hensu::kScriptPos] - gl.ss().wk_scr_ofs_x;
            st.y = gl.scr_hensu[hensu::kScriptPos + 1] - gl.ss().wk_scr_ofs_y;
            // Just the low byte counts and it is taken as signed, so 0xFF becomes -1.
            st.muki = static_cast<int8_t>(gl.scr_hensu[hensu::kScriptFacing] & 0xFF);
            st.jmp = 1;
            gl.fs().quick_save_flg = 2;
            ++p;
            break;
          }
          case 'z':
            if (c1 == 'a') st.z = height(p + 2);
            else if (c1 == 's') st.zspd = height(p + 2);
            else ++p;
            break;
          // Takes effect while the route is read, so commands after it already use the new offset:
          // "B3" sets 180. setting stays true for the rest of the route, which stops the storing
          // of steps and prevents the start.
          case 'B': gl.ss().wk_scr_ofs_x = limit(scaled(number(p + 1, false), kCell, 0)), setting = true; break;
          case 'b': gl.ss().wk_scr_ofs_y = limit(scaled(number(p + 1, false), kCell, 0)), setting = true; break;
          case 'c': gl.ss().wk_scr_ofs_chr = limit(number(p + 1, false)), setting = true; break;
          case 'K': st.pyon_rot = number(p + 1, false); break;
          case 'k': st.pyon_rot_frame = number(p + 1, false); break;
          case 'O': st.ofx = number(p + 1, false); break;
          case 'o': st.ofy = number(p + 1, false); break;
          // The two-letter forms are tested first; whatever is left is taken as a number for
          // pyon_cnt.
          case 'P':
            if (c1 == 'R') {
              st.pru = number(p + 2, false);
            } else if (c1 == 'T') {
              st.ptn = number(p + 2, false);
            } else if (c1 == 'O') {
              st.x = gl.fs().gchr_x[ply] - gl.ss().wk_scr_ofs_x;
              st.y = gl.fs().gchr_y[ply] - gl.ss().wk_scr_ofs_y;
              st.jmp = 1;
              p += 2;
            } else if (c1 == 'C') {
              // PC first places the mover on the player, PCN keeps the position reached so far.
              // Both are followed by the return step.
              if (c2 == 'N') {
                p += 3;
              } else {
                st.x = gl.fs().gchr_x[ply] - gl.ss().wk_scr_ofs_x;
                st.y = gl.fs().gchr_y[ply] - gl.ss().wk_scr_ofs_y;
                p += 2;
              }
              st.pc = true;
            } else {
              st.pyon_cnt = number(p + 1, false);
            }
            break;
          case 'Q': case 'T': case 'C': case 'H': case 'r': {
            const int32_t bit = ch == 'Q' ? 0x40 : ch == 'T' ? 0x100 : ch == 'C' ? 0x20 : ch == 'H' ? 0x40000000 : 0x800000;
            // The value 1 puts the bit into the set mask, another number into the clear mask: "T1"
            // adds 0x100 to flg_set, "T0" adds it to flg_clr.
            if (number(p + 1, false) == 1) st.flg_set |= bit;
            else st.flg_clr |= bit;
            break;
          }
          case 'V': {
            if (c1 != 'L' && c1 != 'U' && c1 != 'R' && c1 != 'D') {
              ++p;
              break;
            }
            const int n = number(p + 2, true);
            // Positions relative to the visible area: left and top go one cell further out than n.
            // With scr_x 600, "VL1" gives 600 - 60 - 60 = 480. The first operand is widened so
            // that the sums are formed in 64 bits.
            if (c1 == 'L') st.x = int64_t{gl.fs().scr_x} - n - kCell;
            if (c1 == 'U') st.y = int64_t{gl.fs().scr_y} - n - kCell;
            if (c1 == 'R') st.x = int64_t{gl.fs().scr_x} + gl.fs().scr_put_dot_size_x + n;
            if (c1 == 'D') st.y = int64_t{gl.fs().scr_y} + gl.fs().scr_put_dot_size_y + n;
            break;
          }
          case 'G': {
            size_t q = p + 1;
            bool turn_m = false;
            if (c1 == 'M') turn_m = true, ++q;
            const char dir = q < s.size() ? s[q] : '\0';
            static constexpr char kDirs[] = "LRUD";
            static constexpr int kCodes[] = {3, 1, 0, 2};
            // The search covers the four letters without the closing zero, so the '\0' used at the
            // end of the text is not found. "GMR3" finds R with code 1, adds 4 for M and ends with
            // ang 5 and ang_cnt 3.
            const char* at = std::find(kDirs, kDirs + 4, dir);
            if (at == kDirs + 4) {
              p = q;
              break;
            }
            st.ang = kCodes[at - kDirs] + (turn_m ? 4 : 0);
            p = q + 1;
            // The count is optional; when "," or ")" follows at once, ang_cnt keeps its 0.
            if (p < s.size() && s[p] != ',' && s[p] != ')') st.ang_cnt = number(p, false);
            break;
          }
          case 'A':
            if (c1 == 'L') st.alpha = std::clamp(number(p + 2, false), 0, 100);
            else if (c1 == 'S') st.alpha_time = std::max(number(p + 2, false), 0);
            else if (c1 == 'A' && c2 == 'N') st.blend = std::clamp(number(p + 3, false), 0, 100);
            else if (c1 == 'A' && c2 == 'S') st.blend_time = std::max(number(p + 3, false), 0);
            else if (c1 == 'A' && c2 == 'C') st.blend_cnt = std::max(number(p + 3, false), 0);
            else ++p;
            break;
          case '*': {
            std::array<int, 7> v{};
            if (c1 == 'E' && c2 == '(') {
              const int n = list(p + 2, 5, v);
              st.efe = {};
              for (int e = 0; e < std::min(n, 5); ++e) {
                st.efe[static_cast<size_t>(e)] = static_cast<int8_t>(v[static_cast<size_t>(e)]);
                // Slots hold 8 bits, so wide parameters are spread over the spare entries 5 and 6.
                // For type 17 a fourth value of 70000 (0x11170) is stored as 0x70, 0x11 and 0x01.
                // Types 11 and 12 split the third and fourth values into two bytes each. The type
                // is entry 0, which is why it is already known when these entries are reached.
                if (st.efe[0] == 17 && e == 3) {
                  st.efe[5] = static_cast<int8_t>(v[3] >> 8);
                  st.efe[6] = static_cast<int8_t>(v[3] >> 16);
                } else if ((st.efe[0] == 11 || st.efe[0] == 12) && (e == 2 || e == 3)) {
                  st.efe[e == 2 ? 5 : 6] = static_cast<int8_t>(v[static_cast<size_t>(e)] >> 8);
                }
              }
            } else if ((c1 == 'F' || c1 == 'U' || c1 == 'D') && c2 == '(') {
              list(p + 2, 2, v);
              // U and D are short forms of F with the second value fixed to 1 or 0, whatever the
              // list held there.
              if (c1 == 'U') v[1] = 1;
              if (c1 == 'D') v[1] = 0;
              // One flag setting per step fits the route slot.
              if (st.fset_n++ == 0) st.fset = {v[0], v[1]};
            } else if (c1 == 'H' && c2 == '(') {
              list(p + 2, 2, v);
              if (st.hset_n++ == 0) st.hset = {v[0], v[1]};
            } else if (c1 == 'M') {
              const int n = number(p + 2, false);
              // One number carries two values: 1234 becomes 12 and 34.
              st.snd = {n / 100, n % 100};
            } else if (c1 == 'V') {
              const int n = number(p + 2, false);
              if (st.cmd_n++ == 0) st.cmd = {86, n};
            } else {
              ++p;
            }
            break;
          }
          default:
            ++p;
            break;
        }
        if (ended) break;
        if (closed) step_end = true;  // a number that ended with ")" ends the step
        if (p == before) ++p;         // every sub-command consumes something
      }
    }
    // End of the step.
    if (field_chr && (st.x != start.x || st.y != start.y) && st.spd == 0) st.spd = 12;
    if (!setting) {
      // k goes on counting past the array, and the stored number is cut to kSteps afterwards.
      if (k < kSteps) steps[static_cast<size_t>(k)] = st;
      ++k;
    }
    prev = st;
    if (ended) break;
    // Options and further steps stand after the ")" that PC may not have reached yet, so they are
    // looked for once the return step is done.
    if (st.pc) continue;  // the return step follows at once
    // After ")": further steps and options.
    bool more = false;
    while (p < s.size() && s[p] == '+') {
      const char o = p + 1 < s.size() ? s[p + 1] : '\0';
      if (o == '(') {
        p += 2;
        more = true;
        break;
      }
      if (o == 'A' || o == 'E' || o == 'L') {
        if (o == 'A') action = true;
        // E implies A, so an event route also sets the action flag.
        if (o == 'E') action = event = true;
        if (o == 'L') loop = true;
        // An option takes four characters, "+", the letter and two more; min covers a text that
        // ends inside it.
        p = std::min(p + 4, s.size());
        continue;
      }
      // A "+" followed by anything else: the route stops with the text.
      p = s.size();
      break;
    }
    if (!more) break;
  }
  if (ended) p = s.size();

  const int count = std::min(k, kSteps);
  // Both results are set whether or not the pass executes, so a reading pass learns them too.
  route_setting_only = setting;
  route_steps = count;
  // The work arrays hold the route as read.
  for (int n = 0; n < count; ++n) {
    const auto a = static_cast<size_t>(n);
    const Step& st = steps[a];
    gl.fs().wk_move_pos_x[a] = static_cast<int16_t>(st.x);
    gl.fs().wk_move_pos_y[a] = static_cast<int16_t>(st.y);
    gl.fs().wk_move_spd[a] = static_cast<int16_t>(st.spd);
    gl.fs().wk_move_muki[a] = static_cast<int8_t>(st.muki);
    gl.fs().wk_move_ang[a] = static_cast<int8_t>(st.ang);
    gl.fs().wk_move_ang_cnt[a] = static_cast<int8_t>(st.ang_cnt);
    gl.fs().wk_move_wait[a] = static_cast<int16_t>(st.wait);
    gl.fs().wk_move_jmp[a] = static_cast<int8_t>(st.jmp);
    gl.fs().wk_move_flg_set[a] = st.flg_set;
    gl.fs().wk_move_flg_clr[a] = st.flg_clr;
    gl.fs().wk_move_pyon_cnt[a] = static_cast<int8_t>(st.pyon_cnt);
    gl.fs().wk_move_pyon_rot[a] = static_cast<int8_t>(st.pyon_rot);
    gl.fs().wk_move_pyon_rot_frame[a] = static_cast<int8_t>(st.pyon_rot_frame);
    gl.fs().wk_move_draw_ofx[a] = static_cast<int8_t>(st.ofx);
    gl.fs().wk_move_draw_ofy[a] = static_cast<int8_t>(st.ofy);
    gl.fs().wk_move_pru_cnt[a] = static_cast<int8_t>(st.pru);
    gl.fs().wk_move_ptn_num[a] = static_cast<int16_t>(st.ptn);
    gl.fs().wk_move_alpha[a] = static_cast<int8_t>(st.alpha);
    gl.fs().wk_move_alpha_time[a] = static_cast<int8_t>(st.alpha_time);
    gl.fs().wk_move_blend_add[a] = static_cast<int8_t>(st.blend);
    // These two arrays are checked against their own size, and steps that do not fit are left out
    // here.
    if (a < gl.fs().wk_move_blend_add_cnt.size()) gl.fs().wk_move_blend_add_cnt[a] = static_cast<int8_t>(st.blend_cnt);
    if (a < gl.fs().wk_move_blend_add_time.size()) gl.fs().wk_move_blend_add_time[a] = static_cast<int8_t>(st.blend_time);
    gl.fs().wk_move_pos_z[a] = st.z;
    gl.fs().wk_move_zspd[a] = st.zspd;
    // The bound comes from the target, so Step::efe must have at least as many entries as a work
    // entry.
    for (size_t e = 0; e < gl.fs().wk_move_efe_para[a].size(); ++e)
      gl.fs().wk_move_efe_para[a][e] = static_cast<int8_t>(st.efe[e]);
    gl.fs().wk_move_snd_para[a] = {static_cast<int8_t>(st.snd[0]), static_cast<int8_t>(st.snd[1])};
    gl.fs().wk_move_fset_para[a][0] = {static_cast<int16_t>(st.fset[0]), static_cast<int16_t>(st.fset[1])};
    gl.fs().wk_move_hset_para[a][0] = {static_cast<int16_t>(st.hset[0]), static_cast<int16_t>(st.hset[1])};
    gl.fs().wk_move_cmd_para[a][0] = {static_cast<int16_t>(st.cmd[0]), static_cast<int16_t>(st.cmd[1])};
  }
  // Reading passes and routes with settings end here, with the work arrays filled but no slot
  // touched.
  if (!exec || setting || count == 0) return std::min(p, s.size());

  // Hand-over to a free route slot.
  const int r = move_chr_make_idx_get(gl, gl.ss().wk_scr_ofs_chr + c);
  if (r < 0 || r >= static_cast<int>(gl.fs().move_pos_cnt.size())) return std::min(p, s.size());
  const auto rs = static_cast<size_t>(r);
  if (event) gl.fs().move_aft_eve = c;
  if (action) gl.fs().move_act_flg |= 1;
  // Written in both cases, so a slot used before for a looping route does not keep its flag.
  gl.fs().move_lop_flg[rs] = loop ? 1 : 0;
  if (loop) gl.fs().move_lop_chr = c;
  gl.fs().move_wait_time[rs] = 0;
  gl.fs().move_pos_idx[rs] = 0;
  gl.fs().move_pos_cnt[rs] = count;
  if (view) gl.scr_flg[flg::kViewLock] = 1;
  // Remembers the speed the character has before the route; numbers outside the field range have
  // none to remember.
  if (gl.ss().wk_scr_ofs_chr + c <= 199 && field_chr) gl.fs().move_chr_spd_mem[rs] = gl.fs().gchr_spd[static_cast<size_t>(c)];
  for (int n = 0; n < count; ++n) {
    const auto a = static_cast<size_t>(n);
    // Here the offset subtracted for absolute targets returns, and it shifts the return step of PC
    // from (0, 0) to the offset itself.
    gl.fs().move_pos_x[rs][a] = static_cast<int16_t>(gl.fs().wk_move_pos_x[a] + gl.ss().wk_scr_ofs_x);
    gl.fs().move_pos_y[rs][a] = static_cast<int16_t>(gl.fs().wk_move_pos_y[a] + gl.ss().wk_scr_ofs_y);
    gl.fs().move_spd[rs][a] = gl.fs().wk_move_spd[a];
    gl.fs().move_wait[rs][a] = gl.fs().wk_move_wait[a];
    gl.fs().move_muki[rs][a] = gl.fs().wk_move_muki[a];
    gl.fs().move_jmp[rs][a] = gl.fs().wk_move_jmp[a];
    gl.fs().move_pyon_cnt[rs][a] = gl.fs().wk_move_pyon_cnt[a];
    gl.fs().move_flg_set[rs][a] = gl.fs().wk_move_flg_set[a];
    gl.fs().move_flg_clr[rs][a] = gl.fs().wk_move_flg_clr[a];
    gl.fs().move_pyon_rot[rs][a] = gl.fs().wk_move_pyon_rot[a];
    gl.fs().move_ang[rs][a] = gl.fs().wk_move_ang[a];
    gl.fs().move_ang_cnt[rs][a] = gl.fs().wk_move_ang_cnt[a];
    gl.fs().move_alpha[rs][a] = gl.fs().wk_move_alpha[a];
    gl.fs().move_alpha_time[rs][a] = gl.fs().wk_move_alpha_time[a];
    gl.fs().move_pyon_rot_frame[rs][a] = gl.fs().wk_move_pyon_rot_frame[a];
    gl.fs().move_draw_ofx[rs][a] = gl.fs().wk_move_draw_ofx[a];
    gl.fs().move_draw_ofy[rs][a] = gl.fs().wk_move_draw_ofy[a];
    gl.fs().move_blend_add[rs][a] = gl.fs().wk_move_blend_add[a];
    // Taken from the steps and not from the work arrays, which may be shorter than the route and
    // hold values narrowed to 8 bits.
    gl.fs().move_blend_add_cnt[rs][a] = steps[a].blend_cnt;
    gl.fs().move_blend_add_time[rs][a] = steps[a].blend_time;
    gl.fs().move_pos_z[rs][a] = gl.fs().wk_move_pos_z[a];
    gl.fs().move_zspd[rs][a] = gl.fs().wk_move_zspd[a];
    gl.fs().move_pru_cnt[rs][a] = gl.fs().wk_move_pru_cnt[a];
    gl.fs().move_ptn_num[rs][a] = gl.fs().wk_move_ptn_num[a];
    gl.fs().move_efe_para[rs][a] = gl.fs().wk_move_efe_para[a];
    gl.fs().move_snd_para[rs][a] = gl.fs().wk_move_snd_para[a];
    gl.fs().move_fset_para[rs][a] = gl.fs().wk_move_fset_para[a];
    gl.fs().move_hset_para[rs][a] = gl.fs().wk_move_hset_para[a];
    gl.fs().move_cmd_para[rs][a] = gl.fs().wk_move_cmd_para[a];
  }
  return std::min(p, s.size());
}
