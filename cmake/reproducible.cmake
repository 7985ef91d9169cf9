# The same commit builds to the same bytes in any folder: the compiler writes paths under the
# source and build folders relative to them (in debug information and __FILE__), and the build
# folder, the compiler's working directory, as ".". Paths in the build folder are mapped by the
# second option, which takes precedence when the build folder lies inside the source folder.
# Time stamps come from SOURCE_DATE_EPOCH where a tool writes any (below).
add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.
)
# The mingw linker would write the time of linking into a Windows executable's header.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# Time stamps inside the packages (the Debian package, the Windows zip and installer) come from
# SOURCE_DATE_EPOCH. When the caller sets none, the last commit's time is used, or in sources
# without git history (a release tarball) midnight of the release date, so two packages of the
# same sources are the same bytes (cmake/source_date.cmake).
include(source_date)
sumora_source_date_epoch(SUMORA_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR} ${SUMORA_RELEASE_DATE})
# CPack reads this before it packs anything.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_project_config.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @SUMORA_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
