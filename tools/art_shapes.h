#pragma once
// The drawn subjects the sheets share: item and menu icons, monsters,
// faces and small field figures, each drawn into the box (0, 0, w, h) of
// the current Cairo transform.
#include <cairo.h>

#include "tools/paint.h"

namespace mhtools::art {

// The colours a monster is drawn in; raw sheets pass palette indexes
// encoded in the red channel.
struct MonsterInks {
  paint::Col body, light, shade, outline, eye, pupil, accent, accent_shade, horn;
};
MonsterInks monster_inks(const paint::Ramp& r);
// Monster family f (0 .. kMonsterFamilies - 1), variety v.
void monster(cairo_t* cr, double w, double h, int family, int variety, const MonsterInks& k, double lw);

// Item icon number n (cycles through the kinds), drawn in a w x h box.
void item_icon(cairo_t* cr, double w, double h, int n);
enum class Item { Sword, Shield, Potion, Gem, Herb, Scroll, Key, Coins, Ring, Bow, Staff, Axe, Helmet, Boots, Book,
                  Bomb, Armor, Bag, Gear, Star, Heart, Count };
void item(cairo_t* cr, double w, double h, Item kind, int variety);
// Element e: 0 fire, 1 water, 2 wind, 3 earth, 4 none (a plain star).
void element_icon(cairo_t* cr, double w, double h, int e);

// The colours and hair style of character c.
struct Look {
  paint::Ramp hair, cloth;
  paint::Col eye;
  int style;  // hair style 0..3
};
Look look_of(int c);

// The shoulders and clothes down to bottom, the hair behind the head, the
// neck and the bare face of a head centred at (0, 0), outlined lw wide.
void head_and_shoulders(cairo_t* cr, const Look& lk, double lw, double bottom);
// The fringe over a head centred at (0, 0), in the style of lk, outlined
// lw wide: notch_y is the height of the notches between the spikes of
// style 1, edge_y the sag of the lower edge of style 3.
void fringe(cairo_t* cr, const Look& lk, double lw, double notch_y, double edge_y);
// A bust portrait of character c: head, hair, clothes (whole figure box).
void bust(cairo_t* cr, double w, double h, int c, bool full_body);
// A small field figure of character c facing f (0 down, 1 side, 2 up), frame 0/1.
void field_figure(cairo_t* cr, double w, double h, int c, int facing, int frame);
// A field object (chest, barrel, crate, pot, sign, lamp, rock, bush).
void field_object(cairo_t* cr, double w, double h, int n);
// A floor switch: a stone plate in its socket, raised or pressed down.
void floor_switch(cairo_t* cr, double w, double h, bool pressed);
// An upright stone with carved letters: the small inscription stone, or the
// great tablet of the ruins with a gold glint in its grooves.
void stone_tablet(cairo_t* cr, double w, double h, bool great);
// A clump of wild herbs ready to pick, with white flowers and a glint.
void herb_clump(cairo_t* cr, double w, double h);
void airship_piece(cairo_t* cr, double w, double h, int kind);
void sailing_ship(cairo_t* cr, double w, double h, int view, int frame);
void great_bird(cairo_t* cr, double w, double h, int view);

}  // namespace mhtools::art
