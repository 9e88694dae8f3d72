// The texture table: building from picture bytes, releasing, size queries,
// the system textures and the start picture, FontReq and the capture.
#include <gtest/gtest.h>

#include <string>

#include "render/asset_fixture.h"
#include "render/render.h"

namespace {

// Four zero bytes per pixel, so the default 4 x 4 picture holds 64. Tests put it into a slot by
// hand where the slot has to be filled but nothing needs decoding.
plat::TextureRef dummy_texture(int w = 4, int h = 4) {
  auto t = std::make_shared<plat::Texture>();
  t->width = w;
  t->height = h;
  t->pixels.assign(size_t(w) * size_t(h) * 4, 0);
  return t;
}

// Starting is left to each test, because some first put pictures in the folder or pick a language.
// assets is declared before t, so the folder outlives the game that reads from it.
class TexStore : public ::testing::Test {
 protected:
  void start(const std::string& lang = "ja") {
    // A second call replaces the running game, so references taken through r() before it are no
    // longer valid. The root is set before t->start(), so loading done while starting already
    // looks in the test's folder.
    t = std::make_unique<TestGame>(lang);
    t->platform.resources().set_root(assets.path());
    t->start();
  }
  Render& r() { return t->g().render; }
  AssetFolder assets;
  std::unique_ptr<TestGame> t;
};

// The last argument picks the filter: 0 gives nearest, 1 does not. The second build goes over a
// filled slot, which shows that the flag is set anew and not carried along.
TEST_F(TexStore, BuildsFromPictureBytesWithTheAskedFilter) {
  start();
  mhtools::Canvas c(3, 2, {10, 20, 30, 255});
  // A half-transparent pixel shows that colour stays apart from alpha: with alpha multiplied in,
  // 200, 100, 50 would come back as about 100, 50, 25.
  c.put(2, 1, {200, 100, 50, 128});
  const auto png = mhtools::encode_png_rgba(3, 2, c.pixels());
  ASSERT_EQ(r().makeTexture(5, png, 0), 5);
  ASSERT_TRUE(r().tex_tbl[5]);
  EXPECT_TRUE(r().tex_tbl[5]->nearest);
  EXPECT_EQ(r().tex_getWidth(5), 3);
  EXPECT_EQ(r().tex_getHeight(5), 2);
  EXPECT_EQ(r().tex_tbl[5]->pixels, c.pixels());
  ASSERT_EQ(r().makeTexture(5, png, 1), 5);
  EXPECT_FALSE(r().tex_tbl[5]->nearest);
}

TEST_F(TexStore, APictureThatDoesNotDecodeLeavesTheSlotEmpty) {
  start();
  const auto png = AssetFolder::png(8, 8);
  // The slot is filled first, so finding it empty later proves that the failed build cleared it.
  ASSERT_EQ(r().makeTexture(5, png, 1), 5);
  const std::vector<uint8_t> damaged(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  testing::internal::CaptureStderr();
  EXPECT_EQ(r().makeTexture(5, damaged, 1), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("does not decode (the file ends early)"), std::string::npos) << "the reason is kept: " << err;
  EXPECT_FALSE(r().tex_tbl[5]) << "a failed build must not leave a blank texture behind";
  EXPECT_EQ(r().tex_getWidth(5), 0);

  // Slots outside the table: refused, the table untouched.
  r().tex_tbl[199] = dummy_texture();
  // The table ends at slot 199, so 200 and -1 are the nearest numbers outside it on either side.
  EXPECT_EQ(r().makeTexture(200, png, 1), -1);
  EXPECT_EQ(r().makeTexture(-1, png, 1), -1);
  EXPECT_TRUE(r().tex_tbl[199]);
}

// A slot takes back the texture it released, with its pixels' room: the
// picture built into it must be the new one whole (its size, its pixels,
// a filter and wrap of its own), and a released texture still held by
// someone else (a material) must keep the picture it showed.
TEST_F(TexStore, APictureBuiltAgainIntoItsSlotIsTheNewOneWhole) {
  start();
  // Sizes of 16, 3 and 10 pixels make a reused buffer shrink and grow; a tail left over from a
  // larger picture would fail the pixel comparison.
  mhtools::Canvas a(4, 4, {10, 20, 30, 255}), b(3, 1, {200, 100, 50, 128}), c(2, 5, {1, 2, 3, 4});
  ASSERT_EQ(r().makeTexture(5, mhtools::encode_png_rgba(4, 4, a.pixels()), 0), 5);
  r().tex_tbl[5]->repeat = true;
  r().deleteTexture(5);
  ASSERT_EQ(r().makeTexture(5, mhtools::encode_png_rgba(3, 1, b.pixels()), 1), 5);
  const plat::Texture& tb = *r().tex_tbl[5];
  EXPECT_EQ(tb.width, 3);
  EXPECT_EQ(tb.height, 1);
  EXPECT_EQ(tb.pixels, b.pixels());
  EXPECT_FALSE(tb.nearest);
  EXPECT_FALSE(tb.repeat) << "the wrap of the picture before is not kept";

  plat::TextureRef held = r().tex_tbl[5];  // as a material holds its slot's texture
  const uint64_t generation = held->generation;
  // No deletion comes before this build: the slot gives up its texture while held still shares it,
  // so the new picture has to go into another object.
  ASSERT_EQ(r().makeTexture(5, mhtools::encode_png_rgba(2, 5, c.pixels()), 1), 5);
  EXPECT_NE(r().tex_tbl[5], held);
  EXPECT_EQ(held->pixels, b.pixels()) << "a texture still held is never refilled";
  EXPECT_EQ(held->generation, generation);
  EXPECT_EQ(r().tex_tbl[5]->pixels, c.pixels());

  // Once let go of, the textures set aside come back in turn, each refilled whole.
  held.reset();
  for (const auto* pic : {&a, &b, &c, &a}) {
    ASSERT_EQ(r().makeTexture(5, mhtools::encode_png_rgba(pic->width(), pic->height(), pic->pixels()), 1), 5);
    EXPECT_EQ(r().tex_tbl[5]->width, pic->width());
    EXPECT_EQ(r().tex_tbl[5]->pixels, pic->pixels());
  }
}

TEST_F(TexStore, SizeQueriesOfEmptyAndUnknownSlotsAreZero) {
  start();
  r().tex_tbl[7] = dummy_texture(12, 34);
  struct Case {
    int no, w, h;
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {7, 12, 34}, {197, 0, 0}, {200, 0, 0}, {100000, 0, 0}};
  // -1, 200 and 100000 lie outside the table, 0 and 197 inside it but empty. Both cases give 0, so
  // a caller cannot tell them apart by size.
  for (const Case& c : cases) {
    EXPECT_EQ(r().tex_getWidth(c.no), c.w) << c.no;
    EXPECT_EQ(r().tex_getHeight(c.no), c.h) << c.no;
  }
}

TEST_F(TexStore, AFreshTextureSurvivesADeletionAskedForEarlier) {
  assets.bytes("pic.bytes", AssetFolder::png(2, 2));
  start();
  // The pending deletion was meant for the picture there before. Building from bytes cancels it,
  // or the new texture would go when the request is carried out.
  r().cobj_tex_del_flg[100] = true;
  ASSERT_EQ(r().makeTexture(100, AssetFolder::png(2, 2), 1), 100);
  EXPECT_FALSE(r().cobj_tex_del_flg[100]);
  // The by-name form leaves the request as it was.
  r().cobj_tex_del_flg[101] = true;
  ASSERT_EQ(r().makeTexture(101, std::string("pic"), 1), 101);
  EXPECT_TRUE(r().cobj_tex_del_flg[101]);
}

TEST_F(TexStore, DeletingEmptiesOnlyFilledSlotsInTheTable) {
  start();
  r().tex_tbl[3] = dummy_texture();
  r().deleteTexture(-1);
  r().deleteTexture2(-1);
  r().deleteTexture(200);
  r().deleteTexture2(4);  // empty
  EXPECT_TRUE(r().tex_tbl[3]);
  r().deleteTexture2(3);
  EXPECT_FALSE(r().tex_tbl[3]);
}

TEST_F(TexStore, SystemTextureElevenFollowsTheLanguage) {
  // Only the Japanese picture exists: English does not fall back to it.
  assets.picture("Red-signin_Medium_base_32dp", 191, 46);
  for (const char* lang : {"ja", "en"}) {
    start(lang);
    t->g().japan = std::string(lang) == "ja";
    r().image_set_tbl(11);
    const bool ja = t->g().japan;
    // System picture 11 goes to texture slot 77 + 11 = 88, and a failed load is recorded as -1.
    EXPECT_EQ(t->g().shared_data.sys_tex_font[11], ja ? 88 : -1) << lang;
    EXPECT_EQ(static_cast<bool>(r().tex_tbl[88]), ja) << lang;
  }
  // t is still the English game from the last pass, so the same call now finds the picture with
  // the e prefix without a restart.
  assets.picture("eRed-signin_Medium_base_32dp", 191, 46);
  r().image_set_tbl(11);
  EXPECT_EQ(t->g().shared_data.sys_tex_font[11], 88);
}

TEST_F(TexStore, UnknownSystemTexturesLoadNothing) {
  start();
  const auto before = t->g().shared_data.sys_tex_font;
  r().image_set_tbl(-1);
  r().image_set_tbl(15);
  EXPECT_EQ(t->g().shared_data.sys_tex_font, before);
  EXPECT_EQ(r().FontReq(15), -1);
  for (int no = 77; no < 198; ++no) EXPECT_FALSE(r().tex_tbl[static_cast<size_t>(no)]) << no;
}

TEST_F(TexStore, FontReqTakesTheFirstFreeSystemSlot) {
  assets.bytes("sousa_button.bytes", AssetFolder::png(114, 114));
  start();
  // Takes the 120 slots that FontReq searches, 77 to 196. Slot 197 is free but belongs to the
  // capture, so it must not be handed out.
  for (int no = 77; no <= 196; ++no) r().tex_tbl[static_cast<size_t>(no)] = dummy_texture();
  EXPECT_EQ(r().FontReq(0), -1);
  EXPECT_FALSE(r().tex_tbl[197]);
  r().tex_tbl[150].reset();
  r().tex_tbl[151].reset();
  EXPECT_EQ(r().FontReq(0), 150);
  EXPECT_EQ(r().tex_getWidth(150), 114);
  EXPECT_FALSE(r().tex_tbl[150]->nearest);
  r().FontFree(150);
  EXPECT_FALSE(r().tex_tbl[150]);
}

TEST_F(TexStore, TheFirstPassLoadsTheStartPicture) {
  ASSERT_TRUE(mhtools::write_system_textures(assets.path()));
  start();
  t->frame();
  EXPECT_EQ(t->g().shared_data.sys_tex_font[14], 91);
  EXPECT_EQ(r().tex_getWidth(91), 1136);
  EXPECT_EQ(r().tex_getHeight(91), 768);
  // The frame shows it.
  ASSERT_FALSE(t->platform.frames().empty());
  // Walks the last frame down to its submeshes and compares texture addresses, so a picture that
  // was loaded but not drawn fails here.
  bool shown = false;
  for (const auto& cam : t->platform.frames().back().cameras)
    for (const auto& mesh : cam.meshes)
      for (const auto& sub : mesh.submeshes) shown = shown || sub.texture == r().tex_tbl[91].get();
  EXPECT_TRUE(shown);
}

TEST_F(TexStore, WithoutTheStartPictureTheSlotStaysEmpty) {
  start();
  t->frame();
  EXPECT_EQ(t->g().shared_data.sys_tex_font[14], -1);
  EXPECT_FALSE(r().tex_tbl[91]);
}

TEST_F(TexStore, CaptureDrawsInDevicePixelsOnItsLayer) {
  start();
  // The headless back-end has no pixels to give: the capture slot stays empty.
  r().screen_capture();
  EXPECT_FALSE(r().tex_tbl[197]);
  r().tex_tbl[197] = dummy_texture();
  r().screen_capture_delete();
  EXPECT_FALSE(r().tex_tbl[197]);

  r().req_init();
  r().g2d_req_init(1.0f);
  r().capture_draw_start();
  const plat::Camera& c = *r().gcam->camera;
  // One unit is one device pixel: the orthographic size is half the height, 640 / 2 = 320, and the
  // camera sits over the centre at 480, 320.
  EXPECT_EQ(c.pw, 960.f);
  EXPECT_EQ(c.ph, 640.f);
  EXPECT_EQ(c.orthographic_size, 320.f);
  EXPECT_EQ(r().clip_w, 960);
  EXPECT_EQ(r().clip_h, 640);
  const int layer = r().cam_layer;
  r().fillRectRGB(0, 0, 10, 10, 0xFFFFFFFFu, 0, 0);
  r().capture_draw_end();
  EXPECT_EQ(r().cam_layer, layer + 1);
  EXPECT_EQ(r().gcam->transform.position, glm::vec3(480.f, 320.f, 5000.f));
}

}  // namespace
