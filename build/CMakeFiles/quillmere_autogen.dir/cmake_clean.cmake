file(REMOVE_RECURSE
  "CMakeFiles/quillmere_autogen"
  "quillmere_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/quillmere_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
