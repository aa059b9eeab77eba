# Parsers of the transaction layer: Elements transactions, addresses, block headers.
corvanta_fuzz_target(tx_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/tx_parse_fuzz.cpp LIBS liquid_tx)
corvanta_fuzz_target(address_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/address_parse_fuzz.cpp LIBS liquid_tx)
corvanta_fuzz_target(block_header_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/block_header_parse_fuzz.cpp LIBS liquid_tx)
