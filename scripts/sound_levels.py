#!/usr/bin/env python3
"""Levels of a raw capture from SDL's disk audio driver (16-bit, stereo,
44100 Hz, as the game's mixer opens it): RMS and peak in dBFS, each
channel's RMS, the stereo width (side over mid, in dB: -inf for mono) and
how long the loudest event stays within 30 dB of its peak. With --pause, the
level in 10 ms steps around the largest fall of the level from one second
to the next (a pause) and the largest rise after it (the resume), and the largest step from one sample to the
next there (a cut shows as a step of the signal's size).

    sound_levels.py CAPTURE.raw [SKIP_SECONDS] [--pause]
"""
import array
import math
import sys

RATE = 44100


def dbfs(v):
    return 20 * math.log10(v / 32768.0) if v > 0 else float("-inf")


def main():
    args = [a for a in sys.argv[1:] if a != "--pause"]
    pause = "--pause" in sys.argv
    path = args[0]
    skip = float(args[1]) if len(args) > 1 else 0.0
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    data = data[int(skip * RATE) * 2:]
    if len(data) < 2:
        print("empty capture")
        return 1
    left, right = data[0::2], data[1::2]
    peak = max(max(left), -min(left), max(right), -min(right))
    sq_l = sum(v * v for v in left)
    sq_r = sum(v * v for v in right)
    rms = math.sqrt((sq_l + sq_r) / len(data))
    # 50 ms windows: the loudest one, and the span of windows around it
    # within 30 dB of it (how long the loudest event lasts).
    win = RATE // 20
    levels = []
    for i in range(0, len(left) - win, win):
        m = 0
        for v in left[i:i + win]:
            m = max(m, abs(v))
        for v in right[i:i + win]:
            m = max(m, abs(v))
        levels.append(m)
    loudest = max(range(len(levels)), key=lambda k: levels[k]) if levels else 0
    floor = levels[loudest] / 31.6 if levels else 0
    a = b = loudest
    while a > 0 and levels[a - 1] > floor:
        a -= 1
    while b + 1 < len(levels) and levels[b + 1] > floor:
        b += 1
    print(f"seconds {len(left) / RATE:.1f}")
    print(f"rms {dbfs(rms):.1f} dBFS  (left {dbfs(math.sqrt(sq_l / len(left))):.1f}, "
          f"right {dbfs(math.sqrt(sq_r / len(right))):.1f})")
    print(f"peak {dbfs(peak):.2f} dBFS  ({peak})")
    print(f"loudest event at {skip + loudest * win / RATE:.2f} s lasts {(b - a + 1) * win / RATE:.2f} s")
    mid = sum((l + r) * (l + r) for l, r in zip(left, right))
    side = sum((l - r) * (l - r) for l, r in zip(left, right))
    width = 10 * math.log10(side / mid) if side > 0 and mid > 0 else float("-inf")
    print(f"stereo width (side/mid) {width:.1f} dB")
    if pause:
        pause_profile(left, right, skip)
    return 0


def pause_profile(left, right, skip):
    step = RATE // 100  # 10 ms
    lv = []
    for i in range(0, len(left) - step, step):
        sq = sum(v * v for v in left[i:i + step]) + sum(v * v for v in right[i:i + step])
        lv.append(math.sqrt(sq / (2 * step)))
    db = [dbfs(v) if v > 0 else -120.0 for v in lv]

    def avg(a, b):
        part = db[max(0, a):max(0, b)]
        return sum(part) / len(part) if part else -120.0

    def show(at, what):
        lo, hi = max(0, at - 5), min(len(db), at + 25)
        first = lo * step
        jump = max(abs(left[k + 1] - left[k]) for k in range(first, min(len(left) - 1, hi * step)))
        print(f"{what} at {skip + at * step / RATE:.2f} s, dBFS per 10 ms from 50 ms before:")
        print("  " + " ".join(f"{v:.0f}" for v in db[lo:hi]))
        print(f"  largest sample step there {jump}")

    # The pause: where the second after is the most below the second before;
    # the resume: the same upwards, after it.
    span = 100
    if len(db) < 3 * span:
        print("too short to find a pause")
        return
    drop = max(range(span, len(db) - span), key=lambda i: avg(i - span, i) - avg(i, i + span))
    show(drop, "pause")
    print(f"  level {avg(drop - span, drop):.1f} dBFS before, {avg(drop + 20, drop + span):.1f} dBFS while paused")
    if drop + 2 * span < len(db):
        rise = max(range(drop + span // 2, len(db) - span), key=lambda i: avg(i, i + span) - avg(i - span, i))
        show(rise, "resume")


if __name__ == "__main__":
    sys.exit(main())
