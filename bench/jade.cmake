# The Jade request loop and signing flow against the Jade double: a 50-input transaction
# signed with anti-exfil, the device answering at once and after 50 ms.
corvanta_bench(jade_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/jade_bench.cpp LIBS jade liquid_tx liquid_crypto test_support)
