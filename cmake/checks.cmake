# The code checks (SUMORA_CHECKS): clang-tidy checks every file of the project's own targets and
# stops the build at its first finding (cmake/warnings.cmake), and the CTest test `format` fails
# when a tracked C++ file differs from what clang-format makes of it. Both read their rules from
# the files in the tree (.clang-tidy, .clang-format). Windows builds are checked against the
# mingw-w64 headers; the web build is not checked.
if(NOT SUMORA_CHECKS)
    return()
endif()

find_program(SUMORA_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
sumora_require(SUMORA_CLANG_TIDY PART "The code checks (SUMORA_CHECKS)" NEEDS clang-tidy
               PACKAGES clang-tidy SWITCH -DSUMORA_CHECKS=OFF)
find_program(SUMORA_CLANG_FORMAT NAMES clang-format clang-format-14)
sumora_require(SUMORA_CLANG_FORMAT PART "The code checks (SUMORA_CHECKS)" NEEDS clang-format
               PACKAGES clang-format SWITCH -DSUMORA_CHECKS=OFF)

# A change to any rule file checks everything again.
set(SUMORA_CLANG_TIDY_CONFIGS ${PROJECT_SOURCE_DIR}/.clang-tidy)
foreach(folder IN ITEMS app bench engine fuzz tests ui)
    file(GLOB_RECURSE configs LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/${folder}/.clang-tidy)
    list(APPEND SUMORA_CLANG_TIDY_CONFIGS ${configs})
endforeach()

# Every target's clang-tidy (sumora_tidy() in cmake/warnings.cmake). It is not part of `all`, so
# that the test command can run the tests while it checks.
add_custom_target(tidy)
