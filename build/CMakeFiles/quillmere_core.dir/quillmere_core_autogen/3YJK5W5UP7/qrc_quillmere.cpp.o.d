CMakeFiles/quillmere_core.dir/quillmere_core_autogen/3YJK5W5UP7/qrc_quillmere.cpp.o: \
 /work/main/build/quillmere_core_autogen/3YJK5W5UP7/qrc_quillmere.cpp \
 /usr/include/stdc-predef.h
