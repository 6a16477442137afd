#include "persistence_fixture.h"

#include "engine/key_source.h"
#include "persistence/text_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        old_ = old;
    }
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (old_) {
        setenv(name_, old_->c_str(), 1);
    } else {
        unsetenv(name_);
    }
}

ScratchFolder::ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "persistence_test.XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("no scratch folder");
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A test may leave a folder without write permission behind.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

PersistenceTest::PersistenceTest()
    : config("XDG_CONFIG_HOME", (folder.Path() / "config").string()),
      documents("XDG_DOCUMENTS_DIR", (folder.Path() / "Documents").string()) {
    model.Initialise(area, timer, dialogs);
}

Text PersistenceTest::PathText(const std::string& name) const {
    return TextFromUtf8(FilePath(name).string());
}

void PersistenceTest::WriteBytes(const std::string& name, std::span<const uint8_t> bytes) const {
    std::ofstream out(FilePath(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> PersistenceTest::ReadBytes(const std::string& name) const {
    std::ifstream in(FilePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PersistenceTest::WriteUtf16(const std::string& name, TextView text) const {
    std::vector<uint8_t> bytes = TextFileMark();
    const std::vector<uint8_t> body = Utf16Bytes(text);
    bytes.insert(bytes.end(), body.begin(), body.end());
    WriteBytes(name, bytes);
}

std::vector<uint8_t> Utf16Bytes(TextView text) {
    std::vector<uint8_t> bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

namespace {

void ExpectSameRecord(const CCommandAns& expected, const CCommandAns& actual,
                      const std::string& where) {
    EXPECT_EQ(actual.kind, expected.kind) << where;
    EXPECT_EQ(actual.text, expected.text) << where;
    EXPECT_EQ(actual.value, expected.value) << where;
    EXPECT_EQ(actual.shownText, expected.shownText) << where;
    EXPECT_EQ(actual.valValue, expected.valValue) << where;
    EXPECT_EQ(actual.valText, expected.valText) << where;
    EXPECT_EQ(actual.caret, expected.caret) << where;
}

void ExpectSameEntries(const CFuncDefArray& expected, const CFuncDefArray& actual,
                       const std::string& where) {
    ASSERT_EQ(actual.Count(), expected.Count()) << where;
    for (std::size_t i = 0; i < expected.Count(); ++i) {
        EXPECT_EQ(actual[i].label, expected[i].label) << where << i;
        EXPECT_EQ(actual[i].name, expected[i].name) << where << i;
        EXPECT_EQ(actual[i].insertText, expected[i].insertText) << where << i;
        EXPECT_EQ(actual[i].helpLines, expected[i].helpLines) << where << i;
        EXPECT_EQ(actual[i].action, expected[i].action) << where << i;
        EXPECT_EQ(actual[i].value, expected[i].value) << where << i;
    }
}

void ExpectSameOptions(const COptionsSetting& expected, const COptionsSetting& actual) {
    EXPECT_EQ(actual.angleMode, expected.angleMode);
    EXPECT_EQ(actual.decimals, expected.decimals);
    EXPECT_EQ(actual.displayFormat, expected.displayFormat);
    EXPECT_EQ(actual.tipRate, expected.tipRate);
    EXPECT_EQ(actual.workStart, expected.workStart);
    EXPECT_EQ(actual.workEnd, expected.workEnd);
    EXPECT_EQ(actual.firstWorkYear, expected.firstWorkYear);
    EXPECT_EQ(actual.exchangeRate, expected.exchangeRate);
    EXPECT_EQ(actual.taxRate, expected.taxRate);
    EXPECT_EQ(actual.workCalendar.windowStart, expected.workCalendar.windowStart);
    EXPECT_EQ(actual.workCalendar.windowEnd, expected.workCalendar.windowEnd);
    EXPECT_EQ(actual.workCalendar.monthWords, expected.workCalendar.monthWords);
    EXPECT_EQ(actual.workCalendar.yearTypes, expected.workCalendar.yearTypes);
    EXPECT_EQ(actual.defineKeyMode, expected.defineKeyMode);
    EXPECT_EQ(actual.activeKeyMap, expected.activeKeyMap);
    EXPECT_EQ(actual.lastRateSchedule, expected.lastRateSchedule);
    for (std::size_t s = 0; s < expected.rateSchedules.size(); ++s) {
        for (std::size_t b = 0; b < CTax::kBrackets; ++b) {
            EXPECT_EQ(actual.rateSchedules[s].brackets[b].rate,
                      expected.rateSchedules[s].brackets[b].rate);
            EXPECT_EQ(actual.rateSchedules[s].brackets[b].ceiling,
                      expected.rateSchedules[s].brackets[b].ceiling);
        }
    }
    EXPECT_EQ(actual.showTimer, expected.showTimer);
    EXPECT_EQ(actual.showWarnings, expected.showWarnings);
    EXPECT_EQ(actual.autoLoad, expected.autoLoad);
    EXPECT_EQ(actual.startFile, expected.startFile);
}

} // namespace

void ExpectSameState(CCalcEng& expected, CCalcEng& actual) {
    ExpectSameOptions(expected.Options(), actual.Options());
    EXPECT_EQ(actual.ProgramCode(), expected.ProgramCode());
    for (int i = 0; i < CCalcEng::kMemories; ++i) {
        ExpectSameRecord(expected.MemoryAt(i), actual.MemoryAt(i), "M" + std::to_string(i + 1));
    }
    for (int i = 0; i < CCalcEng::kSavedCommands; ++i) {
        ExpectSameRecord(expected.SavedCommandAt(i), actual.SavedCommandAt(i),
                         "C" + std::to_string(i + 1));
    }
    for (int r = 0; r < CCalcEng::kAnswerSlots; ++r) {
        ExpectSameRecord(expected.AnswerAt(r), actual.AnswerAt(r), "A" + std::to_string(r));
    }
    EXPECT_EQ(
        std::vector<double>(actual.DataSet().Values().begin(), actual.DataSet().Values().end()),
        std::vector<double>(expected.DataSet().Values().begin(),
                            expected.DataSet().Values().end()));
    for (int m = 0; m < kKeyMapCount; ++m) {
        for (int k = 0; k < kFunctionKeyCount; ++k) {
            EXPECT_EQ(actual.KeyMaps()[m][k].code, expected.KeyMaps()[m][k].code);
            EXPECT_EQ(actual.KeyMaps()[m][k].name, expected.KeyMaps()[m][k].name);
        }
    }
    for (int32_t c = kSourceMony; c <= kSourceMisc; ++c) {
        const std::string where = "category " + std::to_string(c) + " ";
        ExpectSameEntries(expected.Category(c).Procedures(), actual.Category(c).Procedures(),
                          where + "procedure ");
        ExpectSameEntries(expected.Category(c).Constants(), actual.Category(c).Constants(),
                          where + "constant ");
    }
}
