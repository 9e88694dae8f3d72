// The menu writes the field's state: every kind of write is a fault.
void hud(GameLib& gl) {
  gl.walk_cnt = 1;
  gl.cells[2] += 3;
  ++gl.steps;
  gl.mode--;
  gl.flags |= 0x4;
  gl.shifts <<= 1;
  gl.banner_y = 2;
  gl.walk_reset();
  // Reads, const calls and its own state are allowed.
  if (gl.walk_cnt == 1 && gl.mode != 2 && gl.cells[0] <= 3) gl.mnuFlg = gl.mode;
  gl.sysTim += gl.cells_used();
  // gl.walk_cnt = 9; in a comment writes nothing
}
// The battle's state is written through the object GameLib holds.
void hud_battle(GameLib& gl) {
  gl.bs().btl_pha = 1;
  gl.bs().btl_reset();
  if (gl.bs().btl_pha == 2) gl.mnuFlg = gl.bs().btl_pha;
}
