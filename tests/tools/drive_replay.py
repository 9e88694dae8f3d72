#!/usr/bin/env python3
"""A run played live through --drive (tools/fit/drive.py) and the keys it
sent played again with --input: the two go through the same states, frame
for frame, and a line for a frame already played is refused.

  drive_replay.py BIN ASSETS KEYS FRAMES
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'fit'))
from drive import Driver, parse_line  # noqa: E402

bin_, assets, keys, frames = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
events = []
for line in open(keys):
    line = line.strip()
    if line and not line.startswith('#'):
        f, rest = line.split(None, 1)
        if int(f) < frames:
            events.append((int(f), rest))

with tempfile.TemporaryDirectory() as tmp:
    live_data, again_data = os.path.join(tmp, 'live'), os.path.join(tmp, 'again')
    os.mkdir(live_data)
    os.mkdir(again_data)
    watched = 'hensu.kLogicalMap'
    d = Driver(bin_, assets, live_data, frames=frames + 10, args=('--dump-values', watched))
    d.play(events, 0)
    d.run_to(frames - 1)
    # the driver is told no when it sends a frame the game has played
    d.proc.stdin.write(f'{d.cur} key down a\ngo {d.cur + 1}\n')
    refusal = d.proc.stdout.readline()
    if not refusal.startswith('error ') or 'already been played' not in refusal:
        sys.exit(f'FAIL: a line for frame {d.cur} was not refused: {refusal!r}')
    out = os.path.join(tmp, 'sent.keys')
    d.write(out)
    d.close(1)
    trace, report = os.path.join(tmp, 'again.trace'), os.path.join(tmp, 'again.dump')
    subprocess.run([bin_, '--headless', '--unpaced', '--assets', assets, '--frames', str(frames), '--seed', '7',
                    '--lang', 'en', '--data', again_data, '--input', out, '--trace', trace,
                    '--dump', report, '--dump-values', watched],
                   stderr=subprocess.DEVNULL, check=True)
    # the live lines carry the watched value as the report writes it
    reported = next(l.split()[1] for l in open(report) if l.startswith(watched + ' '))
    if d.values() != [reported]:
        sys.exit(f'FAIL: the live line gives {watched} as {d.values()}, the report as {reported}')

    def states(lines):
        seen, last = [], None
        for f, kv in lines:
            kv = {k: v for k, v in kv.items() if k not in ('hp', 'lv', 'val')}
            if kv != last and f < frames - 1:
                seen.append((f, kv))
            last = kv
        return seen

    live = states(d.log)
    again = states(parse_line(l) for l in open(trace))
    if live != again:
        for k, (a, b) in enumerate(zip(live, again)):
            if a != b:
                sys.exit(f'FAIL: state {k} differs: live {a} / played again {b}')
        sys.exit(f'FAIL: {len(live)} states live, {len(again)} played again')
    if len(live) < 20:
        sys.exit(f'FAIL: only {len(live)} states seen')
print(f'ok: {len(live)} states, {len(d.sent)} events')
