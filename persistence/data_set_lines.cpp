#include "persistence/component_lines.h"
#include "platform/text/format.h"
#include "platform/text/scan.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxDataItems = 1000; // the last index Data stores
} // namespace

std::vector<Text> DataSetLines(CCalcEng& model) {
    std::vector<Text> lines;
    for (const double value : model.DataSet().Values()) {
        lines.push_back(FormatText(u"%01.18e", value));
    }
    return lines;
}

// The set holds no more values than Data can store; a longer file is cut there, with a note.
void AcceptDataSetLines(ComponentTarget target, std::span<const Text> lines) {
    const std::size_t count = std::min(lines.size(), kMaxDataItems);
    CDataArray& data = target.model.DataSet();
    data.SetSize(static_cast<int32_t>(count));
    for (int32_t i = 0; i < data.GetSize(); ++i) {
        double value = 0.0;
        if (ScanText(lines[static_cast<std::size_t>(i)], u"%lg", &value) != 1) {
            value = 0.0;
        }
        data.SetAt(i, value);
    }
    if (lines.size() > count) {
        target.model.Dialogs().ShowMessageBox(
            FormatText(u"The data set holds %d values: the file's %d lines after them are not read",
                       static_cast<int32_t>(count), static_cast<int32_t>(lines.size() - count)));
    }
}
