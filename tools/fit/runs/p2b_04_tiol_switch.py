# The pot in the west wing's doorway (left of 22,41): faced, lifted and
# thrown aside to the east; the rest as the old run, from its walk west.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import fit_run

def prefix(d):
    old = fit_run.read_keys(sys.argv[4])
    d.play([(f, t) for f, t in old if f < 384], 0)
    d.settle()
    t = d.cur + 1
    d.send(t, 'key down left'); d.send(t + 2, 'key up left')
    d.run_to(t + 20)
    d.send(d.cur + 1, 'key down space'); d.send(d.cur + 3, 'key up space')
    d.run_to(d.cur + 60)
    t = d.cur + 1
    d.send(t, 'key down right'); d.send(t + 2, 'key up right')
    d.run_to(t + 20)
    d.send(d.cur + 1, 'key down space'); d.send(d.cur + 3, 'key up space')
    d.run_to(d.cur + 80)
    if os.environ.get('FIT_SHOT'):
        raise SystemExit(0)

fit_run.main(sys.argv[1:], prefix, 546)
