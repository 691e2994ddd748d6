# SPDX-License-Identifier: MIT
# The hosts the main window may show (see window/allowedhosts/allowedhosts.h). A deployer's list is checked
# here, so that a mistyped entry stops the build instead of sending the service's own pages to
# another browser.
set(QUILLMERE_ALLOWED_HOSTS "" CACHE STRING
    "Hosts the main window may show, separated by \";\"; \".example.org\" also allows every host below example.org; empty allows every host")

quillmere_host_list(QUILLMERE_ALLOWED_HOSTS allowed_hosts_definition)

target_sources(quillmere_core PRIVATE allowedhosts/allowedhosts.h allowedhosts/allowedhosts.cpp)
# Only the file that reads the list is rebuilt when it changes.
set_source_files_properties(allowedhosts/allowedhosts.cpp TARGET_DIRECTORY quillmere_core PROPERTIES
  COMPILE_DEFINITIONS "QUILLMERE_ALLOWED_HOSTS=\"${allowed_hosts_definition}\"")
