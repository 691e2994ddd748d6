# Empty custom commands generated dependencies file for quillmere_core_autogen.
# This may be replaced when dependencies are built.
