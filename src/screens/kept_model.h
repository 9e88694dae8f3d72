#pragma once
// A battle model kept loaded between screens, readied for a menu preview
// (the equipment and skill equipment screens).
class gameSystem;
struct GameLib;

// Dressed in what the preview fields hold, scaled, placed at the origin and
// resting in its first battle clip.
void rest_kept_model(gameSystem& g, GameLib& gl, int chr, float scale);
