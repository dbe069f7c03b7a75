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

# The two files the game's fonts use (see src/platform/Fonts.cpp), each with
# whether its old-style 'kern' table is kept: FreeType applies Comic Neue's
# kerning from the full file and from a cut-down copy alike, so the widths
# match the desktop's. No fallback font is shipped: these two cover every
# character of the six language files.
FONTS = [
    ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", True),
    ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf", True),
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
    # A font dropped from the list must not ride along from an earlier build.
    keep = {os.path.basename(p) for p, _ in FONTS}
    for name in os.listdir(out_dir):
        if name.lower().endswith((".ttf", ".otf")) and name not in keep:
            os.remove(os.path.join(out_dir, name))
    stamp = os.path.join(out_dir, ".chars")
    text = "".join(chars) + "\nv2"
    if os.path.exists(stamp) and open(stamp, encoding="utf-8").read() == text and all(
        os.path.exists(os.path.join(out_dir, os.path.basename(p))) for p, _ in FONTS
    ):
        return
    for path, keep_kern in FONTS:
        options = subset.Options()
        options.layout_features = ["*"]
        options.hinting = True
        options.legacy_kern = keep_kern  # SDL_ttf without HarfBuzz kerns from the old 'kern' table
        options.retain_gids = True  # glyph numbers as in the full file, so hinting reads the same
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.glyph_names = False
        font = TTFont(path, recalcBBoxes=False, recalcTimestamp=False)  # every other figure as in the full file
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
