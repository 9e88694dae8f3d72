"""A growth walk on Garm Island's west slope (map 20): from the inn's door
(or, for the first, from the chief) out of the west gate into the grass
below the road, to and fro on row 44 between 10,44 and 15,44, every battle
met fought by Auto; back to the inn to rest whenever a member is under
half HP after a battle, and at the walk's end, whose step right from the keeper writes the save. The
old run's keys before its first walk (the title's) are played as they were.

  garm_slope.py BIN ASSETS DATA OLD_KEYS OLD_TRACE OLD_FRAMES OUT_KEYS [BATTLES]
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from drive import Driver, Lost, give_up, keep
import fit_run


def rest(d):
    """From the grass to the keeper: up to the road, east to the gate's
    street, down it and west (round the corner) to 29,48, then a turn to
    the keeper and her words read until the field is free."""
    d.walk_to(15, 43)
    d.walk_to(32, 43)
    d.walk_to(32, 47)
    d.walk_to(29, 48)
    d.settle()
    t = d.cur + 1
    d.send(t, 'key down left')
    d.send(t + 2, 'key up left')
    for k in range(5):
        d.send(t + 40 + 40 * k, 'key down a')
        d.send(t + 42 + 40 * k, 'key up a')
    d.run_to(t + 42 + 40 * 4 + 1)
    d.wait(lambda kv: kv['free'] == '1')


def low(d):
    """A member under half HP (the driver's state line carries the party's HP)."""
    d.settle()
    for m in filter(None, d.kv.get('hp', '').split(',')):
        now, most = (int(v) for v in m.split('/'))
        if now * 2 < most:
            return True
    return False


def to_grass(d):
    d.walk_to(32, 48)
    d.walk_to(32, 43)
    d.walk_to(15, 43)
    d.walk_to(15, 44)


def fit(args, battles=4):
    bin_, assets, data, okeys, otrace, oframes, out = args[:7]
    old = fit_run.read_keys(okeys)
    walk0 = min(f for f, t in old if t.startswith('key down') and t.split()[2] in ('up', 'down', 'left', 'right'))
    d = Driver(bin_, assets, data)
    try:
        d.play([(f, t) for f, t in old if f < walk0], 0)
        d.run_to(walk0 - 1)
        d.settle()
        if d.cell() != (30, 48):
            # the first walk, from the chief by the well
            d.walk_to(d.cell()[0], 43)
        to_grass(d)
        side = 0
        while d.battles < battles:
            b = d.battles
            d.walk_to(10 if side == 0 else 15, 44)
            side ^= 1
            if d.battles > b and d.battles < battles and low(d):
                rest(d)
                to_grass(d)
        rest(d)
        d.settle()
        t = d.cur + 1
        d.send(t, 'key down right')
        d.send(t + 4, 'key up right')
        d.run_to(t + 5)
    except Lost as e:
        give_up(d, out, e)
    end = d.close(200)
    keep(d, out, end)
    print(f'fitted: {d.battles} battles, {d.retries} lost and fought again, {oframes} -> {end} frames')


if __name__ == '__main__':
    fit(sys.argv[1:], int(sys.argv[8]) if len(sys.argv) > 8 else 4)
