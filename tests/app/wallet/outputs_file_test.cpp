// The outputs file: each refusal with its exact text, amounts that must be whole and
// positive, the round trip, and editing the list.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/wallet/outputs_file.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks reading, writing and editing of the outputs list, whose state is either the data or an
// error with a kind and text. Decoding and reading a file return such a state, while insert and
// remove return an optional new one, empty when the edit is refused, which the caller assigns
// back. HEAD is the valid start of a file, left open after a comma, so a case appends its own
// members and the closing brace. Deriving combines a state with the send form and needs the asset
// map for precision and account.
const std::string HEAD = R"({"type":"corvanta_app","version":"2",)";

std::optional<std::string> errorMessage(const OutputsState& state)
{
    if (const auto* error = std::get_if<OutputsError>(&state)) return error->message.value_or("<none>");
    return std::nullopt;
}

TEST(OutputsFile, RefusedFilesGiveTheirExactTexts)
{
    struct Case {
        std::string text;
        const char* message;
    };
    // The order of the checks shows in the texts: a file wrong in both type and version reports
    // the type. A version that is missing or a number also gives the type text, and only a
    // different string gives the version text. The amounts that follow must be whole, above zero
    // and fit 64 bits, so 9223372036854775808, one past the largest, is refused.
    const Case cases[] = {
        {"not json", "Json file syntax error"},
        {"[1,2]", "Json file syntax error"},
        {R"({"type":"other","version":"3","receivers":[{}]})", "Wrong type of file"},
        {R"({"type":"corvanta_app","version":"1","receivers":[{}]})", "Wrong version of file"},
        {R"({"type":"corvanta_app","version":2,"receivers":[{}]})", "Wrong type of file"},
        {R"({"type":"corvanta_app","receivers":[{}]})", "Wrong type of file"},
        {R"({"version":"2","receivers":[{}]})", "Wrong type of file"},
        {HEAD + R"("receivers":[]})", "File structure error"},
        {HEAD + R"("receivers":null})", "File structure error"},
        {HEAD + R"("timestamp":1})", "File structure error"},
        {HEAD + R"("receivers":"x"})", "File structure error"},
        {HEAD + R"("receivers":[1]})", "File structure error"},
        {HEAD + R"("timestamp":"now","receivers":[{}]})", "File structure error"},
        {HEAD + R"("receivers":[{"address":5}]})", "File structure error"},
        {HEAD + R"("receivers":[{"account":"1"}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":"1000"}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":1000.9}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":0}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":-5}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":9223372036854775808}]})", "File structure error"},
        {HEAD + R"("receivers":[{"satoshi":1e300}]})", "File structure error"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorMessage(decodeOutputsJson(c.text)), c.message) << c.text;
}

TEST(OutputsFile, AcceptedFilesAndTheirFields)
{
    // The first amount is the largest 64-bit value, which a double cannot hold exactly, so it must
    // be read as an integer. 1000.0 passes because its fraction is zero. Account 3 is dropped to
    // no account and the extra member is ignored; neither refuses the file.
    const auto state = decodeOutputsJson(HEAD + R"("receivers":[{"address":"lq1a","asset_id":"aa","satoshi":9223372036854775807,"comment":"c","account":3,"extra":1},{"satoshi":1000.0,"account":2}]})");
    ASSERT_TRUE(std::holds_alternative<OutputsData>(state)) << *errorMessage(state);
    const OutputsData& data = std::get<OutputsData>(state);
    EXPECT_EQ(data.timestamp, std::nullopt);
    ASSERT_EQ(data.receivers->size(), 2U);
    EXPECT_EQ((*data.receivers)[0], (OutputsReceiver{"lq1a", "aa", INT64_MAX, "c", std::nullopt}));
    EXPECT_EQ((*data.receivers)[1], (OutputsReceiver{std::nullopt, std::nullopt, 1000, std::nullopt, proto::AMP_}));
    // Absent members are left out when writing, except the account, which is written as 0 when
    // there is none.
    EXPECT_EQ(encodeOutputsJson(data),
              HEAD + R"("receivers":[{"address":"lq1a","asset_id":"aa","satoshi":9223372036854775807,"comment":"c","account":0},{"satoshi":1000,"account":2}]})");

    const auto stamped = decodeOutputsJson(HEAD + R"("timestamp":1700000000123.7,"receivers":[{}]})");
    ASSERT_TRUE(std::holds_alternative<OutputsData>(stamped));
    EXPECT_EQ(std::get<OutputsData>(stamped).timestamp, 1700000000123) << "a timestamp is cut to whole milliseconds";
}

TEST(OutputsFile, SavedFileReadsBackTheSameReceivers)
{
    const auto dir = std::filesystem::temp_directory_path() / ("corvanta_outputs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The quote mark in the address and the letters outside ASCII in the comment check that
    // escaping survives the round trip. The timestamp is empty here because saving supplies it.
    const OutputsData data{"corvanta_app", "2", std::nullopt,
                           std::vector<OutputsReceiver>{{"lq1a", USDT, 150, std::nullopt, proto::REG},
                                                        {"lq1\"b", LBTC, 7, std::string{"ünï"}, proto::AMP_}}};
    const auto path = dir / suggestedOutputsFileName(1700000000000);
    EXPECT_EQ(path.filename(), "Corvanta_1700000000000_unsigned.json");
    ASSERT_TRUE(saveOutputsFile(path, data, 1700000000000));

    std::ifstream in{path, std::ios::binary};
    std::string text{std::istreambuf_iterator<char>{in}, {}};
    EXPECT_TRUE(text.starts_with(R"({"type":"corvanta_app","version":"2","timestamp":1700000000000,"receivers":[)"));

    const OutputsState read = readOutputsFile(path);
    ASSERT_TRUE(std::holds_alternative<OutputsData>(read));
    EXPECT_EQ(std::get<OutputsData>(read).receivers, data.receivers);
    EXPECT_EQ(std::get<OutputsData>(read).timestamp, 1700000000000);

    // A file that cannot be read gives an error state and not an exception. Only the start of the
    // text is compared, since the rest may depend on the system.
    EXPECT_TRUE(errorMessage(readOutputsFile(dir / "missing.json"))->starts_with("Operation cancelled: "));
    std::filesystem::remove_all(dir);
}

TEST(OutputsList, InsertRemoveAndDerive)
{
    OutputsState state = initialOutputsState();
    // An amount of zero or below, or an empty address, gives no new state, so the caller keeps its
    // old one.
    EXPECT_EQ(insertOutput(state, proto::REG, "lq1a", USDT, 0, 5), std::nullopt);
    EXPECT_EQ(insertOutput(state, proto::REG, "lq1a", USDT, -3, 5), std::nullopt);
    EXPECT_EQ(insertOutput(state, proto::REG, "", USDT, 3, 5), std::nullopt);
    EXPECT_EQ(invalidInsertWarning(USDT, "", 3),
              "Inserting invalid output receiver arguments. AssetId: " + USDT + ", address: , satoshi 3");

    state = *insertOutput(state, proto::REG, "lq1a", USDT, 150, 5);
    // The later time of 6 is not taken over; the list keeps the 5 of its first output.
    state = *insertOutput(state, proto::AMP_, "lq1b", LBTC, 7, 6);
    // This refers into state, so it is read only before the next assignment replaces the content.
    const OutputsData& data = std::get<OutputsData>(state);
    EXPECT_EQ(data.timestamp, 5) << "a new list takes the time of its first output";
    EXPECT_EQ(outputsLength(state), 2U);

    // Positions count from zero, so 2 is just past the end of two outputs and is refused.
    EXPECT_EQ(removeOutput(state, 2), std::nullopt);
    state = *removeOutput(state, 0);
    EXPECT_EQ((*receiversOf(state))[0].address, "lq1b");
    // Removing the last output gives the error for empty data, not a list of length zero. A
    // further removal finds no list and is refused.
    state = *removeOutput(state, 0);
    EXPECT_EQ(std::get<OutputsError>(state).kind, OutputsErrorKind::outputsDataIsEmpty);
    EXPECT_EQ(removeOutput(state, 0), std::nullopt);

    AssetMap assets = standardAssets();
    // Replaces the fixture's USDT record with one in the AMP market, which is what makes the
    // derived output below use the AMP account.
    proto::Asset amp = makeAsset(USDT, "USDt", 2);
    amp.set_amp_market(true);
    assets.addAsset(USDT, amp);
    struct Case {
        SendForm form;
        std::optional<OutputsErrorKind> error;
    };
    // The amount text is scaled by the asset's precision: "1.50" with 2 decimals becomes 150. An
    // empty field or an amount not above zero counts as missing data, while a complete form with
    // an id outside the map gives its own error.
    const Case cases[] = {
        {{USDT, "1.50", "lq1c"}, std::nullopt},
        {{USDT, "0", "lq1c"}, OutputsErrorKind::requiredDataIsEmpty},
        {{USDT, "-1", "lq1c"}, OutputsErrorKind::requiredDataIsEmpty},
        {{USDT, "1", ""}, OutputsErrorKind::requiredDataIsEmpty},
        {{"", "1", "lq1c"}, OutputsErrorKind::requiredDataIsEmpty},
        {{assetIdOf('e'), "1", "lq1c"}, OutputsErrorKind::assetNotFound},
    };
    for (const auto& c : cases) {
        const OutputsState derived = deriveOutputs(initialOutputsState(), c.form, assets);
        if (c.error) {
            EXPECT_EQ(std::get<OutputsError>(derived).kind, *c.error) << c.form.amountText;
        } else {
            EXPECT_EQ(std::get<OutputsData>(derived),
                      (OutputsData{"corvanta_app", "2", std::nullopt,
                                   std::vector<OutputsReceiver>{{"lq1c", USDT, 150, std::nullopt, proto::AMP_}}}));
        }
    }
    // With an empty form the existing list is carried over with its one output, but its time of 77
    // is dropped.
    const OutputsState fromFile = *insertOutput(initialOutputsState(), proto::REG, "lq1a", LBTC, 9, 77);
    const OutputsState derived = deriveOutputs(fromFile, SendForm{}, assets);
    EXPECT_EQ(std::get<OutputsData>(derived).timestamp, std::nullopt);
    EXPECT_EQ(outputsLength(derived), 1U);
    EXPECT_EQ(toText(outputsError(OutputsErrorKind::wrongTypeOfFile)),
              "OutputsErrorWrongTypeOfFile(message: Wrong type of file)");
}

}  // namespace
}  // namespace corvanta::app::wallet
