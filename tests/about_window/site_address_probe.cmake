# Runs the site address check on one value: cmake -DADDRESS=... -DMODULE=... -P this file.
cmake_minimum_required(VERSION 3.25)
include(${MODULE})
sumora_check_site_address("${ADDRESS}")
message(STATUS "accepted")
