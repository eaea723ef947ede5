# npm installs what the checks of the JavaScript and the web page use,
# pinned in package-lock.json, into the check's own folder, where those
# checks read it: npm ci, which fails when package.json and the lockfile
# disagree, runs no package's scripts, and keeps what it fetched in
# KARTOTEKA_NPM_CACHE (/var/cache/kartoteka/npm when unset) where that may
# be written.
needs npm
cache=${KARTOTEKA_NPM_CACHE:-/var/cache/kartoteka/npm}
mkdir -p "$cache" 2>/dev/null || cache=$work/npm-cache
cp "$source"/{package.json,package-lock.json,eslint.config.mjs} "$work/"
(cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --cache "$cache" --prefer-offline)
