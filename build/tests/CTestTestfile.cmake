# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_startup]=] "/work/main/build/tests/tst_startup")
set_tests_properties([=[tst_startup]=] PROPERTIES  ENVIRONMENT "QUILLMERE_BINARY=/work/main/build/quillmere" RUN_SERIAL "TRUE" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;16;add_test;/work/main/tests/CMakeLists.txt;21;quillmere_e2e_test;/work/main/tests/CMakeLists.txt;0;")
add_test([=[tst_mainwindow]=] "/work/main/build/tests/tst_mainwindow")
set_tests_properties([=[tst_mainwindow]=] PROPERTIES  ENVIRONMENT "QUILLMERE_BINARY=/work/main/build/quillmere" RUN_SERIAL "TRUE" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;16;add_test;/work/main/tests/CMakeLists.txt;22;quillmere_e2e_test;/work/main/tests/CMakeLists.txt;0;")
