corvanta_fuzz_target(crypto_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/crypto_parse_fuzz.cpp LIBS liquid_crypto)
