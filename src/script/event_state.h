#pragma once
// Shared state of the condition lists and the field triggers: what the last
// list evaluation found, the script's warp points and the list-made
// character ranges. ScriptLib inherits it, so each field keeps its plain name.
#include <cstdint>

struct EventCondLib {
  // Result of the last list evaluation (cleared by every evaluation).
  int16_t makFlgCnt = 0;      // ordinary blocks recorded in makFlgIdx (at most 200)
  int32_t makWorpCnt = 0;     // warp blocks recorded in makWorpIdx (at most 120)
  int32_t makMstCnt = 0;      // list monsters, objects and medals: no evaluation fills them
  int32_t makObjCnt = 0;
  int32_t makMedalCnt = 0;
  int32_t chkChrHit = -1;     // list position of the matching character of the last 237 / 238
  // Characters made from the lists: warp points, monsters and objects (the
  // first numbers of the monster and object ranges are the field's).
  int32_t worp_chr_cnt = 0;
  int32_t mst_chr_cnt = 0;
  int32_t obj_chr_cnt = 0;
  // The scripted move: the moved character, the player was moved, and the
  // offset of the next command in the move data.
  int32_t chr_mov_num = 0;
  int8_t chr_mov_ply = 0;
  int32_t chr_mov_idx = 0;
  // Until the field character record lands (its own group then holds
  // them and these go): the enclosures, the player's key state, the list
  // ranges, the warp helper, the view, the party's step and push state.
  int32_t kakoi_cnt = 0, movKey = 0, mst_chr_idx = 200, obj_chr_idx = 200, con_mst_flg = 0;
  int32_t worp_chr_idx = -1;
  int32_t scr_x = 0, scr_y = 0, view_x = 0, view_y = 0, view_object_x = 0, view_object_y = 0;
  int16_t ply_old_x = 0, ply_old_y = 0;
  int32_t pshChr = -1, pshCnt = -1, ply_jmp_cnt = 0, move_masu_flg = 0, player_move_flg = 0, ply_efe_num = -1;
  int32_t ply_sub_jmp_vec = 0;
};
