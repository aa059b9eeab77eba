// Runs a fuzz target without libFuzzer (GCC has none): every file of the seed
// corpus, then seeded random mutations of them. Prints the seed; set
// FUZZ_SEED to replay a run and FUZZ_ITERATIONS to change its length.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

// Each input goes to the single target linked in, whose return value is ignored, so a failed check
// shows only as the process dying. One corpus feeds both phases: it is replayed whole, then
// mutated copies are drawn from it, so edits never carry over from one iteration to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    std::vector<std::vector<std::uint8_t>> corpus;
    if (argc > 1 && std::filesystem::is_directory(argv[1])) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // One empty input stands in when no files were loaded, which keeps rng() % corpus.size() below
    // from dividing by zero.
    if (corpus.empty()) corpus.emplace_back();
    for (const auto& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());

    const char* seed_text = std::getenv("FUZZ_SEED");
    const std::uint64_t seed = seed_text ? std::strtoull(seed_text, nullptr, 10) : std::random_device{}();
    const char* iterations_text = std::getenv("FUZZ_ITERATIONS");
    const long iterations = iterations_text ? std::atol(iterations_text) : 20000;
    std::printf("replayed %zu corpus inputs; mutating with FUZZ_SEED=%llu\n", corpus.size(),
                static_cast<unsigned long long>(seed));
    // An abort in the target does not flush stdio, so the seed must leave the buffer before
    // mutation starts.
    std::fflush(stdout);

    // Every choice below draws from this one generator, so adding or reordering a draw changes all
    // later inputs for a given seed.
    std::mt19937_64 rng{seed};
    for (long i = 0; i < iterations; ++i) {
        auto input = corpus[rng() % corpus.size()];
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 5) {
            case 0:  // flip a bit
                if (!input.empty()) input[rng() % input.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
                break;
            case 1:  // set a byte to an interesting value
                if (!input.empty()) {
                    static constexpr std::uint8_t INTERESTING[] = {0, 1, 0x7f, 0x80, 0xff, 0xfd, 0xfe, '"', '{', '['};
                    input[rng() % input.size()] = INTERESTING[rng() % sizeof INTERESTING];
                }
                break;
            case 2:  // truncate
                // The new length is 0 to size - 1, so a one-byte input becomes empty and later
                // edits need their own empty checks.
                if (!input.empty()) input.resize(rng() % input.size());
                break;
            case 3:  // insert random bytes
            {
                // The extra 1 lets the position equal the size, which appends.
                const auto at = input.empty() ? 0 : rng() % (input.size() + 1);
                const auto count = 1 + rng() % 16;
                for (std::uint64_t k = 0; k < count; ++k)
                    input.insert(input.begin() + static_cast<long>(at), static_cast<std::uint8_t>(rng()));
                break;
            }
            case 4:  // duplicate a slice
                if (input.size() > 1) {
                    const auto from = rng() % input.size();
                    // With 10 bytes and from = 6, len is 1 to 4, so the slice ends by 10.
                    const auto len = 1 + rng() % (input.size() - from);
                    // A copy is needed because a vector cannot insert a range of its own elements.
                    std::vector<std::uint8_t> slice(input.begin() + static_cast<long>(from),
                                                    input.begin() + static_cast<long>(from + len));
                    input.insert(input.begin() + static_cast<long>(rng() % input.size()), slice.begin(), slice.end());
                }
                break;
            }
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%ld mutated inputs, no crash\n", iterations);
    return 0;
}
