# Dates of the release, for the time stamps of the package and the dates of its documents.

# sumora_date_epoch(<out_var> <YYYY-MM-DD>)
# The seconds from 1970-01-01 to midnight UTC of that day (a Gregorian date from 1970 on).
function(sumora_date_epoch out_var date)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "\"${date}\" is not a date written YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Without their leading zeros, which math() might read as octal.
    string(REGEX REPLACE "^0" "" month "${month}")
    string(REGEX REPLACE "^0" "" day "${day}")
    # Days from the civil date: the year counted from March, so that the leap day comes last,
    # in 400-year eras of 146097 days; day 0 is 1970-01-01, 719468 days after 0000-03-01.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(${out_var} ${seconds} PARENT_SCOPE)
endfunction()

# sumora_changelog_date(<out_var> <YYYY-MM-DD>)
# Midnight UTC of that day as a Debian changelog writes it: "Wed, 16 Dec 2026 00:00:00 +0000".
function(sumora_changelog_date out_var date)
    sumora_date_epoch(seconds "${date}")
    # 1970-01-01 was a Thursday.
    math(EXPR weekday "(${seconds} / 86400 + 4) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    string(SUBSTRING "${date}" 0 4 year)
    string(SUBSTRING "${date}" 5 2 month)
    string(SUBSTRING "${date}" 8 2 day)
    string(REGEX REPLACE "^0" "" month "${month}")
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${out_var} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# sumora_source_date_epoch(<out_var> <source folder> <release date YYYY-MM-DD>)
# The time that the package's files carry when the caller sets no SOURCE_DATE_EPOCH: the last
# commit's time in a git checkout, so that every build of a commit is the same; otherwise (a
# release tarball has no history) midnight of the release date.
function(sumora_source_date_epoch out_var source_dir release_date)
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS "${source_dir}/.git")
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${source_dir}
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE git_failed ERROR_QUIET)
        if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
            set(${out_var} ${commit_time} PARENT_SCOPE)
            return()
        endif()
    endif()
    sumora_date_epoch(release_time "${release_date}")
    set(${out_var} ${release_time} PARENT_SCOPE)
endfunction()
