# WebAssembly with Debian's emscripten; programs and tests run under Node.
# Debian's emscripten finds its JavaScript tools (the acorn optimiser run at
# link time) through NODE_PATH only, so every link and every run gets it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ZELK_NODE_PATH /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${ZELK_NODE_PATH})
find_program(ZELK_NODE node REQUIRED)
# Every executable is a program for Node (the page sets its own): one file
# compiled synchronously, as Debian's Node runs it, with no .wasm beside it
# to fetch; the host's files directly. EXIT_RUNTIME: by default a return
# from main leaves the runtime alive and never runs the C library's exit,
# so whatever stdio still buffered (all of a fully buffered standard output)
# was lost, whatever the status.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-sSINGLE_FILE=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1")
set(CMAKE_CROSSCOMPILING_EMULATOR env NODE_PATH=${ZELK_NODE_PATH} ${ZELK_NODE})
