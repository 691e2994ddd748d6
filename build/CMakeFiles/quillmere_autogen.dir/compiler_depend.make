# Empty custom commands generated dependencies file for quillmere_autogen.
# This may be replaced when dependencies are built.
