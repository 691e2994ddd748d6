
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/platform/browser.cpp" "CMakeFiles/quillmere_core.dir/platform/browser.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/platform/browser.cpp.o.d"
  "/work/main/platform/browsercontrol.cpp" "CMakeFiles/quillmere_core.dir/platform/browsercontrol.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/platform/browsercontrol.cpp.o.d"
  "/work/main/platform/runtime.cpp" "CMakeFiles/quillmere_core.dir/platform/runtime.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/platform/runtime.cpp.o.d"
  "/work/main/platform/webpage.cpp" "CMakeFiles/quillmere_core.dir/platform/webpage.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/platform/webpage.cpp.o.d"
  "/work/main/build/quillmere_core_autogen/3YJK5W5UP7/qrc_quillmere.cpp" "CMakeFiles/quillmere_core.dir/quillmere_core_autogen/3YJK5W5UP7/qrc_quillmere.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/quillmere_core_autogen/3YJK5W5UP7/qrc_quillmere.cpp.o.d"
  "/work/main/build/quillmere_core_autogen/mocs_compilation.cpp" "CMakeFiles/quillmere_core.dir/quillmere_core_autogen/mocs_compilation.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/quillmere_core_autogen/mocs_compilation.cpp.o.d"
  "/work/main/startup/applicationerror.cpp" "CMakeFiles/quillmere_core.dir/startup/applicationerror.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/startup/applicationerror.cpp.o.d"
  "/work/main/startup/runtimestartup.cpp" "CMakeFiles/quillmere_core.dir/startup/runtimestartup.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/startup/runtimestartup.cpp.o.d"
  "/work/main/window/action.cpp" "CMakeFiles/quillmere_core.dir/window/action.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/action.cpp.o.d"
  "/work/main/window/actionlist.cpp" "CMakeFiles/quillmere_core.dir/window/actionlist.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/actionlist.cpp.o.d"
  "/work/main/window/edit.cpp" "CMakeFiles/quillmere_core.dir/window/edit.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/edit.cpp.o.d"
  "/work/main/window/main.cpp" "CMakeFiles/quillmere_core.dir/window/main.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/main.cpp.o.d"
  "/work/main/window/panel.cpp" "CMakeFiles/quillmere_core.dir/window/panel.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/panel.cpp.o.d"
  "/work/main/window/speedbutton.cpp" "CMakeFiles/quillmere_core.dir/window/speedbutton.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/speedbutton.cpp.o.d"
  "/work/main/window/splitter.cpp" "CMakeFiles/quillmere_core.dir/window/splitter.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/splitter.cpp.o.d"
  "/work/main/window/statusbar.cpp" "CMakeFiles/quillmere_core.dir/window/statusbar.cpp.o" "gcc" "CMakeFiles/quillmere_core.dir/window/statusbar.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
