#!/usr/bin/env bash
# Buying a weapon and wearing it, end to end on the headless game: a new
# game, the opening talked through, the hero walks up the road east to the
# armourer's counter and talks to him; "Buy" opens his arms, the Wooden
# Sword (the hero wears the Broadsword) is bought for 220 of his 300 EN and
# Back leaves the list. Then Menu, Equipment, the weapon slot's list, the
# Wooden Sword row decided: he wears it and the Broadsword goes to the
# weapon stock. Back twice returns to the field. Two runs give the same
# report byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mh_init "$@"

values=hensu.kEquipPlace0,hensu.kWeaponStock

{
  mh_new_game_input
  mh_opening_input
  # Up onto the main road, east along it and up to his counter.
  printf '600 key down up\n612 key up up\n630 key down right\n682 key up right\n690 key down up\n702 key up up\n'
  # His greeting, "Buy", his answer; the list opens.
  printf '710 key down a\n712 key up a\n740 key down a\n742 key up a\n770 key down a\n772 key up a\n'
  printf '800 key down a\n802 key up a\n830 key down a\n832 key up a\n870 key down a\n872 key up a\n'
  # The Wooden Sword (right of the Broadsword), one of it, the question, Purchase, the result.
  mh_keys 910 right a a right a a
  # Back leaves the list; his farewell.
  mh_keys 1060 escape
  printf '1100 key down a\n1102 key up a\n1130 key down a\n1132 key up a\n'
  # Menu, entry 1 (Equipment), the weapon slot, the row below "Take off".
  printf '1180 key down menu\n1182 key up menu\n1220 key down right\n1221 key up right\n1230 key down a\n1231 key up a\n'
  mh_keys 1290 a down a
  # Back to the grid, Back to the field.
  mh_keys 1380 escape
  mh_keys 1430 escape
} >"$work/in.txt"

broadsword=100
wooden_sword=131

# After the purchase: 80 EN left, the sword in the stock (instance in the high byte).
mh_run bought 1050 "$work/in.txt" --dump-values "$values,hensu.kEnergyPool"
mh_expect bought hensu.kEnergyPool 80,0
stock=$(mh_field bought hensu.kWeaponStock | cut -d, -f1)
[ $((stock & 0xFF)) -eq $((wooden_sword - 100)) ] || { echo "FAIL: the stock's first entry $stock is not the Wooden Sword"; exit 1; }

# Back on the field: the Wooden Sword worn, the Broadsword in the stock.
mh_run worn 1480 "$work/in.txt" --dump-values "$values"
mh_expect worn gamPha 13
mh_expect worn menu_depth 0
[ "$(mh_field worn hensu.kEquipPlace0 | cut -d, -f1)" = "$wooden_sword" ] || { echo "FAIL: the Wooden Sword is not worn"; cat "$work/worn"; exit 1; }
stock=$(mh_field worn hensu.kWeaponStock)
first=${stock%%,*}
[ $((first & 0xFF)) -eq $((broadsword - 100)) ] || { echo "FAIL: the Broadsword is not in the stock"; cat "$work/worn"; exit 1; }
[ "${stock#*,}" = "$(printf -- '-1,%.0s' $(seq 149) | sed 's/,$//')" ] || { echo "FAIL: the stock holds more than the Broadsword"; exit 1; }

# The same session again: the same report.
mh_play again 1480 "$work/in.txt" --dump-values "$values"
cmp -s "$work/worn" "$work/again" || { echo "FAIL: two runs differ"; diff "$work/worn" "$work/again"; exit 1; }
mh_done
