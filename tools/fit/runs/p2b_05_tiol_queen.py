# Up the great hall's west column after the battle at 21,19, the party
# fights a battle more between 21,22 and 21,13 before the queen: from the
# road's records without them she won every try.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import fit_run
fit_run.main(sys.argv[1:], extra=(1680, 1, (21, 22), (21, 13)))
