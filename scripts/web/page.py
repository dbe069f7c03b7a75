#!/usr/bin/env python3
"""Lays out the browser page: scripts/web/page.py TREE ICONS WEB OUT

Copies the program's files from the build TREE (velmora.js, .wasm, .data)
and the application icons from ICONS (hicolor/NxN/apps/velmora.png) under
names that carry a hash of their contents, so a new build never meets an old
file in a cache; fills the page's own files from WEB (index.html, sw.js,
manifest.webmanifest) with those names, their sizes and the build's id; and
writes a brotli and a gzip copy beside every file, for the server to send as
they are. OUT holds nothing else.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:12]


def main():
    tree, icons, web, out = sys.argv[1:5]
    os.makedirs(out)
    files = {}  # logical name -> {"url": hashed name, "size": bytes}

    def place(src, name):
        stem, ext = os.path.splitext(name)
        url = f"{stem}.{digest(src)}{ext}"
        shutil.copyfile(src, os.path.join(out, url))
        files[name] = {"url": url, "size": os.path.getsize(src)}

    for name in ("velmora.js", "velmora.wasm", "velmora.data"):
        place(os.path.join(tree, name), name)
    for size in (48, 256, 512):
        src = os.path.join(icons, "hicolor", f"{size}x{size}", "apps", "velmora.png")
        place(src, f"icon-{size}.png")

    build = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:12]
    fill = {
        "@VELMORA_BUILD@": build,
        "@VELMORA_FILES@": json.dumps(files, sort_keys=True),
    }
    for name in ("index.html", "sw.js", "manifest.webmanifest"):
        with open(os.path.join(web, name), encoding="utf-8") as f:
            text = f.read()
        for key, value in fill.items():
            text = text.replace(key, value)
        for logical, f in files.items():
            text = text.replace("@" + logical + "@", f["url"])
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)

    # Precompressed copies, the smaller the better: it is done once a build.
    # Pictures are compressed already; a copy is kept only where it is smaller.
    for name in sorted(os.listdir(out)):
        if name.endswith(".png"):
            continue
        path = os.path.join(out, name)
        subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)
        with open(path + ".gz", "wb") as gz:
            subprocess.run(["gzip", "-9", "-n", "-c", path], stdout=gz, check=True)
        for copy in (path + ".br", path + ".gz"):
            if os.path.getsize(copy) >= os.path.getsize(path):
                os.remove(copy)
    print(f"web: build {build}")


if __name__ == "__main__":
    main()
