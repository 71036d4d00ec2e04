#!/usr/bin/env bash
# Checks that a build installs and runs as an installed program: installs the build in BUILD_DIR
# (already built; nothing is rebuilt) into a temporary prefix, runs the hub scenario from another
# folder with the installed game, and checks that the installed game read its own files and that
# its screenshot shows the art (the same picture as the build tree's game, not the one without art).
# The installed game must also fetch the remote values it ships (data/RemoteConfigValues.json).
# Also builds the Debian package and checks that it depends on the libraries the game links against.
# Usage: tools/check-install.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: tools/check-install.sh BUILD_DIR}" && pwd)"
scenario="$root/tests/scenarios/launch/hub-screenshot.scn"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
mkdir -p "$tmp/elsewhere" "$tmp/no-art"
cp "$scenario" "$tmp/hub.scn"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/princess share/applications/princess-dressup.desktop \
         share/icons/hicolor/scalable/apps/princess-dressup.svg share/princess-dressup/data \
         share/princess-dressup/data/RemoteConfigValues.json; do
  [ -e "$prefix/$f" ] || { echo "install: $f is missing from the prefix"; exit 1; }
done

# play DATA_DIR [VAR=VALUE...]: the installed game runs the scenario from another folder.
play() {
  local data=$1
  shift
  (cd "$tmp/elsewhere" && env -u PRINCESS_FILES_DIR "$@" "$prefix/bin/princess" --headless --verbose \
    --scenario "$tmp/hub.scn" --data-dir "$data" --fresh) >"$data.log" 2>&1 || {
    cat "$data.log"
    echo "install: the installed game failed the scenario"
    exit 1
  }
}
play "$tmp/installed"
grep -qF "game files from $prefix/share/princess-dressup (the install)" "$tmp/installed.log" || {
  grep -F "game files from" "$tmp/installed.log" || true
  echo "install: the installed game did not read its files from the prefix"
  exit 1
}
grep -qF "RemoteConfig data loaded and ready for use" "$tmp/installed.log" || {
  grep -F "RemoteConfig" "$tmp/installed.log" || true
  echo "install: the installed game did not fetch the remote values it ships"
  exit 1
}
cp -r "$prefix/share/princess-dressup/data" "$tmp/no-art/data"
play "$tmp/without-art" PRINCESS_FILES_DIR="$tmp/no-art"
grep -qF "files folder $tmp/no-art: no art" "$tmp/without-art.log" || {
  echo "install: an override folder without art is not named in the log"
  exit 1
}
(cd "$tmp/elsewhere" && "$build/princess" --headless --scenario "$tmp/hub.scn" --data-dir "$tmp/built" --fresh >/dev/null)

cmp -s "$tmp/installed/hub.png" "$tmp/built/hub.png" || {
  echo "install: the installed game's hub differs from the build's"
  exit 1
}
if cmp -s "$tmp/installed/hub.png" "$tmp/without-art/hub.png"; then
  echo "install: the installed game's hub looks like a game without art"
  exit 1
fi

(cd "$build" && cpack -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
depends="$(dpkg-deb -f "$tmp"/package/princess-dressup_*.deb Depends)"
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 librsvg2-2 libsqlite3-0 fonts-dejavu-core; do
  [[ "$depends" == *"$lib"* ]] || { echo "install: the package does not depend on $lib ($depends)"; exit 1; }
done
echo "install: the installed game runs from another folder, shows its art and fetches its remote values; the package lists its libraries"
