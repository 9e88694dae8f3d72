// Records and saves: the input's first byte chooses a record (every record
// number, including ones the game does not have, and the named achievement
// record); the rest is the file's contents. The record is read back through
// the store, then a fresh game boots over it, loads it when it is a save
// (a save standing on the one small map of its resource folder passes the
// load's checks) and runs a few frames; then the slot headers are rebuilt
// and every slot card is drawn from them.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "core/game_system.h"
#include "device/device.h"
#include "menu/menu.h"
#include "screens/screens.h"
#include "tables/tables.h"

namespace {
constexpr int kNumbers[] = {0, 2, 3, 4, 5, 6, 7, 8, 1, 9, -1};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::quiet(), true);
  (void)quiet;
  if (size == 0) return 0;
  const int pick = data[0] % (std::size(kNumbers) + 1);
  const bool named = pick == static_cast<int>(std::size(kNumbers));
  const int num = named ? -1 : kNumbers[pick];
  const std::span<const uint8_t> bytes(data + 1, size - 1);

  TestGame t("en");
  // The resource folder holds one small map, field 2's base layer (8 x 8
  // cells), so that a record in range loads.
  TempDir res;
  {
    std::vector<uint8_t> base{8, 0, 8, 0};
    base.resize(4 + 2 * 64, 0);
    fuzz::write_file(res.str() + std::string(WorldTables::map_ptn_file_tbl[2][0]) + ".bytes", base);
  }
  t.platform.resources().set_root(res.str());
  const std::string file = named ? "gc_save" : "savedata" + std::to_string(num);
  fuzz::write_file(t.dir.str() + file, bytes);
  // A temporary file that a cut-short write would leave.
  if (data[0] & 0x80) fuzz::write_file(t.dir.str() + file + ".tmp", bytes.first(bytes.size() / 2));

  t.start();
  Device& d = t.g().device;
  GameLib& gl = t.gl();
  std::array<int8_t, 14000> buf{};
  for (int len : {0, 1, 40, 256, 14000, 20000}) {
    (void)d.getRecord(num, buf, len);
    (void)d.getRecordName(file, buf, len);
  }
  (void)d.data_idx_load_short(gl.kakin_hensu, 6, 40);
  (void)d.game_center_data_load();

  // Boot over the record: the system record and the point record are read
  // on the way to the title.
  t.frames(12);
  for (int save_no = 0; save_no <= 5; ++save_no)
    if (GameSave::record_of_save(save_no) == num && d.game_load(gl, save_no) == 1) {
      t.frames(4);
      break;
    }
  d.save_item_make(gl);
  // The slot cards read the headers the records gave: every card, on both screens.
  for (int sys_sel : {0, 1})
    for (int s = 0; s < 5; ++s) {
      gl.selSys = sys_sel;
      gl.menu_csr = s;
      gl.menu_pos_add_x = gl.menu_pos_spd_x = 0;
      t.g().screens.save.save_item_draw(gl, s, 480, 66, s);
    }
  (void)d.quick_save_chk();
  return 0;
}
