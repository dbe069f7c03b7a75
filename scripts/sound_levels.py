#!/usr/bin/env python3
"""Levels of a raw capture from SDL's disk audio driver (16-bit, stereo,
44100 Hz, as the game's mixer opens it): RMS and peak in dBFS, each
channel's RMS, and how long the loudest event stays within 30 dB of its peak.

    sound_levels.py CAPTURE.raw [SKIP_SECONDS]
"""
import array
import math
import sys

RATE = 44100


def dbfs(v):
    return 20 * math.log10(v / 32768.0) if v > 0 else float("-inf")


def main():
    path = sys.argv[1]
    skip = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
