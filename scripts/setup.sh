#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12 (as root or through sudo).
#   bash scripts/setup.sh         everything: the game, the tests, the benchmarks and the soak run
#   bash scripts/setup.sh --game  only what building and playing the game needs
#   bash scripts/setup.sh --pictures  also what redrawing the pictures needs
#                                     (python3 scripts/draw_pictures.py)
set -euo pipefail
GAME_PKGS=(build-essential cmake pkg-config
           libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
           libcurl4-openssl-dev libssl-dev libpugixml-dev libfontconfig-dev
           fontconfig fonts-wqy-microhei fonts-dejavu-core ca-certificates python3)
# clang with its sanitizer and libFuzzer runtimes: the soak run (scripts/soak.sh);
# clang-format: the layout check of changed lines (scripts/check-format.sh).
TEST_PKGS=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format)
case "${1:-}" in
  --game) PKGS=("${GAME_PKGS[@]}") ;;
  "") PKGS=("${GAME_PKGS[@]}" "${TEST_PKGS[@]}") ;;
  --pictures) PKGS=("${GAME_PKGS[@]}" "${TEST_PKGS[@]}" python3-pil) ;;
  *) echo "usage: bash scripts/setup.sh [--game | --pictures]" >&2; exit 2 ;;
esac
# Packages of `list...` that are not installed, into the array `missing`.
find_missing() {
  missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
}
find_missing "${PKGS[@]}"
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    # Without sudo every install asks for the root password: ask once for
    # everything the game, the tests and the soak need, not only this list.
    ALL=("${GAME_PKGS[@]}" "${TEST_PKGS[@]}")
    [ "${1:-}" = "--pictures" ] && ALL+=(python3-pil)
    find_missing "${ALL[@]}"
    # The command to start again: the script that called this one, else this one.
    again="bash scripts/setup.sh${1:+ $1}"
    parent=$(tr '\0' ' ' </proc/$PPID/cmdline 2>/dev/null || true)
    case "$parent" in
      *scripts/play.sh*|*scripts/test.sh*|*scripts/soak.sh*) again="bash scripts/${parent##*scripts/}"; again=${again% } ;;
    esac
    {
      echo "setup: sudo is not installed, so the packages must be installed as root."
      echo "setup: this installs at once everything the game, the tests and the soak need:"
      echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'"
      echo "setup: then run again: $again"
    } >&2
    exit 1
  fi
  SUDO=(sudo)
fi
"${SUDO[@]}" apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
