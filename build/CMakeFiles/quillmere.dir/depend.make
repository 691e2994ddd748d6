# Empty dependencies file for quillmere.
# This may be replaced when dependencies are built.
