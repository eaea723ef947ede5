# Every JavaScript file, and the web page and its style, is formatted as
# Prettier formats it, with the packages Lint.NodePackages installed.
npm=$build/tests/checks/Lint.NodePackages
tracked_files '*.js' '*.mjs' '*.html' '*.css' >"$work/files"
(cd "$source" && xargs -d '\n' "$npm/node_modules/.bin/prettier" --check <"$work/files")
