#!/usr/bin/env bash
# Builds the release twice, from two fresh clones of the commit checked out, in two folders of
# different depths, and compares what each put in out/: the same commit gives the same bytes.
# Usage: check_reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
# A source archive has no commit to clone.
[ -e "$source/.git" ] || { echo "not a git checkout: nothing to clone"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Run as root on a checkout another user owns, git wants to be told the checkout is safe.
git() { command git -c safe.directory='*' "$@"; }
commit=$(git -C "$source" rev-parse HEAD)
for clone in "$scratch/one" "$scratch/second/two"; do
  git clone -q --no-checkout "$source" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  "$clone/scripts/release" >"$clone.log" 2>&1 || { cat "$clone.log"; exit 1; }
done
diff "$scratch/one/out/SHA256SUMS" "$scratch/second/two/out/SHA256SUMS"
diff <(cd "$scratch/one/out" && ls) <(cd "$scratch/second/two/out" && ls)
echo "two clones of $commit built the same files:"
cat "$scratch/one/out/SHA256SUMS"
