#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what it holds and
# what it depends on:  scripts/package-contents.sh BUILD_DIR
# Prints the path of the .deb on its last line.
set -euo pipefail
build=$(cd "${1:?usage: package-contents.sh BUILD_DIR}" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
out="$build/package-out"
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; exit 1; }
shopt -s nullglob
debs=("$out"/velmora_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one velmora_VERSION_amd64.deb in $out" >&2; ls "$out" >&2; exit 1; }
deb=${debs[0]}
fail=0
bad() { echo "package: $*" >&2; fail=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
has() { grep -qxF "./usr/$1" <<<"$contents" || bad "missing /usr/$1"; }
has bin/velmora
has share/applications/org.velmora.Velmora.desktop
has share/metainfo/org.velmora.Velmora.metainfo.xml
for f in "$src"/data/*; do has "share/velmora/data/$(basename "$f")"; done
for s in 16 22 24 32 48 64 128 256 512; do has "share/icons/hicolor/${s}x${s}/apps/velmora.png"; done
# Nothing of the build tree or the tests travels along.
grep -E '_tests$|/build/|\.a$' <<<"$contents" && bad "build files in the package"

[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || bad "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || bad "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//')
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libstdc++6 \
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-comic-neue; do
  grep -qxF "$p" <<<"$names" || bad "does not depend on $p (Depends: $depends)"
done
# Development packages are never runtime dependencies.
grep -q -- '-dev' <<<"$depends" && bad "depends on a development package: $depends"

# The desktop entry and the metainfo, as shipped, pass their validators.
x=$(mktemp -d)
trap 'rm -rf "$x"' EXIT
dpkg-deb -x "$deb" "$x"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$x/usr/share/applications/org.velmora.Velmora.desktop" || bad "desktop file"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$x/usr/share/metainfo/org.velmora.Velmora.metainfo.xml" >&2 || bad "metainfo"
fi
# Each icon is a PNG of its size.
for s in 16 48 512; do
  head -c 24 "$x/usr/share/icons/hicolor/${s}x${s}/apps/velmora.png" | od -An -tx1 | tr -d ' \n' |
    grep -q "^89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$s" "$s")" || bad "icon ${s}x${s} is not a ${s} px PNG"
done
[ $fail -eq 0 ] || exit 1
echo "$deb"
