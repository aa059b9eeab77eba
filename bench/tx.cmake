# Transaction layer: address derivation and transaction parsing rates.
corvanta_bench(tx_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tx_bench.cpp LIBS liquid_tx)
