corvanta_fuzz_target(descriptor SOURCE ${CMAKE_CURRENT_LIST_DIR}/descriptor_fuzz.cpp LIBS liquid_descriptor)
