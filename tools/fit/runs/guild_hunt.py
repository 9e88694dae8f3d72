"""A guild request whose task is a count the battles keep, fitted live for
tests/e2e/guild_requests.sh: a new game (the presses of tests/e2e/lib.sh's
mh_new_game_input and mh_opening_input, the first tap held a frame longer) with the game options given after
"--" (the request taken on, the party carried into the area, its level),
then to and fro between cells A and B, every battle fought, until the
count (the first --dump-values item of the options) reaches NEED; then the
HUD's save button, slot 1 and "Yes" write the game for the report's run.

  guild_hunt.py BIN ASSETS OUT_KEYS AX,AY BX,BY NEED [capture] [from=DIR] -- OPTION...

from=DIR: the game saved in slot 1 of the records folder DIR is loaded
from the title (tests/e2e/lib.sh, mh_load_slot1_input) in place of a new
game. capture: on each of the party's turns the cockpit's Items button, the
first row of the bag (the capture gem the options give) and the decide key
on the monster the cursor offers, in place of Auto. OUT_KEYS gets the
input, OUT_KEYS.frames the run's frame count.
"""
import os
import shutil
import sys
import tempfile
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from drive import Driver, Lost, Reached, give_up, keep

ITEMS, FIRST_ROW = (908, 300), (276, 303)
SAVE, SLOT1, YES = (910, 45), (480, 455), (670, 363)


def new_game(d):
    """The title's keys of mh_new_game_input and mh_opening_input."""
    d.tap(75, (480, 320))
    for f, k in ((82, 'down'), (88, 'right'), (94, 'down'), (100, 'up'), (106, 'a')):
        d.send(f, f'key down {k}')
        d.send(f + 1, f'key up {k}')
    d.send(115, 'touch down 0 243 421')
    d.send(116, 'touch up 0 243 421')
    for f in range(250, 541, 20):
        d.send(f, 'key down a')
        d.send(f + 2, 'key up a')


def load_slot1(d):
    """The title's keys of mh_load_slot1_input: the rows, Load, slot 1, "Yes"."""
    for f, xy in ((75, (480, 320)), (82, (795, 434)), (110, (480, 455)), (140, (670, 363))):
        d.tap(f, xy)


def gem_turn(d, f):
    """The cockpit's Items button, the bag's first row (the gem) and the
    decide key on the monster the cursor offers."""
    d.tap(f, ITEMS)
    d.tap(f + 30, FIRST_ROW)
    d.send(f + 60, 'key down a')
    d.send(f + 62, 'key up a')
    return f + 100


def main():
    argv = sys.argv[1:]
    cut = argv.index('--')
    bin_, assets, out, a, b, need = argv[:6]
    capture = 'capture' in argv[6:cut]
    loaded = next((w[5:] for w in argv[6:cut] if w.startswith('from=')), None)
    opts = argv[cut + 1:]
    a = tuple(int(v) for v in a.split(','))
    b = tuple(int(v) for v in b.split(','))
    need = int(need)
    tmp = tempfile.mkdtemp()
    data = os.path.join(tmp, 'data')
    if loaded:
        shutil.copytree(loaded, data)
    else:
        os.mkdir(data)
    d = Driver(bin_, assets, data, frames=200000, args=opts)
    if capture:
        d.turn = gem_turn
    count = lambda drv: int(drv.values()[0].split(',')[0])
    try:
        (load_slot1 if loaded else new_game)(d)
        d.run_to(560)
        d.settle()
        d.goal = lambda drv: count(drv) >= need
        side = 0
        try:
            while count(d) < need:
                d.walk_to(*(b if side == 0 else a))
                side ^= 1
        except Reached:
            pass
        d.goal = None
        d.settle()
        t = d.cur + 40
        d.tap(t, SAVE)
        d.tap(t + 40, SLOT1)
        d.tap(t + 70, YES)
        end = d.close(200)
    except Lost as e:
        shutil.rmtree(tmp)
        give_up(d, out, e)
    shutil.rmtree(tmp)
    keep(d, out, end)
    print(f'fitted: {len(d.sent)} events, {d.battles} battles, count {count(d)}, {end} frames')


if __name__ == '__main__':
    main()
