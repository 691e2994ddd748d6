# The hosts the main window may show (see window/allowedhosts.h). A deployer's list is checked
# here, so that a mistyped entry stops the build instead of sending the service's own pages to
# another browser.
set(QUILLMERE_ALLOWED_HOSTS "" CACHE STRING
    "Hosts the main window may show, separated by \";\"; \".example.org\" also allows every host below example.org; empty allows every host")

set(entry_number 0)
foreach(entry IN LISTS QUILLMERE_ALLOWED_HOSTS)
  math(EXPR entry_number "${entry_number} + 1")
  if(entry STREQUAL "")
    message(FATAL_ERROR "QUILLMERE_ALLOWED_HOSTS: entry ${entry_number} is empty "
                        "(two \";\" in a row, or one at an end)")
  endif()
  # Letters, digits, "-" and "_" in ASCII, or any character outside ASCII (an international
  # name); labels separated by single dots.
  string(REGEX REPLACE "[A-Za-z0-9_.-]" "" other_characters "${entry}")
  if(other_characters MATCHES "[ -~\t\r\n]" OR NOT entry MATCHES "^\\.?[^.]+(\\.[^.]+)*\\.?$")
    message(FATAL_ERROR "QUILLMERE_ALLOWED_HOSTS: \"${entry}\" is not a host name. Give a bare "
                        "host such as \"www.example.org\", or \".example.org\" for example.org "
                        "and every host below it: no spaces, scheme, port or path.")
  endif()
endforeach()

target_sources(quillmere_core PRIVATE allowedhosts.h allowedhosts.cpp)
# Only the file that reads the list is rebuilt when it changes. A ";" cannot travel in a compile
# definition; entries cannot hold a ",".
string(REPLACE ";" "," allowed_hosts_definition "${QUILLMERE_ALLOWED_HOSTS}")
set_source_files_properties(allowedhosts.cpp TARGET_DIRECTORY quillmere_core PROPERTIES
  COMPILE_DEFINITIONS "QUILLMERE_ALLOWED_HOSTS=\"${allowed_hosts_definition}\"")
