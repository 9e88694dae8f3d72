#include "render/font_text.h"

#include "core/game_system.h"

void FontText::tex_font_init() {}
void FontText::dynamic_font_pos_recalc() {}
void FontText::set_font_type(int type) { (void)type; }
void FontText::set_font_type2(int size) { old_font_size = size; }
