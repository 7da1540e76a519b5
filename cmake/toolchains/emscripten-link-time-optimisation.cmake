# Loaded after CMake's Clang rules (CMAKE_USER_MAKE_RULES_OVERRIDE_CXX), which
# choose ThinLTO. Debian's emscripten ships its system libraries prebuilt in a
# frozen cache, for full LTO only (sysroot/lib/wasm32-emscripten/lto): a
# ThinLTO link asks for libraries that it cannot build.
set(CMAKE_CXX_COMPILE_OPTIONS_IPO "-flto")
