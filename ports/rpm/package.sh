# shellcheck shell=bash disable=SC2154,SC2034 # the variables are the callers'
# The RPM, as a package of kartoteka: what packaging/make_packages.sh runs
# to make it and the release checks read of it. A port's package.sh
# defines these functions, each run in a shell of its own.

here=$(dirname "${BASH_SOURCE[0]}")

# rpm's name for the Debian architecture ARCH, from the table beside this
# file; "-" where no RPM is made.
rpm_architecture() {
  awk -v arch="$1" '$1 == arch { name = $2 } END { print name ? name : "-" }' \
    "$here/architectures"
}

# For a check of the release (after begin_release_check), rpm's name for
# $arch, and its RPM in $packages.
rpm_of_release() {
  rpm_arch=$(rpm_architecture "$arch")
  rpm_package=$packages/$(package_files "$arch" "$version")
}

# Makes the package, run by make_packages.sh at the top of the clone, into
# $out, from the source tarball there, in its temporary folder $tmp; for
# the Debian $target, when one is given, without the tests, which ran in
# the .deb's build. From a copy in $tmp: rpm's own steps do not quote the
# tarball's folder, which may hold a blank. On a system without rpm's
# database of the build dependencies, such as Debian, --nodeps says not to
# look there.
make_package() {
  local rpm_arch options=(--nodeps --define "_topdir $tmp/rpmbuild" --define "_tmppath $tmp")
  rpm_arch=$(rpm_architecture "${target:-$(dpkg --print-architecture)}")
  [ "$rpm_arch" != - ] || return 0
  if [ -n "$target" ]; then
    options+=(--target "$rpm_arch" --define "kartoteka_debian_arch $target")
  fi
  [ "$nocheck" != true ] || options+=(--without check)
  cp "$out/kartoteka-$version.tar.gz" "$tmp/"
  rpmbuild -tb "${options[@]}" "$tmp/kartoteka-$version.tar.gz"
  mv "$tmp"/rpmbuild/RPMS/*/kartoteka-*.rpm "$out/"
}

# The files it makes for the Debian architecture ARCH and the release
# VERSION, one a line; none where no RPM is made.
package_files() {
  local rpm_arch
  rpm_arch=$(rpm_architecture "$1")
  [ "$rpm_arch" = - ] || echo "kartoteka-$2-1.$rpm_arch.rpm"
}

# Whether its build runs the tests, with the Debian TARGET or none.
package_runs_tests() { [ -z "$1" ]; }

# The times of PACKAGE's files and of its build, one a line, in seconds.
package_times() { rpm -qp --qf '%{BUILDTIME}\n[%{FILEMTIMES}\n]' "$1"; }

# The mode and owner of each of PACKAGE's files, as "-rw-r--r-- root:root".
package_owners() {
  rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME}\n]' "$1"
}

# Extracts PACKAGE into FOLDER and prints its program's path.
package_program() {
  mkdir -p "$2"
  rpm2cpio "$1" | (cd "$2" && cpio -id --quiet)
  echo "$2/usr/bin/kartoteka"
}

# Its checks that read what Release.Packages made, which Cross.Packages
# runs on each target's packages too.
package_checks() { printf '%s\n' "$here/checks/fields.sh" "$here/checks/link_fields.sh"; }
