// Every truncation of the sample state's files: the state file's cuts all fail as truncated and
// change nothing; a component file's cuts read as far as they go and change nothing but their
// component.

#include "persistence/testing/component_part.h"
#include "persistence/text_file.h"
#include "persistence_fixture.h"
#include "platform/archive/archive_error.h"

namespace {

class Truncation : public PersistenceTest {
protected:
    Truncation() {
        source.Initialise(sourceArea, sourceTimer, sourceDialogs);
        FillModel(source);
    }

    // The bytes the source model's component file holds.
    std::vector<uint8_t> SourceFile(Component component) {
        CStateFiles sourceFiles(source, sourceHost);
        EXPECT_TRUE(sourceFiles.WriteFile(component, PathText("source")));
        return ReadBytes("source");
    }

    std::vector<uint8_t> Stored(CStateImage& image) { return StoreState(image); }

    FakeInfoArea sourceArea;
    FakeTimer sourceTimer;
    FakeDialogs sourceDialogs;
    FakeStateHost sourceHost;
    CCalcEng source;
};

TEST_F(Truncation, EveryCutOfTheStateFileIsTruncatedAndChangesNothing) {
    const std::vector<uint8_t> whole = SourceFile(Component::FullState);
    ASSERT_FALSE(whole.empty());
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        try {
            LoadState(std::span(whole).first(cut));
            ADD_FAILURE() << "a state file of " << cut << " bytes was read";
        } catch (const CArchiveException& failure) {
            EXPECT_EQ(failure.Cause(), ArchiveError::Truncated) << cut << ": " << failure.what();
        }
    }
    // Through the file command: reported, and the model as it was.
    CStateImage before = CaptureState(model);
    const std::vector<uint8_t> beforeBytes = Stored(before);
    for (const std::size_t cut : {std::size_t{0}, whole.size() / 3, whole.size() - 1}) {
        WriteBytes("cut.qza", std::span(whole).first(cut));
        dialogs.messageBoxes.clear();
        EXPECT_FALSE(files.ReadFile(Component::FullState, PathText("cut.qza"))) << cut;
        EXPECT_EQ(dialogs.messageBoxes,
                  std::vector<Text>{u"Error in save state file: " + PathText("cut.qza")});
    }
    CStateImage after = CaptureState(model);
    EXPECT_EQ(Stored(after), beforeBytes);
}

TEST_F(Truncation, EveryCutOfAComponentFileChangesOnlyItsComponent) {
    for (int c = 1; c < kComponentCount; ++c) {
        const auto component = static_cast<Component>(c);
        const ComponentInfo& info = InfoOf(component);
        SCOPED_TRACE(TextToUtf8(info.choice));
        const std::vector<uint8_t> whole = SourceFile(component);
        CStateImage expected = CaptureState(model);
        for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
            // What the file command does with the file's bytes.
            const std::vector<Text> lines =
                SplitTextLines(DecodeTextFile(std::span(whole).first(cut)), info.endMarker);
            if (!lines.empty()) {
                info.accept({model, host}, lines);
            }
        }
        // The whole file was read last: the component is the source's, the rest as it was.
        CStateImage read = CaptureState(model);
        TakeComponentPart(component, read, expected);
        CStateImage after = CaptureState(model);
        EXPECT_EQ(Stored(after), Stored(expected));
    }
}

} // namespace
