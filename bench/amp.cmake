corvanta_bench(amp_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/amp_bench.cpp LIBS amp_keys amp_cache liquid_ct liquid_tx)
