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
};
