# The lava cave's belts carry the party: its walks there play as they were.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import fit_run
fit_run.main(sys.argv[1:], raw_maps=('21',))
