# Wallet-connect links opened by other apps and frames of the relay.
corvanta_fuzz_target(wallet_connect SOURCE ${CMAKE_CURRENT_LIST_DIR}/wallet_connect_fuzz.cpp LIBS common_wallet_connect)
