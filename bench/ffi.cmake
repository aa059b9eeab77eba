# From events through the C boundary: encode, post, msg_ptr/len/free, with the
# worker's debug log on and off.
corvanta_bench(ffi_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ffi_bench.cpp LIBS client_ffi_core client_worker common_log)
