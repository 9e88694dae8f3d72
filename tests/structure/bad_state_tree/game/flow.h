#pragma once
// A small house whose lower floor writes a higher floor's state.
//   core < menu < field < battle < game
