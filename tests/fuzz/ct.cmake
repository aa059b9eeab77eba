corvanta_fuzz_target(ct_surjection SOURCE ${CMAKE_CURRENT_LIST_DIR}/ct_surjection_fuzz.cpp LIBS liquid_ct)
