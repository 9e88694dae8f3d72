#include "tables/input_tables.h"

// The readers rely on these shapes: the handlers index the slot table by
// key number, and the controller lookups stop at the end row.
static_assert(InputTables::key_idx_flg_tbl[1] == 0x41 && InputTables::key_idx_flg_tbl[54] == int64_t{1} << 54);
static_assert(InputTables::key_idx_flg_tbl[55] == 0 && InputTables::key_idx_flg_tbl[58] == 0);
static_assert(InputTables::icade_key_code_tbl[44][0] == -1);
static_assert(InputTables::key_def_tbl[17] == 2147483648LL);
