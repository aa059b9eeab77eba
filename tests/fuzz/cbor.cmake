# The one CBOR codec, with the seeds of every former reader of its own (Jade replies,
# registry files, the AMP cache).
corvanta_fuzz_target(cbor SOURCE ${CMAKE_CURRENT_LIST_DIR}/cbor_fuzz.cpp LIBS base_cbor jade registry amp_cache common_log)
