/*
 * Checks how next_registration_batch picks the next range of address indexes to register, given
 * how far each chain has been registered and used. The tests replay the whole sequence with walk,
 * which feeds each batch's end back into the state until nothing is left, and then compare the
 * list of batches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/wallet/registration.h"

namespace corvanta::client::wallet {
namespace {

// Registers like the worker does: one batch, then its end becomes the counter.
std::vector<RegistrationBatch> walk(RegistrationState state)
{
    std::vector<RegistrationBatch> batches;
    // The state is a copy, so the caller's counters stay where they were and a second walk starts
    // from the same point.
    while (auto batch = next_registration_batch(state)) {
        batches.push_back(*batch);
        switch (batch->kind) {
        case RegistrationKind::nested:
            state.nested_registered[batch->chain] = batch->end;
            break;
        case RegistrationKind::native:
            state.native_registered[batch->chain] = batch->end;
            break;
        case RegistrationKind::amp:
            state.amp_registered = batch->end;
            break;
        }
        // Stops the loop if a batch ever fails to advance its counter, so that a mistake shows as
        // a wrong list and not as a hang.
        if (batches.size() > 50) break;
    }
    return batches;
}

TEST(Registration, WalksInStepsOfAHundredToAHundredBeyondTheLastUsedIndex)
{
    RegistrationState state;
    state.nested_registered = {100, 100};  // nothing left on the nested chains
    // The target is the last used index plus 100, with the end excluded: 249 + 100 = 349, so the
    // fourth batch is cut to 49 addresses.
    state.native_last_index = {249, 0};
    const auto batches = walk(state);
    const std::vector<RegistrationBatch> expected{{RegistrationKind::native, 0, 0, 100},
                                                  {RegistrationKind::native, 0, 100, 200},
                                                  {RegistrationKind::native, 0, 200, 300},
                                                  {RegistrationKind::native, 0, 300, 349},
                                                  {RegistrationKind::native, 1, 0, 100}};
    EXPECT_EQ(batches, expected);
}

TEST(Registration, OrderAndAmpOnlyWhenConnected)
{
    RegistrationState state;
    // Index 0 used (or none): still 0..99 on every chain; nested before native.
    auto batches = walk(state);
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0], (RegistrationBatch{RegistrationKind::nested, 0, 0, 100}));
    EXPECT_EQ(batches[1], (RegistrationBatch{RegistrationKind::nested, 1, 0, 100}));
    EXPECT_EQ(batches[3], (RegistrationBatch{RegistrationKind::native, 1, 0, 100}));
    state.amp_registered = 0;
    state.amp_last_index = 5;
    batches = walk(state);
    ASSERT_EQ(batches.size(), 6u);
    EXPECT_EQ(batches[4], (RegistrationBatch{RegistrationKind::amp, 0, 0, 100}));
    // 5 + 100 = 105, which leaves a second batch of five addresses after the first hundred.
    EXPECT_EQ(batches[5], (RegistrationBatch{RegistrationKind::amp, 0, 100, 105}));
    state.nested_registered = {100, 100};
    state.native_registered = {100, 100};
    // Each counter now equals its target, so no batch remains.
    state.amp_registered = 105;
    EXPECT_FALSE(next_registration_batch(state));
}

}  // namespace
}  // namespace corvanta::client::wallet
