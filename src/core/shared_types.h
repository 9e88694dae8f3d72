#pragma once
// Small record types shared by several subsystems. Each is a plain record:
// its constructor sets the listed fields and nothing else; the behaviour
// belongs to the code that uses it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene.h"

struct Point2D {
  int32_t x = 0, y = 0;
  Point2D() = default;
  Point2D(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  bool operator==(const Point2D&) const = default;
};

// Boot sub-state of the game step and the raw key work.
struct GameWork {
  int64_t analog_key_dir_flg = 0, analog_key_dir_flg_old = 0;
  int32_t analog_key_dir_idx = 0, analog_key_dir_idx_old = 0, key_deg = 0, key_dis = 0;
  int32_t analog_gage_x = 0, analog_gage_y = 0, analog_gage_x_w = 0, analog_gage_y_w = 0;
  std::string msg;
  int64_t key_buff = 0, key = 0, key_trg = 0, key_cnter = 0, key_cnt = 0;
  int32_t gameMode = 0;  // boot sub-state 0..4
  int64_t up_key = 0;
};

// Geometry of one on-screen button.
struct KeyPos {
  int16_t posX = 0, posY = 0, sizX = 0, sizY = 0, ofsX = 0, ofsY = 0, hitX = 0, hitY = 0;
  int16_t minX = 0, minY = 0, maxX = 0, maxY = 0, areaL = 0, areaR = 0, areaU = 0, areaD = 0;
  std::vector<int16_t> rendou;  // buttons that move with this one
  KeyPos() = default;
  KeyPos(int16_t posX_, int16_t posY_, int16_t sizX_, int16_t sizY_, int16_t ofsX_, int16_t ofsY_, int16_t hitX_,
         int16_t hitY_, int16_t minX_, int16_t minY_, int16_t maxX_, int16_t maxY_, int16_t areaL_, int16_t areaR_,
         int16_t areaU_, int16_t areaD_, std::vector<int16_t> rendou_)
      : posX(posX_), posY(posY_), sizX(sizX_), sizY(sizY_), ofsX(ofsX_), ofsY(ofsY_), hitX(hitX_), hitY(hitY_),
        minX(minX_), minY(minY_), maxX(maxX_), maxY(maxY_), areaL(areaL_), areaR(areaR_), areaU(areaU_),
        areaD(areaD_), rendou(std::move(rendou_)) {}
};

// User offset of one button group.
struct KeyOfs {
  int16_t ofsX = 0, ofsY = 0;
};

struct PTN_DRAW {
  int16_t cnt = 0;
  std::array<int16_t, 2> ptn{};
  PTN_DRAW() = default;
  PTN_DRAW(int16_t cnt_, int16_t p1, int16_t p2) : cnt(cnt_), ptn{p1, p2} {}
};

struct GCHR_PTN_CTRL {
  std::vector<PTN_DRAW> tbl;
  std::vector<int16_t> cut;
  int16_t num = 0, img = 0, ptn_idx = 0, ptn_cnt = 0;
};

struct COBWEB_DAT {
  int8_t typ = 0, ini = 0;
  int16_t posX = 0, posY = 0, sizX = 0, sizY = 0, ptntyp = 0;
  COBWEB_DAT() = default;
  COBWEB_DAT(int8_t typ_, int8_t ini_, int16_t posX_, int16_t posY_, int16_t sizX_, int16_t sizY_, int16_t ptntyp_)
      : typ(typ_), ini(ini_), posX(posX_), posY(posY_), sizX(sizX_), sizY(sizY_), ptntyp(ptntyp_) {}
};

struct COBWEB_TBL {
  std::vector<COBWEB_DAT> adr;
  int16_t mapNum = 0;
  COBWEB_TBL() = default;
  COBWEB_TBL(std::vector<COBWEB_DAT> adr_, int16_t mapNum_) : adr(std::move(adr_)), mapNum(mapNum_) {}
};

struct COBWEB_TCB {
  int8_t act = 0, ptn = 0, ptn_mem = 0, par = 0;
  int16_t timer = 0;
};

struct COBWEB_CTRL {
  std::vector<COBWEB_TCB> tcb;
  int8_t typ = 0, ini = 0;
  int16_t ptntyp = 0, posX = 0, posY = 0, sizX = 0, sizY = 0, mapX = 0, mapY = 0, cntX = 0, cntY = 0;
};

// A titled list of up to 8 reward items with their chances in percent.
struct SetumeiWinTbl {
  std::array<std::string, 2> title{};
  std::array<int32_t, 8> item{};
  std::array<int32_t, 8> rnd{};
  SetumeiWinTbl() = default;
  SetumeiWinTbl(std::string t0, std::string t1, std::array<int32_t, 16> item_rnd) : title{std::move(t0), std::move(t1)} {
    for (int i = 0; i < 8; ++i) {
      item[i] = item_rnd[2 * i];
      rnd[i] = item_rnd[2 * i + 1];
    }
  }
  // A new table with its own arrays holding the same titles and numbers.
  SetumeiWinTbl CloneWinTbl() const { return *this; }
};

// The state of one explanation window.
struct SetumeiWinCtrl {
  int32_t type = 0, num = 0, pos = 0, x = 0, y = 0, w = 0, h = 0, tofy = 0, tady = 0, iofy = 0, iady = 0;
  int32_t fsize = 0, fcol = 0, tcol = 0;
  void init() { num = -1; }
  void clear() { num = -1; }
  // Opens a window from the first cnt numbers of para; ofx is the side margin.
  void set(const int32_t* para, int cnt, int32_t ofx);
};

struct ItemTbxPicChangeTbl {
  int32_t picCl = 0, picOp = 0, itemSt = 0, itemEd = 0;
  ItemTbxPicChangeTbl() = default;
  ItemTbxPicChangeTbl(int32_t cl, int32_t op, int32_t st, int32_t ed = 0) : picCl(cl), picOp(op), itemSt(st), itemEd(ed) {}
};

struct MessageGameWaitPara {
  std::string cmd;
  int32_t idx = 0, dat = 0;
  MessageGameWaitPara() = default;
  MessageGameWaitPara(std::string c, int32_t i, int32_t d) : cmd(std::move(c)), idx(i), dat(d) {}
};

// One queued text request.
struct FontStrReqPos {
  float x = 0, y = 0, r = 0, b = 0;
  plat::Color col{0, 0, 0, 0};
  int32_t flg = 0;
  std::string str;
  int32_t cx = 0, cy = 0, cw = 0, ch = 0;
  int32_t font_idx = 0;
};

// One tilt sample; 9999 in x or z marks "no sample yet".
struct KATAMUKI {
  float x = 0, y = 0, z = 0;
  int32_t init_wait = 0;
};

struct KATAMUKI_KEY {
  KATAMUKI _katamuki_key_pos, _katamuki_key_pos_old, _katamuki_key_move_spd;
  int64_t _katamuki_key = 0;
  int32_t _key_asobix = 0, _key_asobiy = 0;
  int16_t base_degx = 0, base_degy = 0, base_degz = 0, nor_degx = 0, nor_degy = 0, nor_degz = 0;
  int16_t now_degx = 0, now_degy = 0, now_degz = 0, mv_degx = 0, mv_degy = 0, mv_degz = 0;
  int16_t spd_degx = 0, spd_degy = 0, spd_degz = 0;
  int16_t _katamuki_power_right_left = 0, _katamuki_power_up_down = 0;
};

// A delayed 3D animation request.
struct ObjAniReq {
  int32_t obj_idx = 0, mode = 0, wait = 0;
  float fade_time = 0;
  std::string ani_name;
};

// A monster ecology note; a negative number marks a fallback note.
struct MON_MSG {
  int32_t mon_no = 0;
  std::string like_msg, place_msg;
  MON_MSG() = default;
  MON_MSG(int32_t no, std::string m1, std::string m2) : mon_no(no), like_msg(std::move(m1)), place_msg(std::move(m2)) {}
};
