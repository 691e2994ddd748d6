# Empty dependencies file for quillmere_core.
# This may be replaced when dependencies are built.
