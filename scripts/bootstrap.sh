#!/usr/bin/env bash
# Turns a fresh Debian 12 machine into a build and test machine for downloader.
# Idempotent: on a ready machine it only checks and returns within seconds.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
third_party_src="${KORVEL_DEPS_CACHE:-$here/build/third_party}/src"

packages=(
  g++-mingw-w64-i686-posix mingw-w64-tools
  wine wine32:i386 wine64
  xvfb xcompmgr xdotool x11-utils imagemagick
  fonts-wqy-microhei fonts-thai-tlwg fonts-dejavu-core fonts-dejavu-extra fonts-noto-core
  7zip rapidjson-dev libstb-dev googletest
  cmake ninja-build g++ clang libclang-rt-14-dev
  python3 python3-pytest python3-pil python3-fonttools openssl curl dpkg-dev locales
)

need_root() { [ "$(id -u)" = 0 ] || { echo "bootstrap: run as root" >&2; exit 1; }; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  need_root
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  # Source packages need deb-src entries mirroring the deb ones.
  if [ -f /etc/apt/sources.list.d/debian.sources ] && [ ! -f /etc/apt/sources.list.d/korvel-deb-src.sources ] \
     && ! grep -q '^Types:.*deb-src' /etc/apt/sources.list.d/debian.sources; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      > /etc/apt/sources.list.d/korvel-deb-src.sources
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Locales used by language tests (display language under Wine follows LC_ALL).
if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
  need_root
  for l in en_US zh_CN zh_TW ja_JP ko_KR de_DE ru_RU ar_SA th_TH; do
    sed -i "s/^# *\(${l}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  done
  locale-gen >/dev/null
fi

# Debian source packages for curl and the 7z decoder, unpacked once.
fetch_source() {
  local pkg=$1 marker=$2
  if ! compgen -G "$third_party_src/$marker" >/dev/null; then
    mkdir -p "$third_party_src"
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
      need_root
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        > /etc/apt/sources.list.d/korvel-deb-src.sources
      apt-get update -qq
    fi
    (cd "$third_party_src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
      apt-get update -qq
      (cd "$third_party_src" && apt-get source -qq "$pkg" >/dev/null)
    }
  fi
}
fetch_source curl 'curl-*/lib/easy.c'
fetch_source 7zip '7zip-*/C/7zDec.c'

echo "bootstrap: ready"
