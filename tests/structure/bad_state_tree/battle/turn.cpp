// The battle writes its own state and the field's below it: allowed.
void turn(GameLib& gl) {
  gl.bs().btl_pha = 4;
  gl.bs().btl_reset();
  gl.walk_cnt = 3;
}
