"""The growth walks in Vaska's store room (map 15): out of the start cell
right to 24,41 and down through the door to the shrine (map 14), where the
fitted run's inn keys are played again; back in the store room up to row 41
and to and fro between 5,41 and 12,41 until a number of battles are won,
then a walk to the run's last cell on row 41."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
from drive import Driver, Lost, parse_line, dump_log
import fit_run


def fit(args, battles, end_x):
    bin_, assets, data, okeys, otrace, oframes, out = args[:7]
    ok = fit_run.read_keys(okeys)
    otr = [parse_line(l) for l in open(otrace)]

    def first(f0, pred):
        return next(fr for fr, kv in otr if fr >= f0 and pred(kv))

    inn_from = first(0, lambda kv: kv['map'] == '14' and kv['free'] == '1')
    inn_to = first(inn_from, lambda kv: kv['map'] == '15' and kv['free'] == '1')
    walk0 = min(f for f, l in ok if l.startswith('key down'))
    d = Driver(bin_, assets, data)
    try:
        d.play([(f, l) for f, l in ok if f < walk0], 0)
        d.run_to(walk0 - 1)
        d.walk_to(24, 41)
        d.walk_to(24, 45)
        d.push('down', 12)
        d.wait(lambda kv: kv['map'] == '14' and kv['free'] == '1')
        d.play([(f - inn_from, l) for f, l in ok if inn_from <= f < inn_to], d.cur)
        d.wait(lambda kv: kv['map'] == '15' and kv['free'] == '1')
        d.walk_to(24, 41)
        d.walk_to(8, 41)
        side = 0
        while d.battles < battles:
            d.walk_to(5 if side == 0 else 12, 41)
            side ^= 1
        d.walk_to(end_x, 41)
    except Lost as e:
        print(f'FIT FAIL: {e}', file=sys.stderr)
        dump_log(d, d.cur - 300, d.cur)
        sys.exit(3)
    end = d.close(200)
    d.write(out)
    open(out + '.frames', 'w').write(f'{end}\n')
    print(f'fitted: {d.battles} battles, {oframes} -> {end} frames')
