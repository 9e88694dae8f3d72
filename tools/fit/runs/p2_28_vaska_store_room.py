# Nine battles bring both members to level 20 (stored 19); the run ends at
# 9,41 as it always did.
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from vaska_store_room import fit
fit(sys.argv[1:], 9, 9)
