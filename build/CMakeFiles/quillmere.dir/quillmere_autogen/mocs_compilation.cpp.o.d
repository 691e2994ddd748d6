CMakeFiles/quillmere.dir/quillmere_autogen/mocs_compilation.cpp.o: \
 /work/main/build/quillmere_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
