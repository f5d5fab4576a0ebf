#!/usr/bin/env bash
# Installs what building, running and testing need from Debian's registry.
# Idempotent: when every package and the locales the tests run under are present it returns at once.
set -euo pipefail

# The IPA fonts stand in for the program's Japanese faces in the tests' prefix (tools/fonts.reg),
# and DejaVu is the face Wine draws a missing Western face in, linked there to the IPA one.
packages=(
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  wine wine32:i386 wine64 xvfb xauth locales
  fonts-ipafont fonts-ipafont-gothic fonts-dejavu-core imagemagick x11-apps x11-utils xdotool
  cmake g++ googletest fp-utils clang libclang-rt-14-dev zip unzip python3
  libz-mingw-w64-dev zlib1g-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes the system's language and code page from the locale: the tests run under Japanese
# (932), Western (1252), Chinese (936) and Korean (949) Windows.
locales=(ja_JP en_US zh_CN ko_KR)
present=$(locale -a 2>/dev/null || true)
absent=()
for l in "${locales[@]}"; do
  grep -qix "$l\.utf-\?8" <<<"$present" || absent+=("$l")
done
if [ ${#absent[@]} -gt 0 ]; then
  echo "deps: generating ${absent[*]/%/.UTF-8}"
  for l in "${absent[@]}"; do
    $sudo sed -i "s/^# *$l.UTF-8 /$l.UTF-8 /" /etc/locale.gen
    grep -q "^$l.UTF-8 " /etc/locale.gen || echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen >/dev/null
fi
