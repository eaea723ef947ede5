# shellcheck shell=bash disable=SC2154 # the variables are archives.sh's
# The Windows zip, sourced by packaging/archives.sh: kartoteka.exe,
# LICENSE.txt and README.txt, both texts with CR LF line ends, as Windows'
# own editors read them.

# The licences of what a Windows program holds of the MinGW-w64 run-time
# and of libgcc, which ask to be passed on with it, copied from Debian's
# packages of them.
windows_licences() {
  local mingw=/usr/share/doc/mingw-w64-common/copyright
  local gcc=/usr/share/doc/gcc-mingw-w64-base/copyright
  echo "The parts of other projects that kartoteka.exe holds, and their licences,"
  echo "as Debian gives them in $mingw and $gcc:"
  echo
  awk -v RS= -v ORS='\n\n' '/\nLicense: (ZPL-2\.1|Lucent|David-Gay)\n/' "$mingw" |
    sed 's/^ //; s/^\.$//'
  echo "GCC's run-time library, libgcc, is under the GNU General Public License,"
  echo "version 3 or later (https://www.gnu.org/licenses/gpl-3.0.html), with the"
  echo "GCC Runtime Library Exception, version 3.1:"
  echo
  sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' "$gcc"
}

folder=$tree/zip
mkdir "$folder"
docs=$installed/share/doc/kartoteka
cp "$installed/bin/kartoteka.exe" "$folder/"
windows_licences >"$tree/windows-licences.txt"
licences "$docs"/{LICENSE,copyright} "$tree/windows-licences.txt" | sed 's/$/\r/' \
  >"$folder/LICENSE.txt"
processor="64-bit Windows (x86-64)"
[ "$arch" = windows-x86_64 ] || processor="32-bit Windows (x86)"
sed "s/@VERSION@/${name#kartoteka-}/; s/@PROCESSOR@/$processor/; s/\$/\r/" \
  "$(dirname "${BASH_SOURCE[0]}")/README.txt.in" >"$folder/README.txt"
chmod 0644 "$folder"/*
chmod 0755 "$folder/kartoteka.exe"
pack_zip "$folder" kartoteka.exe LICENSE.txt README.txt
