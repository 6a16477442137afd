// libFuzzer target: any bytes as a state file, read with the File menu's command into the
// filled model. A read that fails must leave every saved member as it was and say so; one that
// succeeds must give a state that stores and reads back to the same bytes.

#include "fuzz/fuzz_model.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CFuzzModel fuzz;
    const Text path = fuzz.WriteInput({data, size});
    if (!fuzz.Files().ReadFile(Component::FullState, path)) {
        Require(fuzz.Snapshot() == fuzz.Start(),
                "a state file that failed to read changed the state");
        Require(fuzz.Dialogs().messageBoxes ==
                    std::vector<Text>{u"Error in save state file: " + path},
                "a state file that failed to read was reported once");
        return 0;
    }
    const std::vector<uint8_t> read = fuzz.Snapshot();
    CStateImage again = LoadState(read);
    Require(StoreState(again) == read, "a state read stores and reads back unchanged");
    fuzz.Reset();
    return 0;
}
