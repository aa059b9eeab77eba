corvanta_fuzz_target(electrum_reply SOURCE ${CMAKE_CURRENT_LIST_DIR}/electrum_reply_fuzz.cpp LIBS wallet_kit)
