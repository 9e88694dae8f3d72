#pragma once
// A small house made to break the floors.
//   platform < core < tables < menu < field < screens < game
