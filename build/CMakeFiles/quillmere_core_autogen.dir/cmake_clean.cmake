file(REMOVE_RECURSE
  "CMakeFiles/quillmere_core_autogen"
  "quillmere_core_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quillmere_core_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
