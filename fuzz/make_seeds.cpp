// Writes the fuzz targets' seeds from the tests' sample model and a fresh one:
//   persistence_fuzz_seeds FOLDER
// makes FOLDER/state (the two state files) and FOLDER/component (each component file of both
// models behind its component byte, and the sample's also as UTF-8 text).

#include "engine/calc_eng.h"
#include "engine/tests/fakes.h"
#include "persistence/state_files.h"
#include "persistence/testing/quiet_state_host.h"
#include "persistence/testing/sample_state.h"
#include "persistence/text_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSeed(const fs::path& path, uint8_t lead, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.put(static_cast<char>(lead));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The model's files as seeds; false when one could not be written.
bool WriteSeeds(CCalcEng& model, const fs::path& folder, const std::string& name) {
    CQuietStateHost host;
    CStateFiles files(model, host);
    const fs::path state = folder / "state" / (name + ".qza");
    if (!files.WriteFile(Component::FullState, TextFromUtf8(state.string()))) {
        return false;
    }
    const fs::path scratch = folder / "component" / "scratch";
    for (int c = 1; c < kComponentCount; ++c) {
        if (!files.WriteFile(static_cast<Component>(c), TextFromUtf8(scratch.string()))) {
            return false;
        }
        const std::vector<uint8_t> bytes = ReadAll(scratch);
        const auto lead = static_cast<uint8_t>(c - 1);
        const std::string stem = std::to_string(c) + "-" + name;
        WriteSeed(folder / "component" / stem, lead, bytes);
        const std::string utf8 = TextToUtf8(DecodeTextFile(bytes));
        WriteSeed(folder / "component" / (stem + "-utf8"), lead,
                  std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
    }
    fs::remove(scratch);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: persistence_fuzz_seeds FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder / "state");
    fs::create_directories(folder / "component");
    FakeInfoArea area;
    FakeTimer timer;
    FakeDialogs dialogs;
    CCalcEng fresh;
    fresh.Initialise(area, timer, dialogs);
    CCalcEng sample;
    sample.Initialise(area, timer, dialogs);
    FillModel(sample);
    if (!WriteSeeds(fresh, folder, "fresh") || !WriteSeeds(sample, folder, "sample")) {
        std::fprintf(stderr, "persistence_fuzz_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
