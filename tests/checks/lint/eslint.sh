# ESLint finds nothing in any JavaScript file, as eslint.config.mjs says,
# with the packages Lint.NodePackages installed beside a copy of it.
npm=$build/tests/checks/Lint.NodePackages
tracked_files '*.js' '*.mjs' >"$work/files"
(cd "$source" && xargs -d '\n' "$npm/node_modules/.bin/eslint" --config "$npm/eslint.config.mjs" \
  --max-warnings 0 <"$work/files")
echo "eslint: $(wc -l <"$work/files") files, nothing to say"
