# sumora_require(<found> PART <what needs it> NEEDS <what is missing> PACKAGES <Debian package>...
#                [SWITCH <setting that leaves the part out>])
# Stops the configuration unless <found> is true, with a message that names the Debian packages
# to install and, where there is one, the setting that does without the part. Every part of the
# build that needs more than the program's own packages asks here, so that a missing piece is
# reported the same way and at configuration time.
function(sumora_require found)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PART;NEEDS;SWITCH" "PACKAGES")
    if(${found})
        return()
    endif()
    list(JOIN arg_PACKAGES " " packages)
    set(instead "")
    if(arg_SWITCH)
        set(instead ", or configure with ${arg_SWITCH}")
    endif()
    message(FATAL_ERROR
        "${arg_PART}: ${arg_NEEDS} is not installed. On Debian: "
        "apt-get install ${packages} (scripts/deps.sh test installs every package the tests and "
        "benchmarks need)${instead}.")
endfunction()
