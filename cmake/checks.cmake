# The code checks (SUMORA_CHECKS): clang-tidy checks every file of the project's own targets and
# stops the build at its first finding (cmake/warnings.cmake), and the CTest test `format` fails
# when a tracked C++ file differs from what clang-format makes of it. Both read their rules from
# the files in the tree (.clang-tidy, .clang-format). Windows builds are checked against the
# mingw-w64 headers; the web build is not checked.
if(NOT SUMORA_CHECKS)
    return()
endif()

# clang-tidy 22 or later: it leaves the system headers (Qt, GoogleTest, the standard library) out
# of its walk, which makes it three to four times as quick as Debian 12's clang-tidy 14, and the
# rules in .clang-tidy name its checks.
function(sumora_clang_tidy_major program out)
    execute_process(COMMAND ${program} --version OUTPUT_VARIABLE text RESULT_VARIABLE result)
    string(REGEX MATCH "version ([0-9]+)" match "${text}")
    if(result EQUAL 0 AND match)
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} 0 PARENT_SCOPE)
    endif()
endfunction()

find_program(SUMORA_CLANG_TIDY NAMES clang-tidy-22 clang-tidy)
if(SUMORA_CLANG_TIDY)
    sumora_clang_tidy_major(${SUMORA_CLANG_TIDY} tidy_major)
    if(tidy_major LESS 22)
        # An older clang-tidy found by an earlier configure: look for the newer one again.
        unset(SUMORA_CLANG_TIDY CACHE)
        find_program(SUMORA_CLANG_TIDY NAMES clang-tidy-22)
    endif()
endif()
sumora_require(SUMORA_CLANG_TIDY PART "The code checks (SUMORA_CHECKS)" NEEDS clang-tidy-22
               PACKAGES clang-tidy-22 SWITCH -DSUMORA_CHECKS=OFF)
sumora_clang_tidy_major(${SUMORA_CLANG_TIDY} tidy_major)
if(tidy_major LESS 22)
    message(FATAL_ERROR "The code checks (SUMORA_CHECKS) need clang-tidy 22 or later, and "
                        "${SUMORA_CLANG_TIDY} is older. Install the Debian package clang-tidy-22, "
                        "or configure with -DSUMORA_CHECKS=OFF.")
endif()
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
