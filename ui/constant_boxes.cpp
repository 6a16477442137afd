#include "ui/constant_boxes.h"

#include "platform/text/format.h"
#include "platform/text/scan.h"
#include "ui/qt_text.h"

#include <QStringList>

ConstantBoxes BoxesOf(const CFuncDef& constant) {
    QStringList help{ToQString(constant.label)};
    for (const Text& line : constant.helpLines) {
        help.append(ToQString(line));
    }
    return {ToQString(constant.name), ToQString(FormatText(u"%01.18e", constant.value)),
            help.join('\n')};
}

std::optional<CFuncDef> ConstantOf(const ConstantBoxes& boxes) {
    const QString name = boxes.name.trimmed();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    CFuncDef constant;
    constant.name = FromQString(name);
    constant.insertText = constant.name;
    constant.action = kActInsert;
    ScanText(FromQString(boxes.value), u"%lg", &constant.value);
    QStringList lines = boxes.help.split('\n').mid(0, kHelpBoxLines);
    while (lines.size() > 1 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    constant.label = FromQString(lines.front().left(kHelpBoxLineLength));
    for (const QString& line : lines.mid(1)) {
        constant.helpLines.push_back(FromQString(line.left(kHelpBoxLineLength)));
    }
    return constant;
}
