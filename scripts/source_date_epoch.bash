# Sourced by the scripts that build what users download, after they set `root`, so that the same
# commit builds the same bytes: SOURCE_DATE_EPOCH, the time that compilers, linkers and packers
# write in place of the clock's, is exported as the time of the commit checked out. Outside a git
# checkout (a source archive) it is the newest source file's time; one already set is kept.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! { [ -e "$root/.git" ] && SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); }; then
    SOURCE_DATE_EPOCH=$(find "$root" \( -path "$root/build*" -o -path "$root/out" -o -name node_modules \) \
      -prune -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1)
  fi
  export SOURCE_DATE_EPOCH
fi
