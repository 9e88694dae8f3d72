#!/usr/bin/env python3
"""Fits one run of the whole-game replay to today's game, live through
--drive (tools/fit/drive.py): the old run's walks become walks to the cells
they ended on, its other keys keep their distance from the key before them
(or from the end of the battle between), and every battle, wherever it
comes, is fought by Auto and its results read.

  fit_run.py BIN ASSETS DATA OLD_KEYS OLD_TRACE OLD_FRAMES OUT_KEYS

DATA: the records the run starts from (played on in place); OLD_KEYS and
OLD_TRACE: the run's input and --trace as it was fitted; OUT_KEYS gets the
new input, OUT_KEYS.frames its frame count. Exit status 3 when the run
cannot be fitted (what it saw last is printed).
"""
import sys
sys.path.insert(0, __import__('os').path.dirname(__file__))
from drive import Driver, Lost, Reached, parse_line, cell_of, DIRS, give_up, keep

def read_keys(path):
    ev = []
    for ln in open(path):
        ln = ln.strip()
        if ln and not ln.startswith('#'):
            f, rest = ln.split(None, 1)
            ev.append((int(f), rest))
    ev.sort(key=lambda e: e[0])
    return ev

def old_battles(tr):
    out = []  # (start frame, end frame): pha 33 .. first pha 13 after 71
    i, n = 0, len(tr)
    while i < n:
        if tr[i][1]['pha'] == '33':
            s = tr[i][0]
            seen71 = False
            j = i
            while j < n:
                ph = tr[j][1]['pha']
                seen71 = seen71 or ph == '71'
                if seen71 and ph == '13':
                    break
                j += 1
            out.append((s, tr[j][0] if j < n else 10**9))
            i = j
        i += 1
    return out

def state_at(tr, f):
    s = tr[0][1]
    for fr, kv in tr:
        if fr <= f:
            s = kv
        else:
            break
    return s

def grind(d, n, a, b):
    """To and fro between cells a and b (on one row or column) until n more
    battles are won, then back to the cell it started from."""
    d.settle()
    home = d.cell()
    goal = d.battles + n
    side = 0
    while d.battles < goal:
        d.walk_to(*(a if side == 0 else b))
        side ^= 1
    d.walk_to(*home)


def levels(d):
    return [int(v) for v in d.kv.get('lv', '').split(',') if v]


def main(args=None, prefix=None, resume=0, extra=None, raw_maps=(), level=None):
    """args: the command line's; prefix(d): a run's own fitter plays its
    first part on the driver, and the old run's keys from frame resume on
    follow it; extra: (frame, n, a, b), n more battles (grind) before the
    old run's first key from frame on; raw_maps: fields (as the trace
    names them) whose walks are played as the old keys were, not as walks
    to a cell (moving floors carry the party where no walk goes); level:
    a growth walk's goal, the members' levels as stored: once a battle
    leaves every member there, the walk ends with a step back, which
    writes the continue save."""
    bin_, assets, data, okeys, otrace, oframes, out = (args or sys.argv[1:])[:7]
    oframes = int(oframes)
    old = read_keys(okeys)
    tr = [parse_line(l) for l in open(otrace)]
    bats = old_battles(tr)
    def in_battle(f):
        return any(s <= f < e for s, e in bats)
    def battle_between(f0, f1):
        ends = [e for s, e in bats if f0 <= s and s < f1]
        return max(ends) if ends else None
    # actions
    acts = []
    used = set()
    for k, (f, t) in enumerate(old):
        if k in used or in_battle(f) or f < resume:
            continue
        w = t.split()
        if w[0] == 'key' and w[2] in DIRS and state_at(tr, f)['map'] in raw_maps:
            # moving floors: the keys as they were, each at its distance
            # from the one before
            acts.append(('key', f, f, t))
        elif w[0] == 'key' and w[2] in DIRS and w[1] == 'down':
            # its key up
            up = next((j for j in range(k + 1, len(old)) if old[j][1] == f'key up {w[2]}'), None)
            fu = old[up][0] if up is not None else oframes
            if up is not None:
                used.add(up)
            cut = next((s for s, e in bats if f <= s < fu), None)
            end = cut if cut is not None else fu
            st0 = state_at(tr, f)
            st1 = state_at(tr, (cut - 1) if cut is not None else fu + 4)
            door = st1['map'] != st0['map'] or state_at(tr, fu + 12)['map'] != st0['map']
            target = cell_of(state_at(tr, end - 1 if cut is not None else fu))
            start = cell_of(st0)
            if target == start and not door and cut is None:
                if any(f <= s <= fu + 20 for s, e in bats):
                    continue  # a press the old run's coming battle held back
                # a turn to face someone or something: the keys as they were
                acts.append(('key', f, f, t))
                acts.append(('key', fu, fu, f'key up {w[2]}'))
                continue
            arrive = next((fr for fr, kv in tr if f <= fr <= fu and kv['cell'] == '%d,%d' % target), fu)
            over = fu - arrive if cut is None else 0
            acts.append(('walk', f, fu if cut is None else cut, w[2], fu - f, target, cut is not None, door, start, over))
        elif w[0] == 'key' and w[2] in DIRS:
            continue  # a stray key up
        else:
            acts.append(('key', f, f, t))
    d = Driver(bin_, assets, data, frames=oframes * 4)
    old_ref, live_ref, battles_seen = 0, 0, 0
    try:
        if prefix:
            prefix(d)
            old_ref, live_ref, battles_seen = resume, d.cur, d.battles
        last_dir = None
        if level:
            d.goal = lambda drv: all(x >= y for x, y in zip(levels(drv), level))
        try:
            for a in acts:
                f = a[1]
                if a[0] == 'walk':
                    last_dir = a[3]
                if extra and f >= extra[0]:
                    grind(d, *extra[1:])
                    extra = None
                    live_ref, battles_seen = d.cur, d.battles
                    old_ref = f - 16
                be = battle_between(old_ref, f)
                oref = be if be is not None else old_ref
                if be is not None and d.battles == battles_seen:
                    # the old run met a battle before this key: today's comes
                    # first (or, if none comes, the key keeps its distance from
                    # the one before, the old battle's frames left out)
                    bs = max(s for s, e in bats if old_ref <= s < f)
                    limit = live_ref + (bs - old_ref) + 120
                    while d.battles == battles_seen and d.cur < limit:
                        d.step(limit)
                if d.battles > battles_seen:
                    lref = d.battle_end
                elif be is not None:
                    bs = max(s for s, e in bats if old_ref <= s < f)
                    lref, oref = live_ref + (bs - old_ref), bs
                else:
                    lref = live_ref
                at = max(lref + (f - oref), d.cur + 1)
                if a[0] == 'key':
                    while True:
                        b0 = d.battles
                        d.run_to(at - 1)
                        if d.battles == b0:
                            break
                        # a battle came while the key waited: it counts from
                        # the battle's end, as the old run's did from its own
                        at = max(d.battle_end + (f - oref), d.cur + 1)
                    if d.cur >= at:
                        at = d.cur + 1
                    d.send(at, a[3])
                    live_ref, old_ref = at, f
                    battles_seen = d.battles
                    continue
                _, f, fu, dirn, hold, target, cut, door, start, over = a
                d.run_to(at - 1)
                if d.cur >= at:
                    at = d.cur + 1
                b = d.battles
                if cut or not door:
                    # cut short by a battle in the old run, or starting from
                    # another cell today: a walk to the cell it ended on
                    d.walk_to(*target, extra=over if over > 4 else 0)
                    old_ref = fu
                    # the old run's battle came here: what follows counts from its end
                else:
                    d.send(at, f'key down {dirn}')
                    d.send(at + hold, f'key up {dirn}')
                    d.run_to(at + hold)
                    if d.battles > b:
                        d.walk_to(*target)
                        if door:
                            d.push(dirn, 12)
                    old_ref = fu
                # what follows counts from the walk's last key (or the end of a
                # battle met on it)
                live_ref = max(f for f, t in d.sent)
                if d.battles > b:
                    live_ref = max(live_ref, d.battle_end)
                battles_seen = d.battles if d.battles > b else battles_seen
                if not door and d.kv['free'] == '1' and d.cell() != target and d.battles == b and not cut:
                    raise Lost(f'walk {dirn} ended at {d.cell()}, not {target}, at {d.cur}')
        except Reached:
            # the walk's level is reached: a step back ends it
            d.goal = None
            d.settle()
            back = {'up': 'down', 'down': 'up', 'left': 'right', 'right': 'left'}[last_dir or 'up']
            d.walk(back, 1)
        last_old = old[-1][0] if old else 0
        end = d.close(oframes - last_old)
    except Lost as e:
        give_up(d, out, e)
    keep(d, out, end)
    print(f'fitted: {len(d.sent)} events, {d.battles} battles, {oframes} -> {end} frames')

if __name__ == '__main__':
    main()
