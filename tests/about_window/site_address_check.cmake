# The configure-time check of SUMORA_SITE_ADDRESS: every value below is run through the check
# in its own CMake process, and one bad value through a real configuration of the project.
# cmake -DMODULE=<site_address.cmake> -DPROBE=<probe> -DSOURCE_DIR=<project> -DWORK_DIR=<dir> -P
cmake_minimum_required(VERSION 3.25)

set(good
    "https://www.orvel.example"
    "http://orvel.example"
    "https://orvel-software.example:8443/about/index.html?lang=en#top"
    "https://192.0.2.7/"
    "https://example.com/a%20b")
set(bad
    ""
    "www.orvel.example"
    "orvel.example/index.html"
    "file:///etc/passwd"
    "ftp://orvel.example/"
    "javascript:alert(1)"
    "mailto:info@orvel.example"
    "https://"
    "https:///index.html"
    "https://:8080/"
    "https://-orvel.example/"
    "https://user@orvel.example/"
    "https:\\\\orvel.example"
    "C:\\Windows\\System32\\calc.exe"
    "/usr/bin/xterm"
    "https://orvel.example/a b"
    " https://orvel.example"
    "https://orvel.example/a\tb"
    "https://orvel.example/\"quoted\""
    "https://orvel.example/café")

set(failures "")
foreach(value IN LISTS good bad)
    execute_process(COMMAND ${CMAKE_COMMAND} "-DADDRESS=${value}" "-DMODULE=${MODULE}" -P ${PROBE}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(value IN_LIST good)
        if(NOT result EQUAL 0 OR NOT out MATCHES "accepted")
            string(APPEND failures "\n  rejected a good address \"${value}\": ${err}")
        endif()
    elseif(result EQUAL 0 OR NOT err MATCHES "SUMORA_SITE_ADDRESS is .*absolute")
        string(APPEND failures "\n  accepted a bad address \"${value}\" (${result}): ${err}")
    endif()
endforeach()

# The project's own configuration stops at a bad address, with the check's message.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}
                        -DSUMORA_SITE_ADDRESS=file:///etc/passwd -DBUILD_TESTING=OFF
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK_DIR})
if(result EQUAL 0 OR NOT err MATCHES "SUMORA_SITE_ADDRESS is \"file:///etc/passwd\"")
    string(APPEND failures "\n  the project configured with file:///etc/passwd (${result}): ${err}")
endif()

if(failures)
    message(FATAL_ERROR "site address check:${failures}")
endif()
