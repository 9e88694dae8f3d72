#pragma once
// A started game with an empty party state: all counts and variables 0, the
// weapon stock and records free, every slot empty, nobody in the party.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/core.h"
#include "game/flow.h"
#include "party/party.h"
#include "party/party_index.h"
#include "support/test_game.h"
#include "tables/tables.h"

class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.start();
    clear();
  }
  void clear() {
    GameLib& l = gl();
    l.scr_hensu.fill(0);
    l.scr_flg.fill(0);
    l.item_chk_cnt = 1;
    party().wep_work_init(l);
    for (int c = 0; c < 8; ++c)
      for (int base : ItemTables::soubi_idx_tbl) var(base + c) = -1;
    for (int p = 0; p < hensu::kPartyPlaces; ++p) var(hensu::kPartyOrder + p) = -1;
  }
  GameLib& gl() { return t.gl(); }
  Party& party() { return t.g().party; }
  Core& core() { return t.g().core; }
  Flow& flow() { return t.g().flow; }
  int16_t& var(int i) { return gl().scr_hensu[static_cast<size_t>(i)]; }
  int8_t& count(int item) { return gl().scr_flg[static_cast<size_t>(ItemTables::item_count_index(item))]; }
  void members(std::initializer_list<int> chrs) {
    int p = 0;
    for (int c : chrs) var(hensu::kPartyOrder + p++) = static_cast<int16_t>(c);
  }
  // A weapon of item w in the stock with the given level; its stock place.
  int stock_weapon(int w, int level = 0) {
    const int16_t para[1] = {static_cast<int16_t>(level)};
    return party().add_have_wep_item(gl(), w, 2, para);
  }
  // Puts a stocked weapon on character c (from the stock, as the screen does).
  void wear_from_stock(int c, int place) {
    const int e = party().wep_stock_entry(gl(), place);
    party().item_soubi(gl(), 0, (((e >> 8) & 0xFF) << 16) | ((e & 0xFF) + 100), c, -1, 0);
  }
  int stock_size() { return party().get_have_wep_list_top(gl()); }
  TestGame t{"ja"};
};
