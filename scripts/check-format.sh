#!/usr/bin/env bash
# Checks that the C++ lines a change writes are laid out as .clang-format says.
# Only the lines the change adds or edits are looked at: the rest of the tree
# keeps its hand layout (tables, one-line blocks) until someone edits it.
#   bash scripts/check-format.sh           the change since the branch left main,
#                                          uncommitted edits included; on main
#                                          itself, the last commit
#   bash scripts/check-format.sh <commit>  the change since <commit>
# With nothing to compare with (a clone of a single commit) it checks nothing.
# It prints what clang-format would write instead and exits with status 1;
# `git diff -U0 <commit> | clang-format-diff -p1 -i` applies that.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format-diff >/dev/null 2>&1; then
  echo "format: clang-format-diff is missing (Debian package clang-format: bash scripts/setup.sh)" >&2
  exit 1
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "format: not a git checkout, nothing to compare with; not checked"
  exit 0
fi
base="${1:-}"
if [ -z "$base" ]; then
  head=$(git rev-parse HEAD)
  for ref in main origin/main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$ref" 2>/dev/null || true)
      break
    fi
  done
  if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base=$(git rev-parse -q --verify "HEAD~1^{commit}" || true)
  fi
fi
if [ -z "$base" ]; then
  echo "format: a single commit, nothing to compare with; not checked"
  exit 0
fi
# -M: a moved or renamed file counts only its edited lines.
out=$(git diff -M -U0 --no-color "$base" -- '*.cpp' '*.h' | clang-format-diff -p1)
if [ -n "$out" ]; then
  printf '%s\n' "$out"
  echo "format: the lines above, changed since $(git rev-parse --short "$base"), are not laid out as .clang-format says" >&2
  exit 1
fi
echo "format: the lines changed since $(git rev-parse --short "$base") are laid out as .clang-format says"
