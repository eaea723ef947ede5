# cppcheck finds nothing in any C++ source.
needs cppcheck
tracked_files '*.cpp' >"$work/files"
(cd "$source" && xargs -d '\n' cppcheck --quiet --error-exitcode=1 --inline-suppr \
  --enable=warning,style,performance,portability --std=c++20 \
  --language=c++ --library=googletest --library=posix -I . -I tests \
  <"$work/files")
echo "cppcheck: $(wc -l <"$work/files") files, nothing to say"
