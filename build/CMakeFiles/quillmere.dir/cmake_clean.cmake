file(REMOVE_RECURSE
  "CMakeFiles/quillmere_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/quillmere_autogen.dir/ParseCache.txt"
  "quillmere_autogen"
  "CMakeFiles/quillmere.dir/quillmere_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/quillmere.dir/quillmere_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/quillmere.dir/startup/main.cpp.o"
  "CMakeFiles/quillmere.dir/startup/main.cpp.o.d"
  "quillmere"
  "quillmere.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/quillmere.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
