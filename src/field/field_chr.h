#pragma once
// The field character record: the per-map resets, the creation of one
// character from the map script's character table, the placement of the
// controlled party member, the persistent special characters, and the
// per-frame animation step. The record's arrays live in GameLib
// (FieldChrLib and FieldViewChrLib); character numbers are 0..199.
#include <cstdint>

class gameSystem;
struct GameLib;

class FieldChr {
 public:
  explicit FieldChr(gameSystem& g) : g(g) {}

  static constexpr int kChrMax = 200;
  static constexpr int kThinkMax = 8;
  static constexpr int kSpecialMax = 20;

  // The two per-map resets, run by the map loader in one step
  // (gctrl_gchr_init first, then gchr_init).
  void gchr_init(GameLib& gl);
  void gctrl_gchr_init(GameLib& gl);
  void move_chr_init(GameLib& gl);
  void kotei_flo_init(GameLib& gl);
  void kakoi_init(GameLib& gl);
  void ship_btn_ctrl_init(GameLib& gl);
  void ply_npc_init(GameLib& gl);
  void ply_efe_draw_clr(GameLib& gl);

  // Creates character num from one entry of the map script's character
  // table; nothing for a number outside 0..199.
  void gchr_Chara(GameLib& gl, int num, int x, int y, int image_num, int muki, int char_type, int move_type,
                  int char_hp, int char_str, int char_def1, int char_def2, int char_spd, int char_think,
                  int char_dam, int char_alp, int char_eve, int char_ang);
  // Snaps the controlled member onto the walking grid and records where it
  // was placed.
  void gctrl_play_make(GameLib& gl, int num);

  // Persistent special characters (slots in scr_hensu).
  void sp_chr_req(GameLib& gl, int num);
  void sp_chr_hensu_set(GameLib& gl, int num);
  void sp_chr_save(GameLib& gl, int map, int place);
  // 1 when a special character of field `map`, place `place` stands
  // elsewhere than its saved variables say, else 0.
  int sp_chr_save_chk(GameLib& gl, int map, int place);
  // The floors of the maps before `map`, and the first word of floor k's
  // record (-1 when the reserved words hold no record for it).
  static int floors_before_map(int map);
  static int floor_record(int floor);

  void gchr_hig_get(GameLib& gl, int num, int x, int y);
  bool gchr_chk_life(const GameLib& gl, int num) const;
  void gchr_Reset(GameLib& gl, int num);
  void gchr_cnt_ctrl(GameLib& gl, int num);
  // Advances the animation counter (0..23, four frames of six counts).
  void gchr_ptn_add(GameLib& gl, int num, int add);
  void set_hit_atr(GameLib& gl, int num, int num2, int sizX, int sizY, int flg) {
    (void)gl, (void)num, (void)num2, (void)sizX, (void)sizY, (void)flg;
  }
  // The image number of character chr (0 for a number outside the record).
  int gchr_img_num(GameLib& gl, int chr);

 private:
  gameSystem& g;
  void place_controlled(GameLib& gl, int num, int& muki);
  template <class Fn>
  void sp_chr_values(GameLib& gl, int map, int place, int slots, Fn&& fn);
};
