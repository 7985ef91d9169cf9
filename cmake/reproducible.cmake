# The same commit builds to the same bytes in any folder: the compiler writes paths under the
# source and build folders relative to them (in debug information and __FILE__), and the build
# folder, the compiler's working directory, as ".". Paths in the build folder are mapped by the
# second option, which takes precedence when the build folder lies inside the source folder.
# Time stamps come from SOURCE_DATE_EPOCH where a tool writes any (see cmake/packaging.cmake).
add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.
)
