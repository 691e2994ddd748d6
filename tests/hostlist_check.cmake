# SPDX-License-Identifier: MIT
# The configure step's check of the host list VALUE given as the build setting SETTING. Run with
# cmake -P; a rejected list ends it with the check's message.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/hostlist.cmake)
set(${SETTING} "${VALUE}")
quillmere_host_list(${SETTING} definition)
