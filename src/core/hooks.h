#pragma once
// The hooks of the house. Where a lower floor has to run a higher one's step
// (a call-back), it calls one of these; the game object's builder on the top
// floor (src/game/game_system.cpp) installs every one at start-up, before
// the first frame, and nothing changes them afterwards. Every other call
// runs down the floors (game/flow.h lists the order), so this header is the
// whole list: a new hook is added here, named for what it does, and written
// into the list of game/flow.h.
#include <functional>

struct GameLib;

// ---- renderer -> field
// The closing wipe's end carries out the player's placement that the field
// held back while the wipe closed (the field's chara_worp).
using HeldWarpPlace = std::function<void(GameLib& gl, int x, int y, int muki)>;

// ---- field -> event scripts
// What the field asks of the event scripts: whether a character's event (or
// the map's event) starts now, the map script's preparation once the map
// load has read it and the message games' battle wait conditions reset with
// it, the guarded flag and variable writes a scripted move's route point
// carries, and the system dialog the field's player step shows when one
// waits.
class FieldEvents {
 public:
  virtual ~FieldEvents() = default;
  virtual bool Scr_event_go_chk_sub(GameLib& gl, int ev_num, int mode) = 0;
  virtual bool eve_msg_go_chk(GameLib& gl) = 0;
  virtual void scr_init(GameLib& gl, int datIdx, int scr_size) = 0;
  virtual void btl_wait_jyoken_reset(GameLib& gl) = 0;
  virtual void scr_flg_set(GameLib& gl, int idx, int data) = 0;
  virtual void scr_hensu_set(GameLib& gl, int idx, int data) = 0;
  virtual void sys_dialog_ctrl(GameLib& gl) = 0;
};

// ---- battle, menu -> the top floor's compositor
// The frame's overlay pass, run by the floors whose own frame draws it at a
// point of their work: the battle's frame draws it between its stage and
// its chart, and the dialog box draws what lies beneath it (the field's
// pad, the open menu, the shop, then the pass) before its own box.
class FrameOverlay {
 public:
  virtual ~FrameOverlay() = default;
  virtual void cock_disp(GameLib& gl) = 0;
  virtual void dialog_underlay(GameLib& gl) = 0;
};

// ---- party, field, event scripts -> battle
// What the floors below the battle ask of it: a monster's row loaded into
// the monster work (the quest board's hunts and the traps read it), and a
// combatant moved to another place of the action queue (a text code of the
// message games): nothing is done when it stands in no place of the queue.
class BattleServices {
 public:
  virtual ~BattleServices() = default;
  virtual void monster_set(GameLib& gl, int tbl_idx, int spc) = 0;
  virtual void btl_que_chr_pos_set(GameLib& gl, int slot, int pos) = 0;
};

struct Hooks {
  HeldWarpPlace held_warp_place;
  FieldEvents* field_events = nullptr;
  FrameOverlay* frame_overlay = nullptr;
  BattleServices* battle = nullptr;
};
