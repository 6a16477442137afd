// libFuzzer target: the first byte picks a component (modulo 6: 0 the data set, 1 memories,
// 2 constants, 3 work days, 4 graduated rates, 5 program code), the other bytes are its file,
// read with the File menu's command into the filled model. Reading a component file never fails
// as a whole; it must change nothing but its component, and reading the file a second time must
// change nothing more. It says nothing but its notes on the lines it passed over.

#include "fuzz/fuzz_model.h"
#include "persistence/testing/component_part.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// What a reader says of the lines it passed over: constants records that register nothing, data
// lines past what the set holds.
bool IsReadersNote(TextView message) {
    return message.starts_with(u"No constant read, skipped:") ||
           (message.starts_with(u"The data set holds ") &&
            message.ends_with(u" lines after them are not read"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CFuzzModel fuzz;
    if (size == 0) {
        return 0;
    }
    const auto component = static_cast<Component>(1 + data[0] % (kComponentCount - 1));
    CStateImage expected = fuzz.Image();
    const Text path = fuzz.WriteInput(std::span(data, size).subspan(1));
    Require(fuzz.Files().ReadFile(component, path), "a component file that exists is read");
    CStateImage read = fuzz.Image();
    const std::vector<uint8_t> once = StoreState(read);
    TakeComponentPart(component, read, expected);
    Require(StoreState(expected) == once, "a component file changes only its component");
    Require(fuzz.Files().ReadFile(component, path), "a component file that exists is read");
    Require(fuzz.Snapshot() == once, "reading a component file twice is reading it once");
    for (const Text& message : fuzz.Dialogs().messageBoxes) {
        Require(IsReadersNote(message), "a component file is read without other messages");
    }
    fuzz.Reset();
    return 0;
}
