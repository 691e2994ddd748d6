
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/build/quillmere_autogen/mocs_compilation.cpp" "CMakeFiles/quillmere.dir/quillmere_autogen/mocs_compilation.cpp.o" "gcc" "CMakeFiles/quillmere.dir/quillmere_autogen/mocs_compilation.cpp.o.d"
  "/work/main/startup/main.cpp" "CMakeFiles/quillmere.dir/startup/main.cpp.o" "gcc" "CMakeFiles/quillmere.dir/startup/main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
