# The package's dates from the release date, checked against coreutils' date: the seconds since
# 1970, the changelog's form with its weekday, and the fallback time of a source tree without git
# history.
# cmake -DMODULE=<cmake/source_date.cmake> -DWORK_DIR=<scratch folder> -P source_date_check.cmake
include(${MODULE})
set(failures "")

function(date_says out_var)
    execute_process(COMMAND date -u ${ARGN} OUTPUT_VARIABLE said
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "date -u ${ARGN} failed")
    endif()
    set(${out_var} "${said}" PARENT_SCOPE)
endfunction()

# The epoch, the ends of months and years, leap days of ordinary and century years, and the
# month that starts the computed year.
foreach(date 1970-01-01 1999-12-31 2000-02-29 2000-03-01 2024-02-29 2026-12-16 2100-03-01
             2101-01-09)
    sumora_date_epoch(seconds ${date})
    date_says(expected -d "${date}" +%s)
    if(NOT seconds STREQUAL expected)
        string(APPEND failures "\n  ${date}: ${seconds} seconds, date says ${expected}")
    endif()
    sumora_changelog_date(written ${date})
    date_says(expected -R -d "${date}")
    if(NOT written STREQUAL expected)
        string(APPEND failures "\n  ${date}: \"${written}\", date says \"${expected}\"")
    endif()
endforeach()

# A source tree without git history falls back to midnight of the release date.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
sumora_source_date_epoch(seconds ${WORK_DIR} 2026-12-16)
date_says(expected -d 2026-12-16 +%s)
if(NOT seconds STREQUAL expected)
    string(APPEND failures "\n  without git history: ${seconds}, expected ${expected}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

if(failures)
    message(FATAL_ERROR "package dates:${failures}")
endif()
