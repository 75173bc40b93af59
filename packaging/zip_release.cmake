# Zips the release: the staged files named, and the help's staged pictures.
#   cmake -DZIP=<zip program> -DZIP_FILE=<zip> -DFILES=<file;...> -DSTAGE=<staging folder>
#         -P zip_release.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB pictures "${STAGE}/Quenzar_Help_*.png")
file(REMOVE "${ZIP_FILE}")
execute_process(COMMAND "${ZIP}" -q -X -j "${ZIP_FILE}" ${FILES} ${pictures}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zip could not make ${ZIP_FILE} (${result}).")
endif()
