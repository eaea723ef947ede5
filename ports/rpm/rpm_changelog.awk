# Writes a Debian changelog, read on standard input, as the entries of an
# RPM's %changelog, newest first: a heading with the date, the maintainer
# and VERSION-1, then the items, "- " where Debian has "  * ".
/^[^ ]/ {
  version = $2
  gsub(/[()]/, "", version)
  items = ""
  next
}
/^  \* / { sub(/^  \* /, "- "); items = items $0 "\n"; next }
/^    / { sub(/^    /, "  "); items = items $0 "\n"; next }
/^ -- / {
  line = substr($0, 5)
  at = index(line, ">  ")
  maintainer = substr(line, 1, at)
  split(substr(line, at + 3), date, /[ ,]+/)
  # From "Tue, 22 Dec 2026 ..." to "Tue Dec 22 2026".
  printf "* %s %s %s %s %s - %s-1\n%s\n", date[1], date[3], date[2], date[4],
    maintainer, version, items
}
