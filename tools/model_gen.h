#pragma once
// Our own 3D models, written as glTF 2.0 binaries (.glb): a jointed figure
// (boxes for the test figure, smooth capsules, spheres and cones for the
// party and the monsters) skinned to a small skeleton, with named clips,
// named materials and the attach nodes the game looks for, and a flat blob
// shadow. Colours are baked into the vertices, lit from the upper front left;
// the banded monsters bake only light and shade there and take their body
// and accent colours from their colour picture.
//
// The figure (in the file's right-handed space, +y up, feet at y = 0, about
// two units tall, its front facing -z):
//   nodes  "root" (joint) ─ "body" (joint) ─ "head", "arm_l", "arm_r" (joints)
//                           "arm_r" ─ "weapon" (attach point)
//          "root" ─ "shadow" (attach point for a shadow model, on the ground)
//          "mesh" (the skinned mesh, skin 0)
//   sub-meshes and materials: body (torso and legs), head, arms, weapon, named
//   by ModelSpec (e.g. "cha_00", "cha_00h", "cha_00a", "cha_00w").
//   Every box has its front face (-z) lighter than its other faces.
//
// Motions a clip can carry: Bob (the body rises and sinks: idle), Swing (the
// right arm swings down and back: attack), Fall (the whole figure tips over
// backwards and stays down: a "down" or death), Flinch (the whole figure
// tips back a little and straightens again: a hit), Still (rest pose only).
// The game's figures key, in every clip, all the joints the motions move
// (those its own motion leaves alone at rest); the test figure's clips key
// only their own joint.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim.h"

namespace mhtools {

enum class Motion { Still, Bob, Swing, Fall, Flinch };

struct ClipSpec {
  std::string name;
  Motion motion = Motion::Still;
  plat::WrapMode wrap = plat::WrapMode::Once;
  float length = 1.f;  // seconds
};

// How a figure is built: the jointed boxes (the test figure, whose faces
// tests look for), a party member of smooth capsules and spheres, or a
// monster of one of kModelFamilies silhouettes.
enum class Build { Boxes, Hero, Monster };
constexpr int kModelFamilies = 6;  // slime, beast, bird, golem, ghost, dragon

struct ModelSpec {
  std::string name;                         // resource name ("cha/cha00")
  Build build = Build::Boxes;
  int family = 0;                           // a monster's silhouette (0 .. kModelFamilies - 1)
  uint32_t accent = 0xF0E0C0;               // 0xRRGGBB of hair, belly or wings
  uint32_t color = 0x4080C0;                // 0xRRGGBB of the body
  // Material names of the body, head, arms and weapon sub-meshes.
  std::string body_material = "body", head_material = "head", arm_material = "arm",
              weapon_material = "weapon";
  std::vector<ClipSpec> clips;
  bool embed_texture = false;               // a 4 × 4 white PNG as the body's base texture
  bool texture_jpeg = false;                // with embed_texture: an 8 × 8 JPEG of texture_rgb instead (tests)
  uint32_t texture_rgb = 0xFFFFFF;          // 0xRRGGBB of that JPEG
  // A "facing" node above the skeleton, unturned: the battle turns the whole
  // figure on it towards the other side of the stage, while the clips work
  // below it and the game's own moves and turns of the model above it.
  bool facing_node = false;
  // With facing_node: the scale that node gives the whole figure, its
  // skeleton, clips and attached shadow alike. The figures are built at a
  // size that is easy to model in; this brings them to the size the stage's
  // places and the game's model scales are laid out for.
  float figure_scale = 1.f;
  // A monster that takes its colours from its colour picture (the bands of
  // monster_texture_png): its body and accent are baked in greys.
  bool banded = false;
  // Every clip keys all three moving joints (see above); off for the test
  // figure.
  bool full_pose = true;
};

// The figure scales of the party and the monster figures (see
// ModelSpec::figure_scale). The battle shows a member at 1.495 times its
// size, about 140 pixels tall, and a monster at 1.5 times, 90 to 160
// pixels across, so that the stage's places hold them side by side; the
// menus show a member at three times its size and a monster at
// kMonsterPreviewScale (src/menu/model_preview.h).
constexpr float kPartyFigureScale = 1.3f / 3.f, kMonsterFigureScale = 0.5f;

// The test figure: clips "idle" (Bob, loop, 1 s), "attack" (Swing, once,
// 0.6 s), "down" (Fall, hold, 0.5 s).
ModelSpec body_spec();
// The party figure of character c (0..3): materials "cha_0c", "cha_0ch",
// "cha_0ca", "cha_0cw"; the 24 party clips.
ModelSpec party_spec(int c);
// Monster figure n: the 6 monster clips.
ModelSpec monster_spec(int n, const std::string& name);

// The .glb bytes of a figure.
std::vector<uint8_t> figure_glb(const ModelSpec& spec);
// A flat square blob shadow (material "shadow", black at half alpha, blended)
// lying on the ground plane, `size` units across.
std::vector<uint8_t> shadow_glb(float size = 1.2f);

// The colour picture of monster model n (below the boss models) in colour
// variant c, as a PNG: three 8 x 8 bands side by side, the body's colour,
// the accent's and white, from which the model's parts take their colours
// (its eyes, horns and glows keep their own over the white band). Variant
// 0 is the model's own look, kGoldColour gold; the others step the hue by
// the golden ratio.
constexpr int kGoldColour = 27;  // the colour a monster of the special rule wears
std::vector<uint8_t> monster_texture_png(int n, int c);
// The (model, colour) pictures the monster table can ask for: every
// monster's own colour and the gold one, model 24 borrowing model 23's.
std::vector<std::pair<int, int>> monster_textures();

// Writes every model of the data set into dir ("test/body", "cha/cha00" ..
// "cha/cha03", "cha/S", "mon/mon00" .. "mon/mon25", the boss models
// "mon/boss00" .. "mon/boss14" of model numbers 26 .. 40, the special
// battle's shadows "mon/shadow0" and "mon/shadow1") with the monsters'
// colour pictures, creating sub-folders; the number of files, -1 on failure.
constexpr int kLastModel = 40;
int write_models(const std::string& dir);

}  // namespace mhtools
