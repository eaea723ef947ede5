# Builds and tests the source with the C++ compiler of the variant, warnings
# as errors.
needs "$1"
cmake -S "$source" -B "$work/build" -DCMAKE_CXX_COMPILER="$1" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$work/build" --parallel
ctest --test-dir "$work/build" --output-on-failure --no-tests=error
