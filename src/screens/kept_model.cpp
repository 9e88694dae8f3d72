/*
 * Textures, scales and places one model, then stops its animations before requesting clip 0, so
 * the request comes last.
 */
#include "screens/kept_model.h"

#include "battle/battle.h"
#include "core/game_system.h"
#include "render/render.h"

void rest_kept_model(gameSystem& g, GameLib& gl, int chr, float scale) {
  Render& r = g.render;
  r.SetTexture(gl, chr);
  r.M_postScale(chr, scale, scale, scale);
  r.M_postTranslate2(chr, 0, 0, 0);
  g.battle.chr_btl_animation_all_stop(gl, chr, -1);
  g.battle.btl_animation_req(gl, chr, 0, 0.f, 0);
}
