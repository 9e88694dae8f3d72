// Model slots: the template name cache, instances per slot, attaching to a
// named node, material textures by name and the deletion sweep at the start
// of the next pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/gsys.h"
#include "render/asset_fixture.h"
#include "render/effect_host.h"
#include "render/render.h"
#include "tools/model_gen.h"

namespace {

// The generated test figure: its nodes include "body", "weapon" and "shadow".
std::vector<uint8_t> figure() { return mhtools::figure_glb(mhtools::body_spec()); }

struct SlotGame {
  AssetFolder assets;
  TestGame t;
  SlotGame() {
    assets.bytes("mdl_a.glb", figure());
    assets.bytes("mdl_b.glb", figure());
    for (const char* sub : {"cha", "mon"}) std::filesystem::create_directories(assets.path() + sub);
    t.platform.resources().set_root(assets.path());
    t.start();
  }
  Render& r() { return t.g().render; }
  GSYS& d() { return *t.gsys; }
};

TEST(Objects3DSlots, OneTemplatePerNameAndOneInstancePerSlot) {
  SlotGame s;
  s.r().fbx_data_read(3, "mdl_a");
  s.r().fbx_data_read(5, "mdl_a");
  EXPECT_TRUE(s.r().gobj3d_tbl[3]);
  EXPECT_FALSE(s.r().gobj3d_tbl[5]) << "the second slot reuses the cached template";
  EXPECT_EQ(s.r().keep_read_fbx_name[3], "mdl_a");
  EXPECT_EQ(s.r().fbx_read_chk("mdl_a"), 3);
  ASSERT_NE(s.r().cobj(3), nullptr);
  ASSERT_NE(s.r().cobj(5), nullptr);
  EXPECT_NE(s.r().cobj(3), s.r().cobj(5));

  // A missing model leaves its slot empty and is not cached.
  s.r().fbx_data_read(6, "no_such_model");
  EXPECT_EQ(s.r().cobj(6), nullptr);
  EXPECT_EQ(s.r().fbx_read_chk("no_such_model"), -1);
}

TEST(Objects3DSlots, SlotAboveTheTemplateTableTakesOnlyCachedModels) {
  SlotGame s;
  s.r().fbx_data_read(70, "mdl_b");
  EXPECT_EQ(s.r().cobj(70), nullptr);
  EXPECT_EQ(s.r().fbx_read_chk("mdl_b"), -1);
  s.r().fbx_data_read(4, "mdl_b");
  s.r().fbx_data_read(70, "mdl_b");
  EXPECT_NE(s.r().cobj(70), nullptr);
}

TEST(Objects3DSlots, DeletionIsCarriedOutAtTheStartOfTheNextPass) {
  SlotGame s;
  s.assets.picture("pic_a", 4, 4);
  s.r().fbx_data_read(3, "mdl_a");
  ASSERT_EQ(s.r().makeTexture_png(101, "pic_a", 0), 101);
  ASSERT_EQ(s.r().makeTexture_png(50, "pic_a", 0), 50);
  plat::SceneObject* inst = s.r().cobj(3);

  s.r().deleteModelObjectRec(3);
  s.r().deleteTexRec(101);
  s.r().deleteTexRec(50);
  s.d().res_unload_req_flg = 0;
  // Nothing goes before the next pass: what this pass drew stays.
  EXPECT_EQ(s.r().cobj(3), inst);
  EXPECT_TRUE(s.r().texture_at(101));
  EXPECT_TRUE(s.t.platform.scene().contains(inst));

  s.t.frame();
  EXPECT_EQ(s.r().cobj(3), nullptr);
  EXPECT_FALSE(s.r().gobj3d_tbl[3]);
  EXPECT_EQ(s.r().fbx_read_chk("mdl_a"), -1);
  EXPECT_FALSE(s.t.platform.scene().contains(inst));
  EXPECT_FALSE(s.r().texture_at(101));
  EXPECT_FALSE(s.r().cobj_data_del_flg[3]);
  // Slot 50 is a sheet texture: its flag is never carried out.
  EXPECT_TRUE(s.r().texture_at(50));
  EXPECT_TRUE(s.r().cobj_tex_del_flg[50]);

  // The name loads again.
  s.r().fbx_data_read(3, "mdl_a");
  EXPECT_TRUE(s.r().gobj3d_tbl[3]);
}

TEST(Objects3DSlots, AttachingTakesTheNodeWithNoRotationOfItsOwn) {
  SlotGame s;
  s.r().fbx_data_read(1, "mdl_a");
  s.r().fbx_data_read(2, "mdl_b");
  plat::SceneObject* wep = s.r().cobj(2);
  wep->transform.position = glm::vec3(4, 5, 6);
  wep->transform.scale = glm::vec3(2, 2, 2);
  wep->set_rotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0)));

  s.r().obj_parent_set(1, 2, "no_such_node");
  EXPECT_EQ(wep->parent, nullptr);

  s.r().obj_parent_set(1, 2, "weapon");
  ASSERT_NE(wep->parent, nullptr);
  EXPECT_EQ(wep->parent->name, "weapon");
  EXPECT_EQ(wep->transform.position, glm::vec3(0, 0, 0));
  EXPECT_EQ(wep->transform.scale, glm::vec3(1, 1, 1));
  const glm::quat q = wep->world_rotation();
  EXPECT_NEAR(std::abs(q.w), 1.f, 1e-5f);
}

// A slot read again, as each battle reads its party and monsters into the
// slots the last one used: the instance it let go of comes back made new,
// and one hung under it (a shadow on its node) waits apart for its own
// slot's next read.
TEST(Objects3DSlots, ASlotReadAgainTakesBackTheInstanceItLetGo) {
  SlotGame s;
  plat::Scene& scene = s.t.platform.scene();
  s.r().fbx_data_read(1, "mdl_a");
  s.r().fbx_data_read(2, "mdl_b");
  s.r().obj_parent_set(1, 2, "shadow");
  plat::SceneObject* chr = s.r().cobj(1);
  plat::SceneObject* shadow = s.r().cobj(2);
  const size_t objects = scene.objects().size();
  chr->transform.position = glm::vec3(1, 2, 3);
  s.r().g3d_del_req(chr);  // hidden: every object on the hidden layer

  s.r().fbx_data_read(1, "mdl_a");
  EXPECT_EQ(s.r().cobj(1), chr) << "the same objects, taken back";
  EXPECT_EQ(s.r().cobj(2), nullptr) << "the slot hung under the old instance is emptied, as before";
  EXPECT_FALSE(scene.contains(shadow));
  EXPECT_EQ(s.r().model_spare_count(), 1u);
  EXPECT_EQ(chr->transform.position, glm::vec3(0, 0, 0));
  chr->for_each_in_hierarchy([](const plat::SceneObject* o) { EXPECT_EQ(o->layer, 0) << o->name; });
  ASSERT_NE(chr->find_in_hierarchy("shadow"), nullptr);
  EXPECT_TRUE(chr->find_in_hierarchy("shadow")->children.empty());

  s.r().fbx_data_read(2, "mdl_b");
  EXPECT_EQ(s.r().cobj(2), shadow);
  s.r().obj_parent_set(1, 2, "shadow");
  EXPECT_EQ(shadow->parent, chr->find_in_hierarchy("shadow"));
  EXPECT_EQ(scene.objects().size(), objects) << "nothing left behind, nothing made twice";
  EXPECT_EQ(s.r().model_spare_count(), 0u);

  // Deleted at the next pass, the instance waits among the spares; an
  // instance that lost an object of its own is not kept.
  s.r().deleteModelObjectRec(2);
  s.d().res_unload_req_flg = 0;
  s.r().deleteModelObject(-1, -1);
  EXPECT_EQ(s.r().model_spare_count(), 1u);
  s.r().efe_obj_destroy(chr->find_in_hierarchy("weapon"));
  s.r().deleteModelObjectRec(1);
  s.r().deleteModelObject(-1, -1);
  EXPECT_EQ(s.r().model_spare_count(), 1u);
  s.r().fbx_data_read(1, "mdl_a");
  ASSERT_NE(s.r().cobj(1), nullptr);
  EXPECT_NE(s.r().cobj(1)->find_in_hierarchy("weapon"), nullptr) << "a whole new instance";
}

TEST(Objects3DSlots, MaterialNamesChooseTextureSlots) {
  struct Case {
    const char* name;
    int slot;
  };
  for (const Case& c : {Case{"cha_01W extra words", 115}, Case{"CHA_00", 100}, Case{"cha_03h", 127},
                        Case{"cha_02a", 121}, Case{"cha_04", -1}, Case{"xcha_00", -1}, Case{"", -1}})
    EXPECT_EQ(Objects3D::tex_name_to_no(c.name), c.slot) << c.name;

  SlotGame s;
  s.assets.picture("pic_a", 4, 4);
  ASSERT_EQ(s.r().makeTexture_png(101, "pic_a", 0), 101);
  // A hand-made instance with one named and one unnamed material.
  plat::SceneObject* o = s.t.platform.scene().create("hand_made");
  o->renderer = std::make_unique<plat::MeshRenderer>();
  for (const char* n : {"cha_01", "other"}) {
    auto m = std::make_shared<plat::Material>();
    m->name = n;
    o->renderer->materials.push_back(m);
  }
  plat::TextureRef keep = std::make_shared<plat::Texture>();
  o->renderer->materials[1]->texture = keep;
  s.r().cobj_data_obj[2] = o;
  s.r().set_material(2, -2, 0, 1, 0);
  EXPECT_EQ(o->renderer->materials[0]->texture, s.r().texture_at(101));
  EXPECT_EQ(o->renderer->materials[1]->texture, keep) << "a name that selects nothing keeps its texture";
}

TEST(Objects3DSlots, PartyPictureNamesFollowTheEquipment) {
  SlotGame s;
  Render& r = s.r();
  // Re-dressing with armour 303: body "p1", armour "a99"; a missing weapon
  // picture falls back to "p0".
  s.assets.picture("cha/cha01p1", 2, 2, {10, 0, 0, 255});
  s.assets.picture("cha/a99p0", 2, 2, {20, 0, 0, 255});
  s.assets.picture("cha/w01p0", 2, 2, {30, 0, 0, 255});
  GameLib& gl = s.t.gl();
  gl.equ_wep = 141;
  gl.equ_amr = 303;
  gl.equ_hed = -1;
  r.SetTexture(gl, 1);
  EXPECT_EQ(texel(s.t.g(), 101, 0, 0).r, 10);
  EXPECT_EQ(texel(s.t.g(), 120, 0, 0).r, 20);
  EXPECT_EQ(texel(s.t.g(), 115, 0, 0).r, 30);
}

TEST(Objects3DSlots, AFailedPictureIsNotRememberedAsLoaded) {
  SlotGame s;
  Render& r = s.r();
  s.r().fbx_data_read(9, "mdl_a");
  r.makeTexture_png_sub(9, 108, "mon/mon03p1", 0, 1, 0);
  EXPECT_FALSE(r.texture_at(108));
  EXPECT_EQ(r.keep_read_tex_name[108], "");
  // Once the picture exists the next model loads it, and a third shares it.
  s.assets.picture("mon/mon03p1", 2, 2);
  r.makeTexture_png_sub(9, 108, "mon/mon03p1", 0, 1, 0);
  EXPECT_TRUE(r.texture_at(108));
  EXPECT_EQ(r.keep_read_tex_name[108], "mon/mon03p1");
  r.makeTexture_png_sub(9, 109, "mon/mon03p1", 0, 1, 0);
  EXPECT_FALSE(r.texture_at(109));
}

}  // namespace
