# Looks for wixl as the project's configuration does: cmake -DMODULE=<wixl.cmake> -P this file.
cmake_minimum_required(VERSION 3.25)
set(SUMORA_WINDOWS_INSTALLER ON)
include(${MODULE})
sumora_find_wixl()
message(STATUS "wixl found at ${SUMORA_WIXL}")
