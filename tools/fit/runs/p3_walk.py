"""The third leg's growth walks (Sora, Peto, Yuno): the old walk fitted as
fit_run fits a run, ended once a battle leaves both members at the walk's
level in its leg's table (tests/e2e/road/leg3.sh, "p3_walk_rows"), as its
rule says: a walk ends sooner when the walk's level is reached."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import fit_run

name = os.path.basename(sys.argv[7])[:-len('.keys')]
leg = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'tests', 'e2e', 'road', 'leg3.sh')
# "NAME FRAMES MAP LEVEL [KEYS]", a row or a p3_walks line
shown = next(w[w.index(name) + 3] for w in (l.split() for l in open(leg)) if name in w and w[0] != '#')
hero, companion = (int(v) for v in (shown.split(',') if ',' in shown else (shown, shown)))
fit_run.main(sys.argv[1:], level=(hero - 1, companion - 1))
