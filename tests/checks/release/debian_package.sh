# The .deb of Release.Packages: lintian finds nothing, pedantic and
# informational tags included; and it is labelled for its architecture
# and with the changelog's version. (Its Installed-Size is dpkg's own
# sum, which the project does not set.)
begin_release_check
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] ||
  fail "$deb is not labelled $arch"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
  fail "$deb is not version $version"
echo "$deb: lintian-clean, $arch, $version"
