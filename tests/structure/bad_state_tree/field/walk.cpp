// The field writes its own state and the menu's below it: allowed.
void walk(GameLib& gl) {
  gl.walk_cnt = 2;
  gl.mnuFlg = 0;
  ++gl.cells[1];
}
