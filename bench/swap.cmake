# Accepting a swap: the amount check and the signatures, by the number of client inputs.
corvanta_bench(swap_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/swap_bench.cpp LIBS client_swap)
