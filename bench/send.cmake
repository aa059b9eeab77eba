# Sending: coin selection over large wallets and PSET blinding by output count.
corvanta_bench(send_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/send_bench.cpp LIBS common_selection common_pset_blind)
