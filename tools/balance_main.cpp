// mh-balance: balance figures measured on the real game (see docs/balance.md).
//
//   mh-balance battle FORMATION [options]       a fixed formation, by automatic battle
//   mh-balance walk FIELD,CX,CY [options]       seeded walks in an encounter area
//   mh-balance arena COURSE [options]           an arena course (0-3) round after round
//
// Options: --level L (the level shown in the menus), --difficulty D (0 easy,
// 1 normal, 2 tough), --party C,C,... (the
// members' character numbers in order), --equip C,PLACE,ITEM (may be
// repeated), --save DIR/savedataR (a saved game's record instead of a new game), --seeds N
// (default 20), --first-seed S (default 1), --battles N and --radius R
// (walks), --ship (a walk aboard the ship, on the world map's sea), --sea N
// (the voyages' progress, variable 23: above 84 the far sea), --assets DIR,
// --verbose (a line per seed).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/balance.h"

namespace {

using namespace mhtools::balance;

// Clears out, then reads s as decimal numbers between commas. "3,40,12" gives {3, 40, 12}; "1,,2"
// fails on its empty middle item, "4x" on the character where strtol stopped, and an empty s
// because nothing was read. On failure out can still hold the numbers before the bad item, so test
// the result before using it.
bool ints(const std::string& s, std::vector<int>& out) {
  out.clear();
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    char* end = nullptr;
    const long v = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0') return false;
    out.push_back(static_cast<int>(v));
  }
  return !out.empty();
}

// Returns 2 so that main can leave with "return usage()"; a run that could not be set up leaves
// with 1 instead.
int usage() {
  std::fprintf(stderr,
               "usage: mh-balance battle FORMATION [options]\n"
               "       mh-balance walk FIELD,CX,CY [options]\n"
               "       mh-balance arena COURSE [options]\n"
               "options: --level L --difficulty D --party C,C.. --equip C,PLACE,ITEM --save DIR/savedataR --seeds N --first-seed S\n"
               "         --battles N --radius R --ship --sea N --assets DIR --verbose\n");
  return 2;
}

// Whole percent of a in b, rounded to nearest by adding half of b before the division: pct(2, 3)
// is (200 + 1) / 3 = 67. A b of zero gives 0, so totals with nothing counted can be passed in.
int pct(int a, int b) { return b > 0 ? (100 * a + b / 2) / b : 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  std::vector<int> target;
  // ints has to run before the size tests, as it fills target. Past this check target holds one
  // number for battle and arena and three for walk, which the indexing below relies on.
  if ((mode != "battle" && mode != "walk" && mode != "arena") || !ints(argv[2], target) ||
      ((mode == "battle" || mode == "arena") && target.size() != 1) ||
      (mode == "walk" && target.size() != 3))
    return usage();
  PartySetup party;
  std::string assets = MH_BALANCE_ASSETS;
  int seeds = 20, first = 1, battles = 5, radius = 6;
  bool verbose = false, ship = false;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    std::vector<int> v;
    // Takes the value after an option by moving i on, so the loop does not read that value as an
    // option of its own. With no argument left it gives an empty string, which ints refuses.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--verbose") {
      verbose = true;
    } else if (a == "--ship") {
      ship = true;
    } else if (a == "--assets") {
      assets = next();
    } else if (a == "--save") {
      // A saved game's record file, savedataR in its records folder: save
      // number R - 2 for records 2 to 5 (5 the continue save), R - 3 for 7 and 8.
      const std::filesystem::path file = next();
      const std::string name = file.filename().string();
      const std::string prefix = "savedata";
      // rfind with position 0 tests that the name starts with the prefix. The rest must parse as a
      // number, so a bare "savedata" is refused.
      if (name.rfind(prefix, 0) != 0 || !ints(name.substr(prefix.size()), v)) return usage();
      const int rec = v[0];
      if (rec < 2 || rec == 6 || rec > 8) return usage();
      party.save_dir = file.has_parent_path() ? file.parent_path().string() : ".";
      // The numbers close up over the refused record 6: savedata2 gives 0, savedata5 gives 3 and
      // savedata7 gives 4.
      party.save_no = rec <= 5 ? rec - 2 : rec - 3;
    } else if (a == "--party" || a == "--equip" || a == "--level" || a == "--seeds" || a == "--first-seed" ||
               a == "--battles" || a == "--radius" || a == "--difficulty" || a == "--sea") {
      if (!ints(next(), v)) return usage();
      if (a == "--party") {
        party.members = v;
      } else if (a == "--equip") {
        if (v.size() != 3) return usage();
        party.equip.push_back({v[0], v[1], v[2]});
      } else if (v.size() != 1) {
        return usage();
      } else if (a == "--level") {
        party.level = v[0];
      } else if (a == "--seeds") {
        seeds = v[0];
      } else if (a == "--first-seed") {
        first = v[0];
      } else if (a == "--battles") {
        battles = v[0];
      } else if (a == "--sea") {
        party.sea = v[0];
      } else if (a == "--difficulty") {
        if (v[0] < 0 || v[0] > 2) return usage();
        party.difficulty = v[0];
      } else {
        radius = v[0];
      }
    } else {
      return usage();
    }
  }
  // The arena's average divides by seeds, so at least one run is needed.
  if (seeds < 1) return usage();

  if (mode == "battle") {
    // tmin starts high so that the first win replaces it; it is printed only when there was a win.
    int won = 0, lost = 0, turns = 0, hp = 0, hp_max = 0, tmin = 1 << 30, tmax = 0;
    for (int s = first; s < first + seeds; ++s) {
      const BattleResult r = fight(assets, party, target[0], s);
      if (!r.error.empty()) {
        std::fprintf(stderr, "mh-balance: seed %d: %s\n", s, r.error.c_str());
        return 1;
      }
      if (verbose)
        std::printf("seed %d: %s in %d turns, HP %d/%d, %ld frames\n", s, r.won ? "won" : r.lost ? "lost" : "unfinished",
                    r.turns, r.hp_left, r.hp_max, r.frames);
      won += r.won;
      lost += r.lost;
      // Turns and HP are summed over the won battles alone. Both HP figures are summed before the
      // division, so larger parties weigh more: wins at 50/100 and 300/300 print 350/400 = 88 %,
      // not the mean of 75 %.
      if (r.won) {
        turns += r.turns;
        tmin = std::min(tmin, r.turns);
        tmax = std::max(tmax, r.turns);
        hp += r.hp_left;
        hp_max += r.hp_max;
      }
    }
    std::printf("battle %d level %d: won %d of %d (%d %%), lost %d", target[0], party.level, won, seeds, pct(won, seeds),
                lost);
    if (won > 0)
      std::printf("; turns %.1f (%d-%d), HP left %d %%", static_cast<double>(turns) / won, tmin, tmax, pct(hp, hp_max));
    if (won + lost < seeds) std::printf("; %d battles unfinished", seeds - won - lost);
    std::printf("\n");
    return 0;
  }

  if (mode == "arena") {
    if (target[0] < 0 || target[0] > 3) return usage();
    int won = 0, lost = 0, rounds = 0, hp = 0, hp_max = 0;
    for (int s = first; s < first + seeds; ++s) {
      const ArenaResult r = arena(assets, party, target[0], s);
      if (!r.error.empty()) {
        std::fprintf(stderr, "mh-balance: seed %d: %s\n", s, r.error.c_str());
        return 1;
      }
      if (verbose) {
        std::printf("seed %d: %s after %d rounds, HP %d/%d, %ld frames", s,
                    r.won ? "won through" : r.lost ? "lost" : "unfinished", r.rounds, r.hp_left, r.hp_max, r.frames);
        if (r.lost) std::printf(", lost to battle %d", r.group);
        std::printf("\n");
      }
      won += r.won;
      lost += r.lost;
      // Rounds count for lost and unfinished runs too, so the average is taken over seeds: runs of
      // 4, 2 and 0 rounds print 2.0.
      rounds += r.rounds;
      if (r.won) {
        hp += r.hp_left;
        hp_max += r.hp_max;
      }
    }
    std::printf("arena %d level %d: won through %d of %d (%d %%), lost %d, rounds won %.1f a run", target[0], party.level,
                won, seeds, pct(won, seeds), lost, static_cast<double>(rounds) / seeds);
    if (won > 0) std::printf(", HP left %d %%", pct(hp, hp_max));
    if (won + lost < seeds) std::printf(", %d runs unfinished", seeds - won - lost);
    std::printf("\n");
    return 0;
  }

  int lost = 0, fought = 0, unfinished = 0, hp = 0, hp_max = 0, won = 0;
  long exp = 0, longest_busy = 0;
  for (int s = first; s < first + seeds; ++s) {
    // ship comes after max_frames in the parameter list, so the default cap has to be written out
    // to reach it.
    const WalkResult r = walk(assets, party, target[0], target[1], target[2], s, battles, radius, 120000, ship);
    if (!r.error.empty()) {
      std::fprintf(stderr, "mh-balance: seed %d: %s\n", s, r.error.c_str());
      return 1;
    }
    // A lost walk counts as done however few battles it had. One that is neither lost nor at its
    // number of battles is reported as unfinished.
    const bool done = r.lost || r.battles >= battles;
    if (verbose)
      std::printf("seed %d: %s after %d battles (%d won), HP %d/%d, EXP %ld, %ld frames, field held %ld frames at most\n", s,
                  r.lost ? "lost" : done ? "through" : "unfinished", r.battles, r.won, r.hp_left, r.hp_max, r.exp, r.frames,
                  r.longest_busy);
    lost += r.lost;
    won += r.won;
    exp += r.exp;
    unfinished += !done;
    fought += r.battles;
    longest_busy = std::max(longest_busy, r.longest_busy);
    // HP left covers the walks that were not lost, unfinished ones included.
    if (!r.lost) {
      hp += r.hp_left;
      hp_max += r.hp_max;
    }
  }
  std::printf("walk %d,%d,%d level %d, %d battles a walk: lost %d of %d (%d %%), %d battles fought, HP left %d %%", target[0],
              target[1], target[2], party.level, battles, lost, seeds, pct(lost, seeds), fought, pct(hp, hp_max));
  // exp comes from won battles, hence the division by won and not by fought. It is a whole-number
  // division: 1000 EXP over 3 wins prints 333.
  if (won > 0) std::printf(", EXP a battle won %ld", exp / won);
  if (unfinished > 0) std::printf(", %d walks unfinished", unfinished);
  std::printf(", the field held %ld frames at most\n", longest_busy);
  return 0;
}
