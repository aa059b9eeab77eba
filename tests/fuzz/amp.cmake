# The Green backend's frames and records come from the network; the AMP cache file from disk.
corvanta_fuzz_target(amp_wamp SOURCE ${CMAKE_CURRENT_LIST_DIR}/amp_wamp_fuzz.cpp LIBS amp_wamp amp_records)
corvanta_fuzz_target(amp_cache SOURCE ${CMAKE_CURRENT_LIST_DIR}/amp_cache_fuzz.cpp LIBS amp_cache)
