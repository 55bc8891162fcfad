#!/bin/sh
# A game started on a data folder another process holds says so in one line
# and exits with status 1, leaving the folder as it was; once the holder is
# gone the folder is free again.
#   second_game_on_a_locked_folder.sh <folder> <command that starts the game...>
set -u
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder"
echo keep >"$folder/vestrama.xml.tmp.AbC123"
out=$(flock "$folder/lifegame.lock" env LIFE_DATAFOLDER="$folder" "$@" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 1 ] || { echo "FAIL: status $rc, not 1"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c '另一个游戏正在使用数据文件夹')" -eq 1 ] || { echo "FAIL: no one-line message"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || { echo "FAIL: more than one line"; exit 1; }
[ -f "$folder/vestrama.xml.tmp.AbC123" ] || { echo "FAIL: the holder's temporary file was removed"; exit 1; }
# The holder is gone: the game starts and clears the stale file.
env LIFE_DATAFOLDER="$folder" "$@" >/dev/null 2>&1 || { echo "FAIL: the free folder did not start"; exit 1; }
[ ! -e "$folder/vestrama.xml.tmp.AbC123" ] || { echo "FAIL: the stale temporary file stayed"; exit 1; }
echo ok
