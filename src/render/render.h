#pragma once
// The renderer: 2D requests, primitives, text, sheets, windows, transitions
// and the 3D slots. One object made of the renderer's parts, each in
// its own header; operations keep their names (g.render.fillRectRGB(...)).
//
// How it grows: this header lists the parts, and each part header lists its
// entry points; one part header and its sources per rule group
// (pipeline2d, primitives, font_text, windows, objects3d with views3d and
// the effect sources, ...). A new rule group is a new part the Render object
// inherits. The fields this subsystem owns in the shared game state sit in
// render_state.h and render3d_state.h. The folder holds this subsystem's
// files and nothing else.
#include "render/display_strings.h"
#include "render/font_text.h"
#include "render/objects3d.h"
#include "render/pipeline2d.h"
#include "render/primitives.h"
#include "render/sheets.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "render/transitions.h"
#include "render/windows.h"

class gameSystem;

class Render : public Pipeline2D,
               public Primitives2D,
               public FontText,
               public DisplayStrings,
               public TextureStore,
               public SheetStore,
               public Sprites,
               public Windows,
               public Transitions,
               public Objects3D {
 public:
  explicit Render(gameSystem& g)
      : Pipeline2D(g),
        Primitives2D(g),
        FontText(g),
        DisplayStrings(g),
        TextureStore(g),
        SheetStore(g),
        Sprites(g),
        Windows(g),
        Transitions(g),
        Objects3D(g) {
    bind_uv_slots(tex_tbl);
  }
};
