#!/usr/bin/python3
"""Cuts the game's font files down to the characters it can draw.

Usage: subset_fonts.py DATA_DIR OUT_DIR

The characters are those of the language files in DATA_DIR, of the game's
sources (texts drawn straight from the code), printable ASCII and Latin-1.
Glyph advances, kerning and hinting are kept, so every text measures and
draws exactly as with the full files. Only the files the font table resolves
to on the desktop are shipped: they cover every character the texts use, so
the browser needs no fallback face.
"""
import glob
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONTS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
]


def wanted_characters(data_dir, src_dir):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100))
    chars |= set("\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u20ac")
    files = glob.glob(os.path.join(data_dir, "*.ini"))
    files += glob.glob(os.path.join(src_dir, "**", "*.cpp"), recursive=True)
    files += glob.glob(os.path.join(src_dir, "**", "*.h"), recursive=True)
    for path in files:
        with open(path, encoding="utf-8") as f:
            chars |= set(f.read())
    return sorted(c for c in chars if ord(c) >= 0x20)


def main():
    data_dir, out_dir = sys.argv[1], sys.argv[2]
    src_dir = os.path.join(os.path.dirname(os.path.abspath(data_dir)), "src")
    chars = wanted_characters(data_dir, src_dir)
    os.makedirs(out_dir, exist_ok=True)
    stamp = os.path.join(out_dir, ".chars")
    text = "".join(chars)
    if os.path.exists(stamp) and open(stamp, encoding="utf-8").read() == text and all(
        os.path.exists(os.path.join(out_dir, os.path.basename(p))) for p in FONTS
    ):
        return
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = True
    options.legacy_kern = True  # SDL_ttf reads the old 'kern' table
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    for path in FONTS:
        font = TTFont(path)
        missing = [c for c in chars if c.isprintable() and ord(c) not in font.getBestCmap()]
        sub = subset.Subsetter(options)
        sub.populate(unicodes=[ord(c) for c in chars])
        sub.subset(font)
        font.save(os.path.join(out_dir, os.path.basename(path)))
        used = [c for c in chars if c not in missing]
        print(f"web: {os.path.basename(path)}: {len(used)} characters, "
              f"{os.path.getsize(os.path.join(out_dir, os.path.basename(path)))} bytes")
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
