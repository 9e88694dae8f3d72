"""A live driver for the game's --drive mode (tools/fit/fit_run.py and the
per-run fitters in tools/fit/runs/ use it): it steps the game, fights every
battle it meets with the cockpit's Auto button and reads its results, and
offers walks to a cell and key plays. Every event it sends is kept, so
write() gives a key file that --input plays the same way."""
import subprocess
import sys

AUTO = (43, 255)
READ = (480, 320)
DIRS = ('up', 'down', 'left', 'right')
STEP = {'right': (1, 0), 'left': (-1, 0), 'up': (0, -1), 'down': (0, 1)}  # a cell's step each way

def parse_line(line):
    p = line.split()
    return int(p[0]), dict(x.split('=', 1) for x in p[1:])


def format_line(fr, kv):
    return f'{fr} ' + ' '.join(f'{k}={v}' for k, v in kv.items())


def cell_of(kv):
    """A state line's cell=X,Y as (X, Y)."""
    x, y = kv['cell'].split(',')
    return int(x), int(y)

class Lost(Exception):
    pass


class Reached(Exception):
    """Raised after a battle once the driver's goal (Driver.goal) holds."""

class Driver:
    def __init__(self, bin_, assets, data, frames=400000, args=()):
        """args: more of the game's options (a new game's --quest, --warp,
        ...; --dump-values adds the values to each state line as val=A;B)."""
        self.proc = subprocess.Popen([bin_, '--headless', '--unpaced', '--assets', assets, '--frames', str(frames),
                                      '--seed', '7', '--lang', 'en', '--data', data, '--drive', *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, bufsize=1)
        self.sent = []
        self.held = set()
        self.cur, self.kv = self._read()
        self.log = [(self.cur, dict(self.kv))]
        self.battles = 0
        self.retries = 0       # battles lost and fought again
        self.settled = 0       # battles the field has had its frames after
        self.retry_wait = 200  # frames from the defeat to its first key
        self.goal = None       # goal(driver): checked after every battle won
        # turn(driver, frame): the fitter's command for each turn the cockpit
        # offers, sent from frame on; returns the frame its keys are done by.
        # None: the battle is left to Auto.
        self.turn = None

    def _read(self):
        line = self.proc.stdout.readline()
        if not line:
            raise Lost('the game ended')
        if line.startswith('error'):
            raise Lost(line.strip())
        return parse_line(line)

    def send(self, f, text):
        assert f > self.cur, (f, self.cur, text)
        self.sent.append((f, text))
        self.proc.stdin.write(f'{f} {text}\n')
        w = text.split()
        if w[0] == 'key' and w[2] in DIRS:
            (self.held.add if w[1] == 'down' else self.held.discard)(w[2])

    def tap(self, f, xy):
        self.send(f, f'touch down 0 {xy[0]} {xy[1]}')
        self.send(f + 2, f'touch up 0 {xy[0]} {xy[1]}')

    def step(self, until):
        """Runs to frame until or the next change; battles are fought here."""
        self.proc.stdin.write(f'go {max(until, self.cur + 1)}\n')
        self.cur, self.kv = self._read()
        self.log.append((self.cur, dict(self.kv)))
        if self.kv['pha'] == '33':
            self.battle()

    def battle(self):
        self.battles += 1
        start = self.cur
        held = set(self.held)
        for d in sorted(held):
            self.send(self.cur + 1, f'key up {d}')
        auto = False
        seen71 = False
        lastread = self.cur
        retries = 0
        over_keys = 0
        busy = 0
        while True:
            self.proc.stdin.write(f'go {self.cur + 40}\n')
            self.cur, self.kv = self._read()
            self.log.append((self.cur, dict(self.kv)))
            kv = self.kv
            ph = kv['pha']
            if ph == '71':
                seen71 = True
            if ph == '39' and retries < 3 and self.cur >= over_keys:
                # lost: "Retry this battle from the beginning", "Yes", and
                # Auto once more
                retries += 1
                self.retries += 1
                t = self.cur + self.retry_wait
                for k, key in enumerate(('down', 'a', 'up', 'a')):
                    self.send(t + 20 * k, f'key down {key}')
                    self.send(t + 20 * k + 2, f'key up {key}')
                over_keys = t + 80
                auto = False
                continue
            if ph in ('43', '44', '57') or (ph == '39' and retries >= 3):
                raise Lost(f'the battle from {start} ended in phase {ph} at {self.cur}')
            if seen71 and ph == '13':
                self.battle_end = self.cur
                if self.goal and self.goal(self):
                    raise Reached()
                return
            if kv.get('cmd') == '1' and self.turn and self.cur >= busy:
                # a command of the fitter's own on every turn
                busy = self.turn(self, self.cur + 12)
                auto = True
                lastread = busy
            elif kv.get('cmd') == '1' and not auto and not self.turn:
                self.tap(self.cur + 12, AUTO)
                auto = True
                lastread = self.cur + 12
            elif kv.get('btl') == '38' and self.cur - lastread >= 40:
                # a new game's first battle opens on the chart of how a
                # battle runs: a tap turns it on
                self.tap(self.cur + 2, READ)
                lastread = self.cur + 2
            elif kv.get('wait') == '1':
                self.tap(self.cur + 2, READ)
                lastread = self.cur + 2
            elif 'res' in kv and auto and self.cur - lastread >= 40 and ph == '34':
                self.tap(self.cur + 1, READ)
                lastread = self.cur + 1

    def run_to(self, f):
        while self.cur < f:
            self.step(f)

    def wait(self, pred, limit=20000):
        end = self.cur + limit
        while not pred(self.kv):
            if self.cur >= end:
                raise Lost(f'waited {limit} frames at {self.cur}: {self.kv}')
            self.step(self.cur + 200)

    def free(self):
        return self.kv['free'] == '1'

    def cell(self):
        return cell_of(self.kv)

    def values(self):
        """The --dump-values items of the state line (val=A;B), as text."""
        return self.kv['val'].split(';') if 'val' in self.kv else []

    def settle(self):
        """Waits for the field to be free and gives it the frames it needs
        before a key counts (after a battle, a press comes 16 frames on)."""
        while True:
            self.wait(lambda kv: kv['free'] == '1')
            b = self.battles
            if b == self.settled:
                return
            self.run_to(self.cur + 16)
            if self.battles == b and self.free():
                self.settled = b
                return

    def walk(self, d, n):
        """Walks n cells in direction d; a battle met on the way is fought
        and the walk goes on to the same cell."""
        dx, dy = STEP[d]
        x, y = self.cell()
        self.walk_to(x + dx * n, y + dy * n)

    def walk_to(self, tx, ty, mapid=None, extra=0):
        """Walks to cell (tx, ty), first across, then up or down; a battle
        met on the way is fought and the walk goes on. extra: frames the key
        is held on after the last step (a door or a switch that fires only
        while the walk keeps pushing)."""
        stuck = 0
        while True:
            self.settle()
            if mapid is not None and self.kv['map'] != mapid:
                return
            x, y = self.cell()
            if (x, y) == (tx, ty):
                return
            if y != ty and (x == tx or stuck % 2 == 1):
                # up or down first when across is blocked (someone in the way)
                d = 'down' if ty > y else 'up'
                n = abs(ty - y)
            elif x != tx:
                d = 'right' if tx > x else 'left'
                n = abs(tx - x)
            else:
                d = 'down' if ty > y else 'up'
                n = abs(ty - y)
            t = self.cur + 1
            b = self.battles
            dx, dy = STEP[d]
            goal = (x + dx * n, y + dy * n)
            more = extra if goal == (tx, ty) else 0
            self.send(t, f'key down {d}')
            # the key is let go the frame after the walk reaches its cell
            # (the step that would follow begins only three frames later)
            up = None
            while self.battles == b and up is None:
                self.step(self.cur + 8)
                cx, cy = self.cell()
                # (a corner the walk slides round moves it off its line)
                if (cx == goal[0]) if dx else (cy == goal[1]):
                    up = self.cur + 1 + more
                    self.send(up, f'key up {d}')
                elif self.cur > t + 8 * n + 40:
                    break
            if self.battles == b:
                if up is None:
                    up = self.cur + 1
                    self.send(up, f'key up {d}')
                self.run_to(up + 2)
            if more and self.battles == b and (self.kv['free'] != '1' or self.kv.get('map') != mapid and mapid):
                return
            if self.battles == b and self.cell() == (x, y) and self.free():
                stuck += 1
                if stuck > 8:
                    raise Lost(f'no step {d} from {x},{y} at {self.cur}')
                self.run_to(self.cur + 30)

    def push(self, d, frames):
        """Holds d for frames (into a door that fires on a push)."""
        self.settle()
        t = self.cur + 1
        self.send(t, f'key down {d}')
        self.send(t + frames, f'key up {d}')
        self.run_to(t + frames + 1)

    def play(self, keys, base):
        """Plays keys [(offset, text)] at base + offset, stepping along."""
        for off, text in keys:
            f = base + off
            self.run_to(f - 1)
            self.send(f, text)
        self.run_to(self.cur + 1)

    def close(self, tail):
        last = max([f for f, t in self.sent] or [0])
        end = max(last, self.cur) + tail
        self.run_to(end - 1)
        try:
            self.proc.stdin.write('end\n')
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.kill()
        self.proc.wait()
        return end

    def write(self, path):
        """The events sent, as a key file; the state lines seen go to
        PATH.log (battle steps left out)."""
        with open(path, 'w') as f:
            for fr, t in sorted(self.sent, key=lambda e: e[0]):
                f.write(f'{fr} {t}\n')
        with open(path + '.log', 'w') as f:
            for fr, kv in self.log:
                if kv['pha'] != '34':
                    f.write(format_line(fr, kv) + '\n')

def dump_log(d, f0, f1):
    """Prints the state lines (battle steps left out) and the events sent
    between frames f0 and f1: what a person fits a run by hand from."""
    for fr, kv in d.log:
        if f0 <= fr <= f1 and kv['pha'] != '34':
            print(format_line(fr, kv))
    for fr, t in d.sent:
        if f0 <= fr <= f1:
            print('  sent', fr, t)


def give_up(d, out, e):
    """A run that cannot be fitted: what it saw last is printed and the keys
    sent so far are written to out; exit status 3."""
    print(f'FIT FAIL: {e}', file=sys.stderr)
    dump_log(d, d.cur - 300, d.cur)
    d.write(out)
    sys.exit(3)


def keep(d, out, end):
    """A fitted run's keys to out and its frame count beside them (out.frames)."""
    d.write(out)
    open(out + '.frames', 'w').write(f'{end}\n')
