# cmake -DROOT=<core folder> -DENTRIES=<fuzz sources, ;-separated> -DOUT=<file> -P closure.cmake
# Writes the core sources the fuzz build takes for these entry files, one per line.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WykSourceClosure.cmake)
wyk_source_closure(_sources ${ROOT} ${ENTRIES})
string(REPLACE ";" "\n" _text "${_sources}")
file(WRITE ${OUT} "${_text}\n")
