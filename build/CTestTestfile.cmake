# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("startup")
subdirs("window")
subdirs("renderer")
subdirs("localscheme")
subdirs("resources")
subdirs("tests")
subdirs("bench")
