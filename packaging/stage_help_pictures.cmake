# Stages the pictures the help page names, from beside the page into the
# staging folder, and takes away staged pictures it no longer names. The
# installer installs and removes the help's pictures by their names'
# pattern, Quenzar_Help_*.png, so a picture named otherwise stops the build.
#   cmake -DPAGE=<help page> -DSTAGE=<staging folder> -P stage_help_pictures.cmake
cmake_minimum_required(VERSION 3.20)
file(READ "${PAGE}" page)
string(REGEX MATCHALL "<img src=\"[^\"]*\"" images "${page}")
get_filename_component(folder "${PAGE}" DIRECTORY)
set(named "")
foreach(image IN LISTS images)
    string(REGEX REPLACE "^<img src=\"([^\"]*)\"$" "\\1" name "${image}")
    if(NOT name MATCHES "^Quenzar_Help_[A-Za-z0-9_-]+\\.png$")
        message(FATAL_ERROR "The help page names the picture '${name}'; the release takes "
                            "only pictures named Quenzar_Help_*.png.")
    endif()
    if(NOT EXISTS "${folder}/${name}")
        message(FATAL_ERROR "The help page names the picture ${name}, which is not beside it.")
    endif()
    list(APPEND named "${name}")
endforeach()

file(GLOB staged RELATIVE "${STAGE}" "${STAGE}/Quenzar_Help_*.png")
foreach(name IN LISTS staged)
    if(NOT name IN_LIST named)
        file(REMOVE "${STAGE}/${name}")
    endif()
endforeach()
foreach(name IN LISTS named)
    file(COPY "${folder}/${name}" DESTINATION "${STAGE}")
endforeach()
