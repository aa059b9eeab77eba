/*
 * Runs nm on the built client library and compares the names it defines in its dynamic symbol
 * table with a fixed list, so a missing export fails as surely as an extra one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The shared library exports exactly the C interface: nothing of its C++ insides or of
// the static libraries linked into it.
TEST(ExportedSymbols, ExactlyTheCInterface)
{
    const std::string command = std::string{"nm -D --defined-only "} + CORVANTA_CLIENT_SO;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> exported;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields{line};
        std::string address, type, name;
        fields >> address >> type >> name;
        // A line with fewer than three fields leaves the name empty and is skipped.
        if (!name.empty()) exported.insert(name);
    }
    // popen succeeds once the shell starts, so a missing nm or unreadable library shows only in
    // this exit status.
    ASSERT_EQ(::pclose(pipe), 0);
    const std::set<std::string> expected = {
        "store_post_function",        "corvanta_client_start", "corvanta_send_request",
        "corvanta_process_background", "corvanta_msg_ptr",     "corvanta_msg_len",
        "corvanta_msg_free",          "corvanta_check_addr",   "corvanta_generate_mnemonic12",
        "corvanta_verify_mnemonic",   "corvanta_string_free",  "corvanta_jade_ble_client_new",
        "corvanta_jade_ble_client_run", "corvanta_jade_log",
    };
    EXPECT_EQ(exported, expected);
}

}  // namespace
