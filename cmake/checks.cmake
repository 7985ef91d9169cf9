# The code checks of the dev build (SUMORA_CHECKS): clang-tidy runs beside the compiler on every
# file of the project's own targets and stops the build at its first finding, and the CTest test
# `format` fails when a tracked C++ file differs from what clang-format makes of it. Both read
# their rules from the files at the top of the tree (.clang-tidy, .clang-format).
if(NOT SUMORA_CHECKS)
    return()
endif()

find_program(SUMORA_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
sumora_require(SUMORA_CLANG_TIDY PART "The code checks (SUMORA_CHECKS)" NEEDS clang-tidy
               PACKAGES clang-tidy SWITCH -DSUMORA_CHECKS=OFF)
find_program(SUMORA_CLANG_FORMAT NAMES clang-format clang-format-14)
sumora_require(SUMORA_CLANG_FORMAT PART "The code checks (SUMORA_CHECKS)" NEEDS clang-format
               PACKAGES clang-format SWITCH -DSUMORA_CHECKS=OFF)

# sumora_warnings() hands this to each of the project's targets. clang-tidy's count of what it
# found in system headers (and then left out) is dropped, so a clean file prints nothing.
set(SUMORA_CLANG_TIDY_COMMAND
    ${CMAKE_CURRENT_LIST_DIR}/../tools/clang_tidy_quiet.sh ${SUMORA_CLANG_TIDY}
    --quiet --warnings-as-errors=*)
