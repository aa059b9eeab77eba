corvanta_fuzz_target(swap_amount SOURCE ${CMAKE_CURRENT_LIST_DIR}/swap_amount_fuzz.cpp LIBS client_swap)
