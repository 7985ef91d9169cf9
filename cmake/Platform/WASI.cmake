# The WebAssembly System Interface as CMake's platform (see cmake/wasm32-wasi.cmake): an
# executable is a .wasm module, libraries are static archives only.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
