#pragma once
// The page turns of a paged list shared by the shop and the items screen: a
// horizontal flick (past either end it jumps round to the other end) and a
// tap on the page tabs start a slide; the list's keys wait while one runs.
class gameSystem;
struct GameLib;

namespace paged_list {
// One frame of the page turns of a list of n entries, page entries a page,
// whose page shown starts at start; the page tabs are centred at x 480 at
// the top y, tab_w wide and tab_ofx apart. True when nothing turned and the
// list's own keys may run this frame.
bool turn(gameSystem& g, GameLib& gl, int start, int page, int n, int y, int tab_w, int tab_ofx);
}  // namespace paged_list
